package com.brackvale.wendlow;

/**
 * Drives the native library headless the way the Android renderer would: load it, create the
 * surface, render frames, touch, press back, pause and resume, re-create the surface. The
 * library writes its trace to standard output (WENDLOW_TRACE=1) for the test to read.
 *
 * Usage: java com.brackvale.wendlow.WendlowDriver /path/to/libwendlow.so
 */
public final class WendlowDriver {
    private WendlowDriver() {}

    private static void frames(int n) {
        for (int i = 0; i < n; i++) {
            WendlowRenderer.nativeRender();
        }
    }

    private static void mark(String what) {
        System.out.flush();
        System.out.println("java-host: " + what);
        System.out.flush();
    }

    public static void main(String[] args) {
        System.load(args[0]);
        mark("loaded");
        WendlowRenderer.nativeInit(640, 960);
        frames(90);
        // A tap in the middle of the frame, then the back key after the title's first second.
        WendlowRenderer.nativeTouchesBegin(0, 320f, 480f);
        frames(1);
        WendlowRenderer.nativeTouchesMove(0, 330f, 470f);
        frames(1);
        WendlowRenderer.nativeTouchesEnd(0, 330f, 470f);
        frames(1);
        WendlowRenderer.nativeKeyBack();
        frames(2);
        mark("pause");
        WendlowRenderer.nativeOnPause();
        frames(10);
        mark("resume");
        WendlowRenderer.nativeOnResume();
        frames(10);
        mark("surface again");
        WendlowRenderer.nativeInit(640, 960);
        frames(10);
        mark("done");
    }
}
