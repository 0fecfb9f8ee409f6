#!/bin/sh
# fresh_debian_test.sh SOURCE_DIR CHECK
# The README's two commands, ./run and ./test, on a Debian 12 that has nothing but its
# minimal base (debootstrap --variant=minbase) and the clone. Exit status 77 means skipped.
#
# packages: dpkg-query, apt-get, sudo and make are stand-ins that answer from the package
#   list of such a system (minbase-packages, beside this script) and record what they are
#   asked, so nothing is installed or built; only those and a few shell tools are on PATH.
# chroot: the real thing, when TOVREL_FRESH_DEBIAN names such a system's root folder (made
#   once with `debootstrap --variant=minbase bookworm DIR`; it is copied, never changed):
#   ./test and then ./run, as root in a copy of it, with the network for apt-get; and in a
#   second copy ./run alone and then make package. It prints what each step took.
set -eu
source=$(cd "$1" && pwd)
check=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
mounted=
cleanup() {
    for point in $mounted; do umount "$point" 2>/dev/null || umount -l "$point" || :; done
    # Never into a file system that is still mounted there (the host's /dev, say).
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Stand-ins for the package tools, over a record of what is installed: a bare machine anew.
fake_machine() {
    bin=$work/bin
    rm -rf "$bin"
    mkdir "$bin"
    for tool in sh grep cat dirname basename; do
        ln -s "$(command -v "$tool")" "$bin/$tool"
    done
    cp "$here/minbase-packages" "$work/installed"
    : >"$work/calls"
    cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE
for last; do :; done
if grep -qx -- "$last" "$FAKE/installed"; then
    printf 'install ok installed'
else
    echo "dpkg-query: no packages found matching $last" >&2
    exit 1
fi
EOF
    cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$FAKE/calls"
[ "$1" = install ] || exit 0
for package; do
    case $package in -* | install) ;; *) echo "$package" >>"$FAKE/installed" ;; esac
done
EOF
    cat >"$bin/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$FAKE/calls"
exec "$@"
EOF
    cat >"$bin/make" <<'EOF'
#!/bin/sh
echo "make $*" >>"$FAKE/calls"
EOF
    cat >"$bin/id" <<'EOF'
#!/bin/sh
echo "$FAKE_UID"
EOF
    chmod +x "$bin/dpkg-query" "$bin/apt-get" "$bin/sudo" "$bin/make" "$bin/id"
}

# Runs ./run or ./test of the source tree on the fake machine as user $2 (0 is root), in a
# desktop session (DISPLAY set) unless $3 is "console".
fake_run() {
    display=DISPLAY=:0
    [ "${3:-}" = console ] && display=
    env -i PATH="$work/bin" FAKE="$work" FAKE_UID="$2" $display "$source/$1" >"$work/out" 2>&1
}

asked() {
    grep "^apt-get install" "$work/calls" | tr ' ' '\n' | grep -vx -e apt-get -e install -e '-.*'
}

