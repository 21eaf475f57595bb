#!/usr/bin/env bash
# What a player hears, captured through SDL's disk audio driver: a level
# whose piece ends and repeats while effects sound over it, then the window
# closes. The capture may never reach full scale, the music may have no
# hole at its seams (the test's piece holds a chord to its very end), and
# the exit sound must be there to its last sample, with the window already
# gone while it plays.
# Usage: sound_capture.sh <folder of the built game> [seconds in the level]
source "$(dirname "$0")/xsession.sh" "$1"
seconds=${2:-6}

# Level 1 plays 01.mid: a two-second organ chord, its notes ending with the piece.
python3 "$(dirname "$0")/capture_analysis.py" write-piece "$work/app/ZandrelRes/01.mid"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw"
printf '[Zandrel Options]\nNormalSpeed=40\n' >"$XDG_CONFIG_HOME/Kestrum.ini"

start_game
begin_level

# Selecting and deselecting a corner item sounds an effect twice a second.
for _ in $(seq $((seconds * 2))); do
    click_at $((10 + 13 + 15)) $((99 + 13 + 15))
    sleep 0.5
done

# The close button, then Yes to the question whether to end the game.
click_at $((10 + 463 + 7)) $((10 + 3 + 7))
question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' | head -n1) ||
    fail "no question whether to end the game"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return
for _ in $(seq 20); do
    [ "$(game_windows)" -eq 0 ] && break
    sleep 0.05
done
[ "$(game_windows)" -eq 0 ] || fail "the window stayed on screen after closing"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its exit sound played"
wait_for_exit

python3 "$(dirname "$0")/capture_analysis.py" check "$work/capture.raw" \
    "$work/app/ZandrelRes/02.wav" "$((seconds - 2))"
echo "captured sound: no clipping, no hole at the seams, the exit sound whole: ok"
