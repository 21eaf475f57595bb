#!/usr/bin/env bash
# Each icon in every size the desktop asks for: each PNG is square, of its
# size, see-through in the corners around a solid shape that covers about
# half of it, and shows what the SVG shows when the SVG is drawn at that size
# by another renderer.
# Usage: icon_files.sh HICOLOR_FOLDER CONTEXT/ICON_NAME...
#   (apps/<the game's icon>, mimetypes/<its saved games' icon>)
set -euo pipefail
hicolor=$1
shift
work=$(mktemp -d /tmp/zandrel-icons.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_icon() {
    local context=${1%%/*} name=${1#*/}
    svg=$hicolor/scalable/$context/$name.svg
    [ -s "$svg" ] || fail "no $svg"
    for size in 16 24 32 48 64 128 256; do
        png=$hicolor/${size}x$size/$context/$name.png
        [ -s "$png" ] || fail "no $png"
        [ "$(identify -format '%m %w %h' "$png")" = "PNG $size $size" ] ||
            fail "$png is $(identify -format '%m %w %h' "$png")"
        # The shape covers about half of the square; the corners stay clear.
        cover=$(convert "$png" -alpha extract -format '%[fx:mean]' info:)
        corner=$(convert "$png" -alpha extract -format '%[fx:p{0,0}+p{w-1,h-1}]' info:)
        awk -v c="$cover" 'BEGIN { exit !(c > 0.35 && c < 0.75) }' ||
            fail "the shape covers $cover of the ${size} px $name"
        [ "$corner" = 0 ] || fail "the corners of the ${size} px $name are not clear"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/svg-$size.png"
        # RMSE over colour and coverage, 0 for the same picture, 1 for opposites
        # (compare exits with 1 when the pictures differ at all).
        difference=$({ compare -metric RMSE "$work/svg-$size.png" "$png" null: 2>&1 || true; } |
            sed -n 's/.*(\(.*\)).*/\1/p')
        awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' ||
            fail "the ${size} px PNG of $name differs from the SVG by $difference"
    done
}

for icon in "$@"; do
    check_icon "$icon"
done
echo "icon files: ok"
