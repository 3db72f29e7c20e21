# Whole pictures: teleporter frames, the elephant, banners, credit emblems, the ending, the map
# pictures, the level previews and the never-shown button and touch pictures.
import math
from common import GROUPS, WHITE, ramp, scale, mix, newrgba, put, alphamask, whiteof, fliph
from PIL import Image, ImageDraw
import font
import sprites

FULL, SHADE, DIM = 255, 165, 90


def teleporter():
    # Frame 0 is the dark body drawn under every frame; 1 the idle ring; 2-5 and 6-9 the two
    # sets of flicker frames, each a different sweep of the inner rings.
    img = newrgba(960, 96)
    for f in range(10):
        m = alphamask(96, 96)
        d = ImageDraw.Draw(m)
        d.ellipse((2, 2, 93, 93), fill=FULL)
        d.ellipse((8, 8, 87, 87), fill=SHADE if f else FULL)
        if f == 0:
            d.ellipse((14, 14, 81, 81), fill=FULL)
        else:
            d.ellipse((14, 14, 81, 81), fill=0)
            rings = 3 if f == 1 else 5
            for i in range(rings):
                r = 30 - i * 6
                phase = (f * 2 + i) % 4
                a0 = phase * 90 + (f * 37) % 90
                d.arc((48 - r, 48 - r, 48 + r, 48 + r), a0, a0 + (240 if f > 1 else 360),
                      fill=FULL if (i + f) % 2 else SHADE, width=2)
            d.ellipse((42, 42, 54, 54), fill=FULL if f > 1 else DIM)
            if f >= 6:
                for k in range(8):
                    a = math.radians(k * 45 + f * 11)
                    x, y = 48 + 38 * math.cos(a), 48 + 38 * math.sin(a)
                    d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=0)
        # Feet of the pad.
        d.rectangle((20, 88, 28, 95), fill=FULL)
        d.rectangle((68, 88, 76, 95), fill=FULL)
        img.paste(whiteof(m), (f * 96, 0))
    return img


def elephant():
    # A huge friendly elephant, 464x320, tinted as a whole by the game.
    m = alphamask(464, 320)
    d = ImageDraw.Draw(m)
    # Far-side legs first, half lit, so the near legs stand in front of them.
    for x in (110, 290):
        d.rounded_rectangle((x, 220, x + 54, 312), radius=10, fill=SHADE)
    d.ellipse((40, 60, 400, 272), fill=FULL)             # body
    d.ellipse((280, 10, 460, 190), fill=FULL)            # head
    d.ellipse((230, 40, 350, 200), fill=SHADE)           # ear
    d.ellipse((240, 52, 338, 188), fill=DIM)
    # Trunk curling down.
    for i in range(30):
        t = i / 29
        x = 430 - 30 * math.sin(t * 2.2) + 10 * t
        y = 150 + 150 * t
        r = 22 - 12 * t
        d.ellipse((x - r, y - r, x + r, y + r), fill=FULL)
    for i in range(0, 30, 3):
        t = i / 29
        x = 430 - 30 * math.sin(t * 2.2) + 10 * t
        y = 150 + 150 * t
        d.line((x - 14 + 8 * t, y, x + 14 - 8 * t, y), fill=SHADE, width=2)
    # Legs.
    for x in (62, 230):
        d.rounded_rectangle((x, 200, x + 62, 319), radius=12, fill=FULL)
        for k in range(3):
            d.ellipse((x + 8 + 16 * k, 308, x + 18 + 16 * k, 316), fill=SHADE)  # toenails
    d.ellipse((360, 70, 382, 96), fill=0)                # eye
    d.ellipse((366, 76, 374, 84), fill=FULL)
    d.arc((345, 55, 395, 80), 200, 320, fill=0, width=3) # brow
    d.polygon([(390, 160), (440, 175), (392, 178)], fill=SHADE)  # tusk
    d.line((40, 170, 10, 230), fill=FULL, width=6)       # tail
    d.ellipse((0, 222, 18, 240), fill=SHADE)
    # Shading along the belly.
    for y in range(236, 268, 4):
        d.line((130, y, 224, y), fill=SHADE)
        d.line((300, y, 360, y), fill=SHADE)
    return whiteof(m)


