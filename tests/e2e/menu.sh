#!/usr/bin/env bash
# The whole program under a real X server: the menu comes up and is photographed; each of the
# fifteen activities is opened with the mouse, photographed, checked for a drawn window and
# left by its Exit, and the menu comes back; the menu's Exit writes the settings file; a start
# without a settings file shows its message and ends without creating one. A sanitizer report
# in the program's output fails the test, memory lost by the time the program ends included.
set -euo pipefail
source "$(dirname "$0")/xwindows.sh"
require_commands xvfb-run xdotool import convert md5sum
on_own_display 1024x768 "$@"
program=$1 built=$2 content=$3 shots=$4
mkdir -p "$shots"
make_program_folder "$program" "$built"

# 1. A settings file with its fields spread over the lines differently; the program reads it,
#    and Exit writes it back in its own form, 18 lines.
tr -d '\r' < "$content/lumb52.ini" | tr '\n' ',' | sed 's/,$//; s/,3,0,0$/,1,1,0/' > "$work/lumb52.ini"
"$work/lumbrel" 2>"$errors" &
pid=$!
menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not appear"
# The menu's drawings are made on a thread of their own at start: the schoolhouse comes (its
# red wall, not the window's orange).
red_wall() {
  local wall
  wall=$(pixel "$1" 60 110)
  wall=${wall%,*}
  [ "${wall%,*}" -gt 150 ] && [ "${wall#*,}" -lt 100 ]
}
shot_until "$menu" "$work/menu.png" red_wall || fail "the menu's picture is missing (pixel $(pixel "$work/menu.png" 60 110))"
import -window root "$shots/e2e-menu.png"

# 2. Every activity: the menu button's centre in pixels (2175 x 615 twips at columns 2880,
#    5160 and 7440 and rows 240 to 3120, 15 twips to a pixel), the window's caption, and a
#    point inside the window where something is drawn (a picture, a title or a control), which
#    must differ from the window's own colour at its top left corner.
activities=(
  "264  36 Balloon_Man        214 52"
  "264  84 Space_Race         505 33"
  "264 132 Higher_Math        318 142"
  "264 180 Math_Race          560 175"
  "264 228 Pizza_Place        420 230"
  "416  36 Lemonade_Stand     100 60"
  "416  84 Candy_Drive        40 200"
  "416 132 Vidi_Zavez!        520 80"
  "416 180 Graphs_&_Charts    320 180"
  "416 228 Calendar           339 134"
  "568  36 Keyboarding        30 180"
  "568  84 Zando_Cards-War    600 80"
  "568 132 US_Geography       322 122"
  "568 180 US_Presidents      300 160"
  "568 228 World_Geography    300 160"
)
# Whether a screenshot shows something drawn at a point: a colour other than the window's own
# at its top left corner, and more than a few colours in all.
drawn_at() { [ "$(pixel "$3" "$1" "$2")" != "$(pixel "$3" 2 2)" ] && colourful 16 "$3"; }

for row in "${activities[@]}"; do
  read -r x y caption px py <<<"$row"
  caption=${caption//_/ }
  xdotool mousemove --window "$menu" "$x" "$y" click 1
  window=$(window_named "^$caption") || { import -window root "$shots/e2e-failed.png"; fail "$caption did not open from its menu button"; }
  shot="$shots/e2e-$(echo "$caption" | tr -cd 'A-Za-z').png"
  shot_until "$window" "$shot" drawn_at "$px" "$py" ||
    fail "$caption shows only its background at $px,$py ($(pixel "$shot" "$px" "$py"), $(convert "$shot" -format %k info:) colours)"
  settled || fail "$caption did not settle"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key alt+x
  window_gone "^$caption" || fail "$caption stayed open after Exit"
  menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not come back after $caption"
  settled || fail "the menu did not settle after $caption"
  kill -0 "$pid" 2>/dev/null || fail "the program ended in $caption"
  echo "e2e: $caption opened, drawn and left"
done

# 3. The menu's Exit button: Left 1560, Top 3240, 630 x 615 twips.
xdotool mousemove --window "$menu" 125 236 click 1
ended_with || fail "the program did not end after Exit"
no_sanitizer_report
[ "$code" = 0 ] || fail "the program ended with $code"
[ "$(wc -l < "$work/lumb52.ini")" = 18 ] || fail "the settings file does not hold 18 lines"
expected=$(sed 's/^3,0\r$/1,1\r/' "$content/lumb52.ini")
[ "$(cat "$work/lumb52.ini")" = "$expected" ] || fail "the settings file differs: $(cat -A "$work/lumb52.ini")"

# 4. No settings file: the message, then the end; no file is made.
rm "$work/lumb52.ini"
"$work/lumbrel" 2>"$errors" &
pid=$!
box=$(window_named '^Lumbrel Learning$') || fail "the missing-file message did not appear"
shot_until "$box" "$work/box.png" colourful 4 || fail "the missing-file message is not drawn"
import -window root "$shots/e2e-missing-settings.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
ended_with || fail "the program did not end after the message"
[ "$code" != 0 ] || fail "a start without settings ended as a success"
[ ! -e "$work/lumb52.ini" ] || fail "a settings file was created"
xdotool search --onlyvisible --name '^Lumbrel Learning, Version 5.0$' >/dev/null 2>&1 && fail "the menu was shown"
no_sanitizer_report
echo "e2e: menu, fifteen activities, Exit and missing settings file all as expected"
