#!/usr/bin/env bash
# Seeded random play of the whole program under a real X server: clicks inside the window in
# front, keys from a fixed alphabet, now and then Escape or Alt+X; a message box is answered
# with Return (its default button); the menu's Exit is never pressed. Each step waits until the
# program has handled the one before. Fails when the program ends, prints a sanitizer report,
# or has not handled a step after 20 s. Usage: randomplay.sh PROGRAM PROGRAM-FOLDER SHOTS
# SECONDS [SEED]; without a seed, one is taken from the clock. The seed is printed, so a failing
# run can be played again.
set -euo pipefail
source "$(dirname "$0")/xwindows.sh"
require_commands xvfb-run xdotool import convert md5sum
on_own_display 1024x768 "$@"
program=$1 built=$2 shots=$3 seconds=$4
seed=${5:-$(date +%s)}
echo "random play: seed $seed, $seconds s"
RANDOM=$seed
mkdir -p "$shots"
make_program_folder "$program" "$built"

"$work/lumbrel" 2>"$errors" &
pid=$!

# A failure here also keeps the screen, the program's last words and the seed.
fail() {
  import -window root "$shots/randomplay-failed.png" 2>/dev/null || true
  tail -n 60 "$errors" >&2
  echo "FAIL (seed $seed): $*" >&2
  exit 1
}

menu_name='^Lumbrel Learning, Version 5.0$'
keys=(a b c e k m s t x 1 2 5 9 0 Return Tab space BackSpace Left Right Up Down minus apostrophe)

# The window in front: the last visible one the X server lists (the newest mapped); none for a
# moment while one window hides and the next one shows.
front_window() { xdotool search --onlyvisible --name '.' 2>/dev/null | tail -n 1 || true; }

# One random step in the window in front.
step() {
  local window=$1 name width height
  name=$(xdotool getwindowname "$window" 2>/dev/null) || return 0
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 0
  width=${WIDTH:-0} height=${HEIGHT:-0}
  [ "$width" -gt 10 ] && [ "$height" -gt 10 ] || return 0
  xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
  # A message box (a small window): answer it with its default button.
  if [ "$width" -lt 460 ] && [ "$height" -lt 220 ] && [[ ! $name =~ $menu_name ]]; then
    xdotool key Return
    return 0
  fi
  local x=$((RANDOM % width)) y=$((RANDOM % height)) roll=$((RANDOM % 100))
  if [[ $name =~ $menu_name ]]; then
    # The menu: a click anywhere but on its Exit button (104..146, 216..257).
    if [ "$x" -ge 100 ] && [ "$x" -le 150 ] && [ "$y" -ge 212 ] && [ "$y" -le 260 ]; then x=$((x + 80)); fi
    xdotool mousemove --window "$window" "$x" "$y" click 1
  elif [ "$roll" -lt 55 ]; then
    xdotool mousemove --window "$window" "$x" "$y" click 1
  elif [ "$roll" -lt 90 ]; then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
  elif [ "$roll" -lt 95 ]; then
    xdotool key Escape
  else
    xdotool key alt+x
  fi
}

window_named "$menu_name" >/dev/null || fail "the menu did not appear"

# Where the kernel cannot say that the program is at rest, the screen may never rest while a
# timer animates a window: the steps then come at a steady pace, and a hang goes unseen.
next_step_when_handled() {
  if [ "$settle_way" = wchan ]; then
    settled || fail "no answer for 20 s after step $steps"
  else
    sleep 0.15
  fi
}

choose_settle_way
end=$((SECONDS + seconds))
steps=0
while [ "$SECONDS" -lt "$end" ]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended after $steps steps"
  if sanitizer_reported; then fail "a sanitizer report"; fi
  window=$(front_window)
  # A window may go while it is played (a step's xdotool then fails): the next step goes on.
  if [ -n "$window" ]; then step "$window" || true; fi
  steps=$((steps + 1))
  next_step_when_handled
done
import -window root "$shots/randomplay-end.png" 2>/dev/null || true
kill -0 "$pid" 2>/dev/null || fail "the program ended after $steps steps"
echo "random play: $steps steps without a fault (seed $seed)"
