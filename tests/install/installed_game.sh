#!/usr/bin/env bash
# The game as apt installed it on this system: `zandrel` on a player's PATH
# (Debian's for ordinary users, with /usr/games; root's lacks it) answers
# --version with the project's version, and an ordinary player starting it
# gets its window and, after F2, a board of the installed faces. Leaves a
# screenshot of that board in the current folder (installed-game.png).
# Usage: installed_game.sh (from the source tree, after apt install)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../e2e/xsession.sh" ""
chmod 755 "$work"

version=$(sed -n 's/^project(Zandrel VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
game=$(PATH=$player_path command -v zandrel) || fail "no zandrel on a player's PATH"
[ "$game" = /usr/games/zandrel ] || fail "zandrel is $game, not the installed /usr/games/zandrel"
title=$(PATH=$player_path zandrel --version) || fail "zandrel --version failed: $title"
[ "$title" = "Zandrel $version" ] || fail "zandrel --version printed $title"
echo "$title"

# A player with a home of their own; as root, a new account.
# Without the background picture, the board shows only what the faces draw.
home=$work/home
mkdir -p "$home/runtime" "$home/.config"
chmod 700 "$home/runtime"
printf '[Zandrel Options]\nBackground=0\nMusic=0\n' >"$home/.config/Kestrum.ini"
if [ "$(id -u)" -eq 0 ]; then
    player=zandrel-player
    id "$player" >/dev/null 2>&1 || useradd --no-create-home --shell /bin/false "$player" ||
        fail "cannot create the user $player"
    chown -R "$player:" "$home"
    as_player() { runuser -u "$player" -- "$@"; }
else
    as_player() { "$@"; }
fi
(cd "$home" && as_player env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    PATH="$player_path" zandrel) >"$work/game.log" 2>&1 &
background_pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n1) ||
    fail "the installed game's window did not appear: $(cat "$work/game.log")"
begin_level
sleep 0.5
read -r wx wy _ _ < <(window_geometry)
import -window root -crop "320x320+$((wx + 23))+$((wy + 112))" "$work/board.png"
cp "$work/board.png" installed-game.png
colours=$(identify -format '%k' "$work/board.png")
[ "$colours" -gt 200 ] || fail "the board shows no faces ($colours colours)"
[ -s "$home/.local/share/zandrel/zandrel.zsc" ] || fail "the game kept no high scores in $home"
echo "the installed game plays: ok"
bash "$(dirname "$0")/installed_wayland.sh" || exit 1
