"""The paint screen's colouring pages: lines of one colour over transparency, and every area the
screen fills closed off from the others and from the background."""

import os
import tempfile
import unittest

from assetgen import regions
from assetgen.art import figure, paint
from assetgen.asset import render_svg
from assetgen.svgkit import OUTLINE

SMALLEST = {"bow": 1000, "eye": 2000}  # a bow wing is small on the figure itself; all else 2000


def _render(canvas, path):
    render_svg(canvas.svg(), canvas.w, canvas.h, path, os.path.dirname(path))
    return regions.read_rgba(path)


class ColouringPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.pages = {}
        for n, p in figure.PATIENTS.items():
            w, h, lines = _render(paint.colouring_page(p), os.path.join(cls.tmp.name, f"lines{n}.png"))
            _, _, full = _render(paint.coloured_page(p), os.path.join(cls.tmp.name, f"full{n}.png"))
            cls.pages[n] = (w, h, lines, full, regions.Areas(w, h, lines))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_lines_are_the_outline_colour_over_transparency(self):
        ink = bytes(int(OUTLINE[i : i + 2], 16) for i in (1, 3, 5))
        for n, (w, h, lines, _full, _areas) in self.pages.items():
            with self.subTest(patient=figure.PATIENTS[n].name):
                self.assertEqual((w, h), (paint.PAGE_W, paint.PAGE_H))
                # (the renderer keeps colours premultiplied: a faint edge pixel's colour is rounded)
                stray = [
                    i
                    for i in range(w * h)
                    if lines[4 * i + 3] >= 64
                    and max(abs(a - b) for a, b in zip(lines[4 * i : 4 * i + 3], ink, strict=True)) > 4
                ]
                self.assertEqual(stray[:5], [])
                self.assertGreater(sum(1 for a in lines[3::4] if a >= regions.OPEN), w * h // 50)

    def test_named_areas_are_closed_and_apart(self):
        for n, (_w, _h, _lines, full, areas) in self.pages.items():
            points = paint.region_points(n)
            with self.subTest(patient=figure.PATIENTS[n].name):
                labels = {name: areas.at(x, y) for name, (x, y) in points.items()}
                self.assertNotIn(0, labels.values(), labels)
                self.assertEqual(len(set(labels.values())), len(labels), labels)
                background = labels.pop("background")
                self.assertTrue(areas.touches_border[background])
                self.assertEqual(areas.sizes[background], max(areas.sizes))
                for name, k in labels.items():
                    self.assertGreaterEqual(areas.sizes[k], SMALLEST.get(name, 2000), name)
                    # the clothes run off the page's bottom edge; everything else is inside
                    self.assertEqual(areas.touches_border[k], name == "dress", name)
                # Nothing of the figure shows through the background: it only covers page that
                # the coloured figure leaves empty (but for the line's soft edges).
                figure_pixels = sum(1 for i, k in enumerate(areas.label) if k == background and full[4 * i + 3] > 128)
                self.assertLess(figure_pixels, areas.sizes[background] // 200)


if __name__ == "__main__":
    unittest.main()
