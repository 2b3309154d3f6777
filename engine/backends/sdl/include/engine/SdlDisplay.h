#pragma once
// SDL's displays: a window drawn by SDL's renderer or through OpenGL ES 2, or an offscreen frame.
#include <memory>
#include <string>

#include "engine/Display.h"

namespace engine {

// A resizable window of the given size (points of the desktop, drawable may be larger).
std::unique_ptr<Display> openSdlWindow(int width, int height, bool fullscreen, std::string& error);
// The same window drawing through OpenGL ES 2 on a GL ES context of its own.
std::unique_ptr<Display> openSdlGlesWindow(int width, int height, bool fullscreen,
                                           std::string& error);
// An offscreen frame drawn by the software renderer.
std::unique_ptr<Display> openSdlHeadless(int width, int height, std::string& error);

}  // namespace engine
