#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the real program as a user would through the options panel: auto-exit on, the bar's
# title bar off, the interface in Russian and back, the about box, then a two-second countdown that ends with
# the message box and the program's own exit once OK is pressed. The settings file then holds
# those choices, and a second start runs the same countdown with them.
#
#   options_e2e.sh PATH_TO_BUILT_HORALIX none|openbox
set -euo pipefail

BIN=${1:?usage: options_e2e.sh PATH_TO_BUILT_HORALIX none|openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager: none or openbox}"

# Client places of what the user clicks. The panel's pages start inside the page control's
# frame, 4 pixels in and 24 down below the row of tabs; the page control stands at 0,128.
PAGE_X=4 PAGE_Y=$((128 + 24))
OPTIONS_BUTTON=(48 99)
AUTO_EXIT=($((PAGE_X + 8 + 8)) $((PAGE_Y + 244 + 8)))
HEADER=($((PAGE_X + 0 + 8 + 8)) $((PAGE_Y + 0 + 80 + 8)))
LANGUAGE=($((PAGE_X + 0 + 74 + 60)) $((PAGE_Y + 0 + 55 + 10)))
ABOUT_BUTTON=($((PAGE_X + 116)) $((PAGE_Y + 239 + 12)))
ABOUT_OK=($((155 + 37)) $((260 + 12)))
CUSTOM_RADIO=($((1 + 8 + 10)) $((20 + 41 + 8)))
SECONDS_FIELD=($((1 + 192 + 20)) $((20 + 38 + 10)))
START_BUTTON=($((1 + 96 + 68)) $((20 + 67 + 12)))

key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}

