#!/bin/sh
# run_suite_test.sh CTEST BUILD_DIR
# Every test of the build runs through run_suite.sh, with a home, XDG folders, a folder for
# temporary files and a session bus of its own that are gone afterwards. The suites that
# read Access files skip none of their cases: they write what they read, or take it from
# the project's own tests/fixtures. A suite that skips a case for want of something is
# counted as skipped, not as passed; a suite that fails fails, whatever it skipped.
set -eu
ctest=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each test's command, as CTest has it.
"$ctest" --test-dir "$build" --show-only=json-v1 >"$work/tests.json"
python3 - "$work/tests.json" "$here/run_suite.sh" <<'EOF_PY' || fail "a test runs without run_suite.sh"
import json, os, sys
tests = json.load(open(sys.argv[1]))["tests"]
runner = os.path.realpath(sys.argv[2])
apart = [t["name"] for t in tests if len(t["command"]) > 2
         and os.path.basename(t["command"][0]) == "sh"
         and os.path.realpath(t["command"][1]) == runner]
others = [t["name"] for t in tests if t["name"] not in apart]
print("without run_suite.sh:", others) if others else None
sys.exit(1 if others or not apart else 0)
EOF_PY

# What a suite sees: fresh, empty folders of its own, not the caller's, removed after.
HOME=/nonexistent sh "$here/run_suite.sh" sh -c '
    for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME \
        XDG_RUNTIME_DIR TMPDIR; do
        eval "folder=\${$name:?$name is not set}"
        case $folder in "$HOME"/* | "$HOME" | "$(dirname "$HOME")"/*) ;; *) exit 1 ;; esac
        [ -d "$folder" ] || exit 2
    done
    [ "$HOME" != /nonexistent ] || exit 3
    [ -z "$(find "$HOME" -type f)" ] || exit 4
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || exit 5
    dirname "$HOME"' >"$work/seen" || fail "the suite's folders are not its own ($?)"
[ ! -e "$(cat "$work/seen")" ] || fail "the suite's folders are left behind"

# The session bus answers at the suite's runtime folder, and stops with the suite. The
# caller's bus is not the suite's.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent sh "$here/run_suite.sh" sh -c '
    case $DBUS_SESSION_BUS_ADDRESS in "unix:path=$XDG_RUNTIME_DIR/bus,"*) ;; *) exit 1 ;; esac
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null || exit 2
    ps -o pid= -o comm= --ppid "$PPID" | awk "\$2 == \"dbus-daemon\" { print \$1 }"' \
    >"$work/bus" || fail "the suite has no session bus of its own ($?)"
[ -n "$(cat "$work/bus")" ] || fail "no dbus-daemon of the suite's own"
! kill -0 "$(cat "$work/bus")" 2>/dev/null || fail "the suite's session bus is left running"

# Without dbus-daemon there is no bus, and libdbus does not start one that would leave its
# address in the home (as it does where dbus-launch is installed).
mkdir "$work/bin"
for tool in sh mktemp mkdir chmod mkfifo tee grep cat dirname rm; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
PATH="$work/bin" sh "$here/run_suite.sh" sh -c "
    [ \"\$DBUS_SESSION_BUS_ADDRESS\" = disabled: ] || exit 1
    $(command -v dbus-send) --session --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId 2>/dev/null && exit 2
    [ ! -e \"\$HOME/.dbus\" ] || exit 3" || fail "a suite without dbus-daemon has a bus ($?)"

# The suites that read Access files need nothing beside the project, so none of them skips.
readers="tst_access_file tst_entry_import tst_access_startup tst_import_entries"
mkdir "$work/tests"
# A test tree of its own that holds the build's tests, so that this run's logs stay out of
# the build's.
printf 'subdirs("%s")\n' "$build" >"$work/tests/CTestTestfile.cmake"
"$ctest" --test-dir "$work/tests" -R "^($(echo "$readers" | tr ' ' '|'))\$" >"$work/out" 2>&1 ||
    { cat "$work/out" >&2; fail "ctest failed"; }
for name in $readers; do
    grep -Eq "Test +#[0-9]+: $name \.+ +Passed" "$work/out" ||
        { cat "$work/out" >&2; fail "$name did not pass with every case run"; }
done

# The exit status CTest is given, for suites as QtTest and unittest report them.
suite() {
    expected=$1
    shift
    status=0
    sh "$here/run_suite.sh" sh -c "$1" >"$work/out" 2>&1 || status=$?
    [ "$status" = "$expected" ] || fail "status $status, not $expected, for: $1"
}
suite 77 "echo 'SKIP   : tst_a::b(row) needs a file'; exit 0"
suite 77 "echo \"test_b (test_a.A.test_b) ... skipped 'needs Xvfb'\"; exit 0"
suite 1 "echo 'SKIP   : tst_a::b() needs a file'; echo 'FAIL!  : tst_a::c() no'; exit 1"
suite 1 "echo \"test_b (test_a.A.test_b) ... skipped 'needs Xvfb'\"; exit 1"
# A skip for another cause than something missing is the suite's own business.
suite 0 "echo 'SKIP   : tst_a::b() a folder is never read-only to the superuser'; exit 0"
