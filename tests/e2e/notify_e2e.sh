#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end's desktop notification under a window manager, against a stand-in notification
# server on the session bus: a countdown's end asks for a notification with the dismiss and
# restart actions beside its message box. The dismiss action closes the box and takes the
# launchers' call for attention back; the restart action closes the box and runs the same
# countdown again.
#
#   notify_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_NOTIFICATION_SERVER
set -euo pipefail

BIN=${1:?usage: notify_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_NOTIFICATION_SERVER}
SERVER=${2:?the stand-in notification server}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session openbox

dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
  "type='signal',interface='com.canonical.Unity.LauncherEntry'" >"$WORK/bus.log" 2>&1 &
PIDS+=($!)
"$SERVER" >"$WORK/server.log" 2>&1 &
PIDS+=($!)
wait_for 10 grep -q '^ready' "$WORK/server.log" || fail "the stand-in notification server did not start"

# The user's click on one of the last notification's actions.
invoke() {
  dbus-send --session --dest=org.freedesktop.Notifications --print-reply \
    /org/example/NotificationStandIn org.example.NotificationStandIn.Invoke "string:$1" |
    grep -q 'boolean true'
}
notifications() { grep -c 'member=Notify' "$WORK/bus.log" || true; }
updates() { grep -c 'member=Update' "$WORK/bus.log" || true; }
# Whether one of the launchers' updates after the first N takes the call for attention back.
attention_withdrawn_since() {
  awk -v n="$1" '/member=Update/ {c++} c > n' "$WORK/bus.log" | grep -A1 '"urgent"' |
    grep -q 'boolean false'
}
# The arguments of the last Notify call, up to its hints.
last_notify() {
  awk '/member=Notify/ {n = ""} /member=Notify/,/dict entry/ {n = n $0 "\n"} END {printf "%s", n}' \
    "$WORK/bus.log"
}
# Whether N Notify calls have reached the log, the last one with its texts and actions.
notified() { (($(notifications) >= $1)) && last_notify | grep -q 'dict entry'; }
gone() { ! xwininfo -id "$1" >/dev/null 2>&1 || hidden "$1"; }
start_button() { click_at "$WID" $((1 + 96 + 68)) $((20 + 67 + 12)); }

start_as "$BIN" horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
focus_window "$WID" || fail "cannot focus the main window"

# --- dismissed from the notification ---------------------------------------------------------
start_custom_countdown "$WID" 2
BOX=$(find_window 'Horalix MESSAGE') || fail "the countdown's end showed no box"
wait_for 5 notified 1 || fail "no Notify call reached the server"
notify=$(last_notify)
grep -A1 'member=Notify' <<<"$notify" | grep -q 'string "Horalix"' ||
  fail "the notification does not come from 'Horalix': $notify"
for key in dismiss restart; do
  grep -q "string \"$key\"" <<<"$notify" || fail "the notification lacks the action '$key': $notify"
done
echo "ok: the end asked for a notification from Horalix with the dismiss and restart actions"

before=$(updates)
invoke dismiss || fail "the stand-in could not invoke 'dismiss'"
wait_for 3 gone "$BOX" || fail "the box stayed after the notification's dismiss"
wait_for 3 attention_withdrawn_since "$before" ||
  fail "no launcher Update took the call for attention back after the dismiss"
is_size "$WID" 242x122 || fail "the dismiss changed the main window: $(client_size "$WID")"
echo "ok: the notification's dismiss closed the box and the launchers' call for attention"

# --- restarted from the notification ---------------------------------------------------------
focus_window "$WID" || fail "cannot focus the main window"
# The "Enter:" radio and the 2 seconds stay from the first run.
start_button
BOX=$(find_window 'Horalix MESSAGE') || fail "the second end showed no box"
wait_for 5 notified 2 ||
  fail "the second end asked for no notification"
invoke restart || fail "the stand-in could not invoke 'restart'"
wait_for 3 gone "$BOX" || fail "the box stayed after the notification's restart"
wait_for 3 is_short "$WID" || fail "the restart did not make the window the bar: $(client_size "$WID")"
wait_for 3 name_matches "$WID" ' - Time Left$' || fail "no countdown runs: '$(window_name "$WID")'"
echo "ok: the notification's restart closed the box and ran the countdown again: '$(window_name "$WID")'"
