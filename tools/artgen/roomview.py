#!/usr/bin/python3
# Plays the art fixture rooms of tests/data/art in the game's headless runner and keeps what the
# game drew: each room at 1x and 3x, the final level's room in its seven palettes, and the crew
# walking and flipping as a strip of frames at 1x and 6x, in normal play and in flip mode, to
# judge joins, contrast, scale and the walk cycle.
# usage: roomview.py HEADLESS OUTDIR [ROOMDIR]
#        (HEADLESS: build/default/tools/headless/qopple-headless; ROOMDIR defaults to
#        tests/data/art, or give the folder fixtures.py wrote with --group K)
import os
import subprocess
import sys
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "data", "art"))

# The crew strip, one row per phase of the crew fixture's input, each frame cut round the player:
# walking right, flipping up, walking left upside down, flipping down.
PHASES = (4, 34, 56, 89)
PER_ROW = 16
CREW_FRAMES = [start + i for start in PHASES for i in range(PER_ROW)]
CUT = 40


def play(headless, room, frames, shots, inputfile=None, trace=None, sets=()):
    cmd = [headless, "--play-room", room, "--frames", str(frames)]
    for s in sets:
        cmd += ["--set", s]
    for frame, path in shots:
        cmd += ["--screenshot", "%d:%s" % (frame, path)]
    if inputfile:
        cmd += ["--input", inputfile]
    if trace:
        cmd += ["--trace", trace]
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def enlarge(path, factor):
    img = Image.open(path)
    out = path[:-4] + "_%dx.png" % factor
    img.resize((img.width * factor, img.height * factor), Image.NEAREST).save(out)
    return out


def rooms(headless, outdir, roomdir):
    for name in sorted(os.listdir(roomdir)):
        if not name.endswith(".playroom") or name in ("crew.playroom", "final.playroom"):
            continue
        shot = os.path.join(outdir, name[:-5] + ".png")
        play(headless, os.path.join(roomdir, name), 2, [(2, shot)])
        print(enlarge(shot, 3))


def final(headless, outdir, roomdir):
    # The final level's room in each of its seven palettes, two frames of each side by side so
    # that the animated wall shows moving.
    room = os.path.join(roomdir, "final.playroom")
    sheet = Image.new("RGB", (640, 240 * 7))
    for p in range(7):
        shots = [(f, os.path.join(outdir, "final_%d_%d.png" % (p, f))) for f in (4, 6)]
        play(headless, room, 6, shots, sets=["map.final_colormode=1", "map.final_mapcol=%d" % p])
        for i, (_, path) in enumerate(shots):
            sheet.paste(Image.open(path), (320 * i, 240 * p))
            os.remove(path)
    path = os.path.join(outdir, "final.png")
    sheet.save(path)
    print(path)


def crew(headless, outdir, roomdir, flipmode):
    # In flip mode the whole picture is shown mirrored top to bottom, so the cut is mirrored too.
    room = os.path.join(roomdir, "crew.playroom")
    name = "crew_flipmode" if flipmode else "crew"
    last = max(CREW_FRAMES)
    shots = [(f, os.path.join(outdir, "%s_%03d.png" % (name, f))) for f in CREW_FRAMES]
    trace = play(headless, room, last, shots, os.path.join(roomdir, "crew.input"),
                 "player.xp,player.yp", ["gfx.flipmode=1"] if flipmode else [])
    where = {}
    for line in trace.splitlines():
        frame, x, y = line.split()
        where[int(frame)] = (float(x), float(y))
    sheet = Image.new("RGB", (CUT * PER_ROW, CUT * len(PHASES)))
    for i, (frame, path) in enumerate(shots):
        x, y = where[frame]
        # The figure stands in its 32x32 cell; cut a little more round it.
        left, top = int(x) - 4, (240 - 32 - int(y) if flipmode else int(y)) - 4
        cut = Image.open(path).crop((left, top, left + CUT, top + CUT))
        sheet.paste(cut, (CUT * (i % PER_ROW), CUT * (i // PER_ROW)))
        os.remove(path)
    path = os.path.join(outdir, name + ".png")
    sheet.save(path)
    print(path)
    print(enlarge(path, 6))


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: roomview.py HEADLESS OUTDIR [ROOMDIR]")
    headless, outdir = argv[1], argv[2]
    roomdir = argv[3] if len(argv) > 3 else FIXTURES
    os.makedirs(outdir, exist_ok=True)
    rooms(headless, outdir, roomdir)
    final(headless, outdir, roomdir)
    crew(headless, outdir, roomdir, False)
    crew(headless, outdir, roomdir, True)


if __name__ == "__main__":
    main(sys.argv)
