// SPDX-License-Identifier: MIT
// The peers of the controls drawn on their parent: labels, pictures and bevels.
#include "backends/win32/control_peer.h"
#include "backends/win32/control_style.h"
#include "backends/win32/text.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

// Shown as a native STATIC window; SS_NOTIFY makes the static send click notifications, which a
// plain static does not, and reportsMouse says this peer passes mouse input on.
class LabelPeer final : public ControlPeer {
 public:
  explicit LabelPeer(ui::TLabel& label) : ControlPeer(label), label_(label) {
    create(L"STATIC", SS_NOTIFY);
  }

 protected:
  bool reportsMouse() const override { return true; }
  // Answers the window's colour query. The text takes the font colour, and the returned brush
  // fills the background. The background is the parent's colour for a transparent label and the
  // label's own colour otherwise.
  HBRUSH colors(HDC dc, UINT) override {
    SetTextColor(dc, ColorRefOf(label_.Font().Color));
    const ui::TColor back = label_.Transparent() ? parentColor() : label_.Color();
    SetBkColor(dc, ColorRefOf(back));
    // In transparent mode the text cells paint no solid block behind the glyphs. The returned
    // brush still fills the rest with the parent's colour.
    if (label_.Transparent()) SetBkMode(dc, TRANSPARENT);
    return BrushOf(back);
  }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, label_.Caption());
    // Alignment and word wrap share the SS_TYPEMASK bits, so both are worked out together on a
    // change of either. For example, WordWrap false with left alignment gives SS_LEFTNOWORDWRAP.
    // Centred or right-justified alignment overrides the wrap choice, so unwrapped centred text
    // still gets SS_CENTER.
    if (what == Prop::Alignment || what == Prop::WordWrap) {
      LONG_PTR kind = label_.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP;
      if (label_.Alignment() == ui::TAlignment::taCenter) kind = SS_CENTER;
      if (label_.Alignment() == ui::TAlignment::taRightJustify) kind = SS_RIGHT;
      SetStyleBits(hwnd_, SS_TYPEMASK, kind);
    }
  }

 private:
  ui::TLabel& label_;
};

// Painted by this peer in a holder window rather than by a system control class; mouse input is
// reported to the model.
class ImagePeer final : public DrawnPeer {
 public:
  explicit ImagePeer(ui::TImage& image) : DrawnPeer(image), image_(image) { createHolder(0); }

 protected:
  bool reportsMouse() const override { return true; }
  bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // The erase fills the whole client area with the background. Pixels that paint leaves out then
    // show it. Setting result to 1 tells the system the background is erased.
    if (message == WM_ERASEBKGND) {
      RECT client{};
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(background()));
      result = 1;
      return true;
    }
    return DrawnPeer::holderMessage(message, wParam, lParam, result);
  }
  // The picture stretched to the control's place, scaled with the system DPI; a transparent
  // image shows its parent's background around the picture.
  void paint(HDC dc, const RECT& client) override {
    HBITMAP picture = PictureOf(image_.Picture());
    // With no picture, only the erased background shows.
    if (!picture) return;
    BITMAP info{};
    GetObjectW(picture, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    // The whole bitmap is stretched from its own size to the client rectangle, drawn from 0,0.
    // Pixels of kPictureKeyColor are skipped and leave the erased background visible.
    GdiTransparentBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, info.bmWidth,
                      info.bmHeight, kPictureKeyColor);
    // The memory DC's original bitmap goes back before the DC is deleted, so the picture is not
    // left selected in it.
    SelectObject(source, old);
    DeleteDC(source);
  }

 private:
  ui::TColor background() const { return image_.Transparent() ? parentColor() : image_.Color(); }
  ui::TImage& image_;
};

class BevelPeer final : public ControlPeer {
 public:
  explicit BevelPeer(ui::TBevel& bevel) : ControlPeer(bevel), bevel_(bevel) {
    create(L"STATIC", SS_ETCHEDFRAME);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    // The frame's kind depends only on the size, so only a change of bounds restyles it.
    if (what != Prop::Bounds) return;
    // A thin bevel is a separator line; a larger one a sunken box.
    LONG_PTR kind = SS_ETCHEDFRAME;
    // Height is tested first. For example, 100 wide by 2 high gives SS_ETCHEDHORZ, 1 wide by 50
    // high gives SS_ETCHEDVERT, and a 2 by 2 bevel becomes a horizontal line.
    if (bevel_.Height() <= 2) {
      kind = SS_ETCHEDHORZ;
    } else if (bevel_.Width() <= 2) {
      kind = SS_ETCHEDVERT;
    }
    SetStyleBits(hwnd_, SS_TYPEMASK, kind);
  }

 private:
  ui::TBevel& bevel_;
};

}  // namespace

// Each maker builds the peer, whose constructor creates the native window, and hands it back as a
// ControlPeer.
std::unique_ptr<ControlPeer> MakeLabelPeer(ui::TLabel& label) {
  return std::make_unique<LabelPeer>(label);
}

std::unique_ptr<ControlPeer> MakeImagePeer(ui::TImage& image) {
  return std::make_unique<ImagePeer>(image);
}

std::unique_ptr<ControlPeer> MakeBevelPeer(ui::TBevel& bevel) {
  return std::make_unique<BevelPeer>(bevel);
}

}  // namespace win32backend
