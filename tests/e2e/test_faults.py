"""Faults met by the real program under X: a second copy on the same file, another program's
write lock, SIGKILL in mid-session, requests to end, and entry files that cannot serve.
Nothing stored may be lost, and no entry may take what was meant for another."""

import json
import os
import signal
import time
import unittest

import e2e_support as e2e

ENTRIES = [("Alpha", "Text A"), ("Bravo", "Text B"), ("Charlie", "Text C")]
# Where the program keeps what it could not store when it was made to end.
RECOVERED = "email.recovered.jsonl"


class Faults(e2e.E2ETestCase):
    def open_edit(self, program):
        main = program.window(what="the main window")
        self.x.key("alt+e")
        return program.wait_new_window(main, "the edit window")

    def new_entry(self, title, text):
        self.x.key("alt+n")
        e2e.wait_until(lambda: self.copy_field() == "", "New to empty the fields")
        self.x.type(title)
        self.x.key("Tab")
        self.x.type(text)
        self.x.key("alt+s")

    def keep_open_when_asked(self, program, edit):
        """OK on the edit window, then Esc to the question whether to close without storing:
        the window stays open and gets the focus back."""
        self.x.key("alt+o")
        program.window(dialog=True, what="the question whether to close without storing")
        self.x.key("Escape")
        e2e.wait_until(program.no_box, "the question to close")
        self.assertIn(edit, program.windows())
        self.x.focus(edit)

    def select_from_text(self, line):
        """From the Text field back to the edit window's list, where no line is selected,
        then down to `line`: the first Down selects the first line, and the keys stay in the
        list."""
        self.x.key("shift+Tab", "shift+Tab", *["Down"] * (line + 1))
        self.x.key("Tab")  # the caret in Name again

    def test_two_copies_on_one_file(self):
        e2e.write_entries(self.mdb, ENTRIES)
        first, second, viewer = self.start(), self.start(), self.start()
        viewer_main = viewer.window(what="the third copy's main window")
        lines = self.list_lines(viewer_main)
        first_edit = self.open_edit(first)
        second_edit = self.open_edit(second)

        self.x.focus(first_edit)
        self.new_entry("From first", "first's text")
        self.wait_file([(1, "Alpha", "Text A"), (2, "Bravo", "Text B"),
                        (3, "Charlie", "Text C"), (4, "From first", "first's text")])
        self.x.focus(second_edit)
        self.new_entry("From second", "second's text")
        both = [(1, "Alpha", "Text A"), (2, "Bravo", "Text B"), (3, "Charlie", "Text C"),
                (4, "From first", "first's text"), (5, "From second", "second's text")]
        self.wait_file(both)

        # The second copy shows Charlie; the first removes it.
        self.select_from_text(2)
        self.assertEqual(self.copy_field(), "Charlie")
        self.x.focus(first_edit)
        self.select_from_text(2)
        self.assertEqual(self.copy_field(), "Charlie")
        self.x.key("alt+r")
        first.box("Confirmation")
        self.x.key("Return")
        remaining = [row for row in both if row[0] != 3]
        self.wait_file(remaining)

        # Typing into the removed entry and saving is refused with a message; nothing else
        # takes the text.
        self.x.focus(second_edit)
        self.x.key("End")
        self.x.type(" typed")
        self.x.key("alt+s")
        second.window(dialog=True, what="the message that Charlie is gone")
        self.x.key("Return")
        e2e.wait_until(second.no_box, "the message to close")
        self.assertEqual(e2e.read_entries(self.mdb), remaining)

        # The third copy's list is older than the removal: Charlie's line says so too.
        self.x.set_clipboard(b"sentinel")
        self.x.focus(viewer_main)
        self.x.double_click(viewer_main, 40, lines[2])
        viewer.window(dialog=True, what="the message that Charlie is gone")
        self.x.key("Return")
        e2e.wait_until(viewer.no_box, "the message to close")
        self.assertEqual(self.x.clipboard(), b"sentinel")

        # The typed text is kept: closing asks first whether to let it go, and Esc keeps the
        # window open; Remove then lets it go and removes nothing more.
        self.x.focus(second_edit)
        self.keep_open_when_asked(second, second_edit)
        self.x.key("alt+r")
        second.box("Confirmation")
        self.x.key("Return")
        e2e.wait_until(second.no_box, "the confirmation to close")
        self.x.focus(second_edit)
        self.x.key("alt+o")
        second.wait_new_window(second_edit, "the second copy's main window")
        self.assertEqual(e2e.read_entries(self.mdb), remaining)
        for program in (first, second, viewer):
            self.assertTrue(program.running())

    def test_write_lock_held_past_the_busy_timeout(self):
        e2e.write_entries(self.mdb, ENTRIES[:2])
        program = self.start()
        edit = self.open_edit(program)
        # Alpha, then Bravo, then the caret in Name
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Down", "Tab")
        self.assertEqual(self.copy_field(), "Bravo")
        self.x.key("End")
        self.x.type(" while locked")

        locker = e2e.LockHolder(self.mdb, "BEGIN IMMEDIATE;")
        self.addCleanup(locker.close)
        self.x.key("alt+s")
        program.window(dialog=True, what="the message that the file is busy")
        self.x.key("Return")
        e2e.wait_until(program.no_box, "the message to close")
        self.assertEqual(e2e.read_entries(self.mdb),
                         [(1, "Alpha", "Text A"), (2, "Bravo", "Text B")])

        self.assertEqual(locker.release(), 0)
        self.x.focus(edit)
        self.x.key("alt+s")
        self.wait_file([(1, "Alpha", "Text A"), (2, "Bravo while locked", "Text B")])
        self.assertTrue(program.no_box())

    def test_asked_to_end_stores_what_is_typed(self):
        e2e.write_entries(self.mdb, [("Alpha", "Text A")])
        stored = [(1, "Alpha", "Text A")]
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=number.name):
                program = self.start()
                self.open_edit(program)
                self.x.key("alt+n")
                e2e.wait_until(lambda: self.copy_field() == "", "New to empty the fields")
                self.x.type("By " + number.name)
                self.x.key("Tab")
                self.x.type("typed, never saved")
                # The keys reach the program through its X connection, the signal by another
                # way: a program running behind would see the signal before the last keys.
                # What is typed is what the program holds, so wait until it holds all of it.
                self.assertEqual(self.copy_field(), "typed, never saved")
                self.assertEqual(e2e.read_entries(self.mdb), stored)
                os.kill(program.pid, number)
                self.assertEqual(program.wait_exit(), 0)
                stored.append((len(stored) + 1, "By " + number.name, "typed, never saved"))
                self.assertEqual(e2e.read_entries(self.mdb), stored)

        # Storing cannot work while another program holds the file: the program ends all the
        # same, within its one wait for the lock, leaves nothing half stored, and keeps what
        # was typed beside the file, for the next start to offer back.
        program = self.start()
        self.open_edit(program)
        self.x.key("alt+n")
        e2e.wait_until(lambda: self.copy_field() == "", "New to empty the fields")
        self.x.type("Kept aside")
        self.assertEqual(self.copy_field(), "Kept aside")
        locker = e2e.LockHolder(self.mdb, "BEGIN IMMEDIATE;")
        self.addCleanup(locker.close)
        os.kill(program.pid, signal.SIGTERM)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(locker.release(), 0)
        self.assertEqual(e2e.integrity(self.mdb), "ok")
        self.assertEqual(e2e.read_entries(self.mdb), stored)
        self.assertEqual(sorted(os.listdir(self.folder)), ["email.mdb", RECOVERED])
        self.assertEqual(os.stat(os.path.join(self.folder, RECOVERED)).st_mode & 0o777, 0o600)
        self.assertIn(b"It is kept in", program.output())
        self.assertNotIn(b"kept in the fields", program.output())

        # Another copy changed the entry being edited: the typed text becomes a new entry.
        program = self.start()
        program.window(dialog=True, what="the offer to bring back what was kept")
        self.x.key("Escape")  # not yet
        main = program.window(what="the main window")
        self.x.key("alt+e")
        program.wait_new_window(main, "the edit window")
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab")  # Alpha, the caret in Name
        self.x.key("End")
        self.x.type(" mine")
        self.assertEqual(self.copy_field(), "Alpha mine")
        e2e.sqlite(self.mdb, "UPDATE Main SET Text = 'theirs' WHERE id = 1;")
        os.kill(program.pid, signal.SIGTERM)
        self.assertEqual(program.wait_exit(), 0)
        stored[0] = (1, "Alpha", "theirs")
        stored.append((len(stored) + 1, "Alpha mine", "Text A"))
        self.assertEqual(e2e.read_entries(self.mdb), stored)
        self.assertIn(b"as a new entry", program.output())

        # The next start offers the kept entry again; Enter adds it.
        program = self.start()
        program.window(dialog=True, what="the offer to bring back what was kept")
        self.x.key("Return")
        stored.append((len(stored) + 1, "Kept aside", ""))
        self.wait_file(stored)
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])

    def keep(self, *entries, raw=b""):
        """A recovery file as an ending copy leaves it: one JSON line an entry."""
        path = os.path.join(self.folder, RECOVERED)
        with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "wb") as f:
            for title, text in entries:
                f.write(json.dumps({"Title": title, "Text": text}).encode() + b"\n")
            f.write(raw)
        return path

    def test_offer_accepted_in_two_copies_adds_once(self):
        e2e.write_entries(self.mdb, ENTRIES[:1])
        stored = e2e.read_entries(self.mdb)
        for round_ in range(3):
            with self.subTest(round=round_):
                kept = [("Kept %d" % round_, "first"), ("Kept %d" % round_, "second")]
                self.keep(*kept)
                copies = [self.start(), self.start()]
                boxes = [copy.window(dialog=True, what="the offer to bring back what was kept")
                         for copy in copies]
                # Both answered OK, nearly at once, the later first in one round.
                for copy, box in (zip(copies, boxes) if round_ % 2 == 0
                                  else reversed(list(zip(copies, boxes)))):
                    self.x.focus(box)
                    self.x.key("Return")
                for copy in copies:
                    e2e.wait_until(copy.no_box, "the offer to close")
                stored += [(stored[-1][0] + 1 + i, title, text)
                           for i, (title, text) in enumerate(kept)]
                self.wait_file(stored)
                self.assertEqual(os.listdir(self.folder), ["email.mdb"])
                for copy in copies:
                    self.assertTrue(copy.running())
                    copy.close()
                # Nothing more comes in after a while.
                time.sleep(0.3)
                self.assertEqual(e2e.read_entries(self.mdb), stored)

    def test_end_request_during_a_start_up_box_ends(self):
        e2e.write_entries(self.mdb, ENTRIES[:1])
        stored = e2e.read_entries(self.mdb)
        for box in ("offer", "cannot read"):
            for end in ("SIGTERM", "SIGHUP", "display lost"):
                with self.subTest(box=box, end=end):
                    if box == "offer":
                        path = self.keep(("Kept", "aside"))
                    else:
                        path = self.keep(raw=b"a note of my own\n")
                    with open(path, "rb") as f:
                        before = f.read()
                    x = self.x
                    if end == "display lost":
                        x = e2e.XServer()
                        self.addCleanup(x.close)
                    program = self.start(x=x)
                    program.window(dialog=True, what="the box at start-up")
                    if end == "display lost":
                        x.process.kill()
                        x.process.wait()
                        # The platform ends the program with its own exit code.
                        self.assertNotEqual(program.wait_exit(), 0)
                    else:
                        os.kill(program.pid, getattr(signal, end))
                        self.assertEqual(program.wait_exit(), 0)
                    with open(path, "rb") as f:
                        self.assertEqual(f.read(), before)
                    self.assertEqual(sorted(os.listdir(self.folder)), ["email.mdb", RECOVERED])
                    self.assertEqual(e2e.read_entries(self.mdb), stored)

    def test_asked_to_end_with_a_line_of_megabytes_shown(self):
        # Ten million characters and no place to break a line: letters, no-break spaces, a
        # letter beyond the BMP, a combining mark; CR LF at the end.
        line = "ab\u00e9\u00a0\U0001D400ce\u0301" * 1_250_000 + "\r\n"
        e2e.write_entries(self.mdb, [("Short", "short"), ("Long", line)])
        program = self.start()
        self.open_edit(program)
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Down", "Tab")  # Long, the caret in Name
        self.x.key("Tab", "ctrl+End")  # to the end of its text
        self.x.type("Z")
        self.x.key("shift+Tab", "End")
        self.x.type(" mine")
        # Once Name holds what was typed last, the Text field has had its key too.
        self.assertEqual(self.copy_field(), "Long mine")
        os.kill(program.pid, signal.SIGTERM)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(e2e.read_entries(self.mdb),
                         [(1, "Short", "short"), (2, "Long mine", line + "Z")])

    def test_write_lock_never_keeps_the_user_in(self):
        e2e.write_entries(self.mdb, ENTRIES[:2])
        program = self.start()
        edit = self.open_edit(program)
        self.x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab")
        self.x.key("End")
        self.x.type(" while locked")
        self.assertEqual(self.copy_field(), "Alpha while locked")
        locker = e2e.LockHolder(self.mdb, "BEGIN IMMEDIATE;")
        self.addCleanup(locker.close)

        # After the one wait, closing asks; Esc keeps the window, Enter closes it unstored.
        self.keep_open_when_asked(program, edit)
        self.x.key("alt+o")
        program.window(dialog=True, what="the question whether to close without storing")
        self.x.key("Return")
        program.wait_new_window(edit, "the main window")
        self.assertEqual(locker.release(), 0)
        self.assertEqual(e2e.read_entries(self.mdb),
                         [(1, "Alpha", "Text A"), (2, "Bravo", "Text B")])

    def test_display_lost_keeps_what_is_typed(self):
        """The X server goes away while text is typed: the platform ends the program at once,
        and what was typed is stored first, or kept beside the file when it cannot be."""
        e2e.write_entries(self.mdb, ENTRIES[:2])
        stored = e2e.read_entries(self.mdb)
        for case in ("free", "locked", "changed elsewhere"):
            with self.subTest(case=case):
                x = e2e.XServer()
                self.addCleanup(x.close)
                program = self.start(x=x)
                main = program.window(what="the main window")
                x.key("alt+e")
                program.wait_new_window(main, "the edit window")
                x.key("Tab", "Tab", "Tab", "Tab", "Down", "Tab")  # Alpha, the caret in Name
                x.key("End")
                typed = stored[0][1] + " " + case
                x.type(" " + case)
                self.assertEqual(self.copy_field(x), typed)
                if case == "locked":
                    locker = e2e.LockHolder(self.mdb, "BEGIN IMMEDIATE;")
                    self.addCleanup(locker.close)
                elif case == "changed elsewhere":
                    e2e.sqlite(self.mdb, "UPDATE Main SET Text = 'theirs' WHERE id = 1;")
                x.process.kill()
                x.process.wait()
                # The platform ends the program with its own exit code.
                self.assertNotEqual(program.wait_exit(), 0)
                if case == "free":
                    stored[0] = (1, typed, stored[0][2])
                elif case == "locked":
                    self.assertEqual(locker.release(), 0)
                    self.assertIn(b"It is kept in", program.output())
                    with open(os.path.join(self.folder, RECOVERED), "rb") as f:
                        self.assertEqual(json.loads(f.read()), {"Title": typed, "Text": "Text A"})
                    os.remove(os.path.join(self.folder, RECOVERED))
                else:
                    self.assertIn(b"as a new entry", program.output())
                    stored.append((len(stored) + 1, typed, stored[0][2]))
                    stored[0] = (1, stored[0][1], "theirs")
                self.assertEqual(e2e.integrity(self.mdb), "ok")
                self.assertEqual(e2e.read_entries(self.mdb), stored)
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])

    def test_killed_mid_session_keeps_every_stored_entry(self):
        e2e.write_entries(self.mdb, [("Start", "0")])
        stored = [(1, "Start", "0")]
        journal = self.mdb + "-journal"
        for round_ in range(20):
            moment = round_ % 5
            with self.subTest(round=round_, moment=moment):
                program = self.start()
                late = (len(stored) + 2, "Late %d" % round_, "late text")
                if moment == 0:
                    program.kill()  # while it opens the file and builds its windows
                else:
                    self.open_edit(program)
                    self.new_entry("Round %d" % round_, "stored %d" % round_)
                    stored.append((len(stored) + 1, "Round %d" % round_, "stored %d" % round_))
                    self.wait_file(stored)
                    # Then one more entry, killed at another moment each round.
                    self.x.key("alt+n")
                    e2e.wait_until(lambda: self.copy_field() == "", "New to empty the fields")
                    self.x.type(late[1])
                    if moment >= 2:
                        self.x.key("Tab")
                        self.x.type(late[2])
                    if moment == 2:
                        # Varied on purpose, from before the access key presses the button
                        # (about 0.1 s later) until after the write.
                        self.x.key("alt+s")
                        time.sleep((round_ * 0.037) % 0.25)
                    elif moment == 3:
                        # A reader keeps the write from finishing: the kill comes inside the
                        # transaction, with the rollback journal on disk.
                        reader = e2e.LockHolder(self.mdb, "BEGIN; SELECT count(*) FROM Main;")
                        self.addCleanup(reader.close)
                        self.x.key("alt+s")
                        e2e.wait_until(lambda: os.path.exists(journal), "the write to begin")
                    elif moment == 4:
                        self.x.key("alt+s")
                        e2e.wait_until(lambda: len(e2e.read_entries(self.mdb)) > len(stored),
                                       "the late entry to be stored")
                    program.kill()
                    if moment == 3:
                        reader.release()

                self.assertEqual(e2e.integrity(self.mdb), "ok")
                rows = e2e.read_entries(self.mdb)
                self.assertEqual(rows[:len(stored)], stored)
                # The late entry is in the file whole or not at all; only a finished write
                # keeps it.
                self.assertIn(rows[len(stored):], ([], [late]))
                if moment in (0, 1, 3):
                    self.assertEqual(rows, stored)
                if moment == 4:
                    self.assertEqual(rows[-1], late)
                stored = rows
        self.assertEqual(os.listdir(self.folder), ["email.mdb"])

    def test_files_that_cannot_serve(self):
        def text_file(path):
            with open(path, "wb") as f:
                f.write(b"Dear Sir,\r\nthis is not a database.\r\n")

        def zero_bytes(path):
            open(path, "wb").close()

        def access_file(path):
            with open(path, "wb") as f:
                f.write(b"\x00\x01\x00\x00Standard Jet DB\x00" + bytes(4096 - 20))

        def truncated(path):
            e2e.write_entries(path, [("Entry %d" % n, "x" * 200) for n in range(100)])
            with open(path, "r+b") as f:
                f.truncate(4096 + 1000)

        def folder(path):
            os.mkdir(path)

        def no_main(path):
            e2e.sqlite(path, "CREATE TABLE Other (Title TEXT, Text TEXT);"
                             "INSERT INTO Other VALUES ('a', 'b');")

        def no_text_field(path):
            e2e.sqlite(path, "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title TEXT);"
                             "INSERT INTO Main (Title) VALUES ('a');")

        for make in (text_file, zero_bytes, access_file, truncated, folder, no_main,
                     no_text_field):
            with self.subTest(file=make.__name__):
                folder_path = os.path.join(self.logs, make.__name__)
                os.mkdir(folder_path)
                path = os.path.join(folder_path, "email.mdb")
                make(path)
                before = snapshot(folder_path)
                program = self.start(folder=folder_path)
                program.window(dialog=True, what="the message about email.mdb")
                self.assertEqual([w for w in program.windows() if not self.x.is_dialog(w)], [],
                                 "a window beside the message")
                self.x.key("Return")
                self.assertNotEqual(program.wait_exit(), 0)
                self.assertEqual(snapshot(folder_path), before)


def snapshot(folder):
    """Every name under `folder` with its bytes, so that any change or new file shows."""
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs:
            found[os.path.relpath(os.path.join(root, name), folder)] = "folder"
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                found[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return found


if __name__ == "__main__":
    unittest.main()
