"""The desktop program on a real X server (Xvfb): it opens its window, presents 30 frames a
second, and quits cleanly, with exit code 0, when the window is closed.

usage: smoke.py QOPPLE_BINARY
"""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, protocol
import Xlib.error

WINDOW = (640, 480)


def startxvfb():
    """Starts Xvfb on a display number it picks itself and returns (process, display name)."""
    # -noreset: the server must not reset when its last client leaves, or a connection made
    # in that moment (the game probes the display before it opens its window) is refused.
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def windowtitle(window):
    """A window's title, or None for one that went away between the listing and the question:
    SDL makes and drops helper windows while the game's own window comes up."""
    try:
        return window.get_wm_name()
    except Xlib.error.BadWindow:
        return None


def findwindow(x, title, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for child in x.screen().root.query_tree().children:
            if windowtitle(child) == title:
                return child
        time.sleep(0.1)
    return None


def picture(window):
    """The window's pixels as bytes (BGRX), read back from the server."""
    geometry = window.get_geometry()
    return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data


def framespersecond(window, seconds):
    """How often the picture changes, read back many times a frame. The title's backdrop moves
    on every frame, so each change is one frame presented."""
    changes = 0
    last = picture(window)
    start = time.time()
    while time.time() - start < seconds:
        shown = picture(window)
        changes += shown != last
        last = shown
    return changes / seconds


def close(x, window):
    """Asks the window to close as a window manager's close button does."""
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])
    )
    window.send_event(event)
    x.flush()


def main():
    binary = sys.argv[1]
    server, name = startxvfb()
    failures = []
    try:
        with tempfile.TemporaryDirectory() as saves:
            # In a sanitizer build the display and message-bus libraries leave a few blocks
            # behind at exit that are not ours; the test binary checks the game's own memory.
            sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            env = dict(os.environ, DISPLAY=name, QOPPLE_DATA_DIR=saves,
                       QOPPLE_WINDOW="%dx%d" % WINDOW, SDL_AUDIODRIVER="dummy",
                       ASAN_OPTIONS=sanitizer)
            game = subprocess.Popen([binary], env=env, stderr=subprocess.PIPE)
            x = display.Display(name)
            window = findwindow(x, "QOPPLE", 10)
            if window is None:
                game.kill()
                raise SystemExit("no window named QOPPLE appeared")
            geometry = window.get_geometry()
            if (geometry.width, geometry.height) != WINDOW:
                failures.append("window is %dx%d" % (geometry.width, geometry.height))
            time.sleep(1.5)
            # The first run shows the picture-size page: a white frame on the title's backdrop.
            if picture(window).count(b"\xff\xff\xff") < 1000:
                failures.append("the window shows no white frame")
            rate = framespersecond(window, 2.0)
            if not 25 <= rate <= 35:
                failures.append("%.1f frames a second" % rate)
            close(x, window)
            try:
                code = game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
                code = "none: it did not quit within 5 seconds"
            if code != 0:
                failures.append("exit code %s; stderr: %s" % (code, game.stderr.read().decode()))
    finally:
        server.terminate()
        server.wait()
    for failure in failures:
        print("desktop smoke:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