BIG = {}


def bigtext(text, scale_=2):
    # Text in our font, enlarged, as an alpha mask.
    w = 8 * len(text) * scale_
    m = alphamask(w, 8 * scale_)
    for i, ch in enumerate(text):
        for x, y in font.glyphbits(ord(ch)):
            for dy in range(scale_):
                for dx in range(scale_):
                    m.putpixel(((8 * i + x) * scale_ + dx, y * scale_ + dy), FULL)
    return m


def banner(text, top, bottom):
    # 296x48: the game draws it over a framed box of that size, so the outer 8 pixels stay clear
    # for the box's frame and the words sit inside with a coloured sweep behind them.
    img = newrgba(296, 48)
    for y in range(10, 38):
        t = (y - 10) / 27
        c = mix(top, bottom, t)
        for x in range(10, 286):
            if (x + y) % 6 < 3 or y in (10, 37):
                put(img, x, y, scale(c, 0.35 if y not in (10, 37) else 0.9))
    words = bigtext(text, 2)
    ox = (296 - words.width) // 2
    oy = 16
    shadow = Image.new("RGBA", words.size, (0, 0, 0, 255))
    img.paste(shadow, (ox + 2, oy + 2), words)
    for y in range(words.height):
        c = mix(WHITE, top, y / words.height * 0.6)
        row = Image.new("RGBA", (words.width, 1), c + (255,))
        img.paste(row, (ox, oy + y), words.crop((0, y, words.width, y + 1)))
    return img


def credit(kind):
    # Three emblems for the credit pages, tinted by the page colour: a pen nib over a grid (the
    # author), a sound wave (the music), a compass rose with a room grid (the room names).
    m = alphamask(176, 32)
    d = ImageDraw.Draw(m)
    d.line((0, 15, 60, 15), fill=SHADE)
    d.line((116, 15, 175, 15), fill=SHADE)
    for x in range(0, 60, 6):
        d.point((x, 13), fill=DIM)
        d.point((175 - x, 17), fill=DIM)
    cx = 88
    if kind == 0:
        d.polygon([(cx, 1), (cx + 12, 14), (cx + 8, 28), (cx - 8, 28), (cx - 12, 14)], fill=FULL)
        d.line((cx, 4, cx, 18), fill=0, width=2)
        d.ellipse((cx - 3, 16, cx + 3, 22), fill=0)
        d.rectangle((cx - 10, 28, cx + 10, 31), fill=SHADE)
    elif kind == 1:
        for i in range(-24, 25, 3):
            h = int(12 * abs(math.sin(i / 5.0)) * (1 - abs(i) / 30)) + 2
            d.rectangle((cx + i, 16 - h, cx + i + 1, 16 + h), fill=FULL if i % 2 else SHADE)
    else:
        d.ellipse((cx - 14, 2, cx + 14, 30), fill=SHADE)
        d.ellipse((cx - 10, 6, cx + 10, 26), fill=0)
        d.polygon([(cx, 0), (cx + 4, 16), (cx, 31), (cx - 4, 16)], fill=FULL)
        d.polygon([(cx - 16, 16), (cx, 12), (cx + 16, 16), (cx, 20)], fill=FULL)
    return whiteof(m)


