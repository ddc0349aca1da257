#!/usr/bin/env bash
# The content check fails, and names the file, for each kind of broken reference laid over the real content.
#   tests/play/check/broken.sh BUILD_FOLDER
set -euo pipefail
build=$1
mount=$(mktemp -d)
trap 'rm -rf "$mount"' EXIT

failures=0
# A file laid over the content, and what the check must say about it.
expect() {
    local file=$1 text=$2 said=$3
    rm -rf "${mount:?}"/*
    mkdir -p "$(dirname "$mount/$file")"
    printf '%s\n' "$text" >"$mount/$file"
    if [[ $file == *.road ]]; then
        mkdir -p "$mount/Segments"
        "$build/lumenar-road" build "$mount/$file" "$mount/Segments/Road_9_1.bytes" >/dev/null
    fi
    local output
    if output=$("$build/lumenar-drive" check --no-draw --mount "$mount" 2>&1); then
        echo "the check passed over $file: $text"
        failures=$((failures + 1))
    elif [[ $output != *"$said"* ]]; then
        echo "the check over $file did not say \"$said\":"
        echo "$output" | tail -n 5
        failures=$((failures + 1))
    fi
}

expect UI/Broken.xml '<Node><MainUI/><Node name="Go" extends="Kit/Button" label="开始" onClick="MainUI.NoSuchHandler"/></Node>' \
    'UI/Broken.xml:1: onClick: MainUI lists no method NoSuchHandler'
expect UI/Broken.xml '<Node extends="Kit/Image" sprite="no_such_sprite"/>' \
    'UI/Broken.xml:1: sprite: "no_such_sprite" was not found'
expect UI/Broken.xml '<Node><Node name="Inner" extends="Kit/NoSuchTemplate"/></Node>' \
    'UI/Broken.xml:1: extends: "Kit/NoSuchTemplate" was not found'
expect UI/Broken.xml '<Node extends="Kit/Text"><LanguageItem key="没有这个键"/></Node>' \
    'no file in content/Language has the key "没有这个键"'
expect Segments/Broken.road 'segment Road_9_1 { straight 40; plan { trigger at=20 { tutorial left 没有这个键 } } }' \
    'Segments/Road_9_1: no file in content/Language has the key "没有这个键"'
exit $((failures > 0))
