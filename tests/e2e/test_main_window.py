"""The main window of the real program under X: quick copy onto the real X clipboard, Exit,
F1, and nothing written but the entry file."""

import os
import select
import shutil
import signal
import subprocess
import unittest

import e2e_support as e2e

# Names begin with a capital, so each line shows as one unbroken band of dark pixels.
ENTRIES = [
    ("Alpha", "Dear Sir or Madam,\nthank you for your letter.\n\nKind regards\n"),
    ("Grüße", "Viele Grüße ✓ — 日本語 €"),
    ("Windows lines", "one\r\ntwo\tthree\r\n"),
    ("Empty", ""),
    ("Long", "".join("line %04d of a long text\n" % n for n in range(800))),
    # Characters that readers and text fields like to change: each must reach X as stored.
    ("Marks", "\ufeffNo\u00a0break\u2028line\r\nnext\u0085end\u200d\U0001f44d\ufdd0"),
]


def end_process(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class QuickCopy(e2e.E2ETestCase):
    def test_double_click_puts_the_line_entrys_text_on_the_clipboard(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        self.assertEqual(len(lines), len(ENTRIES), "one line a name")

        # Out of order, so that each copy has to come from the line clicked.
        for index in (1, 0, 5, 4, 3, 2, 3):
            title, text = ENTRIES[index]
            with self.subTest(line=index, title=title):
                self.x.set_clipboard(b"sentinel")
                self.x.double_click(window, 40, lines[index])
                self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), text.encode())

        # For keyboard users Enter copies the selected line: Up from the last one clicked.
        self.x.set_clipboard(b"sentinel")
        self.x.key("Up", "Return")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), ENTRIES[2][1].encode())

        self.assertTrue(program.running())
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], ENTRIES)


class DragOut(e2e.E2ETestCase):
    def setUp(self):
        super().setUp()
        peer = os.environ.get("X11_PEER")
        if not peer or not os.access(peer, os.X_OK):
            self.skipTest("set X11_PEER to the built x11_peer program")
        e2e.write_entries(self.mdb, ENTRIES)
        # Another program's window to the right of the main window, which takes dropped text.
        self.target = subprocess.Popen([peer, "drop-target", "700", "137"], env=self.x.env,
                                       stdout=subprocess.PIPE)
        self.addCleanup(self.target.wait)
        self.addCleanup(self.target.kill)
        self.addCleanup(self.target.stdout.close)
        self.target_window = e2e.wait_until(
            lambda: self.x.windows(self.target.pid, "Drop target"), "the drop target")[0]

    def dropped(self):
        """The formats and the bytes of the next drop on the target, None if none comes."""
        ready, _, _ = select.select([self.target.stdout], [], [], e2e.WAIT)
        if not ready:
            return None
        formats, text = self.target.stdout.readline().rstrip(b"\n").split(b"\t")
        return formats.decode().split(), bytes.fromhex(text.decode())

    def test_a_line_dragged_into_another_program_drops_its_entrys_text(self):
        program = self.start()
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        self.x.set_clipboard(b"sentinel")
        for index in (5, 2, 0, 3):
            title, text = ENTRIES[index]
            with self.subTest(line=index, title=title):
                self.x.drag(window, 40, lines[index], self.target_window, 150, 100)
                formats, dropped = self.dropped()
                self.assertIn("text/plain", formats)
                self.assertIn("text/plain;charset=utf-8", formats)
                self.assertEqual(dropped, text.encode())
        # A drag is no copy: the clipboard and the entries stay as they were.
        self.assertEqual(self.x.clipboard(), b"sentinel")
        self.assertTrue(program.running())
        self.assertTrue(program.no_box())
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], ENTRIES)

    def test_a_drag_inside_the_list_changes_nothing(self):
        program = self.start()
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        self.x.set_clipboard(b"sentinel")
        self.x.drag(window, 40, lines[0], window, 40, lines[3])
        self.x.drag(window, 40, lines[4], window, 40, lines[1])
        self.assertEqual(len(self.list_lines(window)), len(lines))
        self.assertEqual(self.x.clipboard(), b"sentinel")
        self.assertTrue(program.no_box())
        # Each line still copies its own entry's text.
        for index in (0, 3, 4, 1):
            with self.subTest(line=index):
                self.x.double_click(window, 40, lines[index])
                self.assertEqual(self.x.wait_clipboard_change(b"sentinel"),
                                 ENTRIES[index][1].encode())
                self.x.set_clipboard(b"sentinel")
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], ENTRIES)

    def test_a_line_whose_entry_is_gone_drops_nothing(self):
        program = self.start()
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        e2e.sqlite(self.mdb, "DELETE FROM Main WHERE Title = 'Grüße';\n")
        self.x.drag(window, 40, lines[1], self.target_window, 150, 100)
        program.window(dialog=True, what="the message that the entry is gone")
        self.x.key("Return")
        e2e.wait_until(program.no_box, "the message to close")
        # The next drag is the first that reaches the target.
        self.x.focus(window)
        self.x.drag(window, 40, lines[0], self.target_window, 150, 100)
        self.assertEqual(self.dropped()[1], ENTRIES[0][1].encode())


    def test_twins_copy_nothing_once_another_tool_gave_a_key_away(self):
        # The first "Reply" goes and the second takes its key, as a compacting tool may do:
        # the first line names the same name under the same key, yet not its entry.
        twins = [("Reply", "first reply"), ("Reply", "second reply"), ("Other", "other")]
        change = "DELETE FROM Main WHERE id = 1; UPDATE Main SET id = 1 WHERE id = 2;\n"
        for road in ("double-click", "Return", "ctrl+c", "drag"):
            with self.subTest(road=road):
                folder = os.path.join(self.folder, road)
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, twins)
                program = self.start(folder=folder)
                window = program.window(what="the main window")
                lines = self.list_lines(window)
                self.x.set_clipboard(b"sentinel")

                def click_first_line():
                    self.x.run("xdotool", "mousemove", "--window", str(window), "40",
                               str(lines[0]), "click", "1")

                def use_first_line():
                    if road == "double-click":
                        self.x.double_click(window, 40, lines[0])
                    elif road == "drag":
                        self.x.drag(window, 40, lines[0], self.target_window, 150, 100)
                    else:
                        self.x.key(road)

                click_first_line()
                e2e.sqlite(mdb, change)
                use_first_line()
                program.window(dialog=True, what="the message that the list was out of date")
                self.x.key("Return")
                e2e.wait_until(program.no_box, "the message to close")
                self.assertEqual(self.x.clipboard(), b"sentinel")
                # The list is read again: its first line is the second reply's now.
                self.x.focus(window)
                self.assertEqual(len(self.list_lines(window)), 2)
                click_first_line()
                use_first_line()
                if road == "drag":
                    # The first drop to reach the target is this one.
                    self.assertEqual(self.dropped()[1], b"second reply")
                else:
                    self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), b"second reply")
                self.assertTrue(program.no_box())
                program.close()


