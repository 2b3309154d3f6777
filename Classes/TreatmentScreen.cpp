#include "TreatmentScreen.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GameRoute.h"
#include "Globals.h"
#include "PraiseLines.h"
#include "QelAction.h"
#include "QelActionEffects.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelMoveActions.h"
#include "QelNavigation.h"
#include "QelParticle.h"
#include "QelRepeat.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ScreenCapture.h"
#include "SoundSwitches.h"

using namespace engine;

namespace {

// Off the page to the right: where a frame button waits on a screen that does without it (the
// share button until the drawer first closes, phase three's next button).
constexpr float kHiddenShareX = 100000;
constexpr float kHiddenNextX = 65000;
// The drawer's slides take 0.5 s; the timer that settles it waits a little longer.
constexpr float kSlideSeconds = 0.5f;
constexpr float kSettleSeconds = 0.6f;
// Far beyond the right edge, beyond even the parked sprites: where a capture puts the pointing
// hands.
constexpr float kHandsParkedX = 230000;
// The hint picture's pulse: a pause, then 10 % larger and back.
constexpr float kPulseWait = 1.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseGrowth = 1.1f;

}  // namespace

// Open, home stands a button's width from the menu and the share button (where a screen has
// one) beyond it, so that no open button covers another.
FrameLayout FrameLayout::phaseOne() {
    return {.nextRest = {650, 850},
            .backRest = {650, 750},
            .shareRest = {100, 850},
            .drawerRest = {125, 850},
            .soundOpen = {120, 720},
            .menuOpen = {260, 850},
            .homeOpen = {375, 850},
            .shareOpen = {490, 850},
            .drawerClosed = {120, 850}};
}

FrameLayout FrameLayout::phaseTwo() {
    return {.nextRest = {650, 850},
            .backRest = {650, 750},
            .shareRest = {kHiddenShareX, 850},
            .drawerRest = {130, 850},
            .soundOpen = {130, 720},
            .menuOpen = {270, 850},
            .homeOpen = {385, 850},
            .shareOpen = {500, 850},
            .drawerClosed = {130, 850}};
}

FrameLayout FrameLayout::phaseThree() {
    return {.nextRest = {kHiddenNextX, 700},
            .backRest = {650, 600},
            .shareRest = {kHiddenShareX, 850},
            .drawerRest = {125, 850},
            .soundOpen = {125, 720},
            .menuOpen = {270, 850},
            .homeOpen = {385, 850},
            .shareOpen = {kHiddenShareX, 850},
            .drawerClosed = {125, 850},
            .closeMovesShare = false,
            .nextZ = 6,
            .backZ = 5};
}

MenuItem* TreatmentScreen::addButton(const char* image, void (TreatmentScreen::*handler)(Object*),
                                     Vec2 rest, Menu*& menu) {
    const DesignSpace d = DesignSpace::current();
    MenuItem* item = QelButtonImage::imageAdd(image, image, this, handler);
    QelButtonImage::applyScaleX(item, d.w);
    QelButtonImage::applyScaleY(item, d.h);
    menu = QelButton::btnAdd(item, this, d.x(rest.x), d.y(rest.y));
    reorderChild(menu, kFrameLayer);
    return item;
}

void TreatmentScreen::addFrame() {
    const DesignSpace d = DesignSpace::current();
    nextButton =
        addButton("Next-UI.png", &TreatmentScreen::next_screen, layout_.nextRest, nextMenu);
    reorderChild(nextMenu, layout_.nextZ);
    backButton =
        addButton("Back-UI.png", &TreatmentScreen::prev_screen, layout_.backRest, backMenu);
    reorderChild(backMenu, layout_.backZ);
    shareButton = addButton("Share-UI.png", &TreatmentScreen::share, layout_.shareRest, shareMenu);
    QelButtonImage::applyScale(shareButton, d.s);
    menuButton = addButton("Menu-UI.png", &TreatmentScreen::menu, layout_.drawerRest, menuMenu);
    homeButton = addButton("Home-UI.png", &TreatmentScreen::home_Button_Clicked, layout_.drawerRest,
                           homeMenu);
    soundButton = addButton(soundIsOn() ? "Sound-On-UI.png" : "Sound-Off-UI.png",
                            &TreatmentScreen::sound, layout_.drawerRest, soundMenu);
    QelSound::applyMusicVolume(soundIsOn() ? 1.0f : 0.0f);
    // Last, so that it is drawn above the drawer buttons resting under it.
    settingButton =
        addButton("setting-Ui.png", &TreatmentScreen::setting, layout_.drawerRest, settingMenu);
    QelButtonImage::applyScale(settingButton, d.s);
    showDrawerButtons(false);

    idleHint.watch(this, screenName(), [this] { return currentHint(); });
    // A back key in the first second would leave a screen that has barely appeared.
    QelTimer::QelScheduleOnce(this, &TreatmentScreen::call_keyback, 1.0f);
    // The whole screen, frame included, is drawn squashed about its centre.
    QelLayer::applyScaleY(this, scaleY() - 0.1f);
}

