#!/usr/bin/env bash
# SIGTERM and SIGINT quit the game through its quit path, which writes the save. The run is
# slowed so far (--speed 0.001) that no autosave comes: the store's first write is the new game
# at start, so a backup file (kept by every later write) shows the quit wrote the save.
#   stop_signal_saves.sh <binary> <scratch folder>
set -u
snackbar=$1
work=$2
fail() { echo "FAIL: $*" >&2; [ -f "$work/log" ] && cat "$work/log" >&2; exit 1; }

for signal in TERM INT; do
  rm -rf "$work" && mkdir -p "$work/data" || exit 1
  "$snackbar" --headless --data-dir "$work/data" --speed 0.001 --seconds 1000 \
    >"$work/log" 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    [ -f "$work/data/data.kvr" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before it saved"
    sleep 0.1
  done
  [ -f "$work/data/data.kvr" ] || { kill -KILL "$pid"; fail "no save after 20 s"; }
  [ -f "$work/data/data.kvr.bak" ] && fail "a second write came before the signal"
  kill -"$signal" "$pid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "SIG$signal did not end the game"; fi
  wait "$pid"
  code=$?
  [ "$code" -eq 0 ] || fail "SIG$signal: exit code $code, not 0"
  grep -q "stop signal" "$work/log" || fail "SIG$signal: the log does not say it stopped"
  [ -f "$work/data/data.kvr.bak" ] || fail "SIG$signal: the quit did not write the save"
  "$snackbar" save check "$work/data/data.kvr" >/dev/null || fail "SIG$signal: the save does not load"
done
echo "SIGTERM and SIGINT: the game saved and exited 0"
