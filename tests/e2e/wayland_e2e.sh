#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a Wayland session of GNOME's compositor, started headless with a bus of
# its own, as a user on such a desktop starts it: nothing tells it which display path to take.
#
#   xwayland  the session has XWayland: the program runs through it, the window stands at its
#             saved place, the bar of a countdown goes into the corner above a newer window,
#             and the stop puts the window back where it stood.
#   native    the session has no XWayland: the program runs on Wayland itself, the bar options
#             that cannot apply there are disabled and say why (read from the accessibility
#             tree, the one way into a native Wayland window), and a close keeps the saved
#             place in the settings file.
#
#   wayland_e2e.sh PATH_TO_BUILT_HORALIX xwayland|native PATH_TO_ATSPI_PROBE
set -euo pipefail

BIN=${1:?usage: wayland_e2e.sh PATH_TO_BUILT_HORALIX xwayland|native PATH_TO_ATSPI_PROBE}
MODE=${2:?which session: xwayland or native}
PROBE=${3:?the accessibility probe}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_private_bus
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
WM=mutter

# --- the compositor --------------------------------------------------------------------------
compositor=(mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display=horalix-e2e)
[[ $MODE == native ]] && compositor+=(--no-x11)
"${compositor[@]}" >"$WORK/mutter.log" 2>&1 &
MUTTER=$!
PIDS+=($MUTTER)
# Mutter leaves the lock files and sockets of its X displays behind when it is ended.
session_cleanup() {
  local lock
  for lock in /tmp/.X*-lock; do
    [[ -f $lock && $(tr -d ' \n' <"$lock") == "$MUTTER" ]] || continue
    lock=${lock#/tmp/.X}
    rm -f "/tmp/.X${lock%-lock}-lock" "/tmp/.X11-unix/X${lock%-lock}"
  done
}
wait_for 20 test -S "$XDG_RUNTIME_DIR/horalix-e2e" || fail "mutter opened no Wayland display"
export WAYLAND_DISPLAY=horalix-e2e

# The settings file holds a place of the user's choosing.
SAVED_LEFT=420 SAVED_TOP=230
printf '[$y567g]\nhh00ffx0=%s\nhh00ffx1=%s\n' "$SAVED_LEFT" "$SAVED_TOP" >"$WORK/app/divivar.ini"
ini_value() { sed -n "s/^$1=//p" "$WORK/app/divivar.ini" | tr -d '\r'; }

# Whether the running program loaded this Qt platform plugin.
uses_plugin() { grep -q "/platforms/$2" "/proc/$1/maps"; }

# Ends the program as the session's end would and waits for it.
quit_program() {
  kill -TERM "$1"
  wait_for 10 bash -c "! kill -0 $1 2>/dev/null" || fail "the program did not end on SIGTERM"
}

if [[ $MODE == xwayland ]]; then
  wait_for 20 grep -q 'Using public X11 display' "$WORK/mutter.log" || fail "mutter started no X11 display"
  DISPLAY=":$(sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$WORK/mutter.log" | head -n1)"
  XAUTHORITY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)
  export DISPLAY XAUTHORITY
  wait_for 20 xdpyinfo >/dev/null 2>&1 || fail "XWayland's display $DISPLAY does not answer"

  start_as "$BIN" horalix
  PID=${PIDS[-1]}
  WID=$(find_window Horalix) || true
  [[ -n $WID ]] || fail "no window named 'Horalix' appeared on XWayland"
  uses_plugin "$PID" libqxcb.so || fail "the program does not run through XWayland"
  [[ $(frame_extents "$WID") == 0,0,37,0 ]] || fail "mutter's frame is $(frame_extents "$WID")"
  wait_for 5 is_at "$WID" "$SAVED_LEFT,$SAVED_TOP" ||
    fail "the main window's frame is at $(outer_pos "$WID"), not at the saved $SAVED_LEFT,$SAVED_TOP"
  echo "ok: in the Wayland session the program runs through XWayland; its frame stands at the saved place"

  # A 30-second countdown: the bar goes into the corner and stays above the others.
  focus_window "$WID" || fail "cannot focus the main window"
  start_custom_countdown "$WID" 30
  wait_for 5 is_short "$WID" || fail "the window did not become the bar: $(client_size "$WID")"
  wait_for 5 is_at "$WID" 0,0 ||
    fail "the bar's frame is at $(outer_pos "$WID") with the frame $(frame_extents "$WID"), not at 0,0"
  above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
  wait_for 5 above "$WID" || fail "the bar is not kept above: $(xprop -id "$WID" _NET_WM_STATE)"

  # A newer window over the corner takes the focus, and the bar still stacks above it.
  xlogo -geometry 300x200+0+0 >"$WORK/xlogo.log" 2>&1 &
  PIDS+=($!)
  OTHER=$(timeout 10 xdotool search --sync --onlyvisible --name '^xlogo$' | head -n1) || true
  [[ -n $OTHER ]] || fail "the second window did not appear"
  stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n'; }
  bar_on_top() {
    local order bar other
    order=$(stacking)
    bar=$(grep -nx "$(printf '0x%x' "$WID")" <<<"$order" | cut -d: -f1)
    other=$(grep -nx "$(printf '0x%x' "$OTHER")" <<<"$order" | cut -d: -f1)
    [[ -n $bar && -n $other ]] && ((bar > other))
  }
  wait_for 5 bar_on_top || fail "the bar is not above the newer window: $(stacking | tr '\n' ' ')"
  echo "ok: the bar stands at 0,0 with _NET_WM_STATE_ABOVE, stacked above a newer window"

  click_at "$WID" $((207 + 17)) 12 # timerstopbtn, the X at the bar's right end
  wait_for 5 is_size "$WID" 242x122 || fail "the window did not come back: $(client_size "$WID")"
  wait_for 5 is_at "$WID" "$SAVED_LEFT,$SAVED_TOP" ||
    fail "the stopped countdown put the window at $(outer_pos "$WID"), not at $SAVED_LEFT,$SAVED_TOP"
  ! above "$WID" || fail "the main window is still kept above the others"
  echo "ok: the stop put the main window back where it stood, no longer kept above"
  quit_program "$PID"
