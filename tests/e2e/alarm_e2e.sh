#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the alarm clock as a user would, with a notification area on the screen: an alarm
# with priority a few seconds ahead hides the window behind its tray icon; at the alarm the
# window comes back and the message box shows. The program's time zone is chosen so that
# 7:30 AM comes a few seconds after the alarm is set, so nothing waits for the real clock.
#
#   alarm_e2e.sh PATH_TO_BUILT_HORALIX openbox
set -euo pipefail

BIN=${1:?usage: alarm_e2e.sh PATH_TO_BUILT_HORALIX openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager}"

start_tray_panel
TRAY=$(xdotool search --name '^panel$' | head -n1)
[[ -n $TRAY ]] || fail "the notification area has no panel"
# Every window inside the notification area's panel: an icon brings its own.
tray_windows() { xwininfo -tree -id "$TRAY" | grep -c '^ *0x' || true; }
EMPTY_TRAY=$(tray_windows)

# The local time is 7:30:00 AM this many seconds from now: a zone offset with seconds.
LEAD=14
at=$(($(date +%s) + LEAD))
offset=$(((7 * 3600 + 30 * 60 - at % 86400 + 86400) % 86400))
((offset <= 43200)) || offset=$((offset - 86400))
sign=- abs=$offset
((offset >= 0)) || { sign=+ abs=$((-offset)); }
export TZ=$(printf 'HRX%s%d:%02d:%02d' "$sign" $((abs / 3600)) $((abs / 60 % 60)) $((abs % 60)))

PAGE_X=4 PAGE_Y=$((128 + 24))
OPTIONS_BUTTON=(48 99)
MODE_LIST=(40 11)
HOUR_FIELD=($((1 + 48 + 20)) $((20 + 34 + 10)))
MINUTE_FIELD=($((1 + 96 + 20)) $((20 + 34 + 10)))
START_BUTTON=($((1 + 96 + 68)) $((20 + 67 + 12)))
PRIORITY=($((PAGE_X + 0 + 13 + 8)) $((PAGE_Y + 234 + 12 + 7)))

key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
retype() {
  click_at "$WID" "$1" "$2"
  key End BackSpace BackSpace
  xdotool type --delay 50 "$3"
  sleep 0.2
}

start_as "$BIN" horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
focus_window "$WID" || fail "cannot focus the main window"

# The mode list steps to the alarm clock; the alarm is 7:30 AM.
click_at "$WID" "${MODE_LIST[@]}"
key Down
key Down
retype "${HOUR_FIELD[@]}" 7
retype "${MINUTE_FIELD[@]}" 30

# Alarm priority sits on the options page.
click_at "$WID" "${OPTIONS_BUTTON[@]}"
wait_for 3 is_size "$WID" 242x425 || fail "the panel did not open: $(client_size "$WID")"
key Tab
key Right
click_at "$WID" "${PRIORITY[@]}"
click_at "$WID" "${OPTIONS_BUTTON[@]}"
wait_for 3 is_size "$WID" 242x122 || fail "the panel did not close: $(client_size "$WID")"

(($(date +%s) < at - 2)) || fail "setting the alarm took too long for the test's lead"
click_at "$WID" "${START_BUTTON[@]}"
wait_for 3 hidden "$WID" || fail "the window stayed on the screen with priority"
# Hidden, not minimized: the icon in the notification area is the way back.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
withdrawn() { [[ $(wm_state "$1") == Withdrawn || -z $(wm_state "$1") ]]; }
wait_for 3 withdrawn "$WID" || fail "the window is $(wm_state "$WID"), not hidden"
has_icon() { (($(tray_windows) > EMPTY_TRAY)); }
wait_for 3 has_icon || fail "no icon in the notification area"
echo "ok: with priority the window went behind its icon in the notification area"

box=$(find_window 'Horalix MESSAGE') || true
[[ -n $box ]] || fail "no message box at the alarm"
late=$(($(date +%s) - at))
((late <= 2)) || fail "the alarm came $late s late"
wait_for 3 viewable "$WID" || fail "the window did not come back at the alarm"
no_icon() { (($(tray_windows) == EMPTY_TRAY)); }
wait_for 3 no_icon || fail "the icon stayed in the notification area after the alarm"
echo "ok: at 7:30 AM the window came back beside the message box, and the icon went"
focus_window "$box" || fail "cannot focus the message box"
key Return
