#pragma once
// The render device over OpenGL ES 2, for a host that owns the GL context (the Android renderer,
// a GL window): it draws in whatever context is current on the calling thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/RenderDevice.h"

namespace engine {

class GlesRenderDevice : public RenderDevice {
public:
    // A device on the GL ES 2 context current on this thread; null (and `error` set) without one.
    static std::unique_ptr<GlesRenderDevice> create(std::string& error);
    // Whether this thread has a current EGL context to draw in.
    static bool contextIsCurrent();
    // Asks the EGL surface current on this thread (a WebGL canvas: as it was made) to keep its
    // pixels across swaps; whether it does.
    static bool surfaceKeepsSwappedPixels();

    // Target 0 is the framebuffer bound now, of this size in pixels.
    virtual void adoptCurrentFramebuffer(int width, int height) = 0;
    // The context the device drew in died and another one is current. Everything of the old one
    // is forgotten (never deleted: its names mean nothing now). Textures are gone and must be
    // uploaded again by their owners; drawing targets keep their ids and come back empty.
    virtual void contextLost() = 0;
    // What present() does: a window swaps its buffers; the Android host swaps by itself.
    virtual void setPresenter(std::function<void()> presenter) = 0;
    // Whether the framebuffer of target 0 still holds the last presented picture when the next
    // frame begins (so that only what changed need be drawn over it); no unless told.
    virtual void setScreenKeepsPixels(bool keeps) = 0;
    // The GL renderer's name, for statistics.
    virtual std::string driverName() const = 0;
    // glDraw* calls since the device was made.
    virtual long long drawCalls() const = 0;
};

}  // namespace engine
