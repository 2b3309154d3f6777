/*
 * Lets the child pick a patient card, walks that patient in and opens the next screen when the
 * patient is tapped. Two fields steer it: characterShown is 1 once a patient has been picked, and
 * selectionState is 0 while waiting for a tap, 1 while a figure arrives, 2 after the patient is
 * tapped and 3 when the screen moves on. selectCharacter starts a chain of timers that build the
 * figure, play its sounds and finally return to state 0. The global selected_character, 1 to 4,
 * picks the pictures and sounds along the way and stays set for later screens.
 */
#include "SelectCharacter.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GameRoute.h"
#include "GameSettings.h"
#include "Globals.h"
#include "QelAction.h"
#include "QelActionEffects.h"
#include "QelArray.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelEase.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelMoveActions.h"
#include "QelNavigation.h"
#include "QelParticle.h"
#include "QelRepeat.h"
#include "QelRotateActions.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelSpawn.h"
#include "QelString.h"
#include "QelTimer.h"
#include "ScreenScene.h"
#include "SoundSwitches.h"
#include "StickerBook.h"
#include "engine/actions/CallFunc.h"

using namespace engine;

namespace {

// One row for each patient, found at selected_character - 1. The entry sound plays 2 s after the
// card is tapped and the introduction at 4 s.
struct Patient {
    const char* card;
    const char* introduction;
    const char* entry;
};

constexpr Patient kPatients[4] = {
    {"Choose_Character1.png", "hey i am kyla.m4a", "character 1 entry.m4a"},
    {"Choose_Character2.png", "hey i am brian.m4a", "character 2 entry.m4a"},
    {"Choose_Character2.png", "hello i am ria.m4a", "character 3 entry.m4a"},
    {"Choose_Character2.png", "hello i am jacob.m4a", "character 4 entry.m4a"},
};

// Needs selected_character between 1 and 4; any other value reads outside the table.
const Patient& chosenPatient() { return kPatients[selected_character - 1]; }

// Cards 3 and 4 lie far outside the window: only the first two patients can be picked by touch.
constexpr Vec2 kCardPositions[4] = {{615, 790}, {615, 330}, {61500, 33000}, {61500, 10000}};

// A sticker sits on the card's top right corner, in the card's own picture units.
constexpr Vec2 kStickerOnCard{245, 325};
// The size at rest. A new sticker starts its flight at three times this, 2.4.
constexpr float kStickerScale = 0.8f;
// The paint badge stands left of the sticker, in the card's picture units, above the card.
constexpr Vec2 kBadgeOnCard{140, 330};
constexpr float kBadgeScale = 1.1f;
// Cards are at 1, so a badge gets the touch first where the two overlap.
constexpr int kBadgeZ = 2;
// A new one waits for the screen's wipe, then flies.
constexpr float kStickerDelay = 0.8f;
constexpr float kStickerFlight = 0.7f;

}  // namespace

Scene* SelectCharacter::scene() { return sceneWithScreen<SelectCharacter>("SelectCharacter"); }

SelectCharacter* SelectCharacter::create() {
    SelectCharacter* layer = makeAutoreleased<SelectCharacter>();
    // Must run before create returns: sceneWithScreen asks for bandBackdrop right after adding the
    // layer, and that is the sprite made in here.
    layer->setUp();
    return layer;
}

// The format must hold exactly one %d, which takes the patient's number:
// "Char%d_Nose_sel_char.png" gives "Char2_Nose_sel_char.png" for patient 2. Names are cut at 127
// characters.
std::string SelectCharacter::patientImage(const char* format) {
    char name[128];
    std::snprintf(name, sizeof name, format, selected_character);
    return name;
}

