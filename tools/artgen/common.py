# Shared palette and pixel helpers of the art generator: every sheet draws from these colours so
# the game keeps one look.
import struct
import zlib

from PIL import Image

# The colour groups of the wall families, in sheet order (group k = sheet columns 3k..3k+2).
# Groups 0 to 6 follow the hue order the game uses for room colours: cyan, red, purple, blue,
# yellow, green, grey; the rest continue so that neighbours never look alike.
GROUPS = [
    (56, 208, 232),   # 0 cyan
    (232, 72, 72),    # 1 red
    (196, 80, 224),   # 2 purple
    (72, 112, 240),   # 3 blue
    (240, 208, 56),   # 4 yellow
    (72, 216, 88),    # 5 green
    (160, 164, 180),  # 6 grey
    (240, 136, 48),   # 7 orange
    (48, 184, 160),   # 8 teal
    (240, 96, 168),   # 9 pink
    (168, 224, 56),   # 10 lime
    (176, 120, 72),   # 11 brown
    (120, 104, 224),  # 12 indigo
    (216, 216, 232),  # 13 silver
]

# Neutral ramp used for spikes, frames and machinery.
NEUTRAL = [(0, 0, 0), (20, 20, 28), (36, 36, 56), (58, 58, 86), (90, 90, 122), (138, 138, 166),
           (192, 192, 212), (240, 240, 248)]

WHITE = (255, 255, 255)


def clamp(v):
    return max(0, min(255, int(v)))


def scale(c, f):
    return tuple(clamp(x * f) for x in c)


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ramp(base):
    # Five shades of one hue: deep shadow, shadow, body, base, highlight.
    return [scale(base, 0.22), scale(base, 0.42), scale(base, 0.66), base, mix(base, WHITE, 0.55)]


def newrgba(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def put(img, x, y, c, a=255):
    if 0 <= x < img.width and 0 <= y < img.height:
        img.putpixel((x, y), (c[0], c[1], c[2], a))


def alphamask(w, h):
    # A white canvas whose alpha carries the picture: the game tints it, so only alpha counts.
    return Image.new("L", (w, h), 0)


def whiteof(mask):
    img = Image.new("RGBA", mask.size, (255, 255, 255, 0))
    img.putalpha(mask)
    # Fully transparent pixels stay black-free white; tinting replaces the colour anyway.
    return img


def maskrows(mask, x0, y0, art, levels=None):
    # ASCII into an alpha mask: '#' full, '+' 160, ':' 96, '.' or ' ' nothing.
    lv = {"#": 255, "+": 170, ":": 100, "o": 0}
    if levels:
        lv.update(levels)
    for j, line in enumerate(art):
        for i, ch in enumerate(line):
            if ch in lv:
                x, y = x0 + i, y0 + j
                if 0 <= x < mask.width and 0 <= y < mask.height:
                    mask.putpixel((x, y), lv[ch])


def flipv(img):
    return img.transpose(Image.FLIP_TOP_BOTTOM)


def fliph(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def save(img, path):
    # No metadata and no row filters: flat pixel art packs smaller unfiltered, and the game's
    # start-up decodes it faster. A picture of at most 256 colours (alpha included) is stored
    # with a palette, which decodes faster still; the pixels come back the same either way.
    img = img.convert("RGBA")
    w, h = img.size
    pixels = list(img.getdata())
    colours = sorted(set(pixels))
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        raw, depth, kind = bytes(index[c] for c in pixels), 1, 3
        extra = chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours)) + \
            chunk(b"tRNS", bytes(c[3] for c in colours))
    else:
        raw, depth, kind, extra = img.tobytes(), 4, 6, b""
    stride = w * depth
    rows = b"".join(b"\0" + raw[y * stride:(y + 1) * stride] for y in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, kind, 0, 0, 0)))
        f.write(extra)
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + \
        struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
