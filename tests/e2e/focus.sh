#!/usr/bin/env bash
# Where the keyboard goes under a real X server with no window manager (a kiosk, a thin
# client): after a message box closes, the next keys land in the box the window gave the focus
# (Keyboarding's "Try Again!" in the middle of a timed drill); help opened from a modal dialog
# belongs to that dialog and stands in front of it, and Escape closes it.
set -euo pipefail
program=$1 built=$2 shots=$3
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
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

# Waits (up to 10 s) until no visible window's title matches.
window_gone() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# A click at a point of a window's inner area, given in twips (15 to a pixel).
click_twips() {
  xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
  sleep 0.5
}

# The pointer rests where no window lies, so keys reach only the window that has the focus.
pointer_aside() { xdotool mousemove 1595 1195; }

start_program() {
  "$work/lumbrel" &
  pid=$!
  menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not appear"
  sleep 0.5
}

# 1. Keyboarding, Timed Drill: a click on an on-screen key brings "Try Again!"; Return closes
#    it, and the words typed next land in the drill's box: Enter there shows the speed.
start_program
click_twips "$menu" 8527 547                      # Keyboarding
typing=$(window_named '^Keyboarding$') || fail "Keyboarding did not open"
click_twips "$typing" 4687 2947                   # Timed Drill
pointer_aside
xdotool key Return                                # OK: the drill starts in its box
sleep 0.5
xdotool type 'the cat'
click_twips "$typing" 1500 1000                   # a key of the on-screen keyboard
pointer_aside
window_named '^Try Again!$' >/dev/null || fail "the on-screen key brought no message"
sleep 0.3
import -window root "$shots/e2e-focus-message.png"
xdotool key Return
window_gone '^Try Again!$' || fail "the message did not close on Return"
sleep 0.5
[ "$(xdotool getwindowfocus)" = "$typing" ] || fail "the keyboard did not come back to Keyboarding"
xdotool type ' sat on the mat'
xdotool key Return
sleep 0.5
import -window "$typing" "$work/typing.png"
cp "$work/typing.png" "$shots/e2e-focus-after-message.png"
# The Drill Results frame (Left 4440, Top 5160 twips) is blue once the speed is shown.
results=$(convert "$work/typing.png" -format '%[fx:int(255*p{304,384}.r)],%[fx:int(255*p{304,384}.g)],%[fx:int(255*p{304,384}.b)]' info:)
[ "$results" = "0,0,255" ] || fail "the words typed after the message went nowhere (no speed shown; pixel $results)"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

# 2. Math Race, Options (a modal dialog), F1: help belongs to the dialog, lies above it, and
#    Escape in it closes it; the dialog is still there.
start_program
click_twips "$menu" 3967 2707                     # Math Race
race=$(window_named '^Math Race$') || fail "Math Race did not open"
click_twips "$race" 8467 487                      # Options
options=$(window_named '^Math Race Options$') || fail "the options dialog did not open"
pointer_aside
xdotool key F1
help=$(window_named '^Lumbrel Learning Help') || fail "F1 in the options dialog opened no help"
sleep 0.5
import -window root "$shots/e2e-focus-help-over-dialog.png"
owner=$(xprop -id "$help" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
[ -n "$owner" ] && [ $((owner)) = "$options" ] || fail "the help does not belong to the dialog (WM_TRANSIENT_FOR ${owner:-none})"
# The root's children from the top of the stack down: the help comes before the dialog.
top=""
for id in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tr -d ' '); do
  [ $((id)) = "$help" ] && { top=help; break; }
  [ $((id)) = "$options" ] && { top=options; break; }
done
[ "$top" = help ] || fail "the help lies under the dialog"
xdotool mousemove --window "$help" 100 100 click 1
sleep 0.3
xdotool key Escape
window_gone '^Lumbrel Learning Help' || fail "Escape did not close the help"
xdotool search --onlyvisible --name '^Math Race Options$' >/dev/null || fail "the dialog went with the help"
echo "e2e: keys after a message box and help over a dialog all as expected"
