#!/usr/bin/env bash
# Plays SECONDS of game time with the built-in player on a fresh save in a throw-away data
# folder, headless, and checks that the run exits 0 and that the current map's gold grew: the
# player's summary line and the saved gold must both show it.
# Usage: smoke_autoplay.sh GAME_BINARY SECONDS
set -euo pipefail
game=$1
seconds=$2
data=$(mktemp -d)
log="$data/run.log"
trap 'rm -rf "$data"' EXIT

if ! "$game" --data-dir "$data" --headless --autoplay --seed 7 --seconds "$seconds" >"$log" 2>&1; then
  echo "smoke: the autoplay run failed" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
grep -E '^\[info\] autoplay (summary|[0-9.]+ s: map)' "$log" || true
summary=$(grep -Eo 'autoplay: gold_end=[0-9]+ earned=[0-9]+' "$log" || true)
if [ -z "$summary" ]; then
  echo "smoke: the run printed no autoplay summary" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
earned=${summary##*earned=}
# The first map's saved gold: the first "listData" group of the save dump.
saved=$("$game" --data-dir "$data" save dump | grep -A1 '"listData"' | sed -n 2p | tr -dc '0-9.')
echo "smoke: $summary, saved gold ${saved:-none}"
if [ "$earned" -le 0 ] || [ -z "$saved" ] || ! awk -v g="$saved" 'BEGIN { exit !(g > 0) }'; then
  echo "smoke: gold did not grow" >&2
  exit 1
fi
