/* Test-only: a GL ES 2 context on Mesa's surfaceless EGL platform (a pbuffer on the default
 * display where that platform is missing), current on the calling thread and drawing into a
 * framebuffer object of the frame's size, standing in for the Android renderer's surface. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the context and its framebuffer current; 0 (with a line on stderr) when EGL cannot. */
int eglOffscreenOpen(int width, int height);
/* Destroys the context and everything in it, as when Android drops the surface's context. */
void eglOffscreenClose(void);
/* The frame as RGBA into `rgba` (width × height × 4 bytes), rows top first. */
void eglOffscreenRead(unsigned char* rgba);
/* The GL renderer's name. */
const char* eglOffscreenRenderer(void);

#ifdef __cplusplus
}
#endif
