#!/usr/bin/env bash
# The whole program under a real X server: the menu comes up and is photographed; each of the
# fifteen activities is opened with the mouse, photographed, checked for a drawn window and
# left by its Exit, and the menu comes back; the menu's Exit writes the settings file; a start
# without a settings file shows its message and ends without creating one. A sanitizer report
# in the program's output fails the test.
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

# The program's error output, checked for sanitizer reports at the end.
errors="$work/stderr.txt"
no_sanitizer_report() {
  if grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$errors"; then
    cat "$errors" >&2
    fail "a sanitizer report"
  fi
}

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
"$work/lumbrel" 2>"$errors" &
pid=$!
menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not appear"
sleep 0.5
import -window root "$shots/e2e-menu.png"
# The menu's drawings are made on a thread of their own at start: the schoolhouse is there
# (its red wall, not the window's orange).
import -window "$menu" "$work/menu.png"
wall=$(convert "$work/menu.png" -format '%[fx:int(255*p{60,110}.r)],%[fx:int(255*p{60,110}.g)]' info:)
[ "${wall%,*}" -gt 150 ] && [ "${wall#*,}" -lt 100 ] || fail "the menu's picture is missing (pixel $wall)"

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
# The colour of a pixel of a screenshot, as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

for row in "${activities[@]}"; do
  read -r x y caption px py <<<"$row"
  caption=${caption//_/ }
  xdotool mousemove --window "$menu" "$x" "$y" click 1
  window=$(window_named "^$caption") || { import -window root "$shots/e2e-failed.png"; fail "$caption did not open from its menu button"; }
  sleep 1
  shot="$shots/e2e-$(echo "$caption" | tr -cd 'A-Za-z').png"
  import -window "$window" "$shot"
  corner=$(pixel "$shot" 2 2)
  drawn=$(pixel "$shot" "$px" "$py")
  [ "$drawn" != "$corner" ] || fail "$caption shows only its background at $px,$py ($drawn)"
  [ "$(convert "$shot" -format %k info:)" -ge 16 ] || fail "$caption has hardly anything drawn"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key alt+x
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "^$caption" >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name "^$caption" >/dev/null 2>&1 && fail "$caption stayed open after Exit"
  menu=$(window_named '^Lumbrel Learning, Version 5.0$') || fail "the menu did not come back after $caption"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the program ended in $caption"
  echo "e2e: $caption opened, drawn and left"
done

# 3. The menu's Exit button: Left 1560, Top 3240, 630 x 615 twips.
xdotool mousemove --window "$menu" 125 236 click 1
ended_with "$pid" || fail "the program did not end after Exit"
[ "$code" = 0 ] || fail "the program ended with $code"
no_sanitizer_report
[ "$(wc -l < "$work/lumb52.ini")" = 18 ] || fail "the settings file does not hold 18 lines"
expected=$(sed 's/^3,0\r$/1,1\r/' "$content/lumb52.ini")
[ "$(cat "$work/lumb52.ini")" = "$expected" ] || fail "the settings file differs: $(cat -A "$work/lumb52.ini")"

# 4. No settings file: the message, then the end; no file is made.
rm "$work/lumb52.ini"
"$work/lumbrel" 2>"$errors" &
pid=$!
box=$(window_named '^Lumbrel Learning$') || fail "the missing-file message did not appear"
sleep 0.3
import -window root "$shots/e2e-missing-settings.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
ended_with "$pid" || fail "the program did not end after the message"
[ "$code" != 0 ] || fail "a start without settings ended as a success"
[ ! -e "$work/lumb52.ini" ] || fail "a settings file was created"
xdotool search --onlyvisible --name '^Lumbrel Learning, Version 5.0$' >/dev/null 2>&1 && fail "the menu was shown"
no_sanitizer_report
echo "e2e: menu, fifteen activities, Exit and missing settings file all as expected"
