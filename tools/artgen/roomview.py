#!/usr/bin/python3
# Builds test rooms from the sheets by the wall-piece rule and renders them at 3x, with a crew
# member and an enemy tinted as the game tints them, to judge joins, contrast and scale.
# usage: roomview.py OUTDIR
import os
import sys
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))

LAYOUT = [
    "########################################",
    "########################################",
    "##..........vvvv............########..##",
    "##..........................########..##",
    "##.......................bbbbbb.........",
    "##.......######..........bbbbbb.........",
    "##.......######..........bbbbbb.....####",
    "##.......##..##.............^^......####",
    "##.......##..##..........#######....####",
    "##<.........................####....####",
    "###<........................####.......#",
    "###<...................................#",
    "###.........bbbbbbbbbbbb...............#",
    "###.........bbbbbbbbbbbb.......######..#",
    "###.........bbbb....bbbb.......######..#",
    "###.........bbbb....bbbb.......##......#",
    "###.........bbbbbbbbbbbb.......##......#",
    "###....................................#",
    "#####.....................>####........#",
    "#####.....................>####........#",
    "#####.....^^^^^...........>####....vv..#",
    "####################..#########....##..#",
    "####################..#########....##..#",
    "##############.............####....##..#",
    "##############.............####.......##",
    "##############..^^^^^^^^...####.......##",
    "########################################",
    "########################################",
    "########################################",
]


def piece(grid, x, y):
    def solid(i, j):
        if i < 0 or j < 0 or j >= len(grid) or i >= len(grid[0]):
            return True
        return grid[j][i] == "#"

    t, b, l, r = not solid(x, y - 1), not solid(x, y + 1), not solid(x - 1, y), not solid(x + 1, y)
    sides = (t, b, l, r)
    if not any(sides):
        diag = [(not solid(x + 1, y + 1), (0, 1)), (not solid(x - 1, y + 1), (0, 2)),
                (not solid(x + 1, y - 1), (1, 1)), (not solid(x - 1, y - 1), (1, 2))]
        opens = [rc for o, rc in diag if o]
        return opens[0] if len(opens) == 1 else (0, 0)
    if t and l:
        return (2, 0)
    if t and r:
        return (2, 2)
    if b and l:
        return (4, 0)
    if b and r:
        return (4, 2)
    if t:
        return (2, 1)
    if b:
        return (4, 1)
    if l:
        return (3, 0)
    return (3, 2)


def tile(sheet, t, cols=40):
    return sheet.crop(((t % cols) * 8, (t // cols) * 8, (t % cols) * 8 + 8, (t // cols) * 8 + 8))


def tinted(cell, colour):
    out = Image.new("RGBA", cell.size, colour + (255,))
    out.putalpha(cell.getchannel("A"))
    return out


def room(sheetname, band, group, backbase=None, spikes=(8, 9, 49, 50), lattice=None,
         background=(0, 0, 0)):
    sheet = Image.open(os.path.join(ART, sheetname)).convert("RGBA")
    sprites = Image.open(os.path.join(ART, "sprites.png")).convert("RGBA")
    img = Image.new("RGBA", (320, 240), background + (255,))
    grid = LAYOUT
    floor, ceil, right, left = spikes
    for y, line in enumerate(grid):
        for x, ch in enumerate(line):
            t = 0
            if ch == "#":
                r, c = piece(grid, x, y)
                t = 40 * (2 + 5 * band + r) + 3 * group + c
            elif ch == "^":
                t = floor
            elif ch == "v":
                t = ceil
            elif ch == "<":
                t = right
            elif ch == ">":
                t = left
            elif ch == "b" and backbase is not None:
                rows = ["".join("#" if c2 == "b" else "." for c2 in ln) for ln in grid]
                r, c = piece(rows, x, y)
                if (r, c) == (3, 1):
                    r, c = 0, 0
                t = backbase + 40 * r + c
            elif ch == "b" and lattice is not None:
                t = lattice + (2 if (x + y) % 4 == 0 else (x % 2))
            if t:
                img.alpha_composite(tile(sheet, t), (8 * x, 8 * y))
    crew = sprites.crop((0, 0, 32, 32))
    img.alpha_composite(tinted(crew, (160, 200, 220)), (40, 232 - 32 - 8 * 8 + 3))
    enemy = sprites.crop((24 * 32 % 384, (24 // 12) * 32, 24 * 32 % 384 + 32, (24 // 12) * 32 + 32))
    img.alpha_composite(tinted(enemy, (250, 20, 128)), (120, 80))
    return img.resize((960, 720), Image.NEAREST)


def main(argv):
    out = argv[1] if len(argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    views = {
        "world_C0": room("tiles2.png", 2, 0, lattice=680),
        "world_C3": room("tiles2.png", 2, 3, lattice=689),
        "world_C7": room("tiles2.png", 2, 7, lattice=701),
        "ship_A8": room("tiles2.png", 0, 8, backbase=720 + 24),
        "warp_A2": room("tiles2.png", 0, 2, spikes=(6, 7, 49, 50)),
        "lab_B4": room("tiles2.png", 1, 4, spikes=(63 + 8, 64 + 8, 51 + 8, 52 + 8)),
        "final_A6": room("tiles2.png", 0, 6, spikes=(6, 7, 49, 50)),
        "station_A1": room("tiles.png", 0, 1, backbase=686),
        "station_B9": room("tiles.png", 1, 9, backbase=692),
        "station_C4": room("tiles.png", 2, 4, backbase=680),
    }
    for name, img in views.items():
        path = os.path.join(out, name + ".png")
        img.save(path)
        print(path)


if __name__ == "__main__":
    main(sys.argv)
