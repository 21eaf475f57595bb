#!/usr/bin/env bash
# The game in a Wayland session: the compositor sway, nested in the test's
# private Xvfb (whose pointer and keyboard become the compositor's seat),
# started and stopped by the test with a runtime folder of its own, as an
# ordinary user (sway refuses to run as root). With "wayland" the game gets
# only WAYLAND_DISPLAY and chooses a native Wayland window itself; with
# "xwayland" the player chose X11 (QT_QPA_PLATFORM=xcb) and it runs through
# the compositor's XWayland. Either way the window shows, a swap plays (the
# progress gauge's first step, read from the compositor's screenshot), a
# press and drag on the margin moves the window as the compositor reports
# it, the caption's close button ends the game, and the saved Left and Top
# are left exactly as they were.
# Usage: wayland_session.sh <folder of the built game> <first_turn_record> wayland|xwayland
source "$(dirname "$0")/xsession.sh" "$1"
way=$3
expected=$("$2")
read -r row1 col1 row2 col2 <<<"$(head -n1 <<<"$expected")"
# Left and Top far from where the compositor puts the window.
printf '[Zandrel Window]\nLeft=7\nTop=9\n[Zandrel Options]\nNormalSpeed=40\nMusic=0\n' \
    >"$XDG_CONFIG_HOME/Kestrum.ini"
xwayland=disable
[ "$way" = xwayland ] && xwayland=enable
source "$(dirname "$0")/sway_session.sh" "$xwayland"

# The game as the player starts it: on Wayland with nothing but the
# compositor's socket, it chooses Wayland itself.
if [ "$way" = wayland ]; then
    start_in_session WAYLAND_DISPLAY="$wayland_display"
    shell=xdg_shell
else
    start_in_session WAYLAND_DISPLAY="$wayland_display" DISPLAY="$xwayland_display" QT_QPA_PLATFORM=xcb
    shell=xwayland
fi
read -r x y width height view_shell _ < <(main_view)
[ "$view_shell" = "$shell" ] || fail "the window is an $view_shell window, wanted $shell"
[ "$width $height" = "501 446" ] || fail "the window is ${width}x$height, wanted 501x446"

# Pointer and keys go to the nested compositor's window, at 0,0 of Xvfb.
click_view() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; }

# A press on the left margin, dragged, moves the window by as much.
xdotool mousemove $((x + 4)) $((y + 200)) sleep 0.2 mousedown 1 sleep 0.2
for step in 1 2 3 4; do
    xdotool mousemove $((x + 4 + 15 * step)) $((y + 200 + 6 * step)) sleep 0.05
done
xdotool sleep 0.2 mouseup 1 sleep 0.3
read -r moved_x moved_y _ < <(main_view)
[ "$moved_x $moved_y" = "$((x + 60)) $((y + 24))" ] ||
    fail "dragged by 60,24 from $x,$y the window is at $moved_x,$moved_y"
x=$moved_x y=$moved_y
echo "$way: the margin moves the window through the compositor"

# F2, the level's announcement over the window, Return, then the first
# listed swap by two clicks.
begin_level
cell() { echo $((10 + 13 + 40 * ($1 - 1) + 15)) $((99 + 13 + 40 * ($2 - 1) + 15)); }
click_view $(cell "$col1" "$row1")
sleep 0.2
click_view $(cell "$col2" "$row2")
sleep 1 # the cascade plays its pauses

# The gauge (123 by 13 at 362,208 of the window, a 1-pixel frame) fills 6 of
# its 121 inner pixels for the first of 20 swaps.
session_screenshot "$work/gauge.png"
gx=$((x + 362)) gy=$((y + 208 + 6))
frame=$(convert "$work/gauge.png" -format "%[hex:p{$gx,$gy}]" info:)
fill=$(convert "$work/gauge.png" -crop "121x1+$((gx + 1))+$gy" +repage txt:- |
    grep -c "#$frame" || true)
[ "$fill" -eq 6 ] || fail "after one swap the gauge fills $fill pixels, wanted 6"
echo "$way: a swap plays"

# The caption's close button; the game running, it asks first ("Confirm").
click_view $((10 + 463 + 7)) $((10 + 3 + 7))
wait_for_windows -ge 2 "the question before closing"
xdotool key y
wait_for_clean_exit
grep -qx 'Left=7' "$XDG_CONFIG_HOME/Kestrum.ini" && grep -qx 'Top=9' "$XDG_CONFIG_HOME/Kestrum.ini" ||
    fail "the saved position changed: $(cat "$XDG_CONFIG_HOME/Kestrum.ini")"
echo "$way: closed by its button, the saved position kept"
