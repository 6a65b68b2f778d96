#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The display's server ends under the real program (a crashed or ended X session): the window
# was moved by the user, and the place it was moved to is in the settings file afterwards, as
# the close would have saved it. The program ends with the status the toolkit gives for a
# broken connection, 1. Once with the window idle, once while a countdown's bar runs, which
# saves the place the window had before the bar.
#
#   display_lost_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: display_lost_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"

setting() {
  awk -F= -v section="[$1]" -v key="$2" '/^\[/ {s = $0} s == section && $1 == key {print $2}' \
    "$RUN/divivar.ini"
}
ended() { ! kill -0 "$APP" 2>/dev/null || [[ $(ps -o stat= -p "$APP") == Z* ]]; }

# Drags the window by its title bar, as a user moves it, by DX,DY pixels.
drag_window() {
  local wid=$1 dx=$2 dy=$3 x y l r t b
  IFS=, read -r x y <<<"$(client_pos "$wid")"
  IFS=, read -r l r t b <<<"$(frame_extents "$wid")"
  ((t > 0)) || fail "$WHAT: the window has no title bar to drag"
  xdotool mousemove $((x + 40)) $((y - t / 2)) mousedown 1
  sleep 0.2
  xdotool mousemove $((x + 40 + dx / 2)) $((y - t / 2 + dy / 2))
  sleep 0.2
  xdotool mousemove $((x + 40 + dx)) $((y - t / 2 + dy)) mouseup 1
}

for WHAT in idle countdown; do
  start_session openbox
  RUN=$WORK/$WHAT
  mkdir -p "$RUN"
  cp "$BIN" "$RUN/horalix"
  # The window starts at 100,100.
  printf '[$y567g]\nhh00ffx0=100\nhh00ffx1=100\n' >"$RUN/divivar.ini"
  "$RUN/horalix" >"$WORK/$WHAT.log" 2>&1 &
  APP=$!
  PIDS+=("$APP")
  WID=$(find_window Horalix) || fail "$WHAT: no window named 'Horalix' appeared"
  wait_for 5 is_at "$WID" 100,100 || fail "$WHAT: the window did not open at 100,100"
  drag_window "$WID" 200 150
  wait_for 5 is_at "$WID" 300,250 || fail "$WHAT: the drag left the window at $(outer_pos "$WID")"
  # Qt learns of the move a moment after the window manager has made it.
  sleep 0.5
  if [[ $WHAT == countdown ]]; then
    # A minute's countdown: the bar leaves the window's place for the screen's corner.
    start_custom_countdown "$WID" 60
    wait_for 5 is_short "$WID" || fail "$WHAT: the countdown's bar did not appear"
  fi

  kill "$XVFB"
  wait_for 10 ended || fail "$WHAT: the program still runs after its display ended"
  status=0
  wait "$APP" || status=$?
  ((status == 1)) || fail "$WHAT: the program ended with status $status, not Qt's 1"
  grep -q "X11 connection broke" "$WORK/$WHAT.log" || fail "$WHAT: Qt reported no broken connection"
  grep -qxF '[$RELEASE]' "$RUN/divivar.ini" || fail "$WHAT: the settings were not saved"
  place="$(setting '$y567g' hh00ffx0),$(setting '$y567g' hh00ffx1)"
  [[ $place == 300,250 ]] || fail "$WHAT: the saved place is $place, not 300,250"
  echo "ok: $WHAT: the X server's end saved the place the user moved the window to (status 1)"

  # The next round gets a display of its own.
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  PIDS=()
  rm -f "$WORK/display" "$WORK/bus"
done
