#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux hang-up and shutdown against stand-ins for NetworkManager and logind, on a bus of
# the test's own that takes the system bus's place for the test's processes only. The real
# system bus is never reached.
#
#   system_bus_test.sh PATH_TO_TESTS PATH_TO_FAKE_SERVICES
set -euo pipefail
TESTS=${1:?usage: system_bus_test.sh TESTS FAKE_SERVICES}
FAKE=${2:?usage: system_bus_test.sh TESTS FAKE_SERVICES}
command -v dbus-daemon >/dev/null || { echo "FAIL: dbus-daemon is needed" >&2; exit 1; }

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$WORK/bus.log" "$WORK/fake.log" >&2 2>/dev/null || true; exit 1; }

# A system-type bus that lets every local client own any name and call anything.
cat >"$WORK/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$WORK/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$WORK/bus.conf" --nofork --nopidfile >"$WORK/bus.log" 2>&1 &
PIDS+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/system_bus_socket"
unset DBUS_SESSION_BUS_ADDRESS
until [[ -S $WORK/system_bus_socket ]]; do
  ((SECONDS < 10)) || fail "the test's bus did not start"
  sleep 0.05
done

"$FAKE" >"$WORK/fake.out" 2>"$WORK/fake.log" &
PIDS+=($!)
until grep -q ready "$WORK/fake.out" 2>/dev/null; do
  kill -0 "${PIDS[-1]}" 2>/dev/null || fail "the stand-in services ended"
  ((SECONDS < 20)) || fail "the stand-in services did not start"
  sleep 0.05
done

HORALIX_FAKE_SYSTEM_BUS=1 QT_QPA_PLATFORM=offscreen "$TESTS"
