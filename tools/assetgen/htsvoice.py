"""A festival HTS voice retuned to another pitch. The voice file's log-F0 stream holds, for every
state of every model, the mean of ln F0 (then its deltas, their variances and the voiced weight):
adding ln(ratio) to those means moves the whole voice by `ratio` while its vocoder still draws
the same vocal tract, which keeps the speech as clear as the voice's own."""

import math
import struct

_LF0_FLOATS = 7  # static, delta and delta-delta means, their three variances, the voiced weight


def retune(src, dst, ratio):
    with open(src, "rb") as f:
        data = f.read()
    marker = b"[DATA]\n"
    start = data.index(marker) + len(marker)
    header = data[:start].decode("ascii")
    fields = dict(line.split(":", 1) for line in header.splitlines() if ":" in line)
    states = int(fields["NUM_STATES"])
    first, last = (int(x) for x in fields["STREAM_PDF[LF0]"].split("-"))
    body = bytearray(data[start:])
    counts = struct.unpack_from(f"<{states}i", body, first)
    at = first + 4 * states
    if at + sum(counts) * _LF0_FLOATS * 4 != last + 1:
        raise RuntimeError(f"{src}: its log-F0 models are not laid out as expected")
    shift = math.log(ratio)
    for i in range(sum(counts)):
        where = at + i * _LF0_FLOATS * 4
        (mean,) = struct.unpack_from("<f", body, where)
        struct.pack_into("<f", body, where, mean + shift)
    with open(dst, "wb") as f:
        f.write(data[:start] + bytes(body))
