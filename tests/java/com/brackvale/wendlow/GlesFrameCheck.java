package com.brackvale.wendlow;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * Plays a headless runner script through the native library on a real GL ES 2 context, on a
 * render thread of its own as on Android, and compares every shot read back from GL with the
 * software renderer's shot of the same frame. The comment line "# lose context" destroys the
 * context there, makes a new one and calls nativeInit again, as a phone does after a pause.
 *
 * Usage: GlesFrameCheck LIBRARY EGL_HELPER SCRIPT REFERENCE_DIR OUT_DIR WIDTH HEIGHT
 */
public final class GlesFrameCheck {
    // A pixel differs when a channel lies further than this outside the range of the reference's
    // pixel and its eight neighbours: filtering moves edges by a fraction of a pixel, the two
    // rasterisers round differently, but a missing, moved or wrongly blended sprite shows.
    private static final int CHANNEL_TOLERANCE = 24;
    private static final double MAX_DIFFERING_SHARE = 0.005;
    private static final double MAX_MEAN_DIFFERENCE = 6.0;

    private final int width;
    private final int height;
    private final File references;
    private final File out;
    private int failures;

    private GlesFrameCheck(int width, int height, File references, File out) {
        this.width = width;
        this.height = height;
        this.references = references;
        this.out = out;
    }

    public static void main(String[] args) throws Exception {
        System.load(args[1]);
        System.load(args[0]);
        List<String> script = Files.readAllLines(new File(args[2]).toPath());
        GlesFrameCheck check = new GlesFrameCheck(Integer.parseInt(args[5]),
                Integer.parseInt(args[6]), new File(args[3]), new File(args[4]));
        final Throwable[] thrown = new Throwable[1];
        Thread renderThread = new Thread(() -> {
            try {
                check.play(script);
            } catch (Throwable t) {
                thrown[0] = t;
            }
        }, "GLThread");
        renderThread.start();
        renderThread.join();
        if (thrown[0] != null) {
            thrown[0].printStackTrace();
            System.exit(1);
        }
        System.out.println("gles-check: " + check.failures + " frame(s) differ");
        System.exit(check.failures == 0 ? 0 : 1);
    }

    private void openContext() {
        if (!EglTestContext.open(width, height)) {
            throw new IllegalStateException("no GL ES 2 context from EGL");
        }
        System.out.println("gles-check: context " + EglTestContext.renderer());
    }

    private void play(List<String> script) throws IOException {
        openContext();
        WendlowRenderer.nativeInit(width, height);
        for (String raw : script) {
            String line = raw.trim();
            if (line.equals("# lose context")) {
                EglTestContext.close();
                openContext();
                WendlowRenderer.nativeInit(width, height);
                continue;
            }
            int hash = line.indexOf('#');
            if (hash >= 0) {
                line = line.substring(0, hash).trim();
            }
            if (!line.isEmpty()) {
                run(line.split("\\s+"));
            }
        }
        EglTestContext.close();
    }

    private static void frames(long n) {
        for (long i = 0; i < n; i++) {
            WendlowRenderer.nativeRender();
        }
    }

    // Window points (320 x 480, origin bottom left) to the frame's pixels (origin top left).
    private float[] toPixels(String x, String y) {
        float scale = Math.max(width / 320f, height / 480f);
        float offsetX = (width - 320 * scale) / 2;
        float offsetY = (height - 480 * scale) / 2;
        return new float[] {offsetX + Float.parseFloat(x) * scale,
            height - (offsetY + Float.parseFloat(y) * scale)};
    }

    private void touch(char phase, String x, String y) {
        float[] p = toPixels(x, y);
        if (phase == 'b') {
            WendlowRenderer.nativeTouchesBegin(0, p[0], p[1]);
        } else if (phase == 'm') {
            WendlowRenderer.nativeTouchesMove(0, p[0], p[1]);
        } else {
            WendlowRenderer.nativeTouchesEnd(0, p[0], p[1]);
        }
        frames(1);
    }

