#pragma once
// A node showing a region of a texture. A sprite whose file is missing is empty: it has no
// size and draws nothing, and the game goes on.
#include <string>

#include "engine/Node.h"
#include "engine/RenderDevice.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
    friend ObjectMaker;

public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    // Replaces the texture; the texture rectangle stays as it was, so a bigger image shows only
    // the region of the first one.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_.get(); }
    // Region in texture pixels, origin top left; also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    // Shows a whole image file: texture and rectangle both change (frame animations do this).
    void setImageFile(const std::string& file);
    // The file last set as the image (the texture may have been swapped since).
    const std::string& imageFile() const { return file_; }

    void setFlippedX(bool flipped) { flipX_ = flipped; }
    void setFlippedY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }

    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;
    const char* kindName() const override { return "Sprite"; }
    void describeExtra(std::string& out) const override;

protected:
    Sprite();

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string file_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
