# The sprite sheet (12 x 16 cells of 32x32). The game tints every sprite, so each cell is white
# and its picture lives in alpha: holes for eyes and mouths, half alpha for shading.
import math
from common import alphamask, whiteof, maskrows, newrgba
from PIL import Image, ImageDraw

FULL, SHADE, DIM = 255, 165, 90


def canvas():
    return alphamask(32, 32)


# The crew figure, 12 wide and 21 tall, drawn at (6, 2) so it fills the crew box exactly.
HEAD = [
    "...######...",
    ".##########.",
    "+###########",
    "+#####o##o##",
    "+#####o##o##",
    "+###########",
    "+####o####o#",
    "+#####oooo##",
    ".+#########.",
    "...######...",
]
SADHEAD = [
    "...######...",
    ".##########.",
    "+###########",
    "+####oo#oo##",
    "+######o#o##",
    "+###########",
    "+######oo###",
    "+#####o##o##",
    ".+#########.",
    "...######...",
]
HURTHEAD = [
    "...######...",
    ".##########.",
    "+####o###o##",
    "+#####o#o###",
    "+####o###o##",
    "+###########",
    "+######ooo##",
    "+#####o###o#",
    ".+#########.",
    "...######...",
]
BODY = {
    # standing: arms at the sides, a belt, boots toward the facing
    "stand": [
        "....####....",
        "..########..",
        ".##########.",
        "##o######o##",
        "##o######o##",
        "#+o++++++o+#",
        "...######...",
        "...##..##...",
        "...##..##...",
        "...##..##...",
        "...###.###..",
    ],
    # stride: legs apart (also the picture in the air)
    "walk1": [
        "....####....",
        "..########..",
        ".##########.",
        "##o######o##",
        "##o######o##",
        "#+o++++++o+#",
        "...######...",
        "..###..###..",
        "..##....##..",
        ".##......##.",
        ".##......###",
    ],
    # passing: one leg under the body, the other swinging through
    "walk2": [
        "....####....",
        "..########..",
        ".##########.",
        "##o######o##",
        ".#o######o#.",
        ".+o++++++o+.",
        "...######...",
        "....####....",
        "....##.##...",
        "....##..##..",
        "...###..###.",
    ],
}


def crew(pose, mood="happy", facing=1, upside=False):
    m = canvas()
    head = {"happy": HEAD, "sad": SADHEAD, "hurt": HURTHEAD}[mood]
    maskrows(m, 6, 2, head, {"+": SHADE})
    maskrows(m, 6, 12, BODY[pose], {"+": SHADE})
    box = m.crop((6, 2, 18, 23))
    if facing == 0:
        box = box.transpose(Image.FLIP_LEFT_RIGHT)
    if upside:
        box = box.transpose(Image.FLIP_TOP_BOTTOM)
    m = canvas()
    m.paste(box, (6, 2))
    return m


def crewset(base, mood):
    cells = {}
    poses = ["stand", "walk1", "walk2"]
    for up in (False, True):
        for facing, off in ((1, 0), (0, 3)):
            for i, p in enumerate(poses):
                cells[base + (6 if up else 0) + off + i] = crew(p, mood, facing, up)
    return cells


def hurtset():
    return {12: crew("walk1", "hurt", 1), 13: crew("walk1", "hurt", 0),
            14: crew("walk1", "hurt", 1, True), 15: crew("walk1", "hurt", 0, True)}


# Small objects ----------------------------------------------------------------------------
def terminal(variant):
    m = canvas()
    if variant == 0:
        art = [
            "################",
            "#++++++++++++++#",
            "#+oooooooooooo+#",
            "#+o####o###oo+##",
            "#+oooooooooooo+#",
            "#+o###o####ooo+#",
            "#+oooooooooooo+#",
            "#++++++++++++++#",
            "################",
            "......####......",
            "......#++#......",
            "......#++#......",
            "....########....",
            "...#++++++++#...",
            "..############..",
            "..############..",
        ]
    else:
        art = [
            "..############..",
            ".#++++++++++++#.",
            "#+oooooooooooo+#",
            "#+o##o#oo#o#oo+#",
            "#+ooo#oo##oooo+#",
            "#+o#oo##oo#o#o+#",
            "#+oooooooooooo+#",
            ".#++++++++++++#.",
            "..############..",
            "......#++#......",
            "...##.#++#.##...",
            "...#+##++##+#...",
            "...#++++++++#...",
            "..############..",
            "..#++######++#..",
            "..############..",
        ]
    maskrows(m, 0, 0, art, {"+": SHADE})
    return m


