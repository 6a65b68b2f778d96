#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a user who does not read English, uses no mouse, or uses a screen reader
# meets it, under a window manager with the accessibility tree read over AT-SPI: a first start
# under a German locale speaks German, and a countdown's title ends in its German words; every
# control the keyboard reaches has a name, and the bar's value is the time left; the keys
# choose the modes and open and close the options with no mouse; the end's message is an
# alert that Escape closes. A French locale with settings that chose Russian opens in Russian.
#
#   access_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_ATSPI_PROBE
set -euo pipefail

BIN=${1:?usage: access_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_ATSPI_PROBE}
PROBE=${2:?the accessibility probe}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session openbox

# The program publishes its accessibility tree on the session bus, where the probe reads it.
"$PROBE" serve >"$WORK/probe.log" 2>&1 &
PIDS+=($!)
wait_for 10 grep -q ready "$WORK/probe.log" || fail "the accessibility bus did not start"
tree() { "$PROBE" dump 2>/dev/null; }
reachable() { "$PROBE" focusable 2>/dev/null; }
in_tree() { tree | grep -qP "$1"; }
reaches() { reachable | grep -qP "$1"; }

# Every control the keyboard reaches now says what it is.
all_named() {
  local unnamed
  unnamed=$(reachable | awk -F'\t' '$2 == "" || $2 ~ /^[^[:alpha:]]*$/' | grep -v '^page tab list' || true)
  [[ -z $unnamed ]] || fail "$1: controls without a name: $unnamed"
}

# --- a first start under a German locale -------------------------------------------------
# Only the program runs under the locale: the machine need not have its data, the program
# reads only its name.
unset LC_ALL LC_MESSAGES LANGUAGE
APP=$WORK/app/horalix
cp "$BIN" "$APP"
LANG=de_DE.UTF-8 "$APP" >"$WORK/horalix.log" 2>&1 &
PID=$!
PIDS+=("$PID")
WID=$(find_window Horalix) || fail "no window named 'Horalix' appeared"
wait_for 10 in_tree $'^push button\tOptionen\t' ||
  fail "the first start under de_DE does not speak German: $(tree | grep 'push button')"
echo "ok: with no settings file a German locale opens the window in German"

all_named "the countdown"
reaches $'^text\tStunden\t' || fail "the hours field has no name: $(reachable)"
reaches $'^push button\tStarten\t' || fail "the start button '>>' has no name: $(reachable)"
echo "ok: every control of the countdown the keyboard reaches has a name"

# The keys alone: the stop-watch, the alarm clock, the options and back.
focus_window "$WID" || fail "cannot focus the main window"
xdotool key ctrl+3
wait_for 5 reaches $'^text\tMillisekunden\t' || fail "Ctrl+3 did not show the stop-watch"
all_named "the stop-watch"
xdotool key ctrl+2
wait_for 5 reaches $'^combo box\t' || fail "Ctrl+2 did not show the alarm clock"
! reaches $'^text\tMillisekunden\t' || fail "the stop-watch still shows after Ctrl+2"
all_named "the alarm clock"
xdotool key ctrl+1
wait_for 5 reaches $'^text\tStunden\t' || fail "Ctrl+1 did not show the countdown"
echo "ok: Ctrl+3, Ctrl+2 and Ctrl+1 switch the modes"

# The options panel makes the window tall.
tall() {
  local size
  size=$(client_size "$WID")
  ((${size#*x} > 300))
}
xdotool key ctrl+o
wait_for 5 tall || fail "Ctrl+O did not open the options: $(client_size "$WID")"
wait_for 5 in_tree $'^page tab\t' || fail "the options panel shows no pages"
all_named "the options"
xdotool key Escape
short() { ! tall; }
wait_for 5 short || fail "Escape did not close the options: $(client_size "$WID")"
xdotool key F2
wait_for 5 tall || fail "F2 did not open the options"
xdotool key F2
wait_for 5 short || fail "F2 did not close the options: $(client_size "$WID")"
echo "ok: Ctrl+O and F2 open the options, Escape and F2 close them"

# A 2-s countdown, handed to the running copy: its title speaks German, and the bar's value is
# the time left.
LANG=de_DE.UTF-8 "$APP" 2s || fail "'horalix 2s' failed"
wait_for 3 name_matches "$WID" ' - Restzeit$' ||
  fail "the countdown's title is '$(window_name "$WID")', not German"
wait_for 3 in_tree $'^progress bar\tRestzeit\tenabled\t0:00:0[0-2]' ||
  fail "the bar does not tell the time left: $(tree | grep -i 'progress' || true)"
echo "ok: the countdown's title is '$(window_name "$WID")' and the bar's value the time left"

BOX=$(find_window 'Horalix MESSAGE') || fail "the countdown's end showed no message"
wait_for 5 in_tree $'^alert message\tHoralix MESSAGE\t' || fail "the end's message is no alert: $(tree | grep -B2 -A3 MESSAGE)"
focus_window "$BOX" || fail "cannot focus the message"
xdotool key Escape
wait_for 5 bash -c "! xwininfo -id $BOX >/dev/null 2>&1" || fail "Escape did not close the message"
echo "ok: the end's message is an alert to screen readers and Escape closes it"

"$APP" --quit || fail "--quit failed"
wait_for 10 bash -c "! kill -0 $PID 2>/dev/null" || fail "--quit did not end the program"
grep -q '^hh00ffx3=2' "$WORK/app/divivar.ini" || fail "German was not saved as the choice"

# --- a French locale, with settings that chose Russian -----------------------------------
sed -i 's/^hh00ffx3=.*/hh00ffx3=1\r/' "$WORK/app/divivar.ini"
LANG=fr_FR.UTF-8 "$APP" >"$WORK/second.log" 2>&1 &
PIDS+=($!)
wait_for 15 in_tree $'^push button\tОпции\t' ||
  fail "the window does not speak Russian: $(tree | grep 'push button')"
in_tree $'\tХораликс\tenabled' || fail "the window's title is not Russian: $(tree | head -3)"
echo "ok: a French locale with settings that chose Russian opens in Russian"
