#include "render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool isArabic(char32_t c) {
    return inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) ||
           inRange(c, 0xFB50, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF);
}

// Characters of scripts written without spaces, each a place to break.
bool isIdeographic(char32_t c) {
    return inRange(c, 0x3000, 0x30FF) || inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) ||
           inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFF00, 0xFFEF);
}

// A line never starts with these...
bool isClosing(char32_t c) {
    constexpr std::u32string_view closing =
        U"、。，．・：；？！ー―‐ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ」』）］｝〉》】〕"
        U"!?.,:;)]}»";
    return closing.find(c) != std::u32string_view::npos;
}

// ...nor ends with these.
bool isOpening(char32_t c) {
    constexpr std::u32string_view opening = U"「『（［｛〈《【〔([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Latin letters (with their accents and Cyrillic) and digits run left to right in any line.
bool isLeftToRight(char32_t c) {
    return inRange(c, U'0', U'9') || inRange(c, U'A', U'Z') || inRange(c, U'a', U'z') ||
           inRange(c, 0x00C0, 0x024F) || inRange(c, 0x0400, 0x04FF);
}

struct Piece {
    std::string text;
    bool afterSpace = false;
};

// Cuts a paragraph at every place a line may break.
std::vector<Piece> breakPieces(std::string_view paragraph) {
    std::vector<Piece> pieces;
    bool space = false;
    char32_t previous = 0;
    for (std::size_t i = 0; i < paragraph.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(paragraph, i);
        if (c == U' ') {
            space = true;
            previous = 0;
            continue;
        }
        // French sets a space before "!" and "?": the mark still stays on the word's line.
        if (space && !pieces.empty() && isClosing(c)) {
            pieces.back().text += ' ';
            space = false;
        }
        const bool breakHere = pieces.empty() || space ||
                               ((isIdeographic(c) || isIdeographic(previous)) && !isClosing(c) &&
                                !isOpening(previous));
        if (breakHere) pieces.push_back({std::string(), space && !pieces.empty()});
        pieces.back().text.append(paragraph.substr(start, i - start));
        space = false;
        previous = c;
    }
    return pieces;
}

// Fills lines with a piece too wide for the box, a character at a time (at least one each).
void cutPiece(const std::string& piece, int box, const LineWidth& widthOf,
              std::vector<std::string>& lines, std::string& current, std::size_t maxLines) {
    for (std::size_t i = 0; i < piece.size() && lines.size() < maxLines;) {
        const std::size_t start = i;
        nextCodePoint(piece, i);
        std::string longer = current + piece.substr(start, i - start);
        if (!current.empty() && widthOf(longer) > box) {
            lines.push_back(std::move(current));
            current = piece.substr(start, i - start);
        } else {
            current = std::move(longer);
        }
    }
}

void wrapParagraph(std::string_view paragraph, int box, const LineWidth& widthOf,
                   std::vector<std::string>& lines, std::size_t maxLines) {
    std::string current;
    for (const Piece& piece : breakPieces(paragraph)) {
        if (lines.size() >= maxLines) break;
        const std::string joined =
            current.empty() ? piece.text : current + (piece.afterSpace ? " " : "") + piece.text;
        if (widthOf(joined) <= box) {
            current = joined;
            continue;
        }
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        if (widthOf(piece.text) <= box)
            current = piece.text;
        else
            cutPiece(piece.text, box, widthOf, lines, current, maxLines);
    }
    lines.push_back(std::move(current));
}

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    const int length = lead < 0x80       ? 1
                       : lead >> 5 == 6  ? 2
                       : lead >> 4 == 14 ? 3
                       : lead >> 3 == 30 ? 4
                                         : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

TextScript scriptOf(std::string_view text) {
    TextScript script = TextScript::Latin;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (isArabic(c)) return TextScript::Arabic;
        if (isIdeographic(c)) script = TextScript::Japanese;
    }
    return script;
}

std::vector<TextRun> visualRuns(const std::string& line, bool rightToLeft) {
    if (!rightToLeft) return {{line, false}};
    // Logical runs first: a left-to-right run spans from its first to its last Latin
    // character; the spaces and marks around it belong to the line's own direction.
    std::vector<TextRun> runs;
    std::size_t runStart = 0, lastLatinEnd = 0;
    bool inLatin = false;
    auto cut = [&](std::size_t at, bool latin) {
        if (at > runStart) runs.push_back({line.substr(runStart, at - runStart), !latin});
        runStart = at;
    };
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(line, i);
        if (isLeftToRight(c)) {
            if (!inLatin) cut(start, false);
            inLatin = true;
            lastLatinEnd = i;
        } else if (inLatin && isArabic(c)) {
            cut(lastLatinEnd, true);
            inLatin = false;
        }
    }
    if (inLatin) {
        cut(lastLatinEnd, true);
        inLatin = false;
    }
    cut(line.size(), false);
    std::reverse(runs.begin(), runs.end());
    return runs;
}

std::vector<std::string> wrapText(std::string_view text, int box, const LineWidth& widthOf,
                                  std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() < maxLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view paragraph = text.substr(start, end - start);
        if (box > 0)
            wrapParagraph(paragraph, box, widthOf, lines, maxLines);
        else
            lines.emplace_back(paragraph);
        start = end + 1;
    }
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

}  // namespace engine
