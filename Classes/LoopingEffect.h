#pragma once
// A looping effect that a screen starts once and stops by id, with a flag that says whether it
// runs.
#include "QelSound.h"

struct LoopingEffect {
    // Starts the loop unless it runs already.
    static void startOnce(const char* file, unsigned& id, int& playing) {
        if (playing != 0) return;
        id = QelSound::playEffect(file, true);
        playing = 1;
    }
    static void stop(unsigned id, int& playing) {
        QelSound::stopEffect(id);
        playing = 0;
    }
};
