/*
 * Matches exact codes; any other, even "ja-JP", gets the Latin font.
 */
#include "CaptionFonts.h"

const char* captionFontFor(std::string_view language) {
    if (language == "ja") return "CaptionJapanese";
    if (language == "ru" || language == "ar") return "CaptionSans";
    return "angrybirdsregular";
}
