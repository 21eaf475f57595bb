# Starts a private Xvfb for a benchmark and exports its DISPLAY; the caller's
# EXIT trap removes $work and stops $xvfb. Usage: source xvfb.sh
work=$(mktemp -d /tmp/zandrel-bench.XXXXXX)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
