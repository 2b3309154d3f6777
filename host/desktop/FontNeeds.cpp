/*
 * Gathers, for each caption font, the words of every language drawn with it; the map is filled
 * once in the constructor and then only read.
 */
#include "FontNeeds.h"

#include "CaptionFonts.h"

namespace {
const std::string kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}  // namespace

FontNeeds::FontNeeds(const CaptionTable& captions) {
    for (std::size_t column = 0; column < CaptionTable::kLanguages.size(); ++column) {
        std::string words;
        for (const std::string& file : captions.files()) words += (*captions.textsOf(file))[column];
        // Languages that share a font add to one entry. An empty column adds none, so `of` answers
        // with kLatin.
        if (!words.empty()) byFont_[captionFontFor(CaptionTable::kLanguages[column])] += words;
    }
}

const std::string& FontNeeds::of(const std::string& fontName) const {
    const auto found = byFont_.find(fontName);
    return found == byFont_.end() ? kLatin : found->second;
}
