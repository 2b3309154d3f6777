#pragma once
// Phase one on the headless engine, with the hands of a player: touches at the points the
// screen compares with its sprites' boxes, and whole steps played the way a child would.
#include <initializer_list>

#include "DesignSpace.h"
#include "Globals.h"
#include "ScreenFixture.h"
#include "SurgeryPhase1.h"
#include "engine/TextureCache.h"

namespace phase1_test {

using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

class Phase1Fixture : public testing_support::ScreenFixture {
protected:
    void open(int patient = 1) {
        selected_character = patient;
        start(SurgeryPhase1::scene());
    }
    SurgeryPhase1* p1() { return screen<SurgeryPhase1>(); }

    // Whether a trace text turns up once, `s` seconds from now (give or take three frames).
    bool turnsUpAfter(double s, const std::string& category, const std::string& fragment) {
        const int before = count(category, fragment);
        seconds(s - 0.05);
        if (count(category, fragment) != before) return false;
        seconds(0.1);
        return count(category, fragment) == before + 1;
    }

    void press(Vec2 p) { touch(TouchPhase::Began, p); }
    void moveTo(Vec2 p) { touch(TouchPhase::Moved, p); }
    void lift(Vec2 p) { touch(TouchPhase::Ended, p); }
    void drag(const Node* tool, std::initializer_list<Vec2> path) {
        press(centre(tool));
        Vec2 last = centre(tool);
        for (Vec2 p : path) moveTo(last = p);
        lift(last);
    }
    // n moves around one point, so that every one of them counts.
    void rub(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) moveTo({p.x + float(i % 2), p.y});
    }

    // Where the finger must be for the suction tool's mouth to cover `target`, the tool having
    // been grabbed at its centre.
    Vec2 suctionFingerFor(const Node* target) {
        const DesignSpace d = DesignSpace::current();
        const Vec2 grab = centre(p1()->sucker), aim = centre(target);
        return {aim.x - d.x(20), aim.y - d.y(420) - p1()->sucker->position().y + grab.y};
    }
    // Where the finger must be for the blades to lie on a hair.
    Vec2 scissorsFingerFor(int hair) {
        const Vec2 at = p1()->noseHairs[hair]->position();
        return {at.x, at.y - page(0, 80).y};
    }

    void playLamps() {
        tap(centre(p1()->lampLeft));
        tap(centre(p1()->lampRight));
        seconds(1.6);
    }
    void playSuction() {
        drag(p1()->sucker,
             {suctionFingerFor(p1()->suckTargetLeft), suctionFingerFor(p1()->suckTargetRight)});
        seconds(0.6);
    }
    void cutAllHairs() {
        // A falling hair still covers its neighbours for a moment, so a second pass gets the rest.
        press(centre(p1()->cigler));
        for (int pass = 0; pass < 2; ++pass) {
            for (int hair = 0; hair < SurgeryPhase1::kHairCount; ++hair)
                moveTo(scissorsFingerFor(hair));
            seconds(1.6);
        }
        lift(scissorsFingerFor(8));
    }
    void playScissors() {
        cutAllHairs();
        seconds(0.6);
    }
    // A point over only the right one of two side-by-side sprites, for a tool of `toolWidth`.
    static Vec2 rightOnly(const Node* right, float toolWidth) {
        const engine::Rect box = right->boundingBox();
        return {box.maxX() + toolWidth * 0.5f - 2, box.midY()};
    }
    void playTissue() {
        press(centre(p1()->tissueBox));
        rub(centre(p1()->bloodLeft), 52);
        rub(rightOnly(p1()->bloodRight, p1()->tissueSheet->boundingBox().size.width), 52);
        lift(centre(p1()->tissueBox));
        seconds(0.6);
    }
    void playNoseBird() {
        press(centre(p1()->noseBird));
        rub(centre(p1()->yellowLeft), 52);
        rub(centre(p1()->yellowRight), 52);
        lift(centre(p1()->yellowRight));
    }
};

}  // namespace phase1_test
