#pragma once
// The paint screen's stickers: a strip along the bottom holding one of each kind, scrolled
// sideways with a finger; a finger that pulls a sticker up out of the strip takes a copy onto
// the picture, a sticker on the picture is moved again by dragging it, and one let go over the
// strip (or off the picture) is gone. Each finger holds one thing at a time.
#include <array>
#include <vector>

#include "PaintPage.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class PaintStickerTray {
public:
    static constexpr int kKinds = 7;
    static const char* image(int kind);

    // The strip on `screen`, and the picture's box (window points) the stickers go on.
    void build(engine::Node* screen, engine::Rect picture);
    // Whether the finger took a sticker or the strip: it then belongs to the tray until it lifts.
    bool touchBegan(int finger, engine::Vec2 at);
    void touchMoved(int finger, engine::Vec2 at);
    void touchEnded(int finger, engine::Vec2 at);

    // The stickers on the picture, in the order they lie, in the picture's 0..1 units.
    std::vector<PaintSticker> placed() const;
    void place(const std::vector<PaintSticker>& stickers);
    // What a picture taken leaves out: the strip and what lies on it.
    std::vector<engine::Node*> trayNodes() const;
    // The sticker on the strip that a finger at `at` would take, for a hint; -1 for none.
    int kindAt(engine::Vec2 at) const;

private:
    struct Hold {
        int finger = -1;
        engine::Sprite* sticker = nullptr;  // on the picture, moving with the finger
        int kind = -1;                      // the strip's sticker under the finger at its start
        bool onStrip = false;               // began on the strip, not yet a sticker or a scroll
        bool scrolling = false;
        engine::Vec2 offset;  // from the finger to the sticker's middle
        engine::Vec2 start;
        engine::Vec2 last;
    };
    Hold* holdOf(int finger);
    bool overStrip(engine::Vec2 at) const;
    engine::Sprite* addPlaced(int kind, engine::Vec2 at);
    void layOutStrip();
    void dropSticker(Hold& hold, engine::Vec2 at);

    engine::Node* screen_ = nullptr;
    engine::Rect picture_;
    engine::Sprite* strip_ = nullptr;
    std::array<engine::Sprite*, kKinds> onStrip_{};
    struct Placed {
        engine::Sprite* sprite;
        int kind;
    };
    std::vector<Placed> placed_;
    std::array<Hold, 10> holds_{};
    float scroll_ = 0;
    float stripTop_ = 0;
};
