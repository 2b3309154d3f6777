"""Collects the image recipes of every art module in assetgen.art."""

from assetgen.art import figure, front, paint, phase1, phase2, phase3, ui
from assetgen.asset import image_asset

ART_MODULES = (ui, front, figure, phase1, phase2, phase3, paint)


def images():
    for mod in ART_MODULES:
        source = "tools/" + mod.__name__.replace(".", "/") + ".py"
        for name, purpose, canvas in mod.images():
            yield image_asset(name, purpose, canvas, source)
