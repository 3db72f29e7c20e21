#!/usr/bin/env python3
# checkroomkeys.py ROOMS SRC DOC: a room that has a source under ROOMS keeps its facts there, so
# no code under SRC names its key: not as a pair of its coordinates ("114, 111", or a final-frame
# key "53, 50"), nor as a key of the world's own frame ("rn(14, 11)") or of its area's local frame
# (the station's, the laboratory's, the warp zone's; "rn(50 - 100, 53 - 100)" for a final key),
# nor as a test of both coordinates ("x == 114 && y == 111"); two numbers that go on a longer
# run of them ("{5, 9, 52, 53}") are not a pair. Small numbers count as a key only
# inside rn(), where code writes local keys. The lines DOC's table "Keys outside the sources" lists by file and
# room are the story's rules by room and may stay. Comments are not code. Prints one line per key
# found and exits 1 when there is any.
import pathlib
import re
import sys

COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
PAIR = re.compile(r"(?<![\w.])(\d+)\s*,\s*(\d+)(?![\w.])")
RN = re.compile(r"\brn\(\s*(-?\d+(?:\s*-\s*100)?)\s*,\s*(-?\d+(?:\s*-\s*100)?)\s*\)")
INRUN = re.compile(r"\d\s*,\s*$")
BOTH = re.compile(r"==\s*(\d+)\s*&&\s*\(?\s*[\w.]+\s*==\s*(\d+)\b")
# A row of the exceptions table: | `src/FILE` | X,Y | why |
EXCEPTION = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*(\d+),(\d+)\s*\|")


def framesof(x, y):
    """Every key rn() may give world room (x, y) or final-frame room (x, y)."""
    if x < 100:
        return {(x, y), (x - 100, y - 100)}
    keys = {(x - 100, y - 100), (x - 62, y - 64), (x - 64, y - 51)}
    keys.add((x - 52, y - 46 if y < 105 else y - 66))
    return keys


def number(text):
    """A number as code writes it, "50 - 100" for a final-frame key in the world's frame."""
    parts = re.findall(r"-?\d+", text)
    return int(parts[0]) - (100 if "-" in text[len(parts[0]):] else 0)


def sourcekeys(rooms):
    """Each key of every frame, by the room with a source that it names."""
    keys = {}
    for path in sorted(rooms.rglob("*.room")):
        for line in path.read_text(encoding="utf-8").splitlines():
            match = re.match(r"room (\d+),(\d+)$", line)
            if match:
                room = (int(match.group(1)), int(match.group(2)))
                for key in framesof(*room):
                    keys.setdefault(key, room)
                break
    return keys


def exceptions(doc):
    allowed = set()
    for line in doc.read_text(encoding="utf-8").splitlines():
        match = EXCEPTION.match(line)
        if match:
            allowed.add((match.group(1), (int(match.group(2)), int(match.group(3)))))
    return allowed


def named(line, rooms, keys):
    """The rooms the line names: by their coordinates, or by a key of any frame inside rn()."""
    found = set()
    for pattern in (PAIR, BOTH):
        for match in pattern.finditer(line):
            # Two numbers further on in a longer run of them are no key: "{5, 9, 52, 53}".
            if pattern is PAIR and INRUN.search(line, 0, match.start()):
                continue
            room = (int(match.group(1)), int(match.group(2)))
            if room in rooms:
                found.add(room)
    for match in RN.finditer(line):
        key = (number(match.group(1)), number(match.group(2)))
        if key in keys:
            found.add(keys[key])
    return found


def main():
    if len(sys.argv) != 4:
        print("usage: checkroomkeys.py ROOMS SRC DOC", file=sys.stderr)
        return 2
    rooms, src, doc = (pathlib.Path(a) for a in sys.argv[1:])
    keys = sourcekeys(rooms)
    sources = set(keys.values())
    allowed = exceptions(doc)
    found = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        relative = "src/" + path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8")
        code = COMMENTS.sub(lambda m: "\n" * m.group().count("\n"), text)
        for lineno, line in enumerate(code.splitlines(), 1):
            for room in sorted(named(line, sources, keys)):
                if (relative, room) not in allowed:
                    print(f"{path}:{lineno}: names room ({room[0]},{room[1]}), whose facts "
                          f"live in its source: {line.strip()}")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
