#!/usr/bin/env bash
# Where the keyboard goes under a real X server with no window manager (a kiosk, a thin
# client): after a message box closes, the next keys land in the box the window gave the focus
# (Keyboarding's "Try Again!" in the middle of a timed drill); help opened from a modal dialog
# belongs to that dialog and stands in front of it, and Escape closes it.
set -euo pipefail
source "$(dirname "$0")/xwindows.sh"
require_commands xvfb-run xdotool import convert md5sum xprop xwininfo
on_own_display 1600x1200 "$@"
program=$1 built=$2 shots=$3
mkdir -p "$shots"
make_program_folder "$program" "$built"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A click at a point of a window's inner area, given in twips (15 to a pixel); it returns
# once the program has handled it.
click_twips() {
  xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
  settled || fail "the program did not settle after a click"
}

# The pointer rests where no window lies, so keys reach only the window that has the focus.
pointer_aside() { xdotool mousemove 1595 1195; }

start_program() {
  "$work/lumbrel" 2>"$errors" &
  pid=$!
  menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not appear"
  settled || fail "the menu did not settle"
}

# The program ends here; it must not have reported a fault on its way.
end_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  no_sanitizer_report
}

# 1. Keyboarding, Timed Drill: a click on an on-screen key brings "Try Again!"; Return closes
#    it, and the words typed next land in the drill's box: Enter there shows the speed.
start_program
click_twips "$menu" 8527 547                      # Keyboarding
typing=$(window_named '^Keyboarding$') || fail "Keyboarding did not open"
click_twips "$typing" 4687 2947                   # Timed Drill
pointer_aside
xdotool key Return                                # OK: the drill starts in its box
settled || fail "the drill did not start"
xdotool type 'the cat'
click_twips "$typing" 1500 1000                   # a key of the on-screen keyboard
pointer_aside
message=$(window_named '^Try Again!$') || fail "the on-screen key brought no message"
shot_until "$message" "$work/message.png" colourful 4 || fail "the message is not drawn"
import -window root "$shots/e2e-focus-message.png"
focus_on "$message" || fail "the message did not take the keyboard"
xdotool key Return
window_gone '^Try Again!$' || fail "the message did not close on Return"
focus_on "$typing" || fail "the keyboard did not come back to Keyboarding"
settled || fail "Keyboarding did not settle after the message"
xdotool type ' sat on the mat'
xdotool key Return
# The Drill Results frame (Left 4440, Top 5160 twips) is blue once the speed is shown.
speed_shown() { [ "$(pixel "$1" 304 384)" = "0,0,255" ]; }
shot_until "$typing" "$work/typing.png" speed_shown ||
  fail "the words typed after the message went nowhere (no speed shown; pixel $(pixel "$work/typing.png" 304 384))"
cp "$work/typing.png" "$shots/e2e-focus-after-message.png"
end_program

# 2. Math Race, Options (a modal dialog), F1: help belongs to the dialog, lies above it, and
#    Escape in it closes it; the dialog is still there.
start_program
click_twips "$menu" 3967 2707                     # Math Race
race=$(window_named '^Math Race$') || fail "Math Race did not open"
click_twips "$race" 8467 487                      # Options
options=$(window_named '^Math Race Options$') || fail "the options dialog did not open"
pointer_aside
focus_on "$options" || fail "the options dialog did not take the keyboard"
xdotool key F1
help=$(window_named '^Lumbrel Learning Help') || fail "F1 in the options dialog opened no help"
shot_until "$help" "$work/help.png" colourful 8 || fail "the help is not drawn"
settled || fail "the help did not settle"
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
focus_on "$help" || fail "a click in the help did not give it the keyboard"
xdotool key Escape
window_gone '^Lumbrel Learning Help' || fail "Escape did not close the help"
xdotool search --onlyvisible --name '^Math Race Options$' >/dev/null || fail "the dialog went with the help"
end_program
echo "e2e: keys after a message box and help over a dialog all as expected"