class FindAsYouType(e2e.E2ETestCase):
    def shown_lines(self, window):
        """How many lines the main list shows, read off a picture of the window: a line is
        a band of dark letters on the white ground, or the band of the selection's tint."""
        width, height, rgb = self.x.drawn_pixels(window)

        def pixel(x, y):
            i = 3 * (y * width + x)
            return rgb[i], rgb[i + 1], rgb[i + 2]

        def kind(y):
            r, g, b = pixel(6, y)  # just inside the list's left edge
            if b > r + 4:
                return "selected"
            if (r, g, b) != (255, 255, 255):
                return None
            dark = any(sum(pixel(x, y)) < 3 * 128 for x in range(8, 300))
            return "text" if dark else "ground"

        kinds = [kind(y) for y in range(height)]
        return sum(1 for y in range(1, height)
                   if kinds[y] in ("selected", "text") and kinds[y - 1] not in ("selected", "text"))

    def test_typing_narrows_the_list_and_enter_copies_the_first_match(self):
        entries = [("Greeting", "Hello"), ("Out of office", "I am away until Monday.\n"),
                   ("Café order", "Deux cafés, s'il vous plaît ✓"), ("Offer", "Our offer")]
        e2e.write_entries(self.mdb, entries)
        program = self.start()
        window = program.window(what="the main window")
        self.assertEqual(self.shown_lines(window), len(entries))

        # The typed letters narrow the list to the names that hold them, whatever the case;
        # the first one shown is selected, and Enter copies it.
        self.x.set_clipboard(b"sentinel")
        self.x.type("OFF")
        e2e.wait_until(lambda: self.shown_lines(window) == 2, "two lines left shown")
        self.x.key("Down", "Return")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), entries[3][1].encode())

        # Without accents, after Escape has shown every line again; Ctrl+C copies as well.
        self.x.key("Escape")
        e2e.wait_until(lambda: self.shown_lines(window) == len(entries), "every line")
        self.x.set_clipboard(b"sentinel")
        self.x.type("cafe")
        e2e.wait_until(lambda: self.shown_lines(window) == 1, "one line left shown")
        self.x.key("ctrl+c")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), entries[2][1].encode())
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], entries)