void SelectCharacter::setUp() {
    const DesignSpace d = DesignSpace::current();
    characterShown = 0;
    selectionState = 0;
    setTouchEnabled(true);
    // The host turns this into an advertisement; the screen does not wait for it.
    Platform::openURL("wendlow-ad://banner/" + GameSettings::adUnit);

    backgroundSprite = QelImage::imageAdd(this, "Choose_char_screen_BG.png", d.x(384), d.y(512));
    QelImage::applyScaleX(backgroundSprite, d.w);
    QelImage::applyScaleY(backgroundSprite, d.h + 0.4f);
    QelTimer::QelScheduleOnce(this, &SelectCharacter::choose_character_vocal, 0.3f);

    tableSprite = QelImage::imageAdd("Table.png");
    tableSprite->setPosition(d.x(384), d.y(150));
    tableSprite->setScale(d.w, d.h);
    addChild(tableSprite, 1);
    // The cards come before the stickers, which are hung on them and whose badges are placed from
    // the card menus' positions.
    addCards();
    addStickers();

    backItem = QelButtonImage::imageAdd("Back-UI.png", "Back-UI.png", this, &SelectCharacter::back);
    backItem->setScale(d.w, d.h);
    backMenu = QelButton::btnAdd(backItem, this, d.x(125), d.y(850));
    reorderChild(backMenu, 1);

    nextItem = QelButtonImage::imageAdd("Choose_Character2.png", "Choose_Character2.png", this,
                                        &SelectCharacter::dummy_On_Char);
    nextItem->setScale(d.w, d.h);
    // The button stays invisible: the child sees the figure and taps this on top of it. It waits
    // far off the page until make_character_selected_0 brings it in.
    QelButtonImage::applyAlpha(nextItem, 0);
    nextMenu = QelButton::btnAdd(nextItem, this, d.x(38400), d.y(45000));
    reorderChild(nextMenu, 2);

    // The whole screen is squashed a little about its centre.
    QelLayer::applyScaleY(this, scaleY() - 0.1f);
    reapplySoundVolumes();
    // The back key works only after the first second, so a press during the screen's arrival is
    // ignored.
    QelTimer::QelScheduleOnce(this, &SelectCharacter::call_keyback, 1.0f);
    idleHint.watch(this, "SelectCharacter", [this] { return currentHint(); });
}

StepHint SelectCharacter::currentHint() const {
    constexpr const char* kTapMe[4] = {"kyla tap me.m4a", "brian tap me.m4a", "ria tap me.m4a",
                                       "jacob tap me.m4a"};
    // Gives each situation its own number: patient 2 standing and ready is 2 * 100 + 1 * 10 + 0 =
    // 210, and 211 while still walking in.
    const int step = selected_character * 100 + characterShown * 10 + selectionState;
    // Only between a figure's arrival and the next tap.
    if (selectionState != 0) return StepHint::none(step);
    if (characterShown == 0) {
        // The hand takes the cards on the page in turn.
        int onPage[4] = {};
        // At least one card must lie within the 768 by 1024 page, or the remainder below would
        // divide by zero. With the present positions count is 2, so the hand alternates between
        // cards 1 and 2.
        int count = 0;
        for (int i = 0; i < 4; ++i)
            if (kCardPositions[i].x < 768 && kCardPositions[i].y < 1024) onPage[count++] = i;
        const int card = onPage[idleHint.givenInStep() % count];
        return {step, "choose your .m4a", cardMenus[card]->position()};
    }
    // The & 3 keeps the index within the four lines whatever the global holds: patient 4 gives 3,
    // and 0 would give 3 as well.
    return {step, kTapMe[(selected_character - 1) & 3], nextMenu->position()};
}

void SelectCharacter::touchesBegan(const TouchSet&) { idleHint.fingerDown(); }

void SelectCharacter::touchesEnded(const TouchSet&) { idleHint.fingerUp(); }

void SelectCharacter::addCards() {
    const DesignSpace d = DesignSpace::current();
    using Handler = void (SelectCharacter::*)(Object*);
    const Handler handlers[4] = {
        &SelectCharacter::selectCharacter1, &SelectCharacter::selectCharacter2,
        &SelectCharacter::selectCharacter3, &SelectCharacter::selectCharacter4};
    // All four cards are built, even those off the page, because the sticker code looks up any
    // healed patient's card by number.
    for (int i = 0; i < 4; ++i) {
        cardItems[i] =
            QelButtonImage::imageAdd(kPatients[i].card, kPatients[i].card, this, handlers[i]);
        cardItems[i]->setScale(0.9f * d.w, 0.9f * d.h);
        cardMenus[i] = QelButton::btnAdd(cardItems[i], this, d.x(kCardPositions[i].x),
                                         d.y(kCardPositions[i].y));
        reorderChild(cardMenus[i], 1);
    }
}

// StickerBook::kPatients must not exceed 4, the size of the card, sticker and badge arrays.
// Patients without a sticker get no badge either, so their entries stay null.
void SelectCharacter::addStickers() {
    StickerBook book = StickerBook::read(StickerBook::path());
    for (int patient = 1; patient <= StickerBook::kPatients; ++patient) {
        if (!book.hasSticker(patient)) continue;
        Sprite* sticker = QelImage::imageAdd(cardItems[patient - 1], "Sticker_Star.png",
                                             kStickerOnCard.x, kStickerOnCard.y);
        QelImage::applyScale(sticker, kStickerScale);
        stickers[patient - 1] = sticker;
        if (book.isFresh(patient)) flyStickerIn(sticker);
        addPaintBadge(patient);
    }
    // Seen once is enough: the next visit shows the stickers already in place.
    if (std::any_of(book.fresh.begin(), book.fresh.end(), [](bool fresh) { return fresh; })) {
        // Settling changes only the book in memory; the write after it is what makes the next
        // visit skip the flight. The flights already started above are not affected.
        book.settle();
        if (!book.write(StickerBook::path()))
            engine::logOnce("stickers:write", "stickers: %s not written",
                            StickerBook::path().c_str());
    }
}

