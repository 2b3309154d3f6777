/*
 * Lets a child colour a patient's outlines: touches become fills or strokes on a PaintCanvas, and
 * show() passes the changed boxes on to the texture that displays its pixels. A finger that lands
 * is offered to the sticker tray first, and paints only if the tray declines it and it lies inside
 * the picture. setUp() builds in a fixed order, because the tray needs the picture's box and the
 * kept page needs both canvas and tray. The button handlers set the tool and colour that the
 * painting methods read. Leaving the screen or going to the background writes the page.
 */
#include "PaintScreen.h"

#include <algorithm>
#include <cmath>

#include "AppDelegate.h"
#include "DesignSpace.h"
#include "GameRoute.h"
#include "Globals.h"
#include "PaintPage.h"
#include "QelActionEffects.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "QelNavigation.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ScreenCapture.h"
#include "ScreenScene.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Texture.h"
#include "engine/Trace.h"

using namespace engine;

namespace {

struct PaintPatient {
    const char* outlines;
    const char* greeting;
};

// Indexed by patient - 1, so the rows must stay in the order of the patient numbers.
constexpr PaintPatient kPatients[4] = {
    {"Paint-Kyla-Lines.png", "lets make kyla look great.m4a"},
    {"Paint-Brian-Lines.png", "lets make brian look great.m4a"},
    {"Paint-Ria-Lines.png", "lets make ria look great.m4a"},
    {"Paint-Jacob-Lines.png", "lets make jacob look great.m4a"},
};

// Indexed by a swatch's tag: entries 0 to 5 fill the left column from the top down, 6 to 11 the
// right.
constexpr CanvasColour kPalette[PaintScreen::kColours] = {
    {230, 40, 40}, {255, 140, 0},  {255, 215, 0},   {140, 210, 60}, {30, 150, 70},   {70, 190, 235},
    {35, 85, 205}, {140, 70, 190}, {255, 125, 185}, {140, 85, 40},  {250, 205, 160}, {45, 45, 50}};

// In the order of PaintTool, as kRadii is: a button's place in this table reaches chooseTool()
// through its tag and is cast to the enum.
constexpr const char* kToolImages[PaintScreen::kTools] = {
    "Paint-Bucket.png", "Paint-Brush-Small.png", "Paint-Brush-Medium.png", "Paint-Brush-Large.png",
    "Paint-Eraser.png"};
// Brush radii in page units (the 768-wide page), by tool; the bucket has none.
constexpr float kRadii[PaintScreen::kTools] = {0, 7, 15, 28, 22};

// On the page: the picture's middle and size (the outlines' own shape), the palette's two
// columns and the row of tools along the top.
constexpr Vec2 kPictureMiddle{384, 522};
// Around the middle above, this spans x 120 to 648 and y 170 to 874: between the palette columns
// at 62 and 706, below the top row at 915 and 20 units clear of the 150-high sticker strip.
constexpr Size kPictureSize{528, 704};
constexpr float kPaletteLeftX = 62, kPaletteRightX = 706, kPaletteTopY = 830, kPaletteStep = 113;
// Low enough that the browser page's corner button for grown-ups covers none of them.
constexpr float kTopRowY = 915;
constexpr float kButtonScale = 0.68f;
constexpr float kSwatchScale = 0.85f;
constexpr float kChosenGrowth = 1.15f;
constexpr float kGreetingDelay = 0.4f;
// These layers interleave with the tray's: placed stickers lie at 3, above the outlines and below
// the buttons, the strip at 5 and a held sticker at 6. Changing one set means checking the other.
constexpr int kPageZ = 1;
constexpr int kOutlineZ = 2;
constexpr int kButtonZ = 4;

// Keeps the tools' tags, 100 to 104, apart from the swatches' 0 to 11.
constexpr int kToolTag = 100;

// Erasing is painting in the page's white, so the eraser goes the same way as the brushes and the
// chosen colour survives it.
CanvasColour paintColour(PaintTool tool, int colour) {
    return tool == PaintTool::Eraser ? PaintCanvas::kWhite : kPalette[colour];
}

}  // namespace

