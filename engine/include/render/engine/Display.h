#pragma once
// The host's window or headless frame, behind one contract (the SDL back end opens both).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/RenderDevice.h"

namespace engine {

// What happened at the window since the last poll, in platform-neutral terms.
struct DisplayEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        BackKey,
        Background,
        Foreground,
        Resized,
        Exposed,  // the window's picture was lost (uncovered, say) and must be shown again
        Quit
    };
    DisplayEvent(Kind k, int finger = 0, Vec2 at = {}, Size newSize = {})
        : kind(k), id(finger), pixel(at), size(newSize) {}
    Kind kind;
    int id;      // finger
    Vec2 pixel;  // drawable pixels, origin top left
    Size size;   // for Resized: drawable pixels
};

class Display {
public:
    virtual ~Display() = default;
    virtual RenderDevice& device() = 0;
    // The drawing surface in pixels.
    virtual Size pixelSize() const = 0;
    virtual void pollEvents(std::vector<DisplayEvent>& out) = 0;
    // Seconds since the display opened, from a monotonic clock.
    virtual double seconds() const = 0;
    // The last presented frame as RGBA.
    virtual bool capture(Image& out) = 0;
    // The render driver's name ("software", "opengl", …) for developers' read-outs.
    virtual std::string driverName() const = 0;
    // True when presenting waits for the display's vertical sync (the present paces frames).
    virtual bool presentWaitsForVsync() const = 0;
};

}  // namespace engine
