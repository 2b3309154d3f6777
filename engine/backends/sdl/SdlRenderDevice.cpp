/*
 * Turns texture ids, vertex batches and clears into SDL_Renderer calls. Ids map to SDL textures
 * this class owns, and id 0 stands for no texture in a draw and for the screen as a target. With
 * prescaling on, a textured batch drawn to the screen is split into quads, and a scaled quad whose
 * key was also asked for in the previous frame is replaced by a cached copy of its exact pixel
 * size. That cache depends on present(), which moves this frame's keys into the previous frame's
 * list and periodically sweeps out idle copies. Changing or destroying a texture drops its copies
 * first.
 */
#include "sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/Log.h"

namespace engine::sdl {

// drawTriangles reinterprets Vertex arrays as SDL_Vertex arrays without converting them, so a
// change to the size or these offsets has to stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Premultiplied: {
            // Composed once, on first use. The result is source + destination × (1 − source
            // alpha): a premultiplied 128 with alpha 128 over 255 gives 128 + 127 = 255.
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
    // Geometry without a texture is blended by the renderer's draw mode, textured geometry by the
    // texture's own, so the mode has to be set on whichever one the draw will use.
    const int failed = texture ? SDL_SetTextureBlendMode(texture, wanted)
                               : SDL_SetRenderDrawBlendMode(renderer, wanted);
    if (failed != 0) {
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        else
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
}

// Pre-scaled copies are made up to this many bytes, and go when unused for this many frames.
constexpr std::size_t kPrescaledBudget = std::size_t(128) << 20;
// Also the interval between sweeps in present(), so an idle copy can outlive this count.
constexpr unsigned kPrescaledFrames = 60;

bool sameColor(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A texel position from a texture coordinate, when it falls on a whole texel.
bool wholeTexel(float uv, int size, int& out) {
    // The tolerance absorbs float error in the coordinate. On a 256-texel side 0.25 gives 64 and
    // passes; 0.3 gives 76.8, which is 0.2 away from 77, and fails.
    const float texel = uv * float(size);
    out = int(std::lround(texel));
    return std::fabs(texel - float(out)) < 0.01f;
}

}  // namespace

std::size_t SdlRenderDevice::ScaledKeyHash::operator()(const ScaledKey& k) const {
    // Mixes the same seven fields that ScaledKey's operator== compares, so equal keys hash alike;
    // a field added to one must be added to the other. Overflow simply wraps, as the arithmetic is
    // unsigned.
    std::size_t h = k.texture;
    for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.width, k.height})
        h = h * 1000003u ^ std::size_t(v);
    return h;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as software too, and the short circuit then keeps the flags from being
    // read. The result feeds clipsExactly() and screenKeepsPixels().
    software_ = SDL_GetRendererInfo(renderer, &info) != 0 ||
                (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
                (info.name && std::strcmp(info.name, "software") == 0);
}

SdlRenderDevice::~SdlRenderDevice() { destroyAll(); }

// Must run while the renderer still exists. A second call, such as the destructor's, finds empty
// maps and destroys nothing twice. nextId_ is not reset, so an id from before does not come to
// name a newer texture.
void SdlRenderDevice::destroyAll() {
    for (auto& [key, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
    scaled_.clear();
    scaledBytes_ = 0;
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    target_ = 0;
}

void SdlRenderDevice::setPrescaling(bool on) {
    prescaling_ = on;
    if (on) return;
    for (auto& [key, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
    scaled_.clear();
    scaledBytes_ = 0;
}

void SdlRenderDevice::dropPrescaled(TextureId id) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.texture != id) {
            ++it;
            continue;
        }
        // Takes off exactly what prescaled() added for this key; the budget check relies on the
        // two sums matching.
        scaledBytes_ -= std::size_t(it->first.width) * std::size_t(it->first.height) * 4;
        SDL_DestroyTexture(it->second.texture);
        it = scaled_.erase(it);
    }
}

void SdlRenderDevice::forgetStalePrescaled() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // Sweeps fall on multiples of 60. A copy last used in frame 59 goes at frame 120 (59 + 60
        // < 120), while one last used in frame 60 survives that sweep and goes at 180.
        if (it->second.lastFrame + kPrescaledFrames >= frame_) {
            ++it;
            continue;
        }
        scaledBytes_ -= std::size_t(it->first.width) * std::size_t(it->first.height) * 4;
        SDL_DestroyTexture(it->second.texture);
        it = scaled_.erase(it);
    }
}

