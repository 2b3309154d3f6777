#!/usr/bin/env python3
"""Judges the built pack's voice lines as a listener would: can each line be told apart from all
the others, alone and over the music as the game mixes it, do lines clip, are they at one
loudness, and do lines talk over each other in the playthrough scripts.

It synthesises nothing. Recognition is closed-set: an offline recogniser (pocketsphinx, Debian's
en-us model) writes down what it hears, and the line whose pronunciation is nearest to that
transcript is the answer. Only English has a recogniser; other languages get the measurements.

    cd tools && python3 -m assetgen.voicecheck [--pack build/debug/assets] [--lang en]
                  [--trace T.txt [--capture C.wav]]... [--play SCRIPT...]

--trace/--capture: a headless run's trace and its `--audio-out` capture (44.1 kHz stereo, 735
samples per 1/60 s frame, in step with the trace's times); each voice line the trace plays is cut
out of the capture at its trace time and recognised there. --play runs scripts headless with
--trace and --audio-out to make those pairs. Exit status 1 when a goal is missed.
"""

import argparse
import array
import concurrent.futures
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

from assetgen import speech, voices
from assetgen.loudness import RATE, decode, measure  # the generator's own yardsticks
from assetgen.speech import speech_span

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRAME_SAMPLES = 735  # one 1/60 s frame of the game
MODEL = "/usr/share/pocketsphinx/model/en-us"
# The game's mix from the selection screen on: music and effects at full volume, the music
# lowered under a voice line by the mixer.
MUSIC_VOLUME = 1.0
DUCK_DB = -18.0  # the mixer's kDuckDecibels
# A player hears a line over whatever part of the music is playing: each line is judged over the
# music at these points of it (fractions of its length), and counts by the share it is heard right.
MUSIC_POINTS = (0.05, 0.25, 0.45, 0.65, 0.85)
CEILING_DBTP = -1.0
GOALS = {"alone": 29 / 31, "mix": 27 / 31}
# How the lines are delivered: children's pitch for the patients, the narrator's middle, the
# pace of prompts, a pleased rise and a cry's movement. Four distinct pitches cannot sit 15 %
# apart inside 250-350 Hz (1.15 cubed is more than 350/250), so the patients are held 10 %
# apart and told apart by their engines and vocal tracts too.
CHILD_HZ = (250.0, 350.0)
NARRATOR_HZ = (180.0, 260.0)
PROMPT_PACE = (2.8, 3.6)
PATIENTS = ("kyla", "brian", "ria", "jacob")
PATIENTS_APART = 0.10
ONE_VOICE = 0.15  # every line of a speaker within this of the speaker's median pitch
OUCH_RANGE_ST = 4.0
PRAISE_RISE_ST = 2.0
SOURCES = os.path.join(ROOT, "assets", "sounds")
# Words of the game's lines that the recogniser's dictionary lacks.
EXTRA_WORDS = {
    "wendlow": "W EH N D L OW",
    "kyla": "K AY L AH",
    "eeeeeee": "IY",
    "oohhh": "OW",
    "aaah": "AA",
}


# ---- sound files ---------------------------------------------------------------------------


def _run(cmd, data=None):
    out = subprocess.run(cmd, input=data, capture_output=True, check=False)
    if out.returncode != 0:
        raise SystemExit(f"voicecheck: {cmd[0]} failed: {out.stderr.decode(errors='replace').strip()[-300:]}")
    return out.stdout


def mix_under(voice, music, offset, gain):
    n = len(music)
    return array.array("f", (v + gain * music[(offset + i) % n] for i, v in enumerate(voice)))


# ---- recognition ---------------------------------------------------------------------------


def ensure_recogniser():
    if shutil.which("pocketsphinx_continuous") and os.path.isdir(MODEL):
        return
    print("voicecheck: installing the recogniser (tools/setup.sh --speech)", file=sys.stderr)
    subprocess.run(["bash", os.path.join(ROOT, "tools", "setup.sh"), "--speech"], check=True)


def write_wav(samples, path, rate):
    """Float samples at 44.1 kHz written as a 16-bit WAV file at `rate`."""
    _run(
        ["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-"]
        + ["-ar", str(rate), "-c:a", "pcm_s16le", path],
        samples.tobytes(),
    )


