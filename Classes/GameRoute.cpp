/*
 * Answers where each stop leads by one table lookup: a leg holds the stop's scene function and its
 * neighbours on both sides. A RouteStop is cast straight to an index, so the rows must stand in
 * the enum's order, which the compiler checks. A scene is made only when asked for, either at once
 * or later through the returned makers.
 */
#include "GameRoute.h"

#include <array>

#include "HelloWorld.h"
#include "PaintScreen.h"
#include "SelectCharacter.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"

using engine::Scene;

namespace {

struct Leg {
    RouteStop stop;
    Scene* (*scene)();
    RouteStop next;
    RouteStop previous;  // the title's own stop for none
};

constexpr std::array<Leg, 6> kRoute = {{
    {RouteStop::Title, &HelloWorld::scene, RouteStop::Selection, RouteStop::Title},
    {RouteStop::Selection, &SelectCharacter::scene, RouteStop::PhaseOne, RouteStop::Title},
    {RouteStop::PhaseOne, &SurgeryPhase1::scene, RouteStop::PhaseTwo, RouteStop::Selection},
    {RouteStop::PhaseTwo, &SurgeryPhase2::scene, RouteStop::PhaseThree, RouteStop::PhaseOne},
    {RouteStop::PhaseThree, &SurgeryPhase3::scene, RouteStop::Selection, RouteStop::PhaseTwo},
    {RouteStop::Paint, &PaintScreen::scene, RouteStop::Selection, RouteStop::Selection},
}};

constexpr bool inStopOrder() {
    for (std::size_t i = 0; i < kRoute.size(); ++i)
        if (kRoute[i].stop != RouteStop(i)) return false;
    return true;
}
// Swapping two rows, or adding a stop to the middle of the enum alone, stops the build here.
static_assert(inStopOrder(), "the route is looked up by stop");

const Leg& legAt(RouteStop stop) { return kRoute[std::size_t(stop)]; }

}  // namespace

Scene* GameRoute::sceneAt(RouteStop stop) { return legAt(stop).scene(); }

Scene* GameRoute::nextAfter(RouteStop stop) { return sceneAt(legAt(stop).next); }

Scene* GameRoute::previousBefore(RouteStop stop) {
    const RouteStop before = legAt(stop).previous;
    // A stop that names itself as previous has none; without this test Title would lead back to a
    // fresh Title.
    return before == stop ? nullptr : sceneAt(before);
}

GameRoute::SceneMaker GameRoute::at(RouteStop stop) {
    return [stop] { return sceneAt(stop); };
}

GameRoute::SceneMaker GameRoute::next(RouteStop stop) {
    return [stop] { return nextAfter(stop); };
}

GameRoute::SceneMaker GameRoute::previous(RouteStop stop) {
    return [stop] { return previousBefore(stop); };
}
