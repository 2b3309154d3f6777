"""Voice lines (espeak-ng), effects and music (sox), all encoded as AAC in .m4a (ffmpeg).

Every sound is brought to a common loudness (an RMS target with a peak ceiling) so no line is much
louder than another. Loops are cut to a whole number of AAC frames and cross-faded end into start,
so they repeat without a click.
"""
import array
import json
import os
import re
import shlex
import wave

from asset import Asset, run

RATE = 44100
AAC_FRAME = 1024
RMS_TARGET_DB = {"voice": -17.0, "effect": -19.0, "music": -19.0}
PEAK_CEILING_DB = -1.5
LOOP_FADE_S = 0.25


def sounds(assets_dir):
    base = os.path.join(assets_dir, "sounds")
    for row in _rows(os.path.join(base, "voices.tsv")):
        name, voice, pitch, speed, text = row
        yield _sound(name, "voice", f"voice line: {text}", {"voice": voice, "pitch": pitch, "speed": speed, "text": text},
                     "assets/sounds/voices.tsv")
    for row in _rows(os.path.join(base, "effects.tsv")):
        name, mode, seconds, level, purpose, chain = row
        yield _sound(name, "effect", purpose, {"mode": mode, "seconds": float(seconds), "level": float(level), "chain": chain},
                     "assets/sounds/effects.tsv")
    import music  # the melody lives with the other sound sources
    yield _sound("BG.m4a", "music", "background music loop", {"mode": "music", "level": 0.0, "music": music.recipe()},
                 "assets/sounds/music.py")


def _rows(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")


def _sound(name, family, purpose, recipe, source):
    key = json.dumps({"family": family, **recipe, "rms": RMS_TARGET_DB[family], "fade": LOOP_FADE_S}, sort_keys=True)

    def build(out_path, scratch):
        raw = os.path.join(scratch, "raw.wav")
        if family == "voice":
            _speak(recipe, raw, scratch)
        elif family == "music":
            _music(recipe["music"], raw, scratch)
        else:
            _effect(recipe, raw)
        if recipe.get("mode") == "loop":
            _make_seamless(raw)
        levelled = os.path.join(scratch, "level.wav")
        _level(raw, levelled, RMS_TARGET_DB[family] + recipe.get("level", 0.0))
        frames = _frames(levelled)
        _encode(levelled, out_path)
        if recipe.get("mode") in ("loop", "music"):
            _check_seamless(out_path, frames)
        return f"{frames / RATE:.2f}s"
    # Voice lines are a kind of their own: the mixer lowers the music under them.
    return Asset(name, "voice" if family == "voice" else "sound", purpose, key, build, source)


def _speak(r, out, scratch):
    spoken = os.path.join(scratch, "espeak.wav")
    run(["espeak-ng", "-v", r["voice"], "-p", r["pitch"], "-s", r["speed"], "-w", spoken, r["text"]])
    # A little air around the line, the low rumble cut, a soft top end.
    run(["sox", "-R", spoken, "-r", str(RATE), "-c", "1", "-b", "16", out, "highpass", "90", "treble", "-2",
         "pad", "0.05", "0.12", "fade", "t", "0.01", "-0", "0.05"])


def _effect(r, out):
    seconds = r["seconds"]
    n = _loop_samples(seconds)
    if r["mode"] == "loop":
        seconds = n / RATE + LOOP_FADE_S
    chain = shlex.split(_fill(r["chain"], seconds, n))
    if chain and chain[0] == "espeak":  # a sung voice processed by sox: "espeak VOICE PITCH SPEED TEXT | sox effects"
        voice, pitch, speed, text = chain[1:5]
        spoken = out + ".spoken.wav"
        run(["espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-w", spoken, text])
        rest = chain[chain.index("|") + 1:] if "|" in chain else []
        run(["sox", "-R", spoken, "-r", str(RATE), "-c", "1", "-b", "16", out] + rest + ["trim", "0", f"{seconds:.5f}", "pad", "0", f"{seconds:.5f}", "trim", "0", f"{seconds:.5f}"])
        return
    run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out] + chain + ["trim", "0", f"{seconds:.5f}"])


