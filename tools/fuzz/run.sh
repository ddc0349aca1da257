#!/usr/bin/env bash
# A fuzzing campaign: builds the fuzz preset, then runs every target (or those named) at once for SECONDS, each over its
# corpus, under the address and undefined-behaviour sanitizers, with no input allowed past 10 s or 2 GB.
#   tools/fuzz/run.sh SECONDS [READER...]
# New inputs gather in build-fuzz/campaigns/<reader>/corpus; a failing one is kept in .../findings. Once mended, copy
# it into tests/fuzz/<reader>/corpus, so that every later test run replays it. Ends with a line per target (executions,
# coverage, features) and fails if any target found something.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?"usage: tools/fuzz/run.sh SECONDS [READER...]"}
shift
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
    for folder in tests/fuzz/*/; do readers+=("$(basename "$folder")"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

campaigns=build-fuzz/campaigns
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/leaks.supp
for reader in "${readers[@]}"; do
    work=$campaigns/$reader
    mkdir -p "$work/corpus" "$work/findings"
    dictionary=()
    [ -f "tests/fuzz/$reader/$reader.dict" ] && dictionary=("-dict=$PWD/tests/fuzz/$reader/$reader.dict")
    # Faults print once each; the game's own log stays quiet.
    (cd "$work" && exec nice -n 19 "$OLDPWD/build-fuzz/tests/fuzz/fuzz-$reader" corpus "$OLDPWD/tests/fuzz/$reader/corpus" \
        "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix=findings/ >log 2>&1) &
done
wait || true

status=0
printf '%-16s %12s %8s %8s %s\n' target executions cov ft findings
for reader in "${readers[@]}"; do
    work=$campaigns/$reader
    runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo '?')
    last=$(grep -aE '^#[0-9]+.*cov: ' "$work/log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
    ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
    findings=$(find "$work/findings" -type f | wc -l)
    [ "$findings" -eq 0 ] || status=1
    printf '%-16s %12s %8s %8s %s\n' "$reader" "$runs" "$cov" "$ft" "$findings"
done
exit $status
