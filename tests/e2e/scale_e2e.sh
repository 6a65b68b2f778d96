#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program at twice the scale on a 1280 x 800 screen under openbox, once scaled by
# QT_SCALE_FACTOR and once by the desktop's Xft.dpi of 192. It starts on a place saved at scale
# 1 near the screen's bottom right, which comes back inside the screen; the options panel
# makes the window taller than the screen, and its title bar stays on the screen's top edge.
#
#   scale_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: scale_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
SCREEN_SIZE=1280x800 start_session openbox
SCREEN_W=1280 SCREEN_H=800
SCALE=2

# The options button's client place at scale 1.
OPTIONS_BUTTON=(48 99)

# The frame's edges on the screen: left, top, right and bottom (exclusive).
outer_edges() {
  local x y l r t b w h
  IFS=, read -r x y <<<"$(client_pos "$1")"
  IFS=, read -r l r t b <<<"$(frame_extents "$1")"
  IFS=x read -r w h <<<"$(client_size "$1")"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
# Whether the whole frame is on the screen.
wholly_inside() {
  local left top right bottom
  read -r left top right bottom <<<"$(outer_edges "$1")"
  ((left >= 0 && top >= 0 && right <= SCREEN_W && bottom <= SCREEN_H))
}
# Whether the frame's top edge, with the title bar under it, lies on the screen's top edge,
# and the frame fits the screen's width.
title_bar_on_top() {
  local left top right bottom
  read -r left top right bottom <<<"$(outer_edges "$1")"
  ((top == 0 && left >= 0 && right <= SCREEN_W))
}

run_scaled() {
  local how=$1
  rm -f "$WORK/app/divivar.ini"
  # Left and top of a place saved at scale 1, near the bottom right of this screen.
  printf '[$y567g]\nhh00ffx0=1000\nhh00ffx1=600\n' >"$WORK/app/divivar.ini"
  start_as "$BIN" horalix
  local pid=${PIDS[-1]} wid
  wid=$(find_window Horalix) || true
  [[ -n $wid ]] || fail "$how: no window named 'Horalix' appeared"
  wait_for 3 is_size "$wid" $((242 * SCALE))x$((122 * SCALE)) ||
    fail "$how: the window is $(client_size "$wid") at scale $SCALE"
  wait_for 3 wholly_inside "$wid" ||
    fail "$how: the saved place left the window at $(outer_edges "$wid"), not on the screen"
  echo "ok ($how): the place saved at scale 1 came back on the screen: $(outer_edges "$wid")"

  focus_window "$wid" || fail "$how: cannot focus the main window"
  click_at "$wid" $((OPTIONS_BUTTON[0] * SCALE)) $((OPTIONS_BUTTON[1] * SCALE))
  wait_for 3 is_size "$wid" $((242 * SCALE))x$((425 * SCALE)) ||
    fail "$how: the panel did not open: $(client_size "$wid")"
  wait_for 3 title_bar_on_top "$wid" ||
    fail "$how: with the panel open the frame stands at $(outer_edges "$wid")"
  # The window manager's answer to the move comes late; the place must hold.
  sleep 0.5
  title_bar_on_top "$wid" || fail "$how: the window moved on to $(outer_edges "$wid")"
  echo "ok ($how): the open panel keeps the title bar on the top edge: $(outer_edges "$wid")"

  click_at "$wid" $((OPTIONS_BUTTON[0] * SCALE)) $((OPTIONS_BUTTON[1] * SCALE))
  wait_for 3 is_size "$wid" $((242 * SCALE))x$((122 * SCALE)) ||
    fail "$how: the panel did not close: $(client_size "$wid")"
  wait_for 3 wholly_inside "$wid" ||
    fail "$how: with the panel closed the frame stands at $(outer_edges "$wid")"
  echo "ok ($how): the closed panel leaves the whole window on the screen"

  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

export QT_SCALE_FACTOR=$SCALE
run_scaled QT_SCALE_FACTOR
unset QT_SCALE_FACTOR

# The desktop's resources as xrdb would set them; Qt reads Xft.dpi from them at its start.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$((96 * SCALE))"
run_scaled Xft.dpi
