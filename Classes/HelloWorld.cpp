/*
 * Builds the title screen, keeps it moving with repeated actions and timers, and offers a
 * promotion fetched over HTTP. setUp lays out the picture, title, buttons and trees and sends the
 * request; the answer comes back later in onHttpRequestCompleted, which stores the offer's name
 * and package and opens an alert. While that alert is up, the layer's touches, the sound button
 * and the play button are off, and either answer turns them on again. The global alertopen lets
 * one answer through in a run, and tempsound carries the sound choice beyond this screen.
 */
#include "HelloWorld.h"

#include "AlertView.h"
#include "DesignSpace.h"
#include "GameRoute.h"
#include "GameSettings.h"
#include "Globals.h"
#include "PromotionAnswer.h"
#include "QelAction.h"
#include "QelActionEffects.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "QelNavigation.h"
#include "QelParticle.h"
#include "QelRepeat.h"
#include "QelRotateActions.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ScreenScene.h"
#include "SoundSwitches.h"
#include "engine/HttpRequest.h"
#include "engine/PrintableText.h"

using namespace engine;

namespace {

const char* titleForLanguage(Language language) {
    switch (language) {
        case Language::French: return "Title_French.png";
        case Language::Spanish: return "Title_Spanish.png";
        case Language::Russian: return "Title_Russian.png";
        case Language::Japanese: return "Title_Japanese.png";
        case Language::Arabic: return "Title_Arabic.png";
        default: return "Title_English.png";
    }
}

}  // namespace

Scene* HelloWorld::scene() { return sceneWithScreen<HelloWorld>("HelloWorld"); }

HelloWorld* HelloWorld::create() {
    HelloWorld* layer = makeAutoreleased<HelloWorld>();
    layer->setUp();
    return layer;
}

// offerTitle was retained when the offer came, so that reference is given back here; without an
// offer there is nothing to release.
HelloWorld::~HelloWorld() {
    if (offerTitle) offerTitle->release();
}

void HelloWorld::setUp() {
    const DesignSpace d = DesignSpace::current();
    lampBlinkOn = 0;
    setTouchEnabled(true);

    backgroundSprite = QelImage::imageAdd(this, "Main_screen_bg.png", d.x(384), d.y(512));
    // Separate horizontal and vertical scales make the background follow the window's shape; at
    // 320 × 480 they are about 0.417 and 0.469. Title and buttons take the mean of the two, about
    // 0.443, so they keep their proportions.
    QelImage::applyScaleX(backgroundSprite, d.w);
    QelImage::applyScaleY(backgroundSprite, d.h);
    if (soundIsOn()) QelSound::playEffect("wendlow title.m4a");
    addTitle();
    QelTimer::QelSchedule(this, &HelloWorld::effectOfGameTitle, 2.3f, kRepeatForever, 2.3f);

    lampSprite = QelImage::imageAdd(this, "Main_screen_lamp2.png", d.x(600), d.y(700));
    QelImage::applyScaleX(lampSprite, d.w);
    QelImage::applyScaleY(lampSprite, d.h);
    QelTimer::QelScheduleOnce(this, &HelloWorld::sndOfLamp, 0.1f);

    addButtons();
    addTrees();
    requestPromotion();
    // The keypad is switched on by call_keyback, a second after the start, and not during the
    // set-up.
    QelTimer::QelScheduleOnce(this, &HelloWorld::call_keyback, 1.0f);
}

void HelloWorld::addTitle() {
    const DesignSpace d = DesignSpace::current();
    titleSprite = QelImage::imageAdd(this, "Title_English.png", d.x(384), d.y(650));
    QelImage::applyScale(titleSprite, 0);
    // The language title takes the English one's rectangle: all titles share one size.
    QelImage::imageChange(titleSprite, titleForLanguage(Platform::currentLanguage()));
    QelImage::applyAction(titleSprite, QelScaleTo::applyScale(1.0f, d.s));
    // Runs beside the growth above but waits 3 s first, so the 1 s growth has ended before this
    // scaling begins. One round takes 3 + 0.5 + 0.5 = 4 s.
    QelImage::applyAction(
        titleSprite,
        QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(3.0f), QelScaleTo::applyScale(0.5f, 1.1f * d.s),
            QelScaleTo::applyScale(0.5f, d.s), nullptr)));
}

