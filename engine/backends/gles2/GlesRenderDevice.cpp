/*
 * Draws 2D triangles through GL ES 2 and keeps textures and drawing targets behind TextureIds.
 * drawTriangles() gathers triangles in batch_ and drawBatch() sends them; the methods that change
 * the target, the clip or a texture call it first, so that waiting triangles are drawn under the
 * state they were given for. The program, texture and blend mode in use are cached to skip
 * repeated GL calls, so code that changes them directly must reset the cache. The host calls
 * adoptCurrentFramebuffer() to name the screen and restore the GL state, and contextLost() once a
 * new context has replaced the old one.
 */
#include "engine/GlesRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "gles2/GlesApi.h"
#include "gles2/GlesAtlas.h"
#include "gles2/GlesBatch.h"
#include "gles2/GlesShaders.h"

namespace engine {

namespace {

using gles2::AtlasPlace;
using gles2::GlesApi;
using gles2::GlesAtlas;
using gles2::GlesBatch;

// A texture of its own or a place on an atlas page, and for a drawing target its framebuffer.
struct Surface {
    // Stays 0 for a picture on an atlas page; glTexture() looks up the page's texture instead.
    GLuint texture = 0;
    GLuint framebuffer = 0;
    // The picture's own size, without the atlas border.
    int width = 0;
    int height = 0;
    bool target = false;
    AtlasPlace place;
};

// Debug builds name every GL error in the log, once per place and error.
void checkGl(const GlesApi& gl, const char* where) {
#ifndef NDEBUG
    // GL can hold several error flags and GetError returns one at a time, so the loop runs until
    // none is left.
    for (GLenum error = gl.GetError(); error != GL_NO_ERROR; error = gl.GetError()) {
        const char* name = gles2::glErrorName(error);
        logOnce(std::string("gl:") + where + name, "GL %s after %s", name, where);
    }
#else
    (void)gl;
    (void)where;
#endif
}

// Whether compiling or linking `object` worked; if not, the driver's words go to the log.
template <class GetStatus, class GetLog>
bool built(GetStatus getStatus, GetLog getLog, GLuint object, GLenum status, const char* what) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return true;
    // Zeroed, so that it is a valid empty string even if the driver writes nothing; a longer log
    // is cut to fit.
    char text[512] = {};
    getLog(object, sizeof text, nullptr, text);
    logAt(LogLevel::Error, "GL %s: %s", what, text);
    return false;
}

// A shader that failed to compile is returned all the same: linking with it fails too, and link()
// then reports that and gives an empty program.
GLuint compile(const GlesApi& gl, GLenum kind, const char* source) {
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    built(gl.GetShaderiv, gl.GetShaderInfoLog, shader, GL_COMPILE_STATUS, "shader");
    return shader;
}

// A linked program and where its uniforms are.
struct Program {
    GLuint id = 0;
    // GL ignores a uniform set at location -1, so a program without one of these uniforms needs no
    // special case.
    GLint toClip = -1;
    GLint colour = -1;
};

class GlesDevice final : public GlesRenderDevice {
public:
    explicit GlesDevice(const GlesApi& gl) : gl_(gl) { makeOwnObjects(); }
    ~GlesDevice() override;

    // False when either program failed to build; create() then discards the device.
    bool usable() const { return program_.id != 0 && alphaProgram_.id != 0; }

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureId createAlphaTexture(int width, int height, const std::uint8_t* alpha,
                                 Color3B colour) override;
    TextureId createTarget(int width, int height) override;
    void updateTexture(TextureId texture, const PixelRect& rect, const std::uint8_t* rgba,
                       int rowBytes) override;
    void destroyTexture(TextureId texture) override;
    void textureSize(TextureId texture, int& width, int& height) const override;
    void setTarget(TextureId target) override;
    TextureId target() const override { return target_; }
    void targetSize(int& width, int& height) const override;
    void clear(Color4B color) override;
    void setClip(const PixelRect* rect) override;
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void present() override {
        // The waiting triangles belong to this frame, so they have to reach GL before the
        // presenter runs.
        drawBatch();
        if (presenter_) presenter_();
    }

