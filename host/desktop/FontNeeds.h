#pragma once
// What each font of the pack must be able to draw, for `--check-assets`: a caption font the
// words of its languages' captions, any other font (or one without captions) the Latin letters
// and digits of the game's own labels.
#include <map>
#include <string>

#include "CaptionTable.h"

class FontNeeds {
public:
    explicit FontNeeds(const CaptionTable& captions);
    // The characters (UTF-8, repeats and all) the font named so ("CaptionSans") must draw.
    const std::string& of(const std::string& fontName) const;

private:
    std::map<std::string, std::string> byFont_;
};
