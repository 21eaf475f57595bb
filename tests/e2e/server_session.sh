#!/usr/bin/env bash
# A game played through a real sound server, as a player hears it, while the
# server misbehaves as desktops' servers do. The game plays to a private
# server (ZANDREL_SOUND_SERVER: pulseaudio, or pipewire with WirePlumber and
# its PulseAudio service) whose null sink's monitor is recorded.
#
# The server is stopped (kill -STOP: a hung or suspended server) for 5 s at
# a time: at "Press F2 to start", with the device at rest, when F2 starts a
# game; at the level announcement, when closing it starts the music; in a
# game, when F2 and Yes start another with the new-game sound; during the
# level's music, with effects; and during the close. Then it is killed and
# started again at the same socket. Each time the window must keep answering
# (pings as a window manager sends them; no wait over 300 ms beyond the
# new-game sound's own wait, its length and 250 ms), the sound must come
# back by itself within 2 s of the server's return (recorded from the
# server's sink), the process must end within the exit sound's length and
# 0.5 s of the close, and nothing the game keeps may change but its
# settings, which still hold what they held.
#
# After the faults the level's music is recorded while an effect sounds
# twice a second; for the second half a second process keeps one processor
# busy. Level 1 plays the last four bars of its own piece, every instrument
# set as the piece sets it, so that the piece's own ending goes on from
# their first bar every 8.9 s and each half of the recording crosses that
# repeat. Everything runs on two processors, a modest desktop's, whatever
# the machine has (with both kept busy a two-core virtual machine stalls as
# a whole for up to 100 ms, which no sound output rides out within its
# 30 ms delay). The music may have no silence over 20 ms, idle or busy, and
# no sample may reach full scale. Run as root, the game runs as an
# ordinary player, whose threads get no priority of root's; the server keeps
# the raised priority that a desktop gives its sound server.
#
# Every figure is printed; the test fails at the end if any is out of bounds.
# Usage: server_session.sh <folder of the built game> <window_ping> [seconds of music recorded]
source "$(dirname "$0")/xsession.sh" "$1"
window_ping=$2
source "$(dirname "$0")/sound_server.sh"
source "$(dirname "$0")/../install/player.sh"
analysis="$(dirname "$0")/capture_analysis.py"

piece_seconds=$(python3 "$analysis" last-bars "$work/app/ZandrelRes/01.mid" 4)
record_seconds=${3:-24}
# The first half second of the recording is not judged.
[ "$(awk -v half="$record_seconds" -v piece="$piece_seconds" 'BEGIN { print (half / 2 - 0.5 > piece) }')" = 1 ] ||
    fail "half of $record_seconds s of recording holds no repeat of a piece of $piece_seconds s"