    void copyToScreen(TextureId target) override;

    void adoptCurrentFramebuffer(int width, int height) override;
    void contextLost() override;
    void setPresenter(std::function<void()> presenter) override {
        presenter_ = std::move(presenter);
    }
    void setScreenKeepsPixels(bool keeps) override { screenKeepsPixels_ = keeps; }
    bool screenKeepsPixels() const override { return screenKeepsPixels_; }
    std::string driverName() const override { return driver_; }
    long long drawCalls() const override { return drawCalls_; }

private:
    void makeOwnObjects();
    Program link(const char* fragmentSource);
    void deleteOwnObjects();
    void bindPipeline();
    void useProgramFor(GLuint texture);
    bool fitsTexture(int width, int height, const char* what) const;
    bool makeTexture(Surface& surface, const std::uint8_t* pixels, GLenum format = GL_RGBA);
    bool placeOnAtlas(Surface& surface, const std::uint8_t* rgba);
    GLuint glTexture(const Surface& surface) const;
    bool makeFramebuffer(Surface& surface);
    void deleteSurface(const Surface& surface);
    TextureId add(const Surface& surface);
    const Surface* find(TextureId id) const;
    void bindTexture(GLuint texture);
    void applyBlend(BlendMode blend);
    void bindTargetFramebuffer();
    void drawBatch();
    void drawUnrolled(GLuint texture, const float region[4], BlendMode blend,
                      const Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    const GlesApi& gl_;
    std::unordered_map<TextureId, Surface> surfaces_;
    // Counts up even across contextLost(), so an old id does not come to mean a new texture. 0 is
    // kept for "no texture" and, as a target, for the screen.
    TextureId nextId_ = 1;
    TextureId target_ = 0;
    bool clipped_ = false;  // the scissor test is on for the current target
    // The host may have the screen drawn through a framebuffer of its own, so this need not be 0.
    GLint screenFramebuffer_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    GLint maxTextureSize_ = 0;
    Program program_, alphaProgram_;
    const Program* usedProgram_ = nullptr;  // null: to be chosen again by the next draw
    float toClip_[4] = {};
    std::unordered_map<GLuint, Color3B> alphaColours_;  // the GL textures that are alpha only
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    GLuint boundTexture_ = 0;
    bool blendKnown_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    GlesBatch batch_;
    GlesAtlas atlas_;
    std::vector<GLuint> pages_;  // GL textures of the atlas's pages, 0 while a page is unused
    // Scratch space shared by placeOnAtlas() and updateTexture(); its contents matter only within
    // one call.
    std::vector<std::uint8_t> bordered_;
    std::vector<Vertex> unrolled_;
    std::function<void()> presenter_;
    bool screenKeepsPixels_ = false;
    std::string driver_;
    long long drawCalls_ = 0;
};

GlesDevice::~GlesDevice() {
    // Surfaces go first, because deleteSurface() may still draw the batch, and that needs the
    // programs, buffers and pages. The GL context has to be current here.
    for (auto& [id, surface] : surfaces_) deleteSurface(surface);
    for (GLuint page : pages_)
        if (page) gl_.DeleteTextures(1, &page);
    deleteOwnObjects();
}

Program GlesDevice::link(const char* fragmentSource) {
    const GLuint vertex = compile(gl_, GL_VERTEX_SHADER, gles2::kVertexShader);
    const GLuint fragment = compile(gl_, GL_FRAGMENT_SHADER, fragmentSource);
    Program program{gl_.CreateProgram()};
    gl_.AttachShader(program.id, vertex);
    gl_.AttachShader(program.id, fragment);
    // GL applies these slots when it links, so they are set before LinkProgram. With the same
    // slots in both programs, the vertex layout from bindPipeline() serves either one.
    gl_.BindAttribLocation(program.id, gles2::kPositionSlot, "a_position");
    gl_.BindAttribLocation(program.id, gles2::kColorSlot, "a_color");
    gl_.BindAttribLocation(program.id, gles2::kUvSlot, "a_uv");
    gl_.LinkProgram(program.id);
    // GL keeps an attached shader until its program is deleted, so the program still has what it
    // needs.
    gl_.DeleteShader(vertex);
    gl_.DeleteShader(fragment);
    if (!built(gl_.GetProgramiv, gl_.GetProgramInfoLog, program.id, GL_LINK_STATUS, "program")) {
        gl_.DeleteProgram(program.id);
        return {};
    }
    program.toClip = gl_.GetUniformLocation(program.id, "u_toClip");
    program.colour = gl_.GetUniformLocation(program.id, "u_colour");
    // Uniform calls act on the program in use, so it has to be made current first. usedProgram_
    // does not know of this switch; bindPipeline() resets it at the end of makeOwnObjects().
    gl_.UseProgram(program.id);
    gl_.Uniform1i(gl_.GetUniformLocation(program.id, "u_texture"), 0);
    return program;
}

void GlesDevice::makeOwnObjects() {
    program_ = link(gles2::kFragmentShader);
    alphaProgram_ = link(gles2::kAlphaFragmentShader);
    // One program alone is not enough to draw with, so if either failed the other is deleted as
    // well.
    if (!usable()) {
        deleteOwnObjects();
        return;
    }
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    // Triangles drawn with texture id 0 sample this single white pixel, so they go through the
    // same program and batch as textured ones. It is made directly, not through createTexture(),
    // and so has no TextureId.
    Surface white{0, 0, 1, 1, false, {}};
    makeTexture(white, whitePixel);
    white_ = white.texture;
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    const GLubyte* renderer = gl_.GetString(GL_RENDERER);
    const GLubyte* version = gl_.GetString(GL_VERSION);
    driver_ = std::string(version ? reinterpret_cast<const char*>(version) : "OpenGL ES") + ", " +
              (renderer ? reinterpret_cast<const char*>(renderer) : "unknown renderer");
    bindPipeline();
    checkGl(gl_, "making the program");
}

void GlesDevice::deleteOwnObjects() {
    for (Program* program : {&program_, &alphaProgram_}) {
        if (program->id) gl_.DeleteProgram(program->id);
        *program = {};
    }
    if (vertexBuffer_) gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl_.DeleteBuffers(1, &indexBuffer_);
    if (white_) gl_.DeleteTextures(1, &white_);
    // With the names back at 0 a second call deletes nothing, as when the destructor follows a
    // failed build.
    vertexBuffer_ = indexBuffer_ = white_ = 0;
}

// The state every draw relies on; the host may have changed any of it between frames.
void GlesDevice::bindPipeline() {
    usedProgram_ = nullptr;
    gl_.ActiveTexture(GL_TEXTURE0);
    // 0 stands for "unknown" here, so that the next bindTexture() of a real texture reaches GL
    // whatever the host left bound.
    boundTexture_ = 0;
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // GL takes an offset into the bound buffer in a pointer argument.
    const auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    };
    // A pointer refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
    // binding above has to come first. Later uploads refill that same buffer, and the pointers
    // stay good.
    gl_.VertexAttribPointer(gles2::kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            at(offsetof(Vertex, x)));
    // GL_TRUE scales the colour bytes to 0–1: 255 arrives in the shader as 1.0.
    gl_.VertexAttribPointer(gles2::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                            at(offsetof(Vertex, color)));
    gl_.VertexAttribPointer(gles2::kUvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            at(offsetof(Vertex, u)));
    for (GLuint slot : {gles2::kPositionSlot, gles2::kColorSlot, gles2::kUvSlot})
        gl_.EnableVertexAttribArray(slot);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_SCISSOR_TEST);
    blendKnown_ = false;
}

