#include "engine/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The allowed range of the second byte after a lead byte (RFC 3629's table), which rules out
// overlong forms, surrogates and code points past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return isContinuation(second);
}

std::size_t sequenceLengthOf(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::size_t characterLengthAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLengthOf(lead);
    if (length <= 1) return length;
    if (text.size() - at < length) return 0;
    if (!secondByteFits(lead, static_cast<unsigned char>(text[at + 1]))) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLengthAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string_view cutBetweenCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Back to the start of the character the cut falls in, if any (at most three bytes back).
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 &&
           isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    const std::size_t length = characterLengthAt(text, start);
    return text.substr(0, length && start + length > maxBytes ? start : maxBytes);
}

std::string withReplacementMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLengthAt(text, i);
        out += length ? text.substr(i, length) : std::string_view("\xEF\xBF\xBD");
        i += length ? length : 1;
    }
    return out;
}

}  // namespace engine
