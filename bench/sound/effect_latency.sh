#!/usr/bin/env bash
# The time from an effect's event to its sound, through a private sound
# server as a player's desktop has one (ZANDREL_SOUND_SERVER: pulseaudio or
# pipewire). The sink's monitor is recorded at the sink's own rate, so the
# recording adds no conversion of its own to the figures. Target: within
# 30 ms.
# Usage: effect_latency.sh <build folder> [rounds]
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/../../tests/e2e/xsession.sh" ""
source "$(dirname "$0")/../../tests/e2e/sound_server.sh"
start_sound_server
unset SDL_AUDIODRIVER # what a player gets: the game plays to the server itself
"$build/bin/effect_latency" "${2:-40}" \
    "parec --device=$pulse_sink.monitor --format=s16le --rate=$sink_rate --channels=2 --raw --latency-msec=2 2>/dev/null"
