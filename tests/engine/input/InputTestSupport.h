/*
 * Injects touches and the back key as queued input events and runs one frame after each, so a test
 * can read the outcome right after the call. Recording layers write to one journal owned by the
 * fixture, so deliveries to several layers stand in a single sequence, while presses are kept by
 * the button target. A test fills scene_ first, then calls run(), then sends input.
 */
#pragma once
// Shared pieces of the input tests: a layer that writes down what it receives, a button target
// and touches injected at window points.
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace input_tests {

using Journal = std::vector<std::string>;

class RecordingLayer : public engine::Layer {
public:
    // The layer keeps the journal's address, so the journal must outlive it. Touches are switched
    // on here but the back key is not: a test that wants "back" lines calls setKeypadEnabled
    // itself.
    static RecordingLayer* create(Journal& journal, std::string name) {
        auto* layer = engine::makeAutoreleased<RecordingLayer>();
        layer->journal_ = &journal;
        layer->name_ = std::move(name);
        layer->setTouchEnabled(true);
        return layer;
    }
    void touchesBegan(const engine::TouchSet& t) override { note("began", t); }
    void touchesMoved(const engine::TouchSet& t) override { note("moved", t); }
    void touchesEnded(const engine::TouchSet& t) override { note("ended", t); }
    void touchesCancelled(const engine::TouchSet& t) override { note("cancelled", t); }
    void keyBackClicked() override { journal_->push_back(name_ + " back"); }

private:
    // One line per callback, however many touches the set holds: touch 4 beginning at (10, 20) on
    // "high" gives "high began #4@10,20". Coordinates are cut to whole numbers.
    void note(const char* phase, const engine::TouchSet& touches) {
        std::string line = name_ + " " + phase;
        for (engine::Touch* t : touches)
            line += " #" + std::to_string(t->id()) + "@" + std::to_string(int(t->location().x)) +
                    "," + std::to_string(int(t->location().y));
        journal_->push_back(line);
    }
    Journal* journal_ = nullptr;
    std::string name_;
};

// Receives button presses through a plain member-function pointer.
class ButtonTarget : public engine::Object {
public:
    static engine::RefPtr<ButtonTarget> create() {
        return {engine::makeAutoreleased<ButtonTarget>()};
    }
    void pressed(engine::Object* sender) { presses.push_back(sender); }
    // Bare pointers: a sender may be gone by the time a test looks, so count or compare them only.
    std::vector<engine::Object*> presses;
};

class InputFixture : public testing_support::HeadlessFixture {
protected:
    explicit InputFixture(int frameWidth = 320, int frameHeight = 480)
        : HeadlessFixture(frameWidth, frameHeight) {}
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The red values 200, 0 and 90 differ, so one red byte of a captured frame tells which
        // image is drawn.
        writeImageAsset("normal.png", 40, 40, {200, 0, 0, 255});
        writeImageAsset("selected.png", 40, 40, {0, 200, 0, 255});
        writeImageAsset("disabled.png", 40, 40, {90, 90, 90, 255});
        scene_ = engine::Scene::create();
    }
    // Window points → the view pixels the host would queue, then one frame.
    void touch(engine::TouchPhase phase, float x, float y, int id = 0) {
        engine::InputEvent event;
        event.phase = phase;
        event.id = id;
        event.view = director().convertToView({x, y});
        input().queueInput(event);
        frames(1);
    }
    void tap(float x, float y) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }
    void backKey() {
        engine::InputEvent event;
        event.kind = engine::InputEvent::Kind::BackKey;
        input().queueInput(event);
        frames(1);
    }
    // A 40 × 40 button whose presses land in `target`, in a menu at (x, y) under `parent`.
    engine::MenuItem* addButton(engine::Node* parent, float x, float y, ButtonTarget* target,
                                int z = 0) {
        // The item stays at the menu's origin and is centred there, so a button at (100, 100)
        // covers 80 to 120 both ways. The z orders the menu among the children of the parent, not
        // the item in the menu.
        engine::MenuItem* item =
            engine::MenuItem::create("normal.png", "selected.png", target, &ButtonTarget::pressed);
        engine::Menu* menu = engine::Menu::create(item);
        menu->setPosition(x, y);
        parent->addChild(menu, z);
        return item;
    }
    void run() {
        director().runWithScene(scene_);
        frames(1);
    }

    // Not a counted reference, so it must not be used once its scene has been replaced and
    // released.
    engine::Scene* scene_ = nullptr;
    Journal journal_;
};

}  // namespace input_tests