Scene* PaintScreen::scene() { return sceneWithScreen<PaintScreen>("PaintScreen"); }

PaintScreen* PaintScreen::create() {
    PaintScreen* layer = makeAutoreleased<PaintScreen>();
    layer->setUp();
    return layer;
}

// The texture reads the canvas's pixels in place and is reference-counted, so the page sprite may
// still hold it when canvas_ is freed: members are destroyed before the base class. It has to let
// go of the pixels here.
PaintScreen::~PaintScreen() {
    NotificationCenter::instance().removeAllObservers(this);
    if (pageTexture_) pageTexture_->forgetLivePixels();
}

// leave() keeps the page before it starts the transition, so a move to the background during it
// needs no second write.
void PaintScreen::keepInBackground(Object*) {
    if (!isLeaving()) keepPage();
}

void PaintScreen::setUp() {
    const DesignSpace d = DesignSpace::current();
    // The clamp keeps kPatients[patient - 1] within its four rows whatever the global holds.
    patient = std::clamp(selected_character, 1, 4);
    setTouchEnabled(true);
    backdrop = QelImage::imageAdd(this, "Paint-Background.png", d.x(384), d.y(512));
    backdrop->setScale(d.w, d.h);
    // Sets picture_ and canvas_, which the tray, the buttons' handlers and restorePage() rely on.
    addPage();
    tray_.build(this, picture_);
    addButtons();
    // After tray_.build(), since the kept stickers are added to the screen and placed by the box
    // the tray was given there.
    restorePage();
    showChoices();
    QelTimer::QelScheduleOnce(this, &PaintScreen::greet, kGreetingDelay);
    setKeypadEnabled(true);
    idleHint.watch(this, "PaintScreen", [this] { return currentHint(); });
    NotificationCenter::instance().addObserver(this, &PaintScreen::keepInBackground,
                                               kEnteringBackground);
}

void PaintScreen::addPage() {
    const DesignSpace d = DesignSpace::current();
    picture_ = Rect{d.x(kPictureMiddle.x - kPictureSize.width / 2),
                    d.y(kPictureMiddle.y - kPictureSize.height / 2), d.x(kPictureSize.width),
                    d.y(kPictureSize.height)};
    // As many pixels as the picture covers on the screen, so that strokes stay sharp.
    const float pixelsPerPoint = Director::instance().view().scale();
    // Rounded to whole pixels, and at least one each way: 396.4 points at 2 pixels per point make
    // 793.
    const int width = std::max(1, int(std::lround(picture_.size.width * pixelsPerPoint)));
    const int height = std::max(1, int(std::lround(picture_.size.height * pixelsPerPoint)));
    canvas_ = std::make_unique<PaintCanvas>(width, height);

    const char* outlines = kPatients[patient - 1].outlines;
    std::vector<std::uint8_t> bytes;
    Image lines;
    std::string error;
    // The canvas gets its own decoded copy of the outlines, apart from the sprite that shows them.
    // If the file can't be read or decoded the page still opens, and the log tells which of the
    // two failed.
    const bool read = FileUtils::instance().readAsset(outlines, bytes);
    if (read && decodeImage(bytes, lines, error))
        canvas_->setOutlines(lines.rgba.data(), lines.width, lines.height);
    else
        logOnce(std::string("paint-outlines:") + outlines, "paint: outlines \"%s\": %s", outlines,
                read ? error.c_str() : "file not found");

    // The texture is given the canvas's own buffer, so the canvas must not be replaced while the
    // texture uses it, and changes to the pixels have to be announced with pixelsChanged().
    pageTexture_ = Texture::createFromLivePixels(width, height, canvas_->pixels());
    pageSprite = Sprite::createWithTexture(pageTexture_.get());
    pageSprite->setPosition(picture_.midX(), picture_.midY());
    // From canvas pixels back to window points: 1056 pixels over 528 points give 0.5.
    pageSprite->setScale(picture_.size.width / float(width), picture_.size.height / float(height));
    addChild(pageSprite, kPageZ);
    outlineSprite = QelImage::imageAdd(outlines);
    outlineSprite->setPosition(picture_.midX(), picture_.midY());
    outlineSprite->setScale(d.x(kPictureSize.width) / DesignSpace::kPageWidth,
                            d.y(kPictureSize.height) / DesignSpace::kPageHeight);
    addChild(outlineSprite, kOutlineZ);
}

