#!/usr/bin/python3
# Draws rooms as the game loads them, for looking at them before the game's own room drawing
# is in place: runs `qopple-headless --dump-room X,Y` and paints the rows with the sheet the room
# names, and each entity's box and block's rectangle as outlines (entities white, triggers
# yellow, activity zones green, damage red). Writes one PNG per room at 2x.
# usage: roomshots.py RUNNER OUTDIR X,Y [X,Y ...] [-- --set FIELD=VALUE ...]
import json
import os
import subprocess
import sys
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
SHEETS = {0: "tiles.png", 1: "tiles2.png"}
BLOCKCOLOURS = {1: (255, 220, 0), 2: (255, 60, 60), 5: (60, 255, 60)}


def draw(room, sheets):
    sheet = sheets[room["tileset"]]
    im = Image.new("RGBA", (320, 240), (0, 0, 24, 255))
    for j, row in enumerate(room["rows"]):
        for i, t in enumerate(int(n) for n in row.split(",")):
            if t:
                tile = sheet.crop(((t % 40) * 8, (t // 40) * 8, (t % 40) * 8 + 8, (t // 40) * 8 + 8))
                im.alpha_composite(tile, (i * 8, j * 8))
    im = im.resize((640, 480), Image.NEAREST)
    pen = ImageDraw.Draw(im)
    for e in room["entities"]:
        x, y = e["xp"] * 2, e["yp"] * 2
        pen.rectangle([x, y, x + e["w"] * 2 - 1, y + e["h"] * 2 - 1], outline=(255, 255, 255))
    for b in room["blocks"]:
        colour = BLOCKCOLOURS.get(b["type"], (160, 160, 255))
        pen.rectangle([b["x"] * 2, b["y"] * 2, (b["x"] + b["w"]) * 2 - 1,
                       (b["y"] + b["h"]) * 2 - 1], outline=colour)
    return im


def main():
    args = sys.argv[1:]
    extra = args[args.index("--") + 1:] if "--" in args else []
    args = args[:args.index("--")] if "--" in args else args
    runner, outdir, rooms = args[0], args[1], args[2:]
    sheets = {k: Image.open(os.path.join(ART, v)).convert("RGBA") for k, v in SHEETS.items()}
    os.makedirs(outdir, exist_ok=True)
    for key in rooms:
        out = subprocess.check_output([runner, "--dump-room", key] + extra)
        room = json.loads(out)
        path = os.path.join(outdir, key.replace(",", "-") + ".png")
        draw(room, sheets).save(path)
        print(path)


if __name__ == "__main__":
    main()
