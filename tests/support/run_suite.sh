#!/bin/sh
# run_suite.sh PROGRAM [ARGUMENT...]
# Runs one test suite as CTest counts it. The suite gets a home, XDG folders, a folder for
# temporary files and a session bus of its own, made afresh and removed after, so that no
# test reads or writes the user's, and a run leaves nothing behind in /tmp or in a home
# (a bus that libdbus would otherwise start on demand leaves a file in the home it finds,
# and a daemon running). When every case that ran passed but one or more skipped because
# the machine lacks something (QtTest's "SKIP" or unittest's "skipped" with a reason
# beginning "needs "), the exit status is 77, which CTest shows as skipped: "Passed" would
# say that everything ran. A suite with a failure fails, whatever else skipped.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tovrel95-suite.XXXXXX") || exit 1
bus=
end() {
    if [ -n "$bus" ]; then
        kill "$bus" 2>/dev/null
        wait "$bus"
    fi
    # Never into a file system mounted below it, as a suite killed in the middle may leave.
    rm -rf --one-file-system "$scratch"
}
trap end EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

home=$scratch/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" \
    "$scratch/runtime" "$scratch/tmp"
chmod 700 "$scratch/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
# The programs speak the desktop's language; the tests read their English words, so they run
# under a locale of no language. A test of another language sets its own.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# The session bus, its socket in the runtime folder. Where there is no dbus-daemon there is
# no bus at all: an address that libdbus cannot use keeps it from starting one of its own.
unset DBUS_SESSION_BUS_PID DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE AT_SPI_BUS_ADDRESS
if command -v dbus-daemon >/dev/null; then
    mkfifo "$scratch/bus"
    dbus-daemon --config-file="$here/session-bus.conf" --nofork --print-address=3 \
        3>"$scratch/bus" 2>"$scratch/bus.log" </dev/null &
    bus=$!
    read -r address <"$scratch/bus" || {
        echo "run_suite.sh: the session bus did not start" >&2
        cat "$scratch/bus.log" >&2
        exit 1
    }
    export DBUS_SESSION_BUS_ADDRESS="$address"
else
    export DBUS_SESSION_BUS_ADDRESS=disabled:
fi

# The output goes on to CTest as it comes, and is kept to be read at the end.
mkfifo "$scratch/output"
tee "$scratch/log" <"$scratch/output" &
tee=$!
"$@" >"$scratch/output" 2>&1
status=$?
wait "$tee"
if [ "$status" -eq 0 ] &&
    grep -Eq "^SKIP +: .* needs |\.\.\. skipped 'needs " "$scratch/log"; then
    exit 77
fi
exit "$status"
