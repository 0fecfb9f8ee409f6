"""The real program under a Wayland compositor that draws the frames of its windows itself
(sway, which offers the xdg-decoration protocol, headless): there the main window and the
message boxes take the compositor's frame, as every other window does, and draw none of their
own. Under weston, which offers no such thing, test_wayland shows the frame they draw.

sway reports for each window who draws its frame: "normal" where sway draws it with a title
bar, "csd" or "none" where it leaves the frame to the program. sway refuses to run as root, so
a test run as root starts it as nobody."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

import e2e_support as e2e

TOOLS = ("sway", "swaymsg", "setpriv", "sqlite3")
NOBODY = 65534
# How long a mapped window may take to agree on its frame with sway.
SETTLE = 3


class Sway:
    """A headless sway with no input devices, its sockets in a runtime folder of its own."""

    def __init__(self, scratch):
        # sway, as nobody, must reach its folder and config through the test's folders (the
        # suite's own temporary folder among them), though it may list none of them.
        folder = scratch
        while folder != os.path.dirname(folder):
            status = os.stat(folder)
            if status.st_uid == os.geteuid() and not status.st_mode & 0o001:
                os.chmod(folder, (status.st_mode & 0o7777) | 0o011)
            folder = os.path.dirname(folder)
        self.runtime = os.path.join(scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(scratch, "sway.conf")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 resolution 1024x768\nxwayland disable\n")
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
               "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
               "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        command = ["sway", "-c", config]
        if os.geteuid() == 0:
            os.chown(self.runtime, NOBODY, NOBODY)
            command = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY,
                       "--clear-groups"] + command
        self.log = open(os.path.join(scratch, "sway.log"), "wb")
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.socket = e2e.wait_until(lambda: self._socket("wayland-"), "sway's socket")
            self.ipc = e2e.wait_until(lambda: self._socket("sway-ipc."), "sway's IPC socket")
        except BaseException:
            self.close()
            raise

    def _socket(self, prefix):
        if self.process.poll() is not None:
            raise AssertionError("sway ended at start (exit %d)" % self.process.returncode)
        found = [name for name in os.listdir(self.runtime)
                 if name.startswith(prefix) and not name.endswith(".lock")]
        return os.path.join(self.runtime, found[0]) if found else None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=e2e.WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def windows(self, pid):
        """The windows of process `pid` as sway's tree lists them."""
        tree = json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"],
                                         capture_output=True, check=True,
                                         timeout=e2e.WAIT).stdout)
        found, nodes = [], [tree]
        while nodes:
            node = nodes.pop()
            if node.get("pid") == pid:
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found


class ServerFrames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in TOOLS if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("needs " + ", ".join(missing) + " (tools/install-deps --test)")
        e2e.program_path()

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="tovrel95-sway-")
        self.addCleanup(scratch.cleanup)
        self.sway = Sway(scratch.name)
        self.addCleanup(self.sway.close)
        self.folder = os.path.join(scratch.name, "work")
        os.mkdir(self.folder)
        self.logs = os.path.join(scratch.name, "logs")
        os.mkdir(self.logs)
        # The program's own home and runtime folder; it reaches sway by the socket's path.
        self.env = {name: value for name, value in os.environ.items()
                    if not name.startswith(("XDG_", "QT_", "WAYLAND_"))
                    and name not in ("DISPLAY", "XAUTHORITY")}
        self.env.update(e2e.own_home(os.path.join(scratch.name, "own")))
        self.env.update({"WAYLAND_DISPLAY": self.sway.socket, "QT_QPA_PLATFORM": "wayland"})

    def start(self):
        program = e2e.Program(self, self.folder, self.logs)
        self.addCleanup(program.close)
        return program

    def window(self, program, title):
        def find():
            self.assertTrue(program.running(), program.output())
            found = [w for w in self.sway.windows(program.pid) if w.get("name") == title]
            return found[0] if len(found) == 1 else None

        return e2e.wait_until(find, "the window " + title)

    def settled_borders(self, program, windows):
        """The borders of `windows` once sway has taken the frame each asked for: a window is
        listed as soon as it maps, and its frame is agreed on just after."""
        def borders():
            return [w["border"] for w in windows()]

        try:
            e2e.wait_until(lambda: borders() and all(b == "normal" for b in borders()),
                           "the frames", timeout=SETTLE)
        except AssertionError:
            pass
        self.assertTrue(program.running(), program.output())
        return borders()

    def test_main_window_has_the_compositors_frame(self):
        e2e.write_entries(os.path.join(self.folder, "email.mdb"), [("Alpha", "Text")])
        program = self.start()
        main = self.window(program, e2e.TITLE)
        self.assertEqual(self.settled_borders(program, lambda: [self.window(program, e2e.TITLE)]),
                         ["normal"], "sway draws the main window's frame")
        # A window of one size, which sway therefore floats rather than tiles.
        self.assertEqual(main["type"], "floating_con")

    def test_message_box_has_the_compositors_frame(self):
        # An entry file that cannot serve: the program says so in a box before anything else.
        os.mkdir(os.path.join(self.folder, "email.mdb"))
        program = self.start()
        windows = e2e.wait_until(lambda: self.sway.windows(program.pid) or
                                 (not program.running() and self.fail(program.output())),
                                 "the message box")
        self.assertEqual(len(windows), 1)
        self.assertEqual(self.settled_borders(program, lambda: self.sway.windows(program.pid)),
                         ["normal"], "sway draws the box's frame")


if __name__ == "__main__":
    unittest.main()
