/* The JVM's door to the test-only EGL context (EglTestContext.java). */
#include <jni.h>
#include <stdlib.h>

#include "EglOffscreen.h"

/* Open sets these and readPixels sizes its buffer from them, so they must stay equal to the size
   handed to eglOffscreenOpen. */
static int frameWidth, frameHeight;

JNIEXPORT jboolean JNICALL Java_com_brackvale_wendlow_EglTestContext_open(JNIEnv* env, jclass cls,
                                                                          jint width, jint height) {
    frameWidth = width;
    frameHeight = height;
    return (jboolean)eglOffscreenOpen(width, height);
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_EglTestContext_close(JNIEnv* env, jclass cls) {
    eglOffscreenClose();
}

JNIEXPORT jbyteArray JNICALL Java_com_brackvale_wendlow_EglTestContext_readPixels(JNIEnv* env,
                                                                                  jclass cls) {
    /* Four bytes per pixel, so 320 x 480 needs 614400. The product is formed in size_t before it
       is narrowed to jsize. */
    const jsize size = (jsize)((size_t)frameWidth * (size_t)frameHeight * 4);
    unsigned char* pixels = malloc((size_t)size);
    if (!pixels) return NULL;
    eglOffscreenRead(pixels);
    jbyteArray out = (*env)->NewByteArray(env, size);
    /* NewByteArray returns NULL with an exception pending, so the copy is skipped, yet the native
       buffer is still freed. */
    if (out) (*env)->SetByteArrayRegion(env, out, 0, size, (const jbyte*)pixels);
    free(pixels);
    return out;
}

JNIEXPORT jstring JNICALL Java_com_brackvale_wendlow_EglTestContext_renderer(JNIEnv* env,
                                                                             jclass cls) {
    return (*env)->NewStringUTF(env, eglOffscreenRenderer());
}
