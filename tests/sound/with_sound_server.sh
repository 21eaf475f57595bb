#!/usr/bin/env bash
# Runs a test program beside a private sound server: PULSE_SERVER names the
# server, ZANDREL_TEST_MONITOR the monitor of its one sink, to record from,
# and ZANDREL_TEST_SERVER_PID its process. The server ends with the program.
# Usage: with_sound_server.sh <program> [arguments]
source "$(dirname "$0")/../e2e/xsession.sh" ""
source "$(dirname "$0")/../e2e/sound_server.sh"
start_sound_server
ZANDREL_TEST_MONITOR="$pulse_sink.monitor" ZANDREL_TEST_SERVER_PID="$server_pid" "$@"
