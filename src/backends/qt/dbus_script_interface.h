// SPDX-License-Identifier: MIT
// The interface for scripts on the session bus: org.example.Horalix at /org/example/Horalix,
// interface org.example.Horalix1, its methods carried out as command-line commands and its
// properties following the countdown.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <optional>

#include "platform/script_interface.h"

namespace qtbackend {

class DBusScriptInterface final : public QObject,
                                  protected QDBusContext,
                                  public platform::ScriptInterface {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.example.Horalix1")
  Q_PROPERTY(QString State READ state)
  Q_PROPERTY(QString Mode READ mode)
  Q_PROPERTY(qlonglong RemainingMs READ remainingMs)
  Q_PROPERTY(QString EndsAt READ endsAt)

 public:
  static constexpr const char* kService = "org.example.Horalix";
  static constexpr const char* kPath = "/org/example/Horalix";
  static constexpr const char* kInterface = "org.example.Horalix1";

  // The name is taken on the session bus once the event loop runs, so the start of the program
  // never waits for the bus; without a session bus nothing is offered.
  void setCommandHandler(CommandHandler handler) override;
  // Sends PropertiesChanged when the state, the mode or the end changed, with every property
  // that changed; the time left alone sends nothing.
  void publish(const platform::ScriptState& state) override;

  QString state() const { return QString::fromStdString(state_.state); }
  QString mode() const { return QString::fromStdString(state_.mode); }
  qlonglong remainingMs() const { return state_.remainingMs; }
  QString endsAt() const { return QString::fromStdString(state_.endsAt); }

 public Q_SLOTS:
  // A duration as the command line takes it ("25m", "1:30:00").
  void Start(const QString& duration);
  void Pause();
  void Resume();
  void Stop();
  // A time of day as the command line's --alarm takes it ("7:30am", "19:30").
  void SetAlarm(const QString& time);

 private:
  void offer();
  // Runs the command; a refusal becomes the call's error reply.
  void run(const std::vector<std::string>& words);

  CommandHandler handler_;
  platform::ScriptState state_;
  bool offered_ = false;
  bool offering_ = false;
};

}  // namespace qtbackend
