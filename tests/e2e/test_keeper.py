"""A text that the program copied stays on the X clipboard after the program has ended,
served by its clipboard keeper, until another program copies something; and the keeper
comes in only where nothing else keeps the text."""

import os
import select
import subprocess
import unittest

import e2e_support as e2e

# Characters that readers and text fields like to change, and a text larger than a pipe
# holds at once.
MARKS = "\ufeffNo\u00a0break\r\nnext line\u2028end \u200d\U0001f44d\u00a0\r\n"
LARGE = "".join("line %05d\u00a0of a large text\n" % n for n in range(8000)) + "end\r\n"
# More than a megabyte, which the keeper hands over in pieces (INCR).
HUGE = "\ufeff" + "".join("line %06d\u00a0of a huge text\n" % n for n in range(42000))
ENTRIES = [("Marks", MARKS), ("Large", LARGE), ("Plain", "plain text"), ("Huge", HUGE)]


class KeeperTestCase(e2e.E2ETestCase):
    def setUp(self):
        super().setUp()
        self.keeper = os.path.join(os.path.dirname(e2e.program_path()), "tovrel95-clipboard")
        # Built with the program, always: without it a copied text dies with the program.
        self.assertTrue(os.access(self.keeper, os.X_OK), "tovrel95-clipboard beside tovrel95")
        # Whatever a test leaves running ends with it.
        self.addCleanup(lambda: [e2e.end_process(pid) for pid in e2e.keeper_pids(self.x.display)])
        e2e.write_entries(self.mdb, ENTRIES)

    def quick_copy(self, program, line):
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        self.x.set_clipboard(b"sentinel")
        self.x.double_click(window, 40, lines[line])
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), ENTRIES[line][1].encode())

    def exit_by_menu(self, program):
        self.x.key("alt+f", "Up", "Return")
        self.assertEqual(program.wait_exit(), 0)


class CopiedTextOutlivesTheProgram(KeeperTestCase):
    def test_the_text_stays_until_another_program_copies(self):
        ways_to_end = [("Exit", self.exit_by_menu),
                       ("SIGTERM", lambda p: (p.process.terminate(),
                                              self.assertEqual(p.wait_exit(), 0)))]
        for line, (title, text) in enumerate(ENTRIES[:2]):
            for way, end in ways_to_end:
                with self.subTest(entry=title, end=way):
                    program = self.start()
                    self.quick_copy(program, line)
                    end(program)
                    # The keeper serves the text the moment the program is gone.
                    self.assertEqual(self.x.clipboard(), text.encode())
                    keepers = e2e.keeper_pids(self.x.display)
                    self.assertEqual(len(keepers), 1, "one keeper serves the text")
                    self.assertEqual(self.x.clipboard(), text.encode(), "asked a second time")

                    # Another program copies: the keeper ends, and its text is gone for good.
                    self.x.set_clipboard(b"copied elsewhere")
                    e2e.wait_until(lambda: not e2e.keeper_pids(self.x.display),
                                   "the keeper to end")
                    self.assertEqual(self.x.clipboard(), b"copied elsewhere")

    def test_the_kept_text_pastes_back_into_a_new_run_as_it_was(self):
        for line in (0, 3):
            title, text = ENTRIES[line]
            with self.subTest(entry=title):
                program = self.start()
                self.quick_copy(program, line)
                self.exit_by_menu(program)
                self.assertEqual(len(e2e.keeper_pids(self.x.display)), 1, "the keeper serves")

                folder = os.path.join(self.folder, title)
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, [("Letter", "old"), ("Other", "other text")])
                again = self.start(folder=folder)
                main = again.window(what="the main window")
                self.x.key("alt+e")
                again.wait_new_window(main, "the edit window")
                self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab", "Tab", "ctrl+a", "ctrl+v",
                           "alt+s")
                try:
                    e2e.wait_until(lambda: e2e.read_entries(mdb)[0] == (1, "Letter", text),
                                   "the entry file", timeout=30)
                finally:
                    self.assertEqual(e2e.read_entries(mdb)[0], (1, "Letter", text))
                again.close()

    def test_no_keeper_once_another_program_has_copied(self):
        program = self.start()
        self.quick_copy(program, 0)
        self.x.set_clipboard(b"copied elsewhere")
        self.exit_by_menu(program)
        self.assertEqual(e2e.keeper_pids(self.x.display), [])
        self.assertEqual(self.x.clipboard(), b"copied elsewhere")

    def test_the_keeper_takes_the_clipboard_only_from_the_window_it_is_given(self):
        # Told of a window that does not own the clipboard (the root window, one that never
        # existed), the keeper leaves another program's copy be.
        self.x.set_clipboard(b"copied elsewhere")
        root = self.x.run("xdotool", "search", "--maxdepth", "0", "--name", "").stdout.split()
        self.assertEqual(len(root), 1, "the root window")
        for window in root + [b"1", b"0x7fffffff"]:
            with self.subTest(window=window):
                result = subprocess.run([self.keeper, window.decode()], input=MARKS.encode(),
                                        env=self.x.env, capture_output=True, timeout=e2e.WAIT)
                self.assertEqual((result.returncode, result.stdout), (1, b""))
                self.assertEqual(self.x.clipboard(), b"copied elsewhere")
        for argv in ([], ["0"], ["12x"], ["1", "2"]):
            with self.subTest(argv=argv):
                result = subprocess.run([self.keeper] + argv, input=b"text", env=self.x.env,
                                        capture_output=True, timeout=e2e.WAIT)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(self.x.clipboard(), b"copied elsewhere")


class WithAClipboardManager(KeeperTestCase):
    def test_the_manager_is_asked_and_no_keeper_starts(self):
        peer = os.environ.get("X11_PEER")
        if not peer or not os.access(peer, os.X_OK):
            self.skipTest("set X11_PEER to the built x11_peer program")
        manager = subprocess.Popen([peer, "clipboard-manager"], env=self.x.env,
                                   stdout=subprocess.PIPE)
        self.addCleanup(manager.wait)
        self.addCleanup(manager.kill)
        self.addCleanup(manager.stdout.close)

        def said():
            ready, _, _ = select.select([manager.stdout], [], [], e2e.WAIT)
            return manager.stdout.readline().strip() if ready else b"nothing"

        self.assertEqual(said(), b"ready")
        program = self.start()
        self.quick_copy(program, 0)
        self.exit_by_menu(program)
        self.assertEqual(said(), b"asked to save the clipboard")
        self.assertEqual(e2e.keeper_pids(self.x.display), [])


if __name__ == "__main__":
    unittest.main()
