/*
 * Keeps the stickers and the fingers that move them. touchBegan() claims a Hold for a finger on
 * the strip or on a placed sticker, touchMoved() decides whether a finger from the strip scrolls
 * it or pulls out a copy, and touchEnded() drops what is held and frees the Hold. placed_ runs
 * from the lowest sticker to the top one; picking, dropping and saving all depend on that order.
 * build() must come first, since the other methods use the screen, the box and the sprites it
 * sets.
 */
#include "PaintStickerTray.h"

#include <algorithm>
#include <cmath>

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelSound.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kImages[PaintStickerTray::kKinds] = {
    "Paint-Sticker-Star.png",  "Paint-Sticker-Heart.png",   "Paint-Sticker-Bandage.png",
    "Paint-Sticker-Crown.png", "Paint-Sticker-Glasses.png", "Paint-Sticker-Bow.png",
    "Paint-Sticker-Cap.png"};
// On the page: the strip's middle and height, and its stickers' spacing from the first.
constexpr float kStripY = 75;
constexpr float kStripHeight = 150;
constexpr float kFirstX = 85;
constexpr float kSpacing = 150;
constexpr float kOnStripScale = 0.85f;
// A finger on the strip decides after this many points: up takes a sticker, sideways scrolls.
constexpr float kDecideDistance = 6;
constexpr int kStripZ = 5;
constexpr int kPlacedZ = 3;
// Above the strip, so that a sticker stays visible while it is pulled out of it or dragged back.
constexpr int kHeldZ = 6;

}  // namespace

const char* PaintStickerTray::image(int kind) { return kImages[std::clamp(kind, 0, kKinds - 1)]; }

void PaintStickerTray::build(Node* screen, Rect picture) {
    const DesignSpace d = DesignSpace::current();
    screen_ = screen;
    picture_ = picture;
    // The strip starts at the window's bottom edge, so its height is also the y of its top, which
    // overStrip() compares with.
    stripTop_ = d.y(kStripHeight);
    strip_ = QelImage::imageAdd("Paint-Tray.png");
    strip_->setPosition(d.x(384), d.y(kStripY));
    strip_->setScale(d.w, d.h);
    screen->addChild(strip_, kStripZ);
    for (int kind = 0; kind < kKinds; ++kind) {
        onStrip_[std::size_t(kind)] = QelImage::imageAdd(kImages[kind]);
        onStrip_[std::size_t(kind)]->setScale(kOnStripScale * d.s);
        screen->addChild(onStrip_[std::size_t(kind)], kStripZ);
    }
    layOutStrip();
}

void PaintStickerTray::layOutStrip() {
    const DesignSpace d = DesignSpace::current();
    // Seven stickers with a margin of 85 at both ends need 170 + 900 = 1070 units, 302 more than
    // the page's 768. Scrolled fully left, the last one stands at 985 - 302 = 683, again 85 from
    // the edge.
    const float overflow = std::max(0.0f, kFirstX * 2 + kSpacing * (kKinds - 1) - 768);
    scroll_ = std::clamp(scroll_, -d.x(overflow), 0.0f);
    for (int kind = 0; kind < kKinds; ++kind)
        onStrip_[std::size_t(kind)]->setPosition(d.x(kFirstX + kSpacing * float(kind)) + scroll_,
                                                 d.y(kStripY));
}

bool PaintStickerTray::overStrip(Vec2 at) const { return at.y < stripTop_; }

int PaintStickerTray::kindAt(Vec2 at) const {
    for (int kind = 0; kind < kKinds; ++kind)
        if (onStrip_[std::size_t(kind)]->boundingBox().containsPoint(at)) return kind;
    return -1;
}

// A Hold with finger -1 is free, so holdOf(-1) finds an unused one, or null when all ten are
// taken.
PaintStickerTray::Hold* PaintStickerTray::holdOf(int finger) {
    for (Hold& hold : holds_)
        if (hold.finger == finger) return &hold;
    return nullptr;
}

// Added on the held layer, as for a sticker just pulled out; place() lowers it afterwards. `kind`
// indexes the images unclamped and must be 0 to 6.
Sprite* PaintStickerTray::addPlaced(int kind, Vec2 at) {
    Sprite* sprite = QelImage::imageAdd(kImages[kind]);
    sprite->setScale(DesignSpace::current().s);
    sprite->setPosition(at);
    screen_->addChild(sprite, kHeldZ);
    placed_.push_back({sprite, kind});
    return sprite;
}

