# Shared by the end-to-end tests: a private X server, a private copy of the
# game's folder and its own settings folder, cleaned up on exit.
# Usage: source xsession.sh <folder of the built game>, or with an empty
# folder for a test that starts the game from elsewhere.

set -euo pipefail
game_bin=$1
work=$(mktemp -d /tmp/zandrel-e2e.XXXXXX)
mkdir -p "$work/app" "$work/config"
if [ -n "$game_bin" ]; then
    cp "$game_bin/Zandrel" "$work/app/"
    cp -r "$game_bin/ZandrelRes" "$work/app/"
fi

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=""
background_pids=() # further helpers a test starts, ended with the session
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config"
export SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM=xcb
unset windir WAYLAND_DISPLAY

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the game and waits for its main window; sets game_pid and window.
start_game() {
    "$work/app/Zandrel" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandrel 2\.0$' | head -n1) ||
        fail "the main window did not appear"
}

# Counts the visible windows titled with the game's name: the main window,
# and a message box above it.
game_windows() { xdotool search --onlyvisible --name '^Zandrel 2\.0$' 2>/dev/null | wc -l; }

# Waits up to ten seconds until the number of game windows passes a test
# ("-ge 2": a message box over the main window; "-le 1": the window alone).
wait_for_windows() {
    for _ in $(seq 100); do
        [ "$(game_windows)" "$1" "$2" ] && return 0
        sleep 0.1
    done
    fail "waited in vain for $3"
}
wait_for_second_window() { wait_for_windows -ge 2 "$1"; }
wait_for_one_window() { wait_for_windows -le 1 "$1"; }

# Starts a game with F2 in the focused main window and closes the level's
# announcement, so the board of level 1 has the keyboard.
begin_level() {
    sleep 0.5
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key F2
    wait_for_second_window "level announcement"
    xdotool key Return
    wait_for_one_window "the announcement to close"
}

# The window's position and size as X Y WIDTH HEIGHT.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Clicks at a point of the window's client area.
click_at() {
    read -r wx wy _ _ < <(window_geometry)
    xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}

# Saves the game with Ctrl+S through the save dialog, and waits up to five
# seconds for the file to appear.
save_game_as() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key ctrl+s
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save Game As$' | head -n1) ||
        fail "no save dialog"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.3
    xdotool type --delay 5 "$1"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
}

wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || { game_pid=""; return 0; }
        sleep 0.1
    done
    fail "the game did not close"
}
