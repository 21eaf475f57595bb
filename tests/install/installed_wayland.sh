#!/usr/bin/env bash
# The game as apt installed it, started by a player in a Wayland session
# with no X11 at all (sway without XWayland, nested in Xvfb): it opens a
# native Wayland window of its size and closes by its caption's button.
# Usage: installed_wayland.sh (after apt install)
source "$(dirname "$0")/../e2e/xsession.sh" ""
source "$(dirname "$0")/../e2e/sway_session.sh" disable
session_game=/usr/games/zandrel
start_in_session WAYLAND_DISPLAY="$wayland_display"
read -r x y width height shell _ < <(main_view)
[ "$shell $width $height" = "xdg_shell 501 446" ] ||
    fail "the installed game shows $(main_view), wanted a 501x446 xdg_shell window"
xdotool mousemove $((x + 10 + 463 + 7)) $((y + 10 + 3 + 7)) click 1
wait_for_clean_exit
echo "the installed game under Wayland alone: ok"
