# Shared by the tests and benchmarks that play through a real sound server:
# a private PulseAudio server with one null sink, whose monitor parec can
# record. It runs as an ordinary user or as root (a user server, never the
# system one), keeps its runtime and state in the session's folder, and ends
# with the session. Source after xsession.sh, then call start_pulse_server.
# Sets PULSE_SERVER for everything started afterwards; pulse_sink names the
# sink and pulse_pid is the server's process.

pulse_sink=zandrel_capture

start_pulse_server() {
    command -v pulseaudio >/dev/null && command -v parec >/dev/null ||
        fail "pulseaudio and parec are needed (make deps installs them)"
    local dir="$work/pulse"
    mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
    chmod 700 "$dir/runtime"
    # The server and its clients find nothing of the user's own set-up.
    export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime"
    export PULSE_STATE_PATH="$dir/state"
    printf 'autospawn = no\n' >"$dir/client.conf"
    export PULSE_CLIENTCONFIG="$dir/client.conf"
    pulseaudio --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 \
        -n -F /dev/null --log-target=stderr \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        --load="module-null-sink sink_name=$pulse_sink rate=44100 channels=2" \
        >"$work/pulse.log" 2>&1 &
    pulse_pid=$!
    background_pids+=("$pulse_pid")
    export PULSE_SERVER="unix:$dir/native"
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || {
        tail -n 20 "$work/pulse.log" >&2
        fail "the private sound server did not start"
    }
    pactl set-default-sink "$pulse_sink"
}

# Records the sink's monitor as 16-bit stereo at 44.1 kHz into a file, in
# the background; sets parec_pid.
record_sink() {
    parec --device="$pulse_sink.monitor" --format=s16le --rate=44100 --channels=2 --raw \
        --latency-msec=20 >"$1" 2>>"$work/pulse.log" &
    parec_pid=$!
    background_pids+=("$parec_pid")
}

# Ends the recording, so that all it got is in its file.
stop_recording() {
    kill -INT "$parec_pid" 2>/dev/null || true
    wait "$parec_pid" 2>/dev/null || true
}
