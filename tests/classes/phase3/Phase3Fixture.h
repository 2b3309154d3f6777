#pragma once
// Phase three on the headless engine, with the hands of a player: touches at the points the
// screen compares with its sprites' boxes, the glass put over a problem, and whole tools used up.
#include <string>

#include "DesignSpace.h"
#include "ScreenFixture.h"
#include "SurgeryPhase3.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"

namespace phase3_test {

using engine::Node;
using engine::Sprite;
using engine::TouchPhase;
using engine::Vec2;

class Phase3Fixture : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        start(SurgeryPhase3::scene());
    }
    SurgeryPhase3* p3() { return screen<SurgeryPhase3>(); }

    // Sparkles take the standard scale; the tool- and scene-finish bursts the uniform one.
    int sparkles() {
        return countParticles([](const Node* n) { return n->scaleX() != n->scaleY(); });
    }
    int bursts() {
        return countParticles([](const Node* n) { return n->scaleX() == n->scaleY(); });
    }
    template <class Which>
    int countParticles(Which which) {
        int n = 0;
        for (Node* child : p3()->children())
            n += dynamic_cast<engine::ParticleSystem*>(child) && which(child);
        return n;
    }

    // The glass group moved straight over a point, and one frame for the reveal.
    void lookAt(Vec2 at) {
        for (Sprite* part : {p3()->glassImage, p3()->blackOverlay, p3()->lensArea})
            part->setPosition(at);
        frames(1);
    }
    void lookAt(const Node* problem) { lookAt(problem->position()); }

    void press(Vec2 p) { touch(TouchPhase::Began, p); }
    void moveTo(Vec2 p) { touch(TouchPhase::Moved, p); }
    void lift(Vec2 p) { touch(TouchPhase::Ended, p); }
    // n moves around one point, so that every one of them counts.
    void rub(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) moveTo({p.x + float(i % 2), p.y});
    }

    // Where the finger must be for each tool's tip to lie on `target`, the tool having been
    // grabbed at `grab` (the tips keep the grab's height offset).
    Vec2 drillFingerFor(const Node* target, Vec2 grab) {
        const Vec2 aim = target->position();
        return {aim.x - page(45, 0).x, aim.y - page(0, 120).y + grab.y};
    }
    Vec2 laserFingerFor(const Node* target, Vec2 grab) {
        const Vec2 aim = target->position();
        return {aim.x + page(90, 0).x, aim.y - page(0, 175).y + grab.y};
    }
    Vec2 needleFingerFor(const Node* target) {
        return {target->position().x, target->position().y - page(0, 135).y};
    }
    Vec2 tubeFingerFor(const Node* target) {
        return {target->position().x, target->position().y - page(0, 60).y};
    }
    Vec2 drillGrab() { return centre(p3()->drillButton); }
    Vec2 laserGrab() { return centre(p3()->laserButton); }
    Vec2 injectionGrab() { return centre(p3()->injectionHolder); }

public:
    // Each tool used up, one problem per drag, the glass put over each problem first.
    void drillAll() {
        for (int i = 0; i < 3; ++i) {
            lookAt(p3()->drillDusts[i]);
            const Vec2 grab = drillGrab();
            press(grab);
            rub(drillFingerFor(p3()->drillDustTargets[i], grab), 5);
            lift(drillFingerFor(p3()->drillDustTargets[i], grab));
        }
    }
    void wipeAll() {
        for (int i = 0; i < 5; ++i) {
            lookAt(p3()->cottonDusts[i]);
            press(centre(p3()->cottonBottle));
            const Vec2 at = p3()->cottonDusts[i]->position();
            rub(at, 50);
            lift(at);
            seconds(1);
        }
    }
    void shootAll() {
        for (int i = 0; i < 5; ++i) {
            lookAt(p3()->germImages[i]);
            const Vec2 grab = laserGrab();
            press(grab);
            moveTo(laserFingerFor(p3()->germTargets[i], grab));
            lift(laserFingerFor(p3()->germTargets[i], grab));
        }
    }

protected:
    // The needle pushed into swelling i (revealed first); the finger stays down.
    void insertNeedle(int i) {
        lookAt(p3()->swellImages[i]);
        press(injectionGrab());
        moveTo(needleFingerFor(p3()->swellTargets[i]));
    }

public:
    void drainAll() {
        for (int i = 0; i < 2; ++i) {
            insertNeedle(i);
            lift(needleFingerFor(p3()->swellTargets[i]));
            const Vec2 grip = centre(p3()->plungerGrip);
            press(grip);
            rub(grip, 16);
            lift(grip);
        }
    }
    void treatAll() {
        for (int i = 0; i < 2; ++i) {
            lookAt(p3()->injuryImages[i]);
            press(centre(p3()->tubeImage));
            moveTo(tubeFingerFor(p3()->injuryTargets[i]));
            lift(tubeFingerFor(p3()->injuryTargets[i]));
        }
    }
};

}  // namespace phase3_test