MenuItem* HelloWorld::addButton(const char* image, float pageX, float pageY,
                                void (HelloWorld::*callback)(Object*)) {
    const DesignSpace d = DesignSpace::current();
    // One picture serves for both the normal and the selected state, so sound() has to change both
    // when it swaps the picture.
    MenuItem* item = QelButtonImage::imageAdd(image, image, this, callback);
    QelButtonImage::applyScale(item, d.s);
    QelButton::btnAdd(item, this, d.x(pageX), d.y(pageY));
    return item;
}

void HelloWorld::addButtons() {
    const DesignSpace d = DesignSpace::current();
    soundItem = addButton(soundIsOn() ? "Sound-On-UI.png" : "Sound-Off-UI.png", 110, 800,
                          &HelloWorld::sound);
    // A title entered with the sound off must start with the music silent too, since this screen
    // otherwise changes the volume only on a tap of the button.
    QelSound::applyMusicVolume(soundIsOn() ? 1.0f : 0.0f);
    QelTimer::QelSchedule(this, &HelloWorld::sndOfSoundBtn, 2.5f, kRepeatForever, 2.5f);

    playItem = addButton("play.png", 384, 250, &HelloWorld::play);
    QelButtonImage::applyAction(
        playItem, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                      QelDelayTime::applyDelayTime(2.0f), QelScaleTo::applyScale(0.3f, 1.05f * d.s),
                      QelScaleTo::applyScale(0.3f, d.s), nullptr)));
    QelButtonImage::applyAction(
        playItem, QelRepeatForever::applyRepeatForever(QelRotateTo::applyRotate(3.0f, 360)));

    // Both lie far beyond the right edge: nobody sees or reaches them.
    moreItem = addButton("more.png", 15000, 250, &HelloWorld::more);
    shopItem = addButton("shop.png", 600000, 250, &HelloWorld::shop);
    QelTimer::QelSchedule(this, &HelloWorld::sndOfShareAndShopBtn, 2.0f, kRepeatForever, 2.0f);
}

void HelloWorld::addTrees() {
    const DesignSpace d = DesignSpace::current();
    auto fullScreen = [&](Node* node) { node->setScale(d.w, d.h); };
    leftTreeSprite = QelImage::imageAdd(this, "tree1.png", d.x(0), d.y(1100));
    fullScreen(leftTreeSprite);
    leftTreeParticles = QelParticle::particleAdd(this, "LeftSideTree.plist", d.x(700), d.y(1100));
    fullScreen(leftTreeParticles);
    rightTreeSprite = QelImage::imageAdd(this, "tree1.png", d.x(768), d.y(1100));
    fullScreen(rightTreeSprite);
    rightTreeParticles = QelParticle::particleAdd(this, "RightSideTree.plist", d.x(100), d.y(1100));
    fullScreen(rightTreeParticles);
}

// Hidden labels that hold the offer's names; made when an offer comes, so that the title's start
// loads no font for them.
void HelloWorld::addPromotionLabels(const std::string& name, const std::string& package) {
    const DesignSpace d = DesignSpace::current();
    gameNameLabel = Label::create(name, "Arial", 30);
    packageNameLabel = Label::create(package, "Arial", 30);
    // The labels only carry text: they stay invisible, and Home_NO later reads the package back
    // from packageNameLabel.
    for (auto [label, pageY] : {std::pair{gameNameLabel, 700.0f}, {packageNameLabel, 500.0f}}) {
        label->setColor(kWhite);
        label->setPosition(d.x(600), d.y(pageY));
        addChild(label, 10);
        label->setVisible(false);
    }
}

// --- timers ---

void HelloWorld::sndOfLamp(float) { lampSoundId = QelSound::playEffect("title + lamp.m4a", true); }

