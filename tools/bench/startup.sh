#!/usr/bin/env bash
# Start-up and memory benchmark under Xvfb, as a user sees it.
#   tools/bench/startup.sh [rounds] [build folder]     (defaults: 30 rounds, build)
# Builds only the bare window and the idle client here: build the program first.
#
# Each round starts a bare Qt 6 window and the program, in alternating order (bare, menu, then
# menu, bare, ...), so both of a pair meet the same load and neither always starts first. The
# bare window has the menu's size and colour and draws one line of text in the font of the
# menu's captions: the least a window showing text costs.
# Printed, with the machine's load average over the rounds:
# - the time from starting each to its first paint, and the ratio menu / bare of each pair:
#   its median, smallest and largest, and the 95 % confidence interval of the median;
# - the resident memory of each once it has painted, and the difference of each pair;
# - the resident memory of the program over 50 visits to the activities (bench_visits): after
#   the menu's first showing, after each round of all fifteen activities and after the last.
# The first paint is the time stamp each program prints once its window has painted when
# LUMBREL_FIRST_PAINT is set; nothing polls the display meanwhile. The display and its idle
# client are those of display.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-30}
build=$(realpath "${2:-build}")
program_dir=$build/lumbrel
visits_bench=$build/tests/e2e/bench_visits
[ -x "$program_dir/lumbrel" ] || { echo "build the program first (cmake --build $build)"; exit 1; }

source tools/bench/display.sh

mkdir "$work/program"
cp -r "$program_dir"/. "$work/program"/

cat > "$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QPainter>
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
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 192, 128));
        painter.setFont(QFont(QStringLiteral("Comic Neue"), 12));
        painter.drawText(QPoint(16, 32), QStringLiteral("A bare Qt window with one line of text"));
    }
};
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(644, 264);
    Stamp stamp;
    window.installEventFilter(&stamp);
    window.show();
    return app.exec();
}
CPP
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)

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

menu_ms=(); menu_kb=(); bare_ms=(); bare_kb=(); ratios=(); extra_kb=(); loads=()
for round in $(seq 1 "$rounds"); do
  loads+=("$(load_average)")
  cp "$program_dir/lumb52.ini" "$work/program/lumb52.ini"
  # Alternating order, bare and menu, then menu and bare: whatever the first start of a pair
  # pays or leaves behind falls on both programs alike.
  if (( round % 2 )); then
    read -r bms bkb < <(measure "$work/bare")
    read -r mms mkb < <(measure "$work/program/lumbrel")
  else
    read -r mms mkb < <(measure "$work/program/lumbrel")
    read -r bms bkb < <(measure "$work/bare")
  fi
  bare_ms+=("$bms"); bare_kb+=("$bkb"); menu_ms+=("$mms"); menu_kb+=("$mkb")
  ratios+=("$(awk -v a="$mms" -v b="$bms" 'BEGIN { print a / b }')")
  extra_kb+=("$(( mkb - bkb ))")
done

# The 95 % confidence interval of the median of the numbers on standard input, free of any
# assumption about their spread: the k-th smallest and k-th largest, with k the largest count
# for which fewer than k of n values fall below the median with a chance of at most 2.5 %
# (binomial, one half). Needs 6 values at least.
median_interval() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 } END {
    n = NR; p = 0.5 ^ n; below = 0; k = 0
    for (j = 0; j < n; ++j) { below += p; if (below > 0.025) break; k = j + 1; p = p * (n - j) / (j + 1) }
    if (k < 1) { printf "too few rounds for a 95 %% interval"; exit }
    printf "95 %% interval of the median " f " to " f, v[k], v[n + 1 - k] }'
}
to_mb() { awk '{ print $1 / 1024 }'; }
echo "rounds: $rounds (bare window and menu, then menu and bare window, ...) on $(nproc) processors"
echo "load average (1 min) at each round's start: $(list "${loads[@]}" | summary %.1f)"
echo "first paint (ms), bare window with text:   $(list "${bare_ms[@]}" | summary %d)"
echo "first paint (ms), menu:                    $(list "${menu_ms[@]}" | summary %d)"
echo "first paint, menu / bare of each round:    $(list "${ratios[@]}" | summary %.2f)   target: at most 1.25"
echo "                                           $(list "${ratios[@]}" | median_interval %.2f)"
echo "resident memory (MB), bare window:         $(list "${bare_kb[@]}" | to_mb | summary %.1f)"
echo "resident memory (MB), menu:                $(list "${menu_kb[@]}" | to_mb | summary %.1f)"
echo "resident memory (MB), menu - bare:         $(list "${extra_kb[@]}" | to_mb | summary %.1f)   target: at most 5"

if [ -x "$visits_bench" ]; then
  cp "$program_dir/lumb52.ini" "$work/program/lumb52.ini"
  echo "resident memory (MB) over 50 visits to the activities (load average $(load_average); target: flat):"
  "$visits_bench" "$work/program" 50 | awk '{ printf "  after %2d visits: %.1f\n", $2, $4 / 1024 }'
else
  echo "(no $visits_bench: build the target bench_visits for the memory over visits)"
fi
