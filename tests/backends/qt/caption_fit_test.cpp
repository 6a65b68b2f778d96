// SPDX-License-Identifier: MIT
// Every language's captions in the main window on the Qt backend: each text fits the place the
// component table gives its control, measured with the widget's own font and style, and every
// character has a glyph in some installed font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextLayout>
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "app/main.h"
#include "qt_fixture.h"
#include "settings/captions.h"

namespace {

// The English and Russian texts are kept word for word; those their controls do not hold stay
// as they are.
const std::set<std::pair<std::string, std::string>> kKeptOverflows = {
    // "Интерфейс:" before the language list, 7 px wider than the label's 62.
    {"Русский", "optionslnglbl"},
};

class CaptionFitTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<Tmainform>();
    form->Show();
    Settle();
    // A part of the window gets its widgets when it first shows: every mode, then the settings
    // panel (a change of mode closes it) with each of its pages, in the alarm mode, which
    // shows the alarm priority there.
    for (int mode : {2, 0, 1}) {
      app->HandleEvent([this, mode] { form->timerlist->UserSelect(mode); });
      Settle();
    }
    app->HandleEvent([this] { form->optionsbtn->Click(); });
    for (int page = 0; page < static_cast<int>(form->settingspgs->Pages().size()); ++page) {
      app->HandleEvent([this, page] { form->settingspgs->SetActivePageIndex(page); });
      Settle();
    }
  }

  // The text a widget shows, with the marks of its accelerator.
  static QString Shown(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    ADD_FAILURE() << "no text for a " << widget->metaObject()->className();
    return {};
  }

  // The room a text lacks in its control's widget, in pixels; 0 or less when it fits.
  static int Overflow(QWidget* widget, const QString& text) {
    QStyle* style = widget->style();
    const QFontMetrics metrics(widget->font());
    // A label shows its text as it is; the others take "&" as the mark of an accelerator.
    const int textWidth = qobject_cast<QLabel*>(widget)
                              ? metrics.horizontalAdvance(text)
                              : metrics.size(Qt::TextShowMnemonic, text).width();
    if (qobject_cast<QCheckBox*>(widget)) {
      return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget) + textWidth -
             widget->width();
    }
    if (qobject_cast<QRadioButton*>(widget)) {
      return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget) + textWidth -
             widget->width();
    }
    if (qobject_cast<QPushButton*>(widget)) {
      // The margins the style gives a button around its text.
      return textWidth + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) +
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget) -
             widget->width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = text;
      option.textAlignment = group->alignment();
      option.lineWidth = 1;
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect title =
          style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      const QRect frame =
          style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
      return title.right() - frame.right();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      const QRect room = label->contentsRect();
      if (!label->wordWrap()) return textWidth - room.width();
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
      return std::max(wrapped.width() - room.width(), wrapped.height() - room.height());
    }
    ADD_FAILURE() << "no measure for a " << widget->metaObject()->className();
    return 0;
  }

  // The characters of a text that no font shows: those Qt lays out with no glyph, in the
  // font Qt falls back to for them where the widget's own has none.
  static QString Unshown(const QString& text, const QFont& font) {
    QString unshown;
    for (const QChar c : text) {
      if (c.isSpace() || c.isSurrogate() || unshown.contains(c)) continue;
      QTextLayout layout(QString(c), font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0)) unshown += c;
      }
    }
    return unshown;
  }

  // Fails with the language, the control and its text when the text needs more room than the
  // control has, unless it is a kept text that is known not to fit; keeps the characters
  // that no font shows for the language's one report of them.
  void Check(const std::string& language, const std::string& control, QWidget* widget,
             const QString& text, QString& unshown) {
    const QString drawn = qobject_cast<QLabel*>(widget) ? text : QString(text).remove('&');
    for (const QChar c : Unshown(drawn, widget->font())) {
      if (!unshown.contains(c)) unshown += c;
    }
    const int overflow = Overflow(widget, text);
    if (overflow > 0 && !kKeptOverflows.contains({language, control})) {
      ADD_FAILURE() << language << ", " << control << ": '" << text.toStdString() << "' needs "
                    << overflow << " px more than the control has";
    }
  }

  Tmainform* form = nullptr;
};

TEST_F(CaptionFitTest, EveryLanguagesCaptionsFitTheirControls) {
  for (std::size_t index = 0; index < settings::kLanguages.size(); ++index) {
    app->HandleEvent([&] { form->optionslnglist->UserSelect(static_cast<int>(index)); });
    Settle();
    const std::string language = settings::kLanguages[index]->name.c_str();
    QString unshown;
    for (const captions::Step& step : captions::kCaptionTable) {
      auto* control = dynamic_cast<ui::TControl*>(form->FindComponent(step.target));
      // The pages are measured together as their row of tabs.
      if (!control || dynamic_cast<ui::TTabSheet*>(control)) continue;
      QWidget* widget = Widget(control);
      ASSERT_NE(widget, nullptr) << step.target << " has no widget";
      Check(language, step.target, widget, Shown(widget), unshown);
    }

    auto* tabs = Widget(form->settingspgs)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QString captions;
    for (int i = 0; i < tabs->count(); ++i) {
      captions += (i ? " | " : "") + tabs->tabText(i);
      unshown += Unshown(QString(tabs->tabText(i)).remove('&'), tabs->font());
    }
    // The tabs stand in one row, each as wide as the style makes it for its caption.
    const int tabsOverflow = tabs->sizeHint().width() - tabs->width();
    if (tabsOverflow > 0 && !kKeptOverflows.contains({language, "settingspgs"})) {
      ADD_FAILURE() << language << ", settingspgs: the tabs '" << captions.toStdString()
                    << "' need " << tabsOverflow << " px more than the row has";
    }

    // The uptime line of the stop-watch, made of the language's words, after 99 days.
    const settings::LanguageStrings& words = form->languages->Strings();
    const std::string uptime = words.UptimeLabelText + "99" + words.DaySuffix + "23" +
                               words.HourSuffix + "59" + words.MinuteSuffix + "59" +
                               words.SecondSuffix;
    Check(language, "windownslbl", Widget(form->windownslbl), QString::fromStdString(uptime),
          unshown);

    EXPECT_TRUE(unshown.isEmpty())
        << language << ": no installed font has a glyph for '" << unshown.toStdString()
        << "'; the tests need a font for every language (./dev installs them)";
  }

  // The language list shows each language in its own name.
  auto* list = DropDown(form->optionslnglist);
  QStyleOptionComboBox option;
  list->initStyleOption(&option);
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
  for (int i = 0; i < list->count(); ++i) {
    const QString name = list->itemText(i);
    EXPECT_EQ(Unshown(name, list->font()).toStdString(), "") << name.toStdString();
    EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(name), field.width())
        << "optionslnglist: " << name.toStdString();
  }
}

}  // namespace
