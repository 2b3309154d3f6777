"""Collects the image recipes of every art module under assets/art."""
import importlib

from asset import image_asset

ART_MODULES = ["ui", "front", "figure", "phase1", "phase2", "phase3"]


def images():
    for mod_name in ART_MODULES:
        mod = importlib.import_module(mod_name)
        for name, purpose, canvas in mod.images():
            yield image_asset(name, purpose, canvas, f"assets/art/{mod_name}.py")