// The program for drawing with `texture`, its target's clip mapping and, for an alpha-only
// texture, its colour.
void GlesDevice::useProgramFor(GLuint texture) {
    const auto alpha = alphaColours_.find(texture);
    const Program& program = alpha == alphaColours_.end() ? program_ : alphaProgram_;
    // Uniform values belong to a program, so toClip_ is sent again on a switch. setTarget() sets
    // usedProgram_ to null to get the same effect when the mapping changes but the program does
    // not.
    if (usedProgram_ != &program) {
        gl_.UseProgram(program.id);
        gl_.Uniform4f(program.toClip, toClip_[0], toClip_[1], toClip_[2], toClip_[3]);
        usedProgram_ = &program;
    }
    if (alpha == alphaColours_.end()) return;
    // Sent even when the program stays the same, since two alpha textures share it but may differ
    // in colour.
    const Color3B c = alpha->second;
    gl_.Uniform4f(program.colour, float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f,
                  1.0f);
}

bool GlesDevice::makeTexture(Surface& surface, const std::uint8_t* pixels, GLenum format) {
    drawBatch();
    gl_.GenTextures(1, &surface.texture);
    bindTexture(surface.texture);
    // There are no mipmaps, and GL's default minifying filter needs them: without this line the
    // texture would count as incomplete. ES 2 also asks for clamping on sizes that are not powers
    // of two.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Alpha rows have one byte per pixel and no padding. With an alignment of 4, a row of 301
    // pixels would be read as 304 bytes and the picture would slant; RGBA rows are multiples of 4
    // anyway.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, format == GL_RGBA ? 4 : 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GLint(format), surface.width, surface.height, 0, format,
                   GL_UNSIGNED_BYTE, pixels);
    checkGl(gl_, "uploading a texture");
    return surface.texture != 0;
}

