// The SDL window and the headless software frame behind engine::Display.
#include "engine/SdlDisplay.h"

#include <SDL.h>

#include <optional>

#include "engine/GameFacts.h"
#include "engine/GlesRenderDevice.h"
#include "engine/Log.h"
#include "sdl/GlxBufferCopy.h"
#include "sdl/SdlRenderDevice.h"

namespace engine {

namespace {

void initVideoOnce(bool headless) {
    // Later calls return at once, whatever their argument, so the hints are set a single time per
    // run.
    static bool done = false;
    if (done) return;
    done = true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // one tap is one touch, not a touch and a click
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before any texture
    // exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A software renderer on a plain surface needs no video driver, so headless runs work without
    // a screen.
    if (!headless) SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// What every display shares: the clock and the capture.
class SdlDisplayCore : public Display {
public:
    double seconds() const override {
        // The counters are subtracted as integers first; turning two large counts into doubles
        // beforehand would lose precision.
        return double(SDL_GetPerformanceCounter() - start_) / double(SDL_GetPerformanceFrequency());
    }
    bool capture(Image& out) override {
        RenderDevice& drawing = device();
        // The caller may be drawing into another target, so it is remembered and put back even
        // when the read fails.
        const TextureId previous = drawing.target();
        drawing.setTarget(0);
        const bool ok = drawing.readPixels(out.rgba, out.width, out.height);
        drawing.setTarget(previous);
        return ok;
    }
    // Before a frame's events: what drawing the frame needs.
    virtual void prepareFrame() {}

private:
    // The clock starts at construction, so seconds() counts from the opening of this display.
    Uint64 start_ = SDL_GetPerformanceCounter();
};

// The device on an SDL renderer.
class SdlDisplayBase : public SdlDisplayCore {
public:
    explicit SdlDisplayBase(SDL_Renderer* renderer) : renderer_(renderer), device_(renderer) {}
    RenderDevice& device() override { return device_; }
    // Size in real pixels, which on a high-DPI screen exceeds the window's size. It stays 0 by 0
    // if SDL cannot tell.
    Size pixelSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {float(w), float(h)};
    }
    std::string driverName() const override {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
    }
    // A copy onto the window waits for nothing.
    bool presentWaitsForVsync() const override {
        SDL_RendererInfo info{};
        return !device_.presentsByCopying() && SDL_GetRendererInfo(renderer_, &info) == 0 &&
               (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }

    void usePrescaling(bool on) { device_.setPrescaling(on); }
    bool presentByCopying() { return device_.presentByCopying(); }

protected:
    // Textures go before their renderer, the renderer before its window or surface.
    void closeRenderer() {
        // The derived destructors call this from their bodies. A base destructor would run too
        // late, after the window or surface had been freed.
        device_.destroyAll();
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }

    SDL_Renderer* renderer_;
    sdl::SdlRenderDevice device_;
};

// The GL ES 2 device on the window's own GL ES context; present() swaps the window's buffers.
class GlesSurface : public SdlDisplayCore {
public:
    GlesSurface(SDL_Window* window, SDL_GLContext context, std::unique_ptr<GlesRenderDevice> device)
        : window_(window), context_(context), device_(std::move(device)) {
        // The default way to present; keepBackBuffer() may replace it, so it has to run after this
        // line. The lambda holds the window itself and not `this`.
        device_->setPresenter([window] { SDL_GL_SwapWindow(window); });
        keepBackBuffer();
        // Gives the device its framebuffer and size before anything is drawn, even if no events
        // have been polled yet.
        prepareFrame();
    }
    RenderDevice& device() override { return *device_; }
    Size pixelSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {float(w), float(h)};
    }
    std::string driverName() const override { return device_->driverName(); }
    bool presentWaitsForVsync() const override {
        // The swap interval counts only while frames are swapped; copied frames never reach the
        // swap. An adaptive interval of -1 also counts as waiting.
        return !copiesFrames_ && SDL_GL_GetSwapInterval() != 0;
    }
    // Runs at each pollEvents(), so a resized window is drawn at its new size from the next frame
    // on.
    void prepareFrame() override {
        const Size px = pixelSize();
        device_->adoptCurrentFramebuffer(int(px.width), int(px.height));
    }

protected:
    void closeRenderer() {
        // The device goes while the context holding its GL objects still exists; the context then
        // goes before the window, which WindowDisplay destroys afterwards.
        device_.reset();
        SDL_GL_DeleteContext(context_);
    }

private:
    // A back buffer that keeps its pixels needs only what changed drawn over it: EGL preserves
    // it where asked to; GLX can copy it onto the window instead of swapping.
    void keepBackBuffer() {
        // Preserved swaps are preferred, as the presenter set in the constructor can stay. Only
        // without them is the GLX copy tried.
        if (GlesRenderDevice::surfaceKeepsSwappedPixels()) {
            device_->setScreenKeepsPixels(true);
            log("the window keeps its pixels across swaps");
            return;
        }
        const std::optional<sdl::GlxBufferCopy> copy = sdl::GlxBufferCopy::forCurrentContext();
        // With neither way available, the plain swap stays and the device is not told that its
        // pixels survive.
        if (!copy) return;
        SDL_Window* window = window_;
        // The copier is captured by value and so lives as long as the presenter. The size is asked
        // for at each present because the window can be resized in between.
        device_->setPresenter([window, copy] {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            copy->copy(0, 0, w, h);
        });
        device_->setScreenKeepsPixels(true);
        copiesFrames_ = true;
        log("frames are copied to the window");
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    std::unique_ptr<GlesRenderDevice> device_;
    bool copiesFrames_ = false;
};

// Owns the surface that the software renderer draws into, and frees it only after the renderer is
// gone.
class HeadlessDisplay final : public SdlDisplayBase {
public:
    HeadlessDisplay(SDL_Surface* surface, SDL_Renderer* renderer)
        : SdlDisplayBase(renderer), surface_(surface) {}
    ~HeadlessDisplay() override {
        closeRenderer();
        SDL_FreeSurface(surface_);
    }
    void pollEvents(std::vector<DisplayEvent>&) override {}

private:
    SDL_Surface* surface_;
};

// Adds window ownership and event translation to either kind of surface, which must supply
// pixelSize(), prepareFrame() and closeRenderer(). These are called through `this->` because the
// base depends on the template argument.
template <class Surface>
class WindowDisplay final : public Surface {
public:
    // The window is kept here for destruction and mouse scaling; the remaining arguments go to the
    // base. A base that needs the window too must be passed it again, as openSdlGlesWindow() does.
    template <class... Args>
    explicit WindowDisplay(SDL_Window* window, Args&&... args)
        : Surface(std::forward<Args>(args)...), window_(window) {}
    ~WindowDisplay() override {
        this->closeRenderer();
        SDL_DestroyWindow(window_);
    }
    void pollEvents(std::vector<DisplayEvent>& out) override {
        // Comes first so that the device knows the current framebuffer before the frame is drawn.
        // On the SDL renderer it does nothing.
        this->prepareFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(e, out);
    }

private:
    // Mouse positions come in window coordinates; the engine works in drawable pixels.
    Vec2 toPixels(float x, float y) const {
        // Starting from 1 keeps the divisions valid if SDL leaves the values alone. With a window
        // 800 wide and a drawable 1600 wide, x = 100 becomes 200.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Size px = this->pixelSize();
        return {x * px.width / float(ww), y * px.height / float(wh)};
    }
    void setBackground(bool background, std::vector<DisplayEvent>& out) {
        // Minimising can send both a minimise and a focus loss; only the first changes the state,
        // so the engine hears of one switch. Coming back works the same way.
        if (background == background_) return;
        background_ = background;
        out.push_back(
            {background ? DisplayEvent::Kind::Background : DisplayEvent::Kind::Foreground});
    }
    void translate(const SDL_Event& e, std::vector<DisplayEvent>& out) {
        using K = DisplayEvent::Kind;
        const Size px = this->pixelSize();
        switch (e.type) {
            case SDL_QUIT: out.push_back({K::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events made from touches are dropped because the finger events below
                // report them already. Other buttons are ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? K::TouchBegan : K::TouchEnded, 0,
                               toPixels(float(e.button.x), float(e.button.y))});
                // Remembered so that moving the mouse without the button held is not reported as a
                // touch. The mouse is touch 0.
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                out.push_back({K::TouchMoved, 0, toPixels(float(e.motion.x), float(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const K kind = e.type == SDL_FINGERDOWN ? K::TouchBegan
                               : e.type == SDL_FINGERUP ? K::TouchEnded
                                                        : K::TouchMoved;
                // Finger ids are large; keep them clear of the mouse's 0.
                const int id = 1 + int(e.tfinger.fingerId & 0x3fffffff);
                // Finger positions run from 0 to 1 across the window, so they scale straight to
                // pixels: 0.5 of 1600 is 800. The masked id plus one lies between 1 and
                // 0x40000000, which fits an int.
                out.push_back({kind, id, {e.tfinger.x * px.width, e.tfinger.y * px.height}});
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats its key-down event; one press must give one BackKey.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                    e.key.keysym.sym == SDLK_AC_BACK)
                    out.push_back({K::BackKey});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: setBackground(true, out); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: setBackground(false, out); break;
                    case SDL_WINDOWEVENT_EXPOSED: out.push_back({K::Exposed}); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // Reports the drawable size in pixels, not the window coordinates the
                        // event itself carries.
                        out.push_back({K::Resized, 0, {}, px});
                        break;
                    }
                    default: break;
                }
                break;
            default: break;
        }
    }

    SDL_Window* window_;
    bool mouseDown_ = false;
    bool background_ = false;
};

}  // namespace

// On failure returns null with `error` filled and nothing left allocated. On success the display
// owns both surface and renderer.
std::unique_ptr<Display> openSdlHeadless(int width, int height, std::string& error) {
    initVideoOnce(true);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // The message is copied before any cleanup call can replace it.
        error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessDisplay>(surface, renderer);
}

std::unique_ptr<Display> openSdlWindow(int width, int height, bool fullscreen, std::string& error) {
    initVideoOnce(false);
    // High DPI lets the drawable have more pixels than the window has units, which is why mouse
    // positions go through toPixels().
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(gameFacts().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    // A hardware renderer with vsync is tried first. The software fallback asks for no vsync, and
    // both must support drawing into textures.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // From here the display owns the window and renderer, so later exits need no manual cleanup.
    auto display = std::make_unique<WindowDisplay<SdlDisplayBase>>(window, renderer);
    // The software fallback draws every frame; stretching each scaled sprite anew is its cost.
    display->usePrescaling(display->driverName() == "software");
    // A GL back buffer that keeps its pixels needs only what changed drawn over it.
    if (display->presentByCopying()) log("frames are copied to the window");
    return display;
}

std::unique_ptr<Display> openSdlGlesWindow(int width, int height, bool fullscreen,
                                           std::string& error) {
    initVideoOnce(false);
    // These attributes shape the window's pixel format and context, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(gameFacts().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    // A failed window also leaves the context null, so one branch handles both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        return nullptr;
    }
    // Only a request, since a driver may refuse it; presentWaitsForVsync() therefore asks SDL for
    // the interval in force.
    SDL_GL_SetSwapInterval(1);
    // Needs a current GL context, which SDL_GL_CreateContext has just made current. On failure,
    // context and window are released here, as no display owns them yet.
    std::unique_ptr<GlesRenderDevice> device = GlesRenderDevice::create(error);
    if (!device) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    log("drawing with %s", device->driverName().c_str());
    return std::make_unique<WindowDisplay<GlesSurface>>(window, window, context, std::move(device));
}

}  // namespace engine
