"""File > Export Entries... in the real program under X: the menu by its access keys, the
real file dialog typed into, and the file it writes read back byte for byte."""

import csv
import os
import stat
import unittest

import e2e_support as e2e

ENTRIES = [
    ("Alpha", "Dear Sir or Madam,\r\nthank you for your letter.\r\n\r\nKind regards\r\n"),
    ("Quotes, commas", 'He said "hi", then left,\nand "bye"'),
    ("\ufeffMarks", "No\u00a0break\u2028line\u0085end\u200d\U0001f44d"),
    ("Empty", ""),
]


def csv_field(value):
    if any(c in value for c in ',"\r\n'):
        return '"' + value.replace('"', '""') + '"'
    return value


class ExportEntries(e2e.E2ETestCase):
    def setUp(self):
        super().setUp()
        # The file dialog keeps a history in the user's settings: this test's own folders.
        home = os.path.join(os.path.dirname(self.folder), "home")
        os.mkdir(home)
        saved = dict(self.x.env)
        self.addCleanup(lambda: (self.x.env.clear(), self.x.env.update(saved)))
        self.x.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"))

    def export(self, name):
        e2e.write_entries(self.mdb, ENTRIES)
        program = self.start()
        main = program.window(what="the main window")
        self.x.key("alt+f", "e")
        dialog = e2e.wait_until(lambda: self.x.windows(program.pid, "Export Entries"),
                                "the file dialog")[0]
        self.x.focus(dialog)
        target = os.path.join(self.folder, name)
        self.x.type(target)
        self.x.key("Return")
        program.window(dialog=True, what="the summary")
        self.x.key("Return")
        e2e.wait_until(program.no_box, "the summary to close")
        self.assertIn(main, program.windows())
        self.assertEqual(sorted(os.listdir(self.folder)), sorted(["email.mdb", name]))
        mode = stat.S_IMODE(os.stat(target).st_mode)
        umask = os.umask(0)
        os.umask(umask)
        self.assertEqual(mode, 0o666 & ~umask, "the permissions of any new file")
        return target

    def test_export_as_csv_writes_every_character(self):
        target = self.export("entries.csv")
        # The byte order mark first, which spreadsheets need to take the file for UTF-8.
        want = "\ufeffTitle,Text\r\n" + "".join(
            csv_field(t) + "," + csv_field(x) + "\r\n" for t, x in ENTRIES)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), want.encode("utf-8"))
        # A reader that knows the mark gives back every field as it was.
        with open(target, newline="", encoding="utf-8-sig") as f:
            self.assertEqual([tuple(row) for row in csv.reader(f)],
                             [("Title", "Text")] + ENTRIES)

    def test_export_as_entry_file(self):
        target = self.export("copy.mdb")
        self.assertEqual([(t, x) for _, t, x in e2e.read_entries(target)], ENTRIES)
        self.assertEqual(e2e.integrity(target), "ok")


if __name__ == "__main__":
    unittest.main()
