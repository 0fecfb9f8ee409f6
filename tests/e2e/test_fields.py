"""Text in and out of the edit window's Text field under X by the roads a person takes with
the mouse and the Menu key: the PRIMARY selection and a middle-click, the context menu, a
drag within the field and a drop from another program. The entry file is read back with the
sqlite3 tool."""

import os
import subprocess
import unittest

import e2e_support as e2e

# Breaks the field shows alike as a new line (U+2028, U+2029, U+FDD0), CR LF and a no-break
# space, as a letter from another program has them. Its first 9 field positions, a break
# counting one, are "the", U+2028, "list", U+2029.
LETTER = "the\u2028list\u2029is\ufdd0here.\r\nRegards,\r\nDear\u00a0Sir"
STRETCH = "the\u2028list\u2029"
PASTED = "X\u00a0Y\r\nZ\u2029"
# More than a megabyte, which another program hands over in pieces (INCR).
LARGE = "\ufeff" + "".join("line %06d of a long letter\n" % n for n in range(42000))


class FieldRoads(e2e.E2ETestCase):
    def primary(self):
        result = self.x.run("xclip", "-o", "-selection", "primary", check=False)
        return result.stdout if result.returncode == 0 else None

    def text_field(self, window):
        """Top, bottom and left of the Text field's white ground, in the window: the only
        white a column far right of the list and of Name crosses."""
        width, height, rgb = self.x.drawn_pixels(window)
        column = 560
        white = [y for y in range(height)
                 if rgb[3 * (y * width + column):3 * (y * width + column) + 3] == b"\xff\xff\xff"]
        self.assertTrue(white, "no Text field in the picture of the window")
        top = white[0]
        bottom = top
        while bottom + 1 in white:
            bottom += 1
        return top, bottom

    def mouse(self, window, *steps):
        """xdotool mouse steps, each position in the window's own coordinates."""
        args = []
        for step in steps:
            if isinstance(step, tuple):
                args += ["mousemove", "--window", str(window), str(step[0]), str(step[1])]
            else:
                args += step.split()
        self.x.run("xdotool", *args)

    def test_menu_key_middle_button_and_drag_keep_the_characters(self):
        e2e.write_entries(self.mdb, [("Letter", LETTER), ("Other", "other text")])
        program = self.start()
        main = program.window(what="the main window")
        self.x.key("alt+e")
        edit = program.wait_new_window(main, "the edit window")
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab", "Tab")
        self.assertEqual(self.copy_field(), LETTER)

        # A selection made by keys is the PRIMARY selection, with the stored characters.
        self.x.key("ctrl+Home", *["shift+Right"] * 9)
        try:
            e2e.wait_until(lambda: self.primary() == STRETCH.encode(), "the selection as PRIMARY")
        except AssertionError:
            self.assertEqual(self.primary(), STRETCH.encode())

        # The Menu key opens the context menu; its Copy, by its access key, copies them too.
        self.x.set_clipboard(b"sentinel")
        before = set(self.x.run("xdotool", "search", "--onlyvisible", "--pid",
                                str(program.pid), check=False).stdout.split())

        def menu_shown():
            now = set(self.x.run("xdotool", "search", "--onlyvisible", "--pid",
                                 str(program.pid), check=False).stdout.split())
            return now - before

        self.x.key("Menu")
        e2e.wait_until(menu_shown, "the context menu")
        self.x.key("c")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel"), STRETCH.encode())

        # A drag of the selection to the end of the text moves its characters as they are.
        top, bottom = self.text_field(edit)
        left = 40
        press = (left + 6, top + 10)
        self.mouse(edit, press, "mousedown 1", (press[0] + 6, press[1]),
                   (press[0] + 14, press[1] + 2), (press[0] + 40, press[1] + 30),
                   (300, bottom - 8), "sleep 0.2", (302, bottom - 6), "mouseup 1")
        self.x.key("alt+s")
        moved = LETTER[len(STRETCH):] + STRETCH
        self.wait_file([(1, "Letter", moved), (2, "Other", "other text")])

        # A middle-click pastes another program's PRIMARY selection where it clicks.
        subprocess.run(["xclip", "-i", "-selection", "primary"], input=PASTED.encode(),
                       env=self.x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=e2e.WAIT, check=True)
        e2e.wait_until(lambda: self.primary() == PASTED.encode(), "the other PRIMARY")
        self.mouse(edit, (300, bottom - 6), "click 2")
        self.x.key("alt+s")
        self.wait_file([(1, "Letter", moved + PASTED), (2, "Other", "other text")])

    def test_pasted_bytes_are_stored_as_they_came(self):
        # Another program's text under each X target: STRING is ISO 8859-1, text/plain
        # without a charset holds whatever its program wrote, and UTF-8 may begin with U+FEFF.
        offers = [("text/plain", b"caf\xe9", "caf\u00e9"),
                  ("STRING", b"caf\xe9", "caf\u00e9"),
                  ("text/plain", "caf\u00e9".encode(), "caf\u00e9"),
                  ("text/plain;charset=utf-8", b"\xef\xbb\xbfDear all", "\ufeffDear all"),
                  ("UTF8_STRING", b"\xef\xbb\xbfDear all", "\ufeffDear all")]
        for target, data, expected in offers:
            with self.subTest(target=target, data=data):
                folder = os.path.join(self.folder, str(len(os.listdir(self.folder))))
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, [("Letter", "old"), ("Other", "other text")])
                program = self.start(folder=folder)
                main = program.window(what="the main window")
                self.x.key("alt+e")
                program.wait_new_window(main, "the edit window")
                subprocess.run(["xclip", "-i", "-selection", "clipboard", "-t", target],
                               input=data, env=self.x.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=e2e.WAIT, check=True)
                e2e.wait_until(lambda: self.x.run("xclip", "-o", "-selection", "clipboard",
                                                  "-t", target, check=False).stdout == data,
                               "the other program's clipboard")
                # Into Name by Ctrl+V, into Text by Shift+Insert, each in place of all of it.
                self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab", "ctrl+a", "ctrl+v",
                           "Tab", "ctrl+a", "shift+Insert", "alt+s")
                try:
                    e2e.wait_until(lambda: e2e.read_entries(mdb)[0] == (1, expected, expected),
                                   "the entry file")
                finally:
                    self.assertEqual(e2e.read_entries(mdb)[0], (1, expected, expected))
                program.close()

    def test_utf8_string_with_a_leading_bom_by_every_road(self):
        # Qt reads another X program's UTF8_STRING as if a leading U+FEFF were a byte order
        # mark; Ctrl+V and a middle-click keep it, in either field, a large text too.
        letter = "\ufeffDear all"
        cases = [("clipboard", "Name", letter, (letter, "old")),
                 ("clipboard", "Text", LARGE, ("Letter", LARGE)),
                 ("primary", "Name", letter, ("Letter" + letter, "old")),
                 ("primary", "Text", letter + "\r\n", ("Letter", "old" + letter + "\r\n"))]
        for selection, field, text, expected in cases:
            with self.subTest(selection=selection, field=field, size=len(text)):
                folder = os.path.join(self.folder, str(len(os.listdir(self.folder))))
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, [("Letter", "old"), ("Other", "other text")])
                program = self.start(folder=folder)
                main = program.window(what="the main window")
                self.x.key("alt+e")
                edit = program.wait_new_window(main, "the edit window")
                self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab",
                           *(["Tab"] if field == "Text" else []))
                data = text.encode()
                subprocess.run(["xclip", "-i", "-selection", selection, "-t", "UTF8_STRING"],
                               input=data, env=self.x.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=e2e.WAIT, check=True)
                e2e.wait_until(lambda: self.x.run("xclip", "-o", "-selection", selection, "-t",
                                                  "UTF8_STRING", check=False).stdout == data,
                               "the other program's " + selection)
                if selection == "clipboard":
                    self.x.key("ctrl+a", "ctrl+v")
                else:
                    # After what the field holds; Name lies 44 pixels above Text.
                    top, bottom = self.text_field(edit)
                    self.mouse(edit, (400, top - 34 if field == "Name" else bottom - 8), "click 2")
                self.x.key("alt+s")
                try:
                    e2e.wait_until(lambda: e2e.read_entries(mdb)[0] == (1,) + expected,
                                   "the entry file", timeout=30)
                finally:
                    self.assertEqual(e2e.read_entries(mdb)[0], (1,) + expected)
                program.close()

    def test_a_drop_from_another_program_keeps_a_leading_bom(self):
        # Another X program's drag offers its text as UTF8_STRING alone, which Qt reads as if
        # a leading U+FEFF were a byte order mark.
        peer = os.environ.get("X11_PEER")
        if not peer or not os.access(peer, os.X_OK):
            self.skipTest("set X11_PEER to the built x11_peer program")
        letter = "\ufeffDear all"
        cases = [("Name", ("Letter" + letter, "old")),
                 ("Text", ("Letter", "old" + letter))]
        for field, expected in cases:
            with self.subTest(field=field):
                folder = os.path.join(self.folder, str(len(os.listdir(self.folder))))
                os.mkdir(folder)
                mdb = os.path.join(folder, "email.mdb")
                e2e.write_entries(mdb, [("Letter", "old"), ("Other", "other text")])
                program = self.start(folder=folder)
                main = program.window(what="the main window")
                self.x.key("alt+e")
                edit = program.wait_new_window(main, "the edit window")
                self.x.key("Tab", "Tab", "Tab", "Tab", "Down")
                source = subprocess.Popen([peer, "drag-source", "1000", "850",
                                           letter.encode().hex()],
                                          env=self.x.env, stdout=subprocess.DEVNULL)
                try:
                    source_window = e2e.wait_until(
                        lambda: self.x.windows(source.pid, "Drag source"), "the drag source")[0]
                    top, bottom = self.text_field(edit)
                    # After what the field holds; Name lies 44 pixels above Text.
                    to = (400, top - 34) if field == "Name" else (300, bottom - 8)
                    self.x.drag(source_window, 20, 20, edit, *to)
                    # With no window manager here to give it back, the keyboard is not the
                    # edit window's after a drag from another program.
                    self.x.focus(edit)
                    self.x.key("alt+s")
                    try:
                        e2e.wait_until(lambda: e2e.read_entries(mdb)[0] == (1,) + expected,
                                       "the entry file")
                    finally:
                        self.assertEqual(e2e.read_entries(mdb)[0], (1,) + expected)
                finally:
                    source.kill()
                    source.wait()
                program.close()


if __name__ == "__main__":
    unittest.main()
