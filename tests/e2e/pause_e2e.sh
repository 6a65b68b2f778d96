#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pauses a countdown as a user would, under a window manager: a 3-second countdown paused by a
# click on its bar for 3 seconds, then resumed with Space, ends about 6 seconds after its
# start; meanwhile the title says it is paused. The launchers hear its progress on the
# session bus, and the end's call for attention.
#
#   pause_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: pause_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session openbox

dbus-monitor --session "type='signal',interface='com.canonical.Unity.LauncherEntry'" \
  >"$WORK/launcher.log" 2>&1 &
PIDS+=($!)
start_as "$BIN" horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
focus_window "$WID" || fail "cannot focus the main window"

start_custom_countdown "$WID" 3
started=$(date +%s%3N)
wait_for 3 is_short "$WID" || fail "window did not become the bar: $(client_size "$WID")"
# The bar fills the window's left part; a click on it pauses.
click_at "$WID" 40 8
wait_for 2 name_matches "$WID" ' - Paused$' || fail "the click did not pause: '$(window_name "$WID")'"
paused_title=$(window_name "$WID")
echo "ok: a click on the bar paused the countdown: '$paused_title'"
sleep 3
[[ $(window_name "$WID") == "$paused_title" ]] ||
  fail "the paused title changed to '$(window_name "$WID")'"
is_short "$WID" || fail "the paused countdown ended: $(client_size "$WID")"
echo "ok: 3 s later the countdown still stands at '$paused_title'"

focus_window "$WID" || fail "cannot focus the bar window"
xdotool key --window "$WID" space
wait_for 2 name_matches "$WID" ' - Time Left$' ||
  fail "Space did not resume: '$(window_name "$WID")'"
echo "ok: Space resumed the countdown: '$(window_name "$WID")'"
wait_for 8 is_size "$WID" 242x122 || fail "window did not come back: $(client_size "$WID")"
elapsed=$(($(date +%s%3N) - started))
# Three seconds of countdown and some three of pause; the clicks and the key took a moment.
((elapsed >= 5500 && elapsed <= 9000)) ||
  fail "the countdown ended ${elapsed} ms after its start, not about 6 s"
echo "ok: the paused countdown ended ${elapsed} ms after its start"

# The launcher entry: progress while it ran, one signal a second at most, the end urgent.
updates() { grep -c 'member=Update' "$WORK/launcher.log" || true; }
wait_for 3 bash -c "grep -A1 '\"urgent\"' '$WORK/launcher.log' | grep -q 'boolean true'" ||
  fail "no launcher Update asked for attention at the end: $(cat "$WORK/launcher.log")"
grep -q 'string "application://org.example.Horalix.desktop"' "$WORK/launcher.log" ||
  fail "the launcher Update names another desktop entry"
count=$(updates)
((count >= 3 && count <= 10)) || fail "$count launcher updates for a 3-second countdown"
echo "ok: $count launcher updates, the last asking for attention"
