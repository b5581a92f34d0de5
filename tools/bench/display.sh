# What the benchmarks share, sourced by each after it has set rounds and build: the script run
# again under its own Xvfb, a work folder (and a runtime folder, where the session gives none)
# removed at the end, one idle client connected to the display throughout (so the display
# server never resets between programs, as it does when its last client leaves), and the
# median and range of a list of numbers.

if [ -z "${LUMBREL_BENCH_INNER:-}" ]; then
  LUMBREL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$rounds" "$build"
fi

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# A runtime folder made here is put away with the work folder; one given by the session stays.
runtime_made=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime_made=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime_made
fi
idle_pid=
trap '[ -n "$idle_pid" ] && kill "$idle_pid" 2>/dev/null; rm -rf "$work" ${runtime_made:+"$runtime_made"}' EXIT

# The idle client: connects, asks for no events and waits until the display server ends.
cat > "$work/idle.c" <<'C'
#include <stdlib.h>
#include <xcb/xcb.h>
int main(void) {
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) return 1;
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection))) free(event);
    return 0;
}
C
# shellcheck disable=SC2046
cc -O2 -o "$work/idle" "$work/idle.c" $(pkg-config --cflags --libs xcb)
"$work/idle" &
idle_pid=$!

now_ms() { date +%s%3N; }
load_average() { cut -d' ' -f1 /proc/loadavg; }

# Median, smallest and largest of the numbers on standard input, printed with the format.
summary() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                            printf "median " f ", range " f " to " f, m, v[1], v[NR] }'
}
list() { printf '%s\n' "$@"; }
