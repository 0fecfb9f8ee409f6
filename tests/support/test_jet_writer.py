"""What jet_writer.py writes, read back by libmdb's own tools (mdbtools), a reader the
project did not write: every table in order, every field and every row. The project's reader
reads the same files in tst_access_file."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jet_writer  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REAL = os.path.join(HERE, "..", "fixtures")
TOOLS = ("mdb-tables", "mdb-export", "mdb-schema", "mdb-count", "mdb-ver")
FIELD, ROW = "\x1f", "\x1e"

# layout, version, code page, Access 2010 head
FILES = [("main", 3, 1252, False), ("main", 4, 1252, False), ("main-cp1251", 3, 1251, False),
         ("main-extra", 3, 1252, False), ("main-extra", 4, 1252, False),
         ("nomain", 4, 1252, False), ("deleted", 3, 1252, False), ("deleted", 4, 1252, False),
         ("sample", 3, 1252, False), ("calculated", 4, 1252, True)]


def tables(layout):
    """(name, field names, rows as a reader finds them, calculated fields) of each table."""
    if isinstance(layout, list):
        return [("Main", ["Title", "Text"], layout, set())]
    out = []
    for t in layout["tables"]:
        deleted = set(t.get("deleted", ()))
        out.append((t["name"], [c["name"] for c in t["columns"]],
                    [r for n, r in enumerate(t["rows"]) if n not in deleted],
                    {c["name"] for c in t["columns"] if c.get("calculated")}))
    return out


def as_libmdb_shows(value, jet4):
    """libmdb 1.0's tools print NULL as nothing, binary data by its own rules, and decode
    Jet 4 text as UCS-2, so a character outside the BMP comes back as two question marks."""
    if value is None:
        return ""
    if isinstance(value, int):
        return str(value)
    if jet4:
        return "".join("??" if ord(c) > 0xFFFF else c for c in value)
    return value


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout.decode("utf-8")


@unittest.skipIf([t for t in TOOLS if not shutil.which(t)],
                 "needs " + ", ".join(t for t in TOOLS if not shutil.which(t))
                 + " (mdbtools; tools/install-deps --test)")
class WrittenFilesReadByLibmdb(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tovrel95-jet-")
        self.addCleanup(self.folder.cleanup)

    def write(self, name, version, code_page, ace, password=None):
        path = os.path.join(self.folder.name, "%s-%d.mdb" % (name, version))
        jet_writer.write_file(path, jet_writer.LAYOUTS[name](version), version, ace, code_page,
                              password)
        return path

    def test_every_table_field_and_row(self):
        for name, version, code_page, ace in FILES:
            with self.subTest(layout=name, version=version):
                path = self.write(name, version, code_page, ace)
                want = tables(jet_writer.LAYOUTS[name](version))
                self.assertEqual(run("mdb-tables", "-1", path).splitlines(),
                                 [t[0] for t in want])
                schema = run("mdb-schema", path)
                for table, fields, rows, calculated in want:
                    for field in fields:
                        self.assertIn("[%s]" % field, schema)
                    self.assertEqual(run("mdb-count", path, table).strip(), str(len(rows)))
                    out = run("mdb-export", "-H", "-Q", "-b", "strip", "-d", FIELD, "-R", ROW,
                              path, table)
                    got = [r.split(FIELD) for r in out.split(ROW)[:-1]]
                    self.assertEqual(len(got), len(rows))
                    # libmdb does not unwrap calculated values; the project's reader does.
                    keep = [i for i, f in enumerate(fields) if f not in calculated
                            and not (name == "sample" and f == "Abbildung")]
                    self.assertEqual([[g[i] for i in keep] for g in got],
                                     [[as_libmdb_shows(r[i], version == 4) for i in keep]
                                      for r in rows])

    def test_format_as_in_real_files(self):
        # The same version and code page as libmdb finds in files Access made.
        for version, real in ((3, "testV1997.mdb"), (4, "delTestV2000.mdb")):
            written = self.write("main", version, 1252, False)
            self.assertEqual(run("mdb-ver", written), run("mdb-ver", os.path.join(REAL, real)))
        self.assertEqual(run("mdb-ver", self.write("calculated", 4, 1252, True)),
                         run("mdb-ver", os.path.join(REAL, "calcFieldTestV2010.accdb")))

    def test_password_guards_nothing_libmdb_reads(self):
        # A Jet 4 password is a check Access makes, not a cipher: the pages stay readable.
        path = self.write("main", 4, 1252, False, password="Geheim 7")
        self.assertEqual(run("mdb-count", path, "Main").strip(),
                         str(len(jet_writer.main_rows(4))))
        with open(path, "rb") as f:
            self.assertNotIn("Geheim".encode("utf-16-le"), f.read())


if __name__ == "__main__":
    unittest.main()
