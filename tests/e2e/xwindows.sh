# What the end-to-end scripts share, sourced by each: a throwaway program folder, the program
# started with its error output kept, and waits that end on a condition seen on the X server or
# in the program, never after a fixed time, so a slow build (the sanitizer's) only waits longer.
# The scripts set pid to the running program's process id.

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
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

# A fresh program folder with the program in it, in work; the program's error output goes to
# errors. The caller removes the folder at its end.
make_program_folder() {
  local program=$1 built=$2
  work=$(mktemp -d)
  cp -r "$built"/. "$work"/
  cp "$program" "$work/lumbrel"
  errors="$work/stderr.txt"
}

# Whether the program's error output holds a report of AddressSanitizer, LeakSanitizer or
# UndefinedBehaviorSanitizer.
sanitizer_reported() { grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$errors"; }

no_sanitizer_report() {
  if sanitizer_reported; then
    cat "$errors" >&2
    fail "a sanitizer report"
  fi
}

# Whether the program's main thread is waiting for events (idle, or in a wait that still
# dispatches them).
waiting_for_events() {
  case "$(cat "/proc/$pid/task/$pid/wchan" 2>/dev/null)" in
    *poll*|*select*) return 0 ;;
    *) return 1 ;;
  esac
}

# Waits (up to 20 s) until the program has handled the input sent so far: its main thread is
# seen waiting for events three times in a row.
settled() {
  local idle=0
  for _ in $(seq 1 400); do
    if waiting_for_events; then idle=$((idle + 1)); else idle=0; fi
    [ "$idle" -ge 3 ] && return 0
    sleep 0.05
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
