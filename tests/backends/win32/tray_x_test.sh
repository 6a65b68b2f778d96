#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The notification-area tests with a notification area: Wine's desktop on a private virtual X
# display, in a Wine prefix of the test's own beside the build's (its server is ended here).
#   tray_x_test.sh WINE_RUN TEST_EXE BUILD_DIR
set -euo pipefail
wine_run=$1 exe=$2 build=$3

work=$(mktemp -d)
xvfb_pid=
export HORALIX_WINE_ROOT=$build/wine-x
cleanup() {
  "$wine_run" --end
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

out=$("$wine_run" "$exe" --gtest_filter='Win32TrayTest.*:Win32BalloonAreaTest.*' 2>&1) || { echo "$out"; exit 1; }
echo "$out"
# Here the desktop has its notification area: a test skipped for want of one is a failure.
if grep -q '^\[  SKIPPED \]' <<<"$out"; then
  echo "FAIL: no notification area on Wine's X desktop" >&2
  exit 1
fi