// --- the settings drawer ---

void TreatmentScreen::setting(Object*) {
    // Two flags give four states, written as open and settled: 0,0 is closed, 1,0 is opening, 1,1
    // is open and 0,1 is closing. Only the two resting states accept a press.
    if (drawerOpen == 0 && drawerSettled == 0)
        openDrawer();
    else if (drawerOpen == 1 && drawerSettled == 1)
        closeDrawer();
    // Otherwise a slide is still under way: the press is ignored.
}

void TreatmentScreen::openDrawer() {
    QelSound::playEffect("Setting Button.m4a");
    stopDrawerSlides();
    showDrawerButtons(true);
    slide(soundMenu, layout_.soundOpen);
    slide(menuMenu, layout_.menuOpen);
    slide(homeMenu, layout_.homeOpen);
    // Left under the settings button, the share button would show only as a strip beside it.
    if (shareIsOnScreen()) slide(shareMenu, layout_.shareOpen);
    QelTimer::QelSchedule(this, &TreatmentScreen::timer_Setting_Clicked_Bath, kSettleSeconds, 1,
                          kSettleSeconds);
    drawerOpen = 1;
}

void TreatmentScreen::closeDrawer() {
    QelSound::playEffect("Setting Button.m4a");
    stopDrawerSlides();
    if (layout_.closeMovesShare) slide(shareMenu, layout_.drawerClosed);
    slide(soundMenu, layout_.drawerClosed);
    slide(menuMenu, layout_.drawerClosed);
    slide(homeMenu, layout_.drawerClosed);
    QelTimer::QelSchedule(this, &TreatmentScreen::timer_Setting_Clicked_Bath, kSettleSeconds, 1,
                          kSettleSeconds);
    drawerOpen = 0;
    // Cleared before the slide ends, unlike on opening, so a button gliding back under the
    // settings button can no longer be pressed.
    drawerActive = 0;
}

void TreatmentScreen::slide(Menu* menu, Vec2 target) {
    const DesignSpace d = DesignSpace::current();
    // The target is an absolute position, so the menu ends in the right place wherever an earlier
    // slide was stopped.
    QelButton::applyAction(menu, QelMoveTo::applyMove(kSlideSeconds, d.x(target.x), d.y(target.y)));
}

void TreatmentScreen::stopDrawerSlides() {
    for (Menu* menu : {shareMenu, soundMenu, menuMenu, homeMenu}) menu->stopAllActions();
}

void TreatmentScreen::timer_Setting_Clicked_Bath(float) {
    QelTimer::QelUnschedule(this, &TreatmentScreen::timer_Setting_Clicked_Bath);
    if (drawerOpen == 1) {
        drawerSettled = 1;
        drawerActive = 1;
    } else {
        drawerSettled = 0;
        showDrawerButtons(false);
    }
}

void TreatmentScreen::showDrawerButtons(bool shown) {
    for (Menu* menu : {shareMenu, soundMenu, menuMenu, homeMenu}) menu->setVisible(shown);
}

// Off the page, as it waits on a screen that does without it, it stays there.
bool TreatmentScreen::shareIsOnScreen() const {
    return shareMenu->position().x < DesignSpace::current().x(DesignSpace::kPageWidth);
}

// --- the drawer's buttons ---

void TreatmentScreen::sound(Object*) {
    if (drawerActive != 1) return;
    if (soundIsOn()) {
        QelButtonImage::changeNormalImage(soundButton, "Sound-Off-UI.png");
        // Music is both paused and muted, so switching sound on again has to resume it and restore
        // its volume.
        QelSound::pauseMusic();
        QelSound::applyMusicVolume(0.0f);
        QelSound::applyEffectsVolume(0.0f);
        tempsound = 0;
    } else {
        QelSound::playEffect("Button.m4a");
        QelButtonImage::changeNormalImage(soundButton, "Sound-On-UI.png");
        QelSound::resumeMusic();
        QelSound::applyMusicVolume(1.0f);
        QelSound::applyEffectsVolume(1.0f);
        tempsound = 1;
    }
}

void TreatmentScreen::home_Button_Clicked(Object*) {
    if (drawerActive != 1) return;
    leaveFor("Button.m4a", &TreatmentScreen::titleScene);
}

