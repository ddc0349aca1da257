#!/usr/bin/env bash
# Installs the game under a fresh prefix and starts it from another folder on a virtual desktop: its menu entry and
# metadata validate, it reads nothing from the checkout or the build folder, its window carries the game's icon, and
# without a sound card it says so in its own words alone.
#   tests/app/install.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT
fail() {
    echo "$1" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
desktop-file-validate "$work/prefix/share/applications/org.lumenar.Lumenar.desktop"
appstreamcli validate --no-net "$work/prefix/share/metainfo/org.lumenar.Lumenar.metainfo.xml" >"$work/appstream.log" ||
    fail "$(cat "$work/appstream.log")"
[ -f "$work/prefix/share/icons/hicolor/scalable/apps/org.lumenar.Lumenar.svg" ] || fail "No icon was installed."

Xvfb -displayfd 3 -screen 0 800x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

cd "$work"
strace -f -qq -e trace=open,openat -o "$work/opened" "$work/prefix/bin/lumenar" --save-dir "$work/save" 2>"$work/game.log" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lumenar$' | head -1)
[ -n "$window" ] || fail "The installed game opened no window."
xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | grep -q '= 256, 256,' || fail "The window has no icon."
# The title is bright once the menu stands; give a software renderer time.
for _ in $(seq 60); do
    import -window root "$work/desk.png"
    [ "$(convert "$work/desk.png" -colorspace Gray -format '%[fx:mean>0.1]' info:)" = 1 ] && break
    sleep 0.5
done
[ "$(convert "$work/desk.png" -colorspace Gray -format '%[fx:mean>0.1]' info:)" = 1 ] || fail "The installed game shows nothing."
# Stopping the tracer would leave the game running untraced, so the game itself is asked to end.
kill "$(xdotool getwindowpid "$window")"
wait "${pids[1]}" 2>/dev/null || true

if grep -E '"('"$source"'|'"$build"')/' "$work/opened" | grep -v ENOENT | head -3 | grep .; then
    fail "The installed game read files from where it was built."
fi
while read -r line; do
    [ "$line" = "No sound device was found, so the game plays without sound." ] || fail "The game said: $line"
done <"$work/game.log"
