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
#include "render/FontFile.h"
#include "render/TextRasterizer.h"

using namespace packtest;

namespace {

engine::Image render(const std::string& fontPath, const std::string& text) {
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::rasterizeText({fontPath, 24, text}, image, error)) << error;
    return image;
}

bool sameImage(const engine::Image& a, const engine::Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

bool hasInk(const engine::Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 0) return true;
    return false;
}

// The characters of a language's captions, each as its own UTF-8 string, spaces left out.
std::set<std::string> charactersOf(const CaptionTable& table, const std::string& language) {
    const int column = CaptionTable::indexOf(language);
    std::set<std::string> characters;
    for (const std::string& file : table.files()) {
        const std::string& text = (*table.textsOf(file))[column];
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            if (engine::nextCodePoint(text, i) != U' ')
                characters.insert(text.substr(start, i - start));
        }
    }
    return characters;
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
    const engine::Image box = render(path, "\U0010FFFD");  // private use: no font draws it
    std::set<std::string> missing;
    for (const CaptionTable& table : captionTables())
        for (const std::string& character : charactersOf(table, language)) {
            const engine::Image glyph = render(path, character);
            if (sameImage(glyph, box) || !hasInk(glyph)) missing.insert(character);
        }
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
