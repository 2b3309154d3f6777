#pragma once
// Showing a window's GL back buffer by copying it onto the window (GLX_MESA_copy_sub_buffer)
// rather than swapping: the copy leaves the back buffer as it was, so the next frame need only
// draw what changed over it. Mesa offers it on every GLX driver, the software one included.
#include <optional>

namespace engine::sdl {

class GlxBufferCopy {
public:
    // The copy for the GLX context current on this thread, when its screen offers one; none on
    // EGL, on a driver without the extension, or with no GL at all. SDL's GL library must be
    // loaded.
    static std::optional<GlxBufferCopy> forCurrentContext();

    // Copies the box (GL window coordinates: origin bottom left) of the current drawable's back
    // buffer onto the window. It flushes the GL first.
    void copy(int x, int y, int width, int height) const;

private:
    void* (*currentDisplay_)() = nullptr;
    unsigned long (*currentDrawable_)() = nullptr;
    void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace engine::sdl
