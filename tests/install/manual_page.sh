#!/usr/bin/env bash
# The manual page formats without a single warning, as Debian's checks ask.
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: $warnings" >&2; exit 1; }
for section in NAME SYNOPSIS OPTIONS KEYS FILES; do
    grep -q "^\.SH $section" "$1" || { echo "FAIL: no $section section" >&2; exit 1; }
done
echo "manual page: ok"
