#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh [--sanitize] [options for ctest]
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
tools/setup/install-packages.sh
cmake --preset $preset
cmake --build --preset $preset
ctest --preset $preset --parallel "$(nproc)" "$@"
