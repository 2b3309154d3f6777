"""How a voice line is delivered, measured the same way by the generator (to shape what it
speaks) and by assetgen.voicecheck (to judge the built pack): where its speech lies, how many
syllables its words hold, and the pitch of its voiced frames."""

import math
import os
import re
import statistics
import subprocess

RATE = 44100
PITCH_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pitch.praat")


def speech_span(samples, floor_db=-40.0):
    """Seconds from the start to the first and the last 10 ms that are within floor_db of the
    loudest 10 ms: the line's speech, without its lead-in and trailing silence."""
    w = RATE // 100
    energy = [sum(x * x for x in samples[i : i + w]) / w for i in range(0, max(1, len(samples) - w + 1), w)]
    top = max(energy) if energy else 0.0
    if top <= 0:
        return 0.0, 0.0
    loud = [i for i, e in enumerate(energy) if e >= top * 10 ** (floor_db / 10)]
    return loud[0] * w / RATE, (loud[-1] + 1) * w / RATE


# Kana that count as a beat of their own; the small ones (ゃ, ょ, ッ ...) join the one before,
# except the small tsu and the long-vowel mark, which hold a beat.
_KANA = re.compile(r"[\u3041-\u3096\u30a1-\u30fa\u30fc]")
_SMALL_KANA = set("ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ")
_VOWELS = re.compile(r"[aeiouyàâäéèêëîïôöùûüáíóúñœæ]+|[аеёиоуыэюя]+", re.IGNORECASE)


def syllables(text, lang="en"):
    """Syllables of the words as written: kana beats in Japanese, vowel letters in Russian, vowel
    groups elsewhere (with English's silent final e and the two-vowel "ia" of Brian and Ria)."""
    if lang == "ja":
        return sum(1 for ch in _KANA.findall(text) if ch not in _SMALL_KANA)
    count = 0
    for word in re.findall(r"[^\W\d_]+", text.lower()):
        groups = _VOWELS.findall(word)
        n = len(groups) if lang != "ru" else sum(len(g) for g in groups)  # every Russian vowel is one
        if lang == "en":
            n += sum(1 for g in groups if "ia" in g)
            if n > 1 and word.endswith("e") and not word.endswith(("le", "ee")):
                n -= 1
        elif lang == "fr" and n > 1 and re.search(r"[^aeiouy]es?$|[^aeiouy]ent$", word):
            n -= 1  # the mute e
        count += max(1, n) if groups else 0
    return count


def pitch_track(wav_path):
    """[(seconds, Hz)] of the voiced 10 ms frames of a sound file, by Praat's autocorrelation."""
    out = subprocess.run(["praat", "--run", PITCH_SCRIPT, os.path.abspath(wav_path)], capture_output=True, check=True)
    return [tuple(float(v) for v in line.split()) for line in out.stdout.decode().splitlines() if line.strip()]


def semitones(a, b):
    return 12 * math.log2(b / a)


def delivery(track, speech_seconds, words, lang="en"):
    """The measures a line is judged by: median pitch (Hz), the spread of its pitch from the 10th
    to the 90th percentile (semitones), how far its last third sits above its first two thirds
    (semitones) and its pace (syllables a second of speech)."""
    hz = sorted(f for _, f in track)
    if not hz:
        return {"median": 0.0, "range": 0.0, "rise": 0.0, "pace": 0.0}
    q = statistics.quantiles(hz, n=10) if len(hz) > 1 else [hz[0]] * 9
    start, end = track[0][0], track[-1][0]
    cut = start + (end - start) * 2 / 3
    head = [f for t, f in track if t < cut] or hz
    tail = [f for t, f in track if t >= cut] or hz
    return {
        "median": statistics.median(hz),
        "range": semitones(q[0], q[-1]),
        "rise": semitones(statistics.median(head), statistics.median(tail)),
        "pace": syllables(words, lang) / speech_seconds if speech_seconds > 0 else 0.0,
    }
