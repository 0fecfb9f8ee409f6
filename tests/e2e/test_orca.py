"""The real program under X with the Orca screen reader, driven from the keyboard as a blind
user drives it, and heard through Orca's own record of what it says: each utterance is a
"SPEECH OUTPUT:" line of its debug file. Orca, a session bus and the accessibility bus are this
module's own, with a window manager (openbox) where there is one. Every case skips, saying
what it needs, where Orca cannot start."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import e2e_support as e2e

ENTRIES = [("Alpha", "Text A"), ("Bravo", "Text B"), ("Out of office", "Away until Monday")]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
QUIET = 0.3  # seconds without a word in Orca's debug file
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\w+)?\s*\{'")

# Orca as installed, its debug file written line by line, so that what it said can be read
# while it runs (it leaves the file buffered).
ORCA_WRAPPER = """
import builtins, runpy, sys
log, orca = sys.argv[1], sys.argv[2]
real_open = builtins.open
def line_open(file, mode="r", *args, **kwargs):
    if file == log:
        return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv = [orca, "--debug-file", log]
runpy.run_path(orca, run_name="__main__")
"""


def interpreter_of(script):
    """The Python that a script names on its first line: Orca's, with the modules it needs."""
    with open(script, "rb") as f:
        first = f.readline().decode(errors="replace")
    words = first[2:].split() if first.startswith("#!") else []
    if words and os.path.basename(words[0]) == "env" and len(words) > 1:
        return shutil.which(words[1]) or sys.executable
    return words[0] if words else sys.executable


def start_group(args, env, **kwargs):
    """Starts a program in a process group of its own, so that what it starts ends with it."""
    return subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, start_new_session=True,
                            **kwargs)


