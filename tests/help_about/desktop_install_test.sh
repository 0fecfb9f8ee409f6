#!/bin/sh
# desktop_install_test.sh CMAKE BUILD_DIR CHECK
# Installs the build into a fresh prefix whose path holds blanks and shell characters, then
# checks one part of the desktop install: entry (the menu entry and icons), metainfo, or
# launcher (the per-user data folder). Exit status 77 means skipped: a tool is missing.
set -eu
cmake=$1
build=$2
check=$3

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || :
        wait "$pid" 2>/dev/null || :
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

app=org.tovrel95.tovrel95
prefix="$work/pre fix;\$(x)'q"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# Starts the installed launcher with the given environment settings and waits, within a
# bound, until the program has made its entry file in the data folder $1.
launch() {
    folder=$1
    shift
    env "$@" QT_QPA_PLATFORM=offscreen "$prefix/bin/tovrel95-desktop" >"$work/run.log" 2>&1 &
    pid=$!
    tries=0
    while [ ! -s "$folder/email.mdb" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] || { cat "$work/run.log" >&2; fail "no entry file in $folder"; }
        kill -0 "$pid" 2>/dev/null || { cat "$work/run.log" >&2; fail "the program ended"; }
        sleep 0.1
    done
    # The launcher became the program, working in the data folder.
    [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the program does not work in $folder"
    kill "$pid"
    wait "$pid" 2>/dev/null || :
    pid=
}

case $check in
entry)
    command -v desktop-file-validate >/dev/null ||
        { echo "SKIP: desktop-file-validate is missing (Debian package desktop-file-utils)"; exit 77; }
    entry="$prefix/share/applications/$app.desktop"
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    # Inside the quotes a dollar sign is written \\$; nothing else in this prefix needs it.
    exec_line=$(printf 'Exec="%s/bin/tovrel95-desktop"' "$prefix" | sed 's/\$/\\\\$/g')
    grep -qxF "$exec_line" "$entry" || fail "no line $exec_line in $entry"
    grep -qx "Icon=$app" "$entry" || fail "no Icon=$app in $entry"
    for icon in 48x48/apps/$app.png scalable/apps/$app.svg; do
        [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "icon $icon is not installed"
    done
    ;;
metainfo)
    command -v appstreamcli >/dev/null ||
        { echo "SKIP: appstreamcli is missing (Debian package appstream)"; exit 77; }
    appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app.metainfo.xml" ||
        fail "appstreamcli validate"
    ;;
launcher)
    home="$work/ho me"
    data="$work/da ta;\$(y)&'z'"
    mkdir -p "$home" "$data/tovrel95"
    # A help file of the user's own stays as it is: the launcher never replaces one.
    echo "my own help" >"$data/tovrel95/email.hlp"
    launch "$data/tovrel95" HOME="$home" XDG_DATA_HOME="$data"
    [ ! -L "$data/tovrel95/email.hlp" ] && [ "$(cat "$data/tovrel95/email.hlp")" = "my own help" ] ||
        fail "the user's email.hlp was replaced"
    [ ! -e "$home/.local" ] || fail "files were made in the home folder"
    # A new data folder gets the entry file and nothing else; F1 shows the installed help.
    launch "$home/.local/share/tovrel95" HOME="$home" XDG_DATA_HOME=
    [ "$(ls -A "$home/.local/share/tovrel95")" = email.mdb ] ||
        fail "the data folder holds more than email.mdb: $(ls -A "$home/.local/share/tovrel95")"
    rm -rf "$home/.local"
    # A relative XDG_DATA_HOME is ignored.
    launch "$home/.local/share/tovrel95" HOME="$home" XDG_DATA_HOME=relative
    ;;
*)
    fail "unknown check $check"
    ;;
esac