void TreatmentScreen::menu(Object*) {
    if (drawerActive != 1) return;
    leaveFor("Button.m4a", &TreatmentScreen::selectionScene);
}

// --- leaving the screen ---

void TreatmentScreen::prev_screen(Object*) {
    leaveFor("Previous button.m4a", &TreatmentScreen::previousScene);
}

void TreatmentScreen::next_screen(Object*) {
    leaveFor("next  button.m4a", &TreatmentScreen::nextScene);
}

void TreatmentScreen::leaveFor(const char* buttonSound, Scene* (TreatmentScreen::*target)()) {
    // Ignores further presses once a departure has begun, so a double tap cannot start a second
    // transition or repeat the sound.
    if (isLeaving()) return;
    if (soundIsOn()) QelSound::playEffect(buttonSound);
    stopVoiceLines();
    // The scene is built only when leaveTo calls the lambda. Calling through the member pointer
    // still dispatches virtually, so previousScene and nextScene reach the subclass's versions.
    leaveTo([this, target] { return (this->*target)(); }, ProgressVertical, 0.5f);
}

Scene* TreatmentScreen::titleScene() { return GameRoute::sceneAt(RouteStop::Title); }

Scene* TreatmentScreen::selectionScene() { return GameRoute::sceneAt(RouteStop::Selection); }

void TreatmentScreen::call_keyback(float) { setKeypadEnabled(true); }

// The back key is an escape hatch: straight to the title, no wipe, no sound, prompts untouched
// (the loops stop all the same).
void TreatmentScreen::keyBackClicked() { leaveTo(GameRoute::at(RouteStop::Title)); }

// Finds the centre of the part of a node that lies inside the window, by intersecting its box with
// the window's corners converted to this node's space. A box spanning x -100 to 300 in a window
// spanning 0 to 480 gives 150, not 100. The node must be a direct child, since boundingBox is in
// its parent's space. With no overlap the result is the middle of the gap, not an error.
Vec2 TreatmentScreen::visibleMiddle(const Node* node) const {
    const Rect box = node->boundingBox();
    const Vec2 low = convertToNodeSpace({0, 0});
    const Size window = Director::instance().windowSize();
    const Vec2 high = convertToNodeSpace(Vec2{window.width, window.height});
    const float bottom = std::max(box.minY(), low.y), top = std::min(box.maxY(), high.y);
    const float left = std::max(box.minX(), low.x), right = std::min(box.maxX(), high.x);
    return {(left + right) / 2, (bottom + top) / 2};
}

Vec2 TreatmentScreen::takeTouch(const Touch& touch) {
    // One touch yields two points: the window point is kept in fingerInWindow, and the point in
    // this screen's space is returned.
    fingerInWindow = Director::instance().convertToGL(touch.locationInView());
    return convertToNodeSpace(fingerInWindow);
}

// --- buttons during a drag ---

std::array<MenuItem*, 7> TreatmentScreen::buttons() const {
    return {nextButton, backButton,  shareButton,  menuButton,
            homeButton, soundButton, settingButton};
}

std::array<Menu*, 7> TreatmentScreen::menus() const {
    return {nextMenu, backMenu, shareMenu, menuMenu, homeMenu, soundMenu, settingMenu};
}

// Hides the items, whereas capture hides the menus that hold them. Showing the menus again after a
// picture therefore does not reveal items hidden here.
void TreatmentScreen::hide_Setting_Buttons() {
    for (MenuItem* button : buttons()) QelButtonImage::applyHidden(button, true);
}

void TreatmentScreen::show_Setting_Buttons() {
    for (MenuItem* button : buttons()) QelButtonImage::applyHidden(button, false);
}

// --- the screen capture ---

void TreatmentScreen::share(Object*) {
    // One picture per run: later presses on any screen do nothing.
    if (drawerActive != 1 || share_btn_enable != 0) return;
    if (soundIsOn()) QelSound::playEffect("Button.m4a");
    const bool saved = capture();
    if (soundIsOn()) QelSound::pauseAllEffects();
    share_btn_enable = 1;
    // The child sees and hears that the picture was taken, or that it was not.
    if (saved)
        flashCamera();
    else
        QelActionEffects::QelEntryAction(shareButton, EffectShake);
}

void TreatmentScreen::flashCamera() { ScreenCapture::flash(parent()); }