def transcribe(samples, scratch):
    fd, path = tempfile.mkstemp(suffix=".wav", dir=scratch)
    os.close(fd)
    write_wav(samples, path, 16000)
    out = _run(
        [
            "pocketsphinx_continuous",
            "-infile",
            path,
            "-hmm",
            f"{MODEL}/en-us",
            "-lm",
            f"{MODEL}/en-us.lm.bin",
            "-dict",
            f"{MODEL}/cmudict-en-us.dict",
            "-logfn",
            os.devnull,
        ]
    )
    os.remove(path)
    return " ".join(out.decode(errors="replace").split())


def pitch_of(samples, scratch):
    fd, path = tempfile.mkstemp(suffix=".wav", dir=scratch)
    os.close(fd)
    write_wav(samples, path, RATE)
    track = speech.pitch_track(path)
    os.remove(path)
    return track


# ---- delivery ------------------------------------------------------------------------------


def line_misses(m, who, kind):
    """What a line's measures (speech.delivery) miss for its speaker and kind of line."""
    misses = []
    lo, hi = NARRATOR_HZ if who == "narrator" else CHILD_HZ
    if not lo <= m["median"] <= hi:
        misses.append(f"pitch {m['median']:.0f} Hz outside {lo:.0f}-{hi:.0f}")
    if kind == "prompt" and not PROMPT_PACE[0] <= m["pace"] <= PROMPT_PACE[1]:
        misses.append(f"pace {m['pace']:.2f} outside {PROMPT_PACE[0]}-{PROMPT_PACE[1]} syllables/s")
    if kind == "ouch" and m["range"] < OUCH_RANGE_ST:
        misses.append(f"moves {m['range']:.1f} semitones, under {OUCH_RANGE_ST:g}")
    if kind == "praise" and m["rise"] < PRAISE_RISE_ST:
        misses.append(f"rises {m['rise']:.1f} semitones, under {PRAISE_RISE_ST:g}")
    return misses


def speaker_misses(lines):
    """What the speakers miss together, from {file: (speaker, measures)}: each keeps one voice
    (every line near the speaker's median pitch), and the four patients are apart in pitch."""
    by_speaker = {}
    for name, (who, m) in sorted(lines.items()):
        by_speaker.setdefault(who, []).append((name, m["median"]))
    medians = {who: statistics.median(hz for _, hz in rows) for who, rows in by_speaker.items()}
    misses = [
        f"{name}: {hz:.0f} Hz, off {who}'s {medians[who]:.0f} Hz"
        for who, rows in by_speaker.items()
        for name, hz in rows
        if abs(hz / medians[who] - 1) > ONE_VOICE
    ]
    apart = sorted((medians[p], p) for p in PATIENTS if p in medians)
    for (a, pa), (b, pb) in zip(apart, apart[1:], strict=False):
        if b / a - 1 < PATIENTS_APART:
            misses.append(f"{pa} ({a:.0f} Hz) and {pb} ({b:.0f} Hz) only {100 * (b / a - 1):.0f} % apart")
    return medians, misses


class Pronouncer:
    def __init__(self):
        self.words = {}
        with open(f"{MODEL}/cmudict-en-us.dict", encoding="utf-8", errors="replace") as f:
            for line in f:
                word, *phones = line.split()
                self.words.setdefault(word, phones)  # the first pronunciation
        for word, phones in EXTRA_WORDS.items():
            self.words[word] = phones.split()

    def phones(self, text):
        out = []
        for word in re.findall(r"[a-z']+", text.lower()):
            if word not in self.words:
                word = word.strip("'")
            out += self.words.get(word, list(word.upper()))
        return out


def edit_distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (x != y))
    return row[-1]


def closest(heard, lines, say):
    """The words among the lines' nearest to what was heard, or None when nothing was heard or
    two different lines tie. Lines with the same words (four patients' "Tap me!") are one."""
    if not heard:
        return None
    h = say.phones(heard)
    scores = sorted(
        (edit_distance(h, say.phones(text)) / max(1, len(say.phones(text))), text) for text in set(lines.values())
    )
    if len(scores) > 1 and scores[0][0] == scores[1][0]:
        return None
    return scores[0][1]


def identified(heard, name, lines, say):
    return closest(heard, lines, say) == lines[name]


# ---- the pack ------------------------------------------------------------------------------


