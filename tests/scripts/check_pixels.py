"""Checks chosen pixels of the PNG files a script wrote.

Each line of the table: FILE X Y R G B [TOLERANCE], X and Y in pixels from the top left; `#`
starts a comment. FILE is relative to the folder given. Only 8-bit RGB and RGBA PNG files are
read (what the runner's shots and the game's pictures are).
"""

import struct
import sys
import zlib
from pathlib import Path


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main(folder, table):
    pictures, failures, checked = {}, [], 0
    for number, text in enumerate(Path(table).read_text().splitlines(), 1):
        words = text.split("#", 1)[0].split()
        if not words:
            continue
        name, x, y, r, g, b = words[0], *map(int, words[1:6])
        tolerance = int(words[6]) if len(words) > 6 else 12
        if name not in pictures:
            pictures[name] = read_png(Path(folder) / name)
        width, height, channels, rows = pictures[name]
        got = tuple(rows[y][x * channels : x * channels + 3])
        checked += 1
        if any(abs(a - e) > tolerance for a, e in zip(got, (r, g, b), strict=True)):
            failures.append(f"{table}:{number}: {name} ({x},{y}) is {got}, not {(r, g, b)}")
    for failure in failures:
        print(failure)
    print(f"{checked - len(failures)} of {checked} pixels as expected")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
