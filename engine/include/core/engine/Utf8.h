#pragma once
// UTF-8 as it arrives from outside (the network, files anyone may edit): which bytes form whole
// characters, where a text may be cut, and how a broken one is shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length of the well-formed character starting at `at` (1 to 4), or 0 for a byte that
// starts none: a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, or a
// sequence the text ends inside.
std::size_t characterLengthAt(std::string_view text, std::size_t at);
bool isValidUtf8(std::string_view text);
// The longest start of `text` of at most `maxBytes` that does not end inside a character.
std::string_view cutBetweenCharacters(std::string_view text, std::size_t maxBytes);
// Every byte that starts no character becomes U+FFFD, the replacement mark.
std::string withReplacementMarks(std::string_view text);

}  // namespace engine
