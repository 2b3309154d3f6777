"""How loud a sound is and how high its true peak goes, measured the same way by the generator
(to level what it makes) and by assetgen.voicecheck (to judge the built pack)."""

import array
import re
import subprocess

RATE = 44100


def decode(path):
    """A sound file as mono 32-bit float samples at 44.1 kHz, as the game's decoder sees it."""
    out = subprocess.run(
        ["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "f32le", "-ac", "1", "-ar", str(RATE), "-"],
        capture_output=True,
        check=True,
    )
    return array.array("f", out.stdout)


def measure(samples):
    """(integrated loudness in LUFS, true peak in dBTP) of mono float samples at 44.1 kHz. A
    sound shorter than 3 s is measured repeated, so a click counts as loud as it is while it
    sounds rather than averaged with the gating's silence."""
    reps = 1 if len(samples) >= 3 * RATE else int(3 * RATE / max(1, len(samples))) + 1
    return _ebur128(["-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-"], (samples * reps).tobytes())


def measure_file(path, seconds):
    """The same for a sound file of the given length, read by ffmpeg itself."""
    loops = 0 if seconds >= 3 else int(3 / max(seconds, 1e-3))
    return _ebur128(["-stream_loop", str(loops), "-i", path], None)


def _ebur128(source, data):
    out = subprocess.run(
        ["ffmpeg", "-nostdin", "-hide_banner"] + source + ["-af", "ebur128=peak=true", "-f", "null", "-"],
        input=data,
        capture_output=True,
    )
    err = out.stderr.decode(errors="replace")
    summary = err[err.rfind("Summary:") :]
    lufs = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    peak = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if not lufs or not peak:
        raise RuntimeError("ffmpeg ebur128 gave no summary")
    return tuple(float(m.group(1).replace("-inf", "-99")) for m in (lufs, peak))
