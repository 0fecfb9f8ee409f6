#!/bin/sh
# run_suite.sh PROGRAM [ARGUMENT...]
# Runs one test suite as CTest counts it. The suite gets a home and XDG folders of its own,
# made afresh and removed after, so that no test reads or writes the user's. When every case
# that ran passed but one or more skipped because the machine lacks something (QtTest's
# "SKIP" or unittest's "skipped" with a reason beginning "needs "), the exit status is 77,
# which CTest shows as skipped: "Passed" would say that everything ran. A suite with a
# failure fails, whatever else skipped.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tovrel95-suite.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

home=$scratch/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" \
    "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$scratch/runtime"

# The output goes on to CTest as it comes, and is kept to be read at the end.
mkfifo "$scratch/output"
tee "$scratch/log" <"$scratch/output" &
"$@" >"$scratch/output" 2>&1
status=$?
wait
if [ "$status" -eq 0 ] &&
    grep -Eq "^SKIP +: .* needs |\.\.\. skipped 'needs " "$scratch/log"; then
    exit 77
fi
exit "$status"
