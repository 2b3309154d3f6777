/*
 * Fills in the engine's facts for this title; the gate's number words stand in order, so each
 * word's index is its value.
 */
#include "GameFacts.h"

#include "DesignSpace.h"

engine::GameFacts wendlowFacts() {
    engine::GameFacts facts;
    facts.title = "Wendlow";
    facts.dataFolder = "wendlow";
    facts.designSize = kDesignResolution;
    facts.voiceKind = "voice";
    facts.gate.title = "Ask a grown-up";
    facts.gate.question = "What is {0} plus {1}?";
    facts.gate.numbers = {"zero", "one", "two",   "three", "four",
                          "five", "six", "seven", "eight", "nine"};
    return facts;
}
