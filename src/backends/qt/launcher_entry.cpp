// SPDX-License-Identifier: MIT
#include "backends/qt/launcher_entry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>

namespace qtbackend {

namespace {
constexpr auto kPath = "/org/example/Horalix/LauncherEntry";
constexpr auto kInterface = "com.canonical.Unity.LauncherEntry";
}  // namespace

void LauncherEntry::setProgress(platform::WindowHandle, platform::ProgressState state,
                                std::int64_t done, std::int64_t total) {
  using S = platform::ProgressState;
  Shown next;
  next.visible = state != S::none;
  next.urgent = state == S::ended;
  if (next.visible && total > 0) {
    // In whole hundredths, as the gauge's percentage: a dock's button shows no finer step, and
    // an hour's countdown sends a signal every 36 s instead of every second, so the bus's
    // thread stays asleep in between.
    const std::int64_t hundredths = std::clamp<std::int64_t>(done * 100 / total, 0, 100);
    next.progress = static_cast<double>(hundredths) / 100.0;
  }
  // Nothing shown yet and nothing to show: no signal, and no bus connection for it.
  if (shown_ ? *shown_ == next : !next.visible) return;
  shown_ = next;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage update = QDBusMessage::createSignal(kPath, kInterface, "Update");
  update << QStringLiteral("application://%1").arg(QLatin1String(kDesktopEntry))
         << QVariantMap{{"progress", next.progress},
                        {"progress-visible", next.visible},
                        {"urgent", next.urgent}};
  bus.send(update);
}

}  // namespace qtbackend
