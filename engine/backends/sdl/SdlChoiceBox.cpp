/*
 * Shows a modal SDL message box with the caller's buttons and returns the index of the one
 * pressed, or -1 if the box fails or is dismissed.
 */
#include "engine/SdlChoiceBox.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

int SdlChoiceBox::ask(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The id is the button's index, which makes the result usable as is. The text pointer
        // borrows from `buttons`, which outlives the blocking call.
        data.push_back({0, static_cast<int>(i), buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        log("cannot show the question box: %s", SDL_GetError());
        return -1;
    }
    // A box closed without a button reports -1.
    return pressed >= 0 && pressed < static_cast<int>(buttons.size()) ? pressed : -1;
}

}  // namespace engine
