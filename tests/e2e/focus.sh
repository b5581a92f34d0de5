#!/usr/bin/env bash
# Where the keyboard goes under a real X server, with no window manager (a kiosk, a thin
# client) or, given "openbox" as the fourth argument, with one: after a message box closes,
# the next keys land in the box the window gave the focus (Keyboarding's "Try Again!" in the
# middle of a timed drill); help opened from a modal dialog belongs to that dialog and stands
# in front of it, and Escape closes it; help opened by F1 in an activity window stands in
# front of it and leaves it the keyboard; Enter after Vidi Zavez!'s New Case takes the level,
# and does not leave the activity.
set -euo pipefail
source "$(dirname "$0")/xwindows.sh"
window_manager=${4:-}
require_commands xvfb-run xdotool import convert md5sum xprop xwininfo $window_manager
on_own_display 1600x1200 "$@"
program=$1 built=$2 shots=$3
mkdir -p "$shots"
if [ -n "$window_manager" ]; then
  "$window_manager" >/dev/null 2>&1 &
  wm_pid=$!
  at_exit 'kill "$wm_pid" 2>/dev/null'
  # The window manager has taken the screen once it names itself on the root window.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
shot_name() { echo "$shots/e2e-focus${window_manager:+-$window_manager}-$1.png"; }
make_program_folder "$program" "$built"
pid=""

# A click at a point of a window's inner area, given in twips (15 to a pixel); it returns
# once the program has handled it.
click_twips() {
  xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
  settled || fail "the program did not settle after a click"
}

# The pointer rests where no window lies, so keys reach only the window that has the focus.
pointer_aside() { xdotool mousemove 1595 1195; }

# Which of two windows lies in front: from the top of the stack down, the window manager's
# list of its windows, or with none the root's children.
front_of() {
  local stack id
  if [ -n "$window_manager" ]; then
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tac)
  else
    stack=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tr -d ' ')
  fi
  for id in $stack; do
    [ $((id)) = "$1" ] && { echo "$1"; return; }
    [ $((id)) = "$2" ] && { echo "$2"; return; }
  done
}

# F1 in the window that has the keyboard (named in the messages): sets help to the help window
# once it is drawn, and photographs the screen under the name given.
open_help_by_f1() {
  xdotool key F1
  help=$(window_named '^Lumbrel Learning Help') || fail "F1 in $1 opened no help"
  shot_until "$help" "$work/help.png" colourful 8 || fail "the help is not drawn"
  settled || fail "the help did not settle"
  import -window root "$(shot_name "$2")"
}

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
import -window root "$(shot_name message)"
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
cp "$work/typing.png" "$(shot_name after-message)"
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
open_help_by_f1 "the options dialog" help-over-dialog
owner=$(xprop -id "$help" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
[ -n "$owner" ] && [ $((owner)) = "$options" ] || fail "the help does not belong to the dialog (WM_TRANSIENT_FOR ${owner:-none})"
[ "$(front_of "$help" "$options")" = "$help" ] || fail "the help lies under the dialog"
xdotool mousemove --window "$help" 100 100 click 1
focus_on "$help" || fail "a click in the help did not give it the keyboard"
xdotool key Escape
window_gone '^Lumbrel Learning Help' || fail "Escape did not close the help"
xdotool search --onlyvisible --name '^Math Race Options$' >/dev/null || fail "the dialog went with the help"
end_program

# 3. Math Race, F1 in the race itself: help stands in front of the race, which keeps the
#    keyboard.
start_program
click_twips "$menu" 3967 2707                     # Math Race
race=$(window_named '^Math Race$') || fail "Math Race did not open"
pointer_aside
focus_on "$race" || fail "Math Race did not take the keyboard"
open_help_by_f1 "Math Race" help-over-window
[ "$(front_of "$help" "$race")" = "$help" ] || fail "the help opened by F1 lies behind Math Race"
focus_on "$race" || fail "the help took the keyboard from Math Race"
end_program

# 4. Vidi Zavez!, Alt+N (New Case): the level has the keyboard, so Return takes the level and
#    the activity stays.
start_program
click_twips "$menu" 6247 1987                     # Vidi Zavez!
thief=$(window_named '^Vidi Zavez!$') || fail "Vidi Zavez! did not open"
pointer_aside
focus_on "$thief" || fail "Vidi Zavez! did not take the keyboard"
xdotool key alt+n
settled || fail "Vidi Zavez! did not settle after Alt+N"
xdotool key Return
settled || fail "Vidi Zavez! did not settle after Return"
import -window root "$(shot_name thief-new-case)"
xdotool search --onlyvisible --name '^Vidi Zavez!$' >/dev/null || fail "Return after New Case left Vidi Zavez!"
end_program
echo "e2e: keys after a message box, help over a dialog and over a window, and New Case all as expected${window_manager:+ (with $window_manager)}"
