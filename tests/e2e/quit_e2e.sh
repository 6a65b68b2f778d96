#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The ends of a session with the real program on a virtual display: each quit signal that a
# session's end sends, and a logout through a session manager that speaks XSMP. Every run starts
# from a settings file beside the program that sets the alarm for hours ahead; the end must run
# the close sequence: the settings file written anew, and the program registered to start with
# the next session so that it sets the alarm again. Each run has a folder and a home of its own.
#
#   quit_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_SESSION_MANAGER
set -euo pipefail

usage="usage: quit_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_SESSION_MANAGER"
BIN=${1:?$usage}
SESSION_MANAGER_BIN=${2:?$usage}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
[[ -x $SESSION_MANAGER_BIN ]] || { echo "FAIL: no executable at $SESSION_MANAGER_BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session none

# Starts the program as $RUN/app/horalix with the home $RUN/home, the alarm set from its
# settings file; further arguments are VAR=value for its environment. Sets APP and WID.
start_with_alarm() {
  RUN=$WORK/$1
  shift
  mkdir -p "$RUN/app" "$RUN/home"
  cp "$BIN" "$RUN/app/horalix"
  local hour minute
  read -r hour minute <<<"$(date -d '+3 hours' '+%-H %-M')"
  # The alarm's fields hold a 12-hour time, its list the half of the day.
  printf '[$y567g]\nhh00ffx6=%d\n[$y568g]\nhh01ffxx7=1\n[$y569g]\nhh02ffx3=%d\nhh02ffx4=%d\n' \
    $((hour >= 12)) $(((hour + 11) % 12 + 1)) "$minute" >"$RUN/app/divivar.ini"
  env HOME="$RUN/home" "$@" "$RUN/app/horalix" >"$RUN.log" 2>&1 &
  APP=$!
  PIDS+=("$APP")
  WID=$(find_window Horalix) || true
  [[ -n $WID ]] || fail "$WHAT: no window named 'Horalix' appeared"
}

ended() { ! kill -0 "$APP" 2>/dev/null || [[ $(ps -o stat= -p "$APP") == Z* ]]; }
saved() { grep -qxF '[$RELEASE]' "$RUN/app/divivar.ini"; }
autostart_entries() { compgen -G "$RUN/home/.config/autostart/*.desktop" || true; }
# The value of a key in a section of the settings file.
setting() {
  awk -F= -v section="[$1]" -v key="$2" '/^\[/ {s = $0} s == section && $1 == key {print $2}' \
    "$RUN/app/divivar.ini"
}

# Nothing is saved before the end: what the checks after it find, the end wrote.
expect_nothing_saved_yet() {
  ! saved || fail "$WHAT: the settings were saved before the end"
  [[ -z $(autostart_entries) ]] || fail "$WHAT: registered to start before the end"
}

# The program ended within a few seconds through its close sequence.
expect_close_sequence_ran() {
  wait_for 5 ended || fail "$WHAT: the program still runs"
  local status=0
  wait "$APP" || status=$?
  ((status == 0)) || fail "$WHAT: the program ended with status $status"
  saved || fail "$WHAT: the settings file was not written at the end"
  [[ $(setting '$y568g' hh01ffxx7) == 1 ]] || fail "$WHAT: the saved settings lost the alarm"
  local entry
  entry=$(autostart_entries)
  [[ -n $entry ]] || fail "$WHAT: no autostart entry for the alarm"
  grep -qxF "Exec=\"$RUN/app/horalix\"" $entry ||
    fail "$WHAT: the autostart entry does not start $RUN/app/horalix: $(cat "$entry")"
}

# The session's quit signals.
for signal in TERM INT HUP; do
  WHAT=SIG$signal
  start_with_alarm "sig$signal"
  expect_nothing_saved_yet
  kill -s "$signal" "$APP"
  expect_close_sequence_ran
  echo "ok: $WHAT ended the program through its close: settings saved, alarm registered"
done

# The session manager's ends of the session: the signal that asks the manager for one, and what
# the manager must see after it. A logout asks the program to save before the shutdown; a
# shutdown without a save tells it to die at once, which Qt turns into a quit.
session_ends=(
  "logout USR1 ^save-yourself-done from .*: success"
  "shutdown-without-save USR2 ^die sent to .*, without a save"
)
logged() { grep -q "$1" "$SM_LOG"; }
after_request() { sed -n '/ requested$/,$p' "$SM_LOG"; }
for session_end in "${session_ends[@]}"; do
  read -r WHAT signal expected <<<"$session_end"
  SM_LOG=$WORK/$WHAT.session_manager.log
  mkdir -p "$WORK/$WHAT.sm"
  "$SESSION_MANAGER_BIN" "$WORK/$WHAT.sm/socket" >"$SM_LOG" 2>&1 &
  SM=$!
  PIDS+=("$SM")
  wait_for 10 logged '^SESSION_MANAGER=' || fail "$WHAT: the session manager did not start"
  start_with_alarm "$WHAT" "$(grep -m1 '^SESSION_MANAGER=' "$SM_LOG")"
  wait_for 5 logged '^registered .* (new)' ||
    fail "$WHAT: the program did not register with the session manager"
  # A session manager's first request to a new client: a save of its state alone, which must
  # not end the program.
  wait_for 5 logged '^save-yourself-done from .*: success' ||
    fail "$WHAT: the program did not answer its first save"
  kill -0 "$APP" 2>/dev/null || fail "$WHAT: the program ended at its first save"
  expect_nothing_saved_yet

  kill -s "$signal" "$SM"
  expect_close_sequence_ran
  wait_for 5 logged '^the session has ended' || fail "$WHAT: the session manager saw no end"
  after_request | grep -q "$expected" || fail "$WHAT: the session manager saw no '$expected'"
  echo "ok: $WHAT through the session manager saved the settings and registered the alarm:"
  after_request | sed 's/^/    /'
done