// Each call flips the lamp's picture, so at one call in 2.3 s a full cycle takes 4.6 s. setUp
// starts with lamp2 and lampBlinkOn at 0, so the first call shows lamp1; flag and picture must
// change together.
void HelloWorld::effectOfGameTitle(float) {
    if (lampBlinkOn == 1) {
        QelImage::applyAlpha(titleSprite, 255);
        QelImage::imageChange(lampSprite, "Main_screen_lamp2.png");
        lampBlinkOn = 0;
    } else {
        QelImage::applyAlpha(titleSprite, 250);
        QelImage::imageChange(lampSprite, "Main_screen_lamp1.png");
        lampBlinkOn = 1;
    }
}

// The two scalings take 0.3 + 0.3 = 0.6 s, as long as the rotation started beside them, so both
// end together with the button back at its normal scale.
void HelloWorld::pulse(MenuItem* item) {
    const DesignSpace d = DesignSpace::current();
    QelButtonImage::applyAction(
        item, QelSequence::applySequence(QelScaleTo::applyScale(0.3f, 1.05f * d.s),
                                         QelScaleTo::applyScale(0.3f, d.s), nullptr));
    QelButtonImage::applyAction(item, QelRotateTo::applyRotate(0.6f, 360));
}

void HelloWorld::sndOfSoundBtn(float) { pulse(soundItem); }

void HelloWorld::sndOfShareAndShopBtn(float) {
    QelSound::playEffect("shop button + share button.m4a");
    pulse(moreItem);
    pulse(shopItem);
}

void HelloWorld::make_snd_title_enable_0(float) { titleTapLocked = 0; }

void HelloWorld::call_keyback(float) { setKeypadEnabled(true); }

// --- buttons ---

void HelloWorld::play(Object*) {
    if (isLeaving()) return;
    QelSound::playEffect("Button.m4a");
    // Leaving stops the lamp's loop.
    leaveTo(GameRoute::next(RouteStop::Title), ProgressVertical, 0.5f);
}

void HelloWorld::more(Object*) {
    QelSound::playEffect("Button.m4a");
    // The lamp's sound is a loop and would play on while the link is open.
    QelSound::stopEffect(lampSoundId);
    Platform::openURL(GameSettings::moreGamesHost + "/iphoneapps/orvinta.html");
    stopAllActions();
}

void HelloWorld::shop(Object*) {
    QelSound::playEffect("Button.m4a");
    QelSound::stopEffect(lampSoundId);
}

void HelloWorld::sound(Object*) {
    // The choice outlives this screen through the global tempsound, so each branch must set it
    // along with the pictures and volumes.
    if (soundIsOn()) {
        QelButtonImage::changeNormalImage(soundItem, "Sound-Off-UI.png");
        QelButtonImage::changeSelectedImage(soundItem, "Sound-Off-UI.png");
        QelSound::pauseMusic();
        QelSound::applyEffectsVolume(0);
        QelSound::applyMusicVolume(0);
        tempsound = 0;
    } else {
        QelSound::playEffect("Button.m4a");
        QelButtonImage::changeNormalImage(soundItem, "Sound-On-UI.png");
        QelButtonImage::changeSelectedImage(soundItem, "Sound-On-UI.png");
        QelSound::resumeMusic();
        QelSound::applyMusicVolume(1.0f);
        QelSound::applyEffectsVolume(1.0f);
        tempsound = 1;
    }
}

void HelloWorld::keyBackClicked() {
    QelSound::stopAllEffects();
    Layer::keyBackClicked();
    log("Open Web View......");
    JavaBridge::callStaticObject("com/brackvale/wendlow/Wendlow", "getInstance",
                                 "()Lcom/brackvale/wendlow/Wendlow;");
    log("Back Key Click");
}

// Called before the alert is shown so that a tap meant for it cannot also start the game or toggle
// the sound; each answer undoes it through touchOnMethod.
void HelloWorld::touchOffMethod() {
    setTouchEnabled(false);
    QelButtonImage::applyEnabled(soundItem, false);
    QelButtonImage::applyEnabled(playItem, false);
}

