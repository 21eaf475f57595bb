#!/usr/bin/env bash
# Screenshots of a level in play at the display scales players use, for a
# person to look at: faces sharp, texts whole, nothing cut. On X11 through
# Qt's own scaling (QT_SCALE_FACTOR, under Xvfb) and on Wayland through the
# compositor's output scale (sway, nested in Xvfb). Writes
# <x11|wayland>-<scale>.png into the folder given.
# Usage: scale_screenshots.sh <folder of the built game> <folder for the pictures> [SCALE...]
set -euo pipefail
game_bin=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1.25 1.5 1.75 2 3)
mkdir -p "$out"
here=$(dirname "$0")
# A screen that holds the window at three times its size.
export ZANDREL_E2E_SCREEN=2560x1600

for scale in "${scales[@]}"; do
    # X11: the window's own pixels, from the X screen.
    bash -c '
        source "$1/xsession.sh" "$2"
        printf "[Zandrel Options]\nMusic=0\nSound=0\n" >"$XDG_CONFIG_HOME/Kestrum.ini"
        export QT_SCALE_FACTOR=$3
        start_game
        begin_level
        sleep 1
        read -r wx wy width height < <(window_geometry)
        import -window root -crop "${width}x${height}+$wx+$wy" +repage "$4"
    ' x11 "$here" "$game_bin" "$scale" "$out/x11-$scale.png"
    # Wayland: the compositor's output, as the player sees it.
    bash -c '
        source "$1/xsession.sh" "$2"
        printf "[Zandrel Options]\nMusic=0\nSound=0\n" >"$XDG_CONFIG_HOME/Kestrum.ini"
        source "$1/sway_session.sh" disable "$3" 2560x1600
        start_in_session WAYLAND_DISPLAY="$wayland_display"
        begin_level
        sleep 1
        session_screenshot "$4"
    ' wayland "$here" "$game_bin" "$scale" "$out/wayland-$scale.png"
    echo "scale $scale: $out/x11-$scale.png $out/wayland-$scale.png"
done