bool PaintStickerTray::touchBegan(int finger, Vec2 at) {
    Hold* hold = holdOf(-1);
    if (!hold || holdOf(finger)) return false;
    // A touch between two stickers is claimed too, with kind -1: it can scroll the strip but take
    // nothing.
    if (overStrip(at)) {
        *hold = {finger, nullptr, kindAt(at), true, false, {}, at, at};
        return true;
    }
    // The top-most sticker under the finger, one no other finger holds.
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
        Sprite* sprite = it->sprite;
        const bool held = std::any_of(holds_.begin(), holds_.end(),
                                      [sprite](const Hold& h) { return h.sticker == sprite; });
        if (held || !sprite->boundingBox().containsPoint(at)) continue;
        *hold = {finger, sprite, it->kind, false, false, sprite->position() - at, at, at};
        // Lifted above strip and buttons for the drag; its place in placed_ changes only when it
        // is dropped.
        screen_->reorderChild(sprite, kHeldZ);
        return true;
    }
    return false;
}

void PaintStickerTray::touchMoved(int finger, Vec2 at) {
    Hold* hold = holdOf(finger);
    if (!hold) return;
    if (hold->onStrip) {
        const Vec2 moved = at - hold->start;
        // Until the finger has gone 6 points on either axis nothing happens, and `last` stays at
        // the start.
        if (std::max(std::abs(moved.x), std::abs(moved.y)) < kDecideDistance) return;
        hold->onStrip = false;
        // Moved by (4, 7) it takes the sticker; by (7, 4), (6, 6) or downward it scrolls. The
        // choice holds until the finger lifts.
        if (moved.y > std::abs(moved.x) && hold->kind >= 0)
            hold->sticker = addPlaced(hold->kind, at);
        else
            hold->scrolling = true;
    }
    // The first step after the decision counts from the start of the touch, so the strip catches
    // up with the finger.
    const float stepX = at.x - hold->last.x;
    hold->last = at;
    if (hold->scrolling) {
        scroll_ += stepX;
        layOutStrip();
    } else if (hold->sticker) {
        // The offset keeps the point first touched under the finger, so a sticker gripped by its
        // edge doesn't jump; a copy from the strip has none and is centred on the finger.
        hold->sticker->setPosition(at + hold->offset);
    }
}

void PaintStickerTray::dropSticker(Hold& hold, Vec2 at) {
    Sprite* sprite = hold.sticker;
    const Vec2 middle = at + hold.offset;
    QelSound::playEffect("Paint-Pop.m4a");
    // The sticker's middle decides, not the finger, so one held by its edge can stay on the
    // picture with the finger outside it.
    if (overStrip(middle) || !picture_.containsPoint(middle)) {
        // Forgotten before it is removed, since placed_ holds plain pointers that must not outlive
        // the sprite.
        std::erase_if(placed_, [sprite](const Placed& p) { return p.sprite == sprite; });
        sprite->removeFromParent();
        return;
    }
    // Last touched lies on top, below the strip.
    std::stable_partition(placed_.begin(), placed_.end(),
                          [sprite](const Placed& p) { return p.sprite != sprite; });
    screen_->reorderChild(sprite, kPlacedZ);
}

void PaintStickerTray::touchEnded(int finger, Vec2 at) {
    Hold* hold = holdOf(finger);
    if (!hold) return;
    // Runs the last position through the same decision, so a quick flick off the strip with no
    // move event in between still takes a sticker, which is then dropped at once.
    touchMoved(finger, at);
    if (hold->sticker) dropSticker(*hold, at);
    *hold = {};
}

std::vector<PaintSticker> PaintStickerTray::placed() const {
    std::vector<PaintSticker> out;
    for (const Placed& p : placed_) {
        const Vec2 at = p.sprite->position();
        // Shares of the box rather than points, so stickers return to the same spot in a window of
        // another size: the picture's centre is (0.5, 0.5). place() reverses this.
        out.push_back({p.kind, (at.x - picture_.origin.x) / picture_.size.width,
                       (at.y - picture_.origin.y) / picture_.size.height});
    }
    return out;
}

// Adds in the order given, so the list placed() returned comes back with the same sticker on top.
void PaintStickerTray::place(const std::vector<PaintSticker>& stickers) {
    for (const PaintSticker& s : stickers) {
        Sprite* sprite = addPlaced(s.kind, {picture_.origin.x + s.x * picture_.size.width,
                                            picture_.origin.y + s.y * picture_.size.height});
        screen_->reorderChild(sprite, kPlacedZ);
    }
}

std::vector<Node*> PaintStickerTray::trayNodes() const {
    std::vector<Node*> nodes{strip_};
    nodes.insert(nodes.end(), onStrip_.begin(), onStrip_.end());
    return nodes;
}
