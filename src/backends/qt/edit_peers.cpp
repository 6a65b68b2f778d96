// SPDX-License-Identifier: MIT
// The peers of the controls the user types text into: edits and memos.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <functional>
#include <limits>
#include <string_view>

#include "backends/qt/control_peer.h"
#include "backends/qt/widget_style.h"
#include "ui/edit_rules.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

// The UTF-16 units of a QString, for the model's rules on positions and edits.
std::u16string_view Utf16(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// The character a key press types, as the model takes it: backspace, or a printable
// character; 0 for keys that type none (Delete, arrows, Ctrl shortcuts), which the widget
// handles itself. Like the widget, Alt does not stop a character.
char32_t TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  const bool control = held & (Qt::ControlModifier | Qt::MetaModifier);
  if (event.key() == Qt::Key_Backspace) return control || (held & Qt::AltModifier) ? 0 : 8;
  const QList<uint> typed = event.text().toUcs4();
  if (typed.isEmpty() || control) return 0;
  const char32_t c = typed.first();
  return c >= U' ' && c != 127 ? c : 0;
}

// The line edit of a TEdit. Typed characters and pasted text go to the model with the
// widget's selection, and the model's text and caret come back through its peer.
class ModelLineEdit final : public QLineEdit {
 public:
  ModelLineEdit(ui::TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

  // The user's typing or pasting, in the model at the widget's selection.
  void toModel(const std::function<void()>& typing) {
    edit_.Owner().Application().HandleEvent([&] {
      selectionToModel();
      typing();
    });
  }

  void selectionToModel() {
    const QString t = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    copyingSelection_ = true;
    ui::SelectFromUtf16(edit_, Utf16(t), {from, to});
    copyingSelection_ = false;
  }
  // The model hears of the widget's own selection; it need not be shown back.
  bool copyingSelection() const { return copyingSelection_; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    edit_.Owner().Application().HandleEvent([this] { edit_.DblClick(); });
  }
  // Flat, with a thin line instead of a sunken frame, drawn here rather than by a style sheet:
  // a style sheet puts every edit under the style-sheet engine, which costs the start time and
  // memory of a whole second style.
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (edit_.ReadOnly()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    if (event->matches(QKeySequence::Paste)) {
      const QString pasted = QGuiApplication::clipboard()->text();
      toModel([&] { edit_.PasteText(FromQt(pasted)); });
      event->accept();
      return;
    }
    const char32_t typed = TypedCharacter(*event);
    if (typed == 0) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    toModel([&] { edit_.TypeKey(typed); });
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
      edit_.Owner().Application().HandleEvent([this] { edit_.Click(); });
    }
  }

 private:
  ui::TEdit& edit_;
  bool copyingSelection_ = false;
};

class EditPeer final : public ControlPeer {
 public:
  EditPeer(ui::TEdit& edit, QWidget* parent)
      : ControlPeer(edit, new ModelLineEdit(edit, parent)), edit_(edit) {
    auto* w = lineEdit();
    w->setFrame(false);
    // The text keeps clear of the line around it.
    w->setTextMargins(1, 1, 1, 1);
    // The model decides how long a text may be: Qt's own limit of 32,767 would cut a longer
    // one that the settings file gave, and the next edit would lose the rest.
    w->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& t) { userEdited(t); });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = lineEdit();
    if (what == Prop::Caption || what == Prop::Text) {
      const QString text = ToQt(edit_.Text());
      if (w->text() != text) w->setText(text);
    } else if (what == Prop::Selection) {
      showSelection();
    } else if (what == Prop::ReadOnly) {
      w->setReadOnly(edit_.ReadOnly());
    }
  }

 private:
  ModelLineEdit* lineEdit() const { return static_cast<ModelLineEdit*>(widget()); }

  void showSelection() {
    auto* w = lineEdit();
    if (w->copyingSelection()) return;
    const auto [from, to] = ui::SelectionInUtf16(edit_, Utf16(w->text()));
    const int shownFrom = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
    const int shownTo = w->hasSelectedText() ? w->selectionEnd() : shownFrom;
    // A selection shown already keeps its direction.
    if (from == shownFrom && to == shownTo) return;
    if (from == to) {
      w->setCursorPosition(from);
    } else {
      w->setSelection(from, to - from);
    }
  }

  // The widget edited its text itself: Delete, cut, undo, or a paste that came another way
  // than the keyboard (the context menu, the middle button, a drop, an input method). What it
  // removed is removed in the model as well; what it put in is typed there, over what it
  // replaced, so the key filter and the length limit see every character the user adds.
  void userEdited(const QString& now) {
    auto* w = lineEdit();
    const QString before = ToQt(edit_.Text());
    const ui::TextChange change = ui::FindTextChange(Utf16(before), Utf16(now));
    const QString inserted =
        now.mid(static_cast<qsizetype>(change.at), static_cast<qsizetype>(change.inserted));
    if (inserted.isEmpty()) {
      userInput(
          [&] {
            edit_.SetText(FromQt(now));
            w->selectionToModel();
          },
          Prop::Text);
      return;
    }
    changed(Prop::Text);
    const auto at = static_cast<int>(change.at);
    if (change.removed == 0) {
      w->setCursorPosition(at);
    } else {
      w->setSelection(at, static_cast<int>(change.removed));
    }
    w->toModel([&] { edit_.PasteText(FromQt(inserted)); });
  }

  ui::TEdit& edit_;
};

class MemoPeer final : public ControlPeer {
 public:
  MemoPeer(ui::TMemo& memo, QWidget* parent)
      : ControlPeer(memo, new QPlainTextEdit(parent)), memo_(memo) {
    auto* w = editor();
    // Flat, with a thin line instead of a sunken frame, as the edits are.
    w->setFrameShape(QFrame::NoFrame);
    w->setStyleSheet("QPlainTextEdit { border: 1px solid palette(mid); }");
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] {
      userInput([this] { memo_.SetText(FromQt(editor()->toPlainText())); }, Prop::Text);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = editor();
    if (what == Prop::Caption || what == Prop::Text) {
      const QString text = ToQt(memo_.Text());
      if (w->toPlainText() != text) w->setPlainText(text);
    }
    if (what == Prop::ReadOnly) w->setReadOnly(memo_.ReadOnly());
    if (what == Prop::Font || what == Prop::Transparent) {
      // The text's background is the memo's own colour, whichever it is.
      QPalette palette = w->palette();
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ColorOf(memo_.Color(), group));
      }
      w->setPalette(palette);
    }
    if (what == Prop::ScrollBars) {
      using S = ui::TScrollStyle;
      const S bars = memo_.ScrollBars();
      const auto policy = [](bool shown) {
        return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
      };
      w->setVerticalScrollBarPolicy(policy(bars == S::ssVertical || bars == S::ssBoth));
      w->setHorizontalScrollBarPolicy(policy(bars == S::ssHorizontal || bars == S::ssBoth));
      // Without a horizontal bar long lines wrap, as in the native control.
      w->setLineWrapMode(bars == S::ssHorizontal || bars == S::ssBoth
                             ? QPlainTextEdit::NoWrap
                             : QPlainTextEdit::WidgetWidth);
    }
  }

 private:
  QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(widget()); }
  ui::TMemo& memo_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeEditPeer(ui::TEdit& edit, QWidget* parent) {
  return std::make_unique<EditPeer>(edit, parent);
}

std::unique_ptr<ControlPeer> MakeMemoPeer(ui::TMemo& memo, QWidget* parent) {
  return std::make_unique<MemoPeer>(memo, parent);
}

}  // namespace qtbackend
