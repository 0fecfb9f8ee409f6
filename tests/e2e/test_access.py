"""An Access email.mdb met by the real program under X: the question, OK converting with every
character exact and the Access file kept, Cancel leaving it alone; and File > Import Entries...
through the real file dialog. The Access files are the shared fixtures beside the project."""

import json
import os
import shutil
import unittest

import e2e_support as e2e

# TOVREL_FIXTURES, when set, names the shared fixtures' folder in place of the one beside
# the project.
FIXTURES = os.path.join(
    os.environ.get("TOVREL_FIXTURES", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "..", "..", "..", "shared", "fixtures")),
    "jet")


def fixture(name):
    return os.path.join(FIXTURES, name)


def json_rows(name):
    with open(fixture(name), encoding="utf-8") as f:
        return [(t or "", x or "") for t, x in json.load(f)]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


@unittest.skipUnless(os.path.isfile(os.path.join(FIXTURES, "main-jet4.mdb")),
                     "needs the shared Access fixtures (shared/fixtures beside the project, "
                     "or TOVREL_FIXTURES)")
class AccessEntryFile(e2e.E2ETestCase):
    def place(self, name):
        shutil.copyfile(fixture(name), self.mdb)
        return read_bytes(self.mdb)

    def test_ok_converts_and_the_program_starts_on_the_copy(self):
        original = self.place("main-jet4.mdb")
        program = self.start()
        program.window(dialog=True, what="the question about the Access file")
        self.x.key("Return")  # OK is the default button
        main = program.window(what="the main window")
        self.assertEqual(sorted(os.listdir(self.folder)), ["email.access.mdb", "email.mdb"])
        self.assertEqual(read_bytes(os.path.join(self.folder, "email.access.mdb")), original)
        want = json_rows("rows.json")
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], want)

        # The last entry, with a character outside the BMP, copies whole from the list.
        self.x.set_clipboard(b"sentinel")
        self.x.focus(main)
        self.x.key("End", "Return")
        self.assertEqual(self.x.wait_clipboard_change(b"sentinel").decode(), want[-1][1])

    def test_cancel_closes_and_leaves_the_file(self):
        original = self.place("main-jet3.mdb")
        program = self.start()
        program.window(dialog=True, what="the question about the Access file")
        self.x.key("Escape")
        self.assertNotEqual(program.wait_exit(), 0)
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])
        self.assertEqual(read_bytes(self.mdb), original)

    def test_import_through_the_file_dialog(self):
        e2e.write_entries(self.mdb, [("Mine", "my own")])
        source = os.path.join(self.folder, "old entries.mdb")
        shutil.copyfile(fixture("main-jet3.mdb"), source)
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
        want = [("Mine", "my own")] + json_rows("rows-jet3.json")
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(self.mdb)], want)
        self.assertTrue(program.no_box())
        self.assertIn(main, program.windows())


if __name__ == "__main__":
    unittest.main()
