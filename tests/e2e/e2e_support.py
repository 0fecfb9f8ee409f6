"""Drives the real tovrel95 under a private Xvfb, as a person at the keyboard and mouse would.

Everything here waits by polling with a bound, never by a bare sleep. No window manager
runs, so nothing gives a newly mapped window the keyboard focus: `focus()` does what a
focus-on-map window manager (or a click on the window) would do.
"""

import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

TITLE = "Tovrel 95"
TOOLS = ("Xvfb", "xdotool", "xclip", "xprop", "sqlite3", "import")
POLL_STEP = 0.05
WAIT = 10.0


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def program_path():
    path = os.environ.get("TOVREL95")
    if not path or not os.access(path, os.X_OK):
        raise unittest.SkipTest("set TOVREL95 to the built tovrel95 program")
    return os.path.abspath(path)


def skip_unless_tools():
    missing = missing_tools()
    if missing:
        raise unittest.SkipTest("needs " + ", ".join(missing) + " (tools/install-deps --test)")


def own_home(root):
    """Makes a home folder with its XDG folders, and a runtime folder, below root, and
    answers the environment settings that point programs there, so that nothing a test
    runs reads or writes the user's own."""
    home = os.path.join(root, "home")
    env = {"HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
           "XDG_RUNTIME_DIR": os.path.join(root, "runtime")}
    for path in env.values():
        os.makedirs(path, mode=0o700, exist_ok=True)
    return env


