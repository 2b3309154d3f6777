/*
 * The default hosts carry no trailing slash, because callers append paths beginning with one.
 */
#include "GameSettings.h"

std::string GameSettings::moreGamesHost = "https://www.brackvale.com";
std::string GameSettings::adUnit = "wendlow-selection-banner";
std::string GameSettings::promoHost = "https://games.brackvale.com";
bool GameSettings::captions = false;
