#pragma once
// The grown-up question asked before a link leaves the game: a small sum written in the game's
// words (see GameFacts.h), answered with one of three buttons.
#include <array>
#include <random>
#include <string>

namespace engine {

struct GateQuestion {
    std::string text;  // in English: "What is seven plus five?"
    std::array<int, 3> answers{};
    int correctIndex = 0;
};

GateQuestion makeGateQuestion(std::mt19937& random);

// Asks a fresh question in a native message box; false for a wrong answer, a closed box, or
// no display to show it on.
bool askParentalGate();

}  // namespace engine
