#include "engine/TextLayout.h"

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
    constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー―‐…‥ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ」』）］｝〉》"
        U"】〕"
        U"!?.,:;)]}»";
    return kClosing.find(c) != std::u32string_view::npos;
}

// ...nor ends with these.
bool isOpening(char32_t c) {
    constexpr std::u32string_view kOpening = U"「『（［｛〈《【〔([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Marks that end a phrase: the best place for a line to end.
bool endsPhrase(char32_t c) {
    constexpr std::u32string_view kMarks = U"、。，．！？…‥」』）!?.,:;)»";
    return kMarks.find(c) != std::u32string_view::npos;
}

// Japanese words mostly change script at their edges (kanji stem, kana ending, katakana
// loan word), so a change of script is a fair place to break and a run of one script is not.
enum class Writing { Hiragana, Katakana, Kanji, Other };

Writing writingOf(char32_t c) {
    if (inRange(c, 0x3040, 0x309F)) return Writing::Hiragana;
    if (inRange(c, 0x30A0, 0x30FF)) return Writing::Katakana;
    if (inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xF900, 0xFAFF) ||
        c == U'々')
        return Writing::Kanji;
    return Writing::Other;
}

// Latin letters (with their accents and Cyrillic) and digits run left to right in any line.
bool isLeftToRight(char32_t c) {
    return inRange(c, U'0', U'9') || inRange(c, U'A', U'Z') || inRange(c, U'a', U'z') ||
           inRange(c, 0x00C0, 0x024F) || inRange(c, 0x0400, 0x04FF);
}

// Particles that end a phrase in a run of kana ("はなの|おいしゃさん"); rarely part of a word.
bool isParticle(char32_t c) {
    constexpr std::u32string_view kParticles = U"をのがにでへ";
    return kParticles.find(c) != std::u32string_view::npos;
}

// How willingly a line breaks before a piece, cheapest first.
enum class Break { AfterPhrase, AtSpace, ScriptChange, AfterParticle, InsideWord };

struct Piece {
    std::string text;
    bool afterSpace = false;
    Break before = Break::AtSpace;
};

Break breakBetween(char32_t previous, char32_t c, bool space) {
    if (endsPhrase(previous)) return Break::AfterPhrase;
    if (space) return Break::AtSpace;
    if (writingOf(previous) != writingOf(c)) return Break::ScriptChange;
    return isParticle(previous) ? Break::AfterParticle : Break::InsideWord;
}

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
        if (breakHere)
            pieces.push_back(
                {std::string(), space && !pieces.empty(), breakBetween(previous, c, space)});
        pieces.back().text.append(paragraph.substr(start, i - start));
        space = false;
        previous = c;
    }
    return pieces;
}

// A piece wider than the box becomes one piece a character, to be cut inside the word.
std::vector<Piece> splitTooWide(std::vector<Piece> pieces, int box, const LineWidth& widthOf) {
    std::vector<Piece> fitting;
    for (Piece& piece : pieces) {
        if (widthOf(piece.text) <= box) {
            fitting.push_back(std::move(piece));
            continue;
        }
        for (std::size_t i = 0; i < piece.text.size();) {
            const std::size_t start = i;
            nextCodePoint(piece.text, i);
            const bool first = start == 0;
            fitting.push_back({piece.text.substr(start, i - start), first && piece.afterSpace,
                               first ? piece.before : Break::InsideWord});
        }
    }
    return fitting;
}

// In box widths squared: a line costs more than any unevenness, so fewer lines come first;
// breaking inside a word costs more than a line, so it is taken only where nothing else fits.
double penaltyOf(Break kind) {
    switch (kind) {
        case Break::AfterPhrase: return 0;
        case Break::AtSpace: return 0.05;
        case Break::ScriptChange: return 0.3;
        case Break::AfterParticle: return 0.6;
        case Break::InsideWord: return 5;
    }
    return 0;
}
constexpr double kLineCost = 2;

std::string joinPieces(const std::vector<Piece>& pieces, std::size_t from, std::size_t to) {
    std::string line = pieces[from].text;
    for (std::size_t k = from + 1; k < to; ++k)
        line += (pieces[k].afterSpace ? " " : "") + pieces[k].text;
    return line;
}

// Where each line starts when every line takes as much as fits, for at most `maxLines` lines;
// the last entry is where the last line ends.
std::vector<std::size_t> fillLines(const std::vector<Piece>& pieces, int box,
                                   const LineWidth& widthOf, std::size_t maxLines) {
    std::vector<std::size_t> bounds{0};
    std::size_t end = 1;
    for (; end < pieces.size(); ++end) {
        if (widthOf(joinPieces(pieces, bounds.back(), end + 1)) <= box) continue;
        if (bounds.size() == maxLines) break;
        bounds.push_back(end);
    }
    bounds.push_back(end);
    return bounds;
}

// Balancing looks at many ways to break a paragraph, so it is kept to what a caption or a
// button holds; longer text is filled line by line.
constexpr std::size_t kMostBalancedLines = 4;

// The breaks with the least cost: few lines, of like widths (no short last fragment), at
// phrase ends and spaces rather than inside a word. Lines past `maxLines` are never laid out.
void wrapParagraph(std::string_view paragraph, int box, const LineWidth& widthOf,
                   std::vector<std::string>& lines, std::size_t maxLines) {
    const std::vector<Piece> pieces = splitTooWide(breakPieces(paragraph), box, widthOf);
    if (pieces.empty()) {
        lines.emplace_back();
        return;
    }
    const std::vector<std::size_t> filled =
        fillLines(pieces, box, widthOf, std::max<std::size_t>(1, maxLines - lines.size()));
    const std::size_t lineCount = filled.size() - 1;
    if (lineCount > kMostBalancedLines || filled.back() < pieces.size()) {
        for (std::size_t i = 0; i < lineCount; ++i)
            lines.push_back(joinPieces(pieces, filled[i], filled[i + 1]));
        return;
    }
    const std::size_t n = pieces.size();
    std::vector<double> best(n + 1, 1e300);
    std::vector<std::size_t> lineStart(n + 1, 0);
    best[0] = 0;
    for (std::size_t end = 1; end <= n; ++end) {
        for (std::size_t start = end; start-- > 0;) {
            const int width = widthOf(joinPieces(pieces, start, end));
            if (width > box && start + 1 < end) break;
            const double slack = double(box - std::min(width, box)) / box;
            const double cost = best[start] + kLineCost + slack * slack +
                                (start > 0 ? penaltyOf(pieces[start].before) : 0);
            if (cost < best[end]) best[end] = cost, lineStart[end] = start;
        }
    }
    std::vector<std::string> reversed;
    for (std::size_t end = n; end > 0; end = lineStart[end])
        reversed.push_back(joinPieces(pieces, lineStart[end], end));
    lines.insert(lines.end(), reversed.rbegin(), reversed.rend());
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
