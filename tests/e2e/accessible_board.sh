#!/usr/bin/env bash
# A screen reader's view of the board: with a session bus and the
# accessibility bus, the game's accessible tree is read over D-Bus. After F2
# and the level announcement, the top-left cell is read with its place and
# its item's name; selected with the keyboard, its name says so.
source "$(dirname "$0")/xsession.sh" "$1"
source "$(dirname "$0")/accessibility_bus.sh"
reader="$(dirname "$0")/read_accessible.py"

start_accessibility_bus

printf '[Zandrel Options]\nMusic=0\n' >"$XDG_CONFIG_HOME/Kestrum.ini"
start_game
begin_level

# The first board of level 1 has kind 5 at row 1, column 1: cyan in every
# face set, a hexagon in the Fancy set the game starts with.
plain="Row 1, column 1: cyan hexagon"
name=$(timeout 30 "$reader" Zandrel "Row 1, column 1:" "$plain") ||
    fail "row 1, column 1 is read as \"$name\", wanted \"$plain\""

# The keyboard cursor starts on that cell; the arrows stop at the edges.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Up Left space
selected="$plain, selected"
name=$(timeout 30 "$reader" Zandrel "Row 1, column 1:" "$selected") ||
    fail "after Space, row 1, column 1 is read as \"$name\", wanted \"$selected\""
echo "accessible board: ok"
