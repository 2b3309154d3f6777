#pragma once
// The moment the game's first frame has been drawn. Start-up work the first picture does not
// need (probing the audio device, loading the network library) waits for it on its own thread,
// so that none of it is paid before the player sees the title.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

class FirstFrameGate {
public:
    static FirstFrameGate& instance();

    // The director, as the frame after its first begins. Stays open for the rest of the run.
    void open();
    bool isOpen();

    // How long start-up work waits at most: a program that never draws a frame (a test, a
    // tool) still gets its device and its network.
    static constexpr std::chrono::milliseconds kLongestWait{1000};

    // Blocks until the gate opens, `stop` is set (with wake() after it), or `limit` passes.
    void await(const std::atomic<bool>& stop, std::chrono::milliseconds limit = kLongestWait);
    void wake();

private:
    FirstFrameGate() = default;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

}  // namespace engine