def checkpoint(ceiling):
    m = canvas()
    art = [
        "......####......",
        ".....######.....",
        "....##++++##....",
        "....#+####+#....",
        "....#+#oo#+#....",
        "....#+#oo#+#....",
        "....#+####+#....",
        "....##++++##....",
        ".....######.....",
        "......####......",
        ".......##.......",
        ".......##.......",
        ".......##.......",
        "......####......",
        "....########....",
        "..############..",
    ]
    maskrows(m, 0, 0, art, {"+": SHADE})
    if ceiling:
        part = m.crop((0, 0, 16, 16)).transpose(Image.FLIP_TOP_BOTTOM)
        m = canvas()
        m.paste(part, (0, 0))
    return m


def trinket():
    m = canvas()
    art = [
        ".......#........",
        "......###.......",
        ".....#####......",
        "...#########....",
        "..###+++#####...",
        ".###++###+####..",
        "###++#####+####.",
        "##+#########+###",
        "###+#######+####",
        ".###+#####+####.",
        "..###+++++####..",
        "...#########....",
        ".....#####......",
        "......###.......",
        ".......#........",
        "................",
    ]
    maskrows(m, 0, 0, art, {"+": SHADE})
    return m


def warptoken(frame):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((0, 0, 15, 15), fill=FULL)
    d.ellipse((3, 3, 12, 12), fill=SHADE)
    d.ellipse((5, 5, 10, 10), fill=0)
    a = frame * 45
    for k in range(4):
        ang = math.radians(a + 90 * k)
        x, y = 7.5 + 5.5 * math.cos(ang), 7.5 + 5.5 * math.sin(ang)
        d.point((round(x), round(y)), fill=0)
        d.point((round(7.5 + 3 * math.cos(ang + 0.6)), round(7.5 + 3 * math.sin(ang + 0.6))),
                fill=FULL)
    return m


def logo():
    # A band piece: an up arrow beside a down arrow between two rails; six side by side make
    # the title's emblem of the gravity flip.
    m = canvas()
    art = [
        "################################",
        "++++++++++++++++++++++++++++++++",
        "................................",
        "................................",
        "......##..............##........",
        ".....####.............##........",
        "....######............##........",
        "...########...........##........",
        "..###.##.###..........##........",
        ".###..##..###.........##........",
        "......##..............##........",
        "......##..............##........",
        "......##........###...##...###..",
        "......##.........###..##..###...",
        "......##..........###.##.###....",
        "......##...........########.....",
        "......##............######......",
        "......##.............####.......",
        "......##..............##........",
        "................................",
        "................................",
        "++++++++++++++++++++++++++++++++",
        "################################",
    ]
    maskrows(m, 0, 4, art, {"+": SHADE})
    return m


def trophy(kind, lit, variant=0):
    m = canvas()
    base = [
        "....########....",
        ".....######.....",
        "...##########...",
    ] if variant == 0 else [
        "...##########...",
        "...#+#+##+#+#...",
        "..############..",
    ]
    if kind == "plain":
        top = [
            "................",
            "................",
            ".....######.....",
            "....#++++++#....",
            "....#+oooo+#....",
            "....#+oooo+#....",
            "....#+oooo+#....",
            "....#++++++#....",
            ".....######.....",
            "......####......",
            "......#++#......",
            "......#++#......",
            ".....######.....",
        ]
    elif kind == "cup":
        top = [
            "...##########...",
            "..############..",
            ".##+########+##.",
            "#.#+########+#.#",
            "#.#+########+#.#",
            ".##+########+##.",
            "...#+######+#...",
            "....#++++++#....",
            ".....######.....",
            "......####......",
            ".......##.......",
            ".......##.......",
            ".....######.....",
        ]
    elif kind == "star":
        top = [
            ".......##.......",
            ".......##.......",
            "......####......",
            "#####+####+#####",
            ".####++##++####.",
            "..####+##+####..",
            "...##########...",
            "...####..####...",
            "..####....####..",
            "..###......###..",
            ".##..........##.",
            "................",
            ".....######.....",
        ]
    elif kind == "medal":
        top = [
            "...###....###...",
            "....###..###....",
            ".....######.....",
            "......####......",
            ".....######.....",
            "....##++++##....",
            "...##+####+##...",
            "...#+##oo##+#...",
            "...#+##oo##+#...",
            "...##+####+##...",
            "....##++++##....",
            ".....######.....",
            "................",
        ]
    else:  # big
        top = [
            "..############..",
            ".##############.",
            "##+##########+##",
            "#.#+########+#.#",
            "#.#+##oooo##+#.#",
            "#.#+##oooo##+#.#",
            ".##+########+##.",
            "...#+######+#...",
            "....#++++++#....",
            ".....######.....",
            "......####......",
            ".......##.......",
            ".......##.......",
            ".....######.....",
            "....########....",
        ]
    maskrows(m, 0, 0, top + base, {"+": SHADE if lit else DIM})
    if not lit:
        # Unlit trophies are outlines only.
        px = m.load()
        for y in range(32):
            for x in range(32):
                if px[x, y] == FULL:
                    px[x, y] = SHADE
    return m


