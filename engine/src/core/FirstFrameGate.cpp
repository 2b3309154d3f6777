#include "engine/FirstFrameGate.h"

namespace engine {

FirstFrameGate& FirstFrameGate::instance() {
    static FirstFrameGate gate;
    return gate;
}

void FirstFrameGate::open() {
    {
        std::lock_guard lock(mutex_);
        if (open_) return;
        open_ = true;
    }
    changed_.notify_all();
}

bool FirstFrameGate::isOpen() {
    std::lock_guard lock(mutex_);
    return open_;
}

void FirstFrameGate::await(const std::atomic<bool>& stop, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return open_ || stop.load(); });
}

void FirstFrameGate::wake() {
    // Taken so that a waiter between its check and its sleep does not miss the call.
    { std::lock_guard lock(mutex_); }
    changed_.notify_all();
}

}  // namespace engine
