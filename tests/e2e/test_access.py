"""An Access email.mdb met by the real program under X: the question, OK converting with every
character exact and the Access file kept, Cancel leaving it alone; and File > Import Entries...
through the real file dialog. The Access files are written by the tests' own writer."""

import os
import sys
import unittest

import e2e_support as e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import jet_writer  # noqa: E402


def rows(version):
    """Table Main of the writer's file of that version, as the entry file should hold it."""
    return [(t or "", x or "") for t, x in jet_writer.main_rows(version)]


def write_access(path, version, password=None):
    """Writes an Access file of the writer's rows, Jet 3 or Jet 4, and answers its bytes."""
    jet_writer.write_file(path, jet_writer.main_rows(version), version, password=password)
    return read_bytes(path)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class AccessEntryFile(e2e.E2ETestCase):
    def place(self, version):
        return write_access(self.mdb, version)

    def test_ok_converts_and_the_program_starts_on_the_copy(self):
        original = self.place(4)
        program = self.start()
        program.window(dialog=True, what="the question about the Access file")
        self.x.key("Return")  # OK is the default button
        main = program.window(what="the main window")
        self.assertEqual(sorted(os.listdir(self.folder)), ["email.access.mdb", "email.mdb"])
        self.assertEqual(read_bytes(os.path.join(self.folder, "email.access.mdb")), original)
        want = rows(4)
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], want)

        # The last entry, with a character outside the BMP, copies whole from the list.
        self.x.set_clipboard(b"sentinel")
        self.x.focus(main)
        self.x.key("End", "Return")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel").decode(), want[-1][1])

    def test_cancel_closes_and_leaves_the_file(self):
        original = self.place(3)
        program = self.start()
        program.window(dialog=True, what="the question about the Access file")
        self.x.key("Escape")
        self.assertNotEqual(program.wait_exit(), 0)
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])
        self.assertEqual(read_bytes(self.mdb), original)

    def test_password_asked_wrong_one_refused(self):
        write_access(self.mdb, 4, password="Geheim 7")
        original = read_bytes(self.mdb)
        program = self.start()
        shown = []
        for typed, what in (("geheim 7", "the password box"),
                            ("Geheim 7", "the password box again")):
            box = e2e.wait_until(
                lambda: next((w for w in program.windows()
                              if self.x.is_dialog(w) and w not in shown), None), what)
            shown.append(box)
            self.x.focus(box)
            self.x.type(typed)
            self.x.key("Return")
        question = e2e.wait_until(
            lambda: next((w for w in program.windows()
                          if self.x.is_dialog(w) and w not in shown), None), "the question")
        self.x.focus(question)
        self.x.key("Return")
        program.window(what="the main window")
        self.assertEqual(read_bytes(os.path.join(self.folder, "email.access.mdb")), original)
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)],
                         rows(4))
        self.assertNotIn(b"Geheim", read_bytes(self.mdb))

    def test_leftovers_of_a_killed_conversion_go_at_start(self):
        self.place(4)
        for name in (".email-Ab12Cd.new", ".email-Ab12Cd.new-journal"):
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(b"half a file")
        program = self.start()
        program.window(dialog=True, what="the question about the Access file")
        self.assertEqual(sorted(os.listdir(self.folder)), ["email.mdb"])
        self.x.key("Escape")
        self.assertNotEqual(program.wait_exit(), 0)

    def test_import_through_the_file_dialog(self):
        e2e.write_entries(self.mdb, [("Mine", "my own")])
        source = os.path.join(self.folder, "old entries.mdb")
        write_access(source, 3)
        program = self.start()
        main = program.window(what="the main window")
        self.x.key("alt+f", "i")
        dialog = e2e.wait_until(lambda: self.x.windows(program.pid, "Import Entries"),
                                "the file dialog")[0]
        self.x.focus(dialog)
        self.x.type(source)
        self.x.key("Return")
        program.window(dialog=True, what="the summary")
        self.x.key("Return")
        want = [("Mine", "my own")] + rows(3)
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], want)
        self.assertTrue(program.no_box())
        self.assertIn(main, program.windows())


if __name__ == "__main__":
    unittest.main()
