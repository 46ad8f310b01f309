#!/usr/bin/env bash
# The program draws its pictures from the SVG files of ui/images/ as they are (the build
# embeds them). Two things are made from them here:
#
#   scripts/make-images.sh               rewrites the drawings with text, the logo
#                                        (ui/images/MainFrm_WxStaticBitmap1.svg) and the
#                                        eccentricity test's pan (ui/images/EccentricityPan.svg),
#                                        from their editable drawings in ui/images/editable/
#   scripts/make-images.sh --icons DIR   the desktop's icon: the window icon's drawing as
#                                        DIR/16.png ... DIR/256.png, the hicolor theme's sizes
#
# The toolkit's SVG renderer draws no text, so their words are turned into outlines: the
# editable drawing goes through rsvg-convert's SVG output (cairo's, which writes every text as
# paths), and its colours, which cairo writes as rgb() percentages that the renderer reads as
# grey, are written back as #RRGGBB. Change the editable drawing, then run this.
#
# Needs rsvg-convert (Debian package librsvg2-bin), python3 (standard library only) and, for
# the words, the DejaVu Sans font (fonts-dejavu-core).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
img="$root/ui/images"

command -v rsvg-convert >/dev/null || { echo "make-images: rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
if [ "${1:-}" = "--icons" ]; then
    out=${2:?make-images: --icons needs a folder}
    mkdir -p -- "$out"
    for size in 16 32 48 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png \
            --output "$out/$size.png" "$img/Self_MainFrm.svg"
    done
    exit 0
fi

command -v python3 >/dev/null || { echo "make-images: python3 missing" >&2; exit 1; }

# One drawing of ui/images/editable/ written to ui/images/ with its text as outlines.
outline() {
    rsvg-convert --format svg "$img/editable/$1" | python3 -c '
import re
import sys

svg = sys.stdin.read()
# rgb(88.627452%,...) -> #e2e2e2
svg = re.sub(r"rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)",
             lambda m: "#" + "".join(f"{round(float(v) * 255 / 100):02x}" for v in m.groups()), svg)
# Coordinates to a hundredth of a pixel: cairo writes 80.699219 for 80.7.
svg = re.sub(r"\d+\.\d{3,}", lambda m: f"{float(m.group()):.2f}".rstrip("0").rstrip("."), svg)
declaration, rest = svg.split("\n", 1)
sys.stdout.write(declaration + "\n<!-- Written by scripts/make-images.sh from editable/" + sys.argv[1] +
                 ",\n     with its text as outlines: change that one. -->\n" + rest)
' "$1" >"$img/$1"
    echo "$img/$1"
}

outline MainFrm_WxStaticBitmap1.svg
outline EccentricityPan.svg
