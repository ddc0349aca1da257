#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    tools/setup/install-packages.sh
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release --target lumenar
)
exec "$root/build/lumenar" "$@"