else
  # The program publishes its accessibility tree on the session bus, where the probe reads it.
  "$PROBE" serve >"$WORK/probe.log" 2>&1 &
  PIDS+=($!)
  wait_for 10 grep -q ready "$WORK/probe.log" || fail "the accessibility bus did not start"

  start_as "$BIN" horalix
  PID=${PIDS[-1]}
  tree() { "$PROBE" dump 2>/dev/null; }
  has_window() { tree | grep -qP '^\S.*\tHoralix\tenabled\t'; }
  wait_for 15 has_window || fail "no window named 'Horalix' appeared"
  uses_plugin "$PID" libqwayland || fail "the program does not run on Wayland itself"
  ! uses_plugin "$PID" libqxcb.so || fail "the program loaded the X11 platform"
  echo "ok: without XWayland the program runs on Wayland and shows its window"

  # The options are on a page of the panel, whose controls are made when it is first shown.
  "$PROBE" press "push button" "Options!" || fail "cannot press the options button"
  has_page() { tree | grep -qP '^page tab\tSettings\t'; }
  wait_for 5 has_page || fail "the options panel did not open"
  "$PROBE" press "page tab" "Settings" || fail "cannot choose the options page"
  has_options() { tree | grep -qF 'Show PB always on top'; }
  wait_for 5 has_options || fail "the options page shows no options"
  TREE=$(tree)
  expect_line() {
    grep -qxF "$1" <<<"$TREE" || fail "the window has no '$1'; its controls: $(grep -i 'check box\|slider' <<<"$TREE")"
  }
  PLACEMENT="The Wayland desktop places every window itself, so the bar cannot be moved to the corner or kept above other windows."
  expect_line "check box	Show PB always on top	disabled	$PLACEMENT"
  expect_line "check box	Show PB in top, left corner	disabled	$PLACEMENT"
  expect_line "slider	Transparency	disabled	The bar cannot be made see-through on this Wayland desktop."
  expect_line "check box	Show form header of PB	enabled	"
  expect_line "slider	Progress Bar width	enabled	"
  echo "ok: the corner, on-top and transparency options are disabled and tell why; the others work"

  quit_program "$PID"
  [[ $(ini_value hh01ffxx3) == 0 ]] || fail "the close saved no settings: $(cat "$WORK/app/divivar.ini")"
  [[ $(ini_value hh00ffx0),$(ini_value hh00ffx1) == "$SAVED_LEFT,$SAVED_TOP" ]] ||
    fail "the saved place became $(ini_value hh00ffx0),$(ini_value hh00ffx1)"
  echo "ok: the close saved the settings and kept the saved place $SAVED_LEFT,$SAVED_TOP"
fi
