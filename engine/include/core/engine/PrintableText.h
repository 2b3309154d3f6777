#pragma once
// Outside text (links, file names, answers from the network) written into a log or trace line:
// control characters become %XX, so that such text can never start a line of its own.
#include <string>
#include <string_view>

namespace engine {

bool hasControlCharacters(std::string_view text);
// Appends `text` to `out` with every control character written as %XX.
void appendPrintable(std::string& out, std::string_view text);
std::string printable(std::string_view text);

}  // namespace engine
