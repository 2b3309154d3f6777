/*
 * Builds a scene around one layer that stacks background, patient, lamp and two bobbing hands,
 * then adds the frame and starts a prompt. The prompt's handle is kept so that leaving can stop
 * that one sound, and finger moves are passed on to the patient's eyes.
 */
#include "FrameTestScreen.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelRepeat.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "SelectCharacter.h"

using namespace engine;

Scene* FrameTestScreen::scene(const FrameLayout& layout, const std::string& name) {
    Scene* scene = Scene::create();
    scene->setName(name);
    auto* screen = makeAutoreleased<FrameTestScreen>(layout);
    screen->setUp();
    scene->addChild(screen);
    return scene;
}

void FrameTestScreen::setUp() {
    const DesignSpace d = DesignSpace::current();
    setTouchEnabled(true);
    background = QelImage::imageAdd(this, "Phase1_BG.png", d.x(384), d.y(512));
    background->setScale(d.w, d.h + 0.4f);
    figure.build(this);
    lamp = QelImage::imageAdd(this, "lamp.png", d.x(100), d.y(270));
    lamp->setScale(d.w, d.h);
    pointingHand = QelImage::imageAdd(this, "indication_hand.png", d.x(100), d.y(400));
    targetHand = QelImage::imageAdd(this, "indication_hand.png", d.x(500), d.y(420));
    for (Sprite* hand : {pointingHand, targetHand}) {
        hand->setScale(d.w, d.h);
        hand->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
            QelMoveBy::applyMove(0.5f, 0, -10), QelMoveBy::applyMove(0.5f, 0, 10), nullptr)));
    }
    // Comes after the content so that the buttons are drawn above it, which the layout test checks
    // against targetHand.
    addFrame();
    prompt = QelSound::playEffect("check the problem.m4a");
}

Scene* FrameTestScreen::previousScene() { return SelectCharacter::scene(); }

// Leads to the same kind of screen with the same layout; the different scene name is what lets a
// test tell them apart.
Scene* FrameTestScreen::nextScene() { return scene(layout_, "NextFrameTestScreen"); }

void FrameTestScreen::stopVoiceLines() { QelSound::stopEffect(prompt); }

void FrameTestScreen::touchesMoved(const TouchSet& touches) {
    figure.followFinger(touches.front()->location());
}

void FrameTestScreen::touchesEnded(const TouchSet&) { figure.restEyes(); }
