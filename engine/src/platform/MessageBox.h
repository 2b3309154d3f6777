#pragma once
// A native message box with a few buttons, from the back end.
#include <string>
#include <vector>

namespace engine {

// The index of the button pressed, or -1 when the box was closed or could not be shown.
int showChoiceBox(const std::string& title, const std::string& message,
                  const std::vector<std::string>& buttons);

}  // namespace engine