# A digest of rows of the window's picture, to tell whether what the user sees there changed.
# The dump's header is big-endian: its size, the bytes per row (field 12) and the colour
# count (field 19) say where the rows begin.
rows_digest() {
  local wid=$1 from=$2 to=$3 dump="$WORK/window.xwd"
  xwd -silent -id "$wid" >"$dump"
  field() { od -An -tu1 -j $((4 * $1)) -N4 "$dump" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
  local header per_row colours start
  header=$(field 0) per_row=$(field 12) colours=$(field 19)
  start=$((header + 12 * colours + from * per_row))
  dd if="$dump" iflag=skip_bytes,count_bytes skip="$start" count=$(((to - from) * per_row)) \
    status=none | md5sum | cut -d' ' -f1
}

# Opens the panel with the options button and steps its tabs to the page with the given
# index from the page that is shown: the button hands the keyboard on to the row of tabs.
open_panel_at() {
  local wid=$1 steps=$2
  click_at "$wid" "${OPTIONS_BUTTON[@]}"
  wait_for 3 is_size "$wid" 242x425 || fail "the panel did not open: $(client_size "$wid")"
  key Tab
  ((steps == 0)) || key --repeat "$steps" Right
}
close_panel() {
  click_at "$1" "${OPTIONS_BUTTON[@]}"
  wait_for 3 is_size "$1" 242x122 || fail "the panel did not close: $(client_size "$1")"
}

# Runs the two-second countdown that the fields hold, sees the bar without its title bar, and
# answers the message box at the end; the program then ends by itself.
countdown_to_exit() {
  local wid=$1 pid=$2
  click_at "$wid" "${START_BUTTON[@]}"
  wait_for 3 is_short "$wid" || fail "the window did not become the bar: $(client_size "$wid")"
  wait_for 3 undecorated "$wid" || fail "the bar kept its title bar"
  wait_for 3 is_at "$wid" 0,0 || fail "the bar stands at $(outer_pos "$wid"), not 0,0"
  echo "ok: the bar stands in the corner without a title bar"
  local box
  box=$(find_window 'Horalix MESSAGE') || true
  [[ -n $box ]] || fail "no message box at the end of the countdown"
  kill -0 "$pid" 2>/dev/null || fail "the program ended before the message was answered"
  focus_window "$box" || fail "cannot focus the message box"
  key Return
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 5 gone || fail "the program did not exit after the message was answered"
  echo "ok: the countdown ended with the message box, and OK ended the program"
}

ini_value() {
  sed -n "s/^$1=//p" "$WORK/app/divivar.ini" | tr -d '\r'
}

# --- first run: the user's choices ---------------------------------------------------------
start_as "$BIN" horalix
PID=${PIDS[-1]}
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
wait_for 3 is_at "$WID" 315,122 || fail "the window stands at $(outer_pos "$WID")"
focus_window "$WID" || fail "cannot focus the main window"

# The panel opens on the finish actions: the message is on already, auto-exit goes on.
open_panel_at "$WID" 0
click_at "$WID" "${AUTO_EXIT[@]}"
close_panel "$WID"

# The options page: the bar goes without its title bar.
open_panel_at "$WID" 1
click_at "$WID" "${HEADER[@]}"
close_panel "$WID"

# The about page: Russian and back. The row of tabs shows the pages' names in the language.
open_panel_at "$WID" 1
TABS=(128 152)
# A click gives the list the focus and may open it; with it closed again (Escape in the open
# list closes only the list, Escape elsewhere the panel), the arrow keys step through the
# languages.
click_at "$WID" "${LANGUAGE[@]}"
list_open() { xdotool search --onlyvisible --class horalix 2>/dev/null | grep -vxq "$WID"; }
if wait_for 1 list_open; then key Escape; fi
english=$(rows_digest "$WID" "${TABS[@]}")
key Down
russian=$(rows_digest "$WID" "${TABS[@]}")
[[ $russian != "$english" ]] || fail "the tabs did not change with the language"
key Up
again=$(rows_digest "$WID" "${TABS[@]}")
[[ $again == "$english" ]] || fail "the tabs did not come back to English"
echo "ok: the interface went Russian and came back to English"

# The about box opens from the same page, over the window, and its OK button closes it.
click_at "$WID" "${ABOUT_BUTTON[@]}"
ABOUT=$(find_window 'About...') || true
[[ -n $ABOUT ]] || fail "the about button opened no box named 'About...'"
[[ $(client_size "$ABOUT") == 232x286 ]] || fail "the about box is $(client_size "$ABOUT")"
click_at "$ABOUT" "${ABOUT_OK[@]}"
about_gone() { ! xwininfo -id "$ABOUT" 2>/dev/null | grep -q 'IsViewable'; }
wait_for 3 about_gone || fail "OK did not close the about box"
kill -0 "$PID" 2>/dev/null || fail "closing the about box ended the program"
echo "ok: the about box opened from the about page and OK closed it"
close_panel "$WID"

click_at "$WID" "${CUSTOM_RADIO[@]}"
click_at "$WID" "${SECONDS_FIELD[@]}"
xdotool type --delay 50 2
sleep 0.2
countdown_to_exit "$WID" "$PID"

[[ -f $WORK/app/divivar.ini ]] || fail "no settings file beside the program"
for expected in hh01ffx8=1 hh01ffxx1=0 hh00ffx3=0 hh01ffx0=1 hh02ffx2=2 hh01ffx3=1; do
  [[ $(ini_value "${expected%%=*}") == "${expected#*=}" ]] ||
    fail "divivar.ini holds ${expected%%=*}=$(ini_value "${expected%%=*}"), not ${expected#*=}"
done
echo "ok: divivar.ini holds auto-exit on, the title bar off, English, and the 2-second countdown"

# --- second run: the same choices come back ------------------------------------------------
"$WORK/app/horalix" >"$WORK/horalix-again.log" 2>&1 &
PIDS+=($!)
PID=$!
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "the second start showed no window"
wait_for 3 is_at "$WID" 315,122 || fail "the window came back at $(outer_pos "$WID")"
focus_window "$WID" || fail "cannot focus the main window"
countdown_to_exit "$WID" "$PID"
echo "ok: started again, the program ran the same countdown with the same choices"
