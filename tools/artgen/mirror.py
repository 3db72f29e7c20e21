#!/usr/bin/python3
# Rebuilds the flip-mode pictures from their committed sources after a hand edit: the two
# flipped banners mirrored top to bottom from theirs, so that their text reads the right way up
# on the mirrored screen, and flipsprites.png as a copy of sprites.png, because a figure on the
# mirrored screen must turn with the world it stands in.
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
    pairs = [("sprites.png", "flipsprites.png", False),
             ("levelcomplete.png", "fliplevelcomplete.png", True),
             ("gamecomplete.png", "flipgamecomplete.png", True)]
    for src, dst, mirror in pairs:
        img = Image.open(os.path.join(ART, src)).convert("RGBA")
        out = mirrorcells(img, img.height) if mirror else img
        save(out, os.path.join(ART, dst))
        print("wrote", dst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
