#!/usr/bin/env bash
# A saved game named on the command line opens as Ctrl+L would open it: the
# window shows the saved level, score and progress. A missing or damaged
# file gives the usual error box and an ordinary start. An unknown option or
# a second file is refused with the usage line and status 2, before any
# window opens.
source "$(dirname "$0")/xsession.sh" "$1"
printf '[Zandrel Options]\nMusic=0\nBackground=0\n' >"$XDG_CONFIG_HOME/Kestrum.ini"

# A game to open: level 1 started and saved.
start_game
blank=$work/blank.png
displays_picture "$blank"
begin_level
saved="$work/saved game.zdl"
save_game_as "$saved"
displays_picture "$work/saved.png"
cmp -s "$blank" "$work/saved.png" && fail "the displays show nothing of the game in play"
kill "$game_pid"
wait_for_exit

# Named by a path relative to the working folder, with a space in it.
cd "$work"
start_game "saved game.zdl"
cd - >/dev/null
wait_for_displays "$work/saved.png" "the saved game's level, score and progress"
kill "$game_pid"
wait_for_exit

# A name that is not valid text (a download from another system): opened by
# its bytes as given.
odd=$work/$'bad\xff\xfe.zdl'
cp "$saved" "$odd"
start_game "$odd"
wait_for_displays "$work/saved.png" "the saved game named by bytes that are not text"
[ "$(game_windows)" -eq 1 ] || fail "an error box came up for the name that is not text"
kill "$game_pid"
wait_for_exit

# Missing and damaged files: one error box over the window, then the
# window as it starts without a file.
printf 'not a saved game\n' >"$work/damaged.zdl"
for file in "$work/missing.zdl" "$work/damaged.zdl"; do
    start_game "$file"
    wait_for_second_window "the error box about $file"
    xdotool key Return
    wait_for_one_window "the error box to close"
    wait_for_displays "$blank" "the displays of an ordinary start after $file"
    kill "$game_pid"
    wait_for_exit
done

# Refused before any window, on standard error: an unknown option named on
# its own line, then the usage line; a second saved game, the usage line.
for arguments in "--no-such-option" "-x" "$work/a.zdl $work/b.zdl"; do
    status=0 # $arguments unquoted: the last case is two arguments
    "$work/app/Zandrel" $arguments >"$work/out.txt" 2>"$work/err.txt" || status=$?
    [ "$status" -eq 2 ] || fail "zandrel $arguments ended with status $status, wanted 2"
    [ ! -s "$work/out.txt" ] || fail "zandrel $arguments printed on standard output"
    expected_lines=1
    if [[ $arguments == -* ]]; then
        expected_lines=2
        [ "$(head -n1 "$work/err.txt")" = "Zandrel: unknown option '$arguments'" ] ||
            fail "zandrel $arguments did not name the option: $(cat "$work/err.txt")"
    fi
    tail -n1 "$work/err.txt" | grep -qx 'Usage: Zandrel \[--help | --version | SAVED_GAME.zdl\] .*' &&
        [ "$(wc -l <"$work/err.txt")" -eq "$expected_lines" ] ||
        fail "zandrel $arguments printed: $(cat "$work/err.txt")"
done
echo "open from the command line: ok"
