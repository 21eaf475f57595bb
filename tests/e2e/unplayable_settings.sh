#!/usr/bin/env bash
# Settings and files that once kept a player from playing: a settings file
# and a high-score file that cannot be written, face sets that do not exist,
# and a window position on no screen. Each time the game starts, shows a
# board with every item and closes.
source "$(dirname "$0")/xsession.sh" "$1"
settings="$XDG_CONFIG_HOME/Kestrum.ini"

# Closes the window during a game: the close button, then Yes (the default)
# to "Are you sure to quit?", and waits until the game has ended.
quit_game() {
    local box=""
    close_by_button
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' | head -n1) ||
        fail "no question before quitting"
    focus_window "$box" "the question before quitting"
    xdotool key Return
    wait_for_exit
}

# --- Folders where the settings file and the high-score file belong.
mkdir "$settings" "$work/app/Zandrel.zsc"
start_game
wait_for_second_window "the note that the high scores cannot be read"
xdotool key Return
wait_for_one_window "the note to close"
announce_level # F2: the note about the two files comes first
screenshot unwritable_notice
xdotool key Return
sleep 0.5
wait_for_second_window "the level announcement after the note"
xdotool key Return
wait_for_one_window "the announcement to close"
screenshot unwritable_board
[ "$(board_colours unwritable_board)" -gt 50 ] || fail "no board to play on"
quit_game # no second note about the files holds it up
[ -d "$settings" ] && [ -d "$work/app/Zandrel.zsc" ] || fail "a folder in the way was changed"
rmdir "$settings" "$work/app/Zandrel.zsc"
echo "files that cannot be written: ok"

# --- Face sets that do not exist.
printf '[Zandrel Options]\nFaceNames=Nonexistent,,Bogus\nFaceNameIndex=1\nMusic=0\nBackground=0\n' >"$settings"
start_game
wait_for_second_window "the note that the face set does not exist"
xdotool key Return
wait_for_one_window "the note to close"
begin_level
screenshot unknown_faces
[ "$(board_colours unknown_faces)" -gt 50 ] || fail "the board shows no items"
quit_game
grep -q '^FaceNames=Bogus,Fancy,Letter,Nonexistent,Number,Shape' "$settings" ||
    fail "the face names kept: $(grep FaceNames "$settings")"
echo "unknown face sets: ok"

# --- A window position on no screen (1280 by 1024 here), and one that fits.
for position in "5000 -3000 779 0" "300 200 300 200" "-600 900 0 578"; do
    read -r left top want_x want_y <<<"$position"
    printf '[Zandrel Window]\nLeft=%s\nTop=%s\n[Zandrel Options]\nMusic=0\n' "$left" "$top" >"$settings"
    start_game
    sleep 0.5
    read -r x y width height < <(window_geometry)
    [ "$x $y" = "$want_x $want_y" ] ||
        fail "saved at $left,$top the window shows at $x,$y, wanted $want_x,$want_y"
    screenshot "position_${left}_${top}"
    close_by_button
    wait_for_exit
done
echo "window positions: ok"
