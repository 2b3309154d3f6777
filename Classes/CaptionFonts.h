#pragma once
// Which of the pack's fonts draws the captions of a language.
#include <string_view>

// The game's friendly font has only Latin letters; Russian and Arabic take a sans with
// Cyrillic and Arabic, Japanese one with kana and kanji. Both come with the pack.
const char* captionFontFor(std::string_view language);