// Returns a cached copy, or builds one on the second consecutive frame that asks for the key;
// otherwise null, and the caller draws the quad stretched. A hit returns before the key is noted,
// so a copy that has been dropped needs two frames to come back.
SDL_Texture* SdlRenderDevice::prescaled(const ScaledKey& key, SDL_Texture* source) {
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // A size that changes every frame (a sprite being scaled) is stretched as it comes.
    if (std::find(seenNow_.begin(), seenNow_.end(), key) == seenNow_.end()) seenNow_.push_back(key);
    const std::size_t bytes = std::size_t(key.width) * std::size_t(key.height) * 4;
    // Over budget nothing is evicted to make room; the quad stays stretched until a sweep or a
    // drop frees bytes. A 512×256 copy counts as 524,288 bytes.
    if (std::find(seenBefore_.begin(), seenBefore_.end(), key) == seenBefore_.end() ||
        scaledBytes_ + bytes > kPrescaledBudget)
        return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    // The stretch the frame would do, once, with the source's own tint and blending put aside.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The source's state is saved because drawTriangles has already set its blend mode and may
    // still draw other quads of the batch with it.
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // With neutral tint and no blending the copy receives the source's plain pixels, alpha
    // included. Tint is therefore not part of the key, and one copy serves a sprite while it fades
    // or changes colour.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, source, &key.source, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(source, blend);
    scaled_[key] = {copy, frame_};
    scaledBytes_ += bytes;
    return copy;
}

// Accepts six indices patterned like 0,1,2,0,2,3 and returns null for whatever a plain rectangle
// copy could not reproduce, leaving that quad to SDL_RenderGeometry.
SDL_Texture* SdlRenderDevice::prescaledQuad(TextureId id, SDL_Texture* texture,
                                            const Vertex* vertices, const int* first,
                                            SDL_Rect& to) {
    // The two triangles of an upright, unflipped quad in the renderer's order: top left, top
    // right, bottom right, bottom left.
    if (first[3] != first[0] || first[4] != first[2]) return nullptr;
    const Vertex& tl = vertices[first[0]];
    const Vertex& tr = vertices[first[1]];
    const Vertex& br = vertices[first[2]];
    const Vertex& bl = vertices[first[5]];
    // The comparisons are exact on purpose: rotated, skewed, mirrored or empty quads fail here.
    if (tl.y != tr.y || tr.x != br.x || br.y != bl.y || bl.x != tl.x || tl.x >= tr.x ||
        tl.y >= bl.y || tl.u != bl.u || tr.u != br.u || tl.v != tr.v || bl.v != br.v ||
        tl.u >= tr.u || tl.v >= bl.v)
        return nullptr;
    // A texture copy carries a single tint, so a colour gradient across the corners needs real
    // geometry.
    if (!sameColor(tl.color, tr.color) || !sameColor(tl.color, br.color) ||
        !sameColor(tl.color, bl.color))
        return nullptr;
    // What is drawn into (render textures, captured frames) changes under a copy: never copied.
    int access = 0, tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, &access, &tw, &th);
    if (access == SDL_TEXTUREACCESS_TARGET) return nullptr;
    ScaledKey key{id, {}, 0, 0};
    int right = 0, bottom = 0;
    if (!wholeTexel(tl.u, tw, key.source.x) || !wholeTexel(tl.v, th, key.source.y) ||
        !wholeTexel(tr.u, tw, right) || !wholeTexel(bl.v, th, bottom))
        return nullptr;
    key.source.w = right - key.source.x;
    key.source.h = bottom - key.source.y;
    // Edges are rounded, not the size, so quads sharing an edge still meet. From x 10.4 to 20.6
    // the edges become 10 and 21, a width of 11, though the unrounded width is 10.2.
    const SDL_Rect place{int(std::lround(tl.x)), int(std::lround(tl.y)), 0, 0};
    key.width = int(std::lround(tr.x)) - place.x;
    key.height = int(std::lround(bl.y)) - place.y;
    // At equal size the quad is already 1:1 and a copy would gain nothing.
    if (key.width <= 0 || key.height <= 0 ||
        (key.width == key.source.w && key.height == key.source.h))
        return nullptr;
    SDL_Texture* copy = prescaled(key, texture);
    if (!copy) return nullptr;
    // Set on every draw, since the shared copy still holds the tint of its last use.
    SDL_SetTextureColorMod(copy, tl.color.r, tl.color.g, tl.color.b);
    SDL_SetTextureAlphaMod(copy, tl.color.a);
    to = {place.x, place.y, key.width, key.height};
    return copy;
}

