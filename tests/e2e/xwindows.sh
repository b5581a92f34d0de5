# What the end-to-end scripts share, sourced by each: the commands they need, their own X
# server, a throwaway program folder, the program started with its error output kept, and
# waits that end on a condition seen on the X server or in the program, never after a fixed
# time, so a slow build (the sanitizer's) only waits longer. The scripts set pid to the running
# program's process id.

# What a script leaves behind (its folders, the programs it started) is put away when it ends,
# however it ends: at its last line, on a failure, an error under set -e, or Ctrl+C or a kill.
# Each thing is named with at_exit as soon as it exists; they are put away last first.
exit_commands=()
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
run_exit_commands() {
  local command
  for command in "${exit_commands[@]}"; do eval "$command" || true; done
}
trap run_exit_commands EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Fails at once, naming each one, when a command the script needs is not installed.
# scripts/install-deps.sh installs them all.
require_commands() {
  local missing=() command
  for command in "$@"; do
    command -v "$command" >/dev/null 2>&1 || missing+=("$command")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: this test needs the command(s) ${missing[*]}, which are not installed (scripts/install-deps.sh installs them)" >&2
    exit 1
  fi
}

# Runs the calling script again under an X server of its own, of the given screen size. The
# server runs with -noreset: one that resets when its last client leaves can refuse the next
# start of the program for a moment.
# Under that server, the program's runtime folder is one of the script's own where none is
# given, made there (not before the server starts: exec leaves no one to remove it).
on_own_display() {
  local screen=$1
  shift
  if [ -z "${LUMBREL_E2E_DISPLAY:-}" ]; then
    LUMBREL_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash "$0" "$@"
  fi
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    at_exit 'rm -rf "$XDG_RUNTIME_DIR"'
  fi
}

export QT_QPA_PLATFORM=xcb
# No session bus: with none named, the program's first control makes Qt's accessibility bridge
# look for one through the bus library, and in the sanitizer build under load that search has
# now and then left the main thread waiting with the menu unmade. An address that leads nowhere
# makes the bridge give up at once, as on a desktop without a bus.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/lumbrel-e2e-bus

# A failure ends the program too, so the test ends at once instead of at its time limit.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# A fresh program folder with the program in it, in work, removed when the script ends; the
# program's error output goes to errors.
make_program_folder() {
  local program=$1 built=$2
  work=$(mktemp -d)
  at_exit 'rm -rf "$work"'
  # The program, if it still runs, ends before its folder goes.
  at_exit stop_program
  cp -r "$built"/. "$work"/
  cp "$program" "$work/lumbrel"
  errors="$work/stderr.txt"
}

# Ends the program the script started last, if it still runs, and waits (up to 5 s) for it.
stop_program() {
  [ -n "${pid:-}" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
}

# In the sanitizer build, memory the program has lost when it ends is reported as well.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"

# Whether the program's error output holds a report of AddressSanitizer, LeakSanitizer or
# UndefinedBehaviorSanitizer.
sanitizer_reported() { grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$errors"; }

no_sanitizer_report() {
  if sanitizer_reported; then
    cat "$errors" >&2
    fail "a sanitizer report"
  fi
}

# How the scripts see that the program has handled its input: "wchan" where the kernel names
# the function a sleeping thread waits in (/proc/<pid>/wchan), otherwise "screen", screenshots
# that no longer change. The kernel is asked once, about a process known to be asleep;
# LUMBREL_E2E_SETTLE=screen chooses the screenshots anyway (to try that way on any machine).
choose_settle_way() {
  if [ -z "${settle_way:-}" ]; then
    local sleeper wait_symbol=""
    sleep 5 &
    sleeper=$!
    for _ in $(seq 1 50); do
      wait_symbol=$(cat "/proc/$sleeper/wchan" 2>/dev/null || true)
      [ -n "$wait_symbol" ] && [ "$wait_symbol" != 0 ] && break
      sleep 0.02
    done
    kill "$sleeper" 2>/dev/null
    wait "$sleeper" 2>/dev/null || true
    if [ "${LUMBREL_E2E_SETTLE:-}" = screen ]; then
      settle_way=screen
      echo "note: LUMBREL_E2E_SETTLE=screen: the test waits for the screen to stop changing" >&2
    elif [ -n "$wait_symbol" ] && [ "$wait_symbol" != 0 ]; then
      settle_way=wchan
    else
      settle_way=screen
      echo "note: /proc/<pid>/wchan names no wait on this machine (it read \"${wait_symbol}\"): the test waits for the screen to stop changing instead, and cannot tell a program that hangs from one at rest" >&2
    fi
  fi
}

# Whether the program's main thread is waiting for events (idle, or in a wait that still
# dispatches them). Where the kernel does not say, the program counts as waiting.
waiting_for_events() {
  choose_settle_way
  [ "$settle_way" = wchan ] || return 0
  case "$(cat "/proc/$pid/task/$pid/wchan" 2>/dev/null)" in
    *poll*|*select*) return 0 ;;
    *) return 1 ;;
  esac
}

# Waits (up to 20 s) until the program has handled the input sent so far: its main thread is
# seen waiting for events three times in a row, or else the whole screen is the same in three
# screenshots in a row.
settled() {
  choose_settle_way
  if [ "$settle_way" = screen ]; then
    screen_unchanged
    return
  fi
  local idle=0
  for _ in $(seq 1 400); do
    if waiting_for_events; then idle=$((idle + 1)); else idle=0; fi
    [ "$idle" -ge 3 ] && return 0
    sleep 0.05
  done
  return 1
}

screen_unchanged() {
  local same=0 last="" now
  for _ in $(seq 1 100); do
    now=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    [ "$same" -ge 2 ] && return 0
    last=$now
    sleep 0.1
  done
  return 1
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

# Waits (up to 20 s) until no visible window's title matches.
window_gone() {
  for _ in $(seq 1 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits (up to 20 s) until the keyboard goes to this window.
focus_on() {
  for _ in $(seq 1 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The colour of a pixel of a picture file, as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# Takes screenshots of a window into a file until the test named by the rest of the arguments
# holds for it (it is called with the file as its first argument), for up to 20 s.
shot_until() {
  local window=$1 file=$2
  shift 2
  for _ in $(seq 1 100); do
    import -window "$window" "$file" 2>/dev/null && "$@" "$file" && return 0
    sleep 0.2
  done
  return 1
}

# Whether a screenshot shows more than a background: at least this many colours.
colourful() { [ "$(convert "$2" -format %k info:)" -ge "$1" ]; }

# Waits (up to 20 s) for the program to end and sets code to its exit code. It runs in this
# shell, not in a subshell: only the shell that started the program can wait for it.
ended_with() {
  for _ in $(seq 1 200); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && code=0 || code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$pid"
  return 1
}
