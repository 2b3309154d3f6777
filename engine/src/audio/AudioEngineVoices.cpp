// Voice lines take turns: one is heard at a time, one more may wait for it.
#include <algorithm>

#include "audio/AudioEngineRecords.h"
#include "engine/Trace.h"

namespace engine {

bool AudioEngine::someoneSpeaks() const { return speaking_ != 0 && findEffect(speaking_); }

void AudioEngine::hold(Effect& effect) {
    if (waiting_) {
        Trace::write("audio", "voice drop id=%u", waiting_);
        remove(waiting_);
    }
    effect.waiting = true;
    effect.clock.start(now());
    waiting_ = effect.id;
}

void AudioEngine::forgetVoice(unsigned id) {
    if (id == waiting_) waiting_ = 0;
    if (id == speaking_) speaking_ = 0;
    std::erase_if(spoken_, [&](const SpokenLine& line) { return line.id == id; });
}

// The waiting line starts once the speaking one has ended, or has spoken over it too long.
void AudioEngine::advanceVoices() {
    if (!waiting_) return;
    Effect* line = findEffect(waiting_);
    if (!line || line->clock.paused) return;
    if (someoneSpeaks()) {
        if (line->clock.elapsed(now()) < kMostVoiceWait) return;
        const unsigned cut = speaking_;
        Trace::write("audio", "voice cut id=%u", cut);
        remove(cut);
        line = findEffect(waiting_);
    }
    waiting_ = 0;
    Trace::write("audio", "voice start id=%u", line->id);
    start(*line);
}

}  // namespace engine
