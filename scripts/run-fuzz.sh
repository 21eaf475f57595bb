#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given seconds each, starting
# from its committed corpus, and prints the executions and findings of each.
# Usage: run-fuzz.sh BUILD_DIR SECONDS [TARGET...] (all targets when none is
# named). Exits non-zero when anything was found.
set -uo pipefail
build=$1
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
corpora=$source_dir/tests/fuzz/corpus
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

findings_total=0
printf '%-12s %12s %9s\n' target executions findings
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for seeds in "$corpora"/*/; do
        targets+=("$(basename "$seeds")")
    done
fi
for name in "${targets[@]}"; do
    seeds=$corpora/$name
    work=$build/fuzz-work/$name
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
    "$build/bin/fuzz_$name" "$work/corpus" "$seeds" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/findings/" > "$work/log" 2>&1
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
    findings=$(find "$work/findings" -type f | wc -l)
    findings_total=$((findings_total + findings))
    printf '%-12s %12s %9s\n' "$name" "${executions:-?}" "$findings"
    if [ "$findings" -gt 0 ] || [ -z "$executions" ]; then
        findings_total=$((findings_total + 1))
        echo "  see $work/log and $work/findings/"
        tail -n 30 "$work/log" | sed 's/^/  /'
    fi
done
[ "$findings_total" -eq 0 ]
