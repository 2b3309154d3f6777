/*
 * Derives everything from the globals mainbgsound and tempsound, which count as on at exactly 1
 * and as off at exactly 0.
 */
#include "SoundSwitches.h"

#include "Globals.h"
#include "QelSound.h"

bool soundIsOn() { return mainbgsound == 1 && tempsound == 1; }

void reapplySoundVolumes() {
    if (soundIsOn()) {
        QelSound::applyEffectsVolume(1.0f);
        QelSound::applyMusicVolume(1.0f);
    } else if (mainbgsound == 0 && tempsound == 0) {
        QelSound::applyEffectsVolume(0);
        QelSound::applyMusicVolume(0);
    }
}
