#!/usr/bin/env bash
# The real program opens its borderless window at its designed place and
# size, shows its board, and closes through its own close button.
source "$(dirname "$0")/xsession.sh" "$1"

start_game
sleep 0.5
read -r x y width height < <(window_geometry)
[ "$x $y $width $height" = "191 105 501 446" ] ||
    fail "window at $x,$y size ${width}x$height, wanted 191,105 501x446"

import -window root "$work/shot.png"
colours=$(identify -format '%k' "$work/shot.png")
[ "$colours" -gt 20 ] || fail "the screenshot is nearly blank ($colours colours)"

# The close button sits in the caption bar at 463,3 (15 by 14).
click_at $((10 + 463 + 7)) $((10 + 3 + 7))
wait_for_exit
[ -f "$XDG_CONFIG_HOME/Kestrum.ini" ] || fail "closing wrote no settings"
echo "window opens, shows and closes: ok"

# The desktop ending the game (logout, kill) ends it at once.
start_game
kill -TERM "$game_pid"
wait_for_exit
echo "ends on SIGTERM: ok"
