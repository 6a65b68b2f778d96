// SPDX-License-Identifier: MIT
// The footprint benchmark's yardstick: a bare Qt 6 window whose label shows the time, set anew
// by a QTimer every second.
//
//   bare_window                 shows the window
//   bare_window --qt-version    prints the version of the Qt libraries it runs on
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--qt-version") == 0) {
    std::printf("%s\n", qVersion());
    return 0;
  }
  QApplication app(argc, argv);
  QLabel clock;
  clock.setWindowTitle(QStringLiteral("Bare window"));
  clock.setAlignment(Qt::AlignCenter);
  clock.resize(200, 40);
  auto showTime = [&clock] { clock.setText(QTime::currentTime().toString(u"HH:mm:ss")); };
  showTime();
  QTimer everySecond;
  everySecond.setInterval(1000);
  QObject::connect(&everySecond, &QTimer::timeout, showTime);
  everySecond.start();
  clock.show();
  return app.exec();
}
