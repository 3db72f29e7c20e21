# The three tile sheets and the player-level platform colours. Walls are drawn per family from
# the piece's open neighbours, so every edge and corner meets its neighbours pixel for pixel.
from common import (GROUPS, NEUTRAL, WHITE, ramp, scale, mix, newrgba, put, alphamask, whiteof,
                    maskrows, flipv, fliph)

# Row offset, column offset -> which of the 8 neighbours are open (dx, dy).
T, B, L, R = (0, -1), (0, 1), (-1, 0), (1, 0)
TL, TR, BL, BR = (-1, -1), (1, -1), (-1, 1), (1, 1)
PIECES = {
    (0, 0): set(),
    (0, 1): {BR},
    (0, 2): {BL},
    (1, 1): {TR},
    (1, 2): {TL},
    (2, 0): {T, L, TL, TR, BL},
    (2, 1): {T, TL, TR},
    (2, 2): {T, R, TL, TR, BR},
    (3, 0): {L, TL, BL},
    (3, 2): {R, TR, BR},
    (4, 0): {B, L, BL, BR, TL},
    (4, 1): {B, BL, BR},
    (4, 2): {B, R, BL, BR, TR},
}
OUTER = {(2, 0): (0, 0), (2, 2): (7, 0), (4, 0): (0, 7), (4, 2): (7, 7)}


def opendist(x, y, opens):
    # Chebyshev distance (in pixels, adjacent = 1) from pixel (x, y) to the nearest open cell.
    best = 99
    for dx, dy in opens:
        lox, hix = 8 * dx, 8 * dx + 7
        loy, hiy = 8 * dy, 8 * dy + 7
        ddx = 0 if lox <= x <= hix else min(abs(x - lox), abs(x - hix))
        ddy = 0 if loy <= y <= hiy else min(abs(y - loy), abs(y - hiy))
        best = min(best, max(ddx, ddy))
    return best


def nearestside(x, y, opens):
    # True when the nearest open space lies above or to the left: that rim catches the light.
    # A side neighbour at the same distance as a diagonal one decides, so a rim keeps one
    # colour right up to the seam with the next tile.
    d0 = opendist(x, y, opens)
    near = [o for o in opens if opendist(x, y, {o}) == d0]
    sides = [o for o in near if 0 in o]
    for o in sides or near:
        if o[1] < 0 or (o[0] < 0 and o[1] <= 0):
            return True
    return False


def hashxy(x, y, seed):
    v = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    v = (v ^ (v >> 13)) * 1274126177 & 0xFFFFFFFF
    return (v ^ (v >> 16)) & 0xFF


# Fill textures: (x, y) in 0..7 -> ramp index (0 deep .. 2 body). All repeat every 8 pixels.
def tex_plate(x, y, s):
    if x == 7 or y == 7:
        return 0
    if x == 0 or y == 0:
        return 2
    return 1


def tex_labtile(x, y, s):
    if x % 4 == 3 or y % 4 == 3:
        return 0
    return 2 if (x % 4 == 0 and y % 4 == 0) else 1


def tex_rock(x, y, s):
    # Stone: pebbles of two by two with a lit upper left, on a mid ground.
    bx, by = x // 2, y // 2
    h = hashxy(bx, by, s)
    if h < 60:
        return 0 if (x % 2 or y % 2) else 1
    if h > 215:
        return 2 if (x % 2 == 0 and y % 2 == 0) else 1
    return 1


def tex_hull(x, y, s):
    return 0 if (x + y) % 4 == 0 else 1


def tex_grate(x, y, s):
    if y % 4 == 3:
        return 0
    return 2 if y % 4 == 0 else 1


def tex_circuit(x, y, s):
    if (y == 2 and x <= 5) or (x == 5 and 2 <= y <= 6) or (y == 6 and x >= 5):
        return 2
    if (x, y) in ((1, 2), (5, 6)):
        return 2
    return 0 if (x + 2 * y) % 7 == 0 else 1


