// Every test program runs on the real services of this machine (SDL and the native libraries);
// a fixture adds the render device of its frame.
#include <gtest/gtest.h>

#include "engine/DesktopServices.h"

int main(int argc, char** argv) {
    static engine::DesktopServices services;
    services.install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
