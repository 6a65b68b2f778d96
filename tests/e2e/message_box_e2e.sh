#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The countdown's end box under a window manager: it stays above a window raised after it, its
# frame offers no maximise or minimise, and it is wide enough for its whole title; the main
# and the setup windows, of a fixed size, offer no maximise either.
#
#   message_box_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_TEXT_WIDTH openbox
set -euo pipefail

BIN=${1:?usage: message_box_e2e.sh PATH_TO_BUILT_HORALIX PATH_TO_TEXT_WIDTH openbox}
TEXT_WIDTH=${2:?the text width helper}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${3:?which window manager}"

# The actions the window manager offers for the window, as the atoms' short names.
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.* = //p'; }
offers() { [[ $(allowed_actions "$1") =~ _NET_WM_ACTION_$2 ]]; }
# The client windows from the bottom of the stack to its top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n'; }
stack_index() {
  local i=0 w
  for w in $(stacking); do
    i=$((i + 1))
    ((w == $1)) && { echo "$i"; return; }
  done
  echo 0
}
above() { (($(stack_index "$1") > $(stack_index "$2"))); }

start_as "$BIN" horalix
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"
wait_for 5 offers "$WID" CLOSE || fail "the main window is not managed: $(allowed_actions "$WID")"
! offers "$WID" MAXIMIZE_HORZ || fail "the main window of a fixed size offers maximise"
echo "ok: the main window offers $(allowed_actions "$WID")"

focus_window "$WID" || fail "cannot focus the main window"
start_custom_countdown "$WID" 1
BOX=$(find_window 'Horalix MESSAGE') || true
[[ -n $BOX ]] || fail "the countdown's end showed no box named 'Horalix MESSAGE'"
wait_for 5 offers "$BOX" CLOSE || fail "the box is not managed: $(allowed_actions "$BOX")"
! offers "$WID" MAXIMIZE_HORZ || fail "the main window offers maximise after the countdown"

# --- above every other window --------------------------------------------------------------
xprop -id "$BOX" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the box does not stay above: $(xprop -id "$BOX" _NET_WM_STATE)"
# Another program's window, raised and activated after the box, stays below it.
start_as "$BIN" setup
SID=$(find_window Setup) || true
[[ -n $SID ]] || fail "the copy named 'setup' opened no window named 'Setup'"
xdotool windowactivate --sync "$SID" windowraise "$SID" 2>/dev/null || true
sleep 0.3
above "$BOX" "$SID" || fail "the window raised after the box covers it: stack $(stacking | tr '\n' ' ')"
echo "ok: the box stays above the setup window raised after it"
! offers "$SID" MAXIMIZE_HORZ || fail "the setup window of a fixed size offers maximise"

# --- its frame -------------------------------------------------------------------------------
! offers "$BOX" MAXIMIZE_HORZ || fail "the box offers maximise: $(allowed_actions "$BOX")"
# What the box asks of the frame (_MOTIF_WM_HINTS: flags, functions, decorations): functions
# without minimise (8) and maximise (16), decorations without their buttons (32, 64).
IFS=, read -r flags functions decorations _ <<<"$(xprop -id "$BOX" _MOTIF_WM_HINTS |
  sed -n 's/.* = //p' | tr -d ' ')"
(((flags & 1) && !(functions & 24) && !(decorations & 96))) ||
  fail "the box asks for a minimise or maximise button: _MOTIF_WM_HINTS $flags,$functions,$decorations"
echo "ok: the box's frame offers $(allowed_actions "$BOX")"

# --- its whole title -------------------------------------------------------------------------
# openbox's title bar (its default theme's bold 8-point sans) holds the window's icon, the
# title and a button for each of close, minimise and maximise offered; a control is no wider
# than the title bar is high.
title=$(xprop -id "$BOX" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
[[ $title == 'Horalix MESSAGE' ]] || fail "the box's title is '$title'"
text=$(QT_FONT_DPI=96 "$TEXT_WIDTH" sans 8 bold "$title")
IFS=, read -r l r t _ <<<"$(frame_extents "$BOX")"
controls=2
offers "$BOX" MINIMIZE && controls=$((controls + 1))
offers "$BOX" MAXIMIZE_HORZ && controls=$((controls + 1))
width=$(($(client_size "$BOX" | cut -dx -f1) + l + r))
needed=$((text + controls * t))
((width >= needed)) ||
  fail "the box is $width pixels wide with its frame; its title needs $text and $controls controls of $t: $needed"
echo "ok: the box is $width pixels wide with its frame, its title of $text pixels and $controls controls need $needed"
