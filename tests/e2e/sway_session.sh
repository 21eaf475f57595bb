# Shared by the Wayland tests: the compositor sway, nested in xsession.sh's
# Xvfb (whose pointer and keyboard become the compositor's seat, its output
# window at 0,0 of the X screen), with a runtime folder of its own, as an
# ordinary user (sway refuses to run as root); stopped on exit.
# Usage: source sway_session.sh enable|disable [SCALE [WIDTHxHEIGHT]], after
# xsession.sh: XWayland on or off, the output's scale (1 unless given) and its
# size in pixels (1280x800 unless given; the X screen must hold it).
source "$(dirname "${BASH_SOURCE[0]}")/../install/player.sh"
runtime=$home/runtime
export SWAYSOCK=$runtime/sway.sock
give_to_player "$XDG_CONFIG_HOME"
cat >"$work/sway.conf" <<CONF
output X11-1 resolution ${3:-1280x800} position 0 0 scale ${2:-1}
xwayland $1
exec sh -c 'echo "\$DISPLAY" >"$runtime/xwayland-display"'
CONF
as_player env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" \
    SWAYSOCK="$SWAYSOCK" WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
background_pids+=($!)
# The compositor and the game run as the player, under runuser: they are
# ended by their own process ids, found by this test's own paths.
stop_session() {
    local pid
    for pid in $(pgrep -f "^$session_game" -u "$player" || true) \
        $(pgrep -f "sway -c $work/sway.conf" || true); do
        kill "$pid" 2>/dev/null || true
    done
}
trap 'stop_session; cleanup' EXIT
trap 'exit 1' TERM INT # the exit trap above runs then too
for _ in $(seq 100); do
    [ -s "$runtime/xwayland-display" ] && swaymsg -t get_version >/dev/null 2>&1 && break
    sleep 0.1
done
swaymsg -t get_version >/dev/null 2>&1 || fail "sway did not start: $(tail -n 5 "$work/sway.log")"
wayland_display=$(cd "$runtime" && ls wayland-[0-9] | head -n1)
[ -n "$wayland_display" ] || fail "sway made no Wayland socket"
xwayland_display=$(cat "$runtime/xwayland-display")

# The views sway shows, one line each: x y width height shell name.
views() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("shell"):
        r = node["rect"]
        print(r["x"], r["y"], r["width"], r["height"], node["shell"], node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# The game's windows as sway counts them, for xsession.sh's wait_for_windows.
game_windows() { views | wc -l; }
main_view() { views | grep ' Zandrel 2\.0$' | head -n1; }
# Keys go to the view sway focused: the newest window, which is the game's
# or the box it shows, so xsession.sh's begin_level needs no focusing here.
focus_window() { :; }
window=sway # what focus_window is given

# Starts the game (session_game, the test's copy unless set) as the player
# with only what the session gives, the sanitizers' settings of a sanitizer
# build, and the given variables (WAYLAND_DISPLAY=..., DISPLAY=...), and
# waits for its window.
session_game=$work/app/Zandrel
start_in_session() {
    local sanitizers=() name
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
    done
    # The graphics driver Qt probes on Wayland is built without frame
    # pointers: only the slow unwinder reaches the frames its suppression names.
    [ -z "${ASAN_OPTIONS:-}" ] || sanitizers+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
    as_player env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        XDG_CONFIG_HOME="$XDG_CONFIG_HOME" SDL_AUDIODRIVER=dummy "${sanitizers[@]}" "$@" \
        "$session_game" >"$work/game.log" 2>&1 &
    game_pid=$!
    session_pid=$game_pid
    wait_for_windows -ge 1 "the main window"
}

# A screenshot of the compositor's output, taken by the player.
session_screenshot() {
    as_player env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$wayland_display" \
        grim "$home/shot.png" || fail "grim took no screenshot"
    cp "$home/shot.png" "$1"
}

# Waits for the game to end by itself and fails unless it ended with status 0.
wait_for_clean_exit() {
    wait_for_exit
    local status=0
    wait "$session_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
