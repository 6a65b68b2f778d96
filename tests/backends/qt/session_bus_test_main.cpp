// SPDX-License-Identifier: MIT
// The session-bus services of the Qt backend against stand-ins on a bus of the test's own;
// run by session_bus_test.sh, never on the user's bus.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus.isEmpty() || bus != qgetenv("HORALIX_TEST_BUS")) {
    std::fprintf(stderr, "run by session_bus_test.sh, on a session bus of its own\n");
    return 2;
  }
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
