"""How voice lines are measured and judged (assetgen.speech, assetgen.voicecheck's goals), that
Praat's shaping gives the same bytes every time, that a line is spoken at its speaker's pitch, and
that a retuned festival voice speaks at the pitch asked for."""

import os
import re
import statistics
import subprocess
import tempfile
import unittest

from assetgen import htsvoice, speech, voicecheck, voices


class Words(unittest.TestCase):
    def test_syllables_of_the_captions(self):
        for text, lang, count in [
            ("Put the needle on the red spot!", "en", 8),
            ("Wendlow, the friendly nose doctor!", "en", 8),
            ("Hello, I am Ria!", "en", 6),
            ("Take the scissors! Hee hee, that tickles!", "en", 9),
            ("Choisis ton patient !", "fr", 5),
            ("¡Elige a tu paciente!", "es", 8),
            ("Выбери пациента!", "ru", 7),
            ("かんじゃさんを えらんでね！", "ja", 11),
        ]:
            with self.subTest(text=text):
                self.assertEqual(speech.syllables(text, lang), count)

    def test_phrases_pause_at_commas_and_sentence_marks(self):
        self.assertEqual(
            voices.phrases_of("Wendlow, the friendly nose doctor! Thank you!"),
            [
                ("Wendlow,", voices.PAUSES[","]),
                ("the friendly nose doctor!", voices.SENTENCE_PAUSE),
                ("Thank you!", voices.SENTENCE_PAUSE),
            ],
        )
        self.assertEqual(voices.phrases_of("Choisis ton patient !"), [("Choisis ton patient !", voices.SENTENCE_PAUSE)])


def track(*parts):
    """A pitch track of (seconds, Hz) pieces, 10 ms frames."""
    out, t = [], 0.0
    for seconds, hz in parts:
        for _ in range(round(seconds * 100)):
            out.append((round(t, 3), hz))
            t += 0.01
    return out


class Delivery(unittest.TestCase):
    def test_a_line_that_ends_four_semitones_up(self):
        m = speech.delivery(track((1.0, 200.0), (0.5, 252.0)), 1.5, "Good choice!")
        self.assertAlmostEqual(m["median"], 200.0)
        self.assertAlmostEqual(m["rise"], 4.0, delta=0.05)
        self.assertAlmostEqual(m["range"], 4.0, delta=0.05)
        self.assertAlmostEqual(m["pace"], 2 / 1.5)

    def test_goals_of_a_line(self):
        good = {"median": 300.0, "range": 5.0, "rise": 3.0, "pace": 3.2}
        for who, kind, change, missed in [
            ("kyla", "reaction", {}, []),
            ("kyla", "reaction", {"median": 180.0}, ["pitch"]),
            ("narrator", "prompt", {"median": 215.0, "pace": 4.4}, ["pace"]),
            ("narrator", "prompt", {}, ["pitch"]),
            ("patient", "ouch", {"range": 2.0}, ["moves"]),
            ("patient", "praise", {"rise": -1.0}, ["rises"]),
            ("patient", "reaction", {"pace": 5.0}, []),  # a patient's own line may be quick
        ]:
            with self.subTest(who=who, kind=kind, change=change):
                misses = voicecheck.line_misses({**good, **change}, who, kind)
                self.assertEqual([x.split()[0] for x in misses], missed)

    def test_goals_between_speakers(self):
        def line(hz):
            return {"median": hz, "range": 4.0, "rise": 0.0, "pace": 3.0}

        apart = {
            "a": ("kyla", line(345)),
            "b": ("ria", line(312)),
            "c": ("brian", line(282)),
            "d": ("jacob", line(255)),
        }
        self.assertEqual(voicecheck.speaker_misses(apart)[1], [])
        close = {**apart, "c": ("brian", line(265))}
        self.assertEqual(len(voicecheck.speaker_misses(close)[1]), 1)  # brian and jacob 4 % apart
        drifting = {**apart, "e": ("kyla", line(345)), "f": ("kyla", line(250))}
        self.assertIn("f: 250 Hz", voicecheck.speaker_misses(drifting)[1][0])


