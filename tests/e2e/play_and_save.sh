#!/usr/bin/env bash
# A player starts a game with F2, answers the level announcement, makes the
# first listed move by two clicks on the board (or, with "drag", by dragging
# the item onto its neighbour) and saves with Ctrl+S; the saved file holds
# exactly the record the rules compute for that turn, and the progress gauge
# shows its first step.
source "$(dirname "$0")/xsession.sh" "$1"
way=${3:-click}
expected=$("$2")
read -r row1 col1 row2 col2 <<<"$(head -n1 <<<"$expected")"
record=$(tail -n1 <<<"$expected")

cell_x() { echo $((10 + 13 + 40 * ($1 - 1) + 15)); }
cell_y() { echo $((99 + 13 + 40 * ($1 - 1) + 15)); }

# A quick game: the animation pauses follow the settings' speed.
printf '[Zandrel Options]\nNormalSpeed=40\nMusic=0\n' >"$XDG_CONFIG_HOME/Kestrum.ini"
start_game
announce_level
# The faces and the dialog's pictures are the game's own: no image plugin is
# loaded to read them.
plugins=$(grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$game_pid/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plugins loaded: $plugins"
xdotool key Return
wait_for_one_window "the announcement to close"

if [ "$way" = drag ]; then
    read -r wx wy _ _ < <(window_geometry)
    x1=$((wx + $(cell_x "$col1"))) y1=$((wy + $(cell_y "$row1")))
    x2=$((wx + $(cell_x "$col2"))) y2=$((wy + $(cell_y "$row2")))
    xdotool mousemove "$x1" "$y1" mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
        sleep 0.05
    done
    xdotool mouseup 1
else
    click_at "$(cell_x "$col1")" "$(cell_y "$row1")"
    sleep 0.2
    click_at "$(cell_x "$col2")" "$(cell_y "$row2")"
fi
sleep 1 # the cascade plays its pauses

# The gauge (123 by 13 at 362,208 of the window, a 1-pixel frame) fills 6 of
# its 121 inner pixels for the first of 20 steps: counted along its middle
# row in the frame's colour.
screenshot "gauge_after_$way"
read -r wx wy _ _ < <(window_geometry)
gx=$((wx + 362)) gy=$((wy + 208 + 6))
frame=$(convert "$work/gauge_after_$way.png" -format "%[hex:p{$gx,$gy}]" info:)
fill=$(convert "$work/gauge_after_$way.png" -crop "121x1+$((gx + 1))+$gy" +repage txt:- |
    grep -c "#$frame" || true)
[ "$fill" -eq 6 ] || fail "after one swap the gauge fills $fill pixels, wanted 6"

saved="$work/first.zdl"
save_game_as "$saved"
[ -s "$saved" ] || fail "nothing was saved"
[ "$(stat -c %s "$saved")" -eq 88 ] || fail "the saved game is $(stat -c %s "$saved") bytes"
actual=$(od -An -tx1 -v "$saved" | tr -d ' \n')
[ "$actual" = "$record" ] || fail "saved record differs:
 saved    $actual
 expected $record"
echo "play by $way and save: ok"
