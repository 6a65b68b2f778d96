// SPDX-License-Identifier: MIT
#include "app/commands.h"


#include "countdown/duration_grammar.h"

namespace app {

namespace {

// Half a day in hours: the top of a 12-hour reading, and the divisor that folds a 24-hour hour
// into the alarm's 12-hour fields.
constexpr int kHalfDay = 12;
constexpr int kHourMinutes = 60;

struct Flag {
  const char* name;
  Command::Kind kind;
};

// The flags that stand alone and take no value. CommandWords writes a kind by the first name it
// finds here, so each long form ("--help", "--version") must stay before its short form.
constexpr Flag kFlags[] = {
    {"--stopwatch", Command::Kind::stopwatch}, {"--pause", Command::Kind::pause},
    {"--resume", Command::Kind::resume},       {"--stop", Command::Kind::stop},
    {"--status", Command::Kind::status},       {"--quit", Command::Kind::quit},
    {"--help", Command::Kind::help},           {"-h", Command::Kind::help},
    {"--version", Command::Kind::version},     {"-V", Command::Kind::version},
};

// Every error of the line itself ends with a pointer to --help. The command stays empty, which
// AnotherStart answers with kExitUsage.
ParsedCommand Usage(const std::string& error) {
  return {std::nullopt, error + " (see --help)"};
}

}  // namespace

// The text is lowered and stripped of blanks and tabs first, so "7:30 PM" is read as "7:30pm".
std::optional<Command> ReadAlarmTime(const std::string& text) {
  std::string t;
  for (char c : countdown::Lowered(text)) {
    if (c != ' ' && c != '\t') t += c;
  }
  std::optional<bool> half;
  // A suffix counts only when something stands before it, so "am" alone is no time. "7:30a.m."
  // ends in "m." rather than "am", so the loop goes on to the dotted forms.
  for (const char* suffix : {"am", "pm", "a.m.", "p.m."}) {
    const std::string s = suffix;
    if (t.size() > s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0) {
      half = s[0] == 'p';
      t.erase(t.size() - s.size());
      break;
    }
  }
  // Without a colon the whole text is the hour and the minute is 0, so "7pm" gives 7:00 PM. A
  // second colon is refused: "7:30:00" leaves "30:00" as the minutes, which is no number.
  const std::size_t colon = t.find(':');
  const std::string hours = colon == std::string::npos ? t : t.substr(0, colon);
  const std::string minutes = colon == std::string::npos ? "0" : t.substr(colon + 1);
  // Takes one or two decimal digits only, so there is no sign and the value is at most 99. "07"
  // and "7" both give 7.
  auto number = [](const std::string& digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const std::optional<int> hour = number(hours);
  const std::optional<int> minute = number(minutes);
  // Only the minute's range is checked here. The hour's range depends on whether a half of the day
  // was given.
  if (!hour || !minute || *minute >= kHourMinutes) return std::nullopt;
  // A bare hour needs its half of the day: "7" alone is no time, "7pm" is.
  if (colon == std::string::npos && !half) return std::nullopt;
  Command command;
  command.kind = Command::Kind::alarm;
  command.minute = *minute;
  if (half) {
    // With a suffix the hour is already in 12-hour form: "12am" keeps hour 12 with pm false, while
    // "0pm" and "13pm" are refused.
    if (*hour < 1 || *hour > kHalfDay) return std::nullopt;
    command.hour = *hour;
    command.pm = *half;
  } else {
    if (*hour > 23) return std::nullopt;
    // The alarm's fields count 12-hour time: 0:05 is 12:05 AM, 19:30 is 7:30 PM.
    command.pm = *hour >= kHalfDay;
    // 12:00 gives pm true and 12 % 12 = 0, which is written as hour 12. An hour of 0 likewise
    // becomes 12 with pm false.
    command.hour = *hour % kHalfDay == 0 ? kHalfDay : *hour % kHalfDay;
  }
  return command;
}

// The words are walked once. Each flag, each --alarm and the duration tries to become the one
// command through set. Words that are no option are joined into a single duration text, which is
// read only after the loop.
ParsedCommand ParseCommand(const std::vector<std::string>& arguments) {
  std::optional<Command> command;
  std::string duration;
  bool watch = false;
  // Returns false when a command was taken already, so "--stop --pause" or "--pause 5m" is
  // refused.
  auto set = [&](Command next) -> bool {
    if (command) return false;
    command = next;
    return true;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--watch") {
      watch = true;
      continue;
    }
    if (word == "--alarm" || word.rfind("--alarm=", 0) == 0) {
      std::string time;
      if (word == "--alarm") {
        // A separate "--alarm" takes the next word as its time and skips over it. At the end of
        // the line there is no such word.
        if (i + 1 >= arguments.size()) return Usage("--alarm needs a time, e.g. 7:30am or 19:30");
        time = arguments[++i];
      } else {
        // 8 is the length of "--alarm=", so "--alarm=7:30" gives "7:30". "--alarm=" alone gives an
        // empty text, which ReadAlarmTime refuses.
        time = word.substr(8);
      }
      const std::optional<Command> alarm = ReadAlarmTime(time);
      if (!alarm) {
        return Usage("'" + time + "' is not a time of day: use e.g. 7:30am, 7:30pm or 19:30");
      }
      if (!set(*alarm)) return Usage("one command at a time");
      continue;
    }
    bool known = false;
    // Each name appears once in kFlags, so at most one entry matches a word, even though the loop
    // does not stop at the match.
    for (const Flag& flag : kFlags) {
      if (word != flag.name) continue;
      known = true;
      Command next;
      next.kind = flag.kind;
      if (!set(next)) return Usage("one command at a time");
    }
    if (known) continue;
    // A dash followed by a digit, such as "-5", goes on to the duration reader instead of being
    // taken for an option. So does a lone "-".
    if (word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9')) {
      return Usage("unknown option '" + word + "'");
    }
    // "5" then "minutes" gives "5 minutes".
    duration += (duration.empty() ? "" : " ") + word;
  }
  if (!duration.empty()) {
    const countdown::DurationReading reading =
        countdown::ReadDuration(duration, settings::kEnglish);
    // The duration reader's own error is passed on as it stands, without the --help pointer.
    if (!reading.seconds) return {std::nullopt, reading.error};
    Command next;
    next.kind = Command::Kind::countdown;
    next.seconds = *reading.seconds;
    if (!set(next)) return Usage("one command at a time");
  }
  // An empty line gives the show command. With --watch alone, that show command then fails the
  // check below.
  if (!command) command = Command{};
  if (watch) {
    if (command->kind != Command::Kind::status) return Usage("--watch goes with --status");
    command->watch = true;
  }
  return {command, {}};
}

// Writes a command as words that ParseCommand reads back to the same fields. A countdown of 90
// becomes "90s". The alarm hour 7, minute 5, pm becomes "7:05pm".
std::vector<std::string> CommandWords(const Command& command) {
  using K = Command::Kind;
  switch (command.kind) {
    case K::show:
      return {};
    case K::countdown:
      return {std::to_string(command.seconds) + "s"};
    case K::alarm:
      return {"--alarm", std::to_string(command.hour) + ":" + (command.minute < 10 ? "0" : "") +
                             std::to_string(command.minute) + (command.pm ? "pm" : "am")};
    case K::status:
      return command.watch ? std::vector<std::string>{"--status", "--watch"}
                           : std::vector<std::string>{"--status"};
    default:
      break;
  }
  // Every other kind is written by its first name in kFlags.
  for (const Flag& flag : kFlags) {
    if (flag.kind == command.kind) return {flag.name};
  }
  return {};
}

// The last lines name the exit statuses by their numbers, so a change to kExitOk, kExitFailed or
// kExitUsage must change this text too.
std::string HelpText(const std::string& name) {
  return "Usage: " + name +
         " [DURATION | OPTION]\n"
         "A countdown timer, an alarm clock and a stop-watch in one small window.\n"
         "\n"
         "  DURATION         start a countdown: 90 (seconds), 90s, 25m, 1h30m, 1.5h,\n"
         "                   1:30 (minutes:seconds), 1:30:00, \"5 minutes\"\n"
         "  --alarm TIME     set the alarm: 7:30am, 7:30pm or 19:30\n"
         "  --stopwatch      start the stop-watch\n"
         "  --pause          pause the running countdown\n"
         "  --resume         let the paused countdown go on\n"
         "  --stop           stop the countdown, else the alarm, else the stop-watch\n"
         "  --status         print one line of JSON: mode, state, remaining_ms, ends_at,\n"
         "                   alarm, stopwatch_ms\n"
         "  --status --watch print such a line each second until the countdown ends\n"
         "  --quit           close the running copy, its settings saved\n"
         "  -h, --help       show this help and exit\n"
         "  -V, --version    show the version and exit\n"
         "\n"
         "A command goes to the copy that runs already, if there is one, and the command\n"
         "returns at once; otherwise a DURATION, --alarm or --stopwatch opens the program.\n"
         "\n"
         "Exit status: 0 done, 1 the command could not be carried out (no copy runs,\n"
         "nothing to pause, ...), 2 the command line is wrong.\n";
}

}  // namespace app
