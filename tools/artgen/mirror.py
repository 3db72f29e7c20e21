#!/usr/bin/python3
# Rebuilds the flip-mode pictures from their committed sources after a hand edit:
# flipsprites.png from sprites.png (each 32x32 cell mirrored top to bottom) and the two flipped
# banners from theirs.
import os
import sys
from PIL import Image

from common import save

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))


def mirrorcells(src, cellh):
    out = Image.new("RGBA", src.size, (0, 0, 0, 0))
    for y in range(0, src.height, cellh):
        band = src.crop((0, y, src.width, y + cellh)).transpose(Image.FLIP_TOP_BOTTOM)
        out.paste(band, (0, y))
    return out


def main():
    pairs = [("sprites.png", "flipsprites.png", 32),
             ("levelcomplete.png", "fliplevelcomplete.png", None),
             ("gamecomplete.png", "flipgamecomplete.png", None)]
    for src, dst, cellh in pairs:
        img = Image.open(os.path.join(ART, src)).convert("RGBA")
        out = mirrorcells(img, cellh or img.height)
        save(out, os.path.join(ART, dst))
        print("wrote", dst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
