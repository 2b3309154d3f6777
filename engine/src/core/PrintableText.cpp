/*
 * Makes text fit for a single printed line: control characters and bytes that are not valid UTF-8
 * become a percent sign and two hex digits, and the rest is copied as it is.
 */
#include "engine/PrintableText.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace engine {

namespace {
// Unsigned, or bytes from 0x80 up could count as negative and so as control characters.
bool isControl(unsigned char c) { return c < ' ' || c == 0x7f; }

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}
}  // namespace

bool hasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return isControl(c); });
}

bool needsEscaping(std::string_view text) {
    return hasControlCharacters(text) || !isValidUtf8(text);
}

void appendPrintable(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLengthAt(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        // Only the one byte is escaped before reading goes on, so a line feed becomes %0A and a
        // broken sequence costs none of the text after it.
        if (length == 0 || (length == 1 && isControl(c))) {
            appendEscaped(out, c);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrintable(out, text);
    return out;
}

}  // namespace engine
