"""The voice lines: who speaks each one and how, and the speaking itself.

A speech engine (festival, flite or espeak-ng) says the line phrase by phrase, with a pause at
each comma and full stop; Praat then turns the engine's adult voice into the speaker's own (a
child's shorter vocal tract and higher pitch, or the narrator's warm middle), slows it to the
pace of its kind of line and lays on the melody its kind asks for. The same speaker table drives
every language, so a speaker keeps one voice across the game.
"""

import array
import math
import os
import re
import shutil
import statistics
import wave

from assetgen.asset import run
from assetgen.captions import read_table
from assetgen.htsvoice import retune
from assetgen.speech import RATE, pitch_track, speech_span, syllables

HERE = os.path.dirname(os.path.abspath(__file__))
SHAPE_SCRIPT = os.path.join(HERE, "voice.praat")
# festival's HTS voices: their model files and the median pitch they speak at as they come.
HTS_VOICES = {
    "cmu_us_slt_arctic_hts": "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
}
HTS_MEDIAN_HZ = {"cmu_us_slt_arctic_hts": 176.0}
# Names festival's lexicon says otherwise than the game does ("Kyla" would be "Killa").
FESTIVAL_WORDS = {"kyla": "(((k ay) 1) ((l ah) 0))"}
# English lines an engine says more clearly with a break between their words (a short pause,
# where a slowed line would otherwise only stretch its vowels) or a longer vowel where a short
# line goes by too fast to be caught. The captions keep the line as written.
SAYS = {
    "festival": {
        "Tap me!": "Tap! Me!",
        "Wipe the dirt away!": "Wipe the dirt. Away!",
        "Super!": "Sooo-per!",
        "Good choice!": "Gooood choice!",
    },
    "flite": {
        "Ouch, that hurts!": "Ouch!! That hurts!",
        "Ouch, it stings a little!": "Ouch! It stings a little!",
        "Look at all those germs!": "Look! At all those germs!",
    },
}

# Kinds of line: the pace the line is slowed or quickened to (syllables a second of speech, on
# the caption's words) and its melody (semitones). Prompts and hints are spoken for a young
# child; a patient's own reactions may come quicker.
DELIVERIES = {
    "prompt": {"pace": 3.2, "melody": "none", "amount": 0.0},
    "praise": {"pace": 3.4, "melody": "rise", "amount": 9.0},
    "reaction": {"pace": 3.8, "melody": "none", "amount": 0.0},
    "ouch": {"pace": 3.6, "melody": "ouch", "amount": 6.0},
}
# The engine's phrases are joined by these pauses (seconds before the slowing stretches them).
PAUSES = {",": 0.16, ";": 0.16, ":": 0.16, "、": 0.16}
SENTENCE_PAUSE = 0.3
STRETCH_LIMITS = (0.8, 2.2)
# How near its speaker's median pitch a line is brought: the narrator's lines keep their own
# movement from line to line; a child's sit close, so that four children stand apart in theirs.
PITCH_NEAR = {"narrator": 0.08, "child": 0.006}
# Tries of each line: the last of the pace tries is the first of the pitch tries.
PACE_TRIES, PITCH_TRIES = 3, 4
# The rumble cut, a clear top end.
FINISH = ["highpass", "100", "equalizer", "3000", "1q", "2"]


def speakers(base):
    table = {}
    for name, (engine, voice, formant, asked, median, spread, variant, _who) in read_table(
        os.path.join(base, "speakers.tsv")
    ).items():
        table[name] = {
            "engine": engine,
            "voice": voice,
            "formant": float(formant),
            "asked": float(asked),
            "median": float(median),
            "range": float(spread),
            "variant": variant,
            "near": PITCH_NEAR.get(name, PITCH_NEAR["child"]),
        }
    return table


def lines(base):
    """[(file, speaker, delivery, English words)] in the table's order."""
    rows = []
    for name, (who, kind, words) in read_table(os.path.join(base, "voices.tsv")).items():
        if kind not in DELIVERIES:
            raise SystemExit(f"assetgen: voices.tsv gives {name!r} an unknown delivery {kind!r}")
        rows.append((name, who, kind, words))
    return rows


