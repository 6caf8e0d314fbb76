#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <algorithm>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/property_chart.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/screen.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Every registered window, opened in the main window at 1600 x 1000 (or
// maximised on a screen of 1366 x 768) and calculated on valid inputs,
// shows its grid headers, the items of its lists and the titles of its
// charts whole at the size its layout gives them: a text wider than its
// place is cut or elided, whatever the font.

namespace {

// The texts of a header that its sections cannot hold: each text, wrapped
// at its blanks where the header wraps, stands in its section's label area.
QStringList cutHeaders(const QHeaderView* h, const QString& where) {
  QStringList out;
  if (h->isHidden() || !h->model()) return out;
  const bool wraps = (h->defaultAlignment() & Qt::TextWordWrap) && h->textElideMode() == Qt::ElideNone;
  const QFontMetrics fm(h->font());
  for (int i = 0; i < h->count(); ++i) {
    if (h->isSectionHidden(i)) continue;
    const QString text = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.section = i;
    opt.text = text;
    opt.rect = h->orientation() == Qt::Horizontal ? QRect(0, 0, h->sectionSize(i), h->height())
                                                  : QRect(0, 0, h->width(), h->sectionSize(i));
    const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
    const QRect need = wraps ? fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text)
                             : fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text);
    // A word wider than its section stands out of a wrapped text's box too.
    int widest = need.width();
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, fm.horizontalAdvance(word));
    if (widest > room.width() + 1 || need.height() > room.height() + 1)
      out << QStringLiteral("%1 header \"%2\" (%3 x %4 of %5 x %6)")
                 .arg(where, text)
                 .arg(room.width())
                 .arg(room.height())
                 .arg(widest)
                 .arg(need.height());
  }
  return out;
}

// The cells of a grid whose texts their columns cannot hold, and columns
// beyond a view that cannot be scrolled to them.
QStringList cutCells(const QTableView* t) {
  QStringList out;
  const QAbstractItemModel* m = t->model();
  if (!m) return out;
  const int pad = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
  const int rows = std::min(m->rowCount(), 400);
  for (int c = 0; c < m->columnCount(); ++c) {
    if (t->isColumnHidden(c)) continue;
    int widest = 0;
    QString text;
    for (int r = 0; r < rows; ++r) {
      const QModelIndex at = m->index(r, c);
      const QString s = m->data(at, Qt::DisplayRole).toString();
      const QVariant font = m->data(at, Qt::FontRole);
      const int wide = QFontMetrics(font.isValid() ? font.value<QFont>() : t->font()).horizontalAdvance(s);
      if (wide > widest) widest = wide, text = s;
    }
    if (widest + pad > t->columnWidth(c) + 1)
      out << QStringLiteral("%1 column %2 cell \"%3\" (%4 of %5)")
                 .arg(t->objectName())
                 .arg(c + 1)
                 .arg(text)
                 .arg(t->columnWidth(c))
                 .arg(widest + pad);
  }
  const QHeaderView* h = t->horizontalHeader();
  int total = 0;
  for (int c = 0; c < h->count(); ++c)
    if (!h->isSectionHidden(c)) total += h->sectionSize(c);
  if (total > t->viewport()->width() + 1 && t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
    out << QStringLiteral("%1 columns beyond the view (%2 of %3)").arg(t->objectName()).arg(t->viewport()->width()).arg(total);
  return out;
}

// A closed list as it draws itself at `width`, showing `text`.
QImage drawnList(const QComboBox* c, int width, const QString& text) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.rect = QRect(0, 0, width, c->height());
  opt.editable = false;
  opt.frame = c->hasFrame();
  opt.currentText = text;
  opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  QImage image(opt.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(c->font());
  painter.setPen(c->palette().color(QPalette::Text));
  c->style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, c);
  c->style()->drawControl(QStyle::CE_ComboBoxLabel, &opt, &painter, c);
  return image;
}

// How many pixels the text puts on a closed list at `width`.
int inkOf(const QComboBox* c, int width, const QString& text) {
  const QImage shown = drawnList(c, width, text);
  const QImage empty = drawnList(c, width, QString());
  int ink = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) ink += shown.pixel(x, y) != empty.pixel(x, y);
  return ink;
}

