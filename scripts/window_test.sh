#!/usr/bin/env bash
# Plays the real game for a moment in a real window: a click must change the picture, and a request to end must
# give exit code 0. Run it under an X server, with the path of the program.
set -euo pipefail
work=$(mktemp -d)
trap 'kill -9 "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "window test: $1" >&2
    tail -n 30 "$work/log" >&2
    exit 1
}
picture() { import -window "$window" "$work/$1.png"; }
changed_pixels() { compare -metric AE -fuzz 20% "$work/before.png" "$work/after.png" null: 2>&1 || true; }

# The driver, at the same size, knows where the consent button of a new install is.
read -r x y < <(printf 'wait 2\nui\n' | "$2" --data-dir "$work/drive" --size 540x1170 2>"$work/log" |
    sed -n 's/.*"name":"btnAccept","x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p') || fail "no consent button"

SDL_AUDIODRIVER=dummy "$1" --data-dir "$work/data" --size 540x1170 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tarnwick Shelves') || fail "no window"
sleep 4
picture before
xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 mousedown 1 sleep 0.1 mouseup 1
sleep 3
picture after
(($(changed_pixels) > 100000)) || fail "the click didn't change the picture"

kill -TERM "$game"
wait "$game" || fail "exit code $?"
! grep -q FAILURE "$work/log" || fail "a failure was caught"
echo "window test: passed"