def read_pack(pack, lang):
    """{file: (kind, text)}: every sound of the pack, with the words of the voice lines in lang."""
    rows = {}
    with open(os.path.join(pack, "manifest.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, kind, _size, purpose = line.rstrip("\n").split("\t")[:4]
            if kind in ("voice", "sound"):
                rows[name] = [kind, purpose]
    captions = os.path.join(pack, "captions.tsv")
    if os.path.exists(captions):
        with open(captions, encoding="utf-8") as f:
            head = f.readline().lstrip("# ").rstrip("\n").split("\t")
            col = head.index(lang) if lang in head else None
            for line in f:
                cells = line.rstrip("\n").split("\t")
                for name in (cells[0], f"{lang}/{cells[0]}"):
                    if name in rows and col is not None:
                        rows[name][1] = cells[col]
    prefix = "" if lang == "en" else f"{lang}/"
    spoken = {n: t for n, (k, t) in rows.items() if k == "voice" and (n.startswith(prefix) if prefix else "/" not in n)}
    effects = {n for n, (k, _) in rows.items() if k == "sound" and n != "BG.m4a"}
    return {n[len(prefix) :]: t.removeprefix("voice line: ") for n, t in spoken.items()}, effects


# ---- traces and captures -------------------------------------------------------------------

PLAY = re.compile(r'^(\d+\.\d+) audio: effect play "(.*)" loop=\d id=(\d+)$')
START = re.compile(r"^(\d+\.\d+) audio: voice start id=(\d+)$")
DROP = re.compile(r"^(\d+\.\d+) audio: voice drop id=(\d+)$")
STOP = re.compile(r"^(\d+\.\d+) audio: (?:effect stop |voice cut id=)(\d+)$")
STOP_ALL = re.compile(r"^(\d+\.\d+) audio: effects stop$")


def heard_lines(trace_path, lengths):
    """[(start seconds, file, stop seconds or None)] of every voice line (a file of lengths, in
    seconds) the trace's mixer really played. A line the mixer held starts at its `voice start`;
    a dropped one never plays, nor does a held one its screen stopped before it started; a line
    cut for one that waited too long ends at its `voice cut`. A trace
    shows a voice queue by `voice start` or `voice drop` lines; without one every line starts at
    its play call."""
    plays, started, dropped, stops, stop_all = {}, {}, set(), {}, []
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f.read().splitlines():
            if m := PLAY.match(line):
                if m.group(2) in lengths:
                    plays[m.group(3)] = (float(m.group(1)), m.group(2))
            elif m := START.match(line):
                started[m.group(2)] = float(m.group(1))
            elif m := DROP.match(line):
                dropped.add(m.group(2))
            elif m := STOP.match(line):
                stops.setdefault(m.group(2), float(m.group(1)))
            elif m := STOP_ALL.match(line):
                stop_all.append(float(m.group(1)))
    heard = []
    for ident, (t, name) in plays.items():
        if ident in dropped:
            continue
        start = started.get(ident, t)
        stopped = [s for s in (stops.get(ident), *stop_all) if s is not None and s >= start]
        heard.append((start, name, min(stopped) if stopped else None, ident))
    heard.sort()
    if started or dropped:
        heard = [h for h in heard if h[3] in started or not _sounding_at(h, heard, lengths)]
    return [h[:3] for h in heard]


def _sounding_at(line, heard, lengths):
    t = line[0]
    return any(
        o is not line and o[0] < t < min(o[0] + lengths[o[1]], o[2] if o[2] is not None else math.inf) for o in heard
    )


def overlaps(heard, spans):
    """Pairs of lines whose speech (not their trailing silence) is heard at the same time."""
    intervals = []
    for start, name, stop in heard:
        a, b = spans[name]
        end = start + b if stop is None else min(start + b, stop)
        if end > start + a:
            intervals.append((start + a, end, name))
    found = []
    for i, (a0, a1, an) in enumerate(intervals):
        for b0, b1, bn in intervals[i + 1 :]:
            both = min(a1, b1) - max(a0, b0)
            if both > 1 / 60:
                found.append((an, bn, max(a0, b0), both))
    return found


def cut(capture, start, length):
    first = round(start * 60) * FRAME_SAMPLES
    return array.array("f", capture[first : first + length])


def play_scripts(scripts, work, wendlow, lang):
    pairs = []
    wants_capture = "--audio-out" in _run([wendlow, "--help"]).decode(errors="replace")
    for script in scripts:
        stem = os.path.join(work, os.path.splitext(os.path.basename(script))[0])
        cmd = [wendlow, "--headless", "--script", os.path.abspath(script), "--trace", "--lang", lang]
        if wants_capture:
            cmd += ["--audio-out", stem + ".wav"]
        with open(stem + ".trace", "wb") as f:
            f.write(subprocess.run(cmd, cwd=work, capture_output=True).stdout)
        pairs.append((stem + ".trace", stem + ".wav" if wants_capture else None))
    if not wants_capture:
        print("voicecheck: this wendlow has no --audio-out; the scripts give overlaps only", file=sys.stderr)
    return pairs


# ---- the report ----------------------------------------------------------------------------


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m assetgen.voicecheck", description=__doc__.splitlines()[0])
    ap.add_argument("--pack", default=os.path.join(ROOT, "build", "debug", "assets"))
    ap.add_argument("--lang", default="en")
    ap.add_argument("--trace", action="append", default=[], help="a headless run's trace")
    ap.add_argument("--capture", action="append", default=[], help="the --audio-out WAV of the trace before it")
    ap.add_argument("--play", nargs="*", default=[], help="playthrough scripts to run headless")
    ap.add_argument("--wendlow", help="the game to play the scripts with (default: the one built beside --pack)")
    ap.add_argument("--duck-db", type=float, default=DUCK_DB, help="how far the mixer lowers the music under a voice")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args(argv)
    args.wendlow = os.path.abspath(args.wendlow or os.path.join(os.path.dirname(os.path.abspath(args.pack)), "wendlow"))

    voices_text, effects = read_pack(args.pack, args.lang)
    if not voices_text:
        raise SystemExit(f"voicecheck: no voice lines for {args.lang} in {args.pack}")
    folder = "" if args.lang == "en" else args.lang + "/"
    recognise = args.lang == "en"
    if recognise:
        ensure_recogniser()
    say = Pronouncer() if recognise else None
    sound = {n: decode(os.path.join(args.pack, folder + n)) for n in voices_text}
    music = decode(os.path.join(args.pack, "BG.m4a"))
    gain = MUSIC_VOLUME * 10 ** (args.duck_db / 20)
    names = sorted(voices_text)

    with (
        tempfile.TemporaryDirectory(prefix="voicecheck-") as scratch,
        concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool,
    ):
        level = dict(zip(names, pool.map(lambda n: measure(sound[n]), names), strict=True))
        spans = {n: speech_span(sound[n]) for n in names}
        tracks = dict(zip(names, pool.map(lambda n: pitch_of(sound[n], scratch), names), strict=True))
        alone = mixed = {}
        if recognise:
            alone = dict(zip(names, pool.map(lambda n: transcribe(sound[n], scratch), names), strict=True))
            points = [round(p * len(music) / FRAME_SAMPLES) * FRAME_SAMPLES for p in MUSIC_POINTS]
            heard_over = list(
                pool.map(
                    lambda job: transcribe(mix_under(sound[job[0]], music, job[1], gain), scratch),
                    [(n, at) for n in names for at in points],
                )
            )
            mixed = {n: heard_over[i * len(points) : (i + 1) * len(points)] for i, n in enumerate(names)}
        fx = sorted(effects) if args.lang == "en" else []
        fx_level = dict(zip(fx, pool.map(lambda n: measure(decode(os.path.join(args.pack, n))), fx), strict=True))

        pairs = list(zip(args.trace, args.capture + [None] * (len(args.trace) - len(args.capture)), strict=False))
        if args.play:
            pairs += play_scripts(args.play, scratch, args.wendlow, args.lang)
        runs = []
        for trace, capture in pairs:
            heard = heard_lines(trace, {n: len(sound[n]) / RATE for n in names})
            cuts = []
            if capture and recognise and os.path.exists(capture):
                whole = decode(capture)
                pieces = [cut(whole, start, len(sound[name])) for start, name, _ in heard]
                cuts = list(zip(heard, pool.map(lambda p: transcribe(p, scratch), pieces), strict=True))
            runs.append((trace, heard, overlaps(heard, spans), cuts))

    ok = True
    print(f"voice lines ({args.lang}): {len(names)} in {args.pack}")
    cast = {name: (who, kind) for name, who, kind, _ in voices.lines(SOURCES)}
    measured = {
        n: (cast[n][0], speech.delivery(tracks[n], spans[n][1] - spans[n][0], voices_text[n], args.lang)) for n in names
    }
    print(
        f"{'file':34} {'speaker':9} {'kind':8} {'speech s':>8} {'LUFS':>6} {'dBTP':>6} {'Hz':>5} {'st':>5} {'rise':>5} {'syl/s':>5}  alone / in the mix"
    )
    missed = 0
    for n in names:
        a, b = spans[n]
        who, kind = cast[n]
        m = measured[n][1]
        row = (
            f"{n:34} {who:9} {kind:8} {b - a:8.2f} {level[n][0]:6.1f} {level[n][1]:6.1f}"
            f" {m['median']:5.0f} {m['range']:5.1f} {m['rise']:5.1f} {m['pace']:5.2f}"
        )
        if recognise:
            over = [identified(h, n, voices_text, say) for h in mixed[n]]
            wrong = [h for h, right in zip(mixed[n], over, strict=True) if not right]
            row += f"  {_verdict(identified(alone[n], n, voices_text, say), alone[n])} / {sum(over)}/{len(over)}"
            row += f' (heard "{wrong[0]}")' if wrong else ""
        misses = line_misses(m, who, kind)
        missed += bool(misses)
        print(row + "".join(f"\n    MISS {x}" for x in misses))
    medians, together = speaker_misses(measured)
    print("speakers' median pitch: " + ", ".join(f"{who} {hz:.0f} Hz" for who, hz in sorted(medians.items())))
    for x in together:
        print(f"  MISS {x}")
    print(
        f"delivery: {len(names) - missed}/{len(names)} lines meet their goals, {len(together)} misses between speakers"
    )
    if args.lang == "en":  # the other languages' engine is espeak-ng's: reported, not judged
        ok &= not missed and not together
    clipped = [n for n in names if level[n][1] > CEILING_DBTP] + [n for n in fx if fx_level[n][1] > CEILING_DBTP]
    louds = [level[n][0] for n in names]
    print(f"voice loudness {min(louds):.1f} to {max(louds):.1f} LUFS")
    if fx:
        fl = [fx_level[n][0] for n in fx]
        quiet = min(fx, key=lambda n: fx_level[n][0])
        print(f"effects loudness {min(fl):.1f} to {max(fl):.1f} LUFS (quietest {quiet}), {len(fx)} effects")
    print(f"clipped (true peak above {CEILING_DBTP} dBTP after decoding): {len(clipped)} {' '.join(clipped)}")
    ok &= not clipped
    if recognise:
        right = sum(identified(alone[n], n, voices_text, say) for n in names)
        print(f"identified alone: {right}/{len(names)}")
        ok &= right >= GOALS["alone"] * len(names)
        right = sum(identified(h, n, voices_text, say) for n in names for h in mixed[n]) / len(MUSIC_POINTS)
        print(
            f"identified in the mix (music {20 * math.log10(gain):.0f} dB under ducking, the share over"
            f" {len(MUSIC_POINTS)} points of it): {right:.1f}/{len(names)}"
        )
        ok &= right >= GOALS["mix"] * len(names)
    else:
        print(f"identified: no recogniser for {args.lang} in Debian; measurements only")
    heard_right = heard_whole = 0
    for trace, heard, over, cuts in runs:
        print(f"{os.path.basename(trace)}: {len(heard)} voice lines heard, {len(over)} overlapping pairs")
        for an, bn, at, both in over:
            print(f'  {at:7.3f} s  "{an}" and "{bn}" together for {both:.2f} s')
        ok &= not over
        if cuts:
            # A line its screen stopped before its speech ended was not heard whole: named, not judged.
            short = [(h, text) for h, text in cuts if h[2] is not None and h[2] < h[0] + spans[h[1]][1]]
            whole = [(h, text) for h, text in cuts if (h, text) not in short]
            right = sum(identified(text, name, voices_text, say) for (_, name, _), text in whole)
            heard_right += right
            heard_whole += len(whole)
            print(
                f"  identified in the capture: {right}/{len(whole)} lines heard whole"
                + (
                    f"; {len(short)} cut short by their screen: "
                    + ", ".join(f"{h[1]} at {h[0]:.3f} s" for h, _ in short)
                    if short
                    else ""
                )
            )
            for (start, name, _), text in whole:
                if not identified(text, name, voices_text, say):
                    print(f'    {start:7.3f} s {name}: heard "{text}"')
    if heard_whole:
        # The captures are the game's own mix, judged together: one script holds too few lines.
        print(f"identified in the captures: {heard_right}/{heard_whole} lines heard whole")
        ok &= heard_right >= GOALS["mix"] * heard_whole
    return 0 if ok else 1


def _verdict(right, heard):
    return "ok" if right else f'MISS ("{heard}")'


if __name__ == "__main__":
    sys.exit(main())
