#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line and the session-bus interface as a script uses them: a second start hands
# its countdown to the running copy and returns at once, --status prints the state as JSON
# (also from a terminal without a display), the bus's Pause and Resume change State, --quit
# closes the copy with its settings saved, and with no copy running a duration opens one that
# counts down.
#
#   command_line_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: command_line_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session openbox

start_as "$BIN" horalix
APP=$WORK/app/horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
bus() { gdbus call --session --dest org.example.Horalix --object-path /org/example/Horalix "$@"; }
wait_for 5 bus --method org.freedesktop.DBus.Peer.Ping >/dev/null ||
  fail "org.example.Horalix did not appear on the session bus"

started=$(date +%s%3N)
"$APP" 3s || fail "'horalix 3s' for the running copy exited with $?"
took=$(($(date +%s%3N) - started))
((took < 1000)) || fail "'horalix 3s' took ${took} ms to hand over"
wait_for 2 name_matches "$WID" ' - Time Left$' || fail "the running copy did not count down: '$(window_name "$WID")'"
echo "ok: 'horalix 3s' returned in ${took} ms and the copy shows '$(window_name "$WID")'"

# As from ssh or cron: the command reaches the running copy without a display of its own.
status=$(env -u DISPLAY -u WAYLAND_DISPLAY "$APP" --status) || fail "--status without a display failed"
[[ $status == *'"state":"running"'* ]] || fail "--status said: $status"
remaining=$(sed -n 's/.*"remaining_ms":\([0-9]*\).*/\1/p' <<<"$status")
((remaining > 1500 && remaining <= 3000)) || fail "remaining_ms $remaining is not near 3000"
echo "ok: --status without a display: $status"

bus --method org.example.Horalix1.Pause >/dev/null || fail "Pause failed"
state=$(bus --method org.freedesktop.DBus.Properties.Get org.example.Horalix1 State)
[[ $state == *paused* ]] || fail "State after Pause: $state"
bus --method org.example.Horalix1.Resume >/dev/null || fail "Resume failed"
state=$(bus --method org.freedesktop.DBus.Properties.Get org.example.Horalix1 State)
[[ $state == *running* ]] || fail "State after Resume: $state"
echo "ok: Pause and Resume over the bus changed State"

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$APP" --help) || fail "--help without a display failed"
[[ $help == Usage:* ]] || fail "--help said: $help"
echo "ok: --help answers without a display"

if "$APP" --pause --stop 2>/dev/null; then fail "two commands at once were taken"; else
  [[ $? == 2 ]] || fail "a wrong command line did not exit with 2"
fi

"$APP" --quit || fail "--quit exited with $?"
wait_for 5 bash -c "! xwininfo -id $WID >/dev/null 2>&1" || fail "--quit left the window open"
grep -q '^hh00ffx0=' "$(dirname "$APP")/divivar.ini" || fail "the close saved no settings"
echo "ok: --quit closed the copy and saved its settings"

if "$APP" --status 2>"$WORK/err"; then fail "--status with no copy running succeeded"; fi
grep -q 'not running' "$WORK/err" || fail "--status with no copy said: $(cat "$WORK/err")"

"$APP" 2s >"$WORK/second.log" 2>&1 &
PIDS+=($!)
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "'horalix 2s' with no copy running opened no window"
wait_for 3 name_matches "$WID" ' - Time Left$' || fail "the new copy does not count down: '$(window_name "$WID")'"
echo "ok: with no copy running 'horalix 2s' opened one that counts down"