// The image goes on a page (4 MB each, opened as needed, given up when empty) with a one-pixel
// border copied from its edges, so that filtering at its edges never reaches a neighbour.
bool GlesDevice::placeOnAtlas(Surface& surface, const std::uint8_t* rgba) {
    // The border adds a pixel on each side: a 3 × 2 picture takes 5 × 4. deleteSurface() has to
    // give back this same width.
    const int w = surface.width + 2, h = surface.height + 2;
    surface.place = atlas_.place(w, h);
    if (surface.place.page < 0) return false;
    const std::size_t page = std::size_t(surface.place.page);
    // The index here is the atlas's page number. A slot of 0 is either new or was emptied by
    // deleteSurface(), and gets its texture now.
    if (pages_.size() <= page) pages_.resize(page + 1, 0);
    if (!pages_[page]) {
        Surface whole{0, 0, GlesAtlas::kPageSize, GlesAtlas::kPageSize, false, {}};
        if (!makeTexture(whole, nullptr)) {
            // Hands the place back, so that the atlas does not count a picture that was not
            // stored.
            atlas_.release(surface.place, w);
            return false;
        }
        pages_[page] = whole.texture;
    }
    bordered_.resize(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the outer rows: for a picture 2 high, the rows 0, 1, 2, 3 of the
        // bordered copy come from rows 0, 0, 1, 1. The copies below do the same for the left and
        // right columns.
        const std::size_t from =
            std::size_t(std::clamp(y - 1, 0, surface.height - 1)) * std::size_t(surface.width) * 4;
        std::uint8_t* to = bordered_.data() + std::size_t(y) * std::size_t(w) * 4;
        std::copy_n(rgba + from, 4, to);
        std::copy_n(rgba + from, std::size_t(surface.width) * 4, to + 4);
        std::copy_n(rgba + from + (std::size_t(surface.width) - 1) * 4, 4,
                    to + (std::size_t(w) - 1) * 4);
    }
    // Has to come before the binding: drawBatch() binds the batch's own texture, and the upload
    // would otherwise land in that one.
    drawBatch();
    bindTexture(pages_[page]);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, surface.place.x, surface.place.y, w, h, GL_RGBA,
                      GL_UNSIGNED_BYTE, bordered_.data());
    checkGl(gl_, "placing a texture on the atlas");
    return true;
}

GLuint GlesDevice::glTexture(const Surface& surface) const {
    if (surface.place.page < 0) return surface.texture;
    return pages_[std::size_t(surface.place.page)];
}

