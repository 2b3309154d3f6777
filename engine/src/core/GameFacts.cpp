/*
 * Keeps the game's facts in one place and passes their design size on to the Director whenever
 * they are set.
 */
#include "engine/GameFacts.h"

#include "engine/Director.h"

namespace engine {
namespace {

GameFacts& facts() {
    static GameFacts given;
    return given;
}

}  // namespace

void setGameFacts(GameFacts given) {
    facts() = std::move(given);
    Director::instance().setDesignSize(facts().designSize);
}

const GameFacts& gameFacts() { return facts(); }

}  // namespace engine
