#!/usr/bin/env bash
# Regenerates every XPM under ui/images/ from the hand-written SVG beside it, once for
# screens at scale 1 (NAME.xpm) and once, twice as large, for scale 2 (NAME_2x.xpm), so
# that no picture is ever enlarged pixel by pixel.
#
# Usage: scripts/make-images.sh          (from any directory; rewrites ui/images/*.xpm)
#        scripts/make-images.sh --icons DIR
#                                        (the desktop's icon: the window icon's drawing as
#                                        DIR/16.png ... DIR/256.png, the hicolor theme's sizes)
#
# Needs rsvg-convert (Debian package librsvg2-bin) and python3 (standard library
# only). Each SVG is rendered to a PNG of the exact target size; the Python step
# below decodes that PNG and writes the XPM itself, so the format is always:
#   static const char* const NAME[] = { ... };
#   two characters per pixel, one transparent colour "None", the rest #RRGGBB.
# Pictures that look the same under several names come from one SVG: the XPM
# is written once per name, differing only in its variable name.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
img="$root/ui/images"

command -v rsvg-convert >/dev/null || { echo "make-images: rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
if [ "${1:-}" = "--icons" ]; then
    out=${2:?make-images: --icons needs a folder}
    mkdir -p -- "$out"
    for size in 16 32 48 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png \
            --output "$out/$size.png" "$img/Self_MainFrm_XPM.svg"
    done
    exit 0
fi

command -v python3 >/dev/null || { echo "make-images: python3 missing" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/png2xpm.py" <<'PYTHON'
"""PNG (8-bit RGB/RGBA, as rsvg-convert writes it) -> XPM, standard library only.

usage: png2xpm.py IN.png WIDTH HEIGHT MODE MAXCOLOURS OUT.xpm:NAME [OUT.xpm:NAME ...]
MODE  cut      alpha below 50 % becomes None, the rest keeps its own colour
      white:N  laid over white; alpha below N % becomes None (for pictures that
               always sit on a white panel, so their soft edges stay smooth)
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, hdr = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            hdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, ctype, _, _, interlace = hdr
    if depth != 8 or ctype not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit non-interlaced RGB/RGBA PNGs are handled")
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        filt = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if filt == 1:
                line[x] = (line[x] + a) & 255
            elif filt == 2:
                line[x] = (line[x] + b) & 255
            elif filt == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        for x in range(width):
            px = line[x * bpp:(x + 1) * bpp]
            pixels.append(tuple(px) if bpp == 4 else tuple(px) + (255,))
    return width, height, pixels


def median_cut(counts, limit):
    """Map each colour to one of at most `limit` colours (weighted averages of boxes)."""
    boxes = [list(counts)]
    while len(boxes) < limit:
        best, best_range, best_ch = None, 0, 0
        for bi, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                vals = [c[ch] for c in box]
                r = max(vals) - min(vals)
                if r > best_range:
                    best, best_range, best_ch = bi, r, ch
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda c: (c[best_ch], c))
        total, half, acc, cut = sum(counts[c] for c in box), 0, 0, 1
        half = total / 2
        for k, c in enumerate(box[:-1]):
            acc += counts[c]
            cut = k + 1
            if acc >= half:
                break
        boxes += [box[:cut], box[cut:]]
    mapping = {}
    for box in boxes:
        w = sum(counts[c] for c in box)
        avg = tuple(round(sum(c[ch] * counts[c] for c in box) / w) for ch in range(3))
        for c in box:
            mapping[c] = avg
    return mapping


def main():
    src, width, height, mode, limit = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], int(sys.argv[5])
    outs = sys.argv[6:]
    w, h, pixels = read_png(src)
    if (w, h) != (width, height):
        sys.exit(f"{src}: rendered {w}x{h}, wanted {width}x{height}")

    out = []
    if mode == "cut":
        for r, g, b, a in pixels:
            out.append(None if a < 128 else (r, g, b))
    elif mode.startswith("white:"):
        cutoff = int(mode[6:]) * 255 / 100
        for r, g, b, a in pixels:
            if a < cutoff:
                out.append(None)
            else:
                out.append(tuple(round((v * a + 255 * (255 - a)) / 255) for v in (r, g, b)))
    else:
        sys.exit(f"unknown mode {mode}")

    counts = {}
    for c in out:
        if c is not None:
            counts[c] = counts.get(c, 0) + 1
    if len(counts) > limit:
        mapping = median_cut(counts, limit)
        out = [None if c is None else mapping[c] for c in out]

    colours = sorted({c for c in out if c is not None}, key=lambda c: (sum(c), c))
    alphabet = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+@$%&*=-;:>,<'"
    codes = [x + y for x in alphabet for y in alphabet]
    code = {c: codes[i] for i, c in enumerate(colours)}
    code[None] = "  "

    for target in outs:
        path, name = target.rsplit(":", 1)
        lines = [f'"{width} {height} {len(colours) + 1} 2",', '"   c None",']
        lines += [f'"{code[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}",' for c in colours]
        for y in range(height):
            row = "".join(code[c] for c in out[y * width:(y + 1) * width])
            lines.append(f'"{row}"' + ("," if y < height - 1 else ""))
        text = "/* XPM */\n" + f"static const char* const {name}[] = {{\n" + "\n".join(lines) + "\n};\n"
        with open(path, "w", newline="\n") as f:
            f.write(text)
        print(f"{path}: {width}x{height}, {len(colours)} colours + None")


main()
PYTHON

# render SVG-BASENAME WIDTH HEIGHT MODE MAXCOLOURS XPM-NAME...   (sizes at scale 1)
render() {
    local svg=$1 width=$2 height=$3 mode=$4 limit=$5
    shift 5
    local scale suffix name
    for scale in 1 2; do
        suffix=$([ "$scale" = 1 ] && echo "" || echo "_${scale}x")
        rsvg-convert --width $((width * scale)) --height $((height * scale)) --format png \
            --output "$tmp/$svg$suffix.png" "$img/$svg.svg"
        local targets=()
        for name in "$@"; do
            targets+=("$img/$name$suffix.xpm:$name$suffix")
        done
        python3 "$tmp/png2xpm.py" "$tmp/$svg$suffix.png" $((width * scale)) $((height * scale)) \
            "$mode" "$limit" "${targets[@]}"
    done
}

# The window icon: a cylindrical mass standard.
render Self_MainFrm_XPM 32 32 cut 128 Self_MainFrm_XPM
# The logo panel picture; it always sits on a white panel.
render MainFrm_WxStaticBitmap1_XPM 164 314 white:6 200 MainFrm_WxStaticBitmap1_XPM
# Button pictures. Those shared by several buttons have one SVG, named after the first.
render MainFrm_btNewWeight_XPM 24 24 cut 32 MainFrm_btNewWeight_XPM MainFrm_btAddMeas_XPM
render MainFrm_btEditWeight_XPM 24 24 cut 32 MainFrm_btEditWeight_XPM MainFrm_btEditMeas_XPM
render MainFrm_btDeleteWeight_XPM 24 24 cut 32 MainFrm_btDeleteWeight_XPM MainFrm_btDeleteMeas_XPM MainFrm_btVerDeletePoint_XPM
render MainFrm_btVerAddPoint_XPM 24 24 cut 32 MainFrm_btVerAddPoint_XPM
render MainFrm_btVerCopyToClipboard_XPM 24 24 cut 32 MainFrm_btVerCopyToClipboard_XPM
