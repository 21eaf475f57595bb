#!/usr/bin/env bash
# The Debian package as a distribution checks it: lintian, with its
# informational tags shown, reports no error, no warning and no hardening
# tag; and the executable carries the hardening it was built with: a
# position-independent executable, relocations bound at start and then made
# read-only (BIND_NOW, GNU_RELRO), the stack protector and fortified calls.
# Skipped (status 77) where lintian is not installed.
# Usage: package_lintian.sh BUILD_DIR
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
work=$(mktemp -d /tmp/zandrel-lintian.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
debs=("$work"/package/zandrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "no single package: ${debs[*]}"

# lintian ends with status 0 unless a tag of its --fail-on levels shows.
lintian --display-info --fail-on error,warning "${debs[0]}" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.txt")"
! grep -E '^[EW]: ' "$work/lintian.txt" || fail "lintian reports errors or warnings"
! grep -E '^[EWI]: .*hardening' "$work/lintian.txt" || fail "lintian reports missing hardening"

dpkg-deb -x "${debs[0]}" "$work/root"
executable=$work/root/usr/games/zandrel
[ -x "$executable" ] || fail "the package has no /usr/games/zandrel"
readelf -h "$executable" | grep -q 'Type: *DYN' || fail "the executable is not position-independent"
readelf -d "$executable" | grep -Eq 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' ||
    fail "the executable's relocations are not bound at start"
readelf -lW "$executable" | grep -q GNU_RELRO || fail "the executable has no read-only relocations"
symbols=$(readelf --dyn-syms -W "$executable")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the executable has no stack protector"
fortified=$(grep -Eo ' __[a-z0-9_]+_chk(@| |$)' <<<"$symbols" | grep -v __stack_chk_fail || true)
[ -n "$fortified" ] || fail "the executable calls no fortified function"
cat "$work/lintian.txt"
echo "package lintian: ok"