def clockicon():
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((2, 2, 21, 21), fill=FULL)
    d.ellipse((4, 4, 19, 19), fill=DIM)
    d.line((11, 11, 11, 6), fill=FULL, width=2)
    d.line((11, 11, 15, 13), fill=FULL, width=2)
    d.rectangle((9, 0, 14, 2), fill=FULL)
    return m


# Enemies ----------------------------------------------------------------------------------
def blank():
    return canvas()


def eyes(d, x, y, gap=5, shut=False):
    if shut:
        d.line((x, y + 1, x + 2, y + 1), fill=0)
        d.line((x + gap, y + 1, x + gap + 2, y + 1), fill=0)
    else:
        d.rectangle((x, y, x + 1, y + 2), fill=0)
        d.rectangle((x + gap, y, x + gap + 1, y + 2), fill=0)


def e_blinker(f):
    # A rounded cube whose eyes close and open.
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((0, 0, 15, 15), radius=3, fill=FULL)
    d.rectangle((2, 2, 13, 13), fill=SHADE)
    d.rectangle((3, 3, 12, 12), fill=FULL)
    h = [3, 2, 1, 0][f]
    d.rectangle((4, 6 + (3 - h) // 2, 5, 6 + (3 - h) // 2 + h), fill=0)
    d.rectangle((10, 6 + (3 - h) // 2, 11, 6 + (3 - h) // 2 + h), fill=0)
    return m


def e_totem(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    sway = [0, 1, 0, -1][f]
    blink = f == 2
    d.ellipse((2 + sway, 0, 19 + sway, 13), fill=FULL)
    d.ellipse((0 - sway, 14, 21 - sway, 31), fill=FULL)
    d.ellipse((5 + sway, 3, 16 + sway, 10), fill=SHADE)
    eyes(d, 7 + sway, 5, 6, shut=blink)
    d.rectangle((5 - sway, 20, 16 - sway, 22 - (f == 3)), fill=0)
    return m


def e_saucer(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((8, 0, 23, 10), fill=SHADE)
    d.ellipse((0, 5, 31, 14), fill=FULL)
    for i in range(4):
        x = 3 + ((i * 8 + f * 2) % 26)
        d.rectangle((x, 9, x + 2, 10), fill=0)
    d.line((6, 15, 25, 15), fill=DIM)
    return m


def e_star(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    a0 = f * math.pi / 8
    pts = []
    for k in range(10):
        r = 8 if k % 2 == 0 else 3.2
        a = a0 + k * math.pi / 5
        pts.append((7.5 + r * math.cos(a), 7.5 + r * math.sin(a)))
    d.polygon(pts, fill=FULL)
    d.ellipse((5, 5, 10, 10), fill=SHADE)
    d.point((7, 7), fill=0)
    d.point((8, 8), fill=0)
    return m


def e_ring(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    r = [9, 10, 9, 8][f]
    c = 9.5
    d.ellipse((c - r, c - r, c + r, c + r), fill=FULL)
    d.ellipse((c - r + 4, c - r + 4, c + r - 4, c + r - 4), fill=0)
    for k in range(4):
        a = f * math.pi / 8 + k * math.pi / 2
        d.point((round(c + (r - 2) * math.cos(a)), round(c + (r - 2) * math.sin(a))), fill=SHADE)
    return m


def e_jelly(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.pieslice((0, 0, 15, 15), 180, 360, fill=FULL)
    d.rectangle((0, 8, 15, 9), fill=FULL)
    eyes(d, 4, 4, 6)
    for i in range(4):
        x = 1 + 4 * i
        wig = [0, 1, 0, -1][(f + i) % 4]
        d.line((x, 10, x + wig, 14), fill=SHADE)
        d.line((x + wig, 14, x, 19), fill=SHADE)
    return m


def e_ball(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    squash = f
    d.ellipse((0, squash, 15, 15), fill=FULL)
    d.ellipse((2, 2 + squash, 7, 6 + squash), fill=SHADE)
    eyes(d, 5, 6 + squash, 5)
    d.line((5, 11, 10, 11), fill=0)
    return m


def e_capsule(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((0, 0, 29, 13), radius=6, fill=FULL)
    for x in range(5, 26, 5):
        d.line((x, 3, x - 3, 10), fill=0)
    d.line((3, 2, 26, 2), fill=SHADE)
    return m


def e_antenna(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.line((7, 0, 7, 6), fill=FULL)
    d.ellipse((5 - f, 0, 10 + f, 3 + f), fill=FULL if f else SHADE)
    d.rounded_rectangle((1, 7, 14, 20), radius=2, fill=FULL)
    eyes(d, 4, 11, 6)
    d.rectangle((2, 21, 5, 24), fill=FULL)
    d.rectangle((10, 21, 13, 24), fill=FULL)
    return m


def e_worm(seed):
    # Two cells wide: a long segmented creature.
    m = alphamask(64, 32)
    d = ImageDraw.Draw(m)
    for i in range(7):
        x = 2 + i * 8
        y = 2 + (2 if (i + seed) % 2 else 0)
        d.ellipse((x, y, x + 9, y + 11), fill=FULL)
        d.ellipse((x + 2, y + 2, x + 5, y + 5), fill=SHADE)
    d.rectangle((52, 5, 53, 7), fill=0)
    return m


def e_flame(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    w = [0, 1, 2, -1][f]
    d.polygon([(7 + w - 1, 0), (14, 12), (14, 19), (7, 23), (0, 19), (0, 12)], fill=FULL)
    d.polygon([(7 - w + 1, 6), (11, 14), (11, 18), (7, 21), (3, 18), (3, 14)], fill=SHADE)
    d.polygon([(7, 12), (9, 16), (7, 19), (5, 16)], fill=0)
    return m


def e_turret(f, body=False):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rectangle((0, 4, 21, 27), fill=FULL)
    d.rectangle((3, 7, 18, 24), fill=SHADE)
    d.rectangle((7, 11, 14, 20), fill=0)
    if not body:
        d.rectangle((22, 12, 31, 19), fill=FULL)
        if f:
            d.polygon([(26, 8), (31, 15), (26, 23)], fill=SHADE)
    return m


def e_bullet():
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((1, 1, 26, 10), radius=5, fill=FULL)
    d.rectangle((3, 4, 15, 7), fill=SHADE)
    return m


def e_plank():
    m = alphamask(64, 32)
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, 43, 9), fill=FULL)
    for x in range(3, 42, 6):
        d.rectangle((x, 3, x + 2, 6), fill=0)
    return m


def e_diamond(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    w = [7, 5, 2, 5][f]
    d.polygon([(7.5 - w, 7.5), (7.5, 0), (7.5 + w, 7.5), (7.5, 15)], fill=FULL)
    if w > 3:
        # the lit face turns with the spin: left on the way in, right on the way out
        side = -1 if f == 1 else 1
        d.polygon([(7.5, 4), (7.5 + side * (w - 3), 7.5), (7.5, 11)], fill=SHADE)
    return m


def e_upturret(f):
    m = alphamask(64, 64)
    d = ImageDraw.Draw(m)
    d.rectangle((4, 40, 59, 63), fill=FULL)
    d.rectangle((8, 44, 55, 59), fill=SHADE)
    d.rectangle((22, 24, 41, 40), fill=FULL)
    d.rectangle((26, 28, 37, 40), fill=SHADE)
    if f:
        d.polygon([(24, 24), (32, 14), (40, 24)], fill=SHADE)
    for x in range(12, 52, 8):
        d.rectangle((x, 50, x + 3, 53), fill=0 if (x // 8 + f) % 2 else DIM)
    return m


def e_upbullet():
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((2, 6, 29, 17), radius=5, fill=FULL)
    d.rectangle((8, 9, 23, 11), fill=SHADE)
    return m


def e_turretbody():
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, 31, 15), fill=FULL)
    d.rectangle((3, 3, 28, 12), fill=SHADE)
    d.rectangle((12, 5, 19, 10), fill=0)
    return m


def e_atom(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((5, 5, 10, 10), fill=FULL)
    for k in range(3):
        a = f * math.pi / 6 + k * 2 * math.pi / 3
        x, y = 7.5 + 6 * math.cos(a), 7.5 + 6 * math.sin(a)
        d.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=FULL)
    d.ellipse((0, 0, 15, 15), outline=SHADE)
    return m


def e_ghost(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.pieslice((4, 0, 31, 27), 180, 360, fill=FULL)
    d.rectangle((4, 13, 31, 27), fill=FULL)
    for i in range(4):
        x = 4 + i * 7
        if (i + f) % 2:
            d.polygon([(x, 27), (x + 3, 31), (x + 7, 27)], fill=FULL)
        else:
            d.rectangle((x + 2, 27, x + 4, 29), fill=FULL)
    eyes(d, 12, 9, 8)
    d.ellipse((14, 17, 21, 21), fill=0)
    return m


def e_square(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    a = f * math.pi / 8
    pts = [(7.5 + 7.5 * math.cos(a + k * math.pi / 2) * 1.0, 7.5 + 7.5 * math.sin(a + k * math.pi / 2))
           for k in range(4)]
    d.polygon(pts, fill=FULL)
    inner = [(7.5 + 4 * math.cos(a + k * math.pi / 2), 7.5 + 4 * math.sin(a + k * math.pi / 2))
             for k in range(4)]
    d.polygon(inner, fill=0)
    return m


def e_eye(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((0, 0, 15, 15), fill=FULL)
    dx, dy = [(0, -3), (3, 0), (0, 3), (-3, 0)][f]
    d.ellipse((4 + dx, 4 + dy, 11 + dx, 11 + dy), fill=SHADE)
    d.ellipse((6 + dx, 6 + dy, 9 + dx, 9 + dy), fill=0)
    return m


def e_bigbeast(f, jaw=False):
    # A 2x2 creature: a broad body that bobs; the ambush form gapes.
    m = alphamask(64, 64)
    d = ImageDraw.Draw(m)
    bob = 2 if f else 0
    d.rounded_rectangle((0, 4 + bob, 63, 43 + bob), radius=12, fill=FULL)
    d.rounded_rectangle((4, 8 + bob, 59, 20 + bob), radius=6, fill=SHADE)
    d.ellipse((12, 12 + bob, 21, 21 + bob), fill=0)
    d.ellipse((42, 12 + bob, 51, 21 + bob), fill=0)
    if jaw:
        d.polygon([(10, 28 + bob), (54, 28 + bob), (32, 40 + bob)], fill=0)
        for x in range(14, 52, 6):
            d.polygon([(x, 28 + bob), (x + 3, 33 + bob), (x + 6, 28 + bob)], fill=FULL)
    else:
        d.rectangle((16, 30 + bob, 47, 33 + bob), fill=0)
    return m


def e_caterpillar(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    for i in range(4):
        up = [0, 1, 2, 1][(i + f) % 4]
        d.ellipse((i * 7, 2 - up + 2, i * 7 + 9, 13 - up), fill=FULL)
    d.point((26, 5), fill=0)
    d.point((27, 5), fill=0)
    return m


def e_bird(f, right):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((3, 5, 12, 12), fill=FULL)
    if f:
        d.polygon([(4, 8), (8, 0), (11, 8)], fill=SHADE)
    else:
        d.polygon([(4, 8), (8, 15), (11, 8)], fill=SHADE)
    d.polygon([(12, 7), (15, 8), (12, 9)], fill=FULL)
    d.point((10, 7), fill=0)
    if not right:
        m = m.transpose(Image.FLIP_LEFT_RIGHT)
        part = m.crop((16, 0, 32, 32))
        m = canvas()
        m.paste(part, (0, 0))
    return m


def e_critter(f):
    # A 24x25 hopping critter.
    m = canvas()
    d = ImageDraw.Draw(m)
    h = 2 * f
    d.ellipse((0, 2 - h + 2, 23, 21 - h), fill=FULL)
    eyes(d, 7, 8 - h, 7)
    d.rectangle((3, 21 - h, 7, 24), fill=FULL)
    d.rectangle((16, 21 - h, 20, 24), fill=FULL)
    return m


def e_spinner(f, kind):
    m = canvas()
    d = ImageDraw.Draw(m)
    if kind == 0:
        if f == 0:
            d.rectangle((6, 0, 9, 15), fill=FULL)
            d.rectangle((0, 6, 15, 9), fill=FULL)
        else:
            d.line((1, 1, 14, 14), fill=FULL, width=4)
            d.line((1, 14, 14, 1), fill=FULL, width=4)
        d.ellipse((5, 5, 10, 10), fill=SHADE)
    else:
        d.ellipse((0, 0, 15, 15), fill=FULL)
        if f == 0:
            d.rectangle((0, 6, 15, 9), fill=0)
        else:
            d.rectangle((6, 0, 9, 15), fill=0)
        d.ellipse((5, 5, 10, 10), fill=SHADE)
    return m


def e_spikeball(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.ellipse((6, 6, 25, 25), fill=FULL)
    for k in range(8):
        a = f * math.pi / 16 + k * math.pi / 4
        x1, y1 = 15.5 + 9 * math.cos(a), 15.5 + 9 * math.sin(a)
        x2, y2 = 15.5 + 15.5 * math.cos(a), 15.5 + 15.5 * math.sin(a)
        d.line((x1, y1, x2, y2), fill=FULL, width=3)
    d.ellipse((10, 10, 21, 21), fill=SHADE)
    eyes(d, 12, 13, 5)
    return m


def e_walker(f):
    # A tall harmless strider, 2x2, four-step walk.
    m = alphamask(64, 64)
    d = ImageDraw.Draw(m)
    bob = [0, 1, 0, 1][f]
    d.rounded_rectangle((6, 8 + bob, 41, 34 + bob), radius=9, fill=FULL)
    d.rectangle((10, 12 + bob, 37, 17 + bob), fill=SHADE)
    eyes(d, 28 + [0, 1, 1, 0][f], 20 + bob, 5)
    a, b = [(-6, 6), (0, 0), (6, -6), (0, 0)][f]
    lift = [0, 3, 0, -3][f]
    d.line((16, 34 + bob, 16 + a, 62 - max(0, lift)), fill=FULL, width=3)
    d.line((32, 34 + bob, 32 + b, 62 - max(0, -lift)), fill=FULL, width=3)
    d.rectangle((13 + a, 61 - max(0, lift), 19 + a, 63 - max(0, lift)), fill=FULL)
    d.rectangle((29 + b, 61 - max(0, -lift), 35 + b, 63 - max(0, -lift)), fill=FULL)
    return m


def e_cube(f, variant):
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, 15, 15), fill=FULL)
    for i in range(0, 16, 8):
        p = (i + 2 * f) % 16
        if variant == 0:
            d.line((p, 0, 0, p), fill=0)
        elif variant == 1:
            d.line((2, p, 13, p), fill=SHADE)
        else:
            d.rectangle((3, 3, 12, 12), outline=0)
            d.rectangle((6 - f % 2, 6 - f % 2, 9 + f % 2, 9 + f % 2), fill=SHADE)
    return m


def e_zigzag(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    pts = []
    for i in range(6):
        pts.append((i * 3, [2, 6, 13, 9][(i + f) % 4]))
    d.line(pts, fill=FULL, width=3)
    d.line([(x, y) for x, y in pts], fill=SHADE, width=1)
    return m


def e_block():
    m = canvas()
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, 31, 31), fill=FULL)
    d.rectangle((3, 3, 28, 28), fill=SHADE)
    d.rectangle((6, 6, 25, 25), fill=FULL)
    eyes(d, 10, 11, 9)
    d.rectangle((10, 19, 21, 21), fill=0)
    return m


def e_triangle(f):
    m = canvas()
    d = ImageDraw.Draw(m)
    a0 = f * math.pi / 6
    pts = [(7.5 + 8 * math.cos(a0 + k * 2 * math.pi / 3), 7.5 + 8 * math.sin(a0 + k * 2 * math.pi / 3))
           for k in range(3)]
    d.polygon(pts, fill=FULL)
    d.ellipse((5, 5, 10, 10), fill=0)
    return m


def e_twin(f, kind):
    m = canvas()
    d = ImageDraw.Draw(m)
    off = [0, 2, 4, 6][f]
    if kind == 0:
        d.ellipse((0, off, 7, 7 + off), fill=FULL)
        d.ellipse((8, 8 - off, 15, 15 - off), fill=FULL)
    else:
        d.rectangle((off, 0, off + 7, 7), fill=FULL)
        d.rectangle((8 - off, 8, 15 - off, 15), fill=FULL)
    return m


def split2(big, cells, base, cols=12):
    # Cuts a 64-wide (and 32 or 64 tall) picture into consecutive sprite cells.
    w, h = big.size
    for j in range(h // 32):
        for i in range(w // 32):
            cells[base + j * cols + i] = big.crop((i * 32, j * 32, i * 32 + 32, j * 32 + 32))


def spritecells():
    c = {}
    c.update(crewset(0, "happy"))
    c.update(hurtset())
    c.update(crewset(144, "sad"))
    c[16], c[17] = terminal(0), terminal(1)
    c[18], c[19] = warptoken(0), warptoken(1)
    c[20], c[21] = checkpoint(True), checkpoint(False)
    c[22] = trinket()
    c[23] = logo()
    for f in range(4):
        c[24 + f] = e_blinker(f)
        c[28 + f] = e_totem(f)
        c[32 + f] = e_saucer(f)
        c[36 + f] = e_star(f)
        c[40 + f] = e_ring(f)
        c[44 + f] = e_jelly(f)
        c[56 + f] = e_flame(f)
        c[68 + f] = e_diamond(f)
        c[78 + f] = e_atom(f)
        c[88 + f] = e_square(f)
        c[92 + f] = e_eye(f)
        c[100 + f] = e_caterpillar(f)
        c[116 + f] = e_spikeball(f)
        c[156 + f] = e_twin(f, 0)
        c[160 + f] = e_twin(f, 1)
        c[164 + f] = e_cube(f, 0)
        c[168 + f] = e_zigzag(f)
        c[176 + f] = e_triangle(f)
    c[48], c[49] = e_ball(0), e_ball(1)
    c[50] = clockicon()
    c[51] = e_capsule(0)
    c[52], c[53] = e_antenna(0), e_antenna(1)
    split2(e_worm(0), c, 54)
    c[60], c[61] = e_turret(0), e_turret(1)
    c[62] = e_turret(0, body=True)
    c[63] = e_bullet()
    split2(e_plank(), c, 64)
    split2(e_worm(1), c, 66)
    split2(e_upturret(0), c, 72)
    split2(e_upturret(1), c, 74)
    c[76] = e_upbullet()
    c[77] = e_turretbody()
    c[82], c[83] = e_ghost(0), e_ghost(1)
    split2(e_bigbeast(0), c, 96)
    split2(e_bigbeast(1), c, 98)
    c[104], c[105] = e_bird(0, False), e_bird(1, False)
    c[106], c[107] = e_bird(0, True), e_bird(1, True)
    c[112], c[113] = e_spinner(0, 0), e_spinner(1, 0)
    c[114], c[115] = e_spinner(0, 1), e_spinner(1, 1)
    split2(e_bigbeast(0, jaw=True), c, 120)
    split2(e_bigbeast(1, jaw=True), c, 122)
    for f in range(4):
        split2(e_walker(f), c, 124 + 2 * f)
    c[172] = e_block()
    # Trophies: 180/181 unlit, then lit looks by kind; +1 is the same trophy's second plinth.
    c[180], c[181] = trophy("plain", False), trophy("plain", False, 1)
    c[182], c[183] = trophy("cup", True), trophy("cup", True, 1)
    c[184], c[185] = trophy("star", True), trophy("star", True, 1)
    c[186], c[187] = trophy("medal", True), trophy("medal", True, 1)
    c[188], c[189] = trophy("big", True), trophy("big", True, 1)
    c[190], c[191] = trophy("cup", False), trophy("star", False)
    c[173], c[174], c[175] = e_cube(0, 1), e_cube(1, 1), e_cube(0, 2)
    return c


def sheets():
    cells = spritecells()
    normal = newrgba(384, 512)
    for n, mask in cells.items():
        cell = whiteof(mask)
        x, y = (n % 12) * 32, (n // 12) * 32
        normal.paste(cell, (x, y))
    # The flip-mode sheet: the screen is mirrored when shown, so a figure turns with its world
    # when drawn as it is.
    return normal, normal.copy()
