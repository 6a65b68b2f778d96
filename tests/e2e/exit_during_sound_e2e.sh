#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A countdown that ends with a long sound, and the session ends the program while the sound
# still plays on a worker thread, against a sound server of the test's own (a PulseAudio
# daemon with a null sink on a private socket). The program must end cleanly every time,
# never with a crash in the sound libraries at its very end.
#
#   exit_during_sound_e2e.sh PATH_TO_BUILT_HORALIX
set -euo pipefail

BIN=${1:?usage: exit_during_sound_e2e.sh PATH_TO_BUILT_HORALIX}
[[ -x $BIN ]] || { echo "FAIL: no executable at $BIN" >&2; exit 1; }
source "$(dirname "$0")/x_session.sh"
start_session none

export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse-native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load="module-null-sink sink_name=horalix_test" \
  --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse-native auth-anonymous=1" \
  >"$WORK/pulse.log" 2>&1 &
PIDS+=($!)
wait_for 10 pactl info >/dev/null 2>&1 || fail "the test's sound server did not start"
pactl subscribe >"$WORK/events.log" 2>&1 &
PIDS+=($!)
streams() { grep -c "'new' on sink-input" "$WORK/events.log" || true; }

# Ten seconds of silence: 16-bit mono PCM at 8000 Hz.
SOUND=$WORK/long.wav
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
{
  printf 'RIFF'; le32 $((36 + 160000)); printf 'WAVEfmt '; le32 16
  printf '\x01\x00\x01\x00'; le32 8000; le32 16000; printf '\x02\x00\x10\x00'
  printf 'data'; le32 160000; head -c 160000 /dev/zero
} >"$SOUND"

# A one-second countdown at the start; its end plays the file and shows no message.
cat >"$WORK/app/divivar.ini" <<INI
[\$y567g]
hh00ffx8=0
[\$y568g]
hh01ffx0=1
hh01ffx1=0
hh01ffx3=0
hh01ffx4=1
hh01ffxx4=0
hh01ffxx5=1
hh01ffx8=0
hh01ffxx2=1
[\$y569g]
hh02ffx0=0
hh02ffx1=0
hh02ffx2=1
[\$Strings]
ff1x00dd=$SOUND
INI
cp "$BIN" "$WORK/app/horalix"

for run in 1 2 3 4 5; do
  before=$(streams)
  "$WORK/app/horalix" >"$WORK/horalix.log" 2>&1 &
  pid=$!
  wait_for 10 bash -c "(( \$(grep -c \"'new' on sink-input\" '$WORK/events.log' || true) > $before ))" ||
    fail "run $run: the end played no sound"
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "run $run: the program ended with status $status: $(tail -n 5 "$WORK/horalix.log")"
done
echo "ok: five times the program ended on SIGTERM while its sound played, each time with status 0"
