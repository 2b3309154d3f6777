/* Test-only: a GL ES 2 context on Mesa's surfaceless EGL platform (a pbuffer on the default
 * display where that platform is missing), current on the calling thread and drawing into a
 * framebuffer object of the frame's size, standing in for the Android renderer's surface. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>
#include <stdio.h>
#include <stdlib.h>

static EGLDisplay display = EGL_NO_DISPLAY;
static EGLContext context = EGL_NO_CONTEXT;
static EGLSurface surface = EGL_NO_SURFACE;
static GLuint framebuffer, colour;
static int frameWidth, frameHeight;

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
    if (display == EGL_NO_DISPLAY) return fprintf(stderr, "egl: no display\n"), 0;
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE,
                             8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, wanted, &config, 1, &count) ||
        count < 1)
        return fprintf(stderr, "egl: no GL ES 2 configuration (0x%x)\n", eglGetError()), 0;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) return fprintf(stderr, "egl: no context\n"), 0;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, size);
        if (!eglMakeCurrent(display, surface, surface, context))
            return fprintf(stderr, "egl: cannot make the context current\n"), 0;
    }
    return 1;
}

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

JNIEXPORT jboolean JNICALL Java_com_brackvale_wendlow_EglTestContext_open(JNIEnv* env, jclass cls,
                                                                          jint width,
                                                                          jint height) {
    frameWidth = width;
    frameHeight = height;
    return makeCurrent(width, height) && makeFramebuffer(width, height);
}

/* The context dies with everything in it, as when Android drops the surface's context. */
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_EglTestContext_close(JNIEnv* env, jclass cls) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    surface = EGL_NO_SURFACE;
    context = EGL_NO_CONTEXT;
    framebuffer = colour = 0;
}

/* The frame as RGBA, rows top first (GL's first row is the bottom one). */
JNIEXPORT jbyteArray JNICALL Java_com_brackvale_wendlow_EglTestContext_readPixels(JNIEnv* env,
                                                                                 jclass cls) {
    const size_t row = (size_t)frameWidth * 4;
    unsigned char* pixels = malloc(row * (size_t)frameHeight);
    if (!pixels) return NULL;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    jbyteArray out = (*env)->NewByteArray(env, (jsize)(row * (size_t)frameHeight));
    for (int y = 0; out && y < frameHeight; ++y)
        (*env)->SetByteArrayRegion(env, out, (jsize)(row * (size_t)y), (jsize)row,
                                   (const jbyte*)(pixels + row * (size_t)(frameHeight - 1 - y)));
    free(pixels);
    return out;
}

JNIEXPORT jstring JNICALL Java_com_brackvale_wendlow_EglTestContext_renderer(JNIEnv* env,
                                                                            jclass cls) {
    const GLubyte* name = glGetString(GL_RENDERER);
    return (*env)->NewStringUTF(env, name ? (const char*)name : "none");
}
