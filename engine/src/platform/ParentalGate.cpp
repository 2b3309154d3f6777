/*
 * Asks a sum of two numbers from 3 to 9 in the game's words, with three shuffled answers as
 * buttons. makeGateQuestion builds the question and records where the sum landed; askParentalGate
 * shows it and compares the pressed index with that place.
 */
#include "platform/ParentalGate.h"

#include <algorithm>

#include "engine/Backends.h"
#include "engine/ChoiceBox.h"
#include "engine/GameFacts.h"

namespace engine {
namespace {

// The game's question with the two numbers in its words.
std::string questionIn(const GateWords& words, int first, int second) {
    // Each mark is replaced once, where it first appears, and a text without it stays as it is.
    // The 3 is the length of a mark, and words.numbers must reach index 9.
    std::string text = words.question;
    for (auto [mark, number] : {std::pair{"{0}", first}, std::pair{"{1}", second}})
        if (auto at = text.find(mark); at != std::string::npos)
            text.replace(at, 3, words.numbers[std::size_t(number)]);
    return text;
}

// Two distinct wrong answers close to the sum, so a guess by a child is a two-in-three miss.
std::array<int, 3> answersAround(int sum, std::mt19937& random) {
    // For 7 + 5 these are 10, 11, 13 and 14. The sum is not among them, so the three answers are
    // distinct and the later search finds one match.
    std::array<int, 4> near{sum - 2, sum - 1, sum + 1, sum + 2};
    std::shuffle(near.begin(), near.end(), random);
    std::array<int, 3> answers{sum, near[0], near[1]};
    std::shuffle(answers.begin(), answers.end(), random);
    return answers;
}

}  // namespace

GateQuestion makeGateQuestion(std::mt19937& random) {
    std::uniform_int_distribution<int> digit(3, 9);
    int first = digit(random);
    int second = digit(random);
    GateQuestion question;
    question.text = questionIn(gameFacts().gate, first, second);
    question.answers = answersAround(first + second, random);
    auto correct = std::find(question.answers.begin(), question.answers.end(), first + second);
    question.correctIndex = static_cast<int>(correct - question.answers.begin());
    return question;
}

bool askParentalGate() {
    static std::mt19937 random{std::random_device{}()};
    GateQuestion question = makeGateQuestion(random);
    std::vector<std::string> buttons;
    for (int answer : question.answers) buttons.push_back(std::to_string(answer));
    ChoiceBox* box = backends().choices;
    // Without a choice box the result is -1, which matches no index, so the gate stays shut.
    int chosen = box ? box->ask(gameFacts().gate.title, question.text, buttons) : -1;
    return chosen == question.correctIndex;
}

}  // namespace engine
