#pragma once
// Where the native library draws when no host has given it a render device: the GL ES 2 context
// current on the calling thread (the Android renderer's), or, on a machine without one, an
// offscreen frame its host knows how to make. And what it reads from the environment:
// WENDLOW_FIXED_STEP=1 makes every frame exactly 1/60 s, WENDLOW_TRACE=1 writes the trace to
// standard output, WENDLOW_ASSETS overrides the asset folder, WENDLOW_PROMO_HOST the promotion
// service's scheme://host[:port].

#include <functional>
#include <memory>
#include <string>

#include "engine/Display.h"

// How this host makes an offscreen frame when no GL ES 2 context is current (none: no fallback).
using OffscreenSurfaceMaker =
    std::function<std::unique_ptr<engine::Display>(int width, int height, std::string& error)>;
void setOffscreenSurfaceMaker(OffscreenSurfaceMaker maker);

void configureHostFromEnvironment();
// The host's surface has this size: the first time, the game starts on it; after a lost context
// or a resize the game goes on where it was, with its pictures uploaded anew.
void hostSurfaceReady(int width, int height);
// Before each frame: with GL, draw into the framebuffer bound now.
void beginHostFrame();
// Seconds the next frame advances.
float nextFrameStep();