class Shaping(unittest.TestCase):
    def test_the_same_line_shapes_to_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "tone.wav")
            subprocess.run(["sox", "-n", "-r", "44100", "-b", "16", src, "synth", "0.6", "saw", "150"], check=True)
            made = []
            for i in range(2):
                out = os.path.join(d, f"shaped{i}.wav")
                args = [src, out, "1.15", "300", "1.2", "1.3", "ouch", "6"]
                subprocess.run(["praat", "--run", voices.SHAPE_SCRIPT] + args, check=True, capture_output=True)
                with open(out, "rb") as f:
                    made.append(f.read())
            self.assertEqual(made[0], made[1])
            hz = [f for _, f in speech.pitch_track(os.path.join(d, "shaped0.wav"))]
            self.assertGreater(max(hz), 300 * 2 ** (4 / 12))  # the cry's leap is there


class Speaking(unittest.TestCase):
    def test_festival_alone_hears_its_own_spelling_and_the_caption_keeps_the_line(self):
        child = {"engine": "flite", "voice": "slt", "formant": 1.0, "asked": 300.0, "median": 300.0}
        child.update({"range": 0.1, "near": 0.006, "variant": "f2"})
        for engine, lang, said in [
            ("festival", "en", "Tap! Me!"),
            ("flite", "en", "Tap me!"),
            ("flite", "fr", "Tap me!"),
        ]:
            with self.subTest(engine=engine, lang=lang):
                r = voices.recipe({**child, "engine": engine}, "reaction", "Tap me!", lang, "fr", "150")
                self.assertEqual((r["text"], r["said"]), ("Tap me!", said))

    def test_a_line_is_brought_to_its_speakers_pitch(self):
        speaker = voices.speakers(voicecheck.SOURCES)["kyla"]
        speaker = {**speaker, "median": 320.0}
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "line.wav")
            voices.speak(voices.recipe(speaker, "reaction", "Doctor, my nose is stuffy!"), out, d)
            hz = statistics.median(f for _, f in speech.pitch_track(out))
        self.assertAlmostEqual(hz, 320.0, delta=320.0 * speaker["near"] + 0.5)


class Retuning(unittest.TestCase):
    VOICE = "cmu_us_slt_arctic_hts"

    def _median(self, model, d):
        words = os.path.join(d, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write("Doctor, my nose is stuffy!")
        out = os.path.join(d, "said.wav")
        params = f'(set! hts_engine_params (list (list "-m" "{model}") (list "-u" 0.5)))'
        subprocess.run(["text2wave", "-eval", f"(voice_{self.VOICE})", "-eval", params, "-o", out, words], check=True)
        return statistics.median(f for _, f in speech.pitch_track(out))

    def test_the_retuned_voice_speaks_higher_by_the_ratio_and_the_file_repeats(self):
        with tempfile.TemporaryDirectory() as d:
            own = self._median(voices.HTS_VOICES[self.VOICE], d)
            made = []
            for i in range(2):
                made.append(os.path.join(d, f"retuned{i}.htsvoice"))
                htsvoice.retune(voices.HTS_VOICES[self.VOICE], made[-1], 1.8)
            with open(made[0], "rb") as a, open(made[1], "rb") as b:
                self.assertEqual(a.read(), b.read())
            self.assertAlmostEqual(self._median(made[0], d) / own, 1.8, delta=0.06)
            self.assertAlmostEqual(own, voices.HTS_MEDIAN_HZ[self.VOICE], delta=0.05 * own)

    def test_a_voice_file_laid_out_otherwise_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            with open(voices.HTS_VOICES[self.VOICE], "rb") as f:
                data = f.read()
            cut = os.path.join(d, "cut.htsvoice")
            with open(cut, "wb") as f:
                # The log-F0 models said to start two floats early.
                f.write(re.sub(rb"STREAM_PDF\[LF0\]:(\d+)-", lambda m: b"STREAM_PDF[LF0]:%d-" % (int(m[1]) - 8), data))
            with self.assertRaisesRegex(RuntimeError, "not laid out"):
                htsvoice.retune(cut, os.path.join(d, "out.htsvoice"), 1.5)


if __name__ == "__main__":
    unittest.main()
