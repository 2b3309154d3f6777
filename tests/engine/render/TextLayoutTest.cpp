// Line breaking for every script the captions use, and right-to-left shaping of Arabic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/TextLayout.h"
#include "render/TextRasterizer.h"

using namespace engine;

namespace {

// Ten pixels a character, so boxes are counted in characters.
int tenPerCharacter(const std::string& line) {
    int count = 0;
    for (std::size_t i = 0; i < line.size(); nextCodePoint(line, i)) ++count;
    return count * 10;
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* text;
    int boxCharacters;
    Lines lines;
};

template <std::size_t N>
void expectWraps(const WrapCase (&cases)[N]) {
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapText(c.text, c.boxCharacters * 10, tenPerCharacter), c.lines) << c.text;
}

TEST(TextLayout, BreaksAtSpacesBetweenIdeographsAndNeverBeforeClosingMarks) {
    const WrapCase cases[] = {
        {"Suck out the mucus", 9, {"Suck out", "the mucus"}},
        {"Choisis ton patient !", 13, {"Choisis ton", "patient !"}},
        {"ne va pas !", 9, {"ne va", "pas !"}},
        {"Que de microbes ! Oui", 15, {"Que de", "microbes ! Oui"}},
        {"Выбери своего пациента!", 14, {"Выбери своего", "пациента!"}},
        // Arabic breaks at its spaces too, best after a phrase; the lines stay in reading order.
        {"مرحبًا يا دكتور! أنفي مسدود", 12, {"مرحبًا يا", "دكتور!", "أنفي مسدود"}},
        // No spaces in Japanese: characters of one script part only where nothing else fits...
        {"はながつまっているの", 4, {"はなが", "つまって", "いるの"}},
        // ...but "。", "！", small kana, "ー" and "…" stay with the character before, and "「"
        // with the one after.
        {"こんにちは！はながつまって。", 5, {"こんに", "ちは！", "はなが", "つまって。"}},
        {"ねえ「せんせい」", 3, {"ねえ", "「せん", "せい」"}},
        {"まって…。", 3, {"まっ", "て…。"}},
        {"ウェンドロー", 5, {"ウェン", "ドロー"}},
        // A word wider than the box is cut between characters, into lines of like width.
        {"Supercalifragilistic", 8, {"Superca", "lifragi", "listic"}},
        {"Two\nlines", 0, {"Two", "lines"}},
        {"", 5, {""}},
    };
    expectWraps(cases);
}

// Where several breaks give the same number of lines, the one a reader expects: after a
// phrase, where the script changes, after a particle, and so that no short fragment is left
// on its own line.
TEST(TextLayout, PrefersPhraseEndsScriptChangesAndEvenLines) {
    const WrapCase cases[] = {
        {"ウェンドロー！おはなのおいしゃさん！", 12, {"ウェンドロー！", "おはなのおいしゃさん！"}},
        {"きゅういんきで、はなみずをすいとろう！",
         12,
         {"きゅういんきで、", "はなみずをすいとろう！"}},
        // Katakana to hiragana, and kanji to hiragana.
        {"ピンセットでぬいてね！", 8, {"ピンセット", "でぬいてね！"}},
        {"日本のはな", 3, {"日本", "のはな"}},
        // In a run of kana, after a particle rather than inside the word that follows.
        {"おはなのおいしゃさん！", 8, {"おはなの", "おいしゃさん！"}},
        {"ばいきんがいっぱい！", 7, {"ばいきんが", "いっぱい！"}},
        {"Hi doctor! My nose feels all stuffy.", 26, {"Hi doctor! My nose", "feels all stuffy."}},
        {"Aspire la morve avec l'aspirateur !", 30, {"Aspire la morve", "avec l'aspirateur !"}},
    };
    expectWraps(cases);
}

TEST(TextLayout, TheScriptFollowsTheLettersNotTheFirstCharacter) {
    struct Case {
        const char* text;
        TextScript script;
    } cases[] = {
        {"Hello!", TextScript::Latin},
        {"Привет!", TextScript::Latin},
        {"ويندلو!", TextScript::Arabic},
        {"!! ويندلو", TextScript::Arabic},
        {"ウェンドロー！", TextScript::Japanese},
        {"OK 日本", TextScript::Japanese},
        {"\xff\xfe broken", TextScript::Latin},
    };
    for (const Case& c : cases) EXPECT_EQ(scriptOf(c.text), c.script) << c.text;
}

TEST(TextLayout, LatinWordsInAnArabicLineKeepTheirOwnDirection) {
    struct Case {
        const char* line;
        bool rightToLeft;
        std::vector<std::pair<std::string, bool>> runs;  // left to right as drawn
    } cases[] = {
        {"Hello there!", false, {{"Hello there!", false}}},
        {"اختر مريضك!", true, {{"اختر مريضك!", true}}},
        // The name sits where it is read; the marks after it follow the Arabic.
        {"مرحبًا Wendlow Doctor!", true, {{"!", true}, {"Wendlow Doctor", false}, {"مرحبًا ", true}}},
        {"أنا 3 سنوات", true, {{" سنوات", true}, {"3", false}, {"أنا ", true}}},
        {"Kyla أنا", true, {{" أنا", true}, {"Kyla", false}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, bool>> runs;
        for (const TextRun& run : visualRuns(c.line, c.rightToLeft))
            runs.emplace_back(run.text, run.rightToLeft);
        EXPECT_EQ(runs, c.runs) << c.line;
    }
}

// Where the ink of a rendered text is: its width and the mean x of the ink in its top rows.
struct Ink {
    int width = 0;
    double topMeanX = 0;
};

Ink inkOf(const std::string& text) {
    TextRequest request{render_tests::kSystemFont, 40, text, 0};
    Image image;
    std::string error;
    EXPECT_TRUE(rasterizeText(request, image, error)) << error;
    int minX = image.width, maxX = -1, minY = image.height;
    auto alpha = [&](int x, int y) {
        return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3];
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (alpha(x, y) > 128)
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y);
    Ink ink;
    ink.width = maxX - minX + 1;
    double sum = 0;
    int count = 0;
    for (int y = minY; y < minY + 8 && y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (alpha(x, y) > 128) sum += x - minX, ++count;
    ink.topMeanX = count ? sum / count / ink.width : 0;
    return ink;
}

TEST(TextShaping, ArabicLettersJoinAndRunFromRightToLeft) {
    // Alef, the tallest letter, is read first: it must stand at the right end, with the low
    // joining strokes (tatweel) to its left.
    EXPECT_GT(inkOf("ا ــــــ").topMeanX, 0.8);
    // Latin stays left to right.
    EXPECT_LT(inkOf("l ______").topMeanX, 0.2);
    // Joined behs are much narrower than four standalone ones.
    EXPECT_LT(inkOf("بببب").width, 0.75 * 4 * inkOf("ب").width);
}

}  // namespace

// A long text is filled line by line, and nothing past the last line it may show is laid out.
TEST(TextLayout, LongTextFillsOnlyTheLinesItMayShow) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "ab cd ";
    int measured = 0;
    const LineWidth counting = [&](const std::string& line) {
        ++measured;
        return tenPerCharacter(line);
    };
    EXPECT_EQ(wrapText(text, 80, counting, 3), (Lines{"ab cd ab", "cd ab cd", "ab cd ab"}));
    EXPECT_LT(measured, 4100) << "one measure a word and a line, not one per way of breaking";
    EXPECT_EQ(wrapText("ab cd ef gh ij kl mn op", 80, tenPerCharacter, 2),
              (Lines{"ab cd ef", "gh ij kl"}));
}
