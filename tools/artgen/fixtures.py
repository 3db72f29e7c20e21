#!/usr/bin/python3
# Writes the art fixture rooms of tests/data/art/: one room per tile sheet and wall band, laid
# out by the wall-piece rule, for the headless runner to draw with the game's own room drawing.
# usage: fixtures.py [OUTDIR] [--group K]   (OUTDIR defaults to tests/data/art; --group draws
#        every room in colour group K instead of its usual ones, for reviewing other groups)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "data", "art"))

# '#' walls of the room's first family, '%' of its second, '^' 'v' floor and ceiling spikes,
# '<' a wall spike on the wall to its left, '>' on the wall to its right, 'b' backdrop.
LAYOUT = [
    "########################################",
    "########################################",
    "##..........vvvv............########..##",
    "##..........................########..##",
    "##.....................bbbbbb...........",
    "##.......%%%%%%........bbbbbb...........",
    "##.......%%%%%%........bbbbbb.......####",
    "##.......%%..%%..............^^.....####",
    "##.......%%..%%..........#######....####",
    "##<.........................####....####",
    "###<........................####.......#",
    "###<...................................#",
    "###.........bbbbbbbbbbbb...............#",
    "###.........bbbbbbbbbbbb.......%%%%%%..#",
    "###.........bbbb....bbbb.......%%%%%%..#",
    "###.........bbbb....bbbb.......%%......#",
    "###.........bbbbbbbbbbbb.......%%......#",
    "###.........bbbbbbbbbbbb...............#",
    "#####.....................>####........#",
    "#####.....................>####........#",
    "#####.....^^^^^...........>####....^^..#",
    "####################..#########....##..#",
    "####################..#########....##..#",
    "##############.............####....##..#",
    "##############.............####.......##",
    "##############..^^^^^^^^...####.......##",
    "########################################",
    "########################################",
    "########################################",
    "########################################",
]

# The crew member stands on the floor of row 21, in column 5.
PLAYER = (40, 147)

SIDES = {"T": (0, -1), "B": (0, 1), "L": (-1, 0), "R": (1, 0)}
DIAGONALS = [((1, 1), (0, 1)), ((-1, 1), (0, 2)), ((1, -1), (1, 1)), ((-1, -1), (1, 2))]
OUTER = {"TL": (2, 0), "TR": (2, 2), "BL": (4, 0), "BR": (4, 2)}
EDGE = {"T": (2, 1), "B": (4, 1), "L": (3, 0), "R": (3, 2)}


def piece(isopen, x, y):
    # The (row, column) offset of a cell's piece within its family, from its open neighbours.
    sides = "".join(s for s, (dx, dy) in SIDES.items() if isopen(x + dx, y + dy))
    if not sides:
        opens = [rc for (dx, dy), rc in DIAGONALS if isopen(x + dx, y + dy)]
        return opens[0] if len(opens) == 1 else (0, 0)
    if len(sides) == 1:
        return EDGE[sides]
    for key, rc in OUTER.items():
        if set(key) <= set(sides):
            return rc
    return (0, 0)


class grid:
    def __init__(self, rows):
        self.rows = rows

    def at(self, x, y):
        if 0 <= y < len(self.rows) and 0 <= x < 40:
            return self.rows[y][x]
        return None

    def wallopen(self, ch):
        # Beyond the room's edges counts as closed; another family counts as open.
        return lambda x, y: self.at(x, y) is not None and self.at(x, y) != ch

    def backdropopen(self, x, y):
        return self.at(x, y) == "."

    def latticecell(self, x, y):
        # The lattice is a mesh with one-cell holes laid over the backdrop area.
        return self.at(x, y) == "b" and (x % 2 == 0 or y % 2 == 0)


def wallpiece(band, group, r, c):
    return 40 * (2 + 5 * band + r) + 3 * group + c


def latticepiece(g, group, x, y):
    # A bar where the lattice runs one way, a crossing where it runs both ways.
    vertical = g.latticecell(x, y - 1) or g.latticecell(x, y + 1)
    horizontal = g.latticecell(x - 1, y) or g.latticecell(x + 1, y)
    if vertical and not horizontal:
        return 680 + 3 * group
    if horizontal and not vertical:
        return 680 + 3 * group + 1
    return 680 + 3 * group + 2


class look:
    def __init__(self, name, title, tileset, band, groups, spikes, backdrop, rows=LAYOUT,
                 player=PLAYER, second=None):
        self.name, self.title, self.band, self.groups = name, title, band, groups
        self.spikes, self.backdrop, self.tileset = spikes, backdrop, tileset
        self.grid, self.player = grid(rows), player
        # A tile that stands in for the second family, for the final level's animated wall.
        self.second = second


WORLD_SPIKES = {"^": 6, "v": 7, "<": 49, ">": 50}
STATION_SPIKES = {"^": 8, "v": 9, "<": 49, ">": 50}


def labspikes(c):
    return {"^": 63 + 2 * c, "v": 64 + 2 * c, "<": 51 + 2 * c, ">": 52 + 2 * c}


