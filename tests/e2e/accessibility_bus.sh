# Shared by the tests that read the game over the accessibility bus: a
# private session bus, which starts the accessibility bus launcher on demand,
# with the bus brought up before the game looks for it. Source after
# xsession.sh, then call start_accessibility_bus.
start_accessibility_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=4 \
        4>"$work/bus-address" 2>"$work/dbus.log" &
    background_pids+=("$!")
    for _ in $(seq 100); do
        [ -s "$work/bus-address" ] && break
        sleep 0.05
    done
    [ -s "$work/bus-address" ] || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || fail "no accessibility bus"
}