def wallpiece(col, tex, seed, r, c, dim=False):
    # One 8x8 piece of a wall family (dim for backdrops: no bright rim, dark body).
    rp = ramp(col)
    img = newrgba(8, 8)
    if (r, c) == (3, 1):
        return centrepiece(col, dim, seed // 14)
    if (r, c) == (1, 0):
        return markpiece(col, tex, seed, dim)
    opens = PIECES[(r, c)]
    for y in range(8):
        for x in range(8):
            d = opendist(x, y, opens) if opens else 99
            lit = d <= 2 and nearestside(x, y, opens)
            if dim:
                # Backdrop: a dull edge and a dark, quiet face.
                if d == 1:
                    colr = scale(rp[2], 0.62) if lit else scale(rp[2], 0.5)
                elif d == 2:
                    colr = scale(rp[0], 1.1)
                else:
                    t = tex(x, y, seed)
                    colr = [scale(rp[0], 0.5), scale(rp[0], 0.75), scale(rp[0], 1.05)][t]
            else:
                # Wall: a two-pixel rim, bright where the light falls, over a mid-tone face.
                if d == 1:
                    colr = rp[4] if lit else rp[3]
                elif d == 2:
                    colr = rp[3] if lit else rp[2]
                else:
                    colr = [rp[1], scale(rp[2], 0.85), rp[2]][tex(x, y, seed)]
            put(img, x, y, colr)
    if (r, c) in OUTER:
        ox, oy = OUTER[(r, c)]
        img.putpixel((ox, oy), (0, 0, 0, 0))
    return img


def centrepiece(col, dim, band=0):
    # A raised block: reads as a recessed panel among walls and as a plank when repeated. Each
    # band marks its face differently.
    rp = ramp(col)
    f = 0.25 if dim else 1.0
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if y == 0 or x == 0:
                c = rp[4]
            elif y == 7 or x == 7:
                c = rp[1]
            elif band % 3 == 0 and (x + y) % 5 == 0:
                c = rp[3]
            elif band % 3 == 1 and (x in (3, 4) or y in (3, 4)):
                c = rp[3]
            elif band % 3 == 2 and (x, y) in ((2, 2), (5, 2), (2, 5), (5, 5), (3, 3), (4, 4)):
                c = rp[3]
            else:
                c = rp[2]
            put(img, x, y, scale(c, f))
    return img


def markpiece(col, tex, seed, dim):
    # The spare slot of a family: its fill with a bolt head, for decoration.
    img = wallpiece(col, tex, seed, 0, 0, dim)
    rp = ramp(col)
    for x, y in ((3, 3), (4, 3), (3, 4), (4, 4)):
        put(img, x, y, scale(rp[4], 0.45 if dim else 1))
    put(img, 4, 4, rp[1])
    return img


def rimbar(col, variant):
    # Group 13's single column: horizontal bars that repeat seamlessly left to right (the
    # station's moving platforms use them).
    rp = ramp(col)
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if y == 0:
                c = rp[4]
            elif y == 7:
                c = rp[1]
            elif y == 1:
                c = rp[3]
            elif y == 2 and variant >= 5:
                c = rp[2] if (x + variant) % (2 + variant // 5) else rp[4]
            else:
                k = variant % 5
                if k == 0:
                    c = rp[2] if (x + y) % 4 else rp[1]
                elif k == 1:
                    c = rp[2] if x % 4 else rp[1]
                elif k == 2:
                    c = rp[3] if (x in (1, 2, 5, 6) and y in (3, 4)) else rp[2]
                elif k == 3:
                    c = rp[1] if y == 4 else rp[2]
                else:
                    c = rp[2] if (x // 2 + y) % 2 else rp[1]
            put(img, x, y, c)
    return img


class sheet:
    def __init__(self, cols, rows):
        self.cols = cols
        self.img = newrgba(cols * 8, rows * 8)

    def place(self, t, tile):
        x, y = (t % self.cols) * 8, (t // self.cols) * 8
        self.img.paste(tile, (x, y))


WORLD_STYLES = {0: tex_plate, 1: tex_labtile, 2: tex_rock}
STATION_STYLES = {0: tex_hull, 1: tex_grate, 2: tex_circuit}


def wallfamilies(sh, styles):
    for band in range(3):
        for k in range(14):
            colours = GROUPS[k]
            for r in range(5):
                for c in range(3):
                    col = 3 * k + c
                    if col > 39:
                        continue
                    t = 40 * (2 + 5 * band + r) + col
                    if k == 13:
                        sh.place(t, rimbar(colours, band * 5 + r))
                    else:
                        sh.place(t, wallpiece(colours, styles[band], band * 14 + k, r, c))


def backdropfamily(sh, k, toprow, tex, skip=()):
    for r in range(5):
        for c in range(3):
            if (r, c) in skip:
                continue
            t = 40 * (toprow + r) + 3 * k + c
            sh.place(t, wallpiece(GROUPS[k], tex, 90 + k, r, c, dim=True))


def tex_panel(x, y, s):
    return 0 if x % 4 == 0 and y % 4 == 0 else 1


def tex_dots(x, y, s):
    return 2 if (x % 4 == 1 and y % 4 == 1) else (0 if (x + y) % 2 else 1)


# Spikes ------------------------------------------------------------------------------------
# A floor spike cell: two tall teeth, lit on the left, on a dark plate.
SPIKE = [
    "........",
    ".L...L..",
    ".LM..LM.",
    "LLM.LLM.",
    "LLMMLLMM",
    "LLMMLLMM",
    "DDDDDDDD",
    "BBBBBBBB",
]


def spiketile(light, mid, dark, base, backing=None, direction="up"):
    img = newrgba(8, 8)
    if backing:
        for y in range(8):
            for x in range(8):
                put(img, x, y, backing)
    pal = {"L": light, "M": mid, "D": dark, "B": base}
    for y, line in enumerate(SPIKE):
        for x, ch in enumerate(line):
            if ch in pal:
                put(img, x, y, pal[ch])
    # A dark tip line under the plate keeps the spike's foot visible on light walls.
    if direction == "up":
        return img
    if direction == "down":
        return flipv(img)
    rot = img.rotate(-90 if direction == "right" else 90)
    return rot


def spikeset(col=None):
    # light face, shaded face, plate shadow, plate
    if col is None:
        return ((250, 250, 255), (150, 150, 178), (70, 70, 96), (176, 176, 200))
    rp = ramp(col)
    return (mix(rp[4], WHITE, 0.5), rp[3], rp[1], rp[2])


def drawspikes(sh, station):
    light, mid, dark, base = spikeset()
    backing = (30, 30, 46) if station else None
    sh.place(6, spiketile(light, mid, dark, base, backing, "up"))
    sh.place(7, spiketile(light, mid, dark, base, backing, "down"))
    # 8 and 9 are the spikes over empty space; their plate is darker so the two pairs differ.
    sh.place(8, spiketile(light, mid, dark, dark, None, "up"))
    sh.place(9, spiketile(light, mid, dark, dark, None, "down"))
    # 49 stands on a wall to its left and points right; 50 the other way.
    sh.place(49, spiketile(light, mid, dark, base, None, "right"))
    sh.place(50, spiketile(light, mid, dark, base, None, "left"))
    for c in range(6):
        l2, m2, d2, b2 = spikeset(GROUPS[c])
        if not (station and 51 + 2 * c >= 59):
            sh.place(51 + 2 * c, spiketile(l2, m2, d2, b2, None, "right"))
            sh.place(52 + 2 * c, spiketile(l2, m2, d2, b2, None, "left"))
        if not station:
            sh.place(63 + 2 * c, spiketile(l2, m2, d2, b2, None, "up"))
            sh.place(64 + 2 * c, spiketile(l2, m2, d2, b2, None, "down"))


# Small special tiles ----------------------------------------------------------------------
def solidblock(col):
    return centrepiece(col, False)


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def platformtile(col, frame=0):
    # A platform plank; frames 1 to 3 fade it out piece by piece.
    rp = ramp(col)
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if y == 0:
                c = rp[4]
            elif y == 1:
                c = rp[3]
            elif y == 7:
                c = rp[1]
            else:
                c = rp[2] if (x % 4 != 3) else rp[1]
            # Ordered dither: each frame drops another quarter of the pixels, evenly spread.
            if BAYER[y % 4][x % 4] >= 4 * frame:
                put(img, x, y, scale(c, 1 - 0.12 * frame))
    return img


def conveyortile(col, frame, rightward):
    # Belt with chevrons that point the way it carries: the tip, on the middle rows, stands two
    # pixels ahead of the arms. Frame f moves the pattern 2 pixels left, so the left belt plays
    # forward and the right belt, which the game plays in reverse, moves right.
    rp = ramp(col)
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if y == 0:
                c = rp[4]
            elif y == 7:
                c = rp[1]
            elif y in (1, 6):
                c = rp[3] if (x + 2 * frame) % 4 < 2 else rp[2]
            else:
                u = (x + 2 * frame) % 8
                back = int(2 * abs(y - 3.5) - 1)
                if rightward:
                    on = (u + back) % 8 in (5, 6)
                else:
                    on = (u - back) % 8 in (1, 2)
                c = mix(rp[4], WHITE, 0.2) if on else rp[1]
            put(img, x, y, c)
    return img


def crumbletile(frame):
    col = (150, 120, 96)
    rp = ramp(col)
    img = newrgba(8, 8)
    cracks = {(2, 1), (3, 2), (3, 3), (5, 4), (6, 5), (1, 5), (2, 6), (4, 3)}
    for y in range(8):
        for x in range(8):
            if y == 0:
                c = rp[4]
            elif y == 7:
                c = rp[1]
            else:
                c = rp[2] if (x + y) % 3 else rp[3]
            if (x, y) in cracks and frame >= 0:
                c = rp[0]
            gone = frame > 0 and hashxy(x, y, 3) < 70 * frame
            if not gone:
                put(img, x, y, c)
    return img


def onewaytile(direction):
    # A grille the player can cross in the direction of the chevrons.
    col = (176, 200, 255)
    rp = ramp(col)
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if y in (0, 7) or x in (0, 7):
                put(img, x, y, rp[2])
    chev = ["........", "...##...", "..####..", ".##..##.", "...##...", "..####..",
            ".##..##.", "........"]
    m = newrgba(8, 8)
    for y, line in enumerate(chev):
        for x, ch in enumerate(line):
            if ch == "#":
                put(m, x, y, rp[4])
    if direction == "down":
        m = flipv(m)
    elif direction == "left":
        m = m.rotate(90)
    elif direction == "right":
        m = m.rotate(-90)
    img.alpha_composite(m)
    return img


def frametiles(sh):
    # Text-box frame, tinted by the game: a bright outer line and a half-lit inner line.
    full, half = 255, 120
    def make(top, left, bottom, right, corner):
        m = alphamask(8, 8)
        for i in range(8):
            if top:
                m.putpixel((i, 1), full)
                m.putpixel((i, 3), half)
            if bottom:
                m.putpixel((i, 6), full)
                m.putpixel((i, 4), half)
            if left:
                m.putpixel((1, i), full)
                m.putpixel((3, i), half)
            if right:
                m.putpixel((6, i), full)
                m.putpixel((4, i), half)
        if corner:
            # Clip the lines beyond the corner and round it off.
            cx = 1 if left else 6
            cy = 1 if top else 6
            for y in range(8):
                for x in range(8):
                    outx = (x < cx) if left else (x > cx)
                    outy = (y < cy) if top else (y > cy)
                    if outx or outy:
                        m.putpixel((x, y), 0)
            m.putpixel((cx, cy), 0)
            ix = cx + (1 if left else -1)
            iy = cy + (1 if top else -1)
            m.putpixel((ix, iy), full)
            # Inner line ends where it meets the other inner line.
            jx = 3 if left else 4
            jy = 3 if top else 4
            for y in range(8):
                for x in range(8):
                    if m.getpixel((x, y)) == half:
                        if (left and x < jx) or (not left and x > jx) or (top and y < jy) or (
                                not top and y > jy):
                            m.putpixel((x, y), 0)
        return whiteof(m)
    sh.place(40, make(True, True, False, False, True))
    sh.place(41, make(True, False, False, False, False))
    sh.place(42, make(True, False, False, True, True))
    sh.place(43, make(False, True, False, False, False))
    sh.place(44, make(False, False, False, True, False))
    sh.place(45, make(False, True, True, False, True))
    sh.place(46, make(False, False, True, False, False))
    sh.place(47, make(False, False, True, True, True))


def cointile():
    m = alphamask(8, 8)
    maskrows(m, 0, 0, ["..####..", ".######.", "##++####", "##+#####", "##+#####", "########",
                       ".######.", "..####.."], {"+": 120})
    return whiteof(m)


def arrowtile(right):
    m = alphamask(8, 8)
    maskrows(m, 0, 0, ["..#.....", "..##....", "..###...", "..####..", "..####..", "..###...",
                       "..##....", "..#....."])
    img = whiteof(m)
    return img if right else fliph(img)


def icon(kind):
    img = newrgba(8, 8)
    if kind == "trinket":
        art = ["...#....", "..###...", ".##o##..", "##ooo##.", ".##o##..", "..###...", "...#....",
               ".#####.."]
        pal = {"#": (255, 230, 120), "o": (255, 120, 220)}
    else:
        ring = {"dark": (120, 120, 140), "lit": (120, 240, 255), "chosen": (255, 240, 90)}[kind]
        art = [".######.", "#......#", "#..oo..#", "#.oooo.#", "#.oooo.#", "#..oo..#", ".#....#.",
               "..####.."]
        pal = {"#": ring, "o": scale(ring, 0.55)}
    for y, line in enumerate(art):
        for x, ch in enumerate(line):
            if ch in pal:
                put(img, x, y, pal[ch])
    return img


def safeplate(edge, ceiling):
    # Harmless cell where a spike run passes the side of a backdrop: a flat plate, no teeth.
    img = newrgba(8, 8)
    for x in range(8):
        put(img, x, 7, NEUTRAL[6])
        put(img, x, 6, NEUTRAL[4])
    if edge == "left":
        for y in range(3, 8):
            put(img, 0, y, NEUTRAL[5])
    if edge == "right":
        for y in range(3, 8):
            put(img, 7, y, NEUTRAL[5])
    return flipv(img) if ceiling else img


def animwall(col, frame, glitch=False):
    # The final level's animated wall: diagonal bands sweeping across, seamless tile to tile.
    rp = ramp(col)
    img = newrgba(8, 8)
    for y in range(8):
        for x in range(8):
            if glitch:
                h = hashxy(x, y, 40 + frame)
                c = rp[4] if h > 200 else (rp[2] if h > 90 else rp[1])
                if y == (frame * 3) % 8:
                    c = rp[3]
            else:
                u = (x + y + 2 * frame) % 8
                c = [rp[1], rp[2], rp[3], rp[4], rp[3], rp[2], rp[1], rp[1]][u]
            put(img, x, y, c)
    return img


def scrollblock(k, vertical):
    # 16x16 background block, dim, with chevrons pointing the way the pattern scrolls.
    rp = ramp(GROUPS[k])
    img = newrgba(16, 16)
    dark = scale(rp[0], 0.7)
    line = scale(rp[1], 0.9)
    hi = scale(rp[2], 0.8)
    for y in range(16):
        for x in range(16):
            c = dark
            if x == 0 or y == 0:
                c = line
            u, v = (x, y) if not vertical else (y, x)
            # chevron pointing left (or up): |v - 8| + u in a band
            w = abs(v - 7.5) + u
            if 5 <= w < 7:
                c = hi
            if vertical and 10 <= w < 11:
                c = line
            put(img, x, y, c)
    return img


def lattice(k, c):
    rp = ramp(GROUPS[k])
    img = newrgba(8, 8)
    bar, hi = scale(rp[1], 0.9), scale(rp[2], 0.8)
    for i in range(8):
        if c in (0, 2):
            put(img, 3, i, hi)
            put(img, 4, i, bar)
        if c in (1, 2):
            put(img, i, 3, hi)
            put(img, i, 4, bar)
    if c == 2:
        for x, y in ((3, 3), (4, 3), (3, 4), (4, 4)):
            put(img, x, y, scale(rp[3], 0.7))
    return img


def lowtiles(sh, station):
    neutral = (150, 156, 176)
    sh.place(1, solidblock(neutral))
    for f in range(4):
        sh.place(2 + f, platformtile(neutral, f))
    drawspikes(sh, station)
    for f in range(4):
        sh.place(10 + f, crumbletile(f))
    for i, d in enumerate(("up", "down", "left", "right")):
        sh.place(14 + i, onewaytile(d))
    for f in range(2):
        sh.place(18 + f, platformtile((200, 200, 120), f))


# The station's conveyor colours, kept apart from the final level's seven palettes.
CONVEYORS = {20: (200, 180, 90), 24: GROUPS[8], 28: GROUPS[7], 32: GROUPS[10], 36: GROUPS[9],
             711: GROUPS[12], 791: GROUPS[11]}


def station():
    sh = sheet(40, 30)
    lowtiles(sh, True)
    sh.place(59, centrepiece((150, 156, 176), False, 1))
    for base, col in CONVEYORS.items():
        for f in range(4):
            sh.place(base + f, conveyortile(col, f, False))
            sh.place(base + 40 + f, conveyortile(col, f, True))
    frametiles(sh)
    sh.place(48, cointile())
    wallfamilies(sh, STATION_STYLES)
    # Backdrop families of the station, rows 17-21, groups 0 to 8 (tile 740 is one of group 6)
    # and 12; the columns of groups 9 to 11 hold platforms and conveyors.
    for k in list(range(9)) + [12]:
        backdropfamily(sh, k, 17, tex_panel if k % 2 == 0 else tex_dots)
    # Disappearing platforms of the station rooms, each with its fade frames.
    for base, col in ((707, GROUPS[8]), (747, GROUPS[9]), (867, GROUPS[10])):
        for f in range(4):
            sh.place(base + f, platformtile(col, f))
    # Final-level platforms and conveyors, one colour per palette c (hue order of the groups).
    for c in range(7):
        col = GROUPS[c]
        for f in range(4):
            sh.place(915 + 40 * c + f, platformtile(col, f))
        left = 907 + 80 * c if c < 3 else 911 + 80 * (c - 3)
        for f in range(4):
            sh.place(left + f, conveyortile(col, f, False))
            sh.place(left + 40 + f, conveyortile(col, f, True))
    sh.place(1086, icon("trinket"))
    sh.place(1089, flipv(icon("trinket")))
    for i, kind in enumerate(("dark", "lit", "chosen")):
        sh.place(1126 + i, icon(kind))
        sh.place(1129 + i, flipv(icon(kind)))
    for i, (edge, ceil) in enumerate((("left", False), (None, False), ("right", False),
                                      ("left", True), (None, True), ("right", True))):
        sh.place(1120 + i, safeplate(edge, ceil))
    sh.place(1166, arrowtile(False))
    sh.place(1167, arrowtile(True))
    return sh.img


def world():
    sh = sheet(40, 30)
    lowtiles(sh, False)
    wallfamilies(sh, WORLD_STYLES)
    for k in range(13):
        for c in range(3):
            sh.place(680 + 3 * k + c, lattice(k, c))
    # Groups 0-6 of rows 18-21: background blocks (columns 0, 1) and animated walls (column 2).
    for k in range(7):
        for vertical, row in ((False, 18), (True, 20)):
            blk = scrollblock(k, vertical)
            for dy in range(2):
                for dx in range(2):
                    sh.place(40 * (row + dy) + 3 * k + dx, blk.crop((8 * dx, 8 * dy, 8 * dx + 8,
                                                                       8 * dy + 8)))
        for f in range(4):
            sh.place(740 - 3 * (6 - k) + 40 * f, animwall(GROUPS[k], f))
    for f in range(4, 12):
        sh.place(737 + 40 * f, animwall(GROUPS[5], f, glitch=True))
    # Ship panels: groups 7-12, rows 18-22 laid out like a wall family.
    for k in range(7, 13):
        backdropfamily(sh, k, 18, tex_panel)
    return sh.img


def towercolour(state):
    base = [(255, 93, 107), (255, 255, 93), (159, 255, 93), (93, 245, 255), (177, 93, 255),
            (255, 93, 255)]
    check = state % 5
    cmode = (state - check) // 5
    a, b = base[cmode], base[(cmode + 1) % 6]
    return tuple(int(a[i] + (b[i] - a[i]) * check / 5) for i in range(3))


TOWER_PIECES = {12: (0, 0), 13: (2, 1), 14: (0, 1), 15: (0, 2), 16: (1, 1), 17: (1, 2),
                18: (2, 0), 19: (2, 2), 20: (3, 0), 21: (3, 2), 22: (4, 1), 23: (4, 0),
                24: (4, 2)}


def towertiles(col):
    tiles = {}
    rp = ramp(col)
    # Backdrop 0-5: dim, 0 and 1 the common ground of the pattern.
    for t in range(6):
        img = newrgba(8, 8)
        for y in range(8):
            for x in range(8):
                c = scale(col, 0.14)
                line = scale(col, 0.27)
                if t == 1 and (x + y) % 4 == 0:
                    c = scale(col, 0.2)
                if t == 2 and (x in (0, 7) or y in (0, 7)):
                    c = line
                if t == 3 and x == y:
                    c = line
                if t == 4 and x + y == 7:
                    c = line
                if t == 5 and 2 <= x <= 5 and 2 <= y <= 5:
                    c = line if (x + y) % 2 else scale(col, 0.2)
                put(img, x, y, c)
        tiles[t] = img
    l, m, d, b = rp[4], rp[3], rp[1], rp[3]
    tiles[6] = spiketile(WHITE, l, d, m, None, "up")
    tiles[7] = spiketile(WHITE, l, d, m, None, "down")
    tiles[8] = spiketile(l, m, d, b, None, "up")
    tiles[9] = spiketile(l, m, d, b, None, "down")
    tiles[10] = spiketile(WHITE, l, d, m, None, "right")
    tiles[11] = spiketile(WHITE, l, d, m, None, "left")
    for t, rc in TOWER_PIECES.items():
        tiles[t] = wallpiece(col, tex_plate, 5, rc[0], rc[1])
    tiles[25] = centrepiece(col, False)
    pillar = wallpiece(col, tex_plate, 5, 3, 0)
    right = wallpiece(col, tex_plate, 5, 3, 2)
    p = newrgba(8, 8)
    p.paste(pillar.crop((0, 0, 4, 8)), (0, 0))
    p.paste(right.crop((4, 0, 8, 8)), (4, 0))
    tiles[26] = p
    q = newrgba(8, 8)
    q.paste(wallpiece(col, tex_plate, 5, 2, 1).crop((0, 0, 8, 4)), (0, 0))
    q.paste(wallpiece(col, tex_plate, 5, 4, 1).crop((0, 4, 8, 8)), (0, 4))
    tiles[27] = q
    for t in (28, 29):
        img = newrgba(8, 8)
        art = ["........", "..#.....", ".###..#.", "..#..###", "......#.", "...#....", "..###...",
               "...#...."] if t == 28 else ["........", ".#....#.", "........", "...##...",
                                             "...##...", "........", ".#....#.", "........"]
        for y, line in enumerate(art):
            for x, ch in enumerate(line):
                if ch == "#":
                    put(img, x, y, scale(rp[2], 0.8))
        tiles[t] = img
    return tiles


def tower():
    sh = sheet(30, 30)
    for row in range(30):
        for t, img in towertiles(towercolour(row)).items():
            sh.place(row * 30 + t, img)
    return sh.img


ENEMYHUE = {6: (250, 60, 60), 7: (100, 250, 100), 12: (90, 90, 250), 9: (250, 250, 20),
            20: (220, 120, 210), 11: (20, 250, 250), 8: (250, 20, 128), 17: (250, 130, 20)}
ENEMYCOL = {}
for code, gs in ((6, (3, 7, 12, 23, 28, 34, 42, 48, 58)), (7, (5, 9, 22, 25, 29, 31, 38, 46, 52, 53)),
                 (12, (1, 6, 14, 27, 33, 44, 50, 57)), (9, (4, 17, 24, 30, 37, 45, 51, 55)),
                 (20, (2, 11, 15, 19, 32, 36, 49)), (11, (8, 10, 13, 18, 26, 35, 41, 47, 54)),
                 (8, (16, 20, 39, 43, 56)), (17, (21, 40))):
    for g in gs:
        ENEMYCOL[g] = code


def entcolours():
    # One row per player-level room colour: platform and its fade frames, then the left and right
    # conveyors, in the hue of that room's enemies.
    sh = sheet(12, 60)
    for g in range(60):
        col = ENEMYHUE[ENEMYCOL.get(g, 6)]
        # Rooms that share an enemy colour still get platforms of their own shade.
        same = [h for h in range(60) if ENEMYCOL.get(h, 6) == ENEMYCOL.get(g, 6)]
        k = same.index(g)
        col = mix(scale(col, 1.0 - 0.06 * (k % 6)), WHITE if k % 2 else (0, 0, 0), 0.05 * (k // 2))
        for f in range(4):
            sh.place(g * 12 + f, platformtile(col, f))
            sh.place(g * 12 + 4 + f, conveyortile(col, f, False))
            sh.place(g * 12 + 8 + f, conveyortile(col, f, True))
    return sh.img
