# Shared by the install tests: an ordinary player with a home of their own,
# $home, under the test's work folder, with a working folder and a runtime
# folder in it. As root the user zandrel-player (created once) owns that home
# and as_player runs a command as that user; otherwise the tests are the
# player themselves.
# Usage: source player.sh, after xsession.sh (which sets work and fail).
chmod 755 "$work"
home=$work/home
mkdir -p "$home/elsewhere" "$home/runtime"
chmod 700 "$home/runtime"
if [ "$(id -u)" -eq 0 ]; then
    player=zandrel-player
    id "$player" >/dev/null 2>&1 || useradd --no-create-home --shell /bin/false "$player" ||
        id "$player" >/dev/null 2>&1 || fail "cannot create the user $player"
    as_player() { runuser -u "$player" -- "$@"; }
    give_to_player() { chown -R "$player:" "$@"; }
    # The source tree may lie in a folder closed to the player (a clone in
    # a private temporary folder): the sanitizers' leak suppressions, which
    # a sanitizer build's game reads as it ends, go along in the work folder.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$work/leaks.supp" || fail "cannot copy ${BASH_REMATCH[1]}"
        chmod 644 "$work/leaks.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[0]}"/suppressions=$work/leaks.supp}
    fi
else
    player=$(id -un)
    as_player() { "$@"; }
    give_to_player() { :; }
fi
give_to_player "$home"
