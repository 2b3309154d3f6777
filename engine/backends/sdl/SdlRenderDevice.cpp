#include "sdl/SdlRenderDevice.h"

#include <cstddef>
#include <cstring>

#include "engine/Log.h"

namespace engine::sdl {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Premultiplied: {
            static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            return premultiplied;
        }
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Not every renderer composes custom modes (the software one does not); fall back to plain blend.
void applyBlend(SDL_Renderer* renderer, SDL_Texture* texture, BlendMode mode) {
    const SDL_BlendMode wanted = sdlBlend(mode);
    const int failed = texture ? SDL_SetTextureBlendMode(texture, wanted)
                               : SDL_SetRenderDrawBlendMode(renderer, wanted);
    if (failed != 0) {
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        else
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace

SdlRenderDevice::~SdlRenderDevice() { destroyAll(); }

void SdlRenderDevice::destroyAll() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    target_ = 0;
}

TextureId SdlRenderDevice::add(SDL_Texture* texture) {
    if (!texture) {
        logOnce("sdl-texture", "cannot create a texture: %s", SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

SDL_Texture* SdlRenderDevice::find(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

TextureId SdlRenderDevice::createTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    return add(texture);
}

TextureId SdlRenderDevice::createTarget(int width, int height) {
    return add(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                 height));
}

void SdlRenderDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (target_ == id) setTarget(0);
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderDevice::textureSize(TextureId id, int& width, int& height) const {
    width = height = 0;
    if (SDL_Texture* texture = find(id))
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

void SdlRenderDevice::setTarget(TextureId target) {
    SDL_Texture* texture = target ? find(target) : nullptr;
    if (target && !texture) return;
    SDL_SetRenderTarget(renderer_, texture);
    target_ = target;
}

void SdlRenderDevice::targetSize(int& width, int& height) const {
    if (target_) return textureSize(target_, width, height);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void SdlRenderDevice::clear(Color4B color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureId id, BlendMode blend, const Vertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* texture = id ? find(id) : nullptr;
    if (id && !texture) return;
    applyBlend(renderer_, texture, blend);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices),
                       vertexCount, indices, indexCount);
}

bool SdlRenderDevice::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    targetSize(width, height);
    if (width <= 0 || height <= 0) return false;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

void SdlRenderDevice::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine::sdl
