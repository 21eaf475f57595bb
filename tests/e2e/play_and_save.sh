#!/usr/bin/env bash
# A player starts a game with F2, answers the level announcement, makes the
# first listed move by two clicks on the board and saves with Ctrl+S; the
# saved file holds exactly the record the rules compute for that turn.
source "$(dirname "$0")/xsession.sh" "$1"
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

click_at "$(cell_x "$col1")" "$(cell_y "$row1")"
sleep 0.2
click_at "$(cell_x "$col2")" "$(cell_y "$row2")"
sleep 1 # the cascade plays its pauses

saved="$work/first.zdl"
save_game_as "$saved"
[ -s "$saved" ] || fail "nothing was saved"
[ "$(stat -c %s "$saved")" -eq 88 ] || fail "the saved game is $(stat -c %s "$saved") bytes"
actual=$(od -An -tx1 -v "$saved" | tr -d ' \n')
[ "$actual" = "$record" ] || fail "saved record differs:
 saved    $actual
 expected $record"
echo "play and save: ok"
