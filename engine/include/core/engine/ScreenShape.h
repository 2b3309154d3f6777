#pragma once
// The frame sizes the game accepts from a host. Every screen lays the 320 x 480 design area
// over the whole frame, cutting the overflow: a frame far narrower or flatter than any screen
// would make that area many times the frame's own pixels (16384 x 16 draws as 16384 x 24576),
// and a frame far larger than any screen costs gigabytes.
#include <string>

namespace engine {

struct ScreenShape {
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 8192;
    // Long side over short side: the widest phones and monitors stay below 4.
    static constexpr int kMaxAspect = 4;

    // False with a reason naming the size when no screen has it.
    static bool accepts(int width, int height, std::string& reason);
};

}  // namespace engine