bool TreatmentScreen::capture() {
    const DesignSpace d = DesignSpace::current();
    // The picture shows the patient and the work, not the game's controls.
    for (Menu* menu : menus()) QelButton::applyHidden(menu, true);
    std::vector<Node*> hands = pointingHands();
    hands.push_back(hintHand());
    std::erase(hands, nullptr);
    std::vector<float> handsX;
    for (Node* hand : hands) {
        handsX.push_back(hand->position().x);
        hand->setPosition(d.x(kHandsParkedX), hand->position().y);
    }

    const bool saved = ScreenCapture::saveScene(parent());

    for (std::size_t i = 0; i < hands.size(); ++i)
        hands[i]->setPosition(handsX[i], hands[i]->position().y);
    for (Menu* menu : menus()) QelButton::applyHidden(menu, false);
    return saved;
}

// --- what the screens and their tools share ---

Vec2 TreatmentScreen::page(Vec2 pagePoint) {
    const DesignSpace d = DesignSpace::current();
    return {d.x(pagePoint.x), d.y(pagePoint.y)};
}

void TreatmentScreen::place(Node* node, Vec2 pagePoint) { node->setPosition(page(pagePoint)); }

void TreatmentScreen::park(Node* node) { place(node, {kParked, kParked}); }

FiniteTimeAction* TreatmentScreen::moveToPage(float seconds, Vec2 pagePoint) {
    const Vec2 at = page(pagePoint);
    return QelMoveTo::applyMove(seconds, at.x, at.y);
}

bool TreatmentScreen::overlap(const Node* a, const Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

void TreatmentScreen::logHintVoice(const char* voice) {
    engine::log("hint %s step=%d voice \"%s\"", screenName(), currentHint().step, voice);
}

void TreatmentScreen::logHintPath(const HandPath& path) {
    // Window points, as a finger would touch them.
    const Vec2 from = convertToWorldSpace(page(path.start)),
               to = convertToWorldSpace(page(path.end));
    engine::log("hint %s step=%d guide (%.1f,%.1f) -> (%.1f,%.1f)", screenName(),
                currentHint().step, double(from.x), double(from.y), double(to.x), double(to.y));
}

Vec2 TreatmentScreen::boxMiddle(const Node* node) {
    const Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

Sprite* TreatmentScreen::addSprite(Node* parent, const char* image, Vec2 pagePoint, Vec2 scale,
                                   int z) {
    Sprite* sprite = QelImage::imageAdd(image);
    sprite->setPosition(page(pagePoint));
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, z);
    return sprite;
}

void TreatmentScreen::guide(Sprite* hand, const HandPath& path) {
    const Vec2 from = page(path.start);
    hand->stopAllActions();
    hand->setPosition(from);
    const BezierPath curve{page(path.control1), page(path.control2), page(path.end)};
    QelImage::applyAction(hand,
                          QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                              BezierTo::create(1.5f, curve), QelDelayTime::applyDelayTime(0.5f),
                              QelMoveTo::applyMove(0.0001f, from.x, from.y), nullptr)));
}

void TreatmentScreen::growHint(Sprite* hint, const char* picture, float seconds) {
    if (picture) QelImage::imageChange(hint, picture);
    QelImage::applyAction(hint, QelScaleTo::applyScale(seconds, DesignSpace::current().s));
}

void TreatmentScreen::shrinkHint(Sprite* hint, float wait, float seconds) {
    hint->stopAllActions();
    FiniteTimeAction* shrink = QelScaleTo::applyScale(seconds, 0);
    if (wait > 0)
        shrink = QelSequence::applySequence(QelDelayTime::applyDelayTime(wait), shrink, nullptr);
    QelImage::applyAction(hint, shrink);
}

Action* TreatmentScreen::pulseForever() {
    const float s = DesignSpace::current().s;
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(kPulseWait),
                                   QelScaleTo::applyScale(kPulseSeconds, kPulseGrowth * s),
                                   QelScaleTo::applyScale(kPulseSeconds, s), nullptr));
}

ParticleSystem* TreatmentScreen::addBurst(const char* effect) {
    const DesignSpace d = DesignSpace::current();
    ParticleSystem* burst = QelParticle::particleAdd(this, effect, d.x(384), d.y(512));
    burst->setScale(d.s);
    reorderChild(burst, kHeldLayer);
    return burst;
}

void TreatmentScreen::praiseStep(std::initializer_list<unsigned> stalePrompts) {
    // Two tools finished together get one word of praise, not one pushing the other out.
    static unsigned praiseId = 0;
    if (praiseId != 0 && QelSound::checkEffectPlaying(praiseId)) return;
    for (unsigned id : stalePrompts)
        if (QelSound::checkEffectPlaying(id)) QelSound::stopEffect(id);
    praiseId = QelSound::playEffect(PraiseLines::next());
}

ParticleSystem* TreatmentScreen::rewardTool() {
    QelSound::playEffect("Particle.m4a");
    return addBurst("ToolFinish.plist");
}
