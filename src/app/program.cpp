// SPDX-License-Identifier: MIT
#include "app/program.h"

#include "about/about.h"
#include "app/commands.h"
#include "app/main.h"
#include "app/role.h"
#include "horalix_version.h"
#include "setup/install.h"

namespace app {

namespace {

constexpr std::uint32_t kWatchIntervalMs = 1000;

// Only an executable whose file name, upper-cased in ASCII, equals "horalix" plus the platform's
// suffix counts as the main role; any other name leads to the setup wizard.
bool IsMain(platform::Platform& ports) {
  auto& env = ports.environment;
  return IsMainRole(env.executablePath(), env.pathSeparators(), env.executableSuffix());
}

// Commands that only a running copy can carry out.
bool NeedsRunningCopy(const Command& command) {
  using K = Command::Kind;
  switch (command.kind) {
    case K::pause:
    case K::resume:
    case K::stop:
    case K::status:
    case K::quit:
      return true;
    default:
      return false;
  }
}

// Output goes to standard output only when the status is kExitOk, else to standard error; an empty
// output writes nothing, and the status is returned as received.
int Tell(platform::StandardOutput& out, const platform::InstanceReply& reply) {
  if (!reply.output.empty()) {
    if (reply.status == kExitOk) {
      out.writeLine(reply.output);
    } else {
      out.writeErrorLine(reply.output);
    }
  }
  return reply.status;
}

// The command goes to the copy that runs; with --watch the status is asked again each second
// until the countdown has ended.
int HandOver(const Command& command, platform::Instances& instances, platform::StandardOutput& out,
             const std::function<void(std::uint32_t)>& sleepFor) {
  for (;;) {
    // Each pass sends the whole command's words again; a missing reply means the running copy did
    // not answer, which ends the loop with kExitFailed.
    const std::optional<platform::InstanceReply> reply = instances.handOver(CommandWords(command));
    if (!reply) {
      out.writeErrorLine("The running copy of Horalix did not answer.");
      return kExitFailed;
    }
    const int status = Tell(out, *reply);
    // The countdown counts as ended once the reply's text contains "state":"idle"; any other text,
    // including one that is no status at all, keeps a --watch going.
    const bool goesOn = reply->output.find("\"state\":\"idle\"") == std::string::npos;
    // Example: with --watch, a kExitOk reply without the idle state sleeps 1000 ms and asks again;
    // without --watch, after a failure status, or once idle, the status is returned.
    if (!command.watch || status != kExitOk || !goesOn) return status;
    sleepFor(kWatchIntervalMs);
  }
}

// The main form is made before the about form, and only the main one is returned to the caller.
Tmainform* CreateMainWindows(ui::TApplication& application) {
  auto* main = application.CreateForm<Tmainform>();
  application.CreateForm<Taboutform>();
  return main;
}

}  // namespace

ui::TForm* CreateRoleWindows(ui::TApplication& application) {
  platform::Platform& ports = application.Platform();
  if (!IsMain(ports)) return application.CreateForm<Tinstallform>();
  // Two windows over one settings file would each save their own state at their close, and
  // the last one would undo the other's alarm: a later start brings the running copy's window
  // forward and leaves, touching nothing.
  if (!ports.instances.claim(ports.settingsFile.fileName())) {
    // The reply to the empty command is ignored, and nullptr tells the caller that no window was
    // made.
    ports.instances.handOver({});
    return nullptr;
  }
  return CreateMainWindows(application);
}

std::optional<int> AnswerAtOnce(const std::vector<std::string>& arguments,
                                platform::StandardOutput& out) {
  const ParsedCommand parsed = ParseCommand(arguments);
  if (!parsed.command) {
    out.writeErrorLine(parsed.error);
    return kExitUsage;
  }
  if (parsed.command->kind == Command::Kind::help) {
    std::string help = HelpText("horalix");
    // HelpText must not return an empty string here, since pop_back on an empty string is
    // undefined.
    help.pop_back();
    out.writeLine(help);
    return kExitOk;
  }
  if (parsed.command->kind == Command::Kind::version) {
    out.writeLine(std::string("horalix ") + HORALIX_VERSION);
    return kExitOk;
  }
  return std::nullopt;
}

int HandOverCommand(const std::vector<std::string>& arguments, platform::Instances& instances,
                    platform::StandardOutput& out,
                    const std::function<void(std::uint32_t)>& sleepFor) {
  if (const std::optional<int> status = AnswerAtOnce(arguments, out)) return *status;
  // ParseCommand runs a second time; the dereference holds because AnswerAtOnce returns nothing
  // only when parsing gave a command.
  return HandOver(*ParseCommand(arguments).command, instances, out, sleepFor);
}

int RunProgram(platform::Platform& platform, ui::PeerFactory& peers) {
  ui::TApplication application(platform, peers);
  // The setup role parses no arguments: the command line is marked answered and the wizard runs at
  // once.
  if (!IsMain(platform)) {
    platform.standardOutput.commandLineAnswered();
    application.CreateForm<Tinstallform>();
    return application.Run();
  }
  platform::StandardOutput& out = platform.standardOutput;
  const std::vector<std::string> arguments = platform.environment.arguments();
  // Help, version and wrong lines are answered before any claim on the settings file, so they work
  // while another copy runs.
  if (const std::optional<int> status = AnswerAtOnce(arguments, out)) return *status;
  const Command command = *ParseCommand(arguments).command;
  if (!platform.instances.claim(platform.settingsFile.fileName())) {
    return HandOver(command, platform.instances, out,
                    [&](std::uint32_t ms) { platform.clock.sleepFor(ms); });
  }
  // This copy now holds the claim, so there is no other copy to pause, resume, stop, query or
  // quit.
  if (NeedsRunningCopy(command)) {
    out.writeErrorLine("Horalix is not running.");
    return kExitFailed;
  }
  out.commandLineAnswered();
  Tmainform* main = CreateMainWindows(application);
  // A show command needs only the window; any other is passed to the main window's RunCommand
  // through HandleEvent.
  if (command.kind != Command::Kind::show) {
    application.HandleEvent([&] { main->RunCommand(command); });
  }
  return application.Run();
}

}  // namespace app
