package com.brackvale.wendlow;

/** A GL ES 2 context current on the calling thread, as the Android renderer thread has one. */
final class EglTestContext {
    private EglTestContext() {}

    /** Makes a context and a framebuffer of this size current; false when EGL cannot. */
    static native boolean open(int width, int height);
    /** Destroys the context and all in it. */
    static native void close();
    /** The frame as RGBA bytes, rows top first. */
    static native byte[] readPixels();
    static native String renderer();
}
