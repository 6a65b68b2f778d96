#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the main window with the bar's title bar switched off, as a user would: the Tab key
# walks the controls in their order, and three countdowns as a borderless bar in the corner
# leave the window where it stood.
#
#   keyboard_and_bar_e2e.sh PATH_TO_BUILT_BAR_HARNESS none|openbox
set -euo pipefail

BIN=${1:?usage: keyboard_and_bar_e2e.sh PATH_TO_BUILT_BAR_HARNESS none|openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager: none or openbox}"

declare -A FRAME=([none]=0,0,0,0 [openbox]=1,1,20,1)
has_frame() { [[ $(frame_extents "$1") == "$2" ]]; }
LOG=$WORK/horalix.log
focused() { grep '^focus ' "$LOG" | tail -n1 | cut -d' ' -f2; }
has_focus() { [[ $(focused) == "$1" ]]; }

start_as "$BIN" horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
wait_for 5 has_frame "$WID" "${FRAME[$WM]}" ||
  fail "main window's frame is $(frame_extents "$WID"), not ${FRAME[$WM]}"
wait_for 3 is_at "$WID" 315,122 || fail "main window's frame is at $(outer_pos "$WID")"

# --- the Tab key ---------------------------------------------------------------------------
read -r -a TAB_PATH <<<"$(sed -n 's/^tab-path://p' "$LOG")"
n=${#TAB_PATH[@]}
((n > 1)) || fail "the window has no Tab path: '${TAB_PATH[*]}'"
for name in timerlist optionsbtn; do
  [[ " ${TAB_PATH[*]} " != *" $name "* ]] || fail "$name is no tab stop but lies on the Tab path"
done
[[ " ${TAB_PATH[*]} " == *" timerstartbtn "* ]] || fail "the start button is not on the Tab path"

focus_window "$WID" || fail "cannot focus the main window"
wait_for 3 has_focus "${TAB_PATH[0]}" ||
  fail "the window opened with the focus on '$(focused)', not on ${TAB_PATH[0]}"
for ((i = 1; i <= n; i++)); do
  xdotool key Tab
  expected=${TAB_PATH[i % n]}
  wait_for 3 has_focus "$expected" || fail "Tab number $i went to '$(focused)', not to $expected"
done
xdotool key shift+Tab
wait_for 3 has_focus "${TAB_PATH[n - 1]}" ||
  fail "Shift+Tab went to '$(focused)', not back to ${TAB_PATH[n - 1]}"
echo "ok: Tab walks ${TAB_PATH[*]} and round again; Shift+Tab goes back"

# --- three countdowns as the borderless bar --------------------------------------------------
# The group box timergbx sits at 1,20; its controls are placed relative to it.
click_at "$WID" $((1 + 8 + 10)) $((20 + 41 + 8))    # timercustchk, the "Enter:" radio
click_at "$WID" $((1 + 192 + 20)) $((20 + 38 + 10)) # timerssedt, the seconds field
xdotool type --delay 50 2
sleep 0.2

bar_in_corner() { is_at "$1" 0,0 && is_size "$1" 243x25; }
undecorated_bar() {
  [[ $(frame_extents "$1") == 0,0,0,0 ]] && undecorated "$1"
}
for run in 1 2 3; do
  click_at "$WID" $((1 + 96 + 68)) $((20 + 67 + 12)) # timerstartbtn
  wait_for 3 bar_in_corner "$WID" ||
    fail "run $run: the bar is $(client_size "$WID") with its frame at $(outer_pos "$WID") (client area at $(client_pos "$WID"), frame $(frame_extents "$WID")), not 243x25 at 0,0"
  wait_for 3 undecorated_bar "$WID" ||
    fail "run $run: the bar has the frame $(frame_extents "$WID") or asks for decorations"
  if ((run == 1)); then
    wait_for 8 is_size "$WID" 242x122 || fail "run $run: window did not come back at the end"
  else
    click_at "$WID" $((207 + 17)) 12 # timerstopbtn, the X at the bar's right end
    wait_for 3 is_size "$WID" 242x122 || fail "run $run: the X did not bring the window back"
  fi
  wait_for 5 has_frame "$WID" "${FRAME[$WM]}" ||
    fail "run $run: the window came back with the frame $(frame_extents "$WID")"
  wait_for 3 is_at "$WID" 315,122 ||
    fail "run $run: the window came back at $(outer_pos "$WID"), not 315,122"
done
echo "ok: three countdowns as a borderless bar at 0,0 left the window at 315,122"
