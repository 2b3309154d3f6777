"""Particle descriptions as XML property lists, each with its texture embedded as base64 of a
gzip-compressed PNG (gzip with a zero time stamp, so the bytes stay the same)."""

import base64
import gzip
import json
import os

from assetgen.art import emitters
from assetgen.asset import Asset, render_svg


def systems():
    for name, purpose, keys, texture in emitters.systems():
        yield _system(name, purpose, keys, texture)


def _system(name, purpose, keys, texture):
    svg = texture.svg()

    def build(out_path, scratch):
        png = os.path.join(scratch, "texture.png")
        render_svg(svg, texture.w, texture.h, png, scratch)
        with open(png, "rb") as f:
            packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with open(out_path, "w", encoding="utf-8") as f:
            f.write(plist(keys, base64.b64encode(packed).decode(), name))
        return f"{keys['maxParticles']} particles, {'forever' if keys['duration'] < 0 else str(keys['duration']) + 's'}"

    return Asset(
        name, "particles", purpose, json.dumps(keys, sort_keys=True) + svg, build, "tools/assetgen/art/emitters.py"
    )


def plist(keys, texture_b64, name):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
    ]
    for k in sorted(keys):
        v = keys[k]
        lines.append(f"\t<key>{k}</key>")
        lines.append(f"\t<integer>{v}</integer>" if isinstance(v, int) else f"\t<real>{v:g}</real>")
    lines += [
        "\t<key>configName</key>",
        f"\t<string>{name[:-6]}</string>",
        "\t<key>textureFileName</key>",
        f"\t<string>{name[:-6]}.png</string>",
        "\t<key>textureImageData</key>",
        f"\t<string>{texture_b64}</string>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines)
