#!/usr/bin/env python3
# qopple-checkseams SRC: the game code under SRC (all but host/ and the desktop program main.cpp)
# reaches no platform, clock, file or randomness of its own: no SDL, rand(, srand(, time(,
# clock(, <chrono>, <fstream>, <filesystem>, fopen, getenv or std::random_device. Comments and
# string texts are not code, so the credits may name SDL. Prints one line per use found and exits
# 1 when there is any.
import pathlib
import re
import sys

FORBIDDEN = re.compile(
    r"SDL|\brand\(|\bsrand\(|\btime\(|\bclock\(|<chrono>|<fstream>|<filesystem>|\bfopen\b|"
    r"\bgetenv\b|std::random_device")
# Comments, then string and character texts but on #include lines, whose names are code.
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
INCLUDE = re.compile(r"\s*#\s*include\b")
TEXTS = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def gamefiles(src):
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src)
        if path.suffix not in (".cpp", ".h") or relative.parts[0] == "host":
            continue
        if relative == pathlib.Path("main.cpp"):
            continue
        yield path


def main():
    if len(sys.argv) != 2:
        print("usage: checkseams.py SRC", file=sys.stderr)
        return 2
    src = pathlib.Path(sys.argv[1])
    found = 0
    for path in gamefiles(src):
        text = path.read_text(encoding="utf-8")
        code = COMMENTS.sub(lambda m: "\n" * m.group().count("\n"), text)
        for number, line in enumerate(code.splitlines(), 1):
            if not INCLUDE.match(line):
                line = TEXTS.sub('""', line)
            for use in sorted(set(FORBIDDEN.findall(line))):
                print(f"{path}:{number}: game code uses {use}")
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
