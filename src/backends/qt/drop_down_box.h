// SPDX-License-Identifier: MIT
// The combo box of the Qt peers: Qt's list, an edit field of its own.
#pragma once

#include <QComboBox>

class QAbstractItemView;
class QLineEdit;

namespace qtbackend {

// A combo box whose list is Qt's and whose edit field is a line edit of its own.
//
// A QComboBox that is given an edit field makes a completer for it, with a proxy model and a
// completion engine: about 300 KiB of memory at every start (the main window shows two such
// boxes), for a completion that has no use here, where the model takes the field's text as it
// is typed. This box stays a list-only
// QComboBox to Qt and carries the field itself: the style draws it as an editable combo box,
// the field sits in the style's edit area, and the box hands the field what Qt's editable box
// hands its own (the focus, the keys that the list does not take, the input method's text).
// The list's keys, the wheel and the arrow work as in Qt's editable box.
//
// The list (a list view in a popup frame) is made when it first opens; most runs never open
// it. Qt makes it for a new font and, under styles that pop the list up over the field (Fusion
// among them), when a box becomes editable; the list gets the font, and the scroll bar and the
// place of an editable box's list, when it is made.
class DropDownBox final : public QComboBox {
 public:
  explicit DropDownBox(QWidget* parent);

  // The edit field; nullptr for a box that only chooses from its list.
  QLineEdit* field() const { return field_; }
  // Gives the box an edit field, or takes it away.
  void setEditField(bool on);
  // The text the box shows: the field's, or the chosen item's.
  QString shownText() const;
  // The drop-down list, made when it is first asked for.
  QAbstractItemView* list();

  void initStyleOption(QStyleOptionComboBox* option) const override;
  void showPopup() override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Puts the field where the style draws the edit area.
  void placeField();

  QLineEdit* field_ = nullptr;
};

}  // namespace qtbackend
