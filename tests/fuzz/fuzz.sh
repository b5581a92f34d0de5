#!/usr/bin/env bash
# Runs one fuzz target: first every seed once (a regression test: a seed that crashes fails
# at once), then fuzzing from the seeds for a fixed time, the mutations helped by a dictionary
# of the format's tokens. A crash fails the run; the input that crashed stays in the work
# folder as crash-*, leak-*, timeout-* or oom-*.
# Usage: fuzz.sh TARGET WORK-FOLDER SECONDS DICTIONARY [-OPTION=VALUE...] SEED...
# (options go to libFuzzer's fuzzing; a seed is a file or a folder of files)
set -euo pipefail
target=$1 work=$2 seconds=$3 dictionary=$4
shift 4
options=()
while [ $# -gt 0 ] && [[ $1 == -* ]]; do
  options+=("$1")
  shift
done

rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus"
for seed in "$@"; do
  if [ -d "$seed" ]; then cp "$seed"/* "$work/seeds"/; else cp "$seed" "$work/seeds"/; fi
done
# Leaks count as faults here: a reader that loses memory on every file it refuses.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
# The files each run writes go to memory where the system has a memory file system: the
# program's writers make sure a saved file is on the disk, which on a disk would make most
# runs wait for it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
limits=(-timeout=30 -rss_limit_mb=2048)

echo "== $(basename "$target"): $(ls "$work/seeds" | wc -l) seeds, each once"
"$target" "${limits[@]}" "$work/seeds"/*

echo "== $(basename "$target"): fuzzing for $seconds s"
"$target" "${limits[@]}" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$dictionary" -artifact_prefix="$work/" "$work/corpus" "$work/seeds"
