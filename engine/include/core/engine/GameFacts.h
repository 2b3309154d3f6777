#pragma once
// What only the game knows and the engine needs: the name it shows and keeps its files under,
// the size its screens are laid out in, which files of its pack are voice lines, and the words
// of the grown-up question. The game fills them in and the host hands them over at start.
#include <array>
#include <string>

#include "engine/Geometry.h"

namespace engine {

struct GateWords {
    std::string title;
    // "{0}" and "{1}" stand for the two numbers, in words.
    std::string question;
    std::array<std::string, 10> numbers;  // zero to nine
};

struct GameFacts {
    std::string title;       // the window's
    std::string dataFolder;  // the writable folder, under the user's data folder
    Size designSize;         // points every screen is laid out in
    std::string voiceKind;   // the pack manifest's kind of the voice lines
    GateWords gate;
};

// Before any scene runs; a director reset keeps them.
void setGameFacts(GameFacts facts);
const GameFacts& gameFacts();

}  // namespace engine
