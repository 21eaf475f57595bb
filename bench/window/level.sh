#!/usr/bin/env bash
# Memory and processor time of Zandrel during a level with its music playing
# and its picture shown, under Xvfb: a game is started with F2 and the level
# announcement answered, then the figures are taken while the player waits.
# The music plays through the bank named in BANK: "fluidr3" (FluidR3_GM,
# which the game prefers where it is installed) or "timgm6mb" (TimGM6mb, the
# bank the game depends on; the default). Targets: memory <= 90 MiB with
# FluidR3 and <= 50 MiB with TimGM6mb, at most 1.5 % of one core with either.
# SETTLE: seconds between the level's start and the figures (5);
# SCREENSHOT: a PNG file to take of the screen at that moment;
# SOUND: "server" plays to a private PulseAudio server, as a player's game
# does (the default), "dummy" to SDL's silent driver.
set -euo pipefail
build=${1:-build}
bin=$(realpath "$build/bin")
source "$(dirname "$0")/xvfb.sh"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset windir
mkdir -p "$XDG_CONFIG_HOME"
background_pids=()
cpu_target=1.5
case "${BANK:-timgm6mb}" in
fluidr3) export SDL_SOUNDFONTS=/usr/share/sounds/sf2/FluidR3_GM.sf2 memory_target=90 ;;
timgm6mb) export SDL_SOUNDFONTS=/usr/share/sounds/sf2/TimGM6mb.sf2 memory_target=50 ;;
*) echo "BANK is fluidr3 or timgm6mb" >&2; exit 2 ;;
esac
[ -r "$SDL_SOUNDFONTS" ] || { echo "no bank at $SDL_SOUNDFONTS" >&2; exit 1; }
case "${SOUND:-server}" in
server)
    fail() { echo "$*" >&2; exit 1; }
    source "$(dirname "$0")/../../tests/e2e/sound_server.sh"
    start_sound_server
    unset SDL_AUDIODRIVER
    ;;
dummy)
    export SDL_AUDIODRIVER=dummy
    ;;
*) echo "SOUND is server or dummy" >&2; exit 2 ;;
esac

rss_mib() { awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$1/status"; }
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{printf "%d", ($14+$15)*1000/hz}' "/proc/$1/stat"; }

pid=$("$bin/exec_to_window" "Zandrel 2.0" "$bin/Zandrel" | tail -n1)
trap 'kill $pid "${background_pids[@]}" 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
game_windows() { xdotool search --onlyvisible --name '^Zandrel 2\.0$' 2>/dev/null; }
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandrel 2\.0$' | head -n1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
# F2 starts the game once the window has set itself up (a key pressed
# before that is ignored); the level announcement is a second window with
# the game's title.
for _ in $(seq 20); do
    xdotool key F2
    sleep 0.5
    [ "$(game_windows | wc -l)" -ge 2 ] && break
done
[ "$(game_windows | wc -l)" -ge 2 ] || { echo "no level announcement after F2" >&2; exit 1; }
sleep 0.3
xdotool windowfocus --sync "$(game_windows | grep -v "^$window$" | head -n1)" 2>/dev/null || true
xdotool key Return
for _ in $(seq 100); do
    [ "$(game_windows | wc -l)" -le 1 ] && break
    sleep 0.1
done
[ "$(game_windows | wc -l)" -le 1 ] || { echo "the announcement was not answered" >&2; exit 1; }
sleep "${SETTLE:-5}" # the music has started, the picture is shown
[ -z "${SCREENSHOT:-}" ] || import -window root "$SCREENSHOT"
before=$(cpu_ms "$pid"); sleep 10; after=$(cpu_ms "$pid")
rss=$(rss_mib "$pid")
cpu=$(awk -v ms="$((after - before))" 'BEGIN {printf "%.1f", ms / 100}')
printf '%-28s %12s %12s\n' "sound: ${SOUND:-server}, ${BANK:-timgm6mb}" "Zandrel" "target"
printf '%-28s %12s %12s\n' "memory in a level (MiB)" "$rss" "<= $memory_target"
printf '%-28s %12s %12s\n' "CPU in a level (% of core)" "$cpu" "<= $cpu_target"
