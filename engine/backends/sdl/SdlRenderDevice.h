#pragma once
// The render device on an SDL_Renderer: textures, targets and SDL_RenderGeometry batches.
#include <SDL.h>

#include <unordered_map>

#include "engine/RenderDevice.h"

namespace engine::sdl {

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderDevice() override;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureId createTarget(int width, int height) override;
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

    SDL_Renderer* renderer() const { return renderer_; }
    // Frees every texture and target now (before the renderer goes).
    void destroyAll();

private:
    TextureId add(SDL_Texture* texture);
    SDL_Texture* find(TextureId id) const;

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextId_ = 1;
    TextureId target_ = 0;
};

}  // namespace engine::sdl
