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
    bool waiting = false;
    const std::string* file = nullptr;  // voice lines only: the voice catalog's copy of the name
    bool voice() const { return file != nullptr; }
};

struct AudioEngine::Music {
    std::string file;
    std::unique_ptr<MusicStream> stream;  // null: nothing loaded, or the file cannot be played
    Clock clock;
    bool loop = false;
    bool started = false;
};

}  // namespace engine
