#!/usr/bin/env bash
# The README's install into a player's ~/.local, and saved games as
# documents of the desktop: after the MIME and desktop databases are
# updated in that data folder, xdg-mime names the saved-game type for a .zdl
# file and the game as its default application; and the desktop entry, run
# as a file manager runs it with a saved game and a PATH that lacks
# ~/.local/bin, starts the installed game showing that game's level, score
# and progress.
# Usage: home_install.sh BUILD_DIR APP_ID
build=$1
app_id=$2
source "$(dirname "$0")/../e2e/xsession.sh" ""
source "$(dirname "$0")/player.sh"

prefix=$home/.local
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "the install failed: $(tail -n 20 "$work/install.log")"
give_to_player "$home"
[ -x "$prefix/bin/zandrel" ] || fail "no $prefix/bin/zandrel"
entry=$prefix/share/applications/$app_id.desktop
grep -qx "Exec=$prefix/bin/zandrel %f" "$entry" ||
    fail "the desktop entry's command is not the installed one: $(grep '^Exec=' "$entry")"

# Everything as the player's desktop session has it, without a desktop
# environment of its own, so xdg-utils uses the shared databases.
session() {
    as_player env -u windir -u XDG_CONFIG_HOME -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
        -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$home" XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS=/usr/share \
        XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
        SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$@"
}
session update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 ||
    fail "update-mime-database: $(cat "$work/mime.log")"
session update-desktop-database "$prefix/share/applications" >"$work/desktop.log" 2>&1 ||
    fail "update-desktop-database: $(cat "$work/desktop.log")"

# A game to open, saved by the installed game.
mkdir -p "$home/.config"
printf '[Zandrel Options]\nBackground=0\nMusic=0\n' >"$home/.config/Kestrum.ini"
give_to_player "$home/.config"
(cd "$home/elsewhere" && session "$prefix/bin/zandrel") >"$work/game.log" 2>&1 &
background_pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandrel 2\.0$' | head -n1) ||
    fail "the installed game's window did not appear"
game_pid=$(xdotool getwindowpid "$window")
begin_level
saved="$home/elsewhere/level one.zdl"
save_game_as "$saved"
displays_picture "$work/saved.png"
kill "$game_pid"
wait_for_exit

type=$(session xdg-mime query filetype "$saved") || fail "xdg-mime query filetype failed"
[ "$type" = application/x-zandrel-saved-game ] || fail "a .zdl file is of the type $type"
default=$(session xdg-mime query default "$type") || fail "xdg-mime query default failed"
[ "$default" = "$app_id.desktop" ] || fail "saved games open with \"$default\""

# The file manager's way: the desktop entry, launched with the file.
session gio launch "$entry" "$saved" >"$work/game.log" 2>&1 ||
    fail "the desktop entry did not launch: $(cat "$work/game.log")"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandrel 2\.0$' | head -n1) ||
    fail "the desktop entry started no game"
game_pid=$(xdotool getwindowpid "$window")
wait_for_displays "$work/saved.png" "the saved game's level, score and progress"
echo "home install: ok"