def files_under(folder):
    """Every file (not folder) below folder, as paths relative to it, sorted."""
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def wait_until(probe, what, timeout=WAIT):
    """Calls probe until it returns something truthy and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(POLL_STEP)


class XServer:
    """A private Xvfb on the first free display."""

    def __init__(self, screen="1280x1024x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
             "-nolisten", "tcp", "-noreset", "-br"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                self.close()
                raise AssertionError("Xvfb did not report a display")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ)
        self.env["DISPLAY"] = self.display
        self.env["QT_QPA_PLATFORM"] = "xcb"
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_QUICK_BACKEND"):
            self.env.pop(name, None)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def run(self, *args, input=None, check=True):
        result = subprocess.run(list(args), env=self.env, input=input, capture_output=True,
                                timeout=WAIT)
        if check and result.returncode != 0:
            raise AssertionError("%s failed: %s"
                                 % (args[0], result.stderr.decode(errors="replace")))
        return result

    # Keyboard and mouse, sent through XTEST like real input.

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        # Line breaks go as Return presses, so they arrive as a person types them.
        lines = text.split("\n")
        for index, line in enumerate(lines):
            if line:
                self.run("xdotool", "type", "--delay", "30", line)
            if index + 1 < len(lines):
                self.key("Return")

    def focus(self, window):
        """Raises the window and gives it the keyboard focus, as a click on it would."""
        self.run("xdotool", "windowraise", str(window))
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def double_click(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                 "click", "--repeat", "2", "--delay", "60", "1")

    def drag(self, window, x, y, target, to_x, to_y):
        """Presses the left button at x, y in `window`, moves as a hand does, a few pixels at
        first and then on to to_x, to_y in `target`, and lets go there. The pauses give the
        programs time to speak the drag-and-drop protocol between the steps."""
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                 "mousedown", "1",
                 "mousemove_relative", "8", "0", "sleep", "0.05",
                 "mousemove_relative", "8", "0", "sleep", "0.05",
                 "mousemove", "--window", str(target), str(to_x), str(to_y), "sleep", "0.1",
                 "mousemove", "--window", str(target), str(to_x + 4), str(to_y), "sleep", "0.2",
                 "mouseup", "1")

    # The X clipboard, through xclip like any other program.

    def clipboard(self):
        """The clipboard's text as bytes, or None while nobody offers any."""
        result = self.run("xclip", "-o", "-selection", "clipboard", check=False)
        return result.stdout if result.returncode == 0 else None

    def set_clipboard(self, data):
        # xclip stays behind to serve the text until another program takes the clipboard.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=data, env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=WAIT,
                       check=True)
        wait_until(lambda: self.clipboard() == data, "the clipboard to hold the sentinel")

    def wait_clipboard_change(self, old):
        """Waits until the clipboard no longer holds `old` and returns what it holds then."""
        box = []

        def changed():
            now = self.clipboard()
            if now is not None and now != old:
                box.append(now)
                return True
            return False

        wait_until(changed, "the clipboard to change")
        return box[0]

    # Windows.

    def windows(self, pid, name=TITLE):
        result = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                          "--name", "^%s$" % name, check=False)
        return [int(w) for w in result.stdout.split()]

    def is_dialog(self, window):
        result = self.run("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", check=False)
        return b"_NET_WM_WINDOW_TYPE_DIALOG" in result.stdout

    def visible_windows(self):
        """Every visible named window on this display, whoever owns it."""
        result = self.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
        return [int(w) for w in result.stdout.split()]

    def pixels(self, window):
        """The window's picture as (width, height, rgb), three bytes a pixel, row by row."""
        shot = self.run("import", "-window", str(window), "-depth", "8", "ppm:-").stdout
        fields, rest = [], shot
        while len(fields) < 4:  # P6 width height maxval, each ended by one blank
            rest = rest.lstrip()
            end = next(i for i, c in enumerate(rest) if chr(c).isspace())
            fields.append(rest[:end])
            rest = rest[end:]
        width, height = int(fields[1]), int(fields[2])
        return width, height, rest[1:1 + 3 * width * height]

    def drawn_pixels(self, window):
        """The window's picture as pixels() gives it, once the window is drawn: two pictures
        in a row alike, and not of one colour, as a window mapped but not yet painted is on
        this server's black ground."""
        last = [None]

        def settled():
            now = self.pixels(window)
            rgb = now[2]
            same = now == last[0] and rgb != rgb[:3] * (len(rgb) // 3)
            last[0] = now
            return now if same else None

        return wait_until(settled, "the window to be drawn")

    def screenshot(self, window, path):
        self.run("import", "-window", str(window), path)


class Program:
    """One running copy of tovrel95 in its own working folder."""

    def __init__(self, x, folder, log_folder, program=None):
        self.x = x
        self.folder = folder
        self.log = open(os.path.join(log_folder, "tovrel95-%d.log" % time.monotonic_ns()), "wb")
        self.process = subprocess.Popen([program or program_path()], cwd=folder, env=x.env,
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()

    def running(self):
        return self.process.poll() is None

    def output(self):
        """Everything the program wrote to its standard output and error so far."""
        self.log.flush()
        with open(self.log.name, "rb") as f:
            return f.read()

    def wait_exit(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("tovrel95 still runs %.0f s later" % timeout) from None

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)
        self.process.wait()

    def windows(self):
        return self.x.windows(self.pid)

    def window(self, dialog=False, what=None):
        """Waits for this copy's one visible window titled "Tovrel 95" (a message box when
        dialog is true, the main or edit window otherwise) and gives it the focus."""
        def find():
            found = [w for w in self.windows() if self.x.is_dialog(w) == dialog]
            return found[0] if len(found) == 1 else None

        window = wait_until(find, what or ("a message box" if dialog else "the window"))
        self.x.focus(window)
        return window

    def box(self, title):
        """Waits for a message box with this caption and gives it the focus."""
        window = wait_until(lambda: self.x.windows(self.pid, title), "the box " + title)[0]
        self.x.focus(window)
        return window

    def no_box(self):
        return not [w for w in self.windows() if self.x.is_dialog(w)]

    def wait_new_window(self, old, what):
        """Waits for a window other than `old` (say, the edit window after the main one)."""
        def find():
            found = [w for w in self.windows() if w != old and not self.x.is_dialog(w)]
            return found[0] if len(found) == 1 and old not in self.windows() else None

        window = wait_until(find, what)
        self.x.focus(window)
        return window


def keeper_pids(display):
    """The clipboard keepers that serve this display."""
    found = []
    for name in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % name, "rb") as f:
                argv = f.read().split(b"\0")
            if os.path.basename(argv[0]) != b"tovrel95-clipboard":
                continue
            with open("/proc/%s/environ" % name, "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            continue
        if b"DISPLAY=" + display.encode() in environment:
            found.append(int(name))
    return found


def end_process(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def sql_text(value):
    """A string as an SQL expression for the sqlite3 tool, which would drop the carriage
    return of a line break inside a literal."""
    return "'" + value.replace("'", "''").replace("\r", "'||char(13)||'") + "'"


def sqlite(path, script):
    # The program may be writing at that moment: wait for its lock as it waits for others'.
    result = subprocess.run(["sqlite3", "-bail", "-cmd", ".timeout 5000", path],
                            input=script.encode(), capture_output=True, timeout=WAIT)
    if result.returncode != 0:
        raise AssertionError("sqlite3 failed: " + result.stderr.decode(errors="replace"))
    return result.stdout.decode()


def write_entries(path, entries):
    """A fresh entry file with table Main holding `entries`, (title, text) pairs, in order."""
    rows = ",".join("(%s,%s)" % (sql_text(t), sql_text(x)) for t, x in entries)
    script = "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Text TEXT);\n"
    if rows:
        script += "INSERT INTO Main (Title, Text) VALUES %s;\n" % rows
    sqlite(path, script)


def read_entries(path):
    """Every entry as (id, title, text), in the file's order, read with the sqlite3 tool."""
    out = sqlite(path, ".mode json\nSELECT id, Title, Text FROM Main ORDER BY id;\n")
    rows = json.loads(out) if out.strip() else []
    return [(row["id"], row["Title"], row["Text"]) for row in rows]


class LockHolder:
    """Another program, the sqlite3 tool, inside a transaction on the file until release():
    "BEGIN IMMEDIATE" holds the write lock, "BEGIN; SELECT ..." a read lock."""

    def __init__(self, path, begin):
        self.process = subprocess.Popen(["sqlite3", path], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.process.stdin.write(begin.encode() + b"\nSELECT 'held';\n")
        self.process.stdin.flush()
        said, chunk = b"", b"."
        deadline = time.monotonic() + WAIT
        while not said.endswith(b"held\n") and chunk:  # after what the statements print
            ready, _, _ = select.select([self.process.stdout], [], [],
                                        max(0.0, deadline - time.monotonic()))
            chunk = os.read(self.process.stdout.fileno(), 4096) if ready else b""
            said += chunk
        if not said.endswith(b"held\n"):
            self.close()
            raise AssertionError("sqlite3 could not take the lock: %r" % said)

    def release(self):
        self.process.stdin.write(b"COMMIT;\n")
        self.process.stdin.close()
        result = self.process.wait(timeout=WAIT)
        self.process.stdout.close()
        return result

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            if not stream.closed:
                stream.close()


def integrity(path):
    return sqlite(path, "PRAGMA integrity_check;\n").strip()


class E2ETestCase(unittest.TestCase):
    """One Xvfb for the module's tests, a fresh temporary folder for each test."""

    x = None

    @classmethod
    def setUpClass(cls):
        skip_unless_tools()
        program_path()
        cls.x = XServer()

    @classmethod
    def tearDownClass(cls):
        if cls.x:
            cls.x.close()

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="tovrel95-e2e-")
        self.addCleanup(scratch.cleanup)
        self.folder = os.path.join(scratch.name, "work")
        self.logs = os.path.join(scratch.name, "logs")
        os.mkdir(self.folder)
        os.mkdir(self.logs)
        self.mdb = os.path.join(self.folder, "email.mdb")
        # The programs of this test, and the tools that drive them, see a home of its own.
        self.home_root = os.path.join(scratch.name, "own")
        self.home = own_home(self.home_root)
        self.x.env.update(self.home)

    def start(self, folder=None, program=None, x=None):
        program = Program(x or self.x, folder or self.folder, self.logs, program)
        self.addCleanup(program.close)
        return program

    def copy_field(self, x=None):
        """What the focused field of the edit window holds, through Ctrl+A and the Edit
        menu's Ctrl+C."""
        x = x or self.x
        x.set_clipboard(b"sentinel")
        x.key("ctrl+a", "ctrl+c")
        return x.wait_clipboard_change(b"sentinel").decode()

    def wait_file(self, expected):
        """Waits until the entry file holds `expected`; shows the difference if it never does."""
        try:
            wait_until(lambda: read_entries(self.mdb) == expected, "the entry file")
        except AssertionError:
            self.assertEqual(read_entries(self.mdb), expected)

    def drawn_pixels(self, window):
        """The window's picture once drawn, from the display the test runs the program on."""
        return self.x.drawn_pixels(window)

    def list_lines(self, window):
        """Vertical centres of the visible lines of the main window's list, read off a picture
        of the window: each line's name is a band of dark pixels on the list's ground, which
        is white, or tinted blue where the current line is marked, while the window around
        it is a neutral grey."""
        width, height, rgb = self.drawn_pixels(window)

        def pixel(x, y):
            i = 3 * (y * width + x)
            return rgb[i], rgb[i + 1], rgb[i + 2]

        def list_ground(y):
            r, g, b = pixel(6, y)  # just inside the list's left edge
            return (r, g, b) == (255, 255, 255) or b > r + 4

        rows = [y for y in range(height) if list_ground(y)]
        self.assertTrue(rows, "no list in the picture of the window")
        bands, start = [], None
        for y in range(rows[0], rows[-1] + 2):
            dark = y <= rows[-1] and any(sum(pixel(x, y)) < 3 * 128 for x in range(8, 300))
            if dark and start is None:
                start = y
            elif not dark and start is not None:
                bands.append((start + y - 1) // 2)
                start = None
        return bands
