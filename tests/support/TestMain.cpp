// Every test program runs on the real services of this machine (SDL and the native libraries)
// and with the game's facts; a fixture adds the render device of its frame.
#include <gtest/gtest.h>

#include "GameFacts.h"
#include "engine/DesktopServices.h"

int main(int argc, char** argv) {
    static engine::DesktopServices services;
    services.install();
    engine::setGameFacts(wendlowFacts());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
