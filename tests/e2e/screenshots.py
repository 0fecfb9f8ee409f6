#!/usr/bin/env python3
"""Takes the README's pictures of the real program under a private Xvfb:

    python3 tests/e2e/screenshots.py --program build/tovrel95 [--out docs]

or `cmake --build build --target screenshots`. It writes main-window.png, edit-window.png
(an entry selected), confirmation.png (the "Are you sure?" box) and about.png. No window
manager runs, so the pictures show the insides of the windows without frames, and the edit
window is moved to the corner and given the size of the screen, as a window manager does
when it opens maximized.

With --languages (codes such as de ja pt_BR, or "all"), it takes the pictures of each language
instead, the program started with LANGUAGE and LANG set to it as a desktop of that language
sets them: docs/screenshots/<code>/main-window.png, edit-window.png (an entry selected) and
remove-question.png. It gets about by menus and Tab alone there, since the access keys are
each language's own.

The About window shows the full path of the entry file. So that the picture shows the path a
user of the menu entry sees, and nothing of the machine it was taken on, the program runs in
a mount namespace of its own (unshare, as root or through a user namespace) where a scratch
folder stands in for /home, and works in /home/user/.local/share/tovrel95.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import e2e_support as e2e  # noqa: E402

ENTRIES = [
    ("Thank you for your order",
     "Dear customer,\n\nthank you for your order. It leaves our store within two working days, "
     "and you will receive the tracking number by e-mail.\n\nKind regards"),
    ("Out of office",
     "Thank you for your message. I am out of the office until Monday and will answer you "
     "then.\n\nFor urgent matters please call the front desk."),
    ("Meeting confirmed", "Hello,\n\nthe meeting is confirmed for Tuesday at 10:00 in room 2."),
    ("Price list on request",
     "Dear Sir or Madam,\n\nplease find our current price list attached."),
    ("New address", "Please note our new postal address from the first of next month."),
]
SCREEN = (800, 600)
LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"]
SHOWN_HOME = "/home/user"
SHOWN_FOLDER = SHOWN_HOME + "/.local/share/tovrel95"


def write_launcher(path, scratch_home, program):
    """A script that starts the program in SHOWN_FOLDER, with the scratch folder mounted on
    /home for it alone. unshare and sh hand on their process, so the script's process is the
    program's, as the tests' Program class expects."""
    inner = ('mount --bind "$1" /home && cd "$2" && HOME="$3" && export HOME && exec "$4"')
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n")
        f.write("as_root=\n[ \"$(id -u)\" -eq 0 ] || as_root=--map-root-user\n")
        f.write("exec unshare --mount $as_root sh -c '%s' sh '%s' '%s' '%s' '%s'\n"
                % (inner, scratch_home, SHOWN_FOLDER, SHOWN_HOME, program))
    os.chmod(path, 0o755)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True, help="the built tovrel95")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "docs"))
    parser.add_argument("--languages", nargs="*", metavar="CODE",
                        help="the languages to take pictures of, or all")
    args = parser.parse_args()
    missing = e2e.missing_tools()
    if missing:
        sys.exit("screenshots need " + ", ".join(missing))
    os.environ["TOVREL95"] = os.path.abspath(args.program)
    if not shutil.which("unshare") or not os.path.isdir("/home"):
        sys.exit("screenshots need unshare (util-linux) and a folder /home")

    if args.languages is None:
        written = take(args.out, None)
    else:
        codes = LANGUAGES if args.languages in ([], ["all"]) else args.languages
        written = []
        for code in codes:
            written += take(os.path.join(args.out, "screenshots", code), code)
    for path in written:
        print(path)


def take(out, language):
    """Takes one set of pictures into out: the README's in English when language is None,
    else the main window, the edit window and the Remove question in that language."""
    os.makedirs(out, exist_ok=True)
    x = e2e.XServer("%dx%dx24" % SCREEN)
    scratch = tempfile.mkdtemp(prefix="tovrel95-shots-")
    program = None
    names = []
    try:
        scratch_home = os.path.join(scratch, "home")
        folder = os.path.join(scratch_home, os.path.relpath(SHOWN_FOLDER, "/home"))
        os.makedirs(folder)
        e2e.write_entries(os.path.join(folder, "email.mdb"), ENTRIES)
        launcher = os.path.join(scratch, "tovrel95-in-home")
        write_launcher(launcher, scratch_home, os.environ["TOVREL95"])
        x.env.update(e2e.own_home(os.path.join(scratch, "own")))
        if language:
            for name in ("LC_ALL", "LC_MESSAGES"):
                x.env.pop(name, None)
            x.env["LANGUAGE"] = language
            x.env["LANG"] = language + ".UTF-8"
        program = e2e.Program(x, scratch, scratch, program=launcher)

        def shot(window, name):
            x.screenshot(window, os.path.join(out, name))
            names.append(os.path.join(out, name))

        main_window = program.window(what="the main window")
        shot(main_window, "main-window.png")

        if not language:
            x.key("alt+h", "Down", "Return")  # Help, then its second item, About
            about = e2e.wait_until(lambda: x.windows(program.pid, "Tovrel 95 - About"),
                                   "About")[0]
            x.focus(about)
            shot(about, "about.png")
            x.focus(main_window)
            x.key("alt+e")
        else:
            # The first menu, then Edit Tovrels beside it, each key once the last has done
            # its part.
            for key in ("alt", "Right", "Return"):
                x.key(key)
                time.sleep(0.3)
        edit = program.wait_new_window(main_window, "the edit window")
        x.run("xdotool", "windowmove", "--sync", str(edit), "0", "0")
        x.run("xdotool", "windowsize", "--sync", str(edit), str(SCREEN[0]), str(SCREEN[1]))
        x.key("Tab", "Tab", "Tab", "Tab", "Down", "Down", "Tab")  # to the list; the second entry; Name
        e2e.wait_until(lambda: field_shows(x, ENTRIES[1][0]), "the entry in Name")
        x.key("End")
        shot(edit, "edit-window.png")

        if not language:
            x.key("alt+r")
            box = program.box("Confirmation")
            shot(box, "confirmation.png")
        else:
            for key in ("shift+Tab", "shift+Tab", "shift+Tab", "space"):  # back to Remove
                x.key(key)
                time.sleep(0.3)
            # Its caption is the language's: the one window beside the edit window.
            box = e2e.wait_until(lambda: [w for w in x.windows(program.pid, ".+") if w != edit],
                                 "the Remove question")[0]
            x.focus(box)
            time.sleep(0.5)
            shot(box, "remove-question.png")
        x.key("Escape")
    finally:
        if program:
            program.close()
        x.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return names


def field_shows(x, text):
    x.set_clipboard(b"sentinel")
    x.key("ctrl+a", "ctrl+c")
    return x.wait_clipboard_change(b"sentinel") == text.encode()


if __name__ == "__main__":
    main()
