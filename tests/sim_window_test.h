// SPDX-License-Identifier: MIT
// A window with the countdown's controls on the simulated platform, built fresh for every
// test, and the user's steps that the tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"

template <class Window>
class SimWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A test that starts over ends the application before it: an application hands the
    // platform's handlers back as it goes, which would take the new one's.
    form = nullptr;
    app.reset();
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    form = app->template CreateForm<Window>();
    app->Run();  // shows the window; the simulated loop returns at once
  }

  // Seconds of virtual time pass; every timer tick due meanwhile is delivered.
  void Wait(double seconds) { sim.advance(static_cast<std::int64_t>(seconds * 1000)); }

  // A user's click, through the event boundary like a real one.
  void UserClick(ui::TControl* control) {
    app->HandleEvent([control] { control->Click(); });
  }

  void StartCustom(const std::string& h, const std::string& m, const std::string& s) {
    form->timerhhedt->SetText(h);
    form->timermmedt->SetText(m);
    form->timerssedt->SetText(s);
    form->timercustchk->SetChecked(true);
    UserClick(form->timerstartbtn);
  }

  void StartStandard(int item) {
    app->HandleEvent([&] { form->timertimelist->UserSelect(item); });
    UserClick(form->timerstartbtn);
  }

  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  Window* form = nullptr;
};
