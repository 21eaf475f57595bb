#!/usr/bin/env bash
# Installs the Debian packages one of the make targets needs. Idempotent and
# quick when everything is already there.
# Usage: install-deps.sh game|package|test|release
#   game     to build and play the game (make run)
#   package  and to make its Debian package (make package)
#   test     and to build and run every test, sanitizer and fuzz build, and
#            the benchmarks (make test, make test-asan, make fuzz, make bench),
#            and measure the sounds (scripts/measure-sound.sh)
#   release  only what makes a root of another Debian release to test in
#            (make test-debian12, make test-debian13)
set -euo pipefail

game_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-wayland
    libsdl2-dev libpulse-dev libmpg123-dev libfluidsynth-dev libasound2-dev libjpeg62-turbo-dev
    timgm6mb-soundfont fonts-dejavu-core
    qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
)
# dpkg-shlibdeps (dpkg-dev) computes the package's dependencies; CPack finds
# the executables to give it with file; lintian checks the package as a
# distribution would.
package_packages=(dpkg-dev file lintian)
test_packages=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fluidsynth ffmpeg pulseaudio pulseaudio-utils
    # The fuller General MIDI bank the package recommends: the tests play the
    # music through it, the level benchmark and the sound measurement compare
    # it with TimGM6mb.
    fluid-soundfont-gm
    # The sound-server tests play through PipeWire too, with WirePlumber and
    # its PulseAudio service, as Debian 13's desktops do.
    pipewire pipewire-pulse wireplumber
    xvfb xauth xdotool x11-utils imagemagick
    # A Wayland session for the end-to-end tests: a compositor nested in
    # Xvfb, its XWayland, and its screenshots.
    sway xwayland grim
    dbus at-spi2-core python3-dbus
    clang libclang-rt-dev
    desktop-file-utils appstream man-db librsvg2-bin
    # Saved games as the desktop's documents: xdg-mime asks mimetype
    # (libfile-mimeinfo-perl) for a file's type outside a desktop, and gio
    # launches a desktop entry as a file manager does.
    xdg-utils shared-mime-info libfile-mimeinfo-perl libglib2.0-bin
)

release_packages=(debootstrap)

packages=("${game_packages[@]}")
case "${1:-}" in
game) ;;
release) packages=("${release_packages[@]}") ;;
package) packages+=("${package_packages[@]}") ;;
test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: install-deps.sh game|package|test|release" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
