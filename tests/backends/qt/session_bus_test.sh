#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Qt backend's session-bus services (desktop notifications, waking the computer) against
# stand-ins that the test binary serves on a session bus of the test's own, in a fixed time
# zone.
#
#   session_bus_test.sh PATH_TO_SESSION_BUS_TESTS [GTEST_ARGS...]
set -euo pipefail
TESTS=${1:?usage: session_bus_test.sh SESSION_BUS_TESTS}
shift
source "$(dirname "$0")/../../e2e/x_session.sh"
start_private_bus
export HORALIX_TEST_BUS=$DBUS_SESSION_BUS_ADDRESS TZ=Europe/Berlin
"$TESTS" "$@"