class ExitAndHelp(e2e.E2ETestCase):
    def test_exit_ends_the_program_and_leaves_no_window(self):
        for after_edit in (False, True):
            with self.subTest(after_edit=after_edit):
                e2e.write_entries(self.mdb, [("One", "1")])
                program = self.start()
                window = program.window(what="the main window")
                if after_edit:
                    self.x.key("alt+e")
                    edit = program.wait_new_window(window, "the edit window")
                    self.x.key("alt+o")
                    window = program.wait_new_window(edit, "the main window again")
                self.x.key("alt+f")
                # Exit is the last item, below Import Entries...; Up reaches it whether the
                # menu opens on its first item or on none.
                self.x.key("Up")
                self.x.key("Return")
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(self.x.visible_windows(), [])
                os.remove(self.mdb)

    def test_f1_starts_the_help_viewer(self):
        viewer = os.path.join(os.path.dirname(e2e.program_path()), "tovrel95-help")
        if not os.access(viewer, os.X_OK):
            self.skipTest("tovrel95-help is not built beside tovrel95")
        e2e.write_entries(self.mdb, [("One", "1")])
        program = self.start()
        program.window(what="the main window")
        argv = [viewer.encode(), os.path.join(self.folder, "email.hlp").encode()]

        def viewer_pids():
            found = []
            for name in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open("/proc/%s/cmdline" % name, "rb") as f:
                        if f.read().split(b"\0")[:2] == argv:
                            found.append(int(name))
                except OSError:
                    pass
            return found

        self.x.key("F1")
        for pid in e2e.wait_until(viewer_pids, "a process tovrel95-help on email.hlp"):
            self.addCleanup(end_process, pid)
        self.assertTrue(program.running())
        self.assertTrue(program.no_box(), "a message box came up beside the viewer")

    def test_f1_without_the_viewer_says_so_once(self):
        # A copy of the program in a folder of its own has no viewer beside it.
        alone = os.path.join(self.logs, "alone")
        os.mkdir(alone)
        copy = os.path.join(alone, "tovrel95")
        shutil.copy2(e2e.program_path(), copy)
        e2e.write_entries(self.mdb, [("One", "1")])
        program = self.start(program=copy)
        window = program.window(what="the main window")
        lines = self.list_lines(window)
        self.x.key("F1")
        box = program.window(dialog=True, what="the message that help cannot open")
        self.x.key("Return")
        e2e.wait_until(lambda: box not in program.windows(), "the message box to close")
        # A quick copy gets through only while no box blocks the window.
        self.x.set_clipboard(b"sentinel")
        self.x.focus(window)
        self.x.double_click(window, 40, lines[0])
        e2e.wait_until(lambda: not program.no_box() or self.x.clipboard() != b"sentinel",
                       "a quick copy or another box")
        self.assertTrue(program.no_box(), "a second box for the same F1")
        self.assertEqual(self.x.clipboard(), b"1")
        self.assertTrue(program.running())


def environment(pid):
    with open("/proc/%d/environ" % pid, "rb") as f:
        pairs = [item.decode().split("=", 1) for item in f.read().split(b"\0") if b"=" in item]
    return dict(pairs)


class NothingButTheEntryFile(e2e.E2ETestCase):
    def test_file_dialog_opened_and_cancelled_leaves_no_settings(self):
        program = self.start()
        main = program.window(what="the main window")
        # The program runs with a home and XDG folders of this test's own, not the user's.
        seen = environment(program.pid)
        for name, folder in self.home.items():
            self.assertEqual(seen.get(name), folder, name)

        self.x.key("alt+f", "i")
        dialog = e2e.wait_until(lambda: self.x.windows(program.pid, "Import Entries"),
                                "the file dialog")[0]
        self.x.focus(dialog)
        self.x.key("Escape")
        e2e.wait_until(lambda: dialog not in program.windows(), "the file dialog to close")
        self.x.focus(main)
        self.x.key("alt+f", "Up", "Return")  # Exit
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(e2e.files_under(self.home_root), [])
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])


if __name__ == "__main__":
    unittest.main()
