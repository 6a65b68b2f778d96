// SPDX-License-Identifier: MIT
// The tray icon of the Qt backend on a session bus of the test's own: a fake
// StatusNotifierWatcher takes the icon's registration, and the test reads the item and its
// menu as a desktop's notification area would. Run by tray_test.sh, which starts the display
// and the bus; never on the user's bus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/main.h"
#include "backends/qt/launcher_entry.h"
#include "qt_fixture.h"

namespace {

constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";
constexpr auto kItemInterface = "org.kde.StatusNotifierItem";
constexpr auto kItemPath = "/StatusNotifierItem";
constexpr auto kPropertiesInterface = "org.freedesktop.DBus.Properties";
constexpr auto kMenuInterface = "com.canonical.dbusmenu";

// Stands for the desktop's notification area: a host is there, and items register with it.
// It answers on a connection and a thread of its own, as another process would.
class FakeWatcher final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override {
    return QStringLiteral(R"(<interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
</interface>
)");
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QString member = message.member();
    if (member == "RegisterStatusNotifierItem" || member == "RegisterStatusNotifierHost") {
      if (member == "RegisterStatusNotifierItem") {
        const std::lock_guard lock(mutex_);
        items_ << message.arguments().value(0).toString();
      }
      connection.send(message.createReply());
      return true;
    }
    if (message.interface() != kPropertiesInterface) return false;
    const QVariantMap all = properties();
    if (member == "GetAll") {
      connection.send(message.createReply(QVariant::fromValue(all)));
      return true;
    }
    const QString name = message.arguments().value(1).toString();
    if (member != "Get" || !all.contains(name)) return false;
    connection.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
    return true;
  }

  QStringList items() const {
    const std::lock_guard lock(mutex_);
    return items_;
  }

 private:
  QVariantMap properties() const {
    return {{"RegisteredStatusNotifierItems", items()},
            {"IsStatusNotifierHostRegistered", true},
            {"ProtocolVersion", 0}};
  }

  mutable std::mutex mutex_;
  QStringList items_;
};

bool withWatcher = true;

