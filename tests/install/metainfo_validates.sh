#!/usr/bin/env bash
# The AppStream metadata as a software centre's own validator reads it, with
# its pedantic hints too: AppStream 1.0 and later report nothing at all. An
# older validator (Debian 12's 0.16) does not know the <developer> tag yet;
# that one note is all it may print.
# Usage: metainfo_validates.sh METAINFO
set -uo pipefail
metainfo=$1
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
issues=$(grep -E '^[EWIP]: ' <<<"$report" || true)
version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n1)
if [ "${version%%.*}" -lt 1 ]; then
    issues=$(grep -v ': unknown-tag developer$' <<<"$issues" || true)
fi
if [ $status -ne 0 ] || [ -n "$issues" ]; then
    echo "FAIL: AppStream $version's validator: $report" >&2
    exit 1
fi
echo "metainfo: clean under AppStream $version"
