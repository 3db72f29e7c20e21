#!/usr/bin/python3
# Draws the first versions of every picture of the game into content/art/. The committed PNGs
# are the source the build embeds; run this only to start a picture afresh, then review it.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import save, flipv  # noqa: E402
import font  # noqa: E402
import tiles  # noqa: E402
import sprites  # noqa: E402
import pictures  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))


def everything():
    out = {}
    out["tiles.png"] = tiles.station()
    out["tiles2.png"] = tiles.world()
    out["tiles3.png"] = tiles.tower()
    out["sprites.png"], out["flipsprites.png"] = sprites.sheets()
    out["font.png"] = font.makefont()
    out["fontmask.png"] = font.makefontmask()
    out["teleporter.png"] = pictures.teleporter()
    out["entcolours.png"] = tiles.entcolours()
    level = pictures.banner("Level Complete!", (120, 200, 255), (60, 60, 200))
    game = pictures.banner("Game Complete!", (255, 220, 110), (220, 90, 40))
    out["levelcomplete.png"] = level
    out["gamecomplete.png"] = game
    out["fliplevelcomplete.png"] = flipv(level)
    out["flipgamecomplete.png"] = flipv(game)
    out["covered.png"] = pictures.covered()
    out["elephant.png"] = pictures.elephant()
    for i in range(3):
        out["credits%d.png" % (i + 1)] = pictures.credit(i)
    out["ending.png"] = pictures.ending()
    for n in range(17):
        out["playerlevel_%d.png" % n] = pictures.preview(n)
    labels = {"map.png": "MAP", "back.png": "BACK", "talk_1.png": "TALK", "talk_2.png": "TALK",
              "use_1.png": "USE", "use_2.png": "USE", "teleport_1.png": "GO",
              "teleport_2.png": "GO", "controls_1.png": "PAD", "controls_2.png": "PAD",
              "gamecenter.png": "GC"}
    for name, label in labels.items():
        out[name] = pictures.button(92, 30, label)
    out["button_left.png"] = pictures.button(40, 40, "<")
    out["button_right.png"] = pictures.button(40, 40, ">")
    out["touchscreen.png"] = pictures.touchscreen()
    for side in ("left", "right"):
        for state in ("off", "near", "far"):
            out["%shand_%s.png" % (side, state)] = pictures.hand(state, side == "right")
    out["arrowleft.png"] = pictures.arrow(False)
    out["arrowright.png"] = pictures.arrow(True)
    return out


def main(argv):
    only = set(argv[1:])
    os.makedirs(ART, exist_ok=True)
    for name, img in sorted(everything().items()):
        if only and name not in only:
            continue
        save(img, os.path.join(ART, name))
        print("wrote", name, img.size)


if __name__ == "__main__":
    main(sys.argv)