TextureId SdlRenderDevice::add(SDL_Texture* texture) {
    if (!texture) {
        logOnce("sdl-texture", "cannot create a texture: %s", SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids count up from 1 and are not handed out again after a destroy, so a stale id finds
    // nothing.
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
    contentChanged();
    return add(texture);
}

void SdlRenderDevice::updateTexture(TextureId id, const PixelRect& rect, const std::uint8_t* rgba,
                                    int rowBytes) {
    SDL_Texture* texture = find(id);
    if (!texture || rect.empty()) return;
    // A stretched copy of the old pixels would show them again.
    dropPrescaled(id);
    const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    SDL_UpdateTexture(texture, &area, rgba, rowBytes);
    contentChanged();
}

TextureId SdlRenderDevice::createTarget(int width, int height) {
    contentChanged();
    return add(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                 height));
}

void SdlRenderDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    dropPrescaled(id);
    contentChanged();
    // Drawing goes back to the screen before the texture dies, so target_ does not keep naming a
    // destroyed one.
    if (target_ == id) setTarget(0);
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderDevice::textureSize(TextureId id, int& width, int& height) const {
    // An unknown id reports 0×0, which readPixels() treats as a failure.
    width = height = 0;
    if (SDL_Texture* texture = find(id))
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

void SdlRenderDevice::setTarget(TextureId target) {
    SDL_Texture* texture = target ? find(target) : nullptr;
    // An unknown id leaves the current target in place instead of falling back to the screen.
    if (target && !texture) return;
    SDL_SetRenderTarget(renderer_, texture);
    target_ = target;
    // Each switch drops the clip, so setClip() has to come after setTarget(), not before.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::targetSize(int& width, int& height) const {
    if (target_) return textureSize(target_, width, height);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void SdlRenderDevice::clear(Color4B color) {
    if (target_) contentChanged();
    // Blend mode and draw colour are not put back: drawTriangles sets its own blend and takes
    // colours from the vertices.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureId id, BlendMode blend, const Vertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* texture = id ? find(id) : nullptr;
    if (id && !texture) return;
    if (target_) contentChanged();
    applyBlend(renderer_, texture, blend);
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices);
    if (!prescaling_ || !texture || target_ != 0) {
        SDL_RenderGeometry(renderer_, texture, sdlVertices, vertexCount, indices, indexCount);
        return;
    }
    // Quads with a copy of their size go 1:1; the rest, in order between them, as they came.
    int run = 0;
    // `run` is the first index not yet drawn. With 24 indices where only the second quad has a
    // copy, indices 0–5 are drawn, then the copy, then 12–23 after the loop. Flushing before each
    // copy keeps overlapping quads in order.
    for (int q = 0; q + 6 <= indexCount; q += 6) {
        SDL_Rect to;
        SDL_Texture* copy = prescaledQuad(id, texture, vertices, indices + q, to);
        if (!copy) continue;
        if (q > run)
            SDL_RenderGeometry(renderer_, texture, sdlVertices, vertexCount, indices + run,
                               q - run);
        applyBlend(renderer_, copy, blend);
        SDL_RenderCopy(renderer_, copy, nullptr, &to);
        run = q + 6;
    }
    // Without any copies this draws the whole batch in one call; it also takes in trailing indices
    // that do not fill a quad.
    if (indexCount > run)
        SDL_RenderGeometry(renderer_, texture, sdlVertices, vertexCount, indices + run,
                           indexCount - run);
}

bool SdlRenderDevice::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    targetSize(width, height);
    if (width <= 0 || height <= 0) return false;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

void SdlRenderDevice::setClip(const PixelRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Nearest texels: the same pixels as filtering at 1:1, and the rasteriser's quickest copy.
void SdlRenderDevice::copyToScreen(TextureId id) {
    SDL_Texture* texture = find(id);
    if (!texture) return;
    // Leaves the texture as a target before reading from it, and removes the clip so the copy can
    // cover the whole output.
    setTarget(0);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

bool SdlRenderDevice::presentByCopying() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
        std::strcmp(info.name, "opengl") == 0) {
        // Has to precede forCurrentContext(), which works on whichever context is current.
        SDL_RenderFlush(renderer_);  // makes the renderer's context current
        bufferCopy_ = GlxBufferCopy::forCurrentContext();
    }
    return bufferCopy_.has_value();
}

void SdlRenderDevice::present() {
    if (bufferCopy_) {
        // Queued draws must reach the back buffer before it is copied; SDL_RenderPresent does this
        // by itself.
        SDL_RenderFlush(renderer_);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        bufferCopy_->copy(0, 0, width, height);
    } else {
        SDL_RenderPresent(renderer_);
    }
    if (!prescaling_) return;
    ++frame_;
    // A key first noted in frame 5 is in seenBefore_ during frame 6, where its copy is built and
    // used. Swapping and clearing reuses both vectors' storage.
    std::swap(seenNow_, seenBefore_);
    seenNow_.clear();
    if (frame_ % kPrescaledFrames == 0) forgetStalePrescaled();
}

}  // namespace engine::sdl
