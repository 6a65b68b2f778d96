// SPDX-License-Identifier: MIT
// The peers of the controls that offer a list of items: combo boxes and list boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "backends/qt/control_peer.h"
#include "backends/qt/drop_down_box.h"
#include "backends/qt/widget_style.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

// Keeps the model's order, so a row index in Qt matches an item index in the model.
QStringList ToQtList(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << ToQt(item);
  return list;
}

class ComboBoxPeer final : public ControlPeer {
 public:
  ComboBoxPeer(ui::TComboBox& combo, QWidget* parent)
      : ControlPeer(combo, new DropDownBox(parent)), combo_(combo) {
    auto* w = box();
    // activated comes only from the user's choice, so setCurrentIndex in showSelection never sends
    // a choice back to the model.
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
      userInput([&] { combo_.UserSelect(index); }, Prop::ItemIndex);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = box();
    switch (what) {
      case Prop::Style:
        applyStyle();
        break;
      case Prop::Items:
        // Clearing drops the current index, so the selection and text are shown again after the
        // refill.
        w->clear();
        w->addItems(ToQtList(combo_.Items()));
        showSelection();
        break;
      case Prop::ItemIndex:
      case Prop::Caption:
      case Prop::Text:
        showSelection();
        break;
      default:
        break;
    }
  }

 private:
  DropDownBox* box() const { return static_cast<DropDownBox*>(widget()); }

  // A drop-down combo box has an edit field whose typing reaches the model; the field is made
  // anew when the style changes.
  void applyStyle() {
    auto* w = box();
    const bool editable = combo_.Style() == ui::TComboBoxStyle::csDropDown;
    // A style that keeps the field as it is leaves it alone, so the field is not rebuilt and its
    // signal is not connected twice.
    if ((w->field() != nullptr) == editable) return;
    w->setEditField(editable);
    if (QLineEdit* field = w->field()) {
      // textEdited, unlike textChanged, comes only from typing, so setText from the model does not
      // echo back.
      QObject::connect(field, &QLineEdit::textEdited, w, [this](const QString& t) {
        userInput([&] { combo_.UserEditText(FromQt(t)); }, Prop::ItemIndex);
      });
    }
    showSelection();
  }

  // The edit field shows the model's text even with no item selected ("TIMER").
  void showSelection() {
    auto* w = box();
    // The blocker also takes a null field, for a box without an edit field; it keeps the field
    // quiet while the index and text are set.
    const QSignalBlocker block(w->field());
    if (w->currentIndex() != combo_.ItemIndex()) w->setCurrentIndex(combo_.ItemIndex());
    const QString text = ToQt(combo_.Text());
    if (QLineEdit* field = w->field()) {
      if (field->text() != text) field->setText(text);
    } else {
      // Without an edit field the model's text shows as the placeholder, which the box shows only
      // while no item is selected.
      w->setPlaceholderText(text);
    }
  }

  ui::TComboBox& combo_;
};

class ListBoxPeer final : public ControlPeer {
 public:
  ListBoxPeer(ui::TListBox& list, QWidget* parent)
      : ControlPeer(list, new QListWidget(parent)), list_(list) {
    auto* w = listWidget();
    // Every change of the current row reaches the model through userInput, the ones made by clear
    // and setCurrentRow in apply included.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
      userInput([&] { list_.SetItemIndex(row); }, Prop::ItemIndex);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = listWidget();
    if (what == Prop::Items) {
      w->clear();
      w->addItems(ToQtList(list_.Items()));
    }
    // The row is chosen again after a refill as well as on an index change; an index of -1 leaves
    // no row current.
    if (what == Prop::Items || what == Prop::ItemIndex) w->setCurrentRow(list_.ItemIndex());
  }

 private:
  QListWidget* listWidget() const { return static_cast<QListWidget*>(widget()); }
  ui::TListBox& list_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeComboBoxPeer(ui::TComboBox& combo, QWidget* parent) {
  return std::make_unique<ComboBoxPeer>(combo, parent);
}

std::unique_ptr<ControlPeer> MakeListBoxPeer(ui::TListBox& list, QWidget* parent) {
  return std::make_unique<ListBoxPeer>(list, parent);
}

}  // namespace qtbackend
