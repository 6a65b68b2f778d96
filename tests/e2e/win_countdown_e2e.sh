#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the Windows executable under Wine on a virtual X display as a user would: the main
# window opens under its title and its options button opens the options panel; a second start
# from the same folder ends and leaves that one window; with
# "countdown", a two-second custom countdown turns it into the bar and back; Alt+F4, or the
# close box under a window manager, closes it through its close sequence, which saves the
# settings; a copy under another name opens the setup window.
#
#   win_countdown_e2e.sh PATH_TO_HORALIX.EXE PATH_TO_WINE_RUN.SH WINE_ROOT window|countdown \
#                        [none|openbox]
set -euo pipefail

EXE=${1:?usage: win_countdown_e2e.sh HORALIX.EXE WINE_RUN.SH WINE_ROOT window|countdown}
MODE=${4:-window}
[[ -f $EXE ]] || { echo "FAIL: no executable at $EXE" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
# Wine draws the frames of its windows itself: the prefix leaves its windows unmanaged, so a
# window manager, when there is one, neither frames nor places them.
start_wine_session "${2:?the Wine runner}" "${3:?the folder of the Wine prefix of the build}" \
  "${5:-none}"
# Nor does it activate them: the keyboard focus is given to them directly.
focus_window() { xdotool windowfocus --sync "$1"; }

# Wine's classic frame of a fixed single border: 3 pixels on each side, a 19-pixel caption.
FRAME_LEFT=3
FRAME_TOP=22

start_exe() {
  cp "$EXE" "$WORK/app/$1"
  "$WINE_RUN" "$WORK/app/$1" >"$WORK/$1.log" 2>&1 &
  PIDS+=($!)
}
# Clicks at a point of the main window's client area.
click_client() { click_at "$1" $((FRAME_LEFT + $2)) $((FRAME_TOP + $3)); }

# --- main role ---------------------------------------------------------------------------
start_exe horalix.exe
MAIN_PID=${PIDS[-1]}
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
[[ $(client_size "$WID") == 248x147 ]] || fail "main window is $(client_size "$WID"), not 248x147"
HOME_POS=$(outer_pos "$WID")
echo "ok: the main window opens at $HOME_POS with its outer size 248x147"

# The options button stands over the lower corner of the countdown's group: a click on it
# opens the options panel below, a second one closes it.
focus_window "$WID" || fail "cannot focus the main window"
click_client "$WID" 48 99
wait_for 5 is_size "$WID" 248x450 || fail "the options button opened no panel: $(client_size "$WID")"
click_client "$WID" 48 99
wait_for 5 is_size "$WID" 248x147 || fail "the options panel stayed open: $(client_size "$WID")"
echo "ok: the options button opens the options panel and closes it"

if [[ $MODE == window ]]; then
  # A second start from the same folder hands its start to the running copy and ends: one
  # window stays, and nothing is saved until that one closes.
  "$WINE_RUN" "$WORK/app/horalix.exe" >"$WORK/again.log" 2>&1 &
  AGAIN=$!
  PIDS+=("$AGAIN")
  again_ended() { ! kill -0 "$AGAIN" 2>/dev/null; }
  wait_for 30 again_ended || fail "a second start kept running"
  shown=$(xdotool search --onlyvisible --name '^Horalix$' 2>/dev/null | wc -l)
  ((shown == 1)) || fail "after a second start $shown main windows are shown"
  [[ ! -e $WORK/app/divivar.ini ]] || fail "a second start wrote the settings"
  echo "ok: a second start from the same folder ended and left the one window"
fi

if [[ $MODE == countdown ]]; then
  focus_window "$WID" || fail "cannot focus the main window"
  start_custom_countdown "$WID" 2 click_client

  wait_for 5 is_short "$WID" || fail "window did not become the bar: $(client_size "$WID")"
  wait_for 3 name_matches "$WID" 'Time Left' ||
    fail "title shows no time left: '$(window_name "$WID")'"
  name=$(window_name "$WID")
  [[ $name =~ ^0:00:0[01]\ -\ Time\ Left$ ]] || fail "unexpected bar title '$name'"
  [[ $(client_size "$WID") =~ ^[0-9]+x[0-9]+$ ]] || fail "no bar size"
  echo "ok: the bar is $(client_size "$WID") at $(outer_pos "$WID") under '$name'"

  wait_for 8 is_size "$WID" 248x147 || fail "window did not come back: $(client_size "$WID")"
  wait_for 3 name_matches "$WID" '^Horalix$' ||
    fail "title did not come back: '$(window_name "$WID")'"
  wait_for 3 is_at "$WID" "$HOME_POS" || fail "window came back at $(outer_pos "$WID"), not $HOME_POS"
  echo "ok: countdown of 2 s ran as the bar window and came back to its place"

  # The end's message box, kept above the other windows, is answered with Enter.
  MID=$(find_window 'Horalix MESSAGE') || true
  [[ -n $MID ]] || fail "the countdown's end showed no message box"
  focus_window "$MID" || fail "cannot focus the message box"
  xdotool key Return
  box_gone() { ! xdotool search --onlyvisible --name '^Horalix MESSAGE$' >/dev/null 2>&1; }
  wait_for 5 box_gone || fail "the message box stayed after Enter"
  echo "ok: the end's message box showed and Enter answered it"
fi

# Alt+F4 closes the main window through its close sequence, which writes the settings file
# beside the executable and ends the program. A window manager takes Alt+F4 for the windows it
# manages, so there the user clicks the close box of the frame Wine draws.
if [[ $WM == none ]]; then
  how="Alt+F4"
  focus_window "$WID" || fail "cannot focus the main window"
  xdotool key alt+F4
else
  how="the close box"
  click_at "$WID" 236 11
fi
main_gone() { ! xdotool search --onlyvisible --name '^Horalix$' >/dev/null 2>&1; }
wait_for 10 main_gone || fail "the main window did not close on $how"
wait_for 5 test -s "$WORK/app/divivar.ini" || fail "closing wrote no settings file"
ended() { ! kill -0 "$MAIN_PID" 2>/dev/null; }
wait_for 10 ended || fail "the program still runs after its main window closed"
echo "ok: $how closed the program, which saved its settings beside itself"

# --- setup role ----------------------------------------------------------------------------
start_exe setup.exe
SID=$(find_window Setup) || true
[[ -n $SID ]] || fail "the copy named 'setup.exe' opened no window named 'Setup'"
echo "ok: the copy named 'setup.exe' opened the setup window, $(client_size "$SID")"
