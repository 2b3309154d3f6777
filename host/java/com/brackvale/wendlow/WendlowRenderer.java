package com.brackvale.wendlow;

/**
 * The native side of the game's renderer: one call per frame, touches in pixels, the back key.
 * nativeRender answers whether the frame drew a new picture; when it did not, the one on show
 * is still right and the surface need not be swapped.
 */
public final class WendlowRenderer {
    private WendlowRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
