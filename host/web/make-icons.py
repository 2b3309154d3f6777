"""The installed app's icons, 192 and 512 px, from the pack's title art: the title's sky and
meadow with the game's name over it. Drawn as SVG and rendered with rsvg-convert (librsvg).

Usage: make-icons.py PACK_DIR OUT_DIR
"""

import base64
import os
import subprocess
import sys

SIZES = (192, 512)


def data_uri(path):
    with open(path, "rb") as file:
        return "data:image/png;base64," + base64.b64encode(file.read()).decode()


def icon_svg(pack):
    # The background is 768 x 1024; a 768-wide square from its top keeps the sky and the meadow.
    # The name fills the middle 84 %, inside the safe zone of a masked (round) icon.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
 width="768" height="768" viewBox="0 0 768 768">
 <image x="0" y="-160" width="768" height="1024" preserveAspectRatio="none"
  xlink:href="{data_uri(os.path.join(pack, "Main_screen_bg.png"))}"/>
 <image x="60" y="258" width="648" height="272" preserveAspectRatio="xMidYMid meet"
  xlink:href="{data_uri(os.path.join(pack, "Title_English.png"))}"/>
</svg>"""


def main():
    pack, out = sys.argv[1], sys.argv[2]
    svg = icon_svg(pack).encode()
    for size in SIZES:
        target = os.path.join(out, f"icon-{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", target], input=svg, check=True)


if __name__ == "__main__":
    main()
