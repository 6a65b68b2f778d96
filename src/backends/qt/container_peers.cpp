// SPDX-License-Identifier: MIT
// The peers of the controls that hold others: group boxes, panels, page controls and their pages.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QVariant>
#include <algorithm>
#include <functional>

#include "backends/qt/control_peer.h"
#include "backends/qt/widget_style.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

// A group box whose frame is drawn here under Fusion. Fusion draws the frame from a PNG picture
// of its resources, opened by a reader free to choose the format: the first group box painted
// loaded every image-format plugin (GIF, ICO, JPEG with libjpeg) and the PNG library, with
// their memory, at every start. A frame of the same look is drawn here; the style draws the
// title.
class FramedGroupBox final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
      QGroupBox::paintEvent(event);
      return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    // Fusion leaves 3 pixels above the frame, and the title's height besides when there is one.
    int top = 3;
    if (isCheckable() || !title().isEmpty()) {
      top += std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                      option.fontMetrics.height());
    }
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    DrawGroupFrame(painter, frame.adjusted(0, top, 0, 0), palette().color(backgroundRole()));
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
  }

 private:
  // A one-pixel line of a faint grey whose corner pixels are left out, a fainter line inside
  // it, and a barely darkened face; the line runs one pixel in from the top and left edges and
  // on the right and bottom ones. The colours are blended with the face here and drawn opaque:
  // Qt's raster engine hands a translucent fill of more than 96 lines to a pool of threads it
  // starts for it, each with its stack and allocation arena, for a frame of a few hundred
  // pixels.
  static void DrawGroupFrame(QPainter& painter, const QRect& rect, const QColor& face) {
    const QColor line = Over(face, QColor(0x75, 0x75, 0x75), 0x32);
    const QColor shade = Over(face, Qt::black, 7);
    const QColor inside = Over(face, Qt::black, 3);
    const int l = rect.left() + 1, t = rect.top() + 1, r = rect.right(), b = rect.bottom();
    if (r - l < 4 || b - t < 4) return;
    painter.fillRect(QRect(QPoint(l + 1, t), QPoint(r - 1, t)), line);
    painter.fillRect(QRect(QPoint(l + 1, b), QPoint(r - 1, b)), line);
    painter.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), line);
    painter.fillRect(QRect(QPoint(r, t + 1), QPoint(r, b - 1)), line);
    painter.fillRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 1, t + 1)), shade);
    painter.fillRect(QRect(QPoint(l + 1, b - 1), QPoint(r - 1, b - 1)), shade);
    painter.fillRect(QRect(QPoint(l + 1, t + 2), QPoint(l + 1, b - 2)), shade);
    painter.fillRect(QRect(QPoint(r - 1, t + 2), QPoint(r - 1, b - 2)), shade);
    painter.fillRect(QRect(QPoint(l + 2, t + 2), QPoint(r - 2, b - 2)), inside);
  }

  // The colour of a pixel of the given colour and alpha drawn over an opaque one.
  static QColor Over(const QColor& under, const QColor& over, int alpha) {
    const auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                  mix(under.blue(), over.blue()));
  }
};

class GroupBoxPeer final : public ControlPeer {
 public:
  GroupBoxPeer(ui::TGroupBox& group, QWidget* parent)
      : ControlPeer(group, new FramedGroupBox(parent)), group_(group) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) static_cast<QGroupBox*>(widget())->setTitle(ToQt(group_.Caption()));
  }

 private:
  ui::TGroupBox& group_;
};

// A raised frame with its caption in the middle; the controls inside are its children.
class PanelPeer final : public ControlPeer {
 public:
  PanelPeer(ui::TPanel& panel, QWidget* parent)
      : ControlPeer(panel, new QLabel(parent)), panel_(panel) {
    auto* w = static_cast<QLabel*>(widget());
    w->setTextFormat(Qt::PlainText);
    w->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w->setAlignment(Qt::AlignCenter);
  }

 protected:
  bool fillsBackground() const override { return true; }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) static_cast<QLabel*>(widget())->setText(ToQt(panel_.Caption()));
  }

 private:
  ui::TPanel& panel_;
};

// A row of tabs that tells its page control when its tabs change: the row's height follows
// them, also for tabs added while the page control is showing already.
class PageTabBar final : public QTabBar {
 public:
  PageTabBar(QWidget* parent, std::function<void()> changed)
      : QTabBar(parent), changed_(std::move(changed)) {}

 protected:
  void tabLayoutChange() override {
    QTabBar::tabLayoutChange();
    changed_();
  }

 private:
  std::function<void()> changed_;
};

// The application's style with tabs as wide as the system's tab controls make them: the
// caption and six pixels each side. The styles' wider tabs would not leave room for a row of
// four on a page control as narrow as the settings panel.
class NarrowTabStyle final : public QProxyStyle {
 public:
  NarrowTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return kTabPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  static constexpr int kTabPadding = 12;
};

