#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The executable started as "setup" installs itself as a user would install it: a click on
# Install writes the program, its desktop entries and its record into a fresh home, the
# wizard closes and the installed copy shows the main window. A second setup re-installs
# into the recorded directory, a long one with blanks, replaces the earlier installation's
# files there and leaves the user's own.
#
#   setup_e2e.sh PATH_TO_BUILT_HORALIX none|openbox
set -euo pipefail

BIN=${1:?usage: setup_e2e.sh PATH_TO_BUILT_HORALIX none|openbox}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session "${2:?which window manager: none or openbox}"

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_CONFIG_HOME"
echo 'XDG_DESKTOP_DIR="$HOME/Schreibtisch"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
RECORD=$XDG_CONFIG_HOME/Orvane/Horalix/install.ini
DESKTOP_ENTRY=$HOME/Schreibtisch/horalix.desktop
MENU_ENTRY=$XDG_DATA_HOME/applications/horalix.desktop

# Runs the wizard under the name "setup" and clicks Install; every box stays ticked, so the
# wizard closes and starts the installed copy. Prints the id of the copy's main window.
install_with_wizard() {
  start_as "$BIN" setup
  local setup_pid=${PIDS[-1]} sid wid
  sid=$(find_window Setup) || true
  [[ -n $sid ]] || fail "the copy named 'setup' opened no window named 'Setup'"
  focus_window "$sid" || fail "cannot focus the setup window"
  click_at "$sid" $((417 + 40)) $((320 + 12)) # install
  wait_for 10 bash -c "! kill -0 $setup_pid 2>/dev/null" || fail "the wizard did not close"
  wid=$(find_window Horalix) || true
  [[ -n $wid ]] || fail "the installed copy showed no main window"
  echo "$wid"
}

# The installed copy runs detached from the wizard; it is ended with the session.
adopt_copy() {
  local pid
  pid=$(xdotool getwindowpid "$1")
  PIDS+=("$pid")
  echo "$pid"
}

# --- a first installation ------------------------------------------------------------------
WID=$(install_with_wizard)
PID=$(adopt_copy "$WID")
DIR=$XDG_DATA_HOME/Orvane/Horalix/
[[ $(readlink "/proc/$PID/exe") == "${DIR}horalix" ]] ||
  fail "the main window belongs to $(readlink "/proc/$PID/exe"), not ${DIR}horalix"
[[ -x ${DIR}horalix ]] || fail "no executable program at ${DIR}horalix"
cmp -s "$BIN" "${DIR}horalix" || fail "the installed program is not a copy of the setup's"
[[ $(client_size "$WID") == 242x122 ]] || fail "main window is $(client_size "$WID")"
echo "ok: the installed copy at ${DIR}horalix shows the main window"

for entry in "$DESKTOP_ENTRY" "$MENU_ENTRY"; do
  [[ -f $entry ]] || fail "no desktop entry $entry"
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -qxF "Exec=\"${DIR}horalix\"" "$entry" || fail "$entry does not start the copy: $(cat "$entry")"
done
# The entries' icon is the program's own, in the user's icon theme folder.
for size in 16 32 48 256; do
  icon="$XDG_DATA_HOME/icons/hicolor/${size}x${size}/apps/horalix.png"
  [[ $(head -c 8 "$icon" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "no PNG icon of ${size} pixels at $icon"
done
grep -qx 'Icon=horalix' "$MENU_ENTRY" || fail "the menu entry names no icon of ours"
echo "ok: the desktop and the applications menu hold valid entries with the program's icon"

expected=$(printf '[Horalix]\nPath=%s\nProduct=Horalix\nVersion=2.11\nFiles=horalix/divivar.ini' "$DIR")
[[ $(cat "$RECORD") == "$expected" ]] || fail "the record reads: $(cat "$RECORD")"
echo "ok: the installation is recorded in $RECORD"
kill "$PID"
wait_for 5 bash -c "! kill -0 $PID 2>/dev/null" || fail "the installed copy did not end"

# --- a re-installation into the recorded directory -----------------------------------------
LONG="$HOME/Programme mit Leerzeichen/ein ziemlich langer Ordnername/der immer weiter geht/Horalix/"
((${#LONG} + 9 > 100)) || fail "the directory is too short for the test: ${#LONG}"
mkdir -p "$LONG/.old-cache" "$HOME/elsewhere"
echo "[\$y567g]" >"$LONG/divivar.ini"
echo stale >"$LONG/horalix"
# The user's own: a file, a folder with a file, a link to a folder outside.
echo "the user's" >"$LONG/notes.txt"
echo "the user's" >"$LONG/.old-cache/file"
echo "the user's" >"$HOME/elsewhere/file"
ln -s "$HOME/elsewhere" "$LONG/link"
# The record of an earlier version, without the list of installed files.
printf '[Horalix]\nPath=%s\nProduct=Horalix\nVersion=2.03\n' "$LONG" >"$RECORD"

WID=$(install_with_wizard)
PID=$(adopt_copy "$WID")
[[ $(readlink "/proc/$PID/exe") == "${LONG}horalix" ]] ||
  fail "the main window belongs to $(readlink "/proc/$PID/exe"), not ${LONG}horalix"
[[ ! -e $LONG/divivar.ini ]] ||
  fail "the earlier installation's settings file is still there: $(ls -A "$LONG")"
cmp -s "$BIN" "${LONG}horalix" || fail "the old program was not replaced"
for file in "$LONG/notes.txt" "$LONG/.old-cache/file" "$LONG/link/file"; do
  [[ $(cat "$file" 2>/dev/null) == "the user's" ]] || fail "the user's $file is gone: $(ls -A "$LONG")"
done
[[ -L $LONG/link ]] || fail "the user's link is gone"
grep -qxF "Version=2.11" "$RECORD" || fail "the record was not renewed: $(cat "$RECORD")"
grep -qF "${LONG}horalix" "$MENU_ENTRY" || fail "the menu entry does not start the new copy"
desktop-file-validate "$MENU_ENTRY" || fail "$MENU_ENTRY does not validate"
grep -qxF "Files=horalix/divivar.ini" "$RECORD" || fail "the record lists no files: $(cat "$RECORD")"
echo "ok: re-installed into a directory of ${#LONG} characters, the user's files kept, and started from there"
