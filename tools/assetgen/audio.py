"""Voice lines (assetgen.voices), effects and music (sox), all encoded as AAC in .m4a (ffmpeg).

Every sound is brought to its family's loudness (EBU R128, LUFS), and its true peak after AAC
encoding and decoding is kept under a ceiling. Loops are cut to a whole number of AAC frames and
cross-faded end into start, so they repeat without a click.
"""

import array
import json
import os
import re
import shlex
import wave

from assetgen import music, voices
from assetgen.asset import Asset, bytes_asset, run
from assetgen.captions import read_table, translations
from assetgen.loudness import measure_file

RATE = 44100
AAC_FRAME = 1024
# Voices on top, effects under them (they play while a line speaks), the music well under both
# (the mixer lowers it further while a line plays).
LOUDNESS_LUFS = {"voice": -18.0, "effect": -24.0, "music": -30.0}
TRUE_PEAK_CEILING = -1.5  # dBTP after decoding: a margin under the -1 dBTP the pack promises
LOOP_FADE_S = 0.25


def sounds(assets_dir):
    base = os.path.join(assets_dir, "sounds")
    speakers = voices.speakers(base)
    rows = voices.lines(base)
    for name, who, kind, text in rows:
        recipe = voices.recipe(_speaker(speakers, who, name), kind, text)
        yield _sound(name, "voice", f"voice line: {text}", recipe, "assets/sounds/voices.tsv")
    yield from _translated_voices(base, speakers, rows, translations(assets_dir))
    for row in _rows(os.path.join(base, "effects.tsv")):
        name, mode, seconds, level, purpose, chain = row
        yield _sound(
            name,
            "effect",
            purpose,
            {"mode": mode, "seconds": float(seconds), "level": float(level), "chain": chain},
            "assets/sounds/effects.tsv",
        )
    yield _voice_licences(os.path.join(base, "licences"))
    yield _sound(
        "BG.m4a",
        "music",
        "background music loop",
        {"mode": "music", "level": 0.0, "music": music.recipe()},
        "tools/assetgen/music.py",
    )


def _translated_voices(base, speakers, rows, words):
    """The same lines in each language the pack speaks, in a folder named by the language, by
    espeak-ng with each speaker's own variant, shaped into the speaker's voice as in English."""
    for lang, (espeak_voice, speed, spoken, _why) in read_table(os.path.join(base, "languages.tsv")).items():
        if spoken != "yes":
            continue
        for name, who, kind, english in rows:
            text = words[name][lang]
            if text == english:  # no translation: the English file serves
                continue
            recipe = voices.recipe(speakers[who], kind, text, lang, espeak_voice, speed)
            yield _sound(
                f"{lang}/{name}", "voice", f"voice line ({lang}): {text}", recipe, "assets/sounds/translations.tsv"
            )


def _speaker(speakers, who, name):
    if who not in speakers:
        raise SystemExit(f"assetgen: voices.tsv gives {name!r} an unknown speaker {who!r}")
    return speakers[who]


def _voice_licences(folder):
    """The speech engines' licences travel with the lines they speak, as voices.LICENSE.txt."""
    parts = []
    for name in ["README.txt"] + sorted(n for n in os.listdir(folder) if n != "README.txt"):
        with open(os.path.join(folder, name), "rb") as f:
            parts.append(f"==> {name} <==\n".encode() + f.read())
    return bytes_asset(
        "voices.LICENSE.txt",
        "licence",
        "licences of the speech engines that speak the voice lines",
        b"\n".join(parts),
        "assets/sounds/licences",
    )


def _rows(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")


def _sound(name, family, purpose, recipe, source):
    key = json.dumps(
        {"family": family, **recipe, "lufs": LOUDNESS_LUFS[family], "ceiling": TRUE_PEAK_CEILING, "fade": LOOP_FADE_S},
        sort_keys=True,
    )

    def build(out_path, scratch):
        raw = os.path.join(scratch, "raw.wav")
        if family == "voice":
            voices.speak(recipe, raw, scratch)
        elif family == "music":
            _music(recipe["music"], raw, scratch)
        else:
            _effect(recipe, raw)
        if recipe.get("mode") == "loop":
            _make_seamless(raw)
        frames = _frames(raw)
        _level_and_encode(
            raw,
            out_path,
            LOUDNESS_LUFS[family] + recipe.get("level", 0.0),
            frames / RATE,
            scratch,
            limit_peaks=family == "voice",
        )
        if recipe.get("mode") in ("loop", "music"):
            _check_seamless(out_path, frames)
        return f"{frames / RATE:.2f}s"

    # Voice lines are a kind of their own: the mixer lowers the music under them.
    return Asset(name, "voice" if family == "voice" else "sound", purpose, key, build, source)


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
        rest = chain[chain.index("|") + 1 :] if "|" in chain else []
        run(
            ["sox", "-R", spoken, "-r", str(RATE), "-c", "1", "-b", "16", out]
            + rest
            + ["trim", "0", f"{seconds:.5f}", "pad", "0", f"{seconds:.5f}", "trim", "0", f"{seconds:.5f}"]
        )
        return
    run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out] + chain + ["trim", "0", f"{seconds:.5f}"])


