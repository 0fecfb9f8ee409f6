"""The edit window of the real program under X, driven by the keyboard alone; the entry file
is read back with the sqlite3 tool."""

import unittest

import e2e_support as e2e

ENTRIES = [("Alpha", "Text A"), ("Bravo", "Text B"), ("Charlie", "Text C")]
ALPHA = (1, "Alpha", "Text A")
BRAVO = (2, "Bravo é ✓", "Dear Sir,\nline two Grüße\n日本")
CHARLIE = (3, "Charlie", "Text C")
DELTA = (4, "Delta " + "x" * 58, "cut mecut me end")


class KeyboardOnly(e2e.E2ETestCase):
    def test_edit_add_remove_and_clipboard_keys(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = program.window(what="the main window")
        self.x.key("alt+e")
        edit = program.wait_new_window(main, "the edit window")

        # OK, New, Remove, Save Changes, then the list, where nothing is selected yet: Down
        # selects the first line, and Tab takes the caret on to Name; back in the list, Down
        # selects the second.
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab")
        self.assertEqual(self.copy_field(), "Alpha")
        self.x.key("shift+Tab", "Down", "Tab")
        self.assertEqual(self.copy_field(), "Bravo")
        # xdotool types only ASCII reliably, so the rest comes by Ctrl+V from another program.
        self.x.type("Bravo ")
        self.x.set_clipboard("é ✓".encode())
        self.x.key("ctrl+v")
        self.x.key("Tab")
        self.assertEqual(self.copy_field(), "Text B")
        self.x.type("Dear Sir,\nline two")
        self.x.set_clipboard(" Grüße\n日本".encode())
        self.x.key("ctrl+v")
        self.x.key("alt+s")
        self.wait_file([ALPHA, BRAVO, CHARLIE])

        # A new entry; a name typed longer than 64 characters stops at 64. An access key
        # presses its button a moment later, so look for the empty Name field before typing.
        self.x.key("alt+n")
        e2e.wait_until(lambda: self.copy_field() == "", "New to empty the fields")
        self.x.type("Delta " + "x" * 70)
        self.x.key("Tab")
        self.x.type("cut me")
        self.x.set_clipboard(b"sentinel")
        self.x.key("shift+Home", "ctrl+x")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), b"cut me")
        self.x.key("ctrl+v", "ctrl+v")  # after the cut, the two pastes are all there is
        self.x.type(" end")
        self.x.key("alt+s")
        self.wait_file([ALPHA, BRAVO, CHARLIE, DELTA])

        # Back from Text to the list, reloaded by Save Changes: End selects the last line. The
        # keys stay in the list, so letters typed there find a name and change none; Home then
        # selects the first line.
        self.x.key("shift+Tab", "shift+Tab", "End", "Tab")
        self.assertEqual(self.copy_field(), DELTA[1])
        self.x.key("shift+Tab")
        self.x.type("Ch")
        self.x.key("Home", "Tab")
        self.assertEqual(self.copy_field(), "Alpha")
        self.x.key("alt+r")
        program.box("Confirmation")
        self.x.key("Escape")  # Cancel
        e2e.wait_until(program.no_box, "the confirmation to close")
        self.assertEqual(e2e.read_entries(self.mdb), [ALPHA, BRAVO, CHARLIE, DELTA])
        self.x.focus(edit)  # as a window manager would when the box goes
        self.x.key("alt+r")
        program.box("Confirmation")
        self.x.key("Return")  # OK, the default button
        e2e.wait_until(program.no_box, "the confirmation to close")
        expected = [BRAVO, CHARLIE, DELTA]
        self.wait_file(expected)

        self.x.focus(edit)
        self.x.key("alt+o")
        main = program.wait_new_window(edit, "the main window again")
        lines = self.list_lines(main)
        self.assertEqual(len(lines), 3)
        for index in (2, 0):
            with self.subTest(line=index):
                self.x.set_clipboard(b"sentinel")
                self.x.double_click(main, 40, lines[index])
                self.assertEqual(self.x.wait_clipboard_change(b"sentinel"),
                                 expected[index][2].encode())
        self.assertEqual(e2e.read_entries(self.mdb), expected)

    def test_edit_menu_by_keys_acts_on_the_selection(self):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = program.window(what="the main window")
        self.x.key("alt+e")
        program.wait_new_window(main, "the edit window")
        # Alpha, then Bravo, then Name with all of it selected
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Down", "Tab")
        self.x.key("End", "shift+Left", "shift+Left", "shift+Left")

        # Alt+E and F10 open the Edit menu on Cut; Down, then Enter, chooses Copy.
        for opening in ("alt+e", "F10"):
            with self.subTest(opening=opening):
                self.x.set_clipboard(b"sentinel")
                self.x.key(opening, "Down", "Return")
                self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), b"avo")
        self.x.set_clipboard("é ✓".encode())
        self.x.key("alt+e", "Down", "Down", "Return")  # Paste, in place of "avo"
        self.x.key("alt+s")
        self.wait_file([ALPHA, (2, "Bré ✓", "Text B"), CHARLIE])


if __name__ == "__main__":
    unittest.main()
