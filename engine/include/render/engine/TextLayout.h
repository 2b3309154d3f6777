#pragma once
// Where a text may break into lines and how it is shaped, independent of the font library.
//
// Lines break at spaces, and between Japanese or Chinese characters (those scripts write no
// spaces): best after punctuation, then where the script changes (kanji to kana, kana to
// katakana), then after a particle such as "の", inside a run of one script only where nothing
// else fits. A line never starts with closing punctuation, a long-vowel mark or an ellipsis
// ("。", "！", "ー", "…", a French " !"), nor ends with an opening bracket. Of the breaks giving
// the fewest lines, those making lines of like width win, so no short fragment is left alone. A
// piece wider than the box is cut between characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixel width of a line as the font would draw it.
using LineWidth = std::function<int(const std::string&)>;

// Every paragraph ('\n') gives at least one line; box <= 0 means no wrapping. Lines past
// `maxLines` are not laid out at all (a label shows no more than its largest image holds).
std::vector<std::string> wrapText(std::string_view text, int box, const LineWidth& widthOf,
                                  std::size_t maxLines = std::size_t(-1));

enum class TextScript { Latin, Arabic, Japanese };

// The script that decides shaping: Arabic if any Arabic letter is present (joined and laid out
// right to left), Japanese for kana or ideographs, else Latin (Latin and Cyrillic alike).
TextScript scriptOf(std::string_view text);

// A piece of a line drawn in one direction.
struct TextRun {
    std::string text;
    bool rightToLeft = false;
};

// The runs of one line, left to right as drawn. A right-to-left line (Arabic) keeps the Latin
// words and numbers in it left to right: each becomes a run of its own, placed in the line's
// reading order from the right. Any other line is one left-to-right run.
std::vector<TextRun> visualRuns(const std::string& line, bool rightToLeft);

// Decodes one UTF-8 character at `i` and moves `i` past it (a bad byte counts as one U+FFFD).
char32_t nextCodePoint(std::string_view text, std::size_t& i);

}  // namespace engine
