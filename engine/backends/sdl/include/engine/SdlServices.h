#pragma once
// SDL's services for a host to install (see Backends.h): sound out, text, the question box.
#include "engine/Backends.h"
#include "engine/SdlAudioDevice.h"
#include "engine/SdlChoiceBox.h"
#include "engine/SdlFontRasterizer.h"

namespace engine {

struct SdlServices {
    SdlAudioDevice audio;
    SdlFontRasterizer fonts;
    SdlChoiceBox choices;

    void addTo(Backends& services) {
        services.audio = &audio;
        services.fonts = &fonts;
        services.choices = &choices;
    }
};

}  // namespace engine
