#pragma once
// A question box drawn by the system through SDL.
#include "engine/ChoiceBox.h"

namespace engine {

class SdlChoiceBox final : public ChoiceBox {
public:
    int ask(const std::string& title, const std::string& message,
            const std::vector<std::string>& buttons) override;
};

}  // namespace engine
