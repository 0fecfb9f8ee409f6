"""An Access email.mdb met by the real program under X: the question, OK converting with every
character exact and the Access file kept, Cancel leaving it alone; and File > Import Entries...
through the real file dialog. The Access files are the shared fixtures beside the project."""

import json
import os
import shutil
import struct
import sys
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


def with_password(data, password):
    """A Jet 4 file's bytes with a database password, stored as Access stores one: in the
    RC4-scrambled part of the first page, each byte masked by the creation date."""
    sys.path.insert(0, fixture("writer"))
    from make_jet import RC4_HEADER_KEY, rc4
    page = bytearray(data)
    page[0x18:0x98] = rc4(RC4_HEADER_KEY, bytes(page[0x18:0x98]))
    mask = struct.pack("<I", int(struct.unpack("<d", page[0x72:0x7a])[0]) & 0xFFFFFFFF)
    plain = password.encode("utf-16-le").ljust(40, b"\0")
    page[0x42:0x6a] = bytes(b ^ mask[i % 4] for i, b in enumerate(plain))
    page[0x18:0x98] = rc4(RC4_HEADER_KEY, bytes(page[0x18:0x98]))
    return bytes(page)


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

    def test_password_asked_wrong_one_refused(self):
        with open(self.mdb, "wb") as f:
            f.write(with_password(read_bytes(fixture("main-jet4.mdb")), "Geheim 7"))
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
                         json_rows("rows.json"))
        self.assertNotIn(b"Geheim", read_bytes(self.mdb))

    def test_leftovers_of_a_killed_conversion_go_at_start(self):
        self.place("main-jet4.mdb")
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
