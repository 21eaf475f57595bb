#!/usr/bin/env bash
# Started where there is no desktop session (no X11, no Wayland), the game
# says in one line that it needs one and ends with status 1.
set -uo pipefail
game=$1/Zandrel
work=$(mktemp -d /tmp/zandrel-nodisplay.XXXXXX)
trap 'rm -rf "$work"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work" \
    SDL_AUDIODRIVER=dummy timeout 20 "$game" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status, wanted 1; stderr:"; cat "$work/err"; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: stderr is not one line:"; cat "$work/err"; exit 1; }
grep -q 'needs a graphical desktop session' "$work/err" ||
    { echo "FAIL: stderr says:"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: printed on standard output"; exit 1; }
echo "no display: $(cat "$work/err")"
