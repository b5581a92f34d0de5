#!/usr/bin/env bash
# Installs what is missing, builds Lumbrel Learning three times (a normal build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the readers' fuzz targets with clang)
# and runs every test in the first two, offscreen, and every fuzz target in the third.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Memory a test or the program has lost by its end is a fault too (LeakSanitizer).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMBREL_SANITIZE=ON
cmake --build build-asan -j"$jobs"
# Under the sanitizers each window test keeps a processor busy for a minute or more: half as
# many at a time as there are processors leaves room for the display, the disk and whatever
# else the machine is doing.
ctest --test-dir build-asan --output-on-failure -j"$(( jobs > 1 ? jobs / 2 : 1 ))"

# Each reader of outside data: its seeds once, then about 20 s of fuzzing. A crash's input
# stays in build-fuzz/fuzz/<reader>/.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMBREL_FUZZ=ON -DLUMBREL_TESTS=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
