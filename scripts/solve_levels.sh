#!/usr/bin/env bash
# Wins every level from the first to the last one given, each on the deal it began with, by real drags in the driver.
# A level that the bot only wins once it is dealt again fails. Run it with the path of the driver.
set -euo pipefail
driver=$1
last=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((level = 1; level <= last; ++level)); do printf 'skip %d\nreach\nsolve\n' "$level"; done >"$work/commands"
"$driver" --data-dir "$work/data" <"$work/commands" 2>"$work/log" | grep '"won":' >"$work/results" || true

won=$(grep -c '"won":true' "$work/results" || true)
if ((won != last)); then
    echo "solve levels: $won of $last levels won on their first deal" >&2
    grep -n -v '"won":true' "$work/results" | sed 's/^\([0-9]*\):.*"won":false/  level \1: lost/' | head -n 20 >&2
    tail -n 20 "$work/log" >&2
    exit 1
fi
echo "solve levels: all $last levels won on their first deal"
