#pragma once
// The little state that outlives a screen. Read and written on the engine thread only.

// The chosen patient: 1 kyla, 2 brian, 3 ria, 4 jacob.
extern int selected_character;
// Master sound switch; nothing changes it.
extern int mainbgsound;
// The player's sound switch, toggled by every screen's sound button.
extern int tempsound;
// 1 until the promotion offer has been handled in this run, then 1000.
extern int alertopen;
// 1 once a picture has been shared; sharing is then over for the run.
extern int share_btn_enable;
