#pragma once
// What the audio engine keeps of each effect and of its music channel.
#include <memory>
#include <string>

#include "audio/MusicStream.h"
#include "audio/PcmSound.h"
#include "engine/AudioEngine.h"

namespace engine {

struct AudioEngine::Effect {
    unsigned id = 0;
    std::shared_ptr<const PcmSound> sound;
    Clock clock;  // of a waiting voice line: how long it has waited
    bool loop = false;
    bool voice = false;
    bool waiting = false;
    std::string file;  // voice lines only
};

struct AudioEngine::Music {
    std::string file;
    std::unique_ptr<MusicStream> stream;  // null: nothing loaded, or the file cannot be played
    Clock clock;
    bool loop = false;
    bool started = false;
};

}  // namespace engine
