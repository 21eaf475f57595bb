#!/usr/bin/env bash
# Runs every benchmark and prints each figure beside its target.
set -euo pipefail
build=${1:-build}
bin="$build/bin"

echo "== Board rules (targets: FindMoves with list < 5 us, count only < 1 us, level generation < 50 us median)"
"$bin/rules_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2

echo "== Media (target: opening a level's MIDI piece takes the user interface under one frame, 16 ms; the synthesiser builds once, on its own thread)"
SDL_AUDIODRIVER=dummy "$bin/media_bench"

for script in bench/window/startup.sh bench/window/level.sh bench/window/drawing.sh; do
    echo "== $(basename "$script" .sh)"
    bash "$script" "$build"
done

echo "== sound capture (40 s of a level whose piece repeats every 2 s under effects: no full scale, no hole at the seams, the exit sound whole)"
bash tests/e2e/sound_capture.sh "$bin" 40
