#!/usr/bin/python3
# Renders each sheet of content/art/ enlarged, one labelled box per cell, for review.
# usage: contactsheet.py OUTDIR [sheet.png ...]   (no sheets: all of them)
import os
import sys
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))

# name: (cell w, cell h, columns, rows, enlargement, tinted by the game)
SHEETS = {
    "tiles.png": (8, 8, 40, 30, 4, False),
    "tiles2.png": (8, 8, 40, 30, 4, False),
    "tiles3.png": (8, 8, 30, 30, 4, False),
    "sprites.png": (32, 32, 12, 16, 3, True),
    "flipsprites.png": (32, 32, 12, 16, 3, True),
    "font.png": (8, 8, 16, 16, 6, True),
    "fontmask.png": (9, 9, 16, 16, 6, True),
    "teleporter.png": (96, 96, 10, 1, 2, True),
    "entcolours.png": (8, 8, 12, 60, 4, False),
}

# 3x5 digits for the labels, so that four-figure numbers fit over an 8-pixel cell.
DIGITS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111",
}


def label(d, x, y, text, colour):
    for i, ch in enumerate(text):
        bits = DIGITS[ch]
        for k, b in enumerate(bits):
            if b == "1":
                d.point((x + 4 * i + k % 3, y + k // 3), fill=colour)


def backdrop(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, 8):
        for x in range(0, w, 8):
            if (x // 8 + y // 8) % 2:
                d.rectangle((x, y, x + 7, y + 7), fill=(22, 22, 30, 255))
    return img


def tint(cell, colour):
    solid = Image.new("RGBA", cell.size, colour + (255,))
    solid.putalpha(cell.getchannel("A"))
    return solid


def render(name, outdir, colour=(235, 235, 255)):
    cw, ch, cols, rows, s, tinted = SHEETS[name]
    src = Image.open(os.path.join(ART, name)).convert("RGBA")
    pad = 8
    bw, bh = cw * s + 2, ch * s + pad + 1
    out = Image.new("RGBA", (cols * bw, rows * bh), (40, 40, 52, 255))
    d = ImageDraw.Draw(out)
    for n in range(cols * rows):
        i, j = n % cols, n // cols
        cell = src.crop((i * cw, j * ch, i * cw + cw, j * ch + ch))
        if tinted:
            cell = tint(cell, colour)
        big = cell.resize((cw * s, ch * s), Image.NEAREST)
        x, y = i * bw + 1, j * bh + pad
        tile = backdrop(cw * s, ch * s)
        tile.alpha_composite(big)
        out.paste(tile, (x, y))
        empty = cell.getchannel("A").getbbox() is None
        label(d, x, y - 6, str(n), (120, 120, 140) if empty else (255, 220, 120))
    path = os.path.join(outdir, name.replace(".png", "_contact.png"))
    out.save(path)
    return path


def main(argv):
    if len(argv) < 2:
        print(__doc__ or "usage: contactsheet.py OUTDIR [sheet.png ...]")
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name in argv[2:] or sorted(SHEETS):
        print(render(name, outdir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
