"""The areas of a colouring page: the connected runs of its non-line pixels (alpha under 128), as
the paint screen's fill sees them. For checking the pages and for a coloured review picture."""

import struct
import subprocess
import zlib

OPEN = 128  # a pixel with less alpha than this is not a line


def read_rgba(path):
    """(width, height, RGBA bytes) of a PNG, decoded by ffmpeg."""
    probe = subprocess.run(
        [
            "ffprobe",
            "-v",
            "error",
            "-select_streams",
            "v:0",
            "-show_entries",
            "stream=width,height",
            "-of",
            "csv=p=0",
            path,
        ],
        capture_output=True,
        text=True,
        check=True,
    )
    w, h = (int(v) for v in probe.stdout.strip().split(","))
    raw = subprocess.run(
        ["ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgba", "-"],
        capture_output=True,
        check=True,
    ).stdout
    if len(raw) != w * h * 4:
        raise ValueError(f"{path}: {len(raw)} bytes of pixels for {w} x {h}")
    return w, h, raw


class Areas:
    """label[i]: the area of pixel i (row-major, y down), 0 on a line; sizes[k]: pixels of area k."""

    def __init__(self, w, h, rgba):
        self.w, self.h = w, h
        alpha = rgba[3::4]
        self.label = [0] * (w * h)
        self.sizes = [0]
        self.touches_border = [False]
        for start in range(w * h):
            if alpha[start] < OPEN and not self.label[start]:
                self._flood(start, alpha)

    def _flood(self, start, alpha):
        w, h, label = self.w, self.h, self.label
        k = len(self.sizes)
        size, border = 0, False
        label[start] = k
        todo = [start]
        while todo:
            i = todo.pop()
            size += 1
            x, y = i % w, i // w
            if x in (0, w - 1) or y in (0, h - 1):
                border = True
            for j, ok in ((i - 1, x > 0), (i + 1, x < w - 1), (i - w, y > 0), (i + w, y < h - 1)):
                if ok and not label[j] and alpha[j] < OPEN:
                    label[j] = k
                    todo.append(j)
        self.sizes.append(size)
        self.touches_border.append(border)

    def at(self, x, y):
        return self.label[y * self.w + x]


def coloured(areas, rgba, colours):
    """RGBA bytes of the page with area k filled in colours[k] (RGB; white when missing) and the
    lines laid over the fills."""
    out = bytearray(len(rgba))
    for i, k in enumerate(areas.label):
        r, g, b = colours.get(k, (255, 255, 255))
        a = rgba[4 * i + 3] / 255
        out[4 * i : 4 * i + 4] = bytes(
            (
                round(r + (rgba[4 * i] - r) * a),
                round(g + (rgba[4 * i + 1] - g) * a),
                round(b + (rgba[4 * i + 2] - b) * a),
                255,
            )
        )
    return bytes(out)


def write_png(path, w, h, rgba):
    rows = b"".join(b"\0" + rgba[y * w * 4 : (y + 1) * w * 4] for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        f.write(chunk(b"IEND", b""))


def area_colours(areas, rgba):
    """{area: its most common colour (RGBA) in a picture of the same size}."""
    counts = {}
    for i, k in enumerate(areas.label):
        if k:
            colour = rgba[4 * i : 4 * i + 4]
            per = counts.setdefault(k, {})
            per[colour] = per.get(colour, 0) + 1
    return {k: max(per, key=per.get) for k, per in counts.items()}
