// SPDX-License-Identifier: MIT
// The command line as a user or a script gives it: the program's own start, the hand-over to
// the copy that runs, and each command carried out in the running copy's window.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/program.h"
#include "fixture.h"

namespace {

// The program run from start to end with a command line.
struct ProgramRun {
  // Each run gets its own simulated platform, so the command line, the other copy and the replies
  // of one case never reach another case.
  sim::SimPlatform sim;
  int status = -1;
  // Reads an output that was never set as empty, so a case can compare text either way.
  std::string output() const { return sim.shutdown.output.value_or(""); }
  explicit ProgramRun(std::vector<std::string> words, bool copyRuns = false,
                      std::deque<std::optional<platform::InstanceReply>> replies = {}) {
    sim.commandLine = std::move(words);
    sim.anotherCopyRuns = copyRuns;
    sim.handOverReplies = std::move(replies);
    // Output starts as an empty string before the program runs, so its first write appends to a
    // value that is already there.
    sim.shutdown.output = "";
    // The exit status of the whole run, taken from the sim's ports and peers, is what each test
    // checks first.
    status = app::RunProgram(sim.ports(), sim.peers());
  }
};

TEST(CommandLineTest, HelpVersionAndWrongLinesAnswerWithoutAWindow) {
  struct Case {
    std::vector<std::string> words;
    int status;
    const char* output;  // the start of the standard output
    const char* errors;
  } cases[] = {
      {{"--help"}, 0, "Usage: horalix [DURATION | OPTION]\n", ""},
      {{"-V"}, 0, "horalix ", ""},
      {{"25x"}, 2, "", "'25x' is not a duration: use e.g. 90s, 25m, 1h30m or 1:30:00\n"},
      {{"--pause", "--stop"}, 2, "", "one command at a time (see --help)\n"},
      {{"--status"}, 1, "", "Horalix is not running.\n"},
      {{"--quit"}, 1, "", "Horalix is not running.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.front());
    ProgramRun run(c.words);
    EXPECT_EQ(run.status, c.status);
    // rfind at position 0 is a prefix test: the output only has to start with the expected text,
    // so the version case fixes the name and the space but not the number after them.
    EXPECT_EQ(run.output().rfind(c.output, 0), 0u) << run.output();
    EXPECT_EQ(run.sim.shutdown.errors, c.errors);
    // A window title is only recorded once a window exists, so an empty list shows that these
    // lines were answered before any window was made.
    EXPECT_TRUE(run.sim.titles.empty()) << "no window was made";
    EXPECT_EQ(run.sim.settings.saves, 0);
  }
}

TEST(CommandLineTest, WithNoCopyRunningADurationOpensTheProgramCountingDown) {
  ProgramRun run({"3s"});
  EXPECT_EQ(run.sim.claims.size(), 1u);
  EXPECT_TRUE(run.sim.handOvers.empty());
  // One taskbar call, progress 0 of 3 for the 3 s countdown, shows that this copy took the claim
  // and started counting itself.
  EXPECT_EQ(run.sim.taskbarCalls, std::vector<std::string>{"normal 0/3"}) << "the countdown runs";
  EXPECT_TRUE(run.sim.shutdown.errors.empty());
  EXPECT_TRUE(run.sim.shutdown.commandLineDone) << "what the running copy writes answers no one";
}

TEST(CommandLineTest, ACommandGoesToTheRunningCopyAndItsReplyIsPassedOn) {
  ProgramRun handed({"5", "minutes"}, true);
  EXPECT_EQ(handed.status, 0);
  // The words "5 minutes" reach the running copy as the single word "300s", 5 × 60 s, not as
  // typed.
  EXPECT_EQ(handed.sim.handOvers, (std::vector<std::vector<std::string>>{{"300s"}}));
  EXPECT_TRUE(handed.sim.titles.empty());
  EXPECT_FALSE(handed.sim.shutdown.commandLineDone) << "the answer goes to the one who typed it";

  // The same hand-over as a backend makes it before its toolkit starts.
  sim::SimPlatform early;
  early.anotherCopyRuns = true;
  early.handOverReplies = {platform::InstanceReply{0, "{}"}};
  early.shutdown.output = "";
  // The wait callback is only called by --watch between questions, so any call here fails the
  // test.
  const auto noWait = [](std::uint32_t) { ADD_FAILURE() << "waited without --watch"; };
  // The cast picks the sim's Instances side, the same interface a backend passes before its
  // toolkit exists.
  EXPECT_EQ(app::HandOverCommand({"1:30"}, static_cast<platform::Instances&>(early), early.shutdown,
                                 noWait),
            0);
  EXPECT_EQ(early.handOvers, (std::vector<std::vector<std::string>>{{"90s"}}));
  // The reply's text is written with a newline added, and its status 0 becomes the return value.
  EXPECT_EQ(early.shutdown.output, "{}\n");
  EXPECT_EQ(app::HandOverCommand({"--nap"}, static_cast<platform::Instances&>(early),
                                 early.shutdown, noWait),
            2);
  // "--nap" returns 2 and the hand-over count stays at one: a line that does not parse is never
  // sent.
  EXPECT_EQ(early.handOvers.size(), 1u) << "a wrong line is answered here";

  ProgramRun refused({"--pause"}, true, {platform::InstanceReply{1, "no countdown runs"}});
  EXPECT_EQ(refused.status, 1);
  // A refusal's status becomes the exit status, and its text goes to the error stream with a
  // newline added.
  EXPECT_EQ(refused.sim.shutdown.errors, "no countdown runs\n");

  ProgramRun deaf({"--stop"}, true, {std::nullopt});
  EXPECT_EQ(deaf.status, 1);
  // A reply that never comes gives status 1 and a fixed message, not an empty answer.
  EXPECT_EQ(deaf.sim.shutdown.errors, "The running copy of Horalix did not answer.\n");
}

TEST(CommandLineTest, WatchAsksEachSecondUntilTheCountdownHasEnded) {
  const std::string running = R"({"mode":"countdown","state":"running"})";
  const std::string idle = R"({"mode":"countdown","state":"idle"})";
  // Three replies are queued: two running and one idle, so the watch must ask three times and then
  // stop.
  ProgramRun run({"--status", "--watch"}, true,
                 {platform::InstanceReply{0, running}, platform::InstanceReply{0, running},
                  platform::InstanceReply{0, idle}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output(), running + "\n" + running + "\n" + idle + "\n");
  EXPECT_EQ(run.sim.handOvers.size(), 3u);
  // Three questions have two pauses between them: 2 × 1000 ms = 2000 ms of simulated time.
  EXPECT_EQ(run.sim.steadyMs(), 2000) << "one second between the questions";
}

using RunningCopyTest = MainFormTest;

// Each command as the running copy carries it out, and what it answers.
TEST_F(RunningCopyTest, CarriesOutEachCommandAndTellsTheState) {
  // Each command goes through the sim as a second copy started with these words.
  auto command = [this](std::vector<std::string> words) {
    const auto reply = sim.startAnotherCopy(std::move(words));
    EXPECT_TRUE(reply);
    // A missing reply fails the check above and yields status -1 with empty output, so the checks
    // after it fail instead of reading an empty optional.
    return reply.value_or(platform::InstanceReply{-1, ""});
  };
  // With nothing running, --pause answers in text and --stop with status 1.
  EXPECT_EQ(command({"--pause"}).output, "no countdown runs");
  EXPECT_EQ(command({"--stop"}).status, 1);
  EXPECT_EQ(command({"--status"}).output,
            R"({"mode":"countdown","state":"idle","remaining_ms":0,"ends_at":null,)"
            R"("alarm":null,"stopwatch_ms":0})");

  EXPECT_EQ(command({"90s"}).status, 0);
  EXPECT_TRUE(form->countdown->Running());
  Wait(1);
  // After one second of a 90 s countdown, 90000 − 1000 = 89000 ms remain.
  EXPECT_EQ(command({"--status"}).output,
            R"({"mode":"countdown","state":"running","remaining_ms":89000,)"
            R"("ends_at":"2026-12-16T10:01:30","alarm":null,"stopwatch_ms":0})");
  EXPECT_EQ(command({"--pause"}).status, 0);
  EXPECT_TRUE(form->countdown->Paused());
  // A paused countdown keeps its remaining 89000 ms but has no end time.
  EXPECT_NE(command({"--status"})
                .output.find(R"("state":"paused","remaining_ms":89000,)"
                             R"("ends_at":null)"),
            std::string::npos);
  EXPECT_EQ(command({"--resume"}).status, 0);
  EXPECT_FALSE(form->countdown->Paused());
  EXPECT_EQ(command({"--stop"}).status, 0);
  EXPECT_FALSE(form->countdown->Running());

  EXPECT_EQ(command({"--alarm", "7:30pm"}).status, 0);
  EXPECT_TRUE(form->alramgbx->Visible());
  EXPECT_TRUE(form->alarm1->Active());
  // Setting an alarm switches the reported mode to alarm; the countdown state stays idle.
  EXPECT_NE(command({"--status"}).output.find(R"("mode":"alarm","state":"idle")"),
            std::string::npos);
  EXPECT_NE(command({"--status"}).output.find(R"("alarm":"7:30:00PM")"), std::string::npos);

  EXPECT_EQ(command({"--stopwatch"}).status, 0);
  EXPECT_TRUE(form->secondgbx->Visible());
  Wait(1.5);
  // 1.5 s of simulated time reads back as exactly 1500 ms.
  EXPECT_NE(command({"--status"}).output.find(R"("stopwatch_ms":1500)"), std::string::npos);
  // Each --stop ends one thing: the alarm first, then the stop-watch, and a third finds nothing
  // left.
  EXPECT_EQ(command({"--stop"}).status, 0) << "the alarm";
  EXPECT_FALSE(form->alarm1->Active());
  EXPECT_EQ(command({"--stop"}).status, 0) << "the stop-watch";
  EXPECT_EQ(command({"--stop"}).output, "nothing runs");

  EXPECT_EQ(command({"--quit"}).status, 0);
  // --quit runs the normal close, which is where the settings are saved once.
  EXPECT_EQ(sim.settings.saves, 1) << "the close saved the settings";
}

}  // namespace

namespace {

// Scripts read the mode and the countdown's state as they change, and send the same commands.
TEST_F(RunningCopyTest, ScriptsHearEachChangeAndSendCommands) {
  // A state has to be published at start-up, before any command, for back() to be valid.
  ASSERT_FALSE(sim.published.empty()) << "the start tells the first state";
  EXPECT_EQ(sim.published.back(), (platform::ScriptState{"countdown", "idle", 0, ""}));
  ASSERT_TRUE(sim.scriptCommand({"3s"}));
  EXPECT_EQ(sim.published.back(),
            (platform::ScriptState{"countdown", "running", 3000, "2026-12-16T10:00:03"}));
  Wait(1);
  EXPECT_EQ(sim.published.back().remainingMs, 2000);
  EXPECT_EQ(sim.scriptCommand({"--pause"})->status, 0);
  // A pause publishes the remaining 2000 ms with an empty end time.
  EXPECT_EQ(sim.published.back(), (platform::ScriptState{"countdown", "paused", 2000, ""}));
  EXPECT_EQ(sim.scriptCommand({"--resume"})->status, 0);
  Wait(2);
  // After the resume, the 2000 ms left run out within the 2 s waited, so the last state is idle.
  EXPECT_EQ(sim.published.back().state, "idle") << "the end";
  const std::size_t told = sim.published.size();
  Wait(10);
  // Ten idle seconds add no entries: states are published on change, not every tick.
  EXPECT_EQ(sim.published.size(), told) << "nothing while idle";
  app->HandleEvent([this] { form->timerlist->UserSelect(2); });
  EXPECT_EQ(sim.published.back().mode, "stopwatch");
  // In stop-watch mode the script's --resume is refused with the same text as the command line
  // gets.
  EXPECT_EQ(sim.scriptCommand({"--resume"})->output, "no countdown runs");
}

}  // namespace