void SelectCharacter::addPaintBadge(int patient) {
    // A menu of its own above the card's, so that a tap on the badge is the badge's, not the
    // card's.
    MenuItem* card = cardItems[patient - 1];
    const Size cardSize = card->contentSize();
    // The sticker is a child of the card and uses its units directly, but the badge hangs on the
    // screen, so its place is turned into a scaled offset from the card's centre. For a card 300
    // wide at scale 0.9, x is (140 - 150) * 0.9 = -9, just left of the centre.
    const Vec2 offset{(kBadgeOnCard.x - cardSize.width / 2) * card->scaleX(),
                      (kBadgeOnCard.y - cardSize.height / 2) * card->scaleY()};
    const Vec2 at = cardMenus[patient - 1]->position() + offset;
    MenuItem* badge = QelButtonImage::imageAdd("Paint-Badge.png", "Paint-Badge.png", this,
                                               &SelectCharacter::openPaint);
    badge->setScale(kBadgeScale * DesignSpace::current().s);
    // openPaint serves all the badges and learns the patient from this tag.
    badge->setTag(patient);
    paintBadges[patient - 1] = badge;
    paintBadgeMenus[patient - 1] = QelButton::btnAdd(badge, this, at.x, at.y);
    reorderChild(paintBadgeMenus[patient - 1], kBadgeZ);
}

void SelectCharacter::openPaint(Object* sender) {
    // Still allowed in state 1, while a figure is walking in: leaving drops the timers that would
    // have gone on with it. From state 2 on, the way to the treatment is already chosen.
    if (isLeaving() || selectionState >= 2) return;
    // The page greets the child at once: this screen's lines would talk over it.
    QelSound::stopAllEffects();
    QelSound::playEffect("Button.m4a");
    // Has to be set before leaving, as the paint page is for the patient on the badge, who need
    // not be the one standing here.
    selected_character = static_cast<Node*>(sender)->tag();
    leaveTo(GameRoute::at(RouteStop::Paint), ProgressVertical, 0.5f);
}

void SelectCharacter::flyStickerIn(Sprite* sticker) {
    // From the middle of the screen, large and turned, onto its corner of the card, once the
    // screen has come in.
    const Vec2 middle = sticker->parent()->convertToNodeSpace(Vec2{
        Director::instance().windowSize().width / 2, Director::instance().windowSize().height / 2});
    sticker->setPosition(middle);
    QelImage::applyScale(sticker, kStickerScale * 3);
    QelImage::applyRotation(sticker, -40);
    // The three moves run together after the wait, and the sound follows them, so it is heard as
    // the sticker lands: 0.8 + 0.7 = 1.5 s after the start.
    QelImage::applyAction(
        sticker, QelSequence::applySequence(
                     QelDelayTime::applyDelayTime(kStickerDelay),
                     QelEaseBackOut::applyAction(QelSpawn::applySpawn(
                         QelMoveTo::applyMove(kStickerFlight, kStickerOnCard.x, kStickerOnCard.y),
                         QelScaleTo::applyScale(kStickerFlight, kStickerScale),
                         QelRotateTo::applyRotate(kStickerFlight, 0), nullptr)),
                     CallFunc::create([] { QelSound::playEffect("Sticker.m4a"); }), nullptr));
}

void SelectCharacter::choose_character_vocal(float) {
    // The hand points at a card as the line asks for one.
    if (characterShown == 0 && selectionState == 0)
        idleHint.giveNow();
    else
        QelSound::playEffect("choose your .m4a");
}

void SelectCharacter::call_keyback(float) { setKeypadEnabled(true); }

void SelectCharacter::selectCharacter1(Object*) { selectCharacter(1); }
void SelectCharacter::selectCharacter2(Object*) { selectCharacter(2); }
void SelectCharacter::selectCharacter3(Object*) { selectCharacter(3); }
void SelectCharacter::selectCharacter4(Object*) { selectCharacter(4); }

