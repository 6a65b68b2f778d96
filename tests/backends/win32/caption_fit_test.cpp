// SPDX-License-Identifier: MIT
// Every language's captions in the main window on the Windows backend: each text fits the
// place the component table gives its control, measured with the control's own font as the
// system's controls lay their texts out.
#include <windows.h>
// The print spooler's AddForm macro of windows.h would rename the application's member.
#undef AddForm
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/main.h"
#include "backends/win32/native_peer.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "settings/captions.h"
#include "ui/application.h"

namespace {

using win32backend::HwndOf;

// The English and Russian texts are kept word for word; those their controls do not hold stay
// as they are.
const std::set<std::pair<std::string, std::string>> kKeptOverflows = {
    // "Интерфейс:" before the language list, 6 px wider than the label's 62.
    {"Русский", "optionslnglbl"},
    // The alert page's repeat option, 1 px past its 233.
    {"English", "alerts2chk"},
};

// A device context of the screen with a control's font chosen into it.
class FontDc {
 public:
  explicit FontDc(HWND control)
      : dc_(GetDC(nullptr)),
        old_(SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))) {}
  ~FontDc() {
    SelectObject(dc_, old_);
    ReleaseDC(nullptr, dc_);
  }
  FontDc(const FontDc&) = delete;
  FontDc& operator=(const FontDc&) = delete;
  // The size of a text on one line; "&" marks an accelerator unless told otherwise.
  SIZE Extent(const std::wstring& text, UINT flags = 0) const {
    RECT r{0, 0, 0, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | flags);
    return {r.right - r.left, r.bottom - r.top};
  }
  // The size of a text broken into lines at word boundaries within a width.
  SIZE Wrapped(const std::wstring& text, int width) const {
    RECT r{0, 0, width, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return {r.right - r.left, r.bottom - r.top};
  }
  std::string Face() const {
    wchar_t face[64] = {};
    GetTextFaceW(dc_, 64, face);
    return win32backend::FromWide(face);
  }
  // The characters of a text that the font has no glyph for.
  std::wstring Unshown(const std::wstring& text) const {
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc_, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring unshown;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (glyphs[i] == 0xFFFF) unshown += text[i];
    }
    return unshown;
  }
  int HalfDigit() const {
    int width = 0;
    GetCharWidth32W(dc_, L'0', L'0', &width);
    return width / 2;
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

class Win32CaptionFitTest : public testing::TestWithParam<std::size_t> {
 protected:
  Win32CaptionFitTest()
      : platform_(SettingsFile().string()), app_(platform_.ports(), platform_.peers()) {}

  // The settings file of the window under test: none at the start, so each test begins from
  // the defaults.
  static std::filesystem::path SettingsFile() {
    return std::filesystem::temp_directory_path() / "horalix-fit-test.ini";
  }

  void SetUp() override {
    std::error_code ignored;
    std::filesystem::remove(SettingsFile(), ignored);
    form_ = app_.CreateForm<Tmainform>();
    form_->Show();
    // Every mode, then the settings panel (a change of mode closes it) with each of its pages,
    // in the alarm mode, which shows the alarm priority there.
    for (int mode : {2, 0, 1}) app_.HandleEvent([&] { form_->timerlist->UserSelect(mode); });
    app_.HandleEvent([&] { form_->optionsbtn->Click(); });
    for (int page = 0; page < static_cast<int>(form_->settingspgs->Pages().size()); ++page) {
      app_.HandleEvent([&] { form_->settingspgs->SetActivePageIndex(page); });
    }
  }
  void TearDown() override {
    app_.HandleEvent([&] { form_->Close(); });
    MSG left{};
    while (PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // The room a control's text lacks, in pixels; 0 or less when it fits.
  static int Overflow(HWND control, const std::wstring& text) {
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const SIZE room = ClientSize(control);
    const FontDc dc(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (lstrcmpiW(kind, L"Button") == 0) {
      const LONG type = style & BS_TYPEMASK;
      if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
          type == BS_AUTORADIOBUTTON) {
        // The box, then the gap the system's button leaves, half a digit's width, then the
        // text.
        return GetSystemMetrics(SM_CXMENUCHECK) + dc.HalfDigit() + dc.Extent(text).cx - room.cx;
      }
      if (type == BS_GROUPBOX) {
        // The title stands on the frame's top line, inset from its ends.
        return dc.Extent(text).cx + 2 * kGroupTitleInset - room.cx;
      }
      // Inside the raised edges and the focus rectangle.
      return dc.Extent(text).cx + 2 * (GetSystemMetrics(SM_CXEDGE) + 2) - room.cx;
    }
    if (lstrcmpiW(kind, L"Static") == 0) {
      if ((style & SS_TYPEMASK) != SS_LEFT) return dc.Extent(text, DT_NOPREFIX).cx - room.cx;
      const SIZE wrapped = dc.Wrapped(text, room.cx);
      return std::max(wrapped.cx - room.cx, wrapped.cy - room.cy);
    }
    ADD_FAILURE() << "no measure for a window of the class " << win32backend::FromWide(kind);
    return 0;
  }

  void Check(const std::string& language, const std::string& control, int overflow,
             const std::wstring& text) {
    if (overflow > 0 && !kKeptOverflows.contains({language, control})) {
      ADD_FAILURE() << language << ", " << control << ": '" << win32backend::FromWide(text)
                    << "' needs " << overflow << " px more than the control has";
    }
  }

  // How far the system's group box keeps its title from the frame's ends.
  static constexpr int kGroupTitleInset = 8;

  win32backend::Win32Platform platform_;
  ui::TApplication app_;
  Tmainform* form_ = nullptr;
};

// One language a test, so that a language this system cannot draw is told apart.
TEST_P(Win32CaptionFitTest, TheLanguagesCaptionsFitTheirControls) {
  const settings::Language& texts = *settings::kLanguages[GetParam()];
  app_.HandleEvent([&] { form_->optionslnglist->UserSelect(static_cast<int>(GetParam())); });
  const std::string language = texts.name.c_str();
  // The controls' font draws the captions by itself, or they are not measured here: a
  // character it lacks is drawn by the system's fallback, whose widths GDI does not give.
  std::wstring unshown;
  std::string face;
  for (const captions::Step& step : captions::kCaptionTable) {
    auto* control = dynamic_cast<ui::TControl*>(form_->FindComponent(step.target));
    if (!control || dynamic_cast<ui::TTabSheet*>(control)) continue;
    HWND window = HwndOf(*control);
    ASSERT_NE(window, nullptr) << step.target << " has no window";
    const FontDc dc(window);
    face = dc.Face();
    for (wchar_t c : dc.Unshown(TextOf(window))) {
      if (unshown.find(c) == std::wstring::npos) unshown += c;
    }
  }
  if (!unshown.empty() && std::getenv("HORALIX_FIT_EVERY_SCRIPT")) {
    FAIL() << language << ": the controls' font (" << face << ") has no glyph for '"
           << win32backend::FromWide(unshown) << "'";
  }
  if (!unshown.empty()) {
    GTEST_SKIP() << language << ": the controls' font (" << face << ") has no glyph for '"
                 << win32backend::FromWide(unshown)
                 << "'; the Qt backend's fit test measures this language";
  }

  for (const captions::Step& step : captions::kCaptionTable) {
    auto* control = dynamic_cast<ui::TControl*>(form_->FindComponent(step.target));
    // The pages are measured together as their row of tabs.
    if (!control || dynamic_cast<ui::TTabSheet*>(control)) continue;
    HWND window = HwndOf(*control);
    const std::wstring text = TextOf(window);
    Check(language, step.target, Overflow(window, text), text);
  }
  // The tabs stand in one row within the page control.
  HWND tabs = HwndOf(*form_->settingspgs);
  const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  RECT last{};
  SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(count - 1),
               reinterpret_cast<LPARAM>(&last));
  std::wstring captions;
  for (int i = 0; i < count; ++i) {
    wchar_t caption[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    captions += (i ? L" | " : L"") + std::wstring(caption);
  }
  Check(language, "settingspgs", last.right - ClientSize(tabs).cx, captions);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Win32CaptionFitTest,
                         testing::Range<std::size_t>(0, settings::kLanguages.size()));

}  // namespace
