// The SDL window and the headless software frame behind engine::Display.
#include <SDL.h>

#include "engine/Display.h"
#include "sdl/SdlRenderDevice.h"

namespace engine {

namespace {

void initVideoOnce(bool headless) {
    static bool done = false;
    if (done) return;
    done = true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // one tap is one touch, not a touch and a click
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!headless) SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// What both displays share: the device on their renderer, the clock and the capture.
class SdlDisplayBase : public Display {
public:
    explicit SdlDisplayBase(SDL_Renderer* renderer)
        : renderer_(renderer), device_(renderer), start_(SDL_GetPerformanceCounter()) {}
    RenderDevice& device() override { return device_; }
    Size pixelSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {float(w), float(h)};
    }
    double seconds() const override {
        return double(SDL_GetPerformanceCounter() - start_) / double(SDL_GetPerformanceFrequency());
    }
    bool capture(Image& out) override {
        const TextureId previous = device_.target();
        device_.setTarget(0);
        const bool ok = device_.readPixels(out.rgba, out.width, out.height);
        device_.setTarget(previous);
        return ok;
    }
    std::string driverName() const override {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
    }
    bool presentWaitsForVsync() const override {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer_, &info) == 0 &&
               (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }

    void usePrescaling(bool on) { device_.setPrescaling(on); }

protected:
    // Textures go before their renderer, the renderer before its window or surface.
    void closeRenderer() {
        device_.destroyAll();
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }

    SDL_Renderer* renderer_;
    sdl::SdlRenderDevice device_;

private:
    Uint64 start_;
};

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

class WindowDisplay final : public SdlDisplayBase {
public:
    WindowDisplay(SDL_Window* window, SDL_Renderer* renderer)
        : SdlDisplayBase(renderer), window_(window) {}
    ~WindowDisplay() override {
        closeRenderer();
        SDL_DestroyWindow(window_);
    }
    void pollEvents(std::vector<DisplayEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(e, out);
    }

private:
    // Mouse positions come in window coordinates; the engine works in drawable pixels.
    Vec2 toPixels(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Size px = pixelSize();
        return {x * px.width / float(ww), y * px.height / float(wh)};
    }
    void setBackground(bool background, std::vector<DisplayEvent>& out) {
        if (background == background_) return;
        background_ = background;
        out.push_back(
            {background ? DisplayEvent::Kind::Background : DisplayEvent::Kind::Foreground});
    }
    void translate(const SDL_Event& e, std::vector<DisplayEvent>& out) {
        using K = DisplayEvent::Kind;
        const Size px = pixelSize();
        switch (e.type) {
            case SDL_QUIT: out.push_back({K::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? K::TouchBegan : K::TouchEnded, 0,
                               toPixels(float(e.button.x), float(e.button.y))});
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
                out.push_back({kind, id, {e.tfinger.x * px.width, e.tfinger.y * px.height}});
                break;
            }
            case SDL_KEYDOWN:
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
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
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

std::unique_ptr<Display> Display::openHeadless(int width, int height, std::string& error) {
    initVideoOnce(true);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessDisplay>(surface, renderer);
}

std::unique_ptr<Display> Display::openWindow(int width, int height, bool fullscreen,
                                             std::string& error) {
    initVideoOnce(false);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Wendlow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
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
    auto display = std::make_unique<WindowDisplay>(window, renderer);
    // The software fallback draws every frame; stretching each scaled sprite anew is its cost.
    display->usePrescaling(display->driverName() == "software");
    return display;
}

}  // namespace engine