def _fill(chain, seconds, loop_samples):
    """Replaces {len}, {hz:K} (K whole cycles in the loop) and {cycle:K} (a K-th of the loop)."""
    chain = chain.replace("{len}", f"{seconds:.5f}")
    chain = re.sub(r"\{hz:([\d.]+)\}", lambda m: f"{float(m.group(1)) * RATE / loop_samples:.5f}", chain)
    return re.sub(r"\{cycle:([\d.]+)\}", lambda m: f"{loop_samples / RATE / float(m.group(1)):.6f}", chain)


def _music(recipe, out, scratch):
    parts = []
    for i, (_track, chain) in enumerate(recipe["tracks"]):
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


def _level_and_encode(src, dst, lufs_target, seconds, scratch, limit_peaks=False):
    """Brings the sound to its loudness (as far as its peaks allow) and encodes it; when the
    decoded file's true peak is over the ceiling, the gain comes down by the excess and it is
    encoded again. With limit_peaks, peaks that would keep the sound under its loudness are
    limited instead, so that every voice line reaches the same loudness."""
    lufs, peak = measure_file(src, seconds)
    gain = min(lufs_target - lufs, TRUE_PEAK_CEILING - 0.5 - peak)
    if limit_peaks and lufs_target - lufs > gain + 0.2:
        _encode_under_ceiling(
            lambda cut: _limited(src, lufs_target - lufs, TRUE_PEAK_CEILING - 1.0 - cut, scratch),
            dst,
            seconds,
            margin=0.2,
        )
        return
    levelled = os.path.join(scratch, "level.wav")

    def level(cut):
        run(["sox", "-R", src, "-b", "16", levelled, "gain", f"{gain - cut:.2f}"])
        return levelled

    _encode_under_ceiling(level, dst, seconds, margin=0.1)


def _limited(src, gain_db, limit_db, scratch):
    """The sound with `gain_db` of gain and its peaks held at `limit_db` by a look-ahead limiter
    (quick attack, short release, no delay added)."""
    out = os.path.join(scratch, "limited.wav")
    limiter = f"volume={gain_db:.2f}dB,alimiter=limit={10 ** (limit_db / 20):.4f}:attack=2:release=40"
    _ffmpeg(src, out, ["-af", limiter + ":level=disabled:latency=1", "-c:a", "pcm_s16le"])
    return out


def _encode_under_ceiling(make, dst, seconds, margin):
    """Encodes make(cut), starting with no cut, until the decoded file's true peak is under the
    ceiling; each try cuts by the excess (plus a margin) more. AAC puts back part of what a limiter
    takes off the peaks, so limited sounds need this too."""
    cut = 0.0
    for _ in range(6):
        _encode(make(cut), dst)
        _, peak = measure_file(dst, seconds)
        if peak <= TRUE_PEAK_CEILING:
            return
        cut += peak - TRUE_PEAK_CEILING + margin
    raise RuntimeError(f"true peak stays at {peak:.1f} dBTP")


def _frames(path):
    with wave.open(path, "rb") as w:
        return w.getnframes()


def _encode(src, dst):
    aac = ["-c:a", "aac", "-b:a", "96k", "-ar", str(RATE), "-ac", "1"]
    _ffmpeg(src, dst, aac + ["-map_metadata", "-1", "-f", "ipod"])


def _ffmpeg(src, dst, options):
    """One ffmpeg run from src to dst, bit-exact: no version or time stamp in the output."""
    quiet = ["ffmpeg", "-nostdin", "-loglevel", "error", "-y"]
    run(quiet + ["-i", src] + options + ["-fflags", "+bitexact", "-flags:a", "+bitexact", dst])
