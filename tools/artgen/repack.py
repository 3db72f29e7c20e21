#!/usr/bin/python3
# Re-encodes pictures pixel for pixel the way the generator saves them (RGBA, unfiltered rows,
# best compression), for example after a pixel editor has saved one its own way.
# usage: repack.py FILE.png ...
import sys
from PIL import Image

from common import save


def main(argv):
    for path in argv[1:]:
        img = Image.open(path).convert("RGBA")
        before = img.tobytes()
        save(img, path)
        if Image.open(path).convert("RGBA").tobytes() != before:
            sys.exit("repack.py: %s changed while re-encoding" % path)
        print("repacked", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