// Each button gets a menu of its own, recorded in menus so that takePicture() can hide it. The
// array holds exactly the 21 buttons addButtons() makes, so one more button needs a larger array.
MenuItem* PaintScreen::addButton(const char* image, void (PaintScreen::*handler)(Object*),
                                 Vec2 pagePoint, float scale, int tag) {
    const DesignSpace d = DesignSpace::current();
    MenuItem* item = QelButtonImage::imageAdd(image, image, this, handler);
    item->setScale(scale * d.s);
    item->setTag(tag);
    Menu* menu = QelButton::btnAdd(item, this, d.x(pagePoint.x), d.y(pagePoint.y));
    reorderChild(menu, kButtonZ);
    menus[std::size_t(menuCount_++)] = menu;
    return item;
}

void PaintScreen::addButtons() {
    backButton = addButton("Back-UI.png", &PaintScreen::back, {48, kTopRowY}, kButtonScale, 0);
    homeButton = addButton("Home-UI.png", &PaintScreen::home, {132, kTopRowY}, kButtonScale, 0);
    // Five tools, 80 units apart, stand at x 236 to 556, between home at 132 and undo at 640.
    for (int i = 0; i < kTools; ++i)
        toolButtons[std::size_t(i)] =
            addButton(kToolImages[i], &PaintScreen::chooseTool, {236 + 80.0f * float(i), kTopRowY},
                      kButtonScale, kToolTag + i);
    undoButton = addButton("Paint-Undo.png", &PaintScreen::undo, {640, kTopRowY}, kButtonScale, 0);
    pictureButton =
        addButton("Paint-Camera.png", &PaintScreen::takePicture, {722, kTopRowY}, kButtonScale, 0);
    for (int i = 0; i < kColours; ++i) {
        // Swatch 7 goes to the right column, since 7 is not below 6, and to row 7 % 6 = 1, at y
        // 830 - 113 = 717. The lowest row is at 265, above the strip.
        const float x = i < kColours / 2 ? kPaletteLeftX : kPaletteRightX;
        const float y = kPaletteTopY - kPaletteStep * float(i % (kColours / 2));
        MenuItem* swatch =
            addButton("Paint-Swatch.png", &PaintScreen::chooseColour, {x, y}, kSwatchScale, i);
        const CanvasColour c = kPalette[i];
        QelButtonImage::applyColor(swatch, c.r, c.g, c.b);
        swatches[std::size_t(i)] = swatch;
    }
}

// The chosen colour and tool stand out, larger than the others.
void PaintScreen::showChoices() {
    // Sets every scale afresh from the base size, so repeated choices don't add up: a chosen
    // swatch is 0.85 * 1.15 = 0.9775 times s, the others 0.85.
    const float s = DesignSpace::current().s;
    for (int i = 0; i < kColours; ++i)
        swatches[std::size_t(i)]->setScale(kSwatchScale * s * (i == colour ? kChosenGrowth : 1));
    for (int i = 0; i < kTools; ++i)
        toolButtons[std::size_t(i)]->setScale(kButtonScale * s *
                                              (PaintTool(i) == tool ? kChosenGrowth : 1));
}

void PaintScreen::greet(float) { QelSound::playEffect(kPatients[patient - 1].greeting); }

// The swatch is the only item in its menu, and addButton() placed that menu, so the place to point
// at is read from the parent.
StepHint PaintScreen::currentHint() const {
    // One step all the while: the hand shows the colours whenever the child stops a while.
    return {1, kPatients[patient - 1].greeting,
            swatches[std::size_t(colour)]->parent()->position()};
}

