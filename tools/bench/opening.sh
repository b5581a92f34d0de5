#!/usr/bin/env bash
# Opening benchmark under Xvfb: the processor time each activity takes from the click on its
# menu button to its painted window, on the program as built.
#   tools/bench/opening.sh [rounds] [build folder]     (defaults: 7 rounds, build)
#
# Each round opens every activity once, each in a program started afresh (a child's first
# opening of it), so no activity finds what an earlier one loaded. The program, started with
# LUMBREL_OPENING_CPU set, prints the processor time of its whole process (every thread, those
# that have ended too) from the mouse press on the menu to the end of the new window's first
# paint. Printed: the load average over the rounds and, for each activity, the median of its
# rounds and their range, in milliseconds (target: at most 50).
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-7}
build=$(realpath "${2:-build}")
program_dir=$build/lumbrel
[ -x "$program_dir/lumbrel" ] || { echo "build the program first (cmake --build $build --target lumbrel)"; exit 1; }
source tools/bench/display.sh

mkdir "$work/program"
cp -r "$program_dir"/. "$work/program"/

# The menu buttons' centres in pixels (2175 x 615 twips at columns 2880, 5160 and 7440 and rows
# 240 to 3120, 15 twips to a pixel), in the menu's order down each column.
buttons=("264 36" "264 84" "264 132" "264 180" "264 228" "416 36" "416 84" "416 132" "416 180" "416 228"
         "568 36" "568 84" "568 132" "568 180" "568 228")

# Waits up to 20 s for a line starting with the word in the file; prints the line.
line_in() {
  local file=$1 word=$2 start line
  start=$(now_ms)
  until line=$(grep -m 1 "^$word " "$file"); do
    [ $(( $(now_ms) - start )) -gt 20000 ] && return 1
    sleep 0.05
  done
  echo "$line"
}

# Starts the program, clicks the button once its menu has painted and the start-up has
# settled, and prints the program's "opening <ms> <caption>" line.
open_once() {
  local x=$1 y=$2 out=$work/stamps pid menu line
  : > "$out"
  cp "$program_dir/lumb52.ini" "$work/program/lumb52.ini"
  LUMBREL_FIRST_PAINT=1 LUMBREL_OPENING_CPU=1 "$work/program/lumbrel" > "$out" 2>/dev/null &
  pid=$!
  line_in "$out" "first paint" > /dev/null || { echo "no first paint" >&2; kill $pid; exit 1; }
  menu=$(xdotool search --sync --onlyvisible --name '^Lumbrel Learning, Version 5.0$' | head -n 1)
  sleep 1  # the start-up's own threads end and the display settles before the click
  xdotool mousemove --window "$menu" "$x" "$y" click 1
  line=$(line_in "$out" opening) || { echo "no window opened at $x,$y" >&2; kill $pid; exit 1; }
  kill -TERM $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  sleep 0.3  # the display server tidies up after the program before the next start
  echo "$line"
}

declare -A times captions
loads=()
for _ in $(seq 1 "$rounds"); do
  loads+=("$(load_average)")
  for b in "${!buttons[@]}"; do
    read -r _ ms caption < <(open_once ${buttons[$b]})
    times[$b]+="$ms "
    captions[$b]=$caption
  done
done

echo "rounds: $rounds, each activity opened in a program started afresh, on $(nproc) processors"
echo "load average (1 min) at each round's start: $(list "${loads[@]}" | summary %.1f)"
echo "processor time (ms) from the click on the menu to the painted window; target: at most 50"
for b in "${!buttons[@]}"; do
  # shellcheck disable=SC2086
  printf '  %-28s %s\n' "${captions[$b]}" "$(list ${times[$b]} | summary %.1f)"
done
