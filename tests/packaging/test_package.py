"""The Debian package, built by CPack as `make package` builds it, checked as a distribution
would check it and as a user's machine would run it.

    test_package.py --build CPACK CONFIG   builds the package into $TOVREL_PACKAGE_DIR
    test_package.py -v [CLASS ...]         checks it (unittest)

TOVREL_SOURCE_DIR names the source tree, TOVREL_VERSION the version the build gives.
"""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import e2e_support as e2e  # noqa: E402

APP_ID = "org.tovrel95.tovrel95"
PROGRAMS = ("tovrel95", "tovrel95-help", "tovrel95-clipboard", "tovrel95-desktop")
# A line of lintian's or appstreamcli's about the package: error, warning, info, pedantic,
# experimental, or an override that was used.
NOTE = re.compile(r"^[EWIPXO]: ")


def build(cpack, config):
    out = os.environ["TOVREL_PACKAGE_DIR"]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    result = subprocess.run([cpack, "-G", "DEB", "--config", config, "-B", out])
    sys.exit(result.returncode)


def package_path():
    found = glob.glob(os.path.join(os.environ["TOVREL_PACKAGE_DIR"], "tovrel95_*.deb"))
    if len(found) != 1:
        raise AssertionError("expected one package in %s, found %r"
                             % (os.environ["TOVREL_PACKAGE_DIR"], found))
    return found[0]


def needs(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise unittest.SkipTest("needs " + ", ".join(missing) + " (tools/install-deps --test)")


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, text=True, check=True, **kwargs)


def field(deb, name):
    return run("dpkg-deb", "--field", deb, name).stdout.strip()


def package_names(relations):
    """The package names in a Depends-style field, alternatives included."""
    names = []
    for relation in relations.split(","):
        for alternative in relation.split("|"):
            name = alternative.strip().split(" ")[0].split("(")[0].split(":")[0]
            if name:
                names.append(name)
    return names


class PackageTestCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        needs("dpkg-deb")
        cls.deb = package_path()
        scratch = tempfile.TemporaryDirectory(prefix="tovrel95-package-")
        cls.addClassCleanup(scratch.cleanup)
        cls.root = os.path.join(scratch.name, "root")
        run("dpkg-deb", "--extract", cls.deb, cls.root)

    def path(self, inside):
        return os.path.join(self.root, inside.lstrip("/"))


class Lintian(PackageTestCase):
    def test_lintian_pedantic_has_nothing_to_say(self):
        needs("lintian")
        result = subprocess.run(
            ["lintian", "--pedantic", "--info", "--display-experimental", "--show-overrides",
             "--no-tag-display-limit", self.deb],
            capture_output=True, text=True)
        notes = [line for line in result.stdout.splitlines() if NOTE.match(line)]
        self.assertEqual(notes, [], result.stdout + result.stderr)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