LOOKS = [
    look("worldA", "world sheet, band A: ship walls and panels", 1, 0, (8, 10), WORLD_SPIKES,
         "panel"),
    look("worldB", "world sheet, band B: laboratory walls and spikes", 1, 1, (4, 1), labspikes(4),
         None),
    look("worldC", "world sheet, band C: open-world rock and lattice", 1, 2, (0, 3), WORLD_SPIKES,
         "lattice"),
    look("stationA", "station sheet, band A: hull", 0, 0, (1, 6), STATION_SPIKES, 6),
    look("stationB", "station sheet, band B: grate", 0, 1, (9, 2), STATION_SPIKES, 0),
    look("stationC", "station sheet, band C: circuit", 0, 2, (4, 7), STATION_SPIKES, 3),
    look("final", "world sheet, final level: family A6, the animated wall 740 and lattice 6; drawn "
         "in palette p with --set map.final_colormode=1 --set map.final_mapcol=p", 1, 0, (6, 6),
         WORLD_SPIKES, "lattice", second=740),
    look("tower", "tower sheet: walls, spikes and backdrop", 2, None, (None, None),
         {"^": 8, "v": 9, "<": 10, ">": 11}, "tower"),
]

TOWER_PIECES = {(0, 0): 12, (2, 1): 13, (0, 1): 14, (0, 2): 15, (1, 1): 16, (1, 2): 17,
                (2, 0): 18, (2, 2): 19, (3, 0): 20, (3, 2): 21, (4, 1): 22, (4, 0): 23,
                (4, 2): 24}


def backdroptile(lk, x, y):
    g = lk.grid
    if lk.backdrop == "lattice":
        return latticepiece(g, lk.groups[0], x, y) if g.latticecell(x, y) else 0
    if lk.backdrop == "tower":
        return 1 + (x + y) % 5 if (x + y) % 3 == 0 else 1
    if lk.backdrop is None:
        return 0
    r, c = piece(g.backdropopen, x, y)
    if (r, c) == (3, 1):
        r, c = 0, 0
    if lk.backdrop == "panel":
        return 40 * (18 + r) + 3 * lk.groups[0] + c
    return 40 * (17 + r) + 3 * lk.backdrop + c


def tile(lk, x, y):
    ch = lk.grid.at(x, y)
    if ch == "%" and lk.second is not None:
        return lk.second
    if ch in "#%":
        r, c = piece(lk.grid.wallopen(ch), x, y)
        if lk.band is None:
            return TOWER_PIECES[(r, c)]
        return wallpiece(lk.band, lk.groups[0 if ch == "#" else 1], r, c)
    if ch in lk.spikes:
        return lk.spikes[ch]
    if ch == "b":
        return backdroptile(lk, x, y)
    return 0


# The crew walk and flip: a corridor on the world sheet with a floor and a ceiling to walk on.
CREW = ["#" * 40] * 3 + ["#" + "." * 38 + "#"] * 23 + ["#" * 40] * 4
CREW_INPUT = """# Walk right, flip to the ceiling, walk left upside down, flip back and stop.
5 BUTTON_22 1
35 BUTTON_96 1
37 BUTTON_96 0
55 BUTTON_22 0
56 BUTTON_21 1
90 BUTTON_96 1
92 BUTTON_96 0
110 BUTTON_21 0
"""


def writecrew(outdir):
    lk = look("crew", "the crew walk and flip corridor", 1, 2, (5, 5), WORLD_SPIKES, None,
              CREW, (40, 26 * 8 - 21))
    path = write(lk, outdir)
    inputpath = os.path.join(outdir, "crew.input")
    with open(inputpath, "w") as f:
        f.write(CREW_INPUT)
    return path, inputpath


def write(lk, outdir):
    path = os.path.join(outdir, lk.name + ".playroom")
    with open(path, "w") as f:
        f.write("# Art fixture (tools/artgen/fixtures.py): %s.\n" % lk.title)
        f.write("tileset %d\n" % lk.tileset)
        f.write("player %d %d\n" % lk.player)
        for y in range(len(lk.grid.rows)):
            f.write(",".join(str(tile(lk, x, y)) for x in range(40)) + "\n")
    return path


def main(argv):
    args = argv[1:]
    group = None
    if "--group" in args:
        i = args.index("--group")
        group = int(args[i + 1])
        del args[i:i + 2]
    outdir = args[0] if args else OUT
    os.makedirs(outdir, exist_ok=True)
    for lk in LOOKS:
        if group is not None and lk.band is not None:
            lk.groups = (group, (group + 1) % 13)
            if lk.name == "worldB":
                lk.spikes = labspikes(group % 6)
            # Ship panels exist only for groups 7 to 12.
            if lk.name == "worldA" and group < 7:
                lk.backdrop = None
        print(write(lk, outdir))
    print(*writecrew(outdir), sep="\n")


if __name__ == "__main__":
    main(sys.argv)
