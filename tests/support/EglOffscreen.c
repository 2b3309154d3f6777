/*
 * Opens a GL ES 2 context without a window, lets the caller draw into a texture-backed framebuffer
 * and reads the picture back as RGBA. The context, framebuffer and size live in file-wide
 * variables, so one context is open at a time. A successful open must come before drawing or
 * reading, on the same thread, because a GL context is current per thread. Closing keeps the
 * display for the next open.
 */
#include "EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <stdio.h>

static EGLDisplay display = EGL_NO_DISPLAY;
static EGLContext context = EGL_NO_CONTEXT;
static EGLSurface surface = EGL_NO_SURFACE;
static GLuint framebuffer, colour;
static int frameWidth, frameHeight;

// Prefers Mesa's surfaceless platform, which needs no display server, and falls back to the
// default display if that is absent or fails to initialise.
static EGLDisplay openDisplay(void) {
    PFNEGLGETPLATFORMDISPLAYEXTPROC platformDisplay =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    EGLDisplay found = EGL_NO_DISPLAY;
    if (platformDisplay)
        found = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    if (found != EGL_NO_DISPLAY && eglInitialize(found, NULL, NULL)) return found;
    found = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return found != EGL_NO_DISPLAY && eglInitialize(found, NULL, NULL) ? found : EGL_NO_DISPLAY;
}

static int makeCurrent(int width, int height) {
    if (display == EGL_NO_DISPLAY) display = openDisplay();
    // The comma expression prints the message and then returns 0; the failures below do the same.
    if (display == EGL_NO_DISPLAY) return fprintf(stderr, "egl: no display\n"), 0;
    // Attribute and value pairs.
    // clang-format off
    const EGLint wanted[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, wanted, &config, 1, &count) ||
        count < 1)
        return fprintf(stderr, "egl: no GL ES 2 configuration (0x%x)\n", eglGetError()), 0;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) return fprintf(stderr, "egl: no context\n"), 0;
    // Tries without a surface first, which not every driver allows, then with a pbuffer. The
    // pbuffer only serves to make the context current, as drawing goes to the framebuffer object.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, size);
        if (!eglMakeCurrent(display, surface, surface, context))
            return fprintf(stderr, "egl: cannot make the context current\n"), 0;
    }
    return 1;
}

// Needs a current context. Leaves the framebuffer bound, so later drawing lands in it; it has
// colour only, no depth or stencil.
static int makeFramebuffer(int width, int height) {
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glViewport(0, 0, width, height);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

int eglOffscreenOpen(int width, int height) {
    frameWidth = width;
    frameHeight = height;
    return makeCurrent(width, height) && makeFramebuffer(width, height);
}

void eglOffscreenClose(void) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    surface = EGL_NO_SURFACE;
    context = EGL_NO_CONTEXT;
    // The GL objects go with their context, so only the names are cleared.
    framebuffer = colour = 0;
}

// The buffer must hold width * height * 4 bytes. The caller's framebuffer binding is restored
// afterwards.
void eglOffscreenRead(unsigned char* rgba) {
    const size_t row = (size_t)frameWidth * 4;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)bound);
    /* GL's first row is the bottom one. */
    for (int y = 0; y < frameHeight / 2; ++y) {
        // At height 480, row 0 swaps with 479 and finally 239 with 240. An odd height leaves its
        // middle row in place.
        unsigned char* a = rgba + row * (size_t)y;
        unsigned char* b = rgba + row * (size_t)(frameHeight - 1 - y);
        for (size_t i = 0; i < row; ++i) {
            const unsigned char t = a[i];
            a[i] = b[i];
            b[i] = t;
        }
    }
}

const char* eglOffscreenRenderer(void) {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? (const char*)name : "none";
}
