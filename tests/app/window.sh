#!/usr/bin/env bash
# Opens the game in a real window on a virtual desktop, presses a button with the mouse and looks at the picture:
# the window is portrait and fits the desktop, the click lands where the button is drawn, and a wide window keeps
# the picture portrait between bars, and asked to close, the game ends well.
#   tests/app/window.sh GAME TEST_ASSETS TEST_CONTENT
set -euo pipefail
game=$1
assets=$2
content=$3
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

"$game" --save-dir "$work/save" --mount "$assets" --mount "$content" --scene Scenes/Tour 2>"$work/game.log" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "${pids[1]}" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"

fail() {
    echo "$1" >&2
    exit 1
}
# A measure (mean or maxima), 0 to 1, of the grey of a box of the desktop: width, height, left, top.
measure() {
    import -window root -crop "$2x$3+$4+$5" "$work/box.png"
    convert "$work/box.png" -colorspace Gray -format "%[fx:$1]" info:
}
# The mean brightness of a box given in canvas units (720x1280, origin at the centre, y up): middle, width, height.
brightness() {
    local w=$(($3 * WIDTH / 720)) h=$(($4 * HEIGHT / 1280))
    measure mean "$w" "$h" $((X + WIDTH / 2 + $1 * WIDTH / 720 - w / 2)) $((Y + HEIGHT / 2 - $2 * HEIGHT / 1280 - h / 2))
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

[ "$HEIGHT" -le 1024 ] && [ "$HEIGHT" -ge 900 ] || fail "The window is $HEIGHT pixels high on a desktop of 1024."
[ $((WIDTH * 16 - HEIGHT * 9)) -le 16 ] && [ $((HEIGHT * 9 - WIDTH * 16)) -le 16 ] || fail "The window is ${WIDTH}x$HEIGHT."

# A software renderer under load may draw slowly, so each sight is waited for, up to 20 seconds.
eventually() {
    for _ in $(seq 40); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}
sky_shows() { above "$(brightness 0 560 60 60)" 0.3; }
answer_shows() { above "$(brightness 165 -410 200 40)" "$1"; }
bars_show() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq 1000 ] && above 0.01 "$(measure maxima 100 400 $((X + 20)) $((Y + 50)))" &&
        above "$(measure mean 40 40 $((X + 480)) $((Y + 60)))" 0.3
}

eventually sky_shows || fail "The window shows no picture."
sleep 1
unanswered=$(brightness 165 -410 200 40)
xdotool mousemove $((X + WIDTH / 2 + 165 * WIDTH / 720)) $((Y + HEIGHT / 2 + 490 * HEIGHT / 1280)) click 1
eventually answer_shows "$(awk -v b="$unanswered" 'BEGIN { print b + 0.05 }')" || fail "The click showed no answer."

xdotool windowsize "$window" 1000 500
eventually bars_show || fail "A wide window does not keep the picture portrait between black bars."
kill -TERM "${pids[1]}"
status=0
wait "${pids[1]}" || status=$?
[ "$status" -eq 0 ] || fail "Asked to close, the game ended with status $status: $(grep -v ALSA "$work/game.log" | head -20)"
echo "A ${WIDTH}x$HEIGHT window shows the picture, and the mouse pressed its button."
