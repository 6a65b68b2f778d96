#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starting the program twice from one folder, as a user does who forgot it runs: the second
# start brings the running copy's window forward (back from the notification area where an
# alarm with priority keeps it) and ends without touching the settings; the alarm survives the
# close. A copy in another folder has settings of its own and runs beside the first.
#
#   second_start_e2e.sh PATH_TO_BUILT_HORALIX openbox
set -euo pipefail

BIN=${1:?usage: second_start_e2e.sh PATH_TO_BUILT_HORALIX openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager}"

# A notification area, for the alarm with priority to wait in.
start_tray_panel

# The ids of every main window, shown or not: windows named Horalix, less Qt's 1x1 leader.
main_windows() {
  local w
  for w in $(xdotool search --name '^Horalix$' 2>/dev/null || true); do
    [[ $(client_size "$w") == 1x1 ]] || echo "$w"
  done
}
shown_main_windows() { xdotool search --onlyvisible --name '^Horalix$' 2>/dev/null | wc -l; }
ended() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
setting() {
  awk -F= -v section="[$1]" -v key="$2" '/^\[/ {s = $0} s == section && $1 == key {print $2}' \
    "$WORK/app/divivar.ini"
}

# An alarm with priority three hours ahead waits from the settings file.
read -r hour minute <<<"$(date -d '+3 hours' '+%-H %-M')"
printf '[$y567g]\nhh00ffx6=%d\n[$y568g]\nhh01ffxx6=1\nhh01ffxx7=1\n[$y569g]\nhh02ffx3=%d\nhh02ffx4=%d\n' \
  $((hour >= 12)) $(((hour + 11) % 12 + 1)) "$minute" >"$WORK/app/divivar.ini"
cp "$WORK/app/divivar.ini" "$WORK/settings.before"
cp "$BIN" "$WORK/app/horalix"
"$WORK/app/horalix" >"$WORK/first.log" 2>&1 &
FIRST=$!
PIDS+=("$FIRST")
# The window is on the screen only for a moment: the resumed alarm hides it at its first paint.
has_main_window() { [[ -n $(main_windows) ]]; }
wait_for 15 has_main_window || fail "no window named 'Horalix' appeared"
WID=$(main_windows)
wait_for 5 hidden "$WID" || fail "the resumed alarm with priority left the window on the screen"

# Starts the program from its folder again and waits for that copy to end.
start_again() {
  "$WORK/app/horalix" >"$WORK/again.log" 2>&1 &
  local again=$!
  PIDS+=("$again")
  wait_for 8 ended "$again" || fail "$1: the second copy still runs"
  local status=0
  wait "$again" || status=$?
  ((status == 0)) || fail "$1: the second copy ended with status $status"
}

start_again "hidden"
wait_for 5 viewable "$WID" || fail "the second start did not bring the hidden window back"
[[ $(main_windows | wc -w) == 1 ]] || fail "a second main window was made: $(main_windows)"
echo "ok: a second start brought the window back from the notification area and ended"

# A window covered by another comes to the front.
xmessage -name cover -geometry 600x400+0+0 "a window in front" >"$WORK/xmessage.log" 2>&1 &
PIDS+=($!)
wait_for 5 xdotool search --onlyvisible --classname cover >/dev/null || fail "no covering window"
sleep 0.5
start_again "covered"
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$WID" ]]; }
wait_for 5 active || fail "the second start left the window behind: $(xdotool getactivewindow)"
(($(shown_main_windows) == 1)) || fail "$(shown_main_windows) main windows are shown"
cmp -s "$WORK/app/divivar.ini" "$WORK/settings.before" || fail "a second start changed the settings"
[[ -z $(compgen -G "$HOME/.config/autostart/*.desktop" || true) ]] ||
  fail "a second start wrote the autostart entry"
echo "ok: a second start raised the covered window and left the settings and autostart alone"

# A copy in another folder is another program with settings of its own.
mkdir -p "$WORK/other"
cp "$BIN" "$WORK/other/horalix"
"$WORK/other/horalix" >"$WORK/other.log" 2>&1 &
OTHER=$!
PIDS+=("$OTHER")
two_shown() { (($(shown_main_windows) == 2)); }
wait_for 10 two_shown || fail "a copy in another folder did not open its window"
kill -s TERM "$OTHER"
wait_for 5 ended "$OTHER" || fail "the other copy did not end"
echo "ok: a copy in another folder ran beside the first"

# Closing the first copy keeps the alarm: saved, and registered to start with the session.
focus_window "$WID" || fail "cannot focus the main window"
xdotool key --clearmodifiers alt+F4
wait_for 5 ended "$FIRST" || fail "Alt+F4 did not close the program"
[[ $(setting '$y568g' hh01ffxx7) == 1 ]] || fail "the saved settings lost the alarm"
entry=$(compgen -G "$HOME/.config/autostart/*.desktop" || true)
[[ -n $entry ]] || fail "no autostart entry for the waiting alarm"
echo "ok: the close kept the alarm in the settings and the autostart entry"
