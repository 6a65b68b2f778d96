#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux sound port against a sound server of the test's own: a PulseAudio daemon with a
# null sink on a private socket (never the user's server). The sound check says a sound can be
# heard with the server and cannot without it. Three beeps asked for at once play
# one after another, a WAV file plays, a missing file, a FIFO or a device plays the default sound
# instead, and without any server every call returns at once.
#
#   sound_test.sh PATH_TO_PLAY_SOUNDS PATH_TO_A_WAV_FILE
set -euo pipefail
PLAY=${1:?usage: sound_test.sh PLAY_SOUNDS WAV}
WAV=${2:?usage: sound_test.sh PLAY_SOUNDS WAV}
command -v pulseaudio >/dev/null && command -v pactl >/dev/null ||
  { echo "FAIL: pulseaudio and pactl are needed" >&2; exit 1; }

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; tail -n 20 "$WORK/pulse.log" >&2 || true; exit 1; }

mkdir -p "$WORK/run" "$WORK/home"
chmod 700 "$WORK/run"
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" PULSE_SERVER="unix:$WORK/run/native"
unset DBUS_SESSION_BUS_ADDRESS
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load="module-null-sink sink_name=horalix_test" \
  --load="module-native-protocol-unix socket=$WORK/run/native auth-anonymous=1" \
  >"$WORK/pulse.log" 2>&1 &
PIDS+=($!)
until pactl info >/dev/null 2>&1; do
  ((SECONDS < 10)) || fail "the test's sound server did not start"
  sleep 0.1
done

# Every playback stream the server sees, as it comes and goes.
pactl subscribe >"$WORK/events" 2>&1 &
PIDS+=($!)
sleep 0.3

streams() { grep -c "'new' on sink-input" "$WORK/events" || true; }
# Streams never overlap: each new one comes after the one before has gone.
one_after_another() {
  grep -oE "'(new|remove)' on sink-input" "$WORK/events" | awk '
    /new/ {alive++; if (alive > 1) bad = 1}
    /remove/ {alive--}
    END {exit bad}'
}
# Waits until the server has reported at least N streams and let them go (a busy machine
# reports late), then a moment longer for any stream that should not be there.
settle() {
  local want=$1 deadline=$((SECONDS + 10))
  while (( $(streams) < want || $(grep -c "'remove' on sink-input" "$WORK/events" || true) < want )); do
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  sleep 0.3
}

"$PLAY" beeps 3 >/dev/null
settle 3
[[ $(streams) == 3 ]] || fail "three beeps made $(streams) streams"
one_after_another || fail "the beeps overlapped"
echo "ok: three beeps asked for at once played one after another"

"$PLAY" file "$WAV" >/dev/null
settle 4
[[ $(streams) == 4 ]] || fail "a WAV file made $(( $(streams) - 3 )) streams, not 1"
# The desktop's bell (through its sound theme) or the built-in beep stands in.
"$PLAY" file "$WORK/missing.wav" >/dev/null
settle 5
(( $(streams) > 4 )) || fail "a missing WAV file played nothing"
echo "ok: a WAV file played, and a missing one played the default sound"

# A FIFO or a device named as the sound file is no sound: nobody writes to it, and opening or
# reading it would hold the worker (and the auto-exit after it) for good.
mkfifo "$WORK/fifo"
timeout 20 "$PLAY" file "$WORK/fifo" >/dev/null || fail "a FIFO as the sound file held the player"
settle 6
(( $(streams) > 5 )) || fail "a FIFO as the sound file played no default sound"
timeout 20 "$PLAY" file /dev/zero >/dev/null || fail "/dev/zero as the sound file held the player"
echo "ok: a FIFO and a device as the sound file played the default sound at once"

took=$(PULSE_SERVER="unix:$WORK/run/none" "$PLAY" beeps 3)
((took < 50)) || fail "without a sound server three beeps took $took ms"
echo "ok: without a sound server the calls returned in $took ms"

# Last, as the check opens a stream of its own for a moment.
[[ $("$PLAY" check) == yes ]] || fail "with a sound server the check says no sound can be heard"
[[ $(PULSE_SERVER="unix:$WORK/run/none" "$PLAY" check) == no ]] ||
  fail "without a sound server the check says a sound can be heard"
echo "ok: the sound check tells a sound server from none"
