#pragma once
// What the engine needs of a graphics back end: textures, render targets, textured triangles,
// read-back. The SDL back end implements it; nothing else in the engine sees SDL.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// A vertex in the current target's pixels (origin top left), with a colour and texture coords.
struct Vertex {
    float x, y;
    Color4B color;
    float u, v;
};

enum class BlendMode { Alpha, Additive, Premultiplied, Opaque };

using TextureId = std::uint32_t;  // 0 = none (untextured)

// Whole pixels of the current target, origin top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixels inside both (empty when they do not meet).
    PixelRect intersection(const PixelRect& other) const;
    bool operator==(const PixelRect& other) const = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // An RGBA8 texture from rows top to bottom; 0 on failure.
    virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // A texture of one colour whose alpha varies: `alpha` holds a byte a pixel, rows top to
    // bottom. It draws exactly as the RGBA texture of that colour and those alphas, which is what
    // a device without such textures makes of it.
    virtual TextureId createAlphaTexture(int width, int height, const std::uint8_t* alpha,
                                         Color3B colour);
    // A texture that can be drawn into.
    virtual TextureId createTarget(int width, int height) = 0;
    // Replaces the pixels inside `rect` of a texture made by createTexture: `rgba` is the rect's
    // first pixel, its rows top to bottom `rowBytes` apart. What the texture shows has changed.
    virtual void updateTexture(TextureId texture, const PixelRect& rect, const std::uint8_t* rgba,
                               int rowBytes) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    virtual void textureSize(TextureId texture, int& width, int& height) const = 0;

    // 0 = the screen (or the headless frame).
    virtual void setTarget(TextureId target) = 0;
    virtual TextureId target() const = 0;
    // Pixel size of the current target.
    virtual void targetSize(int& width, int& height) const = 0;
    virtual void clear(Color4B color) = 0;
    virtual void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) = 0;
    // The current target as RGBA8, rows top to bottom.
    virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    virtual void present() = 0;
    // Drawing touches only the pixels inside `rect` of the current target; null lifts the limit.
    // Clearing still fills the whole target, and choosing a target (setTarget) lifts the limit.
    virtual void setClip(const PixelRect* rect) = 0;
    // Copies `target`, of the screen's size, onto the whole screen pixel for pixel.
    virtual void copyToScreen(TextureId target) = 0;
    // Whether the pixels inside a clip come out exactly as without it. A GPU's scissor test
    // only drops fragments; SDL's software renderer re-rounds clipped stretched copies.
    virtual bool clipsExactly() const { return true; }
    // Whether the screen still shows the last presented picture when the next frame begins
    // (memory of the renderer's own), rather than a buffer whose content is undefined.
    virtual bool screenKeepsPixels() const { return false; }

    // Textures whose every pixel is opaque, as their owner found when it made them: what they
    // cover hides whatever lies under it. Texture ids are never used twice by a device.
    void markOpaque(TextureId texture) { opaque_.insert(texture); }
    bool isOpaque(TextureId texture) const { return opaque_.count(texture) != 0; }

    // Counts every change to what a texture shows: one made, dropped, cleared or drawn into.
    // While it stands still, a texture id drawn twice shows the same pixels.
    unsigned long long contentSerial() const { return contentSerial_; }

protected:
    void contentChanged() { ++contentSerial_; }

private:
    unsigned long long contentSerial_ = 0;
    std::unordered_set<TextureId> opaque_;
};

}  // namespace engine