class Contents(PackageTestCase):
    def test_metainfo_is_valid_without_a_note(self):
        needs("appstreamcli")
        metainfo = self.path("/usr/share/metainfo/%s.metainfo.xml" % APP_ID)
        result = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo],
                                capture_output=True, text=True)
        notes = [line for line in result.stdout.splitlines() if NOTE.match(line)]
        self.assertEqual(notes, [], result.stdout + result.stderr)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(metainfo, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("<developer_name>The Tovrel 95 developers</developer_name>", text)
        self.assertIn('<content_rating type="oars-1.1"', text)
        self.assertNotRegex(text, r"https?://", "the project has no web site to point to")

    def test_one_version_everywhere(self):
        version = os.environ["TOVREL_VERSION"]
        self.assertEqual(field(self.deb, "Version"), version)
        with gzip.open(self.path("/usr/share/doc/tovrel95/changelog.gz"), "rt",
                       encoding="utf-8") as f:
            first = f.readline()
        self.assertEqual(first.split(" ")[:2], ["tovrel95", "(%s)" % version], first)
        with open(self.path("/usr/share/metainfo/%s.metainfo.xml" % APP_ID),
                  encoding="utf-8") as f:
            newest = re.search(r'<release version="([^"]+)"', f.read())
        self.assertEqual(newest.group(1), version, "the newest release in the metainfo")
        for program in PROGRAMS:
            with gzip.open(self.path("/usr/share/man/man1/%s.1.gz" % program), "rt",
                           encoding="utf-8") as f:
                title = f.readline()
            self.assertIn('"Tovrel 95 %s"' % version, title, program)

    def test_copyright_holds_the_licence(self):
        with open(os.path.join(os.environ["TOVREL_SOURCE_DIR"], "LICENSE"),
                  encoding="utf-8") as f:
            licence = f.read()
        with open(self.path("/usr/share/doc/tovrel95/copyright"), encoding="utf-8") as f:
            copyright_file = f.read()
        holder = re.search(r"^Copyright \(c\) (.+)$", licence, re.M).group(1)
        self.assertIn("\nCopyright: %s\n" % holder, copyright_file)
        # The licence paragraph, its format undone, is the licence's permission and warranty.
        paragraph = copyright_file.split("\nLicense: Expat\n", 1)[1]
        text = "\n".join("" if line == " ." else line[1:] for line in paragraph.splitlines())
        self.assertEqual(text.strip(), licence[licence.index("Permission is hereby"):].strip())

    def test_desktop_entry_and_pictures(self):
        entry = self.path("/usr/share/applications/%s.desktop" % APP_ID)
        if shutil.which("desktop-file-validate"):
            result = subprocess.run(["desktop-file-validate", entry], capture_output=True,
                                    text=True)
            self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertIn("StartupWMClass=Tovrel 95", lines)
        self.assertIn('Exec="/usr/bin/tovrel95-desktop"', lines)
        for name in ("main-window.png", "edit-window.png", "about.png", "confirmation.png"):
            with open(os.path.join(os.environ["TOVREL_SOURCE_DIR"], "docs", name), "rb") as f:
                picture = f.read()
            with open(self.path("/usr/share/doc/tovrel95/screenshots/" + name), "rb") as f:
                self.assertEqual(f.read(), picture, name)

    def test_catalogues_of_every_language(self):
        # Where the programs look for them, relative to /usr/bin; lrelease's files, each
        # beginning with the catalogue format's mark.
        folder = self.path("/usr/share/tovrel95/translations")
        for language in ("de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"):
            with open(os.path.join(folder, "tovrel95_%s.qm" % language), "rb") as f:
                self.assertEqual(f.read(16), bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd"),
                                 language)
            # The help in that language, beside the English one, as the source has it.
            with open(self.path("/usr/share/tovrel95/%s/email.hlp" % language), "rb") as f:
                with open(os.path.join(os.environ["TOVREL_SOURCE_DIR"], "resources", "help",
                                       language, "email.hlp"), "rb") as source:
                    self.assertEqual(f.read(), source.read(), language)

    def test_relations(self):
        depends = package_names(field(self.deb, "Depends"))
        self.assertNotIn("qt6-qpa-plugins", depends, "it holds only a VNC plugin")
        for needed in ("libqt6gui6", "libqt6widgets6", "libsqlite3-0"):
            self.assertIn(needed, depends)
        self.assertEqual(package_names(field(self.deb, "Recommends")),
                         ["libxcursor1", "qt6-translations-l10n", "qt6-wayland"])


def installed_relations():
    """For every installed package, the names it depends on (alternatives included), and
    for every name that an installed package provides, the packages that provide it."""
    out = run("dpkg-query", "--show", "--showformat",
              "${Package}\t${Status}\t${Depends}, ${Pre-Depends}\t${Provides}\n").stdout
    depends, providers = {}, {}
    for line in out.splitlines():
        package, status, relations, provides = line.split("\t")
        if not status.endswith(" installed"):
            continue
        depends[package] = package_names(relations)
        for name in package_names(provides) + [package]:
            providers.setdefault(name, set()).add(package)
    return depends, providers


def closure(names, depends, providers):
    """The installed packages that the names lead to, following Depends and Pre-Depends."""
    seen, todo = set(), list(names)
    while todo:
        for package in providers.get(todo.pop(), ()):
            if package not in seen:
                seen.add(package)
                todo.extend(depends.get(package, ()))
    return seen


def owners(paths):
    """The package that installed each path, as dpkg knows it; None where none did."""
    found = {}
    for path in paths:
        # Debian 12 merges /lib into /usr/lib, while dpkg records the path a package names.
        candidates = [path, os.path.realpath(path)]
        candidates += [c[len("/usr"):] for c in candidates if c.startswith("/usr/")]
        found[path] = None
        for candidate in candidates:
            result = subprocess.run(["dpkg-query", "--search", candidate], capture_output=True,
                                    text=True)
            lines = [l for l in result.stdout.splitlines() if not l.startswith("diversion ")]
            if result.returncode == 0 and lines:
                found[path] = lines[0].split(":")[0].split(",")[0].strip()
                break
    return found


def loaded_libraries(pid):
    with open("/proc/%d/maps" % pid, encoding="utf-8", errors="replace") as f:
        paths = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
    return sorted(p for p in paths if re.search(r"\.so(\.|$)", os.path.basename(p)))


class RunTime(PackageTestCase):
    """Both programs, as the package installs them, run under X. Every library they have
    loaded once their window shows, plugins included, comes from the package's Depends, or
    is one that Qt opens only when it is there: the package may recommend it, and other
    packages of the machine may bring more (Qt's image plugins, say), but with all of those
    hidden the programs still start, so none of them is a missing dependency."""

    def start(self, argv, title, hide=()):
        """Starts the program, waits for its window and answers the libraries it has loaded
        by then. Files in `hide` are covered by an empty file in a mount namespace of the
        program's own, as if their packages were not installed."""
        if hide:
            script = "".join('mount --bind "$0" "%s" && ' % path for path in hide)
            argv = ["unshare", "--mount", "sh", "-c", script + 'exec "$@"', self.empty] + argv
        with tempfile.TemporaryFile(dir=self.work) as stderr:
            process = subprocess.Popen(argv, cwd=self.work, env=self.env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=stderr)
            try:
                windows = lambda: self.x.windows(process.pid, title)
                e2e.wait_until(lambda: windows() or process.poll() is not None, "its window")
                if process.poll() is not None:
                    stderr.seek(0)
                    self.fail("the program ended (status %d) instead of showing its window: %s"
                              % (process.returncode, stderr.read().decode(errors="replace")))
                return loaded_libraries(process.pid)
            finally:
                process.kill()
                process.wait()

    def mount_namespace_problem(self):
        """Why start() cannot hide files here, or None where it can. A mount namespace needs
        the superuser, and a chroot whose root is a mount point; many containers allow none."""
        if shutil.which("unshare") is None:
            return "unshare is missing"
        covered = os.path.join(self.work, "covered")
        with open(covered, "wb") as f:
            f.write(b"seen")
        result = subprocess.run(["unshare", "--mount", "sh", "-c",
                                 'mount --bind "$0" "$1" && [ ! -s "$1" ]', self.empty, covered],
                                capture_output=True, text=True)
        if result.returncode != 0:
            return result.stderr.strip() or "exit status %d" % result.returncode
        return None

    def test_programs_load_only_what_depends_brings(self):
        needs("Xvfb", "xdotool", "dpkg-query")
        depends, providers = installed_relations()
        required = closure(package_names(field(self.deb, "Depends")), depends, providers)
        self.x = e2e.XServer()
        self.addCleanup(self.x.close)
        work = tempfile.TemporaryDirectory(prefix="tovrel95-run-")
        self.addCleanup(work.cleanup)
        self.work = work.name
        self.empty = os.path.join(self.work, "empty")
        open(self.empty, "wb").close()
        self.env = dict(self.x.env)
        # Nothing from the build tree or the desktop may lead Qt to other plugins.
        for name in ("LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH",
                     "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        cases = [("tovrel95", [self.path("/usr/bin/tovrel95")], "Tovrel 95"),
                 ("tovrel95-help", [self.path("/usr/bin/tovrel95-help"),
                                    os.path.join(self.work, "email.hlp")], "Tovrel 95 Help")]
        for program, argv, title in cases:
            with self.subTest(program=program):
                libraries = self.start(argv, title)
                by_package = owners(libraries)
                platform = [p for p in libraries if p.endswith("/platforms/libqxcb.so")]
                self.assertEqual(len(platform), 1, "the X11 platform plugin is loaded")
                self.assertEqual(by_package[platform[0]], "libqt6gui6")
                optional = {path: package for path, package in by_package.items()
                            if package not in required}
                if not optional:
                    continue
                problem = self.mount_namespace_problem()
                if problem:
                    self.skipTest("needs a mount namespace (unshare --mount): %s; to show that "
                                  "the programs do without %s"
                                  % (problem, ", ".join(sorted(set(optional.values())))))
                # Hidden, as if their packages were not installed: the window still shows
                # (start() checks that), and none of them is loaded.
                again = self.start(argv, title, hide=sorted(optional))
                self.assertEqual([p for p in again if p in optional], [])


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--build":
        build(sys.argv[2], sys.argv[3])
    unittest.main()