void PaintScreen::chooseColour(Object* sender) {
    colour = std::clamp(static_cast<Node*>(sender)->tag(), 0, kColours - 1);
    // A colour chosen while the eraser is in hand means the child wants to paint again.
    if (tool == PaintTool::Eraser) tool = PaintTool::MediumBrush;
    QelSound::playEffect("Button.m4a");
    showChoices();
}

void PaintScreen::chooseTool(Object* sender) {
    // Tag 103 gives 3, the large brush.
    tool = PaintTool(std::clamp(static_cast<Node*>(sender)->tag() - kToolTag, 0, kTools - 1));
    QelSound::playEffect("Button.m4a");
    showChoices();
}

void PaintScreen::undo(Object*) {
    QelSound::playEffect("Button.m4a");
    // An undo that changes nothing gives an empty box, which show() ignores.
    show(canvas_->undo());
}

void PaintScreen::takePicture(Object*) {
    QelSound::playEffect("Button.m4a");
    // The picture shows the patient and the stickers, not the tools.
    std::vector<Node*> hidden(menus.begin(), menus.begin() + menuCount_);
    const std::vector<Node*> strip = tray_.trayNodes();
    hidden.insert(hidden.end(), strip.begin(), strip.end());
    // The hint's hand may be absent, and is taken out of the picture only if there is one.
    if (Node* hand = idleHint.hand()) hidden.push_back(hand);
    // Each node's own visibility is remembered, so that one already hidden isn't shown by the
    // restore below.
    std::vector<bool> wasVisible;
    for (Node* node : hidden) {
        wasVisible.push_back(node->isVisible());
        node->setVisible(false);
    }
    const bool saved = ScreenCapture::saveScene(parent());
    // Restored whether or not the capture succeeded, and before the answer, because the shake
    // plays on one of the hidden buttons.
    for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(wasVisible[i]);
    // As the drawer's: the child sees that the picture was taken, or that it was not.
    if (saved)
        ScreenCapture::flash(parent());
    else
        QelActionEffects::QelEntryAction(pictureButton, EffectShake);
}

// --- painting ---

Vec2 PaintScreen::onPage(Vec2 window) const {
    // Window y grows upward while the canvas's rows run down from the top, so y is measured from
    // the picture's upper edge. With 1056 pixels over 528 points, a touch 100 points right of the
    // left edge and 50 below the top lands at (200, 100).
    return {(window.x - picture_.minX()) * float(canvas_->width()) / picture_.size.width,
            (picture_.maxY() - window.y) * float(canvas_->height()) / picture_.size.height};
}

float PaintScreen::brushRadius() const {
    // The radii are in page units, of which the picture is 528 wide: on a canvas 1056 pixels wide
    // the medium brush's 15 becomes 30.
    return kRadii[int(tool)] * float(canvas_->width()) / kPictureSize.width;
}

// The box's far edges are exclusive, and the texture wants a corner and a size: x 10 to 50 becomes
// x 10, width 40.
void PaintScreen::show(const CanvasBox& changed) {
    if (changed.empty()) return;
    pageTexture_->pixelsChanged(
        {changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0});
}

void PaintScreen::paintAt(int fingerId, Vec2 window) {
    const Vec2 at = onPage(window);
    if (tool == PaintTool::Bucket) {
        // A fill is done at the touch and claims no finger slot, so dragging on afterwards paints
        // nothing. The sound plays only if some pixels changed.
        const CanvasBox filled = canvas_->fill(int(at.x), int(at.y), kPalette[colour]);
        if (!filled.empty()) QelSound::playEffect("Paint-Fill.m4a");
        show(filled);
        return;
    }
    auto free =
        std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id < 0; });
    // With ten fingers already painting, an eleventh is ignored.
    if (free == fingers_.end()) return;
    // Fingers that paint together make one stroke to undo.
    if (std::all_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id < 0; }))
        canvas_->beginStroke();
    *free = {fingerId, at};
    // The stamp leaves a dot even if the finger never moves; strokeTo() continues from it.
    show(canvas_->stamp(at.x, at.y, brushRadius(), paintColour(tool, colour)));
}

