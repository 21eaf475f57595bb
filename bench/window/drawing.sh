#!/usr/bin/env bash
# Drawing and turn figures of the real window on an X server (Xvfb).
# Targets: ShowCell < 0.3 ms, RedrawBoard < 15 ms, turn overhead < 3 %.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d /tmp/zandrel-bench.XXXXXX)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME="$work" "$build/bin/window_bench" --benchmark_counters_tabular=true
