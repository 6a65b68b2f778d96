#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows executable's command line under Wine on a virtual X display: --help prints the
# usage and a wrong duration its error, each with its exit status; a command that needs the
# running copy fails while none runs; with a copy running, a second start with a duration
# hands it over and ends at once while the first copy's window shows the time left and then
# ends with its message, --status prints that copy's state as JSON, and --quit closes it.
# Typed in cmd.exe on a terminal, where the program has no standard handles of its own, the
# answers appear in cmd's console.
#
#   win_commands_e2e.sh PATH_TO_HORALIX.EXE PATH_TO_WINE_RUN.SH WINE_ROOT [none|openbox]
set -euo pipefail

EXE=${1:?usage: win_commands_e2e.sh HORALIX.EXE WINE_RUN.SH WINE_ROOT [none|openbox]}
[[ -f $EXE ]] || { echo "FAIL: no executable at $EXE" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_wine_session "${2:?the Wine runner}" "${3:?the folder of the Wine prefix of the build}" \
  "${4:-none}"

mkdir -p "$WORK/app"
cp "$EXE" "$WORK/app/horalix.exe"

# Runs the program with the arguments, its output in $WORK/NAME.out and .err, and prints its
# exit status; a run that outlives 30 s fails the test.
run() {
  local name=$1 status=0
  shift
  timeout 30 "$WINE_RUN" "$WORK/app/horalix.exe" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" ||
    status=$?
  ((status != 124)) || fail "'horalix.exe $*' did not end within 30 s"
  echo "$status"
}

# Runs the command line in cmd.exe on a terminal of its own, as a user types it there: cmd's
# handles are its console, which a program linked for the windows subsystem does not get.
# Prints what the terminal showed, whatever the command's exit status.
in_console() {
  local command
  command=$(printf '%q ' "$WINE_RUN" cmd /c "horalix.exe $*")
  (cd "$WORK/app" && timeout 30 script -qec "$command" /dev/null </dev/null || true) | tr -d '\r'
}

# --- no copy runs ------------------------------------------------------------------------
status=$(run help --help)
((status == 0)) || fail "--help ended with $status"
grep -q '^Usage: horalix' "$WORK/help.out" || fail "--help printed no usage: $(cat "$WORK/help.out")"
echo "ok: --help prints the usage and ends with 0"

status=$(run wrong 25x)
((status == 2)) || fail "a wrong duration ended with $status, not 2"
[[ -s $WORK/wrong.err && ! -s $WORK/wrong.out ]] ||
  fail "a wrong duration's error is not on the standard error alone"
echo "ok: '25x' is refused on the standard error with 2: $(head -n1 "$WORK/wrong.err" | tr -d '\r')"

status=$(run lonely --status)
((status == 1)) || fail "--status with no copy running ended with $status, not 1"
grep -q 'not running' "$WORK/lonely.err" || fail "--status alone said: $(cat "$WORK/lonely.err")"
echo "ok: --status with no copy running fails with 1"

shown=$(in_console --version)
[[ $shown == *"horalix "[0-9]* ]] || fail "--version typed in cmd.exe showed: '$shown'"
shown=$(in_console --status)
[[ $shown == *"Horalix is not running."* ]] || fail "--status typed in cmd.exe showed: '$shown'"
echo "ok: typed in cmd.exe, the answers show in its console"

# --- a copy runs ---------------------------------------------------------------------------
"$WINE_RUN" "$WORK/app/horalix.exe" >"$WORK/first.log" 2>&1 &
FIRST=$!
PIDS+=("$FIRST")
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "no window named 'Horalix' appeared"

status=$(run short 2s)
((status == 0)) || fail "'horalix.exe 2s' ended with $status"
wait_for 5 name_matches "$WID" ' - Time Left$' ||
  fail "the first copy's title shows no time left: '$(window_name "$WID")'"
BOX=$(find_window 'Horalix MESSAGE') || fail "the handed-over countdown ended with no message"
xdotool key --window "$BOX" Return
wait_for 5 bash -c "! xwininfo -id $BOX >/dev/null 2>&1" || fail "the end's message did not close"
echo "ok: a second start with 2s reached the first copy, which counted it down to its end"

# The countdown is long enough to be running still when the status is asked.
status=$(run countdown 2m)
((status == 0)) || fail "'horalix.exe 2m' ended with $status"
[[ ! -s $WORK/countdown.err ]] || fail "'horalix.exe 2m' wrote: $(cat "$WORK/countdown.err")"
wait_for 5 name_matches "$WID" ' - Time Left$' ||
  fail "the first copy's title shows no time left: '$(window_name "$WID")'"
echo "ok: a second start with 2m ended with 0 and the first copy shows '$(window_name "$WID")'"

status=$(run status --status)
((status == 0)) || fail "--status ended with $status: $(cat "$WORK/status.err")"
grep -q '"state":"running"' "$WORK/status.out" || fail "--status printed: $(cat "$WORK/status.out")"
grep -q '"mode":"countdown"' "$WORK/status.out" || fail "--status printed: $(cat "$WORK/status.out")"
echo "ok: --status prints $(tr -d '\r' <"$WORK/status.out")"
shown=$(in_console --status)
[[ $shown == *'"state":"running"'* ]] || fail "--status typed in cmd.exe showed: '$shown'"
echo "ok: --status typed in cmd.exe shows the running copy's state"

status=$(run quit --quit)
((status == 0)) || fail "--quit ended with $status: $(cat "$WORK/quit.err")"
ended() { ! kill -0 "$FIRST" 2>/dev/null; }
wait_for 15 ended || fail "the first copy still runs after --quit"
echo "ok: --quit closed the running copy"
