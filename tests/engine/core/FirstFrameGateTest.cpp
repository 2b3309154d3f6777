#include <gtest/gtest.h>

#include <future>

#include "HeadlessFixture.h"
#include "engine/FirstFrameGate.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A waiter on its own thread, as the audio device's opener and the network worker are.
std::future<void> waiter(const std::atomic<bool>& stop, std::chrono::milliseconds limit) {
    return std::async(std::launch::async,
                      [&stop, limit] { FirstFrameGate::instance().await(stop, limit); });
}

class FirstFrameGateTest : public testing_support::HeadlessFixture {};

// One test: the gate opens once a process and never closes again.
TEST_F(FirstFrameGateTest, WaitersGoOnAfterTheFirstFrameWhenStoppedOrAfterTheirLimit) {
    if (FirstFrameGate::instance().isOpen()) GTEST_SKIP() << "a frame was drawn in this process";
    std::atomic<bool> stop{false};
    auto timedOut = waiter(stop, 50ms);
    EXPECT_EQ(timedOut.wait_for(5s), std::future_status::ready);

    auto stopped = waiter(stop, 60s);
    EXPECT_EQ(stopped.wait_for(50ms), std::future_status::timeout);
    stop = true;
    FirstFrameGate::instance().wake();
    EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);

    stop = false;
    auto opened = waiter(stop, 60s);
    EXPECT_EQ(opened.wait_for(50ms), std::future_status::timeout);
    frames(1);
    EXPECT_EQ(opened.wait_for(50ms), std::future_status::timeout) << "the first frame is drawing";
    frames(1);
    EXPECT_EQ(opened.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(waiter(stop, 60s).wait_for(5s), std::future_status::ready);
}

}  // namespace