// Joins the finger's last point to the new one, so quick movements leave no gaps between touch
// events. Tool and colour are read anew for each piece, so a choice made with another finger shows
// from the next piece on.
void PaintScreen::strokeTo(Finger& finger, Vec2 window) {
    const Vec2 at = onPage(window);
    show(canvas_->strokeTo(finger.last.x, finger.last.y, at.x, at.y, brushRadius(),
                           paintColour(tool, colour)));
    finger.last = at;
}

void PaintScreen::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    for (Touch* touch : touches) {
        const Vec2 at = touch->location();
        // Taken by the tray, the finger never gets a painting slot, so dragging a sticker leaves
        // no stroke beneath it.
        if (tray_.touchBegan(touch->id(), at)) continue;
        if (picture_.containsPoint(at)) paintAt(touch->id(), at);
    }
}

void PaintScreen::touchesMoved(const TouchSet& touches) {
    for (Touch* touch : touches) {
        // Passed on for every touch: the tray ignores fingers it doesn't hold, just as the loop
        // below skips fingers that aren't painting.
        tray_.touchMoved(touch->id(), touch->location());
        for (Finger& finger : fingers_)
            if (finger.id == touch->id()) strokeTo(finger, touch->location());
    }
}

void PaintScreen::touchesEnded(const TouchSet& touches) {
    for (Touch* touch : touches) {
        tray_.touchEnded(touch->id(), touch->location());
        for (Finger& finger : fingers_)
            if (finger.id == touch->id()) {
                // The last piece is drawn before the slot is freed; once all slots are free the
                // next touch begins a new stroke to undo.
                strokeTo(finger, touch->location());
                finger = {};
            }
    }
    idleHint.fingerUp();
}

// A touch the system cancels keeps its stroke and drops its sticker as a lifted finger would.
void PaintScreen::touchesCancelled(const TouchSet& touches) { touchesEnded(touches); }

// --- the page kept ---

void PaintScreen::restorePage() {
    PaintPage page;
    // With no readable page the new canvas and the empty tray simply stay as they are.
    if (!PaintPage::read(PaintPage::path(patient), PaintStickerTray::kKinds, page)) return;
    // The kept picture brings its own size, which may differ from that of the canvas made for this
    // window.
    canvas_->setPicture(page.picture.rgba.data(), page.picture.width, page.picture.height);
    pageTexture_->pixelsChanged({0, 0, canvas_->width(), canvas_->height()});
    tray_.place(page.stickers);
}

void PaintScreen::keepPage() const {
    PaintPage page;
    page.picture.width = canvas_->width();
    page.picture.height = canvas_->height();
    // Four bytes a pixel: 1056 by 1408 pixels make 5,947,392 bytes.
    page.picture.rgba.assign(
        canvas_->pixels(),
        canvas_->pixels() + std::size_t(canvas_->width()) * std::size_t(canvas_->height()) * 4);
    page.stickers = tray_.placed();
    const std::string path = PaintPage::path(patient);
    if (page.write(path))
        Trace::write("file", "wrote %s %dx%d", path.substr(path.rfind('/') + 1).c_str(),
                     page.picture.width, page.picture.height);
}

// The guard makes a second tap or the back key during the transition do nothing. The page is kept
// before leaveTo(), while canvas and tray are still there to read.
void PaintScreen::leave(bool toTitle) {
    if (isLeaving()) return;
    QelSound::playEffect("Button.m4a");
    keepPage();
    leaveTo(GameRoute::at(toTitle ? RouteStop::Title : RouteStop::Selection), ProgressVertical,
            0.5f);
}

void PaintScreen::back(Object*) { leave(false); }

void PaintScreen::home(Object*) { leave(true); }

void PaintScreen::keyBackClicked() { leave(false); }