// The items of a list that its box cannot show whole when chosen.  A closed
// list the user cannot type into draws its chosen item as the style draws
// it: at the list's width the item's text puts as many pixels on it as on
// a list far wider (its current item, and its longest items, which any
// other item fits within).  An editable list shows its text in a line edit
// with margins of its own.
QStringList cutItems(const QComboBox* c) {
  QStringList out;
  const QFontMetrics fm(c->font());
  if (c->isEditable()) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = true;
    opt.frame = c->hasFrame();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    for (int i = 0; i < c->count(); ++i) {
      const QString text = c->itemText(i);
      const int need = fm.horizontalAdvance(text) + 6;
      if (need > field.width())
        out << QStringLiteral("%1 item \"%2\" (%3 of %4)").arg(c->objectName(), text).arg(field.width()).arg(need);
    }
    return out;
  }
  QStringList texts;
  for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
  std::stable_sort(texts.begin(), texts.end(), [&fm](const QString& a, const QString& b) {
    return fm.boundingRect(a).right() > fm.boundingRect(b).right();
  });
  texts = texts.mid(0, 3);
  if (!c->currentText().isEmpty() && !texts.contains(c->currentText())) texts << c->currentText();
  for (const QString& text : texts) {
    const int whole = inkOf(c, c->width() + 400, text);
    const int shown = inkOf(c, c->width(), text);
    if (shown != whole)
      out << QStringLiteral("%1 item \"%2\" (%3 of its %4 pixels at %5 wide)")
                 .arg(c->objectName(), text)
                 .arg(shown)
                 .arg(whole)
                 .arg(c->width());
  }
  return out;
}

// The titles of a chart (main, axes, legend) that its scene does not show
// whole: the chart elides what has no room.
QStringList cutTitles(QChartView* v) {
  QStringList wanted;
  QChart* chart = v->chart();
  if (!wholeTitle(chart).isEmpty()) wanted << wholeTitle(chart);
  for (QAbstractAxis* a : chart->axes())
    if (a->isVisible() && a->isTitleVisible() && !wholeAxisTitle(a).isEmpty()) wanted << wholeAxisTitle(a);
  if (chart->legend()->isVisible())
    for (QLegendMarker* m : chart->legend()->markers())
      if (m->isVisible() && !m->label().isEmpty()) wanted << m->label();
  // A chart shows its texts as rich text, where blanks gather.
  QStringList shown;
  for (QGraphicsItem* item : v->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible()) shown << t->toPlainText().simplified();
  QStringList out;
  for (const QString& w : wanted)
    if (!shown.contains(w.simplified())) out << QStringLiteral("%1 title \"%2\"").arg(v->objectName(), w);
  return out;
}

// The tab pages of a window, each with the tab control that shows it.
QList<QPair<QTabWidget*, int>> pagesOf(QWidget* w) {
  QList<QPair<QTabWidget*, int>> out;
  for (QTabWidget* t : w->findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      if (t->isTabEnabled(i)) out << qMakePair(t, i);
  return out;
}

QStringList cutTexts(QWidget* w) {
  QStringList out;
  for (QTableView* t : w->findChildren<QTableView*>()) {
    if (!t->isVisible()) continue;
    out << cutHeaders(t->horizontalHeader(), t->objectName()) << cutHeaders(t->verticalHeader(), t->objectName())
        << cutCells(t);
  }
  for (QComboBox* c : w->findChildren<QComboBox*>())
    if (c->isVisible()) out << cutItems(c);
  for (QChartView* v : w->findChildren<QChartView*>())
    if (v->isVisible()) out << cutTitles(v);
  return out;
}

// The main window's size and the screen's.
struct Screen {
  const char* name;
  QSize main;
  QSize screen;
};

class WholeTexts : public test::MainWindowTest, public ::testing::WithParamInterface<Screen> {
 protected:
  test::ScreenServices services;

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    main.resize(GetParam().main);
    main.show();
    services.screen = GetParam().screen;
    Services::install(&services);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Services::install(&test::services());
  }
};

}  // namespace

// At 1366 x 768 the larger windows are cut to the area and scroll: their
// texts still show whole in the places their layouts give them.
INSTANTIATE_TEST_SUITE_P(Screens, WholeTexts,
                         ::testing::Values(Screen{"Large", QSize(1600, 1000), QSize(1280, 1024)},
                                           Screen{"Small", test::maximisedSize(QSize(1366, 768)), QSize(1366, 768)}),
                         [](const ::testing::TestParamInfo<Screen>& at) { return std::string(at.param.name); });

TEST_P(WholeTexts, EveryHeaderListItemAndChartTitleShowsWhole) {
  int windows = 0;
  for (const QString& name : test::windowNames()) {
    for (const char* units : {"English", "Metric"}) {
      main.area()->closeAllSubWindows();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      UnitSystem = QString::fromLatin1(units);
      QWidget* w = showWindow(name);
      if (!w) continue;
      ++windows;
      SCOPED_TRACE((name + QLatin1Char(' ') + QLatin1String(units)).toStdString());
      if (!test::calculateButtons(w).isEmpty()) {
        test::enterValidInputs(w, UnitSystem);
        test::pressCalculateFirstTime(w, services);
      }
      QStringList cut;
      const QList<QPair<QTabWidget*, int>> pages = pagesOf(w);
      auto look = [&] {
        QApplication::processEvents();
        for (const QString& c : cutTexts(w))
          if (!cut.contains(c)) cut << c;
      };
      look();
      for (const auto& [tabs, page] : pages) {
        tabs->setCurrentIndex(page);
        look();
      }
      EXPECT_EQ(cut.join(QStringLiteral("\n")).toStdString(), "");
    }
  }
  EXPECT_GT(windows, 100);
}
