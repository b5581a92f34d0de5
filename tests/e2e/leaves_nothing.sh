#!/usr/bin/env bash
# Runs one end-to-end script with a temporary folder of its own (TMPDIR, and no runtime folder
# given, so the script makes its own there) and fails when the script, however it ended, left
# anything in it: every run puts away what it made. Usage:
#   leaves_nothing.sh [--expect-failure] SCRIPT ARGUMENTS...
# With --expect-failure the script must fail (a way out part way through is checked too).
set -uo pipefail
expect_failure=
if [ "${1:-}" = --expect-failure ]; then
  expect_failure=1
  shift
fi
own=$(mktemp -d "${TMPDIR:-/tmp}/lumbrel-e2e.XXXXXX")
trap 'rm -rf "$own"' EXIT

env -u XDG_RUNTIME_DIR TMPDIR="$own" bash "$@"
code=$?

left=$(find "$own" -mindepth 1 -maxdepth 1 -printf '%f ')
if [ -n "$left" ]; then
  echo "FAIL: $(basename "$1") left behind in its temporary folder: $left" >&2
  exit 1
fi
if [ -n "$expect_failure" ]; then
  [ "$code" != 0 ] || { echo "FAIL: $(basename "$1") succeeded where it should fail" >&2; exit 1; }
  echo "$(basename "$1") failed as it should and left nothing behind"
  exit 0
fi
exit "$code"
