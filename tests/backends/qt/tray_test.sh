#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tray icon of the Qt backend on a display and a session bus of the test's own: once with a
# fake StatusNotifierWatcher that the test binary serves, once with no notification area.
#
#   tray_test.sh PATH_TO_TRAY_TESTS
set -euo pipefail
TESTS=${1:?usage: tray_test.sh TRAY_TESTS}
source "$(dirname "$0")/../../e2e/x_session.sh"
start_session none
export HORALIX_TEST_BUS=$DBUS_SESSION_BUS_ADDRESS
"$TESTS"
"$TESTS" --no-watcher --gtest_filter='*WithoutANotificationArea*'
