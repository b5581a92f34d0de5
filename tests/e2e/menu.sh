#!/usr/bin/env bash
# The whole program under a real X server: the menu comes up and is photographed, Exit is
# pressed with the mouse and the settings file is written; a start without a settings file
# shows its message and ends without creating one.
set -euo pipefail
program=$1 built=$2 content=$3 shots=$4
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$built"/. "$work"/
cp "$program" "$work/lumbrel"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits (up to 20 s) for a visible window whose title matches, and prints its id.
window_named() {
  local id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits (up to 10 s) for the program to end and sets code to its exit code. It runs in this
# shell, not in a subshell: only the shell that started the program can wait for it.
ended_with() {
  local pid=$1
  for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && code=0 || code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$pid"
  return 1
}

# 1. A settings file with its fields spread over the lines differently; the program reads it,
#    and Exit writes it back in its own form, 18 lines.
tr -d '\r' < "$content/lumb52.ini" | tr '\n' ',' | sed 's/,$//; s/,3,0,0$/,1,1,0/' > "$work/lumb52.ini"
"$work/lumbrel" &
pid=$!
menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not appear"
sleep 0.5
import -window root "$shots/e2e-menu.png"
# The menu's drawings are made on a thread of their own at start: the schoolhouse is there
# (its red wall, not the window's orange).
import -window "$menu" "$work/menu.png"
wall=$(convert "$work/menu.png" -format '%[fx:int(255*p{60,110}.r)],%[fx:int(255*p{60,110}.g)]' info:)
[ "${wall%,*}" -gt 150 ] && [ "${wall#*,}" -lt 100 ] || fail "the menu's picture is missing (pixel $wall)"
# The Exit button: Left 1560, Top 3240, 630 x 615 twips, 15 twips to a pixel.
xdotool mousemove --window "$menu" 125 236 click 1
ended_with "$pid" || fail "the program did not end after Exit"
[ "$code" = 0 ] || fail "the program ended with $code"
[ "$(wc -l < "$work/lumb52.ini")" = 18 ] || fail "the settings file does not hold 18 lines"
expected=$(sed 's/^3,0\r$/1,1\r/' "$content/lumb52.ini")
[ "$(cat "$work/lumb52.ini")" = "$expected" ] || fail "the settings file differs: $(cat -A "$work/lumb52.ini")"

# 2. No settings file: the message, then the end; no file is made.
rm "$work/lumb52.ini"
"$work/lumbrel" &
pid=$!
box=$(window_named '^Lumbrel Learning$') || fail "the missing-file message did not appear"
sleep 0.3
import -window root "$shots/e2e-missing-settings.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
ended_with "$pid" || fail "the program did not end after the message"
[ "$code" != 0 ] || fail "a start without settings ended as a success"
[ ! -e "$work/lumb52.ini" ] || fail "a settings file was created"
xdotool search --onlyvisible --name '^Lumbrel Learning, Version 5.0$' >/dev/null 2>&1 && fail "the menu was shown"
echo "e2e: menu, Exit and missing settings file all as expected"
