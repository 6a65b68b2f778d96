#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the real program on a virtual X display as a user would: the window opens at its
# place, a two-second custom countdown turns it into the bar and back; the same file under
# another name opens the setup window.
#
#   countdown_e2e.sh PATH_TO_BUILT_HORALIX none|openbox
set -euo pipefail

BIN=${1:?usage: countdown_e2e.sh PATH_TO_BUILT_HORALIX none|openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager: none or openbox}"

# The frame that the window manager draws around a framed window.
declare -A FRAME=([none]=0,0,0,0 [openbox]=1,1,20,1)
has_frame() { [[ $(frame_extents "$1") == "$2" ]]; }

# --- main role ---------------------------------------------------------------------------
start_as "$BIN" horalix
PID=${PIDS[-1]}
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
[[ $(client_size "$WID") == 242x122 ]] || fail "main window is $(client_size "$WID"), not 242x122"
wait_for 5 has_frame "$WID" "${FRAME[$WM]}" ||
  fail "main window's frame is $(frame_extents "$WID"), not ${FRAME[$WM]}"
wait_for 3 is_at "$WID" 315,122 ||
  fail "main window's frame is at $(outer_pos "$WID"), not 315,122"
echo "ok: the frame ${FRAME[$WM]} stands at 315,122, the client area inside it at $(client_pos "$WID")"
focus_window "$WID" || fail "cannot focus the main window"
sound_libraries() { grep -cE '/lib(sndfile|pulse-simple)\.so' "/proc/$PID/maps" || true; }
[[ $(sound_libraries) == 0 ]] || fail "the sound libraries are loaded before any sound plays"
# The window is painted without decoding a picture file: the icon is built-in pixels and the
# group box draws its own frame, so no image-format plugin is loaded.
image_plugins() { grep -c '/imageformats/' "/proc/$PID/maps" || true; }
[[ $(image_plugins) == 0 ]] || fail "image-format plugins are loaded: $(grep -o '[^/]*imageformats/[^ ]*' "/proc/$PID/maps" | sort -u | tr '\n' ' ')"

start_custom_countdown "$WID" 2

wait_for 3 is_short "$WID" || fail "window did not become the bar: $(client_size "$WID")"
wait_for 3 name_matches "$WID" 'Time Left' || fail "title shows no time left: '$(window_name "$WID")'"
name=$(window_name "$WID")
[[ $name =~ ^0:00:0[01]\ -\ Time\ Left$ ]] || fail "unexpected bar title '$name'"
frame_in_corner() { [[ $(outer_pos "$1") == 0,0 ]]; }
wait_for 3 frame_in_corner "$WID" ||
  fail "the framed bar is at $(outer_pos "$WID") with its frame $(frame_extents "$WID"), not at 0,0"
echo "ok: the framed bar stands with its frame in the corner: client area at $(client_pos "$WID")"

wait_for 8 is_size "$WID" 242x122 || fail "window did not come back: $(client_size "$WID")"
wait_for 3 name_matches "$WID" '^Horalix$' || fail "title did not come back: '$(window_name "$WID")'"
# The program changes its title without being told of its own change; it still hears of
# every other change of its window's properties (without a window manager it alone asks).
xwininfo -events -id "$WID" | grep -q '^ *PropertyChange$' ||
  fail "after the title changes nobody asks for the window's property changes"
wait_for 3 is_at "$WID" 315,122 || fail "window came back at $(outer_pos "$WID"), not 315,122"
echo "ok: countdown of 2 s ran as the bar window and came back to its place"
# The end beeps: the sound libraries come with the first sound.
wait_for 5 bash -c "grep -qE '/libsndfile\.so' /proc/$PID/maps" ||
  fail "the end's beep loaded no sound library"
echo "ok: the sound libraries were loaded with the end's beep, not with the program"

# --- setup role ----------------------------------------------------------------------------
start_as "$BIN" setup
SID=$(find_window Setup) || true
[[ -n $SID ]] || fail "the copy named 'setup' opened no window named 'Setup'"
[[ $(client_size "$SID") == 500x346 ]] || fail "setup window is $(client_size "$SID"), not 500x346"
echo "ok: the copy named 'setup' opened the setup window"