    private void run(String[] c) throws IOException {
        switch (c[0]) {
            case "wait": frames(Math.round(Double.parseDouble(c[1]) * 60.0)); break;
            case "frames": frames(Long.parseLong(c[1])); break;
            case "down": touch('b', c[1], c[2]); break;
            case "move": touch('m', c[1], c[2]); break;
            case "up": touch('e', c[1], c[2]); break;
            case "tap":
                touch('b', c[1], c[2]);
                touch('e', c[1], c[2]);
                break;
            case "drag": {
                int steps = c.length > 5 ? Integer.parseInt(c[5]) : 10;
                double x1 = Double.parseDouble(c[1]), y1 = Double.parseDouble(c[2]);
                double x2 = Double.parseDouble(c[3]), y2 = Double.parseDouble(c[4]);
                touch('b', c[1], c[2]);
                for (int i = 1; i <= steps; i++) {
                    double t = (double) i / steps;
                    touch('m', String.valueOf(x1 + (x2 - x1) * t), String.valueOf(y1 + (y2 - y1) * t));
                }
                touch('e', c[3], c[4]);
                break;
            }
            case "shot": compare(c[1]); break;
            default: throw new IllegalArgumentException("the check cannot play: " + c[0]);
        }
    }

    private void compare(String name) throws IOException {
        byte[] rgba = EglTestContext.readPixels();
        BufferedImage drawn = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int i = 0; i < width * height; i++) {
            int r = rgba[i * 4] & 255, g = rgba[i * 4 + 1] & 255, b = rgba[i * 4 + 2] & 255;
            drawn.setRGB(i % width, i / width, (r << 16) | (g << 8) | b);
        }
        ImageIO.write(drawn, "png", new File(out, name));
        BufferedImage reference = ImageIO.read(new File(references, name));
        if (reference == null || reference.getWidth() != width || reference.getHeight() != height) {
            System.out.println("gles-check: " + name + ": no reference picture of " + width + "x" + height);
            failures++;
            return;
        }
        int[] ours = drawn.getRGB(0, 0, width, height, null, 0, width);
        int[] theirs = reference.getRGB(0, 0, width, height, null, 0, width);
        long differing = 0;
        double sum = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                int a = ours[y * width + x];
                sum += difference(a, theirs[y * width + x]);
                if (outsideNeighbours(a, theirs, x, y)) {
                    differing++;
                }
            }
        }
        double share = (double) differing / (width * height);
        double mean = sum / ((double) width * height);
        boolean same = share <= MAX_DIFFERING_SHARE && mean <= MAX_MEAN_DIFFERENCE;
        System.out.printf("gles-check: %s %s: %.3f%% of pixels differ, mean difference %.2f%n",
                name, same ? "same" : "DIFFERENT", share * 100, mean);
        if (!same) {
            failures++;
        }
    }

    private static int difference(int a, int b) {
        int sum = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            sum += Math.abs(((a >> shift) & 255) - ((b >> shift) & 255));
        }
        return sum / 3;
    }

    private boolean outsideNeighbours(int pixel, int[] reference, int x, int y) {
        for (int shift = 0; shift <= 16; shift += 8) {
            int low = 255, high = 0;
            for (int ny = Math.max(0, y - 1); ny <= Math.min(height - 1, y + 1); ny++) {
                for (int nx = Math.max(0, x - 1); nx <= Math.min(width - 1, x + 1); nx++) {
                    int v = (reference[ny * width + nx] >> shift) & 255;
                    low = Math.min(low, v);
                    high = Math.max(high, v);
                }
            }
            int v = (pixel >> shift) & 255;
            if (v < low - CHANNEL_TOLERANCE || v > high + CHANNEL_TOLERANCE) {
                return true;
            }
        }
        return false;
    }
}