// Starts the arrival, counted from the tap: an old figure is removed at 0.5 s, the new one is
// built at 0.6 s, its entry sound plays at 2 s, and at 4 s it introduces itself and can be tapped.
// Taps on cards are ignored until then, so two arrivals never overlap.
void SelectCharacter::selectCharacter(int patient) {
    if (selectionState != 0) return;
    QelSound::playEffect("Choose character.m4a");
    // Off the page, so that the spot where the old figure stood cannot be tapped during the
    // change.
    QelButton::applyPosition(nextMenu, 20000, 20000);
    if (characterShown == 1) sendOldFigureAway();
    selected_character = patient;
    QelTimer::QelScheduleOnce(this, &SelectCharacter::change_Character, 0.6f);
    QelTimer::QelScheduleOnce(this, &SelectCharacter::sndCharacterEntry, 2.0f);
    QelTimer::QelScheduleOnce(this, &SelectCharacter::make_character_selected_0, 4.0f);
    // Set after sendOldFigureAway, which clears it.
    characterShown = 1;
    QelActionEffects::QelEntryAction(cardItems[patient - 1], EffectShake);
    selectionState = 1;
    prtcl_Tool_Finish();
}

void SelectCharacter::sendOldFigureAway() {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("Character leaves.m4a");
    // The swaying stops first, so the figure slides out to the right with its head still.
    headLayer->stopAllActions();
    backHairLayer->stopAllActions();
    QelLayer::applyAction(
        figureLayer, QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f),
                                                QelMoveTo::applyMove(0.5f, d.x(1300), 0), nullptr));
    QelTimer::QelScheduleOnce(this, &SelectCharacter::removeOldChild, 0.5f);
    // Has to come before selectCharacter schedules the same callback for the new patient, or it
    // would cancel that one.
    QelTimer::QelUnschedule(this, &SelectCharacter::make_character_selected_0);
    characterShown = 0;
}

void SelectCharacter::removeOldChild(float) {
    // The new figure is built only 0.6 s after the tap, so this is still the one that left.
    removeChild(figureLayer, true);
    // The four layers went with the figure, so none of these may be used until buildFigure fills
    // them again 0.1 s later.
    figureLayer = backHairLayer = bodyLayer = headLayer = nullptr;
}

Sprite* SelectCharacter::addPart(Node* parent, const std::string& image, float pageX, float pageY) {
    const DesignSpace d = DesignSpace::current();
    Sprite* part = QelImage::imageAdd(parent, image, d.x(pageX), d.y(pageY));
    part->setScale(d.w, d.h);
    return part;
}

void SelectCharacter::change_Character(float) {
    buildFigure();
    startFigureLife();
}

// Builds the figure off the left edge for the patient in selected_character. The back hair, body
// and head have layers of their own so that hair and head can sway while the body stays still.
// Within a layer, later parts cover earlier ones, so the order of the calls matters: the eyeball
// goes over the white and under the lids.
void SelectCharacter::buildFigure() {
    const DesignSpace d = DesignSpace::current();
    figureLayer = QelLayer::layerAdd(this, 0, 0, 0, 0);
    QelLayer::applyPosition(figureLayer, d.x(-700), 0);
    backHairLayer = QelLayer::layerAdd(figureLayer, 0, 0, 0, 0);
    bodyLayer = QelLayer::layerAdd(figureLayer, 0, 0, 0, 0);
    headLayer = QelLayer::layerAdd(figureLayer, 0, 0, 0, 0);

    // Patient 2 has no back hair.
    backHair = selected_character == 2
                   ? nullptr
                   : addPart(backHairLayer, patientImage("Char%d_Back-Hair.png"), 384, 515);
    // The body and the face are the same pictures for all patients; the other parts carry the
    // patient's number.
    body = addPart(bodyLayer, "Char1_body_sel_char.png", 384, 250);
    const bool longDress = selected_character == 1 || selected_character == 3;
    dress = addPart(bodyLayer, patientImage("Char%d-Dress.png"), 384, longDress ? 228 : 290);
    earLeft = addPart(headLayer, patientImage("Char%d_EarL.png"), 250, 585);
    earRight = addPart(headLayer, patientImage("Char%d_EarR.png"), 515, 585);
    face = addPart(headLayer, "Char1_face_sel_char.png", 384, 625);
    eyeWhite = addPart(headLayer, patientImage("Char%d_Eye_whitepart.png"), 384, 625);
    eyeball = addPart(headLayer, patientImage("Char%d_Eyeball-2.png"), 384, 625);
    // Replaces the separate width and height scales from addPart with a single one, so the eyeball
    // is not stretched.
    eyeball->setScale(d.s);
    eyeOpen = addPart(headLayer, patientImage("Char%d_Eye-Open.png"), 384, 625);
    eyebrow = addPart(headLayer, patientImage("Char%d_Eye-Bro.png"), 384, 655);
    nose = addPart(headLayer, patientImage("Char%d_Nose_sel_char.png"), 384, 580);
    lips = addPart(headLayer, patientImage("Char%d_Normal_lips.png"), 384, 530);
    topHair = addPart(headLayer, patientImage("Char%d_Top-Hair.png"), 384, 685);
}

