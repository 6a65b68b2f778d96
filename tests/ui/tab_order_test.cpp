// SPDX-License-Identifier: MIT
// The focus keys' paths through a form: Tab in tab order among siblings, through tab stops,
// depth first; the arrows among the focused control's siblings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/focus_order.h"
#include "ui/stdctrls.h"

namespace {

class TabOrderTest : public ::testing::Test {
 protected:
  TabOrderTest() : app(sim.ports(), sim.peers()), form(app.CreateForm<ui::TForm>("form")) { form->Show(); }

  // The names of the controls in the order given.
  static std::string Names(const std::vector<ui::TControl*>& controls) {
    std::string names;
    for (const ui::TControl* c : controls) names += (names.empty() ? "" : " ") + c->Name();
    return names;
  }
  // Where the Tab key (or Shift+Tab) goes, `steps` presses from the start.
  std::string Path(int steps, bool forward = true) const {
    std::vector<ui::TControl*> path;
    const ui::TControl* at = nullptr;
    for (int i = 0; i < steps; ++i) {
      ui::TControl* next = form->FindNextControl(at, forward, true);
      if (!next) break;
      path.push_back(next);
      at = next;
    }
    return Names(path);
  }

  sim::SimPlatform sim;
  ui::TApplication app;
  ui::TForm* form;
};

TEST_F(TabOrderTest, SettingATabOrderMovesTheControlAndRenumbersItsSiblings) {
  struct Case {
    const char* moved;
    int to;
    const char* order;
  };
  const Case cases[] = {
      {"d", 0, "d a b c"},  {"a", 2, "b c a d"},  {"b", 1, "a b c d"},
      {"b", 99, "a c d b"}, {"c", -5, "c a b d"}, {"d", 3, "a b c d"},
  };
  for (const Case& c : cases) {
    ui::TForm* f = app.CreateForm<ui::TForm>(std::string("f") + c.moved + std::to_string(c.to));
    std::vector<ui::TControl*> siblings;
    for (const char* name : {"a", "b", "c", "d"}) {
      siblings.push_back(f->Make<ui::TEdit>(name, f));
      // Labels are drawn on the form and take no place in the tab order.
      f->Make<ui::TLabel>(std::string(name) + "lbl", f);
    }
    EXPECT_EQ(siblings[2]->TabOrder(), 2) << "the creation order until changed";
    ui::TControl* moved = dynamic_cast<ui::TControl*>(f->FindComponent(c.moved));
    moved->SetTabOrder(c.to);
    std::vector<ui::TControl*> byOrder(siblings.size());
    for (ui::TControl* s : siblings) byOrder.at(s->TabOrder()) = s;
    EXPECT_EQ(Names(byOrder), c.order) << c.moved << " to " << c.to;
    std::vector<ui::TControl*> list;
    f->GetTabOrderList(list);
    EXPECT_EQ(Names(list), c.order);
  }
  auto* label = form->Make<ui::TLabel>("label", form);
  label->SetTabOrder(0);
  EXPECT_EQ(label->TabOrder(), -1);
  EXPECT_EQ(form->TabOrder(), -1);
}

TEST_F(TabOrderTest, TabGoesDepthFirstThroughContainersInTabOrderAndWrapsAround) {
  form->Make<ui::TEdit>("first", form);
  auto* group = form->Make<ui::TGroupBox>("group", form);
  form->Make<ui::TEdit>("inner1", group);
  auto* inner2 = form->Make<ui::TButton>("inner2", group);
  form->Make<ui::TCheckBox>("last", form);
  group->SetTabOrder(0);
  inner2->SetTabOrder(0);
  std::vector<ui::TControl*> list;
  form->GetTabOrderList(list);
  EXPECT_EQ(Names(list), "group inner2 inner1 first last");
  // A group box is no tab stop itself.
  EXPECT_EQ(Path(5), "inner2 inner1 first last inner2");
  EXPECT_EQ(Path(3, false), "last first inner1");
}

TEST_F(TabOrderTest, TabSkipsWhatCannotTakeTheFocus) {
  auto* plain = form->Make<ui::TEdit>("plain", form);
  auto* noStop = form->Make<ui::TComboBox>("noStop", form);
  auto* hidden = form->Make<ui::TEdit>("hidden", form);
  auto* disabledGroup = form->Make<ui::TGroupBox>("disabledGroup", form);
  form->Make<ui::TButton>("inDisabledGroup", disabledGroup);
  auto* pages = form->Make<ui::TPageControl>("pages", form);
  auto* page1 = form->Make<ui::TTabSheet>("page1", pages);
  auto* page2 = form->Make<ui::TTabSheet>("page2", pages);
  form->Make<ui::TEdit>("onPage1", page1);
  form->Make<ui::TEdit>("onPage2", page2);
  noStop->SetTabStop(false);
  hidden->Hide();
  disabledGroup->SetEnabled(false);
  EXPECT_EQ(Path(4), "plain pages onPage1 plain");
  pages->SetActivePageIndex(1);
  EXPECT_EQ(Path(3), "plain pages onPage2");
  // Not a tab stop: a click still focuses it, and Tab goes on from there.
  EXPECT_TRUE(noStop->CanFocus());
  EXPECT_EQ(form->FindNextControl(noStop, true, true), pages);
  EXPECT_EQ(form->FindNextControl(plain, true, false), noStop);
  pages->Hide();
  EXPECT_EQ(Path(2), "plain plain");
}

TEST_F(TabOrderTest, ArrowsStepAmongTheSiblingsThatCanTakeTheFocusAndTabAmongTheTabStops) {
  auto* group = form->Make<ui::TGroupBox>("group", form);
  auto* a = form->Make<ui::TButton>("a", group);
  form->Make<ui::TLabel>("label", group);
  auto* b = form->Make<ui::TButton>("b", group);
  auto* disabled = form->Make<ui::TEdit>("disabled", group);
  auto* noStop = form->Make<ui::TCheckBox>("noStop", group);
  auto* panel = form->Make<ui::TPanel>("panel", group);
  auto* inPanel = form->Make<ui::TEdit>("inPanel", panel);
  auto* outside = form->Make<ui::TEdit>("outside", form);
  disabled->SetEnabled(false);
  noStop->SetTabStop(false);
  using K = ui::FocusKey;
  struct Case {
    ui::TControl* from;
    K key;
    ui::TControl* to;
  };
  // Right and Down go forward, Left and Up back, round; a control that is no tab stop is
  // stepped to, a disabled one and a panel are passed over, and the focus never leaves the
  // parent. Tab goes through the tab stops of the whole form.
  const Case cases[] = {
      {a, K::Right, b},
      {a, K::Down, b},
      {b, K::Right, noStop},
      {noStop, K::Down, a},
      {a, K::Left, noStop},
      {b, K::Up, a},
      {outside, K::Right, nullptr},
      {nullptr, K::Down, nullptr},
      {nullptr, K::Tab, a},
      {b, K::Tab, inPanel},
      {a, K::ShiftTab, outside},
      {outside, K::Tab, a},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::FocusTarget(*form, c.from, c.key), c.to)
        << (c.from ? c.from->Name() : "none") << " key " << static_cast<int>(c.key);
  }
  // The only tab stop keeps the focus.
  panel->Hide();
  a->SetEnabled(false);
  b->SetEnabled(false);
  EXPECT_EQ(ui::FocusTarget(*form, outside, K::Tab), nullptr);
  EXPECT_EQ(ui::FocusTarget(*form, nullptr, K::Tab), outside);
}

}  // namespace
