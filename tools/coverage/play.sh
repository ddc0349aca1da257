#!/usr/bin/env bash
# Plays the game as players do, in the coverage build, and prints the share of lines that play ran, per folder.
#
#   tools/coverage/play.sh [--seeds "4 5 6"] [--monkey-seconds 900] [--jobs 3] [--no-build]
#
# Natural play only: the campaign from an empty save for each seed, and the monkey for that much game time in each
# edition (android, ios, TV). No unit test runs here. The reports stay in build-coverage/coverage/.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seeds="4 5 6"
monkey_seconds=900
jobs=3
build=1
while [[ $# -gt 0 ]]; do
    case $1 in
        --seeds) seeds=$2; shift 2 ;;
        --monkey-seconds) monkey_seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --no-build) build=0; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

binary=$root/build-coverage
reports=$binary/coverage
cd "$root"
if [[ $build == 1 ]]; then
    [[ -f $binary/build.ninja ]] || cmake --preset coverage >/dev/null
    # Every target, not the driver alone: the report reads the notes of every object in the build, and a test's
    # object left from before a header changed would give that header's functions other lines than the driver's.
    cmake --build --preset coverage
fi

# Counters from earlier runs, the tests' among them, would count too.
find "$binary" -name '*.gcda' -delete
rm -rf "$reports"
mkdir -p "$reports/logs"

runs=()
for seed in $seeds; do
    runs+=("campaign-$seed|campaign --no-draw --seed $seed")
done
if [[ $monkey_seconds -gt 0 ]]; then
    # Half of the time as a new player, then as one who has played for weeks and saved up; for the last minute he
    # closes the game and opens it again on his save the next morning.
    again=$((monkey_seconds > 120 ? 60 : 0))
    printf 'monkey %s\ninclude %s\ninclude %s\nmonkey %s\n' "$((monkey_seconds / 2))" \
        "$root/tests/play/monkey/veteran.steps" "$root/tests/play/monkey/riches.steps" \
        "$((monkey_seconds - monkey_seconds / 2 - again))" >"$reports/monkey.play"
    printf 'monkey %s\n' "$again" >"$reports/monkey-again.play"
    for edition in android ios tv; do
        case $edition in
            android) flags="" ;;
            ios) flags="--platform ios" ;;
            tv) flags="--tv" ;;
        esac
        saves=$reports/saves/$edition
        mkdir -p "$saves"
        common="--no-draw $flags --seed ${seeds%% *} --save-dir $saves"
        run="script $reports/monkey.play $common"
        if [[ $again -gt 0 ]]; then run+=" && script $reports/monkey-again.play $common --date 2025-03-04T10:00"; fi
        runs+=("monkey-$edition|$run")
    done
fi

# The counters of runs that end together are merged under a lock, so the runs may share the build.
# A run of several launches, one after the other, joins them with " && ".
play() {
    local name=${1%%|*} rest=${1#*|} arguments log ok=1
    log=$reports/logs/$name.log
    : >"$log"
    while [[ -n $rest ]]; do
        arguments=${rest%% && *}
        if [[ $rest == *" && "* ]]; then rest=${rest#* && }; else rest=""; fi
        # shellcheck disable=SC2086
        "$binary/lumenar-drive" $arguments >>"$log" 2>&1 || { ok=0; break; }
    done
    if [[ $ok == 1 ]]; then
        echo "  $name: $(tail -n 1 "$log" | cut -c 1-160)"
    else
        echo "  $name FAILED: $(tail -n 1 "$log" | cut -c 1-160)"
    fi
}
export -f play
export binary reports
echo "playing ${#runs[@]} runs, $jobs at a time"
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {}

# Objects of sources that have since been removed would name files that no longer exist.
python3 - "$root" "$binary" <<'PY'
import pathlib, re, sys
root, binary = map(pathlib.Path, sys.argv[1:])
for notes in binary.rglob("*.gcno"):
    match = re.fullmatch(r"(.*?)/?CMakeFiles/[^/]+\.dir/(.*)\.gcno", notes.relative_to(binary).as_posix())
    if match and not (root / match[1] / match[2]).exists():
        notes.unlink()
PY
gcovr --root "$root" --object-directory "$binary" --filter "$root/src/" --filter "$root/tools/" \
    --exclude-unreachable-branches --gcov-ignore-parse-errors -j "$jobs" \
    --json "$reports/lines.json" --html-details "$reports/index.html" --txt "$reports/files.txt" >/dev/null
python3 "$root/tools/coverage/summary.py" "$reports/lines.json" "$reports/unreached.txt"
echo "per file: $reports/files.txt, unreached lines: $reports/unreached.txt, pages: $reports/index.html"
