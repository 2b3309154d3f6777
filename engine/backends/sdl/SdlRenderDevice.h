#pragma once
// The render device on an SDL_Renderer: textures, targets and SDL_RenderGeometry batches.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/RenderDevice.h"
#include "sdl/GlxBufferCopy.h"

namespace engine::sdl {

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureId createTarget(int width, int height) override;
    void updateTexture(TextureId texture, const PixelRect& rect, const std::uint8_t* rgba,
                       int rowBytes) override;
    void destroyTexture(TextureId texture) override;
    void textureSize(TextureId texture, int& width, int& height) const override;
    void setTarget(TextureId target) override;
    TextureId target() const override { return target_; }
    void targetSize(int& width, int& height) const override;
    void clear(Color4B color) override;
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void present() override;
    void setClip(const PixelRect* rect) override;
    bool clipsExactly() const override { return !software_; }
    // The software renderer draws into a surface of its own (the window's or the frame's); a GL
    // window whose frames are copied to it keeps its back buffer.
    bool screenKeepsPixels() const override { return software_ || bufferCopy_.has_value(); }
    void copyToScreen(TextureId target) override;

    SDL_Renderer* renderer() const { return renderer_; }
    // Frames are shown by copying the back buffer onto the window rather than by swapping, where
    // the renderer's GL context offers that; whether it does.
    bool presentByCopying();
    bool presentsByCopying() const { return bufferCopy_.has_value(); }
    // Frees every texture and target now (before the renderer goes).
    void destroyAll();

    // A software renderer spends most of a frame stretching scaled sprites. With this on, a
    // sprite drawn at the same on-screen size two frames running is stretched once into a copy
    // of that size, which later frames copy 1:1. Off by default: a headless frame is rarely
    // drawn twice in a row.
    void setPrescaling(bool on);
    std::size_t prescaledCount() const { return scaled_.size(); }

private:
    // What a pre-scaled copy is made from and to: texels of one texture, to a pixel size.
    struct ScaledKey {
        TextureId texture;
        SDL_Rect source;
        int width, height;
        bool operator==(const ScaledKey& o) const {
            return texture == o.texture && source.x == o.source.x && source.y == o.source.y &&
                   source.w == o.source.w && source.h == o.source.h && width == o.width &&
                   height == o.height;
        }
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        unsigned lastFrame = 0;
    };

    TextureId add(SDL_Texture* texture);
    SDL_Texture* find(TextureId id) const;
    // The pre-scaled copy for the quad at `first` (six indices), tinted as the quad is, and
    // where it goes; null when the quad is drawn as it comes.
    SDL_Texture* prescaledQuad(TextureId id, SDL_Texture* texture, const Vertex* vertices,
                               const int* first, SDL_Rect& to);
    SDL_Texture* prescaled(const ScaledKey& key, SDL_Texture* source);
    void dropPrescaled(TextureId id);
    void forgetStalePrescaled();

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::optional<GlxBufferCopy> bufferCopy_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextId_ = 1;
    TextureId target_ = 0;

    bool prescaling_ = false;
    unsigned frame_ = 1;
    std::size_t scaledBytes_ = 0;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    // Sizes asked for in this frame and the one before (kept from frame to frame).
    std::vector<ScaledKey> seenNow_, seenBefore_;
};

}  // namespace engine::sdl
