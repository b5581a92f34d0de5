#!/usr/bin/env bash
# Installs what is missing, builds Lumbrel Learning (the program and its program folder only,
# none of the tests) and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target lumbrel
exec build/lumbrel/lumbrel
