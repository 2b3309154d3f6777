/*
 * Checks the notification centre through its process-wide instance: observers are registered under
 * a target pointer and a name, and each post makes them append what they heard to one list shared
 * by the fixture. One test covers delivery by name and removal, the other changes to the observer
 * list made from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NotificationCenter.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    void hear(Object* object) { heard->push_back(name + (object ? "+object" : "")); }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The instance outlives the test, so an observer left in it would keep references to
        // locals that are gone.
        center.clear();
        AutoreleasePool::drain();
    }
    NotificationCenter& center = NotificationCenter::instance();
    std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameOnly) {
    Listener a{&heard, "a"}, b{&heard, "b"};
    center.addObserver(&a, "ping", [&](Object* o) { a.hear(o); });
    center.addObserver(&b, "pong", [&](Object* o) { b.hear(o); });
    auto* payload = makeAutoreleased<Object>();
    center.post("ping", payload);
    center.post("pong");
    center.removeObserver(&a, "ping");
    center.post("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"a+object", "b"}));
    EXPECT_EQ(center.observerCount(), 1u);
}

TEST_F(NotificationCenterTest, ObserversMayComeAndGoDuringAPost) {
    Listener first{&heard, "first"}, second{&heard, "second"}, late{&heard, "late"};
    center.addObserver(&first, "go", [&](Object* o) {
        first.hear(o);
        center.removeAllObservers(&second);  // second must not hear this post
        center.removeAllObservers(&first);   // nor first the next one
        center.addObserver(&late, "go", [&](Object* x) { late.hear(x); });
    });
    center.addObserver(&second, "go", [&](Object* o) { second.hear(o); });
    center.post("go");
    center.post("go");
    // late is added during the first post yet hears only the second, so a running post does not
    // reach newcomers.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(center.observerCount(), 1u);
}

}  // namespace
