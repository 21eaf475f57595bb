#!/usr/bin/env bash
# What a player hears through a real sound server: the game plays to a
# private PulseAudio server's null sink, whose monitor is recorded. The
# first level's own piece plays for longer than it lasts, so the recording
# crosses its repeat, while an effect sounds twice a second; for the second
# half a second process keeps one processor busy. Everything runs on two
# processors, a modest desktop's, whatever the machine has (with both kept
# busy a two-core virtual machine stalls as a whole for up to 100 ms, which
# no sound output rides out within its 30 ms delay). The music may have no
# silence over 20 ms, idle or busy, and no sample may reach full scale:
# unlike SDL's disk driver, a server that is not fed in time plays a hole.
# Run as root, the game runs as an ordinary player, whose threads get no
# priority of root's; the server keeps the raised priority that a desktop
# gives its sound server.
# Usage: server_capture.sh <folder of the built game> [seconds recorded]
source "$(dirname "$0")/xsession.sh" "$1"
source "$(dirname "$0")/pulse_server.sh"
source "$(dirname "$0")/../install/player.sh"

piece="$work/app/ZandrelRes/01.mid"
piece_seconds=$(python3 "$(dirname "$0")/capture_analysis.py" piece-seconds "$piece")
seconds=${2:-$(awk -v piece="$piece_seconds" 'BEGIN { printf "%d", piece + 10 }')}

# Two processors of the machine's, or all it has.
processors=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' | head -n2 | paste -sd,)
taskset -pc "$processors" $$ >/dev/null

mkdir -p "$home/config"
printf '[Zandrel Options]\nNormalSpeed=40\n' >"$home/config/Kestrum.ini"
give_to_player "$home/config" "$work/app"
start_pulse_server

# What a player gets: no driver named, so the game plays to the server itself.
game_launcher=(as_player env -u SDL_AUDIODRIVER HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data")
start_game
begin_level
sleep 1 # the music has begun
record_sink "$work/capture.raw"
recording_from=$EPOCHREALTIME
elapsed() { awk -v now="$EPOCHREALTIME" -v from="$recording_from" 'BEGIN { print now - from }'; }

# A busy desktop: a second process spinning on a processor, at the game's
# own priority.
keep_busy() {
    timeout "$1" bash -c 'while :; do :; done' &
    background_pids+=("$!")
}

# Selecting and deselecting a corner item sounds an effect twice a second.
busy_from=""
while awk -v t="$(elapsed)" -v end="$seconds" 'BEGIN { exit !(t < end) }'; do
    if [ -z "$busy_from" ] && awk -v t="$(elapsed)" -v half="$((seconds / 2))" 'BEGIN { exit !(t >= half) }'; then
        busy_from=$(elapsed)
        keep_busy $((seconds - seconds / 2 + 2))
    fi
    click_at $((10 + 13 + 15)) $((99 + 13 + 15))
    sleep 0.5
done
stop_recording
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its music played"

python3 "$(dirname "$0")/capture_analysis.py" holes "$work/capture.raw" 0.5 "$busy_from" ||
    fail "the music dropped out"
echo "captured ${seconds} s of the ${piece_seconds} s piece through a sound server: no hole, no clipping: ok"