// Spins the event loop until the condition holds, for at most five seconds.
bool WaitFor(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(5000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One entry of the icon's menu as the desktop shows it.
struct MenuEntry {
  int id = 0;
  QString label;
  bool visible = true;
};

class QtTrayTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<Tmainform>();
    form->Show();
    Settle();
    window = qtbackend::WidgetOf(*form);
    hooks = form->alarmTray->Hooks();
  }

  void TearDown() override {
    hooks.deleteTrayIcon("");
    Settle();
    QtAppTest::TearDown();
  }

  // A call from the desktop's side: its own connection, answered while the event loop runs.
  QDBusMessage Call(const QString& service, const QString& path, const QString& interface,
                    const QString& member, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, member);
    message.setArguments(arguments);
    QDBusPendingCall pending = desktop.asyncCall(message);
    WaitFor([&] { return pending.isFinished(); });
    return pending.reply();
  }

  QVariant ItemProperty(const QString& service, const QString& name) {
    const QDBusMessage reply =
        Call(service, kItemPath, kPropertiesInterface, "Get", {kItemInterface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant();
  }

  // The tool tip's title: the tip of the icon's record.
  QString ToolTipTitle(const QString& service) {
    const auto arg = ItemProperty(service, "ToolTip").value<QDBusArgument>();
    QString iconName, title, text;
    arg.beginStructure();
    arg >> iconName;
    arg.beginArray();
    while (!arg.atEnd()) {
      int width = 0, height = 0;
      QByteArray pixels;
      arg.beginStructure();
      arg >> width >> height >> pixels;
      arg.endStructure();
    }
    arg.endArray();
    arg >> title >> text;
    arg.endStructure();
    return title;
  }

  // The sizes of the icon's images that the item offers.
  std::vector<int> IconSizes(const QString& service) {
    const auto arg = ItemProperty(service, "IconPixmap").value<QDBusArgument>();
    std::vector<int> sizes;
    arg.beginArray();
    while (!arg.atEnd()) {
      int width = 0, height = 0;
      QByteArray pixels;
      arg.beginStructure();
      arg >> width >> height >> pixels;
      arg.endStructure();
      if (width == height && pixels.size() == width * height * 4) sizes.push_back(width);
    }
    arg.endArray();
    return sizes;
  }

  // The top level of the item's menu, as the desktop reads it to show the menu.
  std::vector<MenuEntry> Menu(const QString& service) {
    const QString path = ItemProperty(service, "Menu").value<QDBusObjectPath>().path();
    const QDBusMessage reply =
        Call(service, path, kMenuInterface, "GetLayout", {0, -1, QStringList()});
    std::vector<MenuEntry> entries;
    if (reply.type() != QDBusMessage::ReplyMessage) {
      ADD_FAILURE() << "GetLayout on " << path.toStdString() << ": "
                    << reply.errorMessage().toStdString();
      return entries;
    }
    const auto root = reply.arguments().value(1).value<QDBusArgument>();
    int rootId = 0;
    QVariantMap rootProperties;
    QVariantList children;
    root.beginStructure();
    root >> rootId >> rootProperties >> children;
    root.endStructure();
    for (const QVariant& child : children) {
      // Each child is a variant of its own layout, unwrapped already.
      const auto node = child.value<QDBusArgument>();
      MenuEntry entry;
      QVariantMap properties;
      QVariantList grandChildren;
      node.beginStructure();
      node >> entry.id >> properties >> grandChildren;
      node.endStructure();
      entry.label = properties.value("label").toString();
      entry.visible = properties.value("visible", true).toBool();
      entries.push_back(entry);
    }
    return entries;
  }

  static std::vector<std::string> Shown(const std::vector<MenuEntry>& menu) {
    std::vector<std::string> labels;
    for (const MenuEntry& e : menu) {
      if (e.visible) labels.push_back(e.label.toStdString());
    }
    return labels;
  }

  // The desktop passes a click on a menu entry back to the item.
  void ClickEntry(const QString& service, const std::vector<MenuEntry>& menu,
                  const QString& label) {
    const QString path = ItemProperty(service, "Menu").value<QDBusObjectPath>().path();
    for (const MenuEntry& e : menu) {
      if (e.label != label) continue;
      Call(service, path, kMenuInterface, "Event",
           {e.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
      Settle();
      return;
    }
    ADD_FAILURE() << "no entry " << label.toStdString();
  }

  QDBusConnection desktop =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, "horalix-test-desktop");
  Tmainform* form = nullptr;
  QWidget* window = nullptr;
  alarmclock::WindowHooks hooks;
};

FakeWatcher* watcher = nullptr;

TEST_F(QtTrayTest, IconRegistersWithItsTipAndOffersTheOppositeOfTheWindowsState) {
  ASSERT_TRUE(platform.ports().tray.available());
  hooks.addTrayIcon("7:30:00PM");
  hooks.hideWindow();
  Settle();
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(WaitFor([] { return !watcher->items().isEmpty(); })) << "no item registered";
  const QString service = watcher->items().last();
  EXPECT_EQ(ToolTipTitle(service).toStdString(), "Alarm time:7:30:00PM");
  EXPECT_THAT(IconSizes(service), ::testing::Contains(22)) << "the application's icon";

  std::vector<MenuEntry> menu = Menu(service);
  EXPECT_EQ(Shown(menu), (std::vector<std::string>{"Show window", "Exit"}));
  ClickEntry(service, menu, "Show window");
  EXPECT_TRUE(window->isVisible());
  menu = Menu(service);
  EXPECT_EQ(Shown(menu), (std::vector<std::string>{"Hide window", "Exit"}));
  ClickEntry(service, menu, "Hide window");
  EXPECT_FALSE(window->isVisible());

  // The desktop's activation of the icon (its left click) shows the window.
  Call(service, kItemPath, kItemInterface, "Activate", {0, 0});
  Settle();
  EXPECT_TRUE(window->isVisible());

  hooks.deleteTrayIcon("");
  EXPECT_TRUE(WaitFor([&] { return !desktop.interface()->isServiceRegistered(service); }))
      << "the item stays on the bus";
}

TEST_F(QtTrayTest, WithoutANotificationAreaPriorityMinimizesTheWindow) {
  if (withWatcher) GTEST_SKIP() << "runs without the watcher";
  EXPECT_FALSE(platform.ports().tray.available());
  hooks.addTrayIcon("7:30:00PM");
  hooks.hideWindow();
  Settle();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isMinimized());
}

// Hears the launcher entry's Update signals on a connection of its own.
class UpdateListener final : public QObject {
  Q_OBJECT

 public:
  QList<QDBusMessage> updates;

 public Q_SLOTS:
  void heard(const QDBusMessage& message) { updates << message; }
};

// The countdown's progress reaches the launchers as Update signals for the program's desktop
// entry: progress, whether it shows, and the end's call for attention; a request that changes
// nothing they show sends nothing.
TEST(LauncherEntryTest, ProgressGoesOutAsUpdateSignalsOnlyWhenItChanges) {
  QDBusConnection listening =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, "horalix-test-listener");
  UpdateListener listener;
  ASSERT_TRUE(listening.connect(QString(), "/org/example/Horalix/LauncherEntry",
                                "com.canonical.Unity.LauncherEntry", "Update", &listener,
                                SLOT(heard(QDBusMessage))));
  using S = platform::ProgressState;
  qtbackend::LauncherEntry entry;
  entry.setProgress(1, S::none, 0, 0);
  entry.setProgress(1, S::normal, 15, 60);
  entry.setProgress(1, S::normal, 15, 60);
  entry.setProgress(1, S::normal, 1509, 6000);  // the same hundredth
  entry.setProgress(1, S::paused, 15, 60);
  entry.setProgress(1, S::ended, 60, 60);
  entry.setProgress(1, S::none, 0, 60);
  const QDeadlineTimer deadline(5000);
  while (listener.updates.size() < 3 && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  ASSERT_EQ(listener.updates.size(), 3);
  struct Expected {
    double progress;
    bool visible, urgent;
  } expected[] = {{0.25, true, false}, {1.0, true, true}, {0.0, false, false}};
  for (int i = 0; i < 3; ++i) {
    const QList<QVariant> arguments = listener.updates[i].arguments();
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0].toString(), "application://org.example.Horalix.desktop");
    const QVariantMap properties = qdbus_cast<QVariantMap>(arguments[1]);
    EXPECT_DOUBLE_EQ(properties.value("progress").toDouble(), expected[i].progress) << i;
    EXPECT_EQ(properties.value("progress-visible").toBool(), expected[i].visible) << i;
    EXPECT_EQ(properties.value("urgent").toBool(), expected[i].urgent) << i;
  }
  QDBusConnection::disconnectFromBus("horalix-test-listener");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-watcher") == 0) withWatcher = false;
  }
  // Only a bus that the test's script started for it, never the user's.
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus.isEmpty() || bus != qgetenv("HORALIX_TEST_BUS")) {
    std::fprintf(stderr, "run by tray_test.sh, on a session bus of its own\n");
    return 2;
  }
  QApplication application(argc, argv);
  QThread watcherThread;
  FakeWatcher fake;
  if (withWatcher) {
    QDBusConnection connection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "horalix-test-watcher");
    watcherThread.start();
    fake.moveToThread(&watcherThread);
    if (!connection.registerVirtualObject(kWatcherPath, &fake) ||
        !connection.registerService(kWatcherService)) {
      std::fprintf(stderr, "the fake watcher could not register\n");
      return 2;
    }
    watcher = &fake;
  }
  const int result = RUN_ALL_TESTS();
  if (withWatcher) {
    QDBusConnection(QStringLiteral("horalix-test-watcher")).unregisterObject(kWatcherPath);
  }
  watcherThread.quit();
  watcherThread.wait();
  return result;
}

#include "tray_test.moc"
