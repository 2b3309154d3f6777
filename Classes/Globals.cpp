/*
 * Gives the run's shared state its starting values, with the offer still open.
 */
#include "Globals.h"

int selected_character = 1;
int mainbgsound = 1;
int tempsound = 1;
int alertopen = 1;
int share_btn_enable = 0;
