#!/usr/bin/env bash
# make package's Debian package, unpacked into a scratch root as if it were
# installed there: its control fields, its files in their standard places,
# the one-line --version and --help without a display, and then the game
# started from that tree as an ordinary user in another working folder. It
# must find its pictures through ../share/zandrel, save a game, and keep its
# high scores and settings in the player's own folders, since the installed
# tree is not the player's to write. Started again with that saved game's
# name, it shows the saved level, score and progress.
# Usage: installed_package.sh BUILD_DIR SOURCE_DIR APP_ID
build=$1
source_dir=$2
app_id=$3
source "$(dirname "$0")/../e2e/xsession.sh" ""
trap 'chmod -R u+w "$work" 2>/dev/null; cleanup' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
debs=("$work"/package/zandrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "no single package: ${debs[*]}"
deb=${debs[0]}

# --- control fields ---
field() { dpkg-deb --field "$deb" "$1"; }
version=$(sed -n 's/^project(Zandrel VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
contact=$(sed -n 's/.*KestrumContactEmail\[\] = "\(.*\)";/\1/p' "$source_dir/dialogs/UKestrum.h")
[ "$(field Package)" = zandrel ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), wanted $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[[ "$(field Maintainer)" == *"<$contact>" ]] || fail "maintainer $(field Maintainer)"

# --- files in their standard places ---
root=$work/root
dpkg-deb -x "$deb" "$root"

# --- dependencies ---
# The packages the linked libraries come from, as this release names them
# (Debian 13 renamed some for its 64-bit time, as libqt6core6t64). dpkg may
# know a library under /lib or /usr/lib: it is asked by folder and file name.
libraries=(libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libjpeg.so.62)
patterns=()
while read -r name path; do
    for library in "${libraries[@]}"; do
        [ "$name" = "$library" ] || continue
        path=$(readlink -f "$path")
        patterns+=("*/$(basename "$(dirname "$path")")/$(basename "$path")")
    done
done < <(ldd "$root/usr/games/zandrel" | awk '$2 == "=>" { print $1, $3 }')
[ ${#patterns[@]} -eq ${#libraries[@]} ] || fail "the game links only ${patterns[*]}"
mapfile -t linked < <(dpkg-query -S "${patterns[@]}" | cut -d: -f1 | sort -u)
depends=$(field Depends)
# Computed from the executable's libraries, plus what the game loads itself.
for needed in "${linked[@]}" libsdl2-2.0-0 libfluidsynth3 libmpg123-0 timgm6mb-soundfont \
    qt6-wayland; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
# What the game does without: recommended, never required.
recommends=$(field Recommends)
for wanted in qt6-translations-l10n fonts-noto-cjk fluid-soundfont-gm; do
    [[ ", $recommends," == *", $wanted"[\ ,]* ]] || fail "Recommends lacks $wanted: $recommends"
    [[ ", $depends," != *", $wanted"[\ ,]* ]] || fail "Depends holds $wanted: $depends"
done
for file in usr/games/zandrel usr/share/zandrel/ZandrelRes/Shape0.bmp \
    usr/share/zandrel/ZandrelRes/01.wav usr/share/zandrel/ZandrelRes/01.mid \
    usr/share/zandrel/ZandrelRes/01.jpg "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/icons/hicolor/scalable/mimetypes/application-x-zandrel-saved-game.svg" \
    "usr/share/mime/packages/$app_id.xml" usr/share/man/man6/zandrel.6.gz \
    usr/share/doc/zandrel/copyright usr/share/doc/zandrel/changelog.gz; do
    [ -s "$root/$file" ] || fail "the package has no /$file"
done
for size in 16 24 32 48 64 128 256; do
    [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] ||
        fail "the package has no ${size} px icon"
done
[ -x "$root/usr/games/zandrel" ] || fail "/usr/games/zandrel is not executable"
# Every language's catalogue beside the resource folder, and the game's own
# of Qt's texts where Qt lacks one.
shopt -s nullglob
for catalogue in "$source_dir"/translations/zandrel_*.ts "$source_dir"/translations/qt/qt_*.ts; do
    name=$(basename "$catalogue" .ts)
    [ -s "$root/usr/share/zandrel/translations/$name.qm" ] ||
        fail "the package has no translation $name"
done
shopt -u nullglob
# The installed command finds them: its --help line speaks the session's language.
english=$(LANG=C.UTF-8 "$root/usr/games/zandrel" --help)
german=$(LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$root/usr/games/zandrel" --help)
[ -n "$german" ] && [ "$german" != "$english" ] ||
    fail "the installed game answers --help in English under LANG=de_DE.UTF-8: $german"
# The menu entry starts the installed command with the installed icon, and
# opens saved games.
entry=$root/usr/share/applications/$app_id.desktop
grep -qx 'Exec=/usr/games/zandrel %f' "$entry" && grep -qx "Icon=$app_id" "$entry" &&
    grep -qx 'MimeType=application/x-zandrel-saved-game;' "$entry" ||
    fail "the desktop entry names another command, icon or type: $(cat "$entry")"
# The metadata, its desktop entry and launchable agree as installed.
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
    fail "the installed metadata: $(cat "$work/appstream.log")"
sections=$(readelf -S "$root/usr/games/zandrel")
[[ $sections != *.debug_info* ]] || fail "the executable is not stripped"
places='zandrel|applications|metainfo|icons|man/man6|doc/zandrel|mime/packages'
unexpected=$(dpkg-deb -c "$deb" | awk '{print $6}' |
    grep -Ev "^\./(usr/(games/(zandrel)?|share/(($places)(/.*)?|man/|doc/|mime/)?)?)?\$" || true)
[ -z "$unexpected" ] || fail "the package holds more than the game: $unexpected"

# --- an ordinary player, in a working folder of their own ---
source "$(dirname "$0")/player.sh"
# Not root: the installed tree is made read-only, as /usr would be.
[ "$(id -u)" -eq 0 ] || chmod -R a-w "$root"
# The installed game as the player starts it, on the given display (none when
# empty), from the player's working folder and with the player's own folders.
play() {
    local display=$1
    shift
    (cd "$home/elsewhere" && as_player env -u windir -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" \
        SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$root/usr/games/zandrel" "$@")
}

# The two options answer with one line each and never ask for a display.
for option in --version --help; do
    reply=$(play "" "$option") || fail "zandrel $option failed: $reply"
    [ -n "$reply" ] && [ "$(wc -l <<<"$reply")" -eq 1 ] || fail "zandrel $option printed: $reply"
done
title=$(play "" --version)
[ "$title" = "Zandrel $version" ] || fail "--version printed $title"

# Without the background picture, the board shows only what the faces draw.
mkdir -p "$home/.config"
printf '[Zandrel Options]\nBackground=0\nMusic=0\n' >"$home/.config/Kestrum.ini"
give_to_player "$home/.config"
play "$DISPLAY" >"$work/game.log" 2>&1 &
background_pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n1) ||
    fail "the installed game's window did not appear: $(cat "$work/game.log")"
game_pid=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$game_pid/cwd")" = "$home/elsewhere" ] || fail "the game runs elsewhere"
[ "$(stat -c %U "/proc/$game_pid")" = "$player" ] ||
    fail "the game does not run as $player"

# F2 starts a level; the board then shows the installed faces.
begin_level
sleep 0.5
read -r wx wy _ _ < <(window_geometry)
import -window root -crop "320x320+$((wx + 23))+$((wy + 112))" "$work/board.png"
colours=$(identify -format '%k' "$work/board.png")
[ "$colours" -gt 200 ] || fail "the board shows no faces ($colours colours)"

# Starting the game wrote the high scores and settings: into the player's
# data and configuration folders, as the installed tree cannot be written.
scores=$home/.local/share/zandrel/zandrel.zsc
[ "$(stat -c %s "$scores" 2>/dev/null)" = 320 ] || fail "no high-score file at $scores"
grep -q '^\[Zandrel Window\]' "$home/.config/Kestrum.ini" || fail "no settings in $home/.config"
[ ! -e "$root/usr/games/zandrel.zsc" ] || fail "high scores beside the installed executable"

saved=$home/elsewhere/first.zdl
save_game_as "$saved"
[ "$(stat -c %s "$saved" 2>/dev/null)" = 88 ] || fail "no saved game of 88 bytes at $saved"
displays_picture "$work/saved.png"
kill "$game_pid"
wait_for_exit

# zandrel first.zdl, in the player's working folder: the game opens it.
play "$DISPLAY" first.zdl >"$work/game.log" 2>&1 &
background_pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n1) ||
    fail "the installed game's window did not appear with a saved game"
game_pid=$(xdotool getwindowpid "$window")
wait_for_displays "$work/saved.png" "the saved game's level, score and progress"
echo "installed package plays: ok"
