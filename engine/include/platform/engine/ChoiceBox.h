#pragma once
// A native message box with a few buttons, behind the back end.
#include <string>
#include <vector>

namespace engine {

class ChoiceBox {
public:
    virtual ~ChoiceBox() = default;
    // The index of the button pressed, or -1 when the box was closed or could not be shown.
    virtual int ask(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons) = 0;
};

}  // namespace engine
