#!/bin/sh
# Times the making of every Vidi Zavez! case (both groups, every seed and level) in an
# optimised build of its own, build-bench/, and prints the cases per second.
# Usage: scripts/bench-thief.sh [path of a thief.dat]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-bench" --target bench_thief >/dev/null
"$root/build-bench/tests/games/bench_thief" "$@"
