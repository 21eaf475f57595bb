# Shared by the tests and benchmarks that play through a real sound server:
# a private server with one null sink, whose monitor parec can record.
# ZANDREL_SOUND_SERVER chooses its kind: pulseaudio (the default), or
# pipewire, PipeWire with WirePlumber and its PulseAudio service under a
# session bus of its own, as Debian 13's desktops play. It runs as an
# ordinary user or as root (a user server, never the system one), keeps its
# runtime and state in the session's folder, and ends with the session.
# Source after xsession.sh, then call start_sound_server. Sets PULSE_SERVER
# for everything started afterwards; pulse_sink names the sink and
# server_pid is the process that answers the game (pulseaudio, or
# pipewire-pulse), which stop_server, continue_server and restart_server
# stop, let go on, and kill and start again at the same socket.

pulse_sink=zandrel_capture
server_kind=${ZANDREL_SOUND_SERVER:-pulseaudio}
# The sink runs at the rate its kind of server runs a desktop's sound card:
# PulseAudio's null sink at the game's own 44.1 kHz, PipeWire's at its
# graph's 48 kHz, as Debian's PipeWire is set.
case "$server_kind" in
pipewire) sink_rate=48000 ;;
*) sink_rate=44100 ;;
esac

start_sound_server() {
    command -v parec >/dev/null && command -v pactl >/dev/null ||
        fail "parec and pactl are needed (make deps installs them)"
    server_dir="$work/sound-server"
    mkdir -p "$server_dir/home" "$server_dir/runtime" "$server_dir/state" "$server_dir/config"
    chmod 700 "$server_dir/runtime"
    # The server and its clients find nothing of the user's own set-up. The
    # socket lies outside the runtime folder, so a player of another user
    # reaches it.
    export HOME="$server_dir/home" XDG_RUNTIME_DIR="$server_dir/runtime" PULSE_RUNTIME_PATH="$server_dir/runtime"
    export PULSE_STATE_PATH="$server_dir/state"
    printf 'autospawn = no\n' >"$server_dir/client.conf"
    export PULSE_CLIENTCONFIG="$server_dir/client.conf"
    export PULSE_SERVER="unix:$server_dir/native"
    case "$server_kind" in
    pulseaudio) ;;
    pipewire) start_pipewire_graph ;;
    *) fail "no such sound server kind: $server_kind" ;;
    esac
    start_answering_server
}

# PipeWire itself and its session manager, which the PulseAudio service
# needs; WirePlumber needs a session bus.
start_pipewire_graph() {
    command -v pipewire >/dev/null && command -v wireplumber >/dev/null &&
        command -v pipewire-pulse >/dev/null && command -v dbus-daemon >/dev/null ||
        fail "pipewire, wireplumber, pipewire-pulse and dbus-daemon are needed (make deps installs them)"
    mkdir -p "$server_dir/config/pipewire/pipewire-pulse.conf.d"
    printf 'pulse.properties = { server.address = [ "unix:%s/native" ] }\n' "$server_dir" \
        >"$server_dir/config/pipewire/pipewire-pulse.conf.d/zandrel-socket.conf"
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile) ||
        fail "the private session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 <<<"$bus")
    background_pids+=("$(sed -n 2p <<<"$bus")")
    XDG_CONFIG_HOME="$server_dir/config" pipewire >"$work/pipewire.log" 2>&1 &
    background_pids+=("$!")
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break
        sleep 0.05
    done
    XDG_CONFIG_HOME="$server_dir/config" wireplumber >"$work/wireplumber.log" 2>&1 &
    background_pids+=("$!")
}

# The process that answers the game at $PULSE_SERVER, and its null sink.
start_answering_server() {
    case "$server_kind" in
    pulseaudio)
        pulseaudio --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 \
            -n -F /dev/null --log-target=stderr \
            --load="module-native-protocol-unix socket=$server_dir/native auth-anonymous=1" \
            --load="module-null-sink sink_name=$pulse_sink rate=$sink_rate channels=2" \
            >>"$work/pulse.log" 2>&1 &
        ;;
    pipewire)
        XDG_CONFIG_HOME="$server_dir/config" pipewire-pulse >>"$work/pulse.log" 2>&1 &
        ;;
    esac
    server_pid=$!
    background_pids+=("$server_pid")
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || {
        tail -n 20 "$work/pulse.log" >&2
        fail "the private $server_kind server did not start"
    }
    # PipeWire's null sink is made through its PulseAudio service, so it
    # goes with it and is made again after a restart.
    if [ "$server_kind" = pipewire ] && ! pactl list short sinks | grep -q "$pulse_sink"; then
        pactl load-module module-null-sink sink_name="$pulse_sink" rate="$sink_rate" channels=2 \
            >/dev/null || fail "no null sink in PipeWire"
    fi
    [ -S "$server_dir/native" ] && chmod 777 "$server_dir/native"
    pactl set-default-sink "$pulse_sink"
}

stop_server() { kill -STOP "$server_pid"; }
continue_server() { kill -CONT "$server_pid"; }

# Kills the answering server and starts it again at the same socket, as a
# restart of the desktop's sound service does.
restart_server() {
    kill -KILL "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    start_answering_server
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
