#!/usr/bin/env bash
# Drawing and turn figures of the real window on an X server (Xvfb).
# Targets: ShowCell < 0.3 ms, RedrawBoard < 15 ms, turn overhead < 3 %.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/xvfb.sh"
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME="$work" "$build/bin/window_bench" --benchmark_counters_tabular=true
