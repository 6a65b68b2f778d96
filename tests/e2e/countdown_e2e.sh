#!/usr/bin/env bash
# Drives the real program on a virtual X display as a user would: a two-second custom
# countdown turns the window into the bar and back; the same file under another name opens
# the setup window.
#
#   countdown_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: countdown_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$WORK"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# Polls a command until it succeeds, for at most $1 seconds.
wait_for() {
  local limit=$1; shift
  local until=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < until)) || return 1
    sleep 0.1
  done
}

# The X server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"
wait_for 10 xdpyinfo >/dev/null 2>&1 || fail "display $DISPLAY does not answer"

mkdir -p "$WORK/home" "$WORK/run" "$WORK/app"
chmod 700 "$WORK/run"
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

# Starts the built file under the given name, in a directory of its own.
start_as() {
  cp "$BIN" "$WORK/app/$1"
  "$WORK/app/$1" >"$WORK/$1.log" 2>&1 &
  PIDS+=($!)
}
# Prints the id of the shown window with exactly this title, once there is one.
find_window() {
  timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
window_name() { xdotool getwindowname "$1" 2>/dev/null; }
is_size() { [[ $(client_size "$1") == "$2" ]]; }
is_short() { local s; s=$(client_size "$1"); (( ${s#*x} < 60 )); }
name_matches() { [[ $(window_name "$1") =~ $2 ]]; }

# Clicks at client coordinates of the window.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool click 1
  sleep 0.2
}

# --- main role ---------------------------------------------------------------------------
start_as horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
[[ $(client_size "$WID") == 242x122 ]] || fail "main window is $(client_size "$WID"), not 242x122"
xdotool windowfocus --sync "$WID" || fail "cannot focus the main window"

# The group box timergbx sits at 1,20; its controls are placed relative to it.
click_at "$WID" $((1 + 8 + 10)) $((20 + 41 + 8))    # timercustchk, the "Enter:" radio
click_at "$WID" $((1 + 192 + 20)) $((20 + 38 + 10)) # timerssedt, the seconds field
xdotool type --delay 50 2
sleep 0.2
click_at "$WID" $((1 + 96 + 68)) $((20 + 67 + 12))  # timerstartbtn

wait_for 3 is_short "$WID" || fail "window did not become the bar: $(client_size "$WID")"
wait_for 3 name_matches "$WID" 'Time Left' || fail "title shows no time left: '$(window_name "$WID")'"
name=$(window_name "$WID")
[[ $name =~ ^0:00:0[01]\ -\ Time\ Left$ ]] || fail "unexpected bar title '$name'"

wait_for 8 is_size "$WID" 242x122 || fail "window did not come back: $(client_size "$WID")"
wait_for 3 name_matches "$WID" '^Horalix$' || fail "title did not come back: '$(window_name "$WID")'"
echo "ok: countdown of 2 s ran as the bar window and came back"

# --- setup role ----------------------------------------------------------------------------
start_as setup
SID=$(find_window Setup) || true
[[ -n $SID ]] || fail "the copy named 'setup' opened no window named 'Setup'"
[[ $(client_size "$SID") == 500x346 ]] || fail "setup window is $(client_size "$SID"), not 500x346"
echo "ok: the copy named 'setup' opened the setup window"
