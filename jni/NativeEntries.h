#pragma once
// The two entries the Android host calls, and the renderer glue its Java side drives. The
// desktop host calls the same functions (with no virtual machine), so both start alike.
#include <jni.h>

extern "C" {
// The library is loaded; stores the virtual machine for calls into Java.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
// The drawing surface exists (again): the first call starts the game, a later one restores it.
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(JNIEnv* env,
                                                                             jclass cls, jint width,
                                                                             jint height);

// Whether the frame presented a new picture (false: the one on show stays).
JNIEXPORT jboolean JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeRender(JNIEnv* env,
                                                                                   jclass cls);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesBegin(
    JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesMove(
    JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesEnd(
    JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeKeyBack(JNIEnv* env,
                                                                                jclass cls);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeOnPause(JNIEnv* env,
                                                                                jclass cls);
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeOnResume(JNIEnv* env,
                                                                                 jclass cls);
}