def recipe(speaker, kind, text, lang="en", espeak_voice=None, speed=None):
    """What a line is made from: the engine and its voice (espeak-ng in the other languages, with
    the speaker's variant), and the speaker's shaping with the delivery's pace and melody."""
    if lang == "en":
        engine = {"engine": speaker["engine"], "voice": speaker["voice"]}
    else:
        engine = {"engine": "espeak-ng", "voice": f"{espeak_voice}+{speaker['variant']}", "speed": speed}
    shape = {k: speaker[k] for k in ("formant", "asked", "median", "range", "near")}
    said = SAYS.get(engine["engine"], {}).get(text, text) if lang == "en" else text
    return {**engine, **shape, **DELIVERIES[kind], "text": text, "said": said, "lang": lang}


def speak(r, out, scratch):
    """Speaks the recipe's line into out (44.1 kHz mono 16-bit WAV). Where the engine can, it
    makes the voice itself, which keeps the speech clear: flite's statistical voices speak at the
    speaker's pitch, every engine slows by its own duration model, and the vocal tract is
    shortened by playing the sound faster (pitch, formants and pace together, the pace taken back
    by the engine). Praat resynthesises only what is left: espeak-ng's pitch and vocal tract, and
    the melodies of praise and ouch lines. Each try measures the last and corrects its pace and its
    pitch, so that every line of a speaker sits at the speaker's median: the pace first, then the
    pitch (which moves no duration), until the line is near enough the speaker's. A melody can split a line's pitch into a low and a high part,
    where the median jumps between them: the try nearest the speaker's median is kept."""
    count = syllables(r["text"], r["lang"])
    joined = os.path.join(scratch, "phrases.wav")
    shaped = os.path.join(scratch, "shaped.wav")
    tried = os.path.join(scratch, "tried.wav")
    slowed = tuned = 1.0
    nearest = math.inf
    for i in range(PACE_TRIES + PITCH_TRIES):
        _say_phrases(r, slowed, tuned, joined, scratch)
        if i < PACE_TRIES - 1:
            slowed *= _stretch(joined, count, r["pace"])
            continue
        _shape(r, tuned, _stretch(joined, count, r["pace"]), joined, shaped)
        # A little air around the line.
        run(
            ["sox", "-R", shaped, "-r", str(RATE), "-c", "1", "-b", "16", tried]
            + FINISH
            + ["fade", "t", "0.01", "-0", "0.03", "pad", "0.04", "0.1"]
        )
        heard = _median_hz(tried)
        off = min(max(heard, r["median"] * (1 - r["near"])), r["median"] * (1 + r["near"])) / heard
        if abs(math.log(off)) < nearest:
            nearest = abs(math.log(off))
            shutil.copyfile(tried, out)
        if off == 1:
            break
        tuned *= off


def _median_hz(path):
    return statistics.median(hz for _, hz in pitch_track(path))


def _shape(r, tuned, rest, src, dst):
    """Praat's part: the whole voice for espeak-ng (with the `rest` of its slowing, which its
    speed setting does not reach), only the melody for the engines that made the speaker's voice
    themselves."""
    if r["engine"] == "espeak-ng":
        voice = [f"{r['formant']:g}", f"{r['median'] * tuned:.2f}", "1", f"{rest:.4f}"]
    else:
        voice = ["1", "0", "1", "1"]
    run(["praat", "--run", SHAPE_SCRIPT, src, dst] + voice + [r["melody"], f"{r['amount']:g}"])


