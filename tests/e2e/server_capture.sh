#!/usr/bin/env bash
# What a player hears through a real sound server: the game plays to a
# private PulseAudio server's null sink, whose monitor is recorded. A level's
# piece (a chord held for two seconds, so it repeats again and again) plays
# while an effect sounds twice a second; half-way through a second process
# keeps a core busy. The music may have no silence over 20 ms, idle or
# busy, and no sample may reach full scale: unlike SDL's disk driver, a
# server that is not fed in time plays a hole.
# Usage: server_capture.sh <folder of the built game> [seconds recorded]
source "$(dirname "$0")/xsession.sh" "$1"
source "$(dirname "$0")/pulse_server.sh"
seconds=${2:-40}

python3 "$(dirname "$0")/capture_analysis.py" write-piece "$work/app/ZandrelRes/01.mid"
printf '[Zandrel Options]\nNormalSpeed=40\n' >"$XDG_CONFIG_HOME/Kestrum.ini"
start_pulse_server
# What a player gets: no driver named, so the game plays to the server itself.
unset SDL_AUDIODRIVER

start_game
begin_level
sleep 1 # the music has begun
record_sink "$work/capture.raw"
recording_from=$EPOCHREALTIME
elapsed() { awk -v now="$EPOCHREALTIME" -v from="$recording_from" 'BEGIN { print now - from }'; }

# A busy desktop: a second process spinning on a core, at the game's own
# priority.
keep_busy() {
    timeout "$1" bash -c 'while :; do :; done' &
    background_pids+=("$!")
}

# Selecting and deselecting a corner item sounds an effect twice a second.
busy_from=""
while awk -v t="$(elapsed)" -v end="$seconds" 'BEGIN { exit !(t < end) }'; do
    if [ -z "$busy_from" ] && awk -v t="$(elapsed)" -v half="$((seconds / 2))"         'BEGIN { exit !(t >= half) }'; then
        busy_from=$(elapsed)
        keep_busy $((seconds / 2 + 2))
    fi
    click_at $((10 + 13 + 15)) $((99 + 13 + 15))
    sleep 0.5
done
stop_recording
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its music played"

python3 "$(dirname "$0")/capture_analysis.py" holes "$work/capture.raw" 0.5 "$busy_from" ||
    fail "the music dropped out"
echo "captured through a sound server: no hole, no clipping: ok"