bool GlesDevice::makeFramebuffer(Surface& surface) {
    if (!makeTexture(surface, nullptr)) return false;
    gl_.GenFramebuffers(1, &surface.framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture,
                             0);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    // New targets start transparent, as after a clear.
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        gl_.ClearColor(0, 0, 0, 0);
        gl_.Clear(GL_COLOR_BUFFER_BIT);
    }
    // Making a target must not redirect later drawing, so the framebuffer of the current target is
    // bound again.
    bindTargetFramebuffer();
    checkGl(gl_, "making a framebuffer");
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    logOnce("gl-framebuffer", "GL framebuffer %dx%d incomplete (0x%x)", surface.width,
            surface.height, status);
    // Frees the texture and the framebuffer, so a caller that gets false has nothing to release.
    deleteSurface(surface);
    return false;
}

void GlesDevice::deleteSurface(const Surface& surface) {
    drawBatch();  // the batch may still sample it
    GLuint texture = surface.texture;
    // The width includes the border, as it did in placeOnAtlas(). When the page has become empty,
    // its texture changes places with this surface's 0: the page's texture is deleted below and
    // its slot reads as unused.
    if (surface.place.page >= 0 && atlas_.release(surface.place, surface.width + 2))
        std::swap(texture, pages_[std::size_t(surface.place.page)]);
    if (surface.framebuffer) gl_.DeleteFramebuffers(1, &surface.framebuffer);
    if (!texture) return;
    // GL may give the same name to a later texture, which would then be drawn by the alpha program
    // in the old colour.
    alphaColours_.erase(texture);
    gl_.DeleteTextures(1, &texture);
    // Deleting the bound texture sets GL's binding to 0. If the cache kept the old name, a new
    // texture that got the same name would not be bound.
    if (boundTexture_ == texture) boundTexture_ = 0;
}

TextureId GlesDevice::add(const Surface& surface) {
    const TextureId id = nextId_++;
    surfaces_[id] = surface;
    return id;
}

const Surface* GlesDevice::find(TextureId id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

bool GlesDevice::fitsTexture(int width, int height, const char* what) const {
    if (width > 0 && height > 0 && width <= maxTextureSize_ && height <= maxTextureSize_)
        return true;
    // The key holds the kind but not the size, so further refusals of the same kind stay out of
    // the log.
    logOnce(std::string("gl-") + what + "-size", "GL %s %dx%d: larger than %d or empty", what,
            width, height, maxTextureSize_);
    return false;
}

TextureId GlesDevice::createTexture(int width, int height, const std::uint8_t* rgba) {
    contentChanged();
    if (!fitsTexture(width, height, "texture")) return 0;
    Surface surface{0, 0, width, height, false, {}};
    // Both sides have to be within the limit: 256 × 256 goes on a page, where it takes 258 × 258
    // with its border, while 257 × 10 gets a texture of its own.
    if (width <= GlesAtlas::kLargest && height <= GlesAtlas::kLargest)
        return placeOnAtlas(surface, rgba) ? add(surface) : 0;
    return makeTexture(surface, rgba) ? add(surface) : 0;
}

// A texture of its own, sampled by the alpha program. Pictures small enough for the atlas stay
// RGBA there (its pages are RGBA), drawn from the same place as before.
TextureId GlesDevice::createAlphaTexture(int width, int height, const std::uint8_t* alpha,
                                         Color3B colour) {
    contentChanged();
    if (width <= GlesAtlas::kLargest && height <= GlesAtlas::kLargest)
        return RenderDevice::createAlphaTexture(width, height, alpha, colour);
    if (!fitsTexture(width, height, "texture")) return 0;
    Surface surface{0, 0, width, height, false, {}};
    if (!makeTexture(surface, alpha, GL_ALPHA)) return 0;
    // This entry is what makes useProgramFor() choose the alpha program; the texture itself holds
    // no colour.
    alphaColours_[surface.texture] = colour;
    return add(surface);
}

TextureId GlesDevice::createTarget(int width, int height) {
    contentChanged();
    if (!fitsTexture(width, height, "target")) return 0;
    Surface surface{0, 0, width, height, true, {}};
    return makeFramebuffer(surface) ? add(surface) : 0;
}

// GL ES 2 has no row length for uploads: rows that lie apart are packed together first, in a
// buffer that only grows.
void GlesDevice::updateTexture(TextureId id, const PixelRect& rect, const std::uint8_t* rgba,
                               int rowBytes) {
    const Surface* surface = find(id);
    if (!surface || surface->target || rect.empty()) return;
    const std::size_t packedRow = std::size_t(rect.width) * 4;
    const std::uint8_t* rows = rgba;
    // A rectangle 10 pixels wide has packed rows of 40 bytes. With rowBytes at 40 the caller's
    // memory is uploaded directly; with 64 the rows are copied together first.
    if (std::size_t(rowBytes) != packedRow) {
        bordered_.resize(std::max(bordered_.size(), packedRow * std::size_t(rect.height)));
        for (int y = 0; y < rect.height; ++y)
            std::copy_n(rgba + std::size_t(y) * std::size_t(rowBytes), packedRow,
                        bordered_.data() + std::size_t(y) * packedRow);
        rows = bordered_.data();
    }
    // On an atlas page the picture starts inside its one-pixel border.
    const bool onPage = surface->place.page >= 0;
    const int x = rect.x + (onPage ? surface->place.x + 1 : 0);
    const int y = rect.y + (onPage ? surface->place.y + 1 : 0);
    // Triangles already waiting should show the old pixels, so they are drawn before the upload.
    drawBatch();
    bindTexture(glTexture(*surface));
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      rows);
    checkGl(gl_, "updating a texture");
    contentChanged();
}

