#pragma once
// Phase two on the headless engine, played with touches at the points the screen compares
// with its sprites' boxes, one whole step at a time.
#include <string>

#include "DesignSpace.h"
#include "Globals.h"
#include "ScreenFixture.h"
#include "SurgeryPhase2.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"

namespace phase2_test {

using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

class Phase2Fixture : public testing_support::ScreenFixture {
protected:
    void open(int patient = 1) {
        selected_character = patient;
        start(SurgeryPhase2::scene());
    }
    SurgeryPhase2* p2() { return screen<SurgeryPhase2>(); }

    static Vec2 below(Vec2 p, float pageDy) { return {p.x, p.y - page(0, pageDy).y}; }

    int particleSystems() {
        int n = 0;
        for (Node* child : p2()->children())
            n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    }
    std::string stopOf(unsigned id) { return "effect stop " + std::to_string(id); }

    // Every touch and wait, also written as runner commands when `recording` is set: that is
    // how phase_two.script gets its points.
    std::string* recording = nullptr;
    void record(const char* command, Vec2 p) {
        if (recording)
            *recording +=
                std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    void seconds(double s) {
        if (recording) *recording += "wait " + std::to_string(s) + "\n";
        ScreenFixture::seconds(s);
    }
    void press(Vec2 p) {
        record("down", p);
        touch(TouchPhase::Began, p);
    }
    void moveTo(Vec2 p) {
        record("move", p);
        touch(TouchPhase::Moved, p);
    }
    void lift(Vec2 p) {
        record("up", p);
        touch(TouchPhase::Ended, p);
    }
    void tap(Vec2 p) {
        press(p);
        lift(p);
    }
    void rub(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) moveTo({p.x + float(i % 2), p.y});
    }

    // The torch onto its target; the germs of that nostril appear.
    void findGerms() {
        press(centre(p2()->torch));
        moveTo(centre(p2()->torchTarget));
        lift(centre(p2()->torchTarget));
        seconds(1.1);
    }
    // Where the finger must be for the plucker's tip to lie on a node.
    static Vec2 tipOn(const Node* node) { return below(centre(node), 100); }
    // Catches germ `g` (0 to 5), leaving the finger down.
    void catchGerm(int g) {
        press(centre(p2()->plucker));
        moveTo(tipOn(p2()->germs[g]));
    }
    void carryToPlate() { moveTo(tipOn(p2()->plateDropPoint)); }
    void pluckNostril(int firstGerm) {
        for (int g = firstGerm; g < firstGerm + 3; ++g) {
            catchGerm(g);
            carryToPlate();
            lift(tipOn(p2()->plateDropPoint));
        }
        seconds(1.1);
    }
    void playGerms() {
        seconds(0.3);
        findGerms();
        pluckNostril(0);
        findGerms();
        pluckNostril(3);
    }
    // Where the finger must be for the needle's tip to lie on injury k (0 to 3).
    Vec2 needleOn(int k) { return below(centre(p2()->injectionTargets[k]), 135); }
    // The syringe onto injury k; the finger is lifted with the syringe in place.
    void landSyringe(int k) {
        press(centre(p2()->syringeLayer));
        moveTo(needleOn(k));
        moveTo(needleOn(k));
        lift(needleOn(k));
    }
    // Grabs the plunger and pushes n times, leaving the finger down.
    void pushPlunger(int n) {
        press(centre(p2()->plungerBox));
        rub(centre(p2()->plungerBox), n);
    }
    void treatInjury(int k) {
        landSyringe(k);
        pushPlunger(15);
        lift(centre(p2()->plungerBox));
    }
    void playInjections() {
        for (int k = 0; k < 4; ++k) treatInjury(k);
        // One more move of the syringe ends the step, the release readies the dropper.
        press(centre(p2()->syringeLayer));
        moveTo(page(384, 200));
        lift(page(384, 200));
        seconds(0.9);
    }
    void playDrops() {
        press(centre(p2()->dropper));
        moveTo(page(330, 610));
        lift(page(330, 610));
        seconds(3.4);
    }
    Vec2 onNoseInjury() { return centre(p2()->noseInjury); }
    void openBox(const Node* tool) {
        press(centre(tool));
        moveTo(onNoseInjury());
        lift(onNoseInjury());
        seconds(0.6);
    }
    // Bandage k (0 to 10) from the box onto the nose.
    void chooseBandage(int k) {
        tap(centre(p2()->trayBandages[k]));
        seconds(1.6);
    }
    void peelBandage(int k, Vec2 liftAt) {
        press(centre(p2()->noseBandages[k]));
        moveTo(liftAt);
        lift(liftAt);
    }
    void playUpToBandage() {
        playGerms();
        playInjections();
        playDrops();
    }
};

}  // namespace phase2_test
