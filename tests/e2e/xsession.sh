# Shared by the end-to-end tests: a private X server, a private copy of the
# game's folder and its own settings folder, cleaned up on exit.
# Usage: source xsession.sh <folder of the built game>, or with an empty
# folder for a test that starts the game from elsewhere. The X screen is
# 1280 by 1024 unless ZANDREL_E2E_SCREEN gives another size (WIDTHxHEIGHT).

set -euo pipefail
game_bin=$1
work=$(mktemp -d /tmp/zandrel-e2e.XXXXXX)
mkdir -p "$work/app" "$work/config"
if [ -n "$game_bin" ]; then
    cp "$game_bin/Zandrel" "$work/app/"
    cp -r "$game_bin/ZandrelRes" "$work/app/"
    [ ! -d "$game_bin/translations" ] || cp -r "$game_bin/translations" "$work/app/"
fi

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${ZANDREL_E2E_SCREEN:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

# Reports a failure with what the game printed, and whether it still runs.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
        echo "(the game is no longer running)" >&2
    fi
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output:" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}

# Starts the game, with the given arguments, and waits for its main window;
# sets game_pid and window. A test that starts it otherwise (as another
# user, in another environment) puts the command before it in game_launcher.
game_launcher=()
start_game() {
    "${game_launcher[@]}" "$work/app/Zandrel" "$@" >"$work/game.log" 2>&1 &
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

# Presses F2 in the main window until the level announcement shows: while
# the window still sets itself up, which takes long on a busy machine, it
# ignores Start by design. A press that comes while the announcement is
# already up goes nowhere, as the announcement is modal.
announce_level() {
    local attempt
    for attempt in 1 2 3 4 5; do
        focus_window "$window" "the main window"
        xdotool key F2
        for _ in $(seq 40); do
            [ "$(game_windows)" -ge 2 ] && return 0
            sleep 0.1
        done
    done
    fail "waited in vain for the level announcement"
}

# Starts a game with F2 and closes the level's announcement, so the board of
# level 1 has the keyboard.
begin_level() {
    announce_level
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

# Gives a window the keyboard and waits up to five seconds until it has it:
# keys typed before that would go to the window below, or nowhere.
focus_window() {
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.1
    done
    fail "$2 never got the keyboard"
}

# Saves the game with Ctrl+S through the save dialog, and waits up to five
# seconds for the file to appear.
save_game_as() {
    # The game takes no command while a turn still plays out: press again.
    local dialog="" attempt
    for attempt in 1 2 3; do
        focus_window "$window" "the main window"
        xdotool key ctrl+s
        dialog=$(timeout 4 xdotool search --sync --onlyvisible --name '^Save Game As$' | head -n1) &&
            break
    done
    [ -n "$dialog" ] || fail "no save dialog"
    focus_window "$dialog" "the save dialog"
    sleep 0.3
    xdotool type --delay 5 "$1"
    # On a busy machine the name's completion list can pop up after the
    # typing and take a Return for itself: press it again while the dialog
    # stays open.
    local attempt
    for attempt in 1 2 3; do
        xdotool key Return
        for _ in $(seq 20); do [ -s "$1" ] && return 0; sleep 0.1; done
        save_dialog_open || break
    done
    for _ in $(seq 30); do [ -s "$1" ] && return 0; sleep 0.1; done
    if save_dialog_open; then
        fail "the save dialog is still open after the name and $attempt Returns"
    fi
}
save_dialog_open() { xdotool search --onlyvisible --name '^Save Game As$' >/dev/null 2>&1; }

# A picture of the Level, Score and Progress displays, as PNG in the file.
displays_picture() {
    read -r wx wy _ _ < <(window_geometry)
    import -window root -crop "133x159+$((wx + 358))+$((wy + 68))" "$1"
}

# Waits up to ten seconds until the displays show what the picture in the
# file shows (a saved game, loaded, shows its level, score and progress).
wait_for_displays() {
    for _ in $(seq 50); do
        displays_picture "$work/displays-now.png"
        compare -metric AE "$1" "$work/displays-now.png" null: 2>/dev/null && return 0
        sleep 0.2
    done
    fail "waited in vain for $2"
}

wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || { game_pid=""; return 0; }
        sleep 0.1
    done
    fail "the game did not close"
}

# Takes a screenshot of the whole screen as $work/<name>.png; with
# ZANDREL_E2E_SHOTS set, a copy goes there for a person to look at.
screenshot() {
    import -window root "$work/$1.png"
    if [ -n "${ZANDREL_E2E_SHOTS:-}" ]; then
        mkdir -p "$ZANDREL_E2E_SHOTS"
        cp "$work/$1.png" "$ZANDREL_E2E_SHOTS/"
    fi
}

# The number of colours in the board panel (336 by 336 at 10,99 of the
# window) of a screenshot: a handful when the cells show nothing.
board_colours() {
    read -r wx wy _ _ < <(window_geometry)
    convert "$work/$1.png" -crop "336x336+$((wx + 10))+$((wy + 99))" +repage -format '%k' info:
}

# Clicks the close button of the caption bar.
close_by_button() {
    # The close button sits in the caption bar at 463,3 (15 by 14).
    click_at $((10 + 463 + 7)) $((10 + 3 + 7))
}
