"""The desktop program's start in the places it could hang or die: with no display it exits 1
within a second with one line, and unless asked it never runs on SDL's invisible driver; a
QOPPLE_WINDOW larger than the display opens the largest window that fits, with one line.

usage: start.py QOPPLE_BINARY
"""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from smoke import close, findwindow, startxvfb  # noqa: E402

SCREEN = (1280, 720)


def environment(saves, **extra):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY",
                                                             "SDL_VIDEODRIVER", "QOPPLE_WINDOW")}
    sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    env.update(QOPPLE_DATA_DIR=saves, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS=sanitizer)
    env.update(extra)
    return env


def withoutdisplay(binary, saves, failures):
    for what, extra in [("no display", {}), ("a display that is not there", {"DISPLAY": ":93"})]:
        start = time.time()
        try:
            run = subprocess.run([binary], env=environment(saves, **extra), capture_output=True,
                                 timeout=5)
        except subprocess.TimeoutExpired:
            failures.append("%s: still running after 5 seconds" % what)
            continue
        seconds = time.time() - start
        lines = run.stderr.decode().splitlines()
        if run.returncode != 1:
            failures.append("%s: exit code %d" % (what, run.returncode))
        if seconds >= 1:
            failures.append("%s: took %.1f seconds" % (what, seconds))
        if len(lines) != 1 or "display" not in lines[0]:
            failures.append("%s: stderr is %r" % (what, lines))
    # Asked for by name, the invisible driver runs the game.
    game = subprocess.Popen([binary], env=environment(saves, SDL_VIDEODRIVER="offscreen"),
                            stderr=subprocess.PIPE)
    time.sleep(1.5)
    if game.poll() is not None:
        failures.append("SDL_VIDEODRIVER=offscreen: exited with %d: %s"
                        % (game.returncode, game.stderr.read().decode()))
    game.kill()
    game.wait()


def xserver():
    """A virtual X server and a connection to it, kept open throughout: a server resets when its
    last client leaves, and a connection made during the reset is refused. Several suites on one
    machine start servers at once, and a server may lose its display number to another: such a
    start is tried again."""
    for attempt in range(5):
        server, name = startxvfb()
        try:
            return server, name, display.Display(name)
        except Exception:  # noqa: BLE001 - any failure to connect means: start another
            server.terminate()
            server.wait()
            time.sleep(0.5 * (attempt + 1))
    raise SystemExit("no virtual X server could be started")


def largewindow(binary, saves, failures):
    server, name, x = xserver()
    try:
        for asked in ["16385x100", "5000x5000", "99999999999x100"]:
            game = subprocess.Popen([binary], env=environment(saves, DISPLAY=name,
                                                              QOPPLE_WINDOW=asked),
                                    stderr=subprocess.PIPE)
            # The renderer may replace the first window it is given: look once the game runs.
            time.sleep(1.5)
            window = findwindow(x, "QOPPLE", 10)
            if window is None:
                game.kill()
                game.wait()
                failures.append("QOPPLE_WINDOW=%s: no window (exit %s): %s"
                                % (asked, game.returncode, game.stderr.read().decode()))
                continue
            geometry = window.get_geometry()
            if geometry.width > SCREEN[0] or geometry.height > SCREEN[1]:
                failures.append("QOPPLE_WINDOW=%s: window is %dx%d"
                                % (asked, geometry.width, geometry.height))
            close(x, window)
            try:
                code = game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
                code = "none"
            lines = game.stderr.read().decode().splitlines()
            if code != 0:
                failures.append("QOPPLE_WINDOW=%s: exit code %s" % (asked, code))
            if len([line for line in lines if "QOPPLE_WINDOW" in line]) != 1:
                failures.append("QOPPLE_WINDOW=%s: stderr is %r" % (asked, lines))
    finally:
        x.close()
        server.terminate()
        server.wait()


def main():
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as saves:
        withoutdisplay(binary, saves, failures)
        largewindow(binary, saves, failures)
    for failure in failures:
        print("desktop start:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
