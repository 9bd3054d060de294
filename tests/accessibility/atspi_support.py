"""What the accessibility tests share: the program started on the bus, its
nodes found by role and name, keys and clicks as a user gives them, and the
failures counted for ctest's closing line."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

# A call that does not come back within this long is a program that hangs.
CALL_LIMIT_MS = 3000
Atspi.set_timeout(CALL_LIMIT_MS, 30000)

# X key codes of the standard keyboard that Xvfb starts with.
KEY = {
    "Control": 37, "Shift": 50, "Return": 36, "Escape": 9, "Tab": 23, "space": 65, "comma": 59,
    "B": 56, "F": 41, "J": 44, "Insert": 118, "Left": 113, "Right": 114, "Home": 110, "F10": 76,
    "KP_Enter": 104,
}

failures = []


def fail(text):
    failures.append(text)
    print("FAILED: " + text, flush=True)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        pump(0.1)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(app, name):
    for child in app:
        if child is not None and child.name == name and showing(child):
            return child
    return None


def find(root, role, name):
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def press(*names, hold=0.0, times=1):
    """Holds the first keys down while the last is pressed, as Ctrl+B, times
    times in quick succession; hold keeps them down a while after, as a hand
    does."""
    codes = [KEY[n] for n in names]
    for code in codes[:-1]:
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESS)
    for _ in range(times):
        pyatspi.Registry.generateKeyboardEvent(codes[-1], None, pyatspi.KEY_PRESSRELEASE)
        pump(0.05)
    pump(hold)
    for code in reversed(codes[:-1]):
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_RELEASE)
    pump(0.3)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + min(20, box.width // 2),
                                        box.y + min(20, box.height // 2), "b1c")
    pump(0.3)


def focus(node):
    """Clicks a box, which gives its window the keyboard as a window manager
    would (Xvfb has none), and waits for its focus."""
    click(node)
    if not wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5):
        fail("%s %r did not take the focus" % (node.getRoleName(), node.name))


def run(check):
    """Starts the program given on the command line, hands its application
    node to check, and prints the closing line ctest reads."""
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.name == "Parlino"), None), 30)
        if not app:
            fail("the program did not appear on the accessibility bus")
        else:
            check(app)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            fail("the program did not end when asked")
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0