packages_check() {
    fake_machine
    grep -qx make "$work/installed" && fail "the minimal package list already holds make"

    # As root on the bare machine: the package list is brought up to date, every missing
    # package is asked for in one install, and only then does make do the work.
    fake_run test 0 || { cat "$work/out" >&2; fail "./test ended with an error"; }
    grep -qx "apt-get update -qq" "$work/calls" || fail "no apt-get update before the install"
    [ "$(grep -c "^apt-get install" "$work/calls")" = 1 ] || fail "not one apt-get install"
    for needed in make cmake g++ qt6-base-dev mdbtools-dev python3 xvfb; do
        asked | grep -qx "$needed" || fail "./test does not ask for $needed"
    done
    for present in $(asked); do
        grep -qx "$present" "$here/minbase-packages" && fail "asks for $present, which is there"
    done
    [ "$(tail -n 1 "$work/calls")" = "make test" ] || fail "make test does not come last"
    grep -q "^sudo" "$work/calls" && fail "root went through sudo"

    # Everything is there now: nothing more is installed, and ./run goes straight to make.
    : >"$work/calls"
    fake_run run 0 || { cat "$work/out" >&2; fail "./run ended with an error"; }
    [ "$(cat "$work/calls")" = "make run" ] || fail "./run on a ready machine: $(cat "$work/calls")"

    # ./run asks only for what running needs, through sudo when not root.
    fake_machine
    fake_run run 1000 || { cat "$work/out" >&2; fail "./run through sudo ended with an error"; }
    asked | grep -qx make || fail "./run does not ask for make"
    asked | grep -qx xvfb && fail "./run asks for a package only the tests need"
    grep -q "^sudo apt-get install" "$work/calls" || fail "a user's install does not use sudo"
    [ "$(tail -n 1 "$work/calls")" = "make run" ] || fail "make run does not come last"

    # On a console, ./run says that the program needs a desktop session, and neither
    # installs nor builds anything; ./test needs none.
    fake_machine
    fake_run run 0 console && fail "./run on a console reported success"
    grep -q "needs a graphical desktop session" "$work/out" ||
        fail "./run on a console does not say why: $(cat "$work/out")"
    [ ! -s "$work/calls" ] || fail "./run on a console went on: $(cat "$work/calls")"
    fake_run test 0 console || { cat "$work/out" >&2; fail "./test on a console failed"; }

    # A user without sudo is told what to do, and nothing runs.
    fake_machine
    rm "$work/bin/sudo"
    fake_run run 1000 && fail "./run without sudo reported success"
    grep -q "root" "$work/out" || fail "no word about root: $(cat "$work/out")"
    [ ! -s "$work/calls" ] || fail "ran without sudo: $(cat "$work/calls")"

    # The README's two commands are these scripts, and CI runs the one for the tests first,
    # as it stands, before its own checks.
    commands=$(awk '/^## Two commands/ { on = 1 } on && /^```sh$/ { block = 1; next }
                    block && /^```$/ { exit } block { print $1 }' "$source/README.md")
    [ "$commands" = "$(printf './run\n./test')" ] || fail "the README's commands: $commands"
    first=$(grep -v '^[[:space:]]*#' "$source/.ci/run" | grep -m 1 '\./')
    case "$first" in
    ./test | *" ./test" | *" ./test || "*) ;;
    *) fail ".ci/run does not begin with ./test: $first" ;;
    esac
}

# A fresh copy of the minimal system in folder $1 with the clone in /usr/src/tovrel95, its
# root a mount point of its own (as a booted system's is, so that mount namespaces work in
# it) and /proc, /sys and /dev from the host.
fresh_system() {
    root=$1
    cp -a "$TOVREL_FRESH_DEBIAN" "$root"
    mount --bind "$root" "$root"
    mounted="$root $mounted"
    # What is mounted below it stays out of the host's other mount points.
    mount --make-private "$root"
    chroot "$root" dpkg-query -W make >/dev/null 2>&1 && fail "the system already has make"
    mkdir "$root/usr/src/tovrel95"
    (cd "$source" && git ls-files -co --exclude-standard | tar -cf - -T -) |
        tar -xf - -C "$root/usr/src/tovrel95"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    for point in proc sys dev dev/pts; do
        mount --bind "/$point" "$root/$point"
        mounted="$root/$point $mounted"
    done
    measure
    base_packages=$packages base_fetched=$fetched base_disk=$disk
    started=$(date +%s)
}

in_chroot() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        JOBS="${JOBS:-8}" sh -c 'cd /usr/src/tovrel95 && eval "$1"' sh "$1"
}

# What the system holds: installed packages, MiB of packages that apt fetched, MiB on disk
# (the clone, its build and those downloads left out).
measure() {
    packages=$(chroot "$root" dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii')
    fetched=$(du -sm "$root/var/cache/apt/archives" | cut -f 1)
    disk=$(du -smx --exclude="$root/usr/src/tovrel95" --exclude="$root/var/cache/apt" "$root" |
        cut -f 1)
}

# What a step took, for the README, from the minimal system on.
took() {
    measure
    echo "$1: $(($(date +%s) - started)) s, $((packages - base_packages)) packages" \
        "($((fetched - base_fetched)) MiB fetched), $((disk - base_disk)) MiB more on disk"
}

chroot_check() {
    [ -n "${TOVREL_FRESH_DEBIAN:-}" ] ||
        { echo "SKIP: set TOVREL_FRESH_DEBIAN to a minimal Debian 12 root folder"; exit 77; }
    [ "$(id -u)" = 0 ] || { echo "SKIP: the chroot needs the superuser"; exit 77; }
    command -v git >/dev/null || { echo "SKIP: git is missing, to copy the clone"; exit 77; }

    fresh_system "$work/tested"
    in_chroot ./test || fail "./test failed in the fresh system"
    took "./test"
    # ./run starts the program, which stays until it is ended; it makes its entry file.
    in_chroot "QT_QPA_PLATFORM=offscreen timeout 60 ./run" && fail "./run ended by itself"
    [ -s "$root/usr/src/tovrel95/build/run/email.mdb" ] || fail "./run did not start the program"

    # A user who only runs it: ./run on a system of its own builds and starts the program,
    # which stays; then make package, as the README says, builds the Debian package.
    fresh_system "$work/run"
    in_chroot 'QT_QPA_PLATFORM=offscreen setsid ./run & run=$!
        running() { ! grep -qs "^[0-9]* ([^)]*) [ZX]" /proc/$run/stat && [ -e /proc/$run ]; }
        while [ ! -s build/run/email.mdb ]; do
            running || exit 1
            sleep 1
        done
        sleep 2
        running && kill -TERM -$run' || fail "./run did not start the program, or it ended"
    took "./run"
    in_chroot "make package" || fail "make package failed after ./run"
    ls "$root/usr/src/tovrel95/build/"tovrel95_*.deb >/dev/null || fail "make package made no package"
    took "./run and make package"
}

case $check in
packages) packages_check ;;
chroot) chroot_check ;;
*) fail "unknown check $check" ;;
esac
