#!/bin/sh
# skips_test.sh CTEST BUILD_DIR
# With the shared Access fixtures taken away (TOVREL_FIXTURES naming an empty folder), the
# suites that read them are counted by CTest as skipped, not as passed; a suite that skips
# nothing still passes, and a suite that fails fails, whatever it skipped.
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

# The suites that read the fixtures.
readers="tst_access_file tst_entry_import tst_access_startup tst_import_entries e2e_access"
mkdir "$work/empty" "$work/tests"
# A test tree of its own that holds the build's tests, so that this run's logs stay out of
# the build's.
printf 'subdirs("%s")\n' "$build" >"$work/tests/CTestTestfile.cmake"
TOVREL_FIXTURES="$work/empty" "$ctest" --test-dir "$work/tests" \
    -R "^($(echo "$readers" | tr ' ' '|')|tst_entry_file)\$" >"$work/out" 2>&1 ||
    { cat "$work/out" >&2; fail "ctest failed"; }
for name in $readers; do
    grep -Eq "Test +#[0-9]+: $name \.+\*\*\*Skipped" "$work/out" ||
        { cat "$work/out" >&2; fail "$name is not reported as skipped"; }
done
grep -Eq "Test +#[0-9]+: tst_entry_file \.+ +Passed" "$work/out" ||
    { cat "$work/out" >&2; fail "tst_entry_file, which needs no fixtures, did not pass"; }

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