void GlesDevice::destroyTexture(TextureId id) {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return;
    contentChanged();
    // The framebuffer is about to be deleted, so drawing goes back to the screen first.
    if (target_ == id) setTarget(0);
    deleteSurface(it->second);
    surfaces_.erase(it);
}

void GlesDevice::textureSize(TextureId id, int& width, int& height) const {
    const Surface* surface = find(id);
    width = surface ? surface->width : 0;
    height = surface ? surface->height : 0;
}

void GlesDevice::bindTargetFramebuffer() {
    const Surface* surface = target_ ? find(target_) : nullptr;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, surface ? surface->framebuffer : screenFramebuffer_);
}

void GlesDevice::setTarget(TextureId id) {
    const Surface* surface = id ? find(id) : nullptr;
    // An unknown id, or a texture that is no target, leaves the current target as it is.
    if (id && (!surface || !surface->target)) return;
    // The waiting triangles belong to the old target, so they go out before target_ changes.
    drawBatch();
    target_ = id;
    gl_.Disable(GL_SCISSOR_TEST);
    // A clip does not outlast a change of target; the caller sets it again if it is still wanted.
    clipped_ = false;
    bindTargetFramebuffer();
    int width = 0, height = 0;
    targetSize(width, height);
    gl_.Viewport(0, 0, width, height);
    if (width <= 0 || height <= 0) return;
    // Pixels have y down. The screen shows GL's y up, so it flips; a target does not, which keeps
    // its first row at the top when it is drawn as a texture (v = 0) or read back.
    const float toClip[4] = {2.0f / float(width), (surface ? 2.0f : -2.0f) / float(height), -1,
                             surface ? -1.0f : 1.0f};
    // Two scales, then two offsets. On a 640 × 960 screen x = 640 gives 640 · 2/640 − 1 = 1, the
    // right edge, and y = 0 gives 1, the top; on a target y = 0 gives −1.
    std::copy_n(toClip, 4, toClip_);
    usedProgram_ = nullptr;
    checkGl(gl_, "choosing the target");
}

void GlesDevice::targetSize(int& width, int& height) const {
    if (target_) return textureSize(target_, width, height);
    width = screenWidth_;
    height = screenHeight_;
}

void GlesDevice::clear(Color4B color) {
    drawBatch();
    if (target_) contentChanged();
    gl_.ClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    // The scissor box limits glClear too, so it is switched off for the moment to clear the whole
    // target, not just the clipped part.
    if (clipped_) gl_.Disable(GL_SCISSOR_TEST);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    if (clipped_) gl_.Enable(GL_SCISSOR_TEST);
    checkGl(gl_, "clearing");
}

void GlesDevice::bindTexture(GLuint texture) {
    if (texture == boundTexture_) return;
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
}

