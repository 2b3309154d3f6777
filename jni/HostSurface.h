#pragma once
// Where the native library draws when no host has given it a render device (the library on a
// desktop JVM: an offscreen software frame), and what it reads from the environment:
// WENDLOW_FIXED_STEP=1 makes every frame exactly 1/60 s, WENDLOW_TRACE=1 writes the trace to
// standard output, WENDLOW_ASSETS overrides the asset folder.

void configureHostFromEnvironment();
void ensureHostSurface(int width, int height);
// Seconds the next frame advances.
float nextFrameStep();
