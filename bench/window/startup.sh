#!/usr/bin/env bash
# Start-up, memory and idle cost of Zandrel beside a bare Qt window with 64
# picture labels and, where installed, the GTK match-three peer Gweled,
# measured in one run under Xvfb: median of 10 starts each. Then Zandrel
# once more as a player's game plays, straight to a private sound server:
# memory 3 s after its start (target 33 MiB), and whether SDL or ALSA were
# loaded (they should not be: only the sound path in use is).
set -euo pipefail
build=${1:-build}
bin=$(realpath "$build/bin")
runs=${RUNS:-10}
source "$(dirname "$0")/xvfb.sh"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset windir
mkdir -p "$XDG_CONFIG_HOME"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
rss_mib() { awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$1/status"; }
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{printf "%d", ($14+$15)*1000/hz}' "/proc/$1/stat"; }

# measure <title> <program>: prints "startup_ms rss_mib idle_cpu_ms" medians.
measure() {
    local title=$1 program=$2 starts=() rss=() idle=()
    for _ in $(seq "$runs"); do
        out=$("$bin/exec_to_window" "$title" "$program")
        starts+=("$(head -n1 <<<"$out")")
        pid=$(tail -n1 <<<"$out")
        if [ "${#rss[@]}" -lt 3 ]; then
            sleep 3
            rss+=("$(rss_mib "$pid")")
            before=$(cpu_ms "$pid"); sleep 10; after=$(cpu_ms "$pid")
            idle+=("$((after - before))")
        fi
        kill "$pid"
        # Gone, or a zombie nobody has reaped yet.
        while [ -e "/proc/$pid" ] && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do
            sleep 0.05
        done
    done
    echo "$(printf '%s\n' "${starts[@]}" | median) $(printf '%s\n' "${rss[@]}" | median) $(printf '%s\n' "${idle[@]}" | median)"
}

read -r bare_start bare_rss bare_idle < <(measure "Bare Board" "$bin/bare_board_window")
read -r game_start game_rss game_idle < <(measure "Zandrel 2.0" "$bin/Zandrel")
# The GTK match-three peer, where it is installed (apt-get install gweled).
peer=$(command -v gweled || ls /usr/games/gweled 2>/dev/null || true)
peer_start=- peer_rss=- peer_idle=-
if [ -n "$peer" ]; then
    # Its sound library aborts without a sound card: ALSA's null device.
    export HOME="$work/home"
    mkdir -p "$HOME"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
    read -r peer_start peer_rss peer_idle < <(measure "Gweled" "$peer")
fi
# Through a sound server: SDL_AUDIODRIVER unset, as a player's desktop runs it.
background_pids=()
fail() { echo "$*" >&2; exit 1; }
source "$(dirname "$0")/../../tests/e2e/sound_server.sh"
trap 'kill "${background_pids[@]}" $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_sound_server
served_rss=() sound_libraries=none
for _ in 1 2 3; do
    out=$(env -u SDL_AUDIODRIVER "$bin/exec_to_window" "Zandrel 2.0" "$bin/Zandrel")
    pid=$(tail -n1 <<<"$out")
    sleep 3
    served_rss+=("$(rss_mib "$pid")")
    # Neither mapped is the good outcome, not a failure of the pipeline.
    mapped=$({ grep -o -E 'lib(SDL2|asound)[^/]*\.so[^ ]*' "/proc/$pid/maps" || true; } | sort -u | paste -sd' ')
    [ -z "$mapped" ] || sound_libraries=$mapped
    kill "$pid"
    while [ -e "/proc/$pid" ] && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do sleep 0.05; done
done
served_starts="${served_rss[*]}"
served_rss=$(printf '%s\n' "${served_rss[@]}" | median)

ratio=$(awk -v a="$game_start" -v b="$bare_start" 'BEGIN {printf "%.2f", a/b}')
printf '%-28s %12s %12s %12s %16s\n' "" "bare Qt" "Zandrel" "GTK peer" "target"
printf '%-28s %12s %12s %12s %16s\n' "exec to window (ms)" "$bare_start" "$game_start" "$peer_start" "<= 1.25 x bare"
printf '%-28s %12s %12s\n' "start-up ratio" "" "$ratio"
printf '%-28s %12s %12s %12s %16s\n' "memory 3 s after (MiB)" "$bare_rss" "$game_rss" "$peer_rss" "<= 32, < peer"
printf '%-28s %12s %12s %12s %16s\n' "CPU in 10 s idle (ms)" "$bare_idle" "$game_idle" "$peer_idle" "0"
printf '%-28s %12s %12s %12s %16s\n' "memory 3 s, sound server" "" "$served_rss" "" "<= 33"
printf '%-28s %12s %12s\n' "  each start (MiB)" "" "$served_starts"
printf '%-28s %12s %12s %12s %16s\n' "SDL, ALSA mapped" "" "$sound_libraries" "" "none"
