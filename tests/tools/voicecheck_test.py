"""assetgen.voicecheck's reading of traces: which voice lines were heard when, which of them
talked over each other, and where a line sits in an --audio-out capture. No audio involved."""

import array
import os
import tempfile
import unittest

from assetgen import voicecheck

LENGTHS = {"a.m4a": 2.0, "b.m4a": 1.0, "c.m4a": 1.0}
SPANS = {"a.m4a": (0.05, 1.5), "b.m4a": (0.05, 0.9), "c.m4a": (0.05, 0.9)}  # speech within each file


def heard(trace_text):
    with tempfile.NamedTemporaryFile("w", suffix=".trace", delete=False) as f:
        f.write(trace_text)
    try:
        return voicecheck.heard_lines(f.name, LENGTHS)
    finally:
        os.remove(f.name)


class Traces(unittest.TestCase):
    def test_lines_without_a_queue_overlap_by_their_speech_and_a_stop_cuts_one(self):
        lines = heard(
            '0.000 audio: effect play "a.m4a" loop=0 id=1\n'
            '0.100 audio: effect play "Button.m4a" loop=0 id=2\n'  # not a voice line
            '1.000 audio: effect play "b.m4a" loop=0 id=3\n'
            '3.000 audio: effect play "c.m4a" loop=0 id=4\n'
            "3.200 audio: effect stop 4\n"
            '3.100 audio: effect play "b.m4a" loop=0 id=5\n'
        )
        self.assertEqual(lines, [(0.0, "a.m4a", None), (1.0, "b.m4a", None), (3.0, "c.m4a", 3.2), (3.1, "b.m4a", None)])
        found = voicecheck.overlaps(lines, SPANS)
        self.assertEqual([(x, y) for x, y, _, _ in found], [("a.m4a", "b.m4a"), ("c.m4a", "b.m4a")])
        self.assertAlmostEqual(found[0][3], 0.45)  # a speaks until 1.5 s, b from 1.05 s
        self.assertAlmostEqual(found[1][3], 0.05)  # c is stopped at 3.2 s, b speaks from 3.15 s

    def test_a_queue_starts_held_lines_late_and_never_plays_dropped_or_stopped_ones(self):
        lines = heard(
            '0.000 audio: effect play "a.m4a" loop=0 id=1\n'
            '0.500 audio: effect play "b.m4a" loop=0 id=2\n'
            '0.700 audio: effect play "c.m4a" loop=0 id=3\n'
            "0.700 audio: voice drop id=2\n"
            '1.000 audio: effect play "b.m4a" loop=0 id=4\n'
            "1.200 audio: effect stop 4\n"  # held, then stopped by its screen
            "2.000 audio: voice start id=3\n"
            '5.000 audio: effect play "b.m4a" loop=0 id=5\n'
        )  # nothing sounding: not held
        self.assertEqual(lines, [(0.0, "a.m4a", None), (2.0, "c.m4a", None), (5.0, "b.m4a", None)])
        self.assertEqual(voicecheck.overlaps(lines, SPANS), [])

    def test_a_line_is_cut_from_the_capture_at_its_frame(self):
        capture = array.array("f", range(3 * voicecheck.RATE))
        piece = voicecheck.cut(capture, 1.017, 10)  # frame 61 of 1/60 s
        self.assertEqual(list(piece), [float(61 * 735 + i) for i in range(10)])


if __name__ == "__main__":
    unittest.main()
