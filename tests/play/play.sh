#!/usr/bin/env bash
# Runs a script, and its sequels NAME.2.play, NAME.3.play, on one fresh save.
#   tests/play/play.sh BUILD_FOLDER SCRIPT [options for the driver]
set -euo pipefail
build=$1
first=$2
shift 2
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
shopt -s nullglob
for script in "$first" "${first%.play}".[2-9].play; do
    read -ra options <<<"$(sed -n 's/^# options: //p' "$script")"
    if grep -q '^# uses test content' "$script"; then
        options+=(--mount "$build/test-assets" --mount "$(dirname "$0")/../content")
    fi
    "$build/lumenar-drive" script "$script" --no-draw --save-dir "$save" "${options[@]}" "$@"
done
