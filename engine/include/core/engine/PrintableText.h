#pragma once
// Outside text (links, file names, answers from the network) written into a log or trace line:
// control characters and bytes that are not UTF-8 become %XX, so that such text can never start
// a line of its own and every line stays valid UTF-8.
#include <string>
#include <string_view>

namespace engine {

bool hasControlCharacters(std::string_view text);
// Whether appendPrintable would change the text.
bool needsEscaping(std::string_view text);
// Appends `text` to `out` with every control character and every byte that starts no
// well-formed UTF-8 character written as %XX.
void appendPrintable(std::string& out, std::string_view text);
std::string printable(std::string_view text);

}  // namespace engine
