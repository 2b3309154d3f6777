#pragma once
// A named region of a texture.
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Texture;

class SpriteFrame : public Object {
    friend ObjectMaker;

public:
    // rect in texture pixels, origin top left.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    ~SpriteFrame() override;
    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }

protected:
    SpriteFrame() = default;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
