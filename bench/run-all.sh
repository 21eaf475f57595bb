#!/usr/bin/env bash
# Runs every benchmark and prints each figure beside its target.
set -euo pipefail
build=${1:-build}
bin="$build/bin"

echo "== Board rules (targets: FindMoves with list < 5 us, count only < 1 us, level generation < 50 us median)"
"$bin/rules_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2

echo "== Sound (target: opening a level's MIDI piece takes the user interface under one frame, 16 ms; the synthesiser builds once, on its own thread)"
SDL_AUDIODRIVER=dummy "$bin/sound_bench"
echo "== Pictures (a level's background decoded)"
"$bin/picture_bench"

echo "== Settings file (target: writing the settings over a file with 100,000 duplicate sections well under a second)"
"$bin/settings_bench"

echo "== startup"
bash bench/window/startup.sh "$build"
echo "== level, through a sound server as a player hears it with each bank, and through SDL's silent driver"
for bank in fluidr3 timgm6mb; do
    SOUND=server BANK=$bank bash bench/window/level.sh "$build"
done
SOUND=dummy bash bench/window/level.sh "$build"
echo "== drawing"
bash bench/window/drawing.sh "$build"

echo "== sound capture (40 s of a level whose piece repeats every 2 s under effects: no full scale, no hole at the seams, the exit sound whole)"
bash tests/e2e/sound_capture.sh "$bin" 40

for server in pulseaudio pipewire; do
    echo "== effect latency through $server (target: an effect reaches a sound server within 30 ms of its event)"
    ZANDREL_SOUND_SERVER=$server bash bench/sound/effect_latency.sh "$build"
done

# The test suite hears level 1's last four bars; here the whole piece of 71 s
# (its 32 bars), so each half of 150 s recorded crosses its repeat.
for server in pulseaudio pipewire; do
    echo "== a game through a private $server server (level 1's whole piece across its repeat, under effects, the second half with one processor kept busy: no hole over 20 ms, no full scale; the server stopped and restarted: the window answers within 300 ms, the sound is back within 2 s, the process ends within the exit sound and 0.5 s)"
    ZANDREL_SOUND_SERVER=$server bash tests/e2e/server_session.sh "$bin" "$bin/window_ping" 150 32
done
