#!/usr/bin/env bash
# Wins every level from the first to the last one given, each on the deal it began with, by real drags in the driver,
# then every balloon level by real taps, and the good-sort days of three months by real drags.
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

# Every balloon level of the table, as a player who has reached the end of the schedule.
balloons=30
{
    printf 'skip 160\n'
    for ((level = 1; level <= balloons; ++level)); do printf 'raise GamePlay.NEW_GAME_BALLOON %d\nwait 2\nsolve\nwait 2\n' "$level"; done
} >"$work/balloon_commands"
"$driver" --data-dir "$work/balloon_data" <"$work/balloon_commands" 2>"$work/balloon_log" | grep '"won":' >"$work/balloon_results" || true
won=$(grep -c '"won":true' "$work/balloon_results" || true)
if ((won != balloons)); then
    echo "solve levels: $won of $balloons balloon levels won" >&2
    grep -n -v '"won":true' "$work/balloon_results" | sed 's/^\([0-9]*\):.*"won":false/  balloon level \1: lost/' >&2
    exit 1
fi
echo "solve levels: all $balloons balloon levels won"

# Every good-sort day of one month of each level set, as a player who has played the puzzle before.
days=31
{
    printf 'skip 40\n'
    for month in 1 2 3; do
        for ((day = 1; day <= days; ++day)); do
            printf 'raise GamePlay.START_GOOD_SORT_GAME %d %d\nwait 1\nsolve\nwait 2\nraise GamePlay.SHOW_DECO\nwait 1\n' \
                "$month" "$day"
        done
    done
} >"$work/good_sort_commands"
"$driver" --data-dir "$work/good_sort_data" <"$work/good_sort_commands" 2>"$work/good_sort_log" | grep '"won":' >"$work/good_sort_results" || true
won=$(grep -c '"won":true' "$work/good_sort_results" || true)
if ((won != 3 * days)); then
    echo "solve levels: $won of $((3 * days)) good-sort days won" >&2
    grep -n -v '"won":true' "$work/good_sort_results" | sed 's/^\([0-9]*\):.*"won":false/  good-sort day \1: lost/' >&2
    tail -n 20 "$work/good_sort_log" >&2
    exit 1
fi
echo "solve levels: all $((3 * days)) good-sort days won"
