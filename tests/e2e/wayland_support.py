"""Drives the real tovrel95 as a client of a real Wayland compositor, as a person would.

weston runs on its X11 backend inside the private Xvfb of e2e_support, so its screen is an X
window there. Keys and clicks go to that window through XTEST with xdotool, and weston hands
them on to the program as Wayland input, exactly as it does a person's keyboard and mouse.
Where each window is comes from weston's own account of its scene (its scene-graph debug
stream); pictures are taken of weston's screen; the clipboard is read and written with
wl-paste and wl-copy, as another Wayland program would.

Each test has its own weston, HOME, XDG folders and XDG_RUNTIME_DIR; the program sees no X
display at all. Everything waits by polling with a bound, never by a bare sleep.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import e2e_support as e2e

TOOLS = ("weston", "weston-debug", "wl-copy", "wl-paste")
SCREEN = (1024, 768)

# Where Qt's own frame on Wayland puts its buttons: centres, from the top right corner of the
# window's surface.
FRAME_MAXIMIZE = (40, 15)
FRAME_MINIMIZE = (63, 15)

_VIEW = re.compile(
    r"View \d+ \(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window '(.*)' of"
    r" [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def qt_wayland_missing():
    """Whether Qt's Wayland platform plugin is absent (Debian's qt6-wayland)."""
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "qt6-wayland"],
                            capture_output=True, check=False)
    return b"install ok installed" not in result.stdout


class View:
    """A top-level window as weston places it: its surface, frame drawn by the program
    included."""

    def __init__(self, pid, title, left, top, right, bottom):
        self.pid, self.title = pid, title
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @property
    def size(self):
        return (self.right - self.left, self.bottom - self.top)

    @property
    def place(self):
        return (self.left, self.top, self.right, self.bottom)

    def __eq__(self, other):
        return isinstance(other, View) and (self.pid, self.title, self.place) == (
            other.pid, other.title, other.place)

    def __repr__(self):
        return "View(%d, %r, %r)" % (self.pid, self.title, self.place)


class Weston:
    """A weston with the desktop shell on its X11 backend, on the X server `x`."""

    def __init__(self, x, scratch):
        self.x = x
        self.runtime = os.path.join(scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = "wayland-tovrel95"
        home = os.path.join(scratch, "home")
        os.mkdir(home)
        self.env = {name: value for name, value in os.environ.items()
                    if not name.startswith(("XDG_", "QT_", "WAYLAND_"))}
        self.env.pop("DISPLAY", None)
        self.env.pop("XAUTHORITY", None)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "XDG_RUNTIME_DIR": self.runtime,
            "WAYLAND_DISPLAY": self.socket,
            "QT_QPA_PLATFORM": "wayland",
        })
        # The screen of an earlier test's weston may linger on the X server for a moment.
        self._earlier = set(self._screen_windows())
        weston_env = dict(self.env, DISPLAY=x.display)
        # A desktop with no panel and no animations: nothing on it changes by itself, and a
        # click that goes astray starts no program.
        config = os.path.join(scratch, "weston.ini")
        with open(config, "w") as f:
            f.write("[shell]\npanel-position=none\nlocking=false\n"
                    "animation=none\nclose-animation=none\nstartup-animation=none\n"
                    "focus-animation=none\n\n"
                    # No keyboard on the screen over the window when a text field has the
                    # focus: the keys come from xdotool.
                    "[input-method]\npath=%s\n" % shutil.which("true"))
        self.log = open(os.path.join(scratch, "weston.log"), "wb")
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + config,
             "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1], "--socket=" + self.socket,
             "--idle-time=0", "--debug"],
            env=weston_env, stdin=subprocess.DEVNULL, stdout=self.log,
            stderr=subprocess.STDOUT)
        try:
            self.screen = e2e.wait_until(self._screen_window, "weston's screen on Xvfb")
            # The shell is up once its background stands in the scene.
            e2e.wait_until(lambda: "background for output" in self.scene(), "weston's desktop")
            # The X focus on weston's screen, as on a desktop where it runs in a window, and
            # the pointer brought in from outside: weston follows the pointer only after it
            # has seen it come in, and a screen that opens under the pointer may see nothing.
            x.run("xdotool", "windowfocus", "--sync", str(self.screen))
            x.run("xdotool", "mousemove", str(SCREEN[0] + 20), str(SCREEN[1] + 20), "sleep",
                  "0.05", "mousemove", "--window", str(self.screen), str(SCREEN[0] // 2),
                  str(SCREEN[1] // 2))
        except BaseException:
            self.close()
            raise

    def _screen_window(self):
        if self.process.poll() is not None:
            raise AssertionError("weston ended at start (exit %d)" % self.process.returncode)
        found = [w for w in self._screen_windows() if w not in self._earlier]
        return found[0] if len(found) == 1 else None

    def _screen_windows(self):
        return [int(w) for w in self.x.run("xdotool", "search", "--class", "^Weston Compositor$",
                                           check=False).stdout.split()]

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=e2e.WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def run(self, *args, input=None, check=True):
        result = subprocess.run(list(args), env=self.env, input=input, capture_output=True,
                                timeout=e2e.WAIT)
        if check and result.returncode != 0:
            raise AssertionError("%s failed: %s"
                                 % (args[0], result.stderr.decode(errors="replace")))
        return result

    # What weston shows.

    def scene(self):
        return self.run("weston-debug", "scene-graph").stdout.decode(errors="replace")

    def views(self, pid=None, title=None):
        """The top-level windows on the screen, topmost first; minimized ones are not."""
        found = [View(int(p), t, int(l), int(u), int(r), int(b))
                 for p, t, l, u, r, b in _VIEW.findall(self.scene())]
        return [v for v in found
                if (pid is None or v.pid == pid) and (title is None or v.title == title)]

    def wait_menu(self, pid):
        """Waits for an open menu of process `pid` and returns where it is, as a View."""
        pattern = re.compile(r"role xdg_popup, PID %d,[^\n]*\n\s*position: \((-?\d+), (-?\d+)\)"
                             r" -> \((-?\d+), (-?\d+)\)" % pid)

        def find():
            found = pattern.findall(self.scene())
            return View(pid, "", *map(int, found[0])) if len(found) == 1 else None

        return e2e.wait_until(find, "the menu to open")

    def wait_view(self, what, pid, title=e2e.TITLE, other_than=()):
        """Waits for one window of process `pid` with this title, other than those given."""
        def find():
            found = [v for v in self.views(pid, title) if v not in other_than]
            return found[0] if len(found) == 1 else None

        return e2e.wait_until(find, what)

    def wait_settled(self, view, what):
        """Waits until the window with the title and process of `view` stands still in one
        place for two looks in a row, and returns it there."""
        last = [None]

        def settled():
            found = self.views(view.pid, view.title)
            now = found[0] if len(found) == 1 else None
            same = now is not None and now == last[0]
            last[0] = now
            return now if same else None

        return e2e.wait_until(settled, what)

    def pixels(self, view, inside=(0, 0, 0, 0)):
        """The picture of the window as (width, height, rgb), three bytes a pixel, less the
        margins `inside` (left, top, right, bottom)."""
        width, height, rgb = self.x.pixels(self.screen)
        left, top = max(view.left + inside[0], 0), max(view.top + inside[1], 0)
        right = min(view.right - inside[2], width)
        bottom = min(view.bottom - inside[3], height)
        rows = [rgb[3 * (y * width + left):3 * (y * width + right)] for y in range(top, bottom)]
        return right - left, bottom - top, b"".join(rows)

    def drawn_pixels(self, view, inside=(0, 0, 0, 0)):
        """The picture as pixels() gives it, once the window is drawn: two pictures in a row
        alike, and not of one colour, as a window shown but not yet painted is. weston draws
        the pointer into its screen, so the pointer goes to a corner of the desktop first."""
        self.x.run("xdotool", *self._move(SCREEN[0] - 1, SCREEN[1] - 1))
        last = [None]

        def settled():
            now = self.pixels(view, inside)
            rgb = now[2]
            same = now == last[0] and rgb != rgb[:3] * (len(rgb) // 3)
            last[0] = now
            return now if same else None

        return e2e.wait_until(settled, "the window to be drawn")

    # Keyboard and mouse, through weston's screen.

    def key(self, *keys):
        self.x.key(*keys)

    def type(self, text):
        self.x.type(text)

    def _move(self, x, y):
        """xdotool arguments that bring the pointer to (x, y) on the screen by a real motion:
        weston takes the pointer's place from motion events only, and a move to where the X
        pointer already is makes none."""
        screen = str(self.screen)
        near = x + 1 if x + 1 < SCREEN[0] else x - 1
        return ["mousemove", "--window", screen, str(near), str(y), "sleep", "0.02",
                "mousemove", "--window", screen, str(x), str(y), "sleep", "0.02"]

    def click(self, x, y, button=1, repeat=1):
        self.x.run("xdotool", *self._move(x, y),
                   "click", "--repeat", str(repeat), "--delay", "60", str(button))

    def click_in(self, view, x, y, repeat=1):
        """Clicks at (x, y) from the window's top left corner; negative x from its right."""
        self.click((view.right + x) if x < 0 else (view.left + x), view.top + y, repeat=repeat)

    def drag(self, start, end, button=1, keys=()):
        """Presses a button at `start`, moves to `end` in steps and lets go there, with
        `keys` (say "super") held down throughout."""
        screen = str(self.screen)
        steps = []
        for i in range(1, 6):
            x = start[0] + (end[0] - start[0]) * i // 5
            y = start[1] + (end[1] - start[1]) * i // 5
            steps += ["mousemove", "--window", screen, str(x), str(y), "sleep", "0.05"]
        args = ["xdotool"]
        for key in keys:
            args += ["keydown", key]
        args += self._move(*start) + ["mousedown", str(button)] + steps + [
            "mouseup", str(button)]
        for key in keys:
            args += ["keyup", key]
        self.x.run(*args)

    # The clipboard, as another Wayland program sees it.

    def clipboard(self):
        """The clipboard's text as bytes, or None while nobody offers any."""
        result = self.run("wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8",
                          check=False)
        # wl-paste takes the keyboard focus for a moment; a look at the scene comes after
        # weston has seen it go, so that a click that follows gives the focus back.
        self.scene()
        return result.stdout if result.returncode == 0 else None


class WaylandTestCase(e2e.E2ETestCase):
    """The Xvfb of E2ETestCase for the module, and a weston of its own for each test."""

    @classmethod
    def setUpClass(cls):
        missing = missing_tools()
        if qt_wayland_missing():
            missing.append("qt6-wayland")
        if missing:
            raise unittest.SkipTest("needs " + ", ".join(missing) + " (tools/install-deps --test)")
        super().setUpClass()

    def setUp(self):
        super().setUp()
        scratch = tempfile.TemporaryDirectory(prefix="tovrel95-wayland-")
        self.addCleanup(scratch.cleanup)
        self.w = Weston(self.x, scratch.name)
        self.addCleanup(self.w.close)

    def start(self, folder=None, program=None):
        program = e2e.Program(self.w, folder or self.folder, self.logs, program)
        self.addCleanup(program.close)
        return program

    def log_of(self, program):
        with open(program.log.name, "rb") as f:
            return f.read().decode(errors="replace")

    def assert_running(self, program):
        self.assertTrue(program.running(),
                        "tovrel95 ended (exit %s): %s"
                        % (program.process.poll(), self.log_of(program)))
