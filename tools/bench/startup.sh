#!/usr/bin/env bash
# Start-up and memory benchmark under Xvfb. Prints, over repeated runs (median and range):
# - the time from starting the program to the menu's first paint, beside the same for a bare
#   Qt 6 window of the menu's size built here, and the ratio of the two;
# - the resident memory of each once it has painted;
# - the resident memory of the program over 50 visits to the activities (bench_visits).
#   tools/bench/startup.sh [runs]        (builds only the bare window: build the program first)
# The first paint is the time stamp each program prints once its window has painted when
# LUMBREL_FIRST_PAINT is set; nothing polls the display meanwhile.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
program_dir=$PWD/build/lumbrel
visits_bench=$PWD/build/tests/e2e/bench_visits
[ -x "$program_dir/lumbrel" ] || { echo "build the program first (cmake --build build)"; exit 1; }

if [ -z "${LUMBREL_BENCH_INNER:-}" ]; then
  LUMBREL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$runs"
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/program"
cp -r "$program_dir"/. "$work/program"/

# The bare window: a plain QWidget of the menu's size and colour, stamped the same way.
cat > "$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
class Stamp : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::printf("first paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
            });
        }
        return false;
    }
};
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(644, 264);
    window.setStyleSheet(QStringLiteral("background: rgb(255, 192, 128)"));
    Stamp stamp;
    window.installEventFilter(&stamp);
    window.show();
    return app.exec();
}
CPP
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)

now_ms() { date +%s%3N; }
# Starts a program, waits for its first-paint stamp, lets it settle, reads its resident memory
# and ends it. Prints "milliseconds kilobytes".
measure() {
  local out=$work/stamp start pid painted rss
  : > "$out"
  start=$(now_ms)
  LUMBREL_FIRST_PAINT=1 "$@" > "$out" 2>/dev/null &
  pid=$!
  until grep -q '^first paint' "$out"; do
    if [ $(( $(now_ms) - start )) -gt 10000 ]; then echo "no first paint after 10 s: $*" >&2; kill $pid; exit 1; fi
    sleep 0.1  # the stamp holds the time itself: polling gently keeps the machine quiet meanwhile
  done
  painted=$(awk '/^first paint/ { print $3 }' "$out")
  sleep 0.5
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill -TERM $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  # The display server and the kernel tidy up after the program for a while: the next start
  # must not pay for that, or whichever program runs second is measured slower.
  sleep 0.5
  echo "$(( painted - start )) $rss"
}

menu_ms=(); menu_kb=(); bare_ms=(); bare_kb=()
for _ in $(seq 1 "$runs"); do
  cp "$program_dir/lumb52.ini" "$work/program/lumb52.ini"
  read -r ms kb < <(measure "$work/bare"); bare_ms+=("$ms"); bare_kb+=("$kb")
  read -r ms kb < <(measure "$work/program/lumbrel"); menu_ms+=("$ms"); menu_kb+=("$kb")
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
summary() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                   printf "median %s, range %s to %s", m, v[1], v[NR] }'
}
to_mb() { awk '{ printf "%.1f\n", $1 / 1024 }'; }
menu_median=$(printf '%s\n' "${menu_ms[@]}" | median)
bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
menu_mem=$(printf '%s\n' "${menu_kb[@]}" | median)
bare_mem=$(printf '%s\n' "${bare_kb[@]}" | median)
echo "runs: $runs"
echo "first paint (ms), menu:        $(printf '%s\n' "${menu_ms[@]}" | summary)"
echo "first paint (ms), bare window: $(printf '%s\n' "${bare_ms[@]}" | summary)"
echo "first paint, menu / bare:      $(awk -v a="$menu_median" -v b="$bare_median" 'BEGIN { printf "%.2f", a / b }')   target: at most 1.20"
echo "resident memory (MB), menu:        $(printf '%s\n' "${menu_kb[@]}" | to_mb | summary)   target: under 34"
echo "resident memory (MB), bare window: $(printf '%s\n' "${bare_kb[@]}" | to_mb | summary)"
echo "resident memory, menu / bare:      $(awk -v a="$menu_mem" -v b="$bare_mem" 'BEGIN { printf "%.2f", a / b }')"

if [ -x "$visits_bench" ]; then
  cp "$program_dir/lumb52.ini" "$work/program/lumb52.ini"
  echo "resident memory (MB) over 50 visits to the activities (target: flat):"
  "$visits_bench" "$work/program" 50 | awk '{ printf "  after %2d visits: %.1f\n", $2, $4 / 1024 }'
else
  echo "(no $visits_bench: build the target bench_visits for the memory over visits)"
fi
