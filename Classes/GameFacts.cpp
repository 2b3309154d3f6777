#include "GameFacts.h"

engine::GameFacts wendlowFacts() {
    engine::GameFacts facts;
    facts.title = "Wendlow";
    facts.dataFolder = "wendlow";
    // Every screen lays itself out on this window, whatever the device.
    facts.designSize = {320, 480};
    facts.voiceKind = "voice";
    facts.gate.title = "Ask a grown-up";
    facts.gate.question = "What is {0} plus {1}?";
    facts.gate.numbers = {"zero", "one", "two",   "three", "four",
                          "five", "six", "seven", "eight", "nine"};
    return facts;
}
