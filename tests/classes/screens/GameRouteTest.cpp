// The way through the game: each stop's scene, the one after it and the one before it.
#include <gtest/gtest.h>

#include "GameRoute.h"
#include "ScreenFixture.h"

using namespace engine;

namespace {

class GameRouteTest : public testing_support::ScreenFixture {};

std::string nameOf(const Scene* scene) { return scene ? scene->name() : "none"; }

TEST_F(GameRouteTest, EachStopLeadsOnAndBackTheWayTheGameGoes) {
    struct Leg {
        RouteStop stop;
        const char* scene;
        const char* next;
        const char* previous;
    };
    const Leg legs[] = {
        {RouteStop::Title, "HelloWorld", "SelectCharacter", "none"},
        {RouteStop::Selection, "SelectCharacter", "SurgeryPhase1", "HelloWorld"},
        {RouteStop::PhaseOne, "SurgeryPhase1", "SurgeryPhase2", "SelectCharacter"},
        {RouteStop::PhaseTwo, "SurgeryPhase2", "SurgeryPhase3", "SurgeryPhase1"},
        // After the last treatment the child picks the next patient.
        {RouteStop::PhaseThree, "SurgeryPhase3", "SelectCharacter", "SurgeryPhase2"},
    };
    start(GameRoute::sceneAt(RouteStop::Title));
    for (const Leg& leg : legs) {
        EXPECT_EQ(nameOf(GameRoute::sceneAt(leg.stop)), leg.scene);
        EXPECT_EQ(nameOf(GameRoute::nextAfter(leg.stop)), leg.next) << leg.scene;
        EXPECT_EQ(nameOf(GameRoute::previousBefore(leg.stop)), leg.previous) << leg.scene;
    }
}

}  // namespace
