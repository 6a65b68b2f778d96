// SPDX-License-Identifier: MIT
// The hang-up: its calls on the default phonebook, in their order, and the connection it
// leaves behind.
#include "actions/hang_up.h"

#include <gtest/gtest.h>

#include "sim_window_test.h"

namespace {

// A window with just the hidden list of phonebook entries.
class PhonebookWindow final : public ui::TForm {
 public:
  // ListBox1 is declared before hangUp, so it is made first and can be passed to it. HangUp also
  // takes the platform's dial-up and its event loop.
  explicit PhonebookWindow(ui::TApplication& app)
      : ui::TForm(app, "phonebookform"),
        ListBox1(Make<ui::TListBox>("ListBox1", this)),
        hangUp(ListBox1, app.Platform().dialUp, app.Platform().loop) {}

  ui::TListBox* ListBox1;
  actions::HangUp hangUp;
};

using HangUpTest = SimWindowTest<PhonebookWindow>;
using Calls = std::vector<std::string>;

TEST_F(HangUpTest, DialsTheFirstEntryOnceAndHangsItsConnectionUp) {
  // 101 entries, more than the list holds, for the last case.
  const std::vector<std::string> many(101, "Entry");
  struct Case {
    const char* what;
    std::vector<std::string> phonebook;
    // The first entry is connected already, under this handle.
    platform::RasConnHandle alreadyUp;
    bool paramsReadable;
    Calls calls;
    std::vector<std::string> listed;
  } cases[] = {
      {"empty phonebook: no dial, the stored handle is still hung up",
       {},
       0,
       true,
       {"RasEnumEntries", "RasHangUp(0x0)"},
       {}},
      {"one entry",
       {"Office"},
       0,
       true,
       {"RasEnumEntries", "RasHangUp(0x0)", "RasGetEntryDialParams(Office)", "ProcessMessages",
        "RasDial(Office, 0x0)", "RasHangUp(0x51)"},
       {"Office"}},
      {"three entries: all listed, the first dialled",
       {"Office", "Home", "Mobile"},
       0,
       true,
       {"RasEnumEntries", "RasHangUp(0x0)", "RasGetEntryDialParams(Office)", "ProcessMessages",
        "RasDial(Office, 0x0)", "RasHangUp(0x51)"},
       {"Office", "Home", "Mobile"}},
      {"an entry that is connected: its own connection is hung up",
       {"Office"},
       0x7,
       true,
       {"RasEnumEntries", "RasHangUp(0x0)", "RasGetEntryDialParams(Office)", "ProcessMessages",
        "RasDial(Office, 0x0)", "RasHangUp(0x7)"},
       {"Office"}},
      {"dialing parameters that cannot be read: no dial",
       {"Office"},
       0,
       false,
       {"RasEnumEntries", "RasHangUp(0x0)", "RasGetEntryDialParams(Office)", "RasHangUp(0x0)"},
       {"Office"}},
      {"more entries than the list holds: nothing listed, no dial",
       many,
       0,
       true,
       {"RasEnumEntries", "RasHangUp(0x0)"},
       {}},
  };
  for (const Case& c : cases) {
    SetUp();
    // A fresh dial-up simulator per case restarts its handles, so the first dial's handle is 0x51
    // in every case.
    sim.dialUp = sim::SimDialUp{};
    sim.dialUp.phonebook = c.phonebook;
    if (c.alreadyUp) sim.dialUp.connected[c.alreadyUp] = c.phonebook.front();
    if (!c.paramsReadable) sim.dialUp.unreadable.insert(c.phonebook.front());
    form->hangUp.BreakInet();
    // Every run starts by listing entries and hanging up the stored handle, 0 on a fresh action,
    // before any dial. With the first entry already up under 0x7, the final hang-up uses 0x7
    // rather than the new handle.
    EXPECT_EQ(sim.dialUp.calls, c.calls) << c.what;
    EXPECT_EQ(form->ListBox1->Items(), c.listed) << c.what;
    EXPECT_TRUE(sim.dialUp.connected.empty()) << c.what << ": the action ends disconnected";
  }
}

TEST_F(HangUpTest, ASecondRunHangsUpTheStaleHandleFirstAndDialsOnlyOnce) {
  sim.dialUp.phonebook = {"Office"};
  // The first run leaves handle 0x51 stored. The second run hangs it up first, passes it to
  // RasDial, and gets 0x52.
  form->hangUp.BreakInet();
  sim.dialUp.calls.clear();
  form->hangUp.BreakInet();
  EXPECT_EQ(sim.dialUp.calls,
            (Calls{"RasEnumEntries", "RasHangUp(0x51)", "RasGetEntryDialParams(Office)",
                   "ProcessMessages", "RasDial(Office, 0x51)", "RasHangUp(0x52)"}));
  EXPECT_TRUE(sim.dialUp.connected.empty());
  EXPECT_EQ(form->hangUp.RasConnHandle, 0x52u) << "kept for the next run";
}

}  // namespace
