#pragma once
// Game time as the director's frames make it: the sum of the frames' steps and their count.
// Whatever runs in game time (sound, traces, timers of the host) reads it here.
namespace engine {

struct FrameClock {
    double seconds = 0;
    unsigned long frames = 0;
};

// The running game's clock; only the director advances it (and a reset puts it back to zero).
const FrameClock& frameClock();

}  // namespace engine