void SelectCharacter::startFigureLife() {
    const DesignSpace d = DesignSpace::current();
    // A blink every cycle: 2 s of waiting, then the closed and the open picture. Ending on the
    // open one leaves the eyes open for the next wait.
    QelImage::applyAction(
        eyeOpen,
        QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(2.0f),
            QelFrameAnimation::applyFrame(
                0.2f, QelArray::setObjects(
                          QelString::stringWithFormat("Char%d_Eye-Close.png", selected_character),
                          QelString::stringWithFormat("Char%d_Eye-Open.png", selected_character),
                          nullptr)),
            nullptr)));
    // Head and back hair get the same turns at the same time, so they move as one. After the first
    // round the opening turn goes from -10 to -10, which holds the head still for 0.7 s.
    for (Layer* swaying : {static_cast<Layer*>(headLayer), static_cast<Layer*>(backHairLayer)})
        QelLayer::applyAction(
            swaying, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                         QelRotateTo::applyRotate(0.7f, -10), QelRotateTo::applyRotate(0.7f, 20),
                         QelRotateTo::applyRotate(0.7f, -10), nullptr)));
    // Started 0.6 s after the tap, the 3 s walk ends at 3.6 s, shortly before the introduction at
    // 4 s.
    QelLayer::applyAction(figureLayer, QelMoveTo::applyMove(3.0f, d.x(-40), 0));
}

Action* SelectCharacter::lipsAnimation(float delay) {
    return QelFrameAnimation::applyFrame(
        delay,
        QelArray::setObjects(
            QelString::stringWithFormat("Char%d_Happy_lips.png", selected_character),
            QelString::stringWithFormat("Char%d_Normal_lips.png", selected_character), nullptr));
}

void SelectCharacter::sndCharacterEntry(float) {
    // The lips exist by now, as the figure was built 1.4 s earlier. Patient 1 enters without
    // moving them.
    if (selected_character != 1) QelImage::applyAction(lips, lipsAnimation(1.0f));
    QelSound::playEffect(chosenPatient().entry);
}

void SelectCharacter::make_character_selected_0(float) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect(chosenPatient().introduction);
    if (characterShown != 1) return;
    // Opens both ways on: another card may be tapped, or the patient, whose invisible button now
    // moves over the figure.
    selectionState = 0;
    QelButton::applyPosition(nextMenu, d.x(384), d.y(450));
}

void SelectCharacter::dummy_On_Char(Object*) {
    const DesignSpace d = DesignSpace::current();
    // The same button press cannot count twice: state 2, set below, also shuts out the cards and
    // the paint badges for the 3 s before the screen changes.
    if (selectionState != 0) return;
    QelSound::playEffect("Button.m4a");
    QelTimer::QelScheduleOnce(this, &SelectCharacter::navigate_To_Next_screen, 3.0f);
    QelImage::applyAction(lips, lipsAnimation(0.5f));
    sceneFinishParticles = QelParticle::particleAdd(this, "SceneFinish.plist", d.x(384), d.y(512));
    sceneFinishParticles->setScale(d.s);
    reorderChild(sceneFinishParticles, 5);
    selectionState = 2;
}

void SelectCharacter::navigate_To_Next_screen(float) {
    // Goes on only from a tap on the patient, and state 3 keeps it from running again.
    if (selectionState != 2) return;
    selectionState = 3;
    leaveTo(GameRoute::next(RouteStop::Selection), ProgressVertical, 0.5f);
}

void SelectCharacter::prtcl_Tool_Finish() {
    const DesignSpace d = DesignSpace::current();
    toolFinishParticles = QelParticle::particleAdd(this, "ToolFinish.plist", d.x(384), d.y(512));
    toolFinishParticles->setScale(d.s);
    reorderChild(toolFinishParticles, 5);
}

void SelectCharacter::back(Object*) {
    // Checked here as well as in leaveTo, so that a second tap during the wipe makes no sound.
    if (isLeaving()) return;
    QelSound::playEffect("Button.m4a");
    leaveTo(GameRoute::previous(RouteStop::Selection), ProgressVertical, 1.0f);
}

// Unlike the button on the screen, the key goes straight to the title, with no transition.
void SelectCharacter::keyBackClicked() { leaveTo(GameRoute::at(RouteStop::Title)); }
