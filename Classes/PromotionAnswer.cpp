#include "PromotionAnswer.h"

#include <algorithm>
#include <string_view>

#include "engine/Utf8.h"

namespace {

// Drops the two closing characters (a quote and a comma or brace) of a taken piece.
std::string withoutLastTwo(std::string text) {
    text.resize(text.size() >= 2 ? text.size() - 2 : 0);
    return text;
}

// The `length` bytes from `start` as labels and logs take them: cut between two characters,
// and what is not UTF-8 shown as the replacement mark.
std::string shown(const std::vector<char>& body, std::size_t start, std::size_t length) {
    const std::size_t from = std::min(start, body.size());
    const std::string_view rest(body.data() + from, body.size() - from);
    return engine::withReplacementMarks(engine::cutBetweenCharacters(rest, length));
}

}  // namespace

PromotionAnswer PromotionAnswer::parse(const std::vector<char>& body) {
    PromotionAnswer answer;
    // Positions 10 to 46 (counting from 1), up to and including the first comma.
    std::string name;
    for (std::size_t i = 9; i < std::min<std::size_t>(46, body.size()); ++i) {
        name += body[i];
        if (body[i] == ',') break;
    }
    answer.name = shown(body, 9, withoutLastTwo(name).size());
    // From the second character after the first colon at position 10 or later, to the end.
    const auto colon =
        std::find(body.begin() + std::min<std::size_t>(9, body.size()), body.end(), ':');
    if (colon != body.end() && body.end() - colon > 4) {
        const std::size_t length = std::size_t(body.end() - colon) - 4;
        answer.package =
            shown(body, std::size_t(colon + 2 - body.begin()), std::min(length, kMaxPackageLength));
    }
    return answer;
}

std::string PromotionAnswer::storeLink(const std::string& package) {
    static const char* hex = "0123456789ABCDEF";
    std::string link = "market://details?id=";
    for (unsigned char c : package) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            link += char(c);
        } else {
            link += '%';
            link += hex[c >> 4];
            link += hex[c & 15];
        }
    }
    return link;
}
