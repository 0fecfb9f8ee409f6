"""The real program under a real Wayland compositor (weston), driven through weston's screen
by keyboard and mouse: start-up, quick copy read back with wl-paste, the edit round trip, F1,
the About window, Exit, and every window's answer to maximize, minimize and a new size."""

import os
import signal
import subprocess
import unittest

import e2e_support as e2e
import wayland_support as wl

ENTRIES = [
    ("Alpha", "Dear Sir or Madam,\r\nthank you.\n"),
    ("Bravo", "No\u00a0break — Grüße ✓ 日本語\r\n"),
    ("Charlie", ""),
]
CAPTION = 14  # a height inside any window's caption
# The frame the program draws around its main window: a caption this high, and one pixel on
# the other three sides.
OWN_CAPTION = 28
# Where the main window's File and Help menus are on its menu bar, from the window's top left.
MENU_FILE = (20, OWN_CAPTION + 8)
MENU_HELP = (142, OWN_CAPTION + 8)


def end_process(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class WaylandCase(wl.WaylandTestCase):
    def drawn_pixels(self, view):
        # The main window inside the frame the program draws: the window as X11 has it.
        return self.w.drawn_pixels(view, inside=(1, OWN_CAPTION, 1, 1))

    def open_main(self, program):
        main = self.w.wait_settled(self.w.wait_view("the main window", program.pid),
                                   "the main window in its place")
        self.focus(main)
        return main

    def focus(self, view):
        """A click on the window's caption, as a person clicks a window to type into it."""
        self.w.click_in(view, view.size[0] // 2, CAPTION)

    def quick_copy(self, program, main, line):
        """Double-clicks the list's line and waits for its entry's text on the clipboard. The
        texts of lines copied one after the other differ, so each copy shows."""
        text = e2e.read_entries(self.mdb)[line][2].encode()
        self.w.click_in(main, 40, OWN_CAPTION + self.lines[line], repeat=2)
        try:
            e2e.wait_until(lambda: not program.running() or self.w.clipboard() == text,
                           "the text of line %d on the clipboard" % line)
        finally:
            self.assert_running(program)
        self.focus(main)  # back from wl-paste, which took the keyboard for a moment

    def choose_last_item(self, program, main, menu):
        """Opens the menu with a click on the menu bar and clicks its last item."""
        self.w.click_in(main, *menu)
        popup = self.w.wait_menu(program.pid)
        # A menu listed by the compositor may not be drawn yet, and a click before it is lands
        # nowhere: the menu takes it once it shows its items.
        self.w.drawn_pixels(popup)
        self.w.click_in(popup, 30, popup.size[1] - 12)

    def assert_stays(self, view, what):
        """The window is still shown, in the same place and at the same size."""
        self.assertEqual(self.w.wait_settled(view, what).place, view.place, what)

    def try_frame_buttons(self, program, view, what):
        """Clicks where a frame drawn by Qt has maximize and minimize: a window of a fixed
        size has neither, and must stay as it is, look as it did, and go on working."""
        picture = self.w.drawn_pixels(view)
        for name, (x, y) in (("maximize", wl.FRAME_MAXIMIZE), ("minimize", wl.FRAME_MINIMIZE)):
            with self.subTest(window=what, button=name):
                self.w.click_in(view, -x, y)
                self.assert_running(program)
                self.assert_stays(view, "the %s after a click on %s" % (what, name))
                self.assertTrue(self.w.drawn_pixels(view) == picture,
                                "the %s changed its look after a click on %s" % (what, name))


class MainWindow(WaylandCase):
    def test_start_quick_copy_and_exit(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = self.open_main(program)
        self.lines = self.list_lines(main)
        self.assertEqual(len(self.lines), len(ENTRIES), "one line a name")
        # Out of order, so that each copy has to come from the line clicked; every character
        # reaches another Wayland program as stored, CR LF and no-break space included.
        for index in (1, 0, 2, 1):
            with self.subTest(line=index):
                self.quick_copy(program, main, index)
        self.choose_last_item(program, main, MENU_FILE)  # Exit
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.w.views(program.pid), [])
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], ENTRIES)

    def test_no_request_changes_the_main_window(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = self.open_main(program)
        self.try_frame_buttons(program, main, "main window")
        self.lines = self.list_lines(main)
        picture = self.drawn_pixels(main)
        # A new size asked of the compositor: weston sizes a window dragged with Super and
        # the right button.
        self.w.drag((main.right - 20, main.bottom - 20), (main.right + 200, main.bottom + 150),
                    button=3, keys=("super",))
        self.assert_stays(main, "the main window after a drag to a new size")
        self.assertTrue(self.drawn_pixels(main) == picture, "the main window changed its look")
        # Each repaint after such a request shows the window's state to the compositor, and
        # each quick copy needs the window to answer: both still work, from the same lines.
        self.quick_copy(program, main, 1)
        self.quick_copy(program, main, 0)

        # The caption moves the window, and the close box closes it.
        self.w.drag((main.left + 100, main.top + CAPTION),
                    (main.left + 40, main.top + CAPTION + 60))
        moved = e2e.wait_until(
            lambda: [v for v in self.w.views(program.pid) if v.place != main.place],
            "the main window to move")[0]
        moved = self.w.wait_settled(moved, "the main window moved")
        self.assertEqual(moved.size, main.size)
        self.assertEqual((moved.left - main.left, moved.top - main.top), (-60, 60))
        self.w.click_in(moved, -17, CAPTION)
        e2e.wait_until(lambda: not self.w.views(program.pid), "the main window to close")


class OtherWindows(WaylandCase):
    def test_edit_round_trip_and_its_frame(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = self.open_main(program)
        self.w.key("alt+e")
        edit = self.w.wait_settled(
            self.w.wait_view("the edit window", program.pid, other_than=[main]),
            "the edit window in its place")
        self.assertEqual(self.w.views(program.pid), [edit], "the main window stays open")
        self.assertEqual(edit.size[0], wl.SCREEN[0], "the edit window opens maximized")

        # OK, New, Remove, Save Changes, then the list: Down selects the first line, Tab
        # goes on to Name and selects the name there, which typing replaces.
        self.focus(edit)
        self.w.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab")
        self.w.type("Ahoy")
        self.w.key("alt+s")
        changed = [("Ahoy", ENTRIES[0][1])] + ENTRIES[1:]
        self.wait_file([(n + 1, t, x) for n, (t, x) in enumerate(changed)])

        # The edit window's frame has both buttons: maximized, it comes down to its own size
        # and goes up again.
        self.w.click_in(edit, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        normal = e2e.wait_until(
            lambda: [v for v in self.w.views(program.pid) if v.size[0] < wl.SCREEN[0]],
            "the edit window at its normal size")[0]
        normal = self.w.wait_settled(normal, "the edit window settled")
        self.w.click_in(normal, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        edit = e2e.wait_until(
            lambda: [v for v in self.w.views(program.pid) if v.size == edit.size],
            "the edit window maximized again")[0]
        self.assert_running(program)

        # Its message boxes have a size of their own.
        self.focus(edit)
        self.w.key("alt+r")
        box = self.w.wait_settled(self.w.wait_view("the box Confirmation", program.pid,
                                                   title="Confirmation"), "the box in place")
        self.try_frame_buttons(program, box, "message box")
        self.w.key("Escape")
        e2e.wait_until(lambda: not self.w.views(program.pid, "Confirmation"), "the box to go")

        # OK brings the main window back, with the changed name in its place.
        self.focus(edit)
        self.w.key("alt+o")
        main = self.w.wait_settled(
            self.w.wait_view("the main window again", program.pid, other_than=[edit]),
            "the main window in its place")
        self.focus(main)
        self.lines = self.list_lines(main)
        self.assertEqual(len(self.lines), len(ENTRIES))
        self.quick_copy(program, main, 1)
        self.quick_copy(program, main, 0)
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], changed)

        # Minimized, the edit window leaves the screen; the program runs on.
        self.w.key("alt+e")
        edit = self.w.wait_settled(
            self.w.wait_view("the edit window", program.pid, other_than=[main]),
            "the edit window in its place")
        self.w.click_in(edit, -wl.FRAME_MINIMIZE[0], wl.FRAME_MINIMIZE[1])
        e2e.wait_until(lambda: not self.w.views(program.pid), "the edit window to go")
        self.assert_running(program)

    def test_about_f1_and_their_frames(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = self.open_main(program)
        self.choose_last_item(program, main, MENU_HELP)  # About
        about = self.w.wait_settled(self.w.wait_view("the About window", program.pid,
                                                     title="Tovrel 95 - About"),
                                    "the About window in its place")

        def labels(view):
            # Below the caption Qt draws, at the top left, where the labels are.
            width, height, rgb = self.w.drawn_pixels(view)
            return [rgb[3 * (y * width + 3):3 * (y * width + 330)] for y in range(30, 160)]

        before = labels(about)
        self.w.click_in(about, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        big = e2e.wait_until(lambda: [v for v in self.w.views(program.pid, about.title)
                                      if v.size[0] == wl.SCREEN[0]], "the About maximized")[0]
        big = self.w.wait_settled(big, "the About window maximized")
        self.assertTrue(labels(big) == before, "the labels moved")
        self.w.click_in(big, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        back = e2e.wait_until(lambda: [v for v in self.w.views(program.pid, about.title)
                                       if v.size == about.size], "the About back")[0]
        self.w.click_in(back, -wl.FRAME_MINIMIZE[0], wl.FRAME_MINIMIZE[1])
        e2e.wait_until(lambda: not self.w.views(program.pid, about.title), "the About to go")
        self.assert_running(program)

        # F1 in the main window starts the help viewer, a Wayland window of its own.
        viewer = os.path.join(os.path.dirname(e2e.program_path()), "tovrel95-help")
        if not os.access(viewer, os.X_OK):
            self.skipTest("tovrel95-help is not built beside tovrel95")
        self.focus(main)
        self.w.key("F1")
        help_view = e2e.wait_until(lambda: [v for v in self.w.views(title="Tovrel 95 Help")],
                                   "the help viewer's window")[0]
        self.addCleanup(end_process, help_view.pid)
        self.assertNotEqual(help_view.pid, program.pid)
        self.assertEqual(help_view.size[0], wl.SCREEN[0], "the viewer opens maximized")
        self.assertEqual(self.w.views(program.pid), [main])
        self.assert_running(program)

        # Restored, the viewer takes a size of its own, not the screen's; and maximizes again.
        help_view = self.w.wait_settled(help_view, "the viewer in its place")
        self.w.click_in(help_view, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        restored = e2e.wait_until(
            lambda: [v for v in self.w.views(help_view.pid, help_view.title)
                     if v.size[0] < wl.SCREEN[0]], "the viewer restored")[0]
        restored = self.w.wait_settled(restored, "the viewer restored, settled")
        self.assertLess(restored.size[0], wl.SCREEN[0] * 3 // 4, restored)
        self.assertLess(restored.size[1], wl.SCREEN[1] * 3 // 4, restored)
        self.w.click_in(restored, -wl.FRAME_MAXIMIZE[0], wl.FRAME_MAXIMIZE[1])
        e2e.wait_until(lambda: [v for v in self.w.views(help_view.pid, help_view.title)
                                if v.size == help_view.size], "the viewer maximized again")

    def test_pasted_text_with_a_leading_bom_is_stored_as_it_came(self):
        # Another Wayland program's text, with and without a charset, each into Name by
        # Ctrl+V and into Text by Ctrl+V, in place of all of either.
        letter = "\ufeffDear all"
        for offered in ("text/plain;charset=utf-8", "text/plain"):
            with self.subTest(offered=offered):
                folder = os.path.join(self.folder, str(len(os.listdir(self.folder))))
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, [("Letter", "old"), ("Other", "other text")])
                program = self.start(folder=folder)
                main = self.open_main(program)
                self.w.key("alt+e")
                edit = self.w.wait_settled(
                    self.w.wait_view("the edit window", program.pid, other_than=[main]),
                    "the edit window in its place")
                # wl-copy serves the text from a process of its own, which ends with weston.
                subprocess.run(["wl-copy", "--type", offered], input=letter.encode(),
                               env=self.w.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=e2e.WAIT, check=True)
                e2e.wait_until(lambda: self.w.run("wl-paste", "--no-newline", "--type", offered,
                                                  check=False).stdout == letter.encode(),
                               "the other program's clipboard")
                # wl-copy and wl-paste took the keyboard for a moment; a click gives it back.
                self.w.scene()
                self.focus(edit)
                self.w.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab", "ctrl+a", "ctrl+v",
                           "Tab", "ctrl+a", "ctrl+v", "alt+s")
                try:
                    e2e.wait_until(lambda: e2e.read_entries(mdb)[0] == (1, letter, letter),
                                   "the entry file")
                finally:
                    self.assertEqual(e2e.read_entries(mdb)[0], (1, letter, letter))
                self.assert_running(program)
                program.close()


if __name__ == "__main__":
    unittest.main()