wave_ms() { python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(w.getnframes() * 1000 // w.getframerate())' "$1"; }
exit_ms=$(wave_ms "$work/app/ZandrelRes/02.wav")
# The new-game sound holds the window by design: at most its length and
# 250 ms, beyond which the window may stall no longer than elsewhere.
new_game_wait_ms=$(($(wave_ms "$work/app/ZandrelRes/03.wav") + 250))
fault_seconds=5
stall_bound_ms=300
return_bound_ms=2000

# Two processors of the machine's, or all it has.
source "$(dirname "$0")/processors.sh"
taskset -pc "$(allowed_processors | head -n2 | paste -sd,)" $$ >/dev/null

mkdir -p "$home/config"
printf '[Zandrel Options]\nNormalSpeed=40\n' >"$home/config/Kestrum.ini"
give_to_player "$home/config" "$work/app"
start_sound_server
# What the game keeps, but its settings, which it writes at the close.
kept() {
    find "$home" "$work/app" -type f ! -name Kestrum.ini ! -path "$home/runtime/*" -print0 |
        sort -z | xargs -0 -r md5sum 2>/dev/null || true
}

# What a player gets: no driver named, so the game plays to the server itself.
game_launcher=(as_player env -u SDL_AUDIODRIVER HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data")
start_game

problems=()
figures=()
check_at_most() { # what, measured, bound
    figures+=("$1: $2 ms (at most $3)")
    if [ "$2" = never ] || [ "$2" -gt "$3" ]; then problems+=("$1: $2 ms, more than $3"); fi
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The window's longest wait while the server is stopped for the fault's
# time; the steps run meanwhile, the server goes on afterwards.
stalled() { # what, allowed beyond the bound, steps...
    local what=$1 beyond=$2
    shift 2
    stop_server
    "$window_ping" "$window" "$fault_seconds" >"$work/stall" &
    local ping_pid=$!
    "$@"
    wait "$ping_pid"
    continue_server
    check_at_most "window stall, $what" "$(cat "$work/stall")" $((stall_bound_ms + beyond))
}

# When the sink is heard again after the server's return: the level's
# music, by itself, with nothing else played that would want the device.
sound_returns() { # what
    local from
    from=$(now_ms)
    record_sink "$work/return.raw"
    sleep 3
    stop_recording
    local wall
    wall=$(awk -v ms=$(($(now_ms) - from)) 'BEGIN { print ms / 1000 }')
    check_at_most "music again, $1" "$(python3 "$analysis" first-sound "$work/return.raw" "$wall")" \
        "$return_bound_ms"
}

key_after() { sleep "$1"; xdotool key "$2"; }
press_start() { focus_window "$window" "the main window"; key_after 0.5 F2; sleep 0.3; }

# Waits up to ten seconds until the device rests, as it does a second
# after the last sound between games: the game's output, once at the
# server, has gone again, or (unless it must have played) none has come
# for 1.5 s, as when the sound it wanted was given up during a stop.
comes_to_rest() { # where, [played]
    local seen="" quiet=0
    for _ in $(seq 100); do
        if [ -n "$(pactl list short sink-inputs)" ]; then
            seen=1 quiet=0
        elif [ -n "$seen" ]; then
            return 0
        else
            quiet=$((quiet + 1))
            [ -n "${2:-}" ] || [ "$quiet" -lt 15 ] || return 0
        fi
        sleep 0.1
    done
    [ -n "$seen" ] || fail "the game played nothing to the server $1"
    fail "the device never came to rest $1"
}

# At "Press F2 to start" the device rests once the start-up sound has played.
comes_to_rest 'at "Press F2 to start"' played
stalled "F2 at rest" "$new_game_wait_ms" press_start
wait_for_second_window "the level announcement"
# The announcement is modal; the device rests once the new-game sound has
# played or been given up, and closing the announcement starts the level
# and its music.
comes_to_rest "at the level announcement"
stalled "closing the level announcement" 0 key_after 0.5 Return
wait_for_one_window "the announcement to close"
sleep 1
# F2 in a game asks whether to give it up; Yes starts a new one.
start_again() { press_start; xdotool key y; sleep 0.3; }
stalled "F2 and Yes in a game" "$new_game_wait_ms" start_again
wait_for_second_window "the new level announcement"
xdotool key Return
wait_for_one_window "the announcement to close"
# The game given up has been written to the high scores; from here on
# nothing the game keeps may change.
kept_before=$(kept)
sleep 1
# Selecting or deselecting a corner item sounds an effect; a game that has
# ended meanwhile is told as such, with its output.
click_item() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its music played"
    click_at $((10 + 13 + 15)) $((99 + 13 + 15))
}
clicking() { for _ in 1 2 3 4 5 6; do click_item; sleep 0.5; done; }
stalled "music and effects" 0 clicking
sound_returns "after the stop"
restart_server
sound_returns "after a restart"

# The music across its repeats, idle and then busy.
record_sink "$work/capture.raw"
recording_from=$(now_ms)
busy_from=""
while [ $(($(now_ms) - recording_from)) -lt $((record_seconds * 1000)) ]; do
    if [ -z "$busy_from" ] && [ $(($(now_ms) - recording_from)) -ge $((record_seconds * 500)) ]; then
        busy_from=$(awk -v ms=$(($(now_ms) - recording_from)) 'BEGIN { print ms / 1000 }')
        timeout $((record_seconds / 2 + 2)) bash -c 'while :; do :; done' &
        background_pids+=("$!")
    fi
    click_item
    sleep 0.5
done
stop_recording
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its music played"
python3 "$analysis" holes "$work/capture.raw" 0.5 "$busy_from" || problems+=("the music dropped out")

# The close button, then Yes to the question whether to end the game, with
# the server stopped: the window goes at once, the process after its exit
# sound at the latest.
stop_server
click_at $((10 + 463 + 7)) $((10 + 3 + 7))
question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' | head -n1) ||
    fail "no question whether to end the game"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return
closed_at=$(now_ms)
for _ in $(seq 1000); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.02
done
exit_after=$(($(now_ms) - closed_at))
continue_server
check_at_most "exit after the close, server stopped" "$exit_after" $((exit_ms + 500))
wait_for_exit

kept_after=$(kept)
[ "$kept_after" = "$kept_before" ] ||
    problems+=("a file the game keeps changed: $(diff <(echo "$kept_before") <(echo "$kept_after") | grep '^[<>]' | tr '\n' ' ' || true)")
grep -q '^Sound=1' "$home/config/Kestrum.ini" && grep -q '^Music=1' "$home/config/Kestrum.ini" ||
    problems+=("the settings lost what they held: $(tr '\n' ' ' <"$home/config/Kestrum.ini")")

echo "through $server_kind ($(pactl info | sed -n 's/^Server Name: //p')):"
printf '  %s\n' "${figures[@]}"
[ ${#problems[@]} -eq 0 ] || fail "$(printf '%s; ' "${problems[@]}")"
echo "the game rode out a stopped and a restarted $server_kind server, and its music had no hole: ok"