// A row of tabs over a framed pane. The pages are children of the pane's widget at the places
// the model gives them, so a page's controls sit exactly where the model says on every style.
class PageControlWidget final : public QWidget {
 public:
  explicit PageControlWidget(QWidget* parent)
      : QWidget(parent), bar_(new PageTabBar(this, [this] { placeBar(); })) {
    auto* style = new NarrowTabStyle;
    style->setParent(bar_);
    bar_->setStyle(style);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    setFocusPolicy(Qt::TabFocus);
    // The tabs take the focus for the page control, as the native control's do.
    setFocusProxy(bar_);
  }
  QTabBar* tabBar() const { return bar_; }

 protected:
  void resizeEvent(QResizeEvent*) override { placeBar(); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    frame.rect = QRect(0, paneTop(), width(), height() - paneTop());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
  }

 private:
  // The tabs stand on the pane's upper edge; the pages begin below the row of tabs.
  int paneTop() const { return bar_->geometry().bottom() + 1 - overlap(); }
  int overlap() const { return style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this); }
  void placeBar() {
    const int height = std::min(bar_->sizeHint().height(), ui::TPageControl::kTabRowHeight);
    bar_->setGeometry(2, 0, std::max(0, width() - 4), height);
    bar_->raise();
  }

  QTabBar* bar_;
};

class PageControlPeer final : public ControlPeer {
 public:
  PageControlPeer(ui::TPageControl& pages, QWidget* parent)
      : ControlPeer(pages, new PageControlWidget(parent)), pages_(pages) {
    QTabBar* bar = static_cast<PageControlWidget*>(widget())->tabBar();
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
      userInput([&] { pages_.SetActivePageIndex(index); }, Prop::ActivePage);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    QTabBar* bar = static_cast<PageControlWidget*>(widget())->tabBar();
    if (what == Prop::ActivePage) {
      const QSignalBlocker block(bar);
      bar->setCurrentIndex(pages_.ActivePageIndex());
    }
    // Hover effects are what hot tracking shows.
    if (what == Prop::HotTrack) bar->setAttribute(Qt::WA_Hover, pages_.HotTrack());
  }

 private:
  ui::TPageControl& pages_;
};

// A page of a page control: a plain container shown while it is the active page, with a tab
// of its own on the page control's row.
class TabSheetPeer final : public ControlPeer {
 public:
  TabSheetPeer(ui::TTabSheet& sheet, QWidget* parent)
      : ControlPeer(sheet, new QWidget(parent)), sheet_(sheet) {
    if (auto* pages = dynamic_cast<PageControlWidget*>(parent)) {
      bar_ = pages->tabBar();
      const QSignalBlocker block(bar_);
      // The tab knows its page, so it is found again whatever the order pages go in.
      bar_->setTabData(bar_->addTab(QString()),
                       QVariant::fromValue(reinterpret_cast<quintptr>(this)));
      if (auto* control = dynamic_cast<ui::TPageControl*>(sheet.Parent())) {
        bar_->setCurrentIndex(control->ActivePageIndex());
      }
    }
  }
  ~TabSheetPeer() override {
    if (!bar_) return;
    const QSignalBlocker block(bar_);
    bar_->removeTab(tabIndex());
  }
  TabSheetPeer(const TabSheetPeer&) = delete;
  TabSheetPeer& operator=(const TabSheetPeer&) = delete;

 protected:
  void apply(Prop what) override {
    if (what == Prop::Visible) {
      widget()->setVisible(sheet_.Visible() && sheet_.IsActivePage());
      return;
    }
    ControlPeer::apply(what);
    if (what == Prop::Caption && bar_) {
      // Tab captions take accelerator marks like buttons do.
      bar_->setTabText(tabIndex(), ToQt(sheet_.Caption()));
    }
  }

 private:
  // Found through the tab's own record: while the form is taken down the page control may
  // already be gone.
  int tabIndex() const {
    for (int i = 0; i < bar_->count(); ++i) {
      if (bar_->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(this)) return i;
    }
    return -1;
  }

  ui::TTabSheet& sheet_;
  QPointer<QTabBar> bar_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeGroupBoxPeer(ui::TGroupBox& group, QWidget* parent) {
  return std::make_unique<GroupBoxPeer>(group, parent);
}

std::unique_ptr<ControlPeer> MakePanelPeer(ui::TPanel& panel, QWidget* parent) {
  return std::make_unique<PanelPeer>(panel, parent);
}

std::unique_ptr<ControlPeer> MakePageControlPeer(ui::TPageControl& pages, QWidget* parent) {
  return std::make_unique<PageControlPeer>(pages, parent);
}

std::unique_ptr<ControlPeer> MakeTabSheetPeer(ui::TTabSheet& sheet, QWidget* parent) {
  return std::make_unique<TabSheetPeer>(sheet, parent);
}

}  // namespace qtbackend
