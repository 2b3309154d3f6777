// The caption fonts of the pack have a glyph for every character the captions of their
// languages use: a missing one would show as the font's empty box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CaptionTable.h"
#include "PackFiles.h"
#include "engine/FileUtils.h"
#include "engine/TextLayout.h"
#include "render/FontCoverage.h"
#include "render/FontFile.h"
#include "render/TextRasterizer.h"

using namespace packtest;

namespace {

// Every caption of a language, one after another.
std::string wordsOf(const CaptionTable& table, const std::string& language) {
    const auto column = std::size_t(CaptionTable::indexOf(language));
    std::string words;
    for (const std::string& file : table.files()) words += (*table.textsOf(file))[column];
    return words;
}

// The fixture table the caption tests use, and the pack's own once it has one.
std::vector<CaptionTable> captionTables() {
    std::vector<std::string> paths = {WENDLOW_TEST_FIXTURES "/captions/captions.tsv"};
    if (readManifest().count("captions.tsv")) paths.push_back(packDir() + "/captions.tsv");
    std::vector<CaptionTable> tables(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string error;
        EXPECT_TRUE(tables[i].load(paths[i], error)) << paths[i] << ": " << error;
    }
    return tables;
}

// The characters of the language's captions that the font draws as its empty box, or not at all.
std::set<std::string> missingGlyphs(const std::string& font, const std::string& language) {
    const std::string path = engine::fontPathFor(font);
    if (path.empty()) return {"the pack has no font " + font};
    std::set<std::string> missing;
    for (const CaptionTable& table : captionTables())
        for (const std::string& character :
             engine::charactersNotDrawn(path, wordsOf(table, language)))
            missing.insert(character);
    return missing;
}

std::string joined(const std::set<std::string>& characters) {
    std::string text;
    for (const std::string& c : characters) text += c + " ";
    return text;
}

}  // namespace

TEST(CaptionFonts, DrawEveryCharacterOfTheirLanguagesCaptions) {
    engine::FileUtils::instance().setAssetRoot(packDir());
    const struct {
        const char* font;
        const char* language;
    } uses[] = {{"CaptionSans", "ru"}, {"CaptionSans", "ar"}, {"CaptionJapanese", "ja"}};
    for (const auto& use : uses)
        EXPECT_EQ(joined(missingGlyphs(use.font, use.language)), "")
            << use.font << " lacks these characters of the " << use.language << " captions";

    // The check sees a font without the script: the sans has no kana.
    EXPECT_NE(missingGlyphs("CaptionSans", "ja").count("ね"), 0u);
}
