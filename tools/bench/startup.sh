#!/usr/bin/env bash
# Start-up benchmark: under Xvfb, the time from starting the program to the menu's first
# paint, and the program's peak resident memory, over repeated runs; prints median and range.
#   tools/bench/startup.sh [runs]        (builds nothing: run scripts/run.sh or the build first)
# The first paint is seen by photographing the screen until the menu's orange shows where the
# menu window is centred.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
program_dir=$PWD/build/lumbrel
[ -x "$program_dir/lumbrel" ] || { echo "build the program first (cmake --build build)"; exit 1; }

if [ -z "${LUMBREL_BENCH_INNER:-}" ]; then
  LUMBREL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$runs"
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$program_dir"/. "$work"/

now_ms() { date +%s%3N; }
# The pixel in the middle of the screen's top band of the menu (centred 644 x 264 window).
menu_painted() {
  import -window root -crop 1x1+300+260 txt:- 2>/dev/null | grep -q 'srgb(255,192,128)'
}

times=()
mems=()
for i in $(seq 1 "$runs"); do
  cp "$program_dir/lumb52.ini" "$work/lumb52.ini"
  start=$(now_ms)
  /usr/bin/time -f '%M' -o "$work/mem" "$work/lumbrel" &
  pid=$!
  until menu_painted; do
    if [ $(( $(now_ms) - start )) -gt 10000 ]; then echo "no menu after 10 s"; kill $pid; exit 1; fi
  done
  times+=($(( $(now_ms) - start )))
  kill -TERM "$(pgrep -P $pid lumbrel || echo $pid)" 2>/dev/null || true
  wait $pid 2>/dev/null || true
  mems+=($(( $(tail -n 1 "$work/mem") / 1024 )))
  sleep 0.2
done

summary() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                   printf "median %s, range %s to %s", m, v[1], v[NR] }'
}
echo "runs: $runs"
echo "menu painted (ms): $(printf '%s\n' "${times[@]}" | summary)   target: under 200"
echo "peak memory (MB):  $(printf '%s\n' "${mems[@]}" | summary)   target: under 60"