def _fill(chain, seconds, loop_samples):
    """Replaces {len}, {hz:K} (K whole cycles in the loop) and {cycle:K} (a K-th of the loop)."""
    chain = chain.replace("{len}", f"{seconds:.5f}")
    chain = re.sub(r"\{hz:([\d.]+)\}", lambda m: f"{float(m.group(1)) * RATE / loop_samples:.5f}", chain)
    return re.sub(r"\{cycle:([\d.]+)\}", lambda m: f"{loop_samples / RATE / float(m.group(1)):.6f}", chain)


def _music(recipe, out, scratch):
    parts = []
    for i, (track, chain) in enumerate(recipe["tracks"]):
        path = os.path.join(scratch, f"track{i}.wav")
        run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", path] + shlex.split(chain))
        parts.append(path)
    n = recipe["loop_samples"]
    run(["sox", "-R", "-m"] + parts + ["-b", "16", out, "trim", f"{n}s", f"{n}s"])


def _loop_samples(seconds):
    return max(1, round(seconds * RATE / AAC_FRAME)) * AAC_FRAME


def _make_seamless(path):
    """Cuts the sound to a whole number of AAC frames and fades its tail into its head, so the
    last sample leads straight into the first."""
    with wave.open(path, "rb") as w:
        params = w.getparams()
        data = array.array("h", w.readframes(w.getnframes()))
    fade = int(LOOP_FADE_S * RATE)
    n = (len(data) - fade) // AAC_FRAME * AAC_FRAME
    if n <= fade:
        raise RuntimeError("loop too short to cross-fade")
    out = array.array("h", data[:n])
    for i in range(fade):
        t = i / fade
        out[i] = int(round(data[i] * t + data[n + i] * (1.0 - t)))
    # Start the loop where the wave is quiet and flat: the encoder's edges then meet near zero.
    k = min(range(n), key=lambda i: abs(out[i]) + abs(out[i] - out[i - 1]))
    out = out[k:] + out[:k]
    with wave.open(path, "wb") as w:
        w.setparams(params)
        w.writeframes(out.tobytes())


def _check_seamless(path, frames):
    """Decodes the encoded loop as a player would and checks that its last sample leads into its
    first no more steeply than the sound's ordinary sample-to-sample steps."""
    raw = run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "1", "-"]).stdout
    pcm = array.array("h", raw)
    if len(pcm) != frames:
        raise RuntimeError(f"loop decodes to {len(pcm)} samples, made {frames}")
    steps = sorted(abs(pcm[i + 1] - pcm[i]) for i in range(0, len(pcm) - 1, 7))
    typical = steps[int(len(steps) * 0.99)]
    if abs(pcm[0] - pcm[-1]) > max(1.5 * typical, 64):
        raise RuntimeError(f"loop clicks at its end ({abs(pcm[0] - pcm[-1])} against steps of {typical})")


def _stats(path):
    err = run(["sox", path, "-n", "stats"]).stderr.decode()
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", err).group(1).replace("-inf", "-99"))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", err).group(1).replace("-inf", "-99"))
    return rms, peak


def _level(src, dst, rms_target):
    rms, peak = _stats(src)
    gain = min(rms_target - rms, PEAK_CEILING_DB - peak)
    run(["sox", "-R", src, "-b", "16", dst, "gain", f"{gain:.2f}"])


def _frames(path):
    with wave.open(path, "rb") as w:
        return w.getnframes()


def _encode(src, dst):
    run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", src, "-c:a", "aac", "-b:a", "96k", "-ar", str(RATE),
         "-ac", "1", "-fflags", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1", "-f", "ipod", dst])