void HelloWorld::touchOnMethod() {
    setTouchEnabled(true);
    QelButtonImage::applyEnabled(soundItem, true);
    QelButtonImage::applyEnabled(playItem, true);
}

// --- touches ---

void HelloWorld::trackTouch(const TouchSet& touches) {
    // Without a touch the last point is kept; with several, the first one counts. The view's point
    // is converted to the coordinates boundingBox uses, where y grows upwards.
    if (touches.empty()) return;
    touchPoint = Director::instance().convertToGL(touches.front()->locationInView());
}

void HelloWorld::touchesBegan(const TouchSet& touches) {
    trackTouch(touches);
    // After a hit the title ignores taps for 1.1 s, which covers the 0.5 s shake, so neither the
    // voice nor the shake piles up on itself.
    if (titleTapLocked != 0 || !titleSprite->boundingBox().containsPoint(touchPoint)) return;
    QelSound::playEffect("wendlow title.m4a");
    QelActionEffects::QelEntryAction(titleSprite, 0.5f, EffectShake);
    QelTimer::QelScheduleOnce(this, &HelloWorld::make_snd_title_enable_0, 1.1f);
    titleTapLocked = 1;
}

void HelloWorld::touchesMoved(const TouchSet& touches) { trackTouch(touches); }

void HelloWorld::touchesEnded(const TouchSet& touches) { trackTouch(touches); }

// --- the promotion offer ---

void HelloWorld::requestPromotion() {
    HttpRequest* request = new HttpRequest;
    request->setUrl(GameSettings::promoHost + "/OrvintaService.aspx");
    request->setTag("GET test1");
    request->setResponseCallback(this, &HelloWorld::onHttpRequestCompleted);
    HttpClient::instance().send(request);
    request->release();
}

void HelloWorld::onHttpRequestCompleted(HttpClient*, HttpResponse* response) {
    // One offer a run, whatever the first answer brings.
    if (alertopen != 1) return;
    // Set before the checks below, so a null or failed answer uses up the run's one chance as
    // well. The title asks again whenever it is set up, but later answers end at the test above.
    alertopen = 1000;
    log("response");
    if (!response) return;
    if (!response->request()->tag().empty())
        log("%s completed", response->request()->tag().c_str());
    if (!response->succeeded()) {
        log("response failed");
        log("error buffer: %s", response->errorText().c_str());
        return;
    }
    const std::vector<char>& body = response->body();
    // Escaped: the body must not add lines of its own to the trace on the same output.
    const std::string shown = printable(std::string_view(body.data(), body.size()));
    std::fputs("Http Test, dump data: ", stdout);
    // Written by length and not as a format, so a percent sign in the body prints as it is.
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    const PromotionAnswer answer = PromotionAnswer::parse(body);
    // The screen holds one reference to one name: the former is released before the new one is
    // retained, and the destructor releases the last.
    if (offerTitle) offerTitle->release();
    offerTitle = StringObject::create(answer.name);
    offerTitle->retain();
    // Must come before the alert, whose Home_NO answer reads the package from the label made here.
    addPromotionLabels(answer.name, answer.package);
    openAlert();
}

void HelloWorld::openAlert() {
    touchOffMethod();
    log("on openalert methid");
    if (alertShowing) return;
    AlertView* alert =
        AlertView::create(offerTitle->text(), "FREE for a limited time! Try it Now?", "OK",
                          "Cancel", this, &HelloWorld::Home_NO, &HelloWorld::Home_YES);
    if (!alert) return;
    addChild(alert, 100);
    alert->setScale(0.5f);
    alertShowing = true;
}

// Despite its name this is the answer that opens the store link, built from the offer's package;
// Home_YES only returns to the title.
void HelloWorld::Home_NO(Object*) {
    log("Home_NO");
    alertShowing = false;
    Platform::openURL(PromotionAnswer::storeLink(packageNameLabel->string()));
    touchOnMethod();
    setTouchEnabled(true);
}

void HelloWorld::Home_YES(Object*) {
    log("Home_YES");
    alertShowing = false;
    touchOnMethod();
}
