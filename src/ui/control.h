// SPDX-License-Identifier: MIT
// Base classes of the widget model: components, controls and their peers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/peer.h"

namespace ui {

class TForm;
class TApplication;
class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Colours as 0x00BBGGRR, plus two system colours.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;

struct TFont {
  std::string Name = "Verdana";
  int PixelHeight = 11;
  TColor Color = clBlack;
  bool Bold = false;
  bool Underline = false;
};

enum class TCursor { crDefault, crHandPoint };
enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

enum class ControlKind {
  Label,
  Edit,
  Button,
  BitBtn,
  CheckBox,
  RadioButton,
  ComboBox,
  GroupBox,
  Panel,
  PageControl,
  TabSheet,
  TrackBar,
  SpinEdit,
  Gauge,
  ListBox,
  Memo,
  Image,
  Bevel,
  Form,
};

class TObject {
 public:
  virtual ~TObject() = default;
};

// Anything a form owns: controls and non-visual components alike. A component that a
// backend shows (a control, a form, a popup menu) has a peer.
class TComponent : public TObject {
 public:
  TComponent(TForm& owner, std::string name);
  ~TComponent() override;
  const std::string& Name() const { return name_; }
  TForm& Owner() const { return owner_; }
  // The class name as the class library would give it ("TCheckBox", "TTimer", ...).
  virtual std::string ClassName() const = 0;

  void AttachPeer(std::unique_ptr<ui::Peer> peer);
  ui::Peer* Peer() const { return peer_.get(); }

 protected:
  void Notify(Prop what) {
    if (peer_) peer_->changed(what);
  }

 private:
  TForm& owner_;
  std::string name_;
  std::unique_ptr<ui::Peer> peer_;
};

// A visible control inside a form. Its place is relative to its parent.
class TControl : public TComponent {
 public:
  TControl(TForm& owner, std::string name, TControl* parent);
  ~TControl() override;

  virtual ControlKind Kind() const = 0;
  TControl* Parent() const { return parent_; }
  const std::vector<TControl*>& Children() const { return children_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every parent up to the form, and not on a page that is not shown.
  bool Showing() const;
  // Whether a child is shown while the container itself is: a page control shows only its
  // active page.
  virtual bool ShowsChild(const TControl&) const { return true; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // Caption and text are one window text, as in the class library.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& v) { SetTextValue(v); }

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  // A help text that shows while the mouse pointer rests on the control, also when the
  // control is disabled, so it can tell why; empty shows none.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  // Whether the Tab key stops at the control; one that is not a tab stop takes the focus
  // only by a click.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // The control's place in the Tab key's path among its parent's windowed children, from 0;
  // the creation order until changed. Setting it moves the control there, clamped to the
  // siblings' range; the others keep their order and are numbered afresh. -1 for a control
  // without a parent or one drawn on its parent.
  int TabOrder() const;
  void SetTabOrder(int v);
  // Every windowed control inside this one, depth first in tab order: each container comes
  // right before its own children.
  void GetTabOrderList(std::vector<TControl*>& list) const;
  // Has a window of its own, so it can take the focus and has a tab order. Labels, images,
  // bevels and gauges are drawn on their parent.
  bool Windowed() const;
  // Could take the focus now: windowed, showing and enabled up to the form.
  bool CanFocus() const;
  // Gives the control the keyboard focus, as a click on it would; false when it cannot take
  // it now.
  bool SetFocus();
  // What assistive technology (a screen reader) calls the control where its caption does not
  // say it, or says it badly (an edit without a label of its own, a ">>" button); empty leaves
  // the name to the caption or to the label beside it.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& v);
  // The control's value as assistive technology reads it, where the control shows it only as
  // a picture (the time left of a bar); empty for none.
  const std::string& AccessibleValue() const { return accessibleValue_; }
  void SetAccessibleValue(const std::string& v);

  TNotifyEvent OnClick;
  // Runs the click handler, exactly as a user's click would.
  virtual void Click();
  // The mouse pointer came over the control, or left it.
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  void MouseEnter();
  void MouseLeave();
  TNotifyEvent OnDblClick;
  // The user double-clicked the control.
  void DblClick();

 protected:
  // Runs after the control was shown or hidden, once the peer has heard of it.
  virtual void VisibleChanged() {}
  // Sets the window text; returns true when it changed. The peer hears of it.
  bool SetTextValue(const std::string& v);
  std::string text_;

 private:
  TControl* parent_;
  std::vector<TControl*> children_;
  // The children in the Tab key's order; the ones that are not windowed keep a place here but
  // are not counted.
  std::vector<TControl*> tabList_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TFont font_;
  TColor color_ = clBtnFace;
  TCursor cursor_ = TCursor::crDefault;
  std::string hint_;
  std::string accessibleName_;
  std::string accessibleValue_;
  bool tabStop_ = true;
};

}  // namespace ui
