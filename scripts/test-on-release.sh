#!/usr/bin/env bash
# Tests the game on another Debian release than the machine's, as a new user
# of that release would: a fresh root of the release, made with debootstrap
# from the archive this machine uses, gets a copy of the source tree; there
# the release's own packages are installed, the given make targets run, the
# Debian package is made, installed with apt, and the installed game is
# started. Prints the time of each step.
# Usage: test-on-release.sh SUITE WORK_DIR CACHE_DIR [MAKE_TARGET...]
#   SUITE       the release's code name (trixie, bookworm)
#   WORK_DIR    a build folder that holds the root (made anew each run)
#   CACHE_DIR   keeps the release's base root as a tarball, and the packages
#               installed into it, so that a second run fetches neither
#   MAKE_TARGET run in the root before the package is made (default: test)
# Needs root: it makes a root file system and mounts /proc, /sys, /dev/pts
# and a tmpfs at /dev/shm in it, all undone on exit, also when a step fails.
set -euo pipefail
if [ $# -lt 3 ]; then
    echo "usage: test-on-release.sh SUITE WORK_DIR CACHE_DIR [MAKE_TARGET...]" >&2
    exit 2
fi
suite=$1
work=$(realpath -m "$2")
cache=$(realpath -m "$3")
shift 3
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(test)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
root=$work/root
base=$cache/$suite-base.tar
debs=$cache/$suite-debs

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ "$(id -u)" -eq 0 ] || fail "a $suite root needs root rights (mount, chroot): run as root"

# The Debian archive and its security archive as this machine's apt sources
# name them (one-line or deb822 form), so the root comes from the same place.
source_files() {
    find /etc/apt/sources.list /etc/apt/sources.list.d -maxdepth 1 -type f \
        \( -name '*.list' -o -name '*.sources' \) 2>/dev/null
}
archive_address() { # the archive's last path component: debian, debian-security
    local files
    mapfile -t files < <(source_files)
    [ ${#files[@]} -gt 0 ] || return 0
    grep -hE '^[[:space:]]*(deb[[:space:]]|URIs:)' "${files[@]}" |
        grep -oE "(https?|file)://[^[:space:]]*/$1/?([[:space:]]|\$)" | head -n1 |
        sed 's/[[:space:]]*$//; s:/$::'
}
archive=$(archive_address debian)
security=$(archive_address debian-security)
[ -n "$archive" ] || fail "no Debian archive in /etc/apt/sources.list*: cannot make a $suite root"

# Everything still mounted below the root, deepest first.
mounts_below_root() {
    awk -v root="$root/" 'index($2 "/", root) == 1 { print $2 }' /proc/self/mounts | sort -r
}
# Ends what still runs in the root (a test's X server, a D-Bus daemon), then
# undoes every mount made for it.
release_root() {
    local pid
    for pid in /proc/[0-9]*; do
        if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
            kill -KILL "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    local mount
    for mount in $(mounts_below_root); do
        umount "$mount" 2>/dev/null || umount --lazy "$mount" ||
            echo "WARNING: could not unmount $mount" >&2
    done
}
trap release_root EXIT

# --- the base root, fetched once ---
mkdir -p "$cache" "$work"
if [ ! -s "$base" ]; then
    echo "== fetching a $suite base root from $archive"
    fresh=$cache/$suite-base.new
    rm -rf "$fresh"
    if ! debootstrap --variant=minbase "$suite" "$fresh" "$archive" >"$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log" >&2
        rm -rf "$fresh"
        fail "cannot make a $suite root with debootstrap from $archive (log: $cache/debootstrap.log)"
    fi
    tar -C "$fresh" -cf "$base.new" . && mv "$base.new" "$base"
    rm -rf "$fresh"
fi

# --- a fresh root from it ---
release_root
[ -z "$(mounts_below_root)" ] || fail "still mounted below $root: $(mounts_below_root)"
rm -rf "$root"
mkdir -p "$root" "$debs"
tar -C "$root" -xf "$base"
{
    echo "deb $archive $suite main"
    echo "deb $archive $suite-updates main"
    [ -z "$security" ] || echo "deb $security $suite-security main"
} >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# Services never start while packages install in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount --bind "$debs" "$root/var/cache/apt/archives"

# The source tree without its build folders, caches and packages.
mkdir -p "$root/src/zandrel"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude=./.cache \
    --exclude='./zandrel_*.deb' -cf - . | tar -C "$root/src/zandrel" -xf -

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive /bin/bash -c "cd /src/zandrel && $1"
}

# --- the steps, timed ---
timings=()
step() {
    local name=$1 started=$SECONDS
    echo "== $suite: $name"
    in_root "$2" || fail "$suite: $name failed"
    timings+=("$(printf '%-28s %5d s' "$name" $((SECONDS - started)))")
}
summary() {
    echo "== $suite: times"
    printf '  %s\n' "${timings[@]}"
}
trap 'summary; release_root' EXIT

# make itself is all a new user installs by hand; the make targets install
# the rest.
step "upgrade the base, add make" \
    "apt-get update -qq && apt-get -y -qq dist-upgrade >/dev/null && apt-get -y -qq install make >/dev/null"
# The build output is kept and searched: no compiler warning on any release.
for target in "${targets[@]}"; do
    step "make $target" "set -o pipefail; make $target 2>&1 | tee -a /src/build.log"
done
step "make package" "set -o pipefail; make package 2>&1 | tee -a /src/build.log"
if grep -E ': warning: |CMake Warning|CMake Deprecation Warning' "$root/src/build.log" \
    >"$work/warnings.log"; then
    cat "$work/warnings.log" >&2
    fail "$suite: the build printed warnings"
fi
step "apt install the package" "apt-get install -y -qq ./zandrel_*.deb >/dev/null"
step "the installed game" "bash tests/install/installed_game.sh"
step "tidy the package cache" "apt-get -qq autoclean"
echo "== $suite: all passed"
