#!/usr/bin/env bash
# The game in the session's language, as a screen reader hears it: started
# with LANG set to one of the shipped languages, the status line reads the
# catalogue's words, and so does the level announcement's message box after
# F2. Both are read over the accessibility bus.
# Usage: session_language.sh <folder of the built game> <catalogue> <LANG value>
source "$(dirname "$0")/xsession.sh" "$1"
source "$(dirname "$0")/accessibility_bus.sh"
catalogue=$2
reader="$(dirname "$0")/read_accessible.py"
translation="$(dirname "$0")/ts_translation.py"
export LANG=$3
unset LANGUAGE LC_ALL LC_MESSAGES

# What the catalogue says for the two texts, with level I in the announcement.
status_title=$("$translation" "$catalogue" zandrel::TFormMain Status) || fail "no translation"
press_f2=$("$translation" "$catalogue" StatusLine "Press F2 to start") || fail "no translation"
prepare=$("$translation" "$catalogue" Message "Prepare for Level %1.") || fail "no translation"
status="$status_title: $press_f2"
announcement=${prepare//%1/I}

start_accessibility_bus

printf '[Zandrel Options]\nMusic=0\n' >"$XDG_CONFIG_HOME/Kestrum.ini"
start_game
name=$(timeout 30 "$reader" Zandrel "$status_title:" "$status") ||
    fail "under LANG=$LANG the status line is read as \"$name\", wanted \"$status\""

announce_level
name=$(timeout 30 "$reader" Zandrel "$announcement" "$announcement") ||
    fail "under LANG=$LANG the announcement is read as \"$name\", wanted \"$announcement\""
echo "session language $LANG: ok"