def _say_phrases(r, slowed, tuned, out, scratch):
    """The line phrase by phrase, each with the engine's lead-in and tail cut and its pause after."""
    phrases = phrases_of(r["said"])
    parts = []
    for i, (phrase, pause) in enumerate(phrases):
        part = os.path.join(scratch, f"phrase{i}.wav")
        _say(r, phrase, slowed, tuned, part, scratch)
        trimmed = os.path.join(scratch, f"phrase{i}.trim.wav")
        silence = ["silence", "1", "0.005", "-50d", "reverse", "silence", "1", "0.005", "-50d", "reverse"]
        after = [] if i == len(phrases) - 1 else ["pad", "0", f"{pause:g}"]
        run(["sox", "-R", part, "-r", str(RATE), "-c", "1", "-b", "16", trimmed] + silence + after)
        parts.append(trimmed)
    # The shorter vocal tract: everything a formant ratio faster (the engine already spoke slower).
    tract = [] if r["engine"] == "espeak-ng" or r["formant"] == 1 else ["speed", f"{r['formant']:g}", "rate", str(RATE)]
    run(["sox", "-R"] + parts + [out] + tract)


def phrases_of(text):
    """[(phrase, pause after it)]: the text cut after each comma or sentence mark."""
    pieces = [p for p in re.split(r"(?<=[,;:.!?、。！？])\s*", text.strip()) if p.strip()]
    # A lone mark (French "nez !") stays with its phrase.
    merged = []
    for p in pieces:
        if merged and not re.search(r"\w", p):
            merged[-1] += " " + p
        else:
            merged.append(p)
    return [(p, PAUSES.get(p.rstrip()[-1], SENTENCE_PAUSE)) for p in merged]


def _say(r, phrase, slowed, tuned, out, scratch):
    """One phrase by the recipe's engine, its durations multiplied by `slowed` and its pitch by
    `tuned` (the engines that make the speaker's pitch themselves)."""
    if r["engine"] == "festival":
        words = os.path.join(scratch, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write(phrase)
        model = _retuned(r, tuned, scratch)
        params = f'(list "-m" "{model}") (list "-g" 0.0) (list "-b" 0.0) (list "-u" 0.5) (list "-r" {1 / slowed:.4f})'
        run(
            ["text2wave", "-eval", f"(voice_{r['voice']})", "-eval", f"(set! hts_engine_params (list {params}))"]
            + [
                x
                for word, said in FESTIVAL_WORDS.items()
                for x in ("-eval", f'(lex.add.entry \'("{word}" nil {said}))')
            ]
            + ["-o", out, words]
        )
    elif r["engine"] == "flite":
        # The engine's pitch, a formant ratio under the speaker's: the faster playing lifts it.
        mean = r["asked"] * tuned / r["formant"]
        pitch = ["--setf", f"int_f0_target_mean={mean:.1f}", "--setf", f"int_f0_target_stddev={mean * r['range']:.1f}"]
        stretch = ["--setf", f"duration_stretch={slowed:.4f}"]
        run(["flite", "-voice", r["voice"]] + pitch + stretch + ["-t", phrase, "-o", out])
    else:
        peaky = out + ".peaky.wav"
        speed = max(80, round(int(r["speed"]) / slowed))
        run(["espeak-ng", "-v", r["voice"], "-s", str(speed), "-w", peaky, phrase])
        # espeak-ng's peaks stand far above its speech: tame them, so the line reaches the
        # voices' loudness under the peak ceiling.
        run(["sox", "-R", peaky, out, "norm", "-3", "compand", "0.002,0.08", "-15,-15,0,-8", "0", "-90", "0.002"])


def _retuned(r, tuned, scratch):
    """The festival voice's model file, retuned from its own pitch to the speaker's (once a try)."""
    model = os.path.join(scratch, f"voice{tuned:.6f}.htsvoice")
    if not os.path.exists(model):
        retune(HTS_VOICES[r["voice"]], model, r["asked"] * tuned / r["formant"] / HTS_MEDIAN_HZ[r["voice"]])
    return model


def _stretch(path, count, pace):
    """How much longer the spoken phrases must become to be said at `pace` syllables a second."""
    with wave.open(path, "rb") as w:
        pcm = array.array("h", w.readframes(w.getnframes()))
    a, b = speech_span(array.array("f", (x / 32768 for x in pcm)))
    want = count / pace
    low, high = STRETCH_LIMITS
    return min(high, max(low, want / max(b - a, 1e-3)))
