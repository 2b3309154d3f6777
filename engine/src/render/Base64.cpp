/*
 * Decodes base64 by collecting six bits per character and writing three bytes after every fourth.
 */
#include "render/Base64.h"

namespace engine {

namespace {
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
}  // namespace

// Padding may be left out: "TWE" and "TWE=" both give "Ma". On failure out may still hold the
// bytes decoded so far.
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = valueOf(c);
        if (value < 0 || padding > 0) return false;  // a stray character, or data after '='
        bits = (bits << 6) | std::uint32_t(value);
        if (++count == 4) {
            out.push_back(std::uint8_t(bits >> 16));
            out.push_back(std::uint8_t(bits >> 8));
            out.push_back(std::uint8_t(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover character carries six bits, too few for a byte.
    if (count == 1 || padding > 2) return false;
    // Two characters hold 12 bits: the upper 8 are the byte, the lower 4 are dropped.
    if (count == 2) out.push_back(std::uint8_t(bits >> 4));
    // Three characters hold 18 bits: two bytes, with the lowest 2 bits dropped.
    if (count == 3) {
        out.push_back(std::uint8_t(bits >> 10));
        out.push_back(std::uint8_t(bits >> 2));
    }
    return true;
}

}  // namespace engine
