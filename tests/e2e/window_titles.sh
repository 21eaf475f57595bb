#!/usr/bin/env bash
# Every window the player opens carries exactly its designed caption, as the
# X server has it: no program name is appended to a dialog's title.
source "$(dirname "$0")/xsession.sh" "$1"

printf '[Zandrel Options]\nNormalSpeed=40\nMusic=0\nSound=0\n' >"$XDG_CONFIG_HOME/Kestrum.ini"
start_game
sleep 0.5

# Waits for a visible window whose title starts with the caption, checks the
# title is exactly the caption, and closes it with the given key.
expect_title() {
    local caption=$1 close_key=$2 found="" name
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "^$caption" 2>/dev/null | grep -vx "$window" | head -n1) || true
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window titled \"$caption\""
    name=$(xdotool getwindowname "$found")
    [ "$name" = "$caption" ] || fail "the window \"$caption\" is titled \"$name\""
    xdotool windowfocus --sync "$found" 2>/dev/null || true
    xdotool key "$close_key"
    for _ in $(seq 100); do
        xwininfo -id "$found" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "the window \"$caption\" did not close"
}

focus_game() { xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"; }

# A tool bar button: ten in two rows of five, 26 pixels square, at 359,259.
tool_button() { click_at $((358 + 1 + 26 * ($1 % 5) + 13)) $((236 + 23 + 26 * ($1 / 5) + 13)); }

[ "$(xdotool getwindowname "$window")" = "Zandrel 2.0" ] || fail "the main window's title"

focus_game; xdotool key F4
expect_title "High Scores" Escape
focus_game; tool_button 8
expect_title "About" Return
focus_game; xdotool key ctrl+l
expect_title "Load Game" Escape

focus_game; tool_button 7
face=$(timeout 10 xdotool search --sync --onlyvisible --name '^Face' | head -n1) || fail "no Face dialog"
[ "$(xdotool getwindowname "$face")" = "Face" ] || fail "the Face dialog is titled \"$(xdotool getwindowname "$face")\""
for step in "alt+a Add Face" "alt+e Edit Face" "alt+v Confirm"; do
    read -r key caption <<<"$step"
    xdotool windowfocus --sync "$face" 2>/dev/null || true
    xdotool key "$key"
    expect_title "$caption" Escape
done
xdotool windowfocus --sync "$face" 2>/dev/null || true
xdotool key Escape

focus_game; xdotool key F2
wait_for_second_window "level announcement"
expect_title "Zandrel 2.0" Return
sleep 0.3
focus_game; xdotool key ctrl+s
expect_title "Save Game As" Escape
focus_game; xdotool key F2
expect_title "Confirm" Escape
echo "window titles: ok"