def end_group(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        except ProcessLookupError:
            process.wait()


class Orca:
    """Orca speaking into its debug file, on a session bus and accessibility bus of its own."""

    def __init__(self, x, folder):
        self.processes = []
        self.log = os.path.join(folder, "orca.log")
        env = dict(x.env)
        env.update(e2e.own_home(os.path.join(folder, "orca")))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        bus = start_group(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            self.close()
            raise unittest.SkipTest("needs orca: the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # Orca itself is a GTK program, and no desktop gives it a place to keep settings.
        env["GSETTINGS_BACKEND"] = "memory"
        env["NO_AT_BRIDGE"] = "0"
        self.env = env
        self.processes.append(start_group([BUS_LAUNCHER, "--launch-immediately"], env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if shutil.which("openbox"):
            self.processes.append(start_group(["openbox"], env, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))
        self.output = open(os.path.join(folder, "orca.out"), "wb")
        orca = shutil.which("orca")
        self.processes.append(start_group(
            [interpreter_of(orca), "-c", ORCA_WRAPPER, self.log, orca], env,
            stdout=self.output, stderr=subprocess.STDOUT))
        try:
            e2e.wait_until(lambda: "Screen reader on." in self.said(), "Orca to start", 30)
        except AssertionError:
            self.close()
            raise unittest.SkipTest("needs orca: it did not start (see orca.out)")

    def said(self):
        """Every utterance so far, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [m.group(1).strip() for m in map(SPOKEN.search, f) if m]
        except FileNotFoundError:
            return []

    def mark(self):
        """Where what Orca says next begins, once it has dealt with what came before: a person
        listens to the end before the next key, and Orca given keys faster than that mixes the
        events of one key into the presentation of the next."""
        last = [-1, time.monotonic()]

        def quiet():
            size = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if size != last[0]:
                last[:] = [size, time.monotonic()]
            return time.monotonic() - last[1] >= QUIET

        e2e.wait_until(quiet, "Orca to fall quiet")
        return len(self.said())

    def said_since(self, mark):
        return self.said()[mark:]

    def wait_said(self, mark, *phrases, timeout=15):
        """Waits until Orca has said each of `phrases`, in this order, since `mark`; answers
        everything it said since then."""
        def heard():
            now = self.said_since(mark)
            at = 0
            for phrase in phrases:
                while at < len(now) and now[at] != phrase:
                    at += 1
                if at == len(now):
                    return None
                at += 1
            return now

        try:
            return e2e.wait_until(heard, "Orca to say %r" % (phrases,), timeout)
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said %r"
                                 % (phrases, self.said_since(mark))) from None

    def close(self):
        for process in reversed(self.processes):
            end_group(process)
        self.processes = []
        if getattr(self, "output", None):
            self.output.close()


def skip_unless_orca():
    missing = [tool for tool in ("orca", "dbus-daemon") if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if missing:
        raise unittest.SkipTest("needs orca: " + ", ".join(missing)
                                + " (tools/install-deps --test)")


class ScreenReader(e2e.E2ETestCase):
    orca = None

    @classmethod
    def setUpClass(cls):
        skip_unless_orca()
        super().setUpClass()
        cls.scratch = tempfile.TemporaryDirectory(prefix="tovrel95-orca-")
        try:
            cls.orca = Orca(cls.x, cls.scratch.name)
        except BaseException:
            cls.scratch.cleanup()
            super().tearDownClass()
            raise
        # Qt tells a screen reader about its windows only where one asks, or where told to.
        cls.x.env["DBUS_SESSION_BUS_ADDRESS"] = cls.orca.env["DBUS_SESSION_BUS_ADDRESS"]
        cls.x.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    @classmethod
    def tearDownClass(cls):
        if cls.orca:
            cls.orca.close()
            cls.scratch.cleanup()
        super().tearDownClass()

    def start_heard(self, entries=ENTRIES):
        e2e.write_entries(self.mdb, entries)
        mark = self.orca.mark()
        program = self.start()
        window = program.window(what="the main window")
        self.orca.wait_said(mark, "Tovrel entries.", "List with %d item%s." % (len(entries), "" if len(entries) == 1 else "s"))
        return program, window

    def key(self, *keys, says):
        """Presses `keys` and waits for Orca to say `says` (a phrase or a tuple of them)."""
        mark = self.orca.mark()
        self.x.key(*keys)
        return self.orca.wait_said(mark, *(says if isinstance(says, tuple) else (says,)))

    def test_main_window_quick_copy_and_find(self):
        self.start_heard()
        self.key("Down", says="Alpha.")
        # Enter copies, and Orca confirms which entry, once, while the focus stays in the list.
        mark = self.orca.mark()
        self.x.set_clipboard(b"sentinel")
        self.x.key("Return")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), b"Text A")
        self.orca.wait_said(mark, "notification Copied: Alpha.")
        self.key("Down", says="Bravo.")
        self.assertEqual(self.orca.said_since(mark).count("notification Copied: Alpha."), 1)

        # Find as you type: the first match, then how many; and no match at all.
        cases = [("off", ("Out of office.", "notification off: 1 of 3.")),
                 ("z", ("notification offz: no match (0 of 3)",))]
        for typed, says in cases:
            with self.subTest(typed=typed):
                mark = self.orca.mark()
                self.x.type(typed)
                self.orca.wait_said(mark, *says)
        self.key("Escape", "Up", says="Alpha.")

    def test_edit_window_list_fields_buttons_and_remove(self):
        program, main = self.start_heard()
        self.key("alt+e", says=("Edit window: add, change and remove tovrel entries.",
                                "OK push button."))
        program.wait_new_window(main, "the edit window")
        # The order for keyboard users: OK, New, Remove, Save Changes, the list, Name, Text.
        for name in ("New", "Remove", "Save Changes"):
            with self.subTest(button=name):
                self.key("Tab", says="%s push button." % name)
        self.key("Tab", says=("Tovrel entries.", "List with 3 items."))
        self.key("Down", says="Alpha.")
        # The whole name, selected, and which entry it is.
        self.key("Tab", says=("Name: text.", "Alpha selected.", "Entry 1 of 3."))
        self.key("Tab", says=("Text: text.", "Text A.", "Entry 1 of 3."))
        self.key("shift+Tab", "shift+Tab", "End", says="Out of office.")
        self.key("Tab", says=("Name: text.", "Out of office selected.", "Entry 3 of 3."))
        self.key("alt+r", says=("alert Confirmation.", "Are you sure?", "OK push button."))
        self.key("Escape", says="Edit window: add, change and remove tovrel entries.")
        self.assertEqual([t for _, t, _ in e2e.read_entries(self.mdb)], [t for t, _ in ENTRIES])

    def test_error_box_is_spoken_whole(self):
        program, main = self.start_heard(ENTRIES[:1])
        self.key("alt+e", says="OK push button.")
        program.wait_new_window(main, "the edit window")
        self.key("Tab", "Tab", "Tab", "Tab", says="List with 1 item.")
        self.key("Down", says="Alpha.")
        self.key("alt+r", says=("alert Error.", "You must have at least one tovrel entry!",
                                "OK push button."))
        self.key("Return", says="Edit window: add, change and remove tovrel entries.")


if __name__ == "__main__":
    unittest.main()
