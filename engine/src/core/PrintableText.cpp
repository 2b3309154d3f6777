/*
 * Makes text fit for one line by writing control bytes as a percent sign and two hex digits.
 */
#include "engine/PrintableText.h"

#include <algorithm>

namespace engine {

namespace {
// Bytes from 0x80 up pass, which leaves UTF-8 text whole.
bool isControl(unsigned char c) { return c < ' ' || c == 0x7f; }
}  // namespace

bool hasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return isControl(c); });
}

void appendPrintable(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        // A newline, 0x0A, becomes "%0A". A percent sign is not escaped, so the result cannot be
        // reliably turned back.
        if (isControl(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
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