def ending():
    # The last picture: the crew on the ship's hull under a ringed planet, with stars.
    img = Image.new("RGBA", (320, 240), (6, 6, 18, 255))
    d = ImageDraw.Draw(img)
    for i in range(140):
        x = (i * 97) % 320
        y = (i * 61 + (i * i) % 37) % 170
        b = 60 + (i * 53) % 190
        d.point((x, y), fill=(b, b, min(255, b + 30), 255))
    d.ellipse((190, 18, 300, 128), fill=(60, 40, 110, 255))
    d.ellipse((196, 24, 294, 122), fill=(90, 60, 150, 255))
    for y in range(30, 120, 6):
        d.line((200, y, 290, y + 4), fill=(110, 80, 170, 255))
    d.ellipse((160, 62, 330, 88), outline=(200, 180, 255, 255), width=2)
    d.rectangle((230, 60, 260, 70), fill=(90, 60, 150, 255))
    # Hull.
    d.polygon([(0, 190), (320, 170), (320, 240), (0, 240)], fill=(58, 58, 86, 255))
    d.line((0, 190, 320, 170), fill=(192, 192, 212, 255), width=2)
    for x in range(10, 320, 40):
        d.rectangle((x, 200 - x // 16, x + 24, 206 - x // 16), fill=(90, 90, 122, 255))
    cols = [(160, 200, 220), (220, 120, 210), (220, 210, 120), (255, 70, 70), (120, 220, 120),
            (75, 75, 255)]
    stand = sprites.crew("stand", "happy", 1)
    for i, c in enumerate(cols):
        fig = Image.new("RGBA", (32, 32), c + (255,))
        x = 40 + i * 40
        y = 160 - (x * 20) // 320
        img.paste(fig, (x, y), stand)
    return img


def covered():
    img = Image.new("RGBA", (12, 9), (0, 0, 0, 255))
    for y in range(9):
        for x in range(12):
            if (x + y) % 2 == 0:
                img.putpixel((x, y), (26, 26, 38, 255))
    return img


def preview(n):
    # 64x48 (a room at one fifth) provisional level card picture: a small room in the level's
    # own colour with a different layout per level.
    col = GROUPS[n % 14]
    rp = ramp(col)
    img = Image.new("RGBA", (64, 48), (8, 8, 16, 255))
    d = ImageDraw.Draw(img)
    for i in range(12):
        x = (i * 29 + n * 13) % 64
        y = (i * 17 + n * 7) % 48
        d.point((x, y), fill=(70, 70, 90, 255))
    d.rectangle((0, 0, 63, 3), fill=rp[3] + (255,))
    d.rectangle((0, 44, 63, 47), fill=rp[3] + (255,))
    d.rectangle((0, 0, 3, 47), fill=rp[2] + (255,))
    d.rectangle((60, 0, 63, 47), fill=rp[2] + (255,))
    for k in range(3):
        x = 8 + ((n * 11 + k * 19) % 40)
        y = 10 + ((n * 5 + k * 13) % 26)
        d.rectangle((x, y, x + 10 + (n % 3) * 4, y + 3), fill=rp[4] + (255,))
    for k in range(n % 5):
        x = 6 + ((n * 7 + k * 9) % 50)
        d.polygon([(x, 43), (x + 2, 40), (x + 4, 43)], fill=(230, 230, 240, 255))
    fig = Image.new("RGBA", (32, 32), (160, 200, 220, 255))
    small = sprites.crew("stand", "happy", 1).resize((16, 16), Image.NEAREST)
    img.paste(fig.crop((0, 0, 16, 16)), (8 + (n * 3) % 40, 28), small)
    return img


def button(w, h, label):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=6, fill=(40, 40, 60, 220),
                        outline=(190, 190, 210, 255))
    words = bigtext(label[: max(1, (w - 8) // 8)], 1)
    img.paste(Image.new("RGBA", words.size, (240, 240, 248, 255)),
              ((w - words.width) // 2, (h - words.height) // 2), words)
    return img


# The touch tutorial is never shown: its pictures stay small.
def hand(state, right):
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    a = {"off": 90, "near": 170, "far": 250}[state]
    d.ellipse((7, 12, 25, 30), fill=(220, 220, 230, a))
    for i in range(4):
        d.rounded_rectangle((8 + 4 * i, 2 + (i % 2) * 2, 11 + 4 * i, 17), radius=1,
                            fill=(220, 220, 230, a))
    return fliph(img) if right else img


def touchscreen():
    img = Image.new("RGBA", (40, 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 39, 29), outline=(120, 120, 140, 160))
    d.line((20, 2, 20, 27), fill=(120, 120, 140, 160))
    return img


def arrow(right):
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(6, 4), (26, 16), (6, 28)], fill=(230, 230, 240, 255))
    return img if right else fliph(img)
