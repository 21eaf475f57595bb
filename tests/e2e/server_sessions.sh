#!/usr/bin/env bash
# The sound-server session (server_session.sh) through each kind of server
# named. Each session keeps to two processors of its own; where the machine
# has two more than all the sessions take, they run at the same time, each
# on its own pair, otherwise one after the other (a two- or four-core
# build machine), so that beside each game there is no load but the busy
# process its own session starts. Each session's output follows in full,
# and the test fails if any session failed.
# Usage: server_sessions.sh <folder of the built game> <window_ping> <kind>...
set -euo pipefail
here=$(dirname "$0")
source "$here/processors.sh"
game_bin=$1 window_ping=$2
shift 2
kinds=("$@")
mapfile -t processors < <(allowed_processors)
logs=$(mktemp -d /tmp/zandrel-sessions.XXXXXX)
session_pids=()
trap 'for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait; rm -rf "$logs"' EXIT

session() { # kind, processors
    ZANDREL_SOUND_SERVER=$1 taskset -c "$2" bash "$here/server_session.sh" "$game_bin" "$window_ping" \
        >"$logs/$1" 2>&1
}

failed=()
if [ ${#processors[@]} -ge $((2 * ${#kinds[@]} + 2)) ]; then
    echo "${#processors[@]} processors: the sessions run at the same time"
    for i in "${!kinds[@]}"; do
        session "${kinds[$i]}" "${processors[2 * i]},${processors[2 * i + 1]}" &
        session_pids+=("$!")
    done
    for i in "${!kinds[@]}"; do
        wait "${session_pids[$i]}" || failed+=("${kinds[$i]}")
    done
else
    echo "${#processors[@]} processors: the sessions run one after the other"
    pair=$(printf '%s\n' "${processors[@]}" | head -n2 | paste -sd,)
    for kind in "${kinds[@]}"; do
        session "$kind" "$pair" || failed+=("$kind")
    done
fi
session_pids=()
for kind in "${kinds[@]}"; do
    echo "=== through $kind:"
    cat "$logs/$kind"
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: the session failed through ${failed[*]}" >&2; exit 1; }