// The same equations as the SDL device's modes; alpha accumulates as in SDL's blend.
void GlesDevice::applyBlend(BlendMode blend) {
    // blend_ says nothing about GL's state until the first call after bindPipeline(), hence the
    // extra flag.
    if (blendKnown_ && blend == blend_) return;
    blendKnown_ = true;
    blend_ = blend;
    if (blend == BlendMode::Opaque) {
        gl_.Disable(GL_BLEND);
        return;
    }
    gl_.Enable(GL_BLEND);
    switch (blend) {
        case BlendMode::Additive:
            // Adds the colour weighted by its alpha and leaves the destination's alpha alone: 200
            // at half alpha over 100 gives 200.
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            // The colour already contains its alpha, so it is not multiplied by it again.
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        default:
            // The alpha has factors of its own: 0.5 drawn over 0.5 gives 0.5 + 0.5 · 0.5 = 0.75.
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

void GlesDevice::drawTriangles(TextureId id, BlendMode blend, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const Surface* surface = id ? find(id) : nullptr;
    const GLuint texture = surface ? glTexture(*surface) : white_;
    if (id && !texture) return;
    if (target_) contentChanged();
    // Where the image lies in its GL texture: all of it, or its place on an atlas page.
    float region[4] = {0, 0, 1, 1};
    if (surface && surface->place.page >= 0) {
        constexpr float kPage = GlesAtlas::kPageSize;
        // The 1 skips the border. A picture 64 wide placed at x = 100 starts at 101/1024 and is
        // 64/1024 wide, so u = 1 lands on 165/1024.
        region[0] = float(surface->place.x + 1) / kPage;
        region[1] = float(surface->place.y + 1) / kPage;
        region[2] = float(surface->width) / kPage;
        region[3] = float(surface->height) / kPage;
    }
    // Also false for a draw too large for a batch, so what was waiting goes out before
    // drawUnrolled() and the drawing order is kept.
    if (!batch_.accepts(texture, blend, vertexCount)) drawBatch();
    if (vertexCount > GlesBatch::kMaxVertices)
        return drawUnrolled(texture, region, blend, vertices, vertexCount, indices, indexCount);
    batch_.add(texture, region, blend, vertices, vertexCount, indices, indexCount);
}

void GlesDevice::drawBatch() {
    // Without indices there may still be vertices, left by triangles that were not valid, and
    // these are dropped.
    if (batch_.empty()) return batch_.clear();
    useProgramFor(batch_.texture());
    bindTexture(batch_.texture());
    applyBlend(batch_.blend());
    const auto& vertices = batch_.vertices();
    const auto& indices = batch_.indices();
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(Vertex) * vertices.size()), vertices.data(),
                   GL_STREAM_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(std::uint16_t) * indices.size()),
                   indices.data(), GL_STREAM_DRAW);
    // The null is an offset: the indices start at the beginning of the bound index buffer.
    gl_.DrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    batch_.clear();
    checkGl(gl_, "drawing triangles");
}

// More vertices than 16-bit indices reach: one vertex per index instead, on its own.
void GlesDevice::drawUnrolled(GLuint texture, const float region[4], BlendMode blend,
                              const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
    // Nothing is left waiting afterwards: the triangles are drawn at once from the vertex buffer,
    // without the index buffer, and batch_ is not touched.
    unrolled_.clear();
    for (int i = 0; i + 2 < indexCount; i += 3)
        if (GlesBatch::validTriangle(indices + i, vertexCount))
            for (int k = 0; k < 3; ++k)
                unrolled_.push_back(GlesBatch::inRegion(vertices[indices[i + k]], region));
    useProgramFor(texture);
    bindTexture(texture);
    applyBlend(blend);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(Vertex) * unrolled_.size()), unrolled_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(unrolled_.size()));
    ++drawCalls_;
    checkGl(gl_, "drawing triangles");
}

bool GlesDevice::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    drawBatch();
    targetSize(width, height);
    if (width <= 0 || height <= 0) return false;
    const std::size_t row = std::size_t(width) * 4;
    rgba.resize(row * std::size_t(height));
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    checkGl(gl_, "reading pixels");
    if (target_) return true;  // a target's rows are already top first
    // GL returns the screen's bottom row first, so rows are swapped from both ends inwards. With a
    // height of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + std::ptrdiff_t(row * y),
                         rgba.begin() + std::ptrdiff_t(row * (y + 1)),
                         rgba.begin() + std::ptrdiff_t(row * (height - 1 - y)));
    return true;
}

