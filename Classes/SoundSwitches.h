#pragma once
// The two sound switches read together, as every screen reads them.

// Sound may be heard: the master switch and the player's switch are both on.
bool soundIsOn();
// Screens entering re-apply the volumes: full when both switches are on, silent when both are
// off, untouched otherwise.
void reapplySoundVolumes();
