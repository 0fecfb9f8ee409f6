"""The programs as installed (`cmake --install` into a fresh prefix), started from a folder
that has no help file of its own, as from a terminal: F1 shows the installed help without a
word of alarm, and the viewer's windows belong to the same application as the program's,
the one the menu entry names."""

import hashlib
import os
import signal
import subprocess
import tempfile
import unittest

import e2e_support as e2e

APP_ID = "org.tovrel95.tovrel95"


def wm_class(x, window):
    """The window's WM_CLASS as (instance, class)."""
    out = x.run("xprop", "-id", str(window), "WM_CLASS").stdout.decode()
    # WM_CLASS(STRING) = "instance", "class"
    parts = out.split("=", 1)[1].strip().split('", "')
    return parts[0].strip('"'), parts[1].strip().strip('"')


def window_pid(x, window):
    out = x.run("xprop", "-id", str(window), "_NET_WM_PID").stdout.decode()
    return int(out.split("=", 1)[1])


def end_process(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def help_windows(x):
    result = x.run("xdotool", "search", "--onlyvisible", "--name", "^Tovrel 95 Help$",
                   check=False)
    return [int(w) for w in result.stdout.split()]


def cmdline(pid):
    with open("/proc/%d/cmdline" % pid, "rb") as f:
        return [part.decode() for part in f.read().split(b"\0")[:-1]]


class Installed(e2e.E2ETestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cmake, build = os.environ.get("CMAKE"), os.environ.get("TOVREL_BUILD")
        if not cmake or not build:
            raise unittest.SkipTest("set CMAKE and TOVREL_BUILD to install the build")
        cls.scratch = tempfile.TemporaryDirectory(prefix="tovrel95-installed-")
        cls.prefix = os.path.join(cls.scratch.name, "pre fix")
        subprocess.run([cmake, "--install", build, "--prefix", cls.prefix], check=True,
                       capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        if getattr(cls, "scratch", None):
            cls.scratch.cleanup()
        super().tearDownClass()

    def picture(self, window):
        """A digest of the window's picture once it is drawn."""
        return hashlib.sha256(repr(self.x.drawn_pixels(window)).encode()).hexdigest()

    def viewer(self, argv):
        """Starts a help viewer alone and answers its window's picture."""
        process = subprocess.Popen(argv, env=self.x.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (process.kill(), process.wait()))
        window = e2e.wait_until(lambda: self.x.windows(process.pid, "Tovrel 95 Help"),
                                "the viewer's window")[0]
        shot = self.picture(window)
        process.kill()
        process.wait()
        e2e.wait_until(lambda: window not in self.x.visible_windows(), "the viewer to go")
        return shot

    def test_a_copied_text_outlives_the_installed_program(self):
        # The installed program finds the installed keeper beside itself.
        text = "one\r\n\u00a0text"
        e2e.write_entries(self.mdb, [("One", text)])
        program = self.start(program=os.path.join(self.prefix, "bin", "tovrel95"))
        window = program.window(what="the main window")
        self.x.set_clipboard(b"sentinel")
        self.x.double_click(window, 40, self.list_lines(window)[0])
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), text.encode())
        self.x.key("alt+f", "Up", "Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.x.clipboard(), text.encode())
        keepers = e2e.keeper_pids(self.x.display)
        for pid in keepers:
            self.addCleanup(end_process, pid)
        self.assertEqual([cmdline(pid)[0] for pid in keepers],
                         [os.path.join(self.prefix, "bin", "tovrel95-clipboard")])

    def test_help_from_a_folder_without_a_help_file(self):
        installed_help = os.path.join(self.prefix, "share", "tovrel95", "email.hlp")
        with open(os.path.join(self.prefix, "share", "applications", APP_ID + ".desktop"),
                  encoding="utf-8") as f:
            startup_class = [line.split("=", 1)[1] for line in f.read().splitlines()
                             if line.startswith("StartupWMClass=")]
        self.assertEqual(len(startup_class), 1, "one StartupWMClass in the menu entry")
        program = self.start(program=os.path.join(self.prefix, "bin", "tovrel95"))
        main = program.window(what="the main window")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "email.hlp")))

        self.x.key("F1")
        window = e2e.wait_until(lambda: help_windows(self.x), "the help viewer's window")[0]
        pid = window_pid(self.x, window)
        self.addCleanup(end_process, pid)
        self.assertEqual(cmdline(pid), [os.path.join(self.prefix, "bin", "tovrel95-help"),
                                        os.path.join(self.folder, "email.hlp")])
        self.assertTrue(program.no_box(), "a message box came up beside the viewer")
        # Docks group windows by their class: both programs' windows go with the menu entry.
        self.assertEqual(wm_class(self.x, main)[1], startup_class[0])
        self.assertEqual(wm_class(self.x, window)[1], startup_class[0])
        from_f1 = self.picture(window)
        end_process(pid)
        e2e.wait_until(lambda: window not in self.x.visible_windows(), "the viewer to go")

        # The same picture as the installed help opened by name: that help, and no note.
        installed = self.viewer([os.path.join(self.prefix, "bin", "tovrel95-help"),
                                 installed_help])
        self.assertEqual(from_f1, installed, "F1 shows the installed help, nothing above it")
        # A viewer with no installed help beside it notes the missing file, and the pictures
        # tell that apart.
        build_viewer = os.path.join(os.path.dirname(e2e.program_path()), "tovrel95-help")
        noted = self.viewer([build_viewer, os.path.join(self.folder, "email.hlp")])
        self.assertNotEqual(noted, installed)
        self.assertTrue(program.running())


if __name__ == "__main__":
    unittest.main()