// Nearest texels: the same pixels as filtering at 1:1, and the rasteriser's quickest copy.
void GlesDevice::copyToScreen(TextureId id) {
    const Surface* surface = find(id);
    if (!surface || !surface->target) return;
    // This also removes the clip, so the copy is not cut off. The screen remains the target
    // afterwards.
    setTarget(0);
    const float w = float(surface->width), h = float(surface->height);
    const Color4B white{255, 255, 255, 255};
    // The corners are in screen pixels and use the target's own size, so the picture lands at the
    // top left without being stretched to the screen.
    const Vertex corners[4] = {
        {0, 0, white, 0, 0}, {w, 0, white, 1, 0}, {w, h, white, 1, 1}, {0, h, white, 0, 1}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    drawBatch();
    bindTexture(surface->texture);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    drawTriangles(id, BlendMode::Opaque, corners, 4, quad, 6);
    // Drawn now and not left in the batch, because the filter belongs to the texture and is set
    // back to linear right after.
    drawBatch();
    bindTexture(surface->texture);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Pixels have y down; GL's scissor box has y up on the screen, as the screen is flipped.
void GlesDevice::setClip(const PixelRect* rect) {
    // Triangles given before this call are drawn under the old clip.
    drawBatch();
    clipped_ = rect != nullptr;
    if (!rect) {
        gl_.Disable(GL_SCISSOR_TEST);
        return;
    }
    int width = 0, height = 0;
    targetSize(width, height);
    // On a screen 960 high, a rectangle at y = 100 with height 50 starts at 960 − 100 − 50 = 810
    // from the bottom. A target is not flipped, so there y is used as it is.
    const int y = target_ ? rect->y : height - rect->y - rect->height;
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(rect->x, y, rect->width, rect->height);
}

void GlesDevice::adoptCurrentFramebuffer(int width, int height) {
    drawBatch();
    // Whatever framebuffer is bound at this moment becomes the screen, so the host has to bind its
    // own before the call.
    gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer_);
    screenWidth_ = width;
    screenHeight_ = height;
    // Puts back the buffers, vertex layout and switches that drawing relies on; setTarget() then
    // sets the viewport and the clip mapping for the new size.
    bindPipeline();
    setTarget(0);
}

void GlesDevice::contextLost() {
    contentChanged();
    batch_.clear();
    atlas_.clear();
    pages_.clear();
    alphaColours_.clear();
    // The names are forgotten, not deleted: they belonged to the old context, and in the new one
    // the same numbers could stand for other objects.
    program_ = alphaProgram_ = {};
    vertexBuffer_ = indexBuffer_ = white_ = 0;
    target_ = 0;
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        it->second.texture = it->second.framebuffer = 0;
        // Ordinary textures are dropped, as their pixels are not kept here, and their ids become
        // unknown, so the owner has to create them again. Targets keep their ids and get new
        // storage below, but their old picture is gone.
        it = it->second.target ? std::next(it) : surfaces_.erase(it);
    }
    // Creates GL objects straight away, so the new context has to be current when contextLost() is
    // called.
    makeOwnObjects();
    for (auto& [id, surface] : surfaces_) makeFramebuffer(surface);
}

}  // namespace

bool GlesRenderDevice::contextIsCurrent() { return gles2::eglContextIsCurrent(); }

bool GlesRenderDevice::surfaceKeepsSwappedPixels() { return gles2::eglKeepsSwappedPixels(); }

std::unique_ptr<GlesRenderDevice> GlesRenderDevice::create(std::string& error) {
    const GlesApi* gl = gles2::loadGlesApi(error);
    if (!gl) return nullptr;
    // The constructor already compiles the shaders, so a GL context has to be current before
    // create() is called.
    auto device = std::make_unique<GlesDevice>(*gl);
    if (!device->usable()) {
        error = "the GL program did not build";
        return nullptr;
    }
    return device;
}

}  // namespace engine
