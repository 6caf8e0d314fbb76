#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QAbstractTextDocumentLayout>
#include <QAbstractButton>
#include <QCategoryAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/main_window.hpp"
#include "app/tool_dispatch.hpp"
#include "common/globals.hpp"
#include "common/focus_chain.hpp"
#include "common/layout_holding.hpp"
#include "common/window_registry.hpp"
#include "common/window_scroller.hpp"
#include "frame/calc_window.hpp"
#include "frame/property_chart.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/screen.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The named controls a user reads or types into that show in the window.
QList<QWidget*> shownControls(QWidget* content) {
  QList<QWidget*> out;
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<QTabBar*>(w->parentWidget())) continue;  // the tab bar's own scroll buttons
    const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w);
    if (control && w->isVisibleTo(content) && !w->size().isEmpty()) out << w;
  }
  return out;
}

// The child of `top` that holds w (or w itself).
QWidget* branchOf(QWidget* top, QWidget* w) {
  while (w->parentWidget() && w->parentWidget() != top) w = w->parentWidget();
  return w;
}

// Two panels in the same place, one in front of the other, show one set of
// controls at a time.
bool stacked(QWidget* a, QWidget* b) {
  QWidget* common = a->parentWidget();
  while (common && !common->isAncestorOf(b)) common = common->parentWidget();
  if (!common) return false;
  QWidget* pa = branchOf(common, a);
  QWidget* pb = branchOf(common, b);
  return (pa != a || pb != b) && pa->geometry() == pb->geometry();
}

// Pairs of controls drawn over each other, and controls cut off by the
// contents' edge, as "A / B" and "A cut".  Edges that touch within a pixel
// or two (positions rounded from twips) do not count.
QStringList overlaps(QWidget* content) {
  const QList<QWidget*> controls = shownControls(content);
  QList<QRect> at;
  for (QWidget* c : controls) at << QRect(c->mapTo(content, QPoint(0, 0)), c->size());
  QStringList found;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    if (!content->rect().contains(at[i])) found << controls[i]->objectName() + QStringLiteral(" cut");
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
      const QRect both = at[i] & at[j];
      if (both.width() > 2 && both.height() > 2 && !stacked(controls[i], controls[j])) found << controls[i]->objectName() + QStringLiteral(" / ") + controls[j]->objectName();
    }
  }
  return found;
}

class WindowFrames : public ::testing::Test {
 protected:
  test::ProgramFolder folder;
  Quarvel16Liquid main;

  void SetUp() override {
    main.resize(1600, 1000);
    main.show();
    UnitSystem = QStringLiteral("English");
  }
  void TearDown() override {
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::services().log.clear();
  }
  static QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
};

}  // namespace

// Shrunk far below what its contents need, every window the user can size
// keeps its contents at their layout's size and scrolls them: no two
// controls drawn over each other, none cut off, a scroll bar wherever the
// contents are larger than the frame.
TEST_F(WindowFrames, EveryWindowShrunkKeepsItsLayoutsSizeAndScrolls) {
  int windows = 0;
  for (const QString& name : registeredWindows()) {
    QWidget* w = showWindow(name);
    if (!w) continue;
    // The menus and the splash have no title bar: the user neither sizes nor tiles them.
    if (frameOf(w)->windowFlags() & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint)) {
      closeWindow(name);
      continue;
    }
    QWidget* content = windowContent(w);
    ++windows;
    SCOPED_TRACE(name.toStdString());
    QApplication::processEvents();
    EXPECT_EQ(overlaps(content).join(QStringLiteral(", ")).toStdString(), "") << "as opened";

    frameOf(w)->resize(160, 120);
    QApplication::processEvents();
    EXPECT_GE(content->width(), content->minimumSizeHint().width());
    EXPECT_GE(content->height(), content->hasHeightForWidth() ? content->heightForWidth(content->width())
                                                               : content->minimumSizeHint().height());
    EXPECT_EQ(overlaps(content).join(QStringLiteral(", ")).toStdString(), "") << "shrunk";
    auto* scroller = content->parentWidget() ? qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget())
                                             : nullptr;
    ASSERT_NE(scroller, nullptr) << "the contents do not scroll";
    const QSize seen = scroller->viewport()->size();
    EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), content->width() > seen.width());
    EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), content->height() > seen.height());
    closeWindow(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_GT(windows, 100);
}

// Tiled three at a time, the windows share the area without a control drawn
// over another; each frame fills its cell.
// A window opens centred on the screen, or at its left edge where it is
// wider than the screen (the test screen is 1280 pixels wide): never with
// its left part off the screen.
TEST_F(WindowFrames, NoWindowOpensWithItsLeftPartOffTheScreen) {
  for (const QString& name : registeredWindows()) {
    QWidget* w = showWindow(name);
    if (!w || !frameOf(w)) continue;
    EXPECT_GE(frameOf(w)->x(), 0) << name.toStdString() << " " << frameOf(w)->width() << " wide";
    main.area()->closeAllSubWindows();
  }
}

TEST_F(WindowFrames, TiledWindowsKeepTheirControlsApart) {
  const char* const names[] = {"frmLiquid_Highway", "frmDesignPressureLiquid", "frmUnits"};
  for (const char* tool : {"ID_TileHorizontally", "ID_TileVertically"}) {
    SCOPED_TRACE(tool);
    for (const char* name : names) ASSERT_NE(showWindow(QString::fromLatin1(name)), nullptr) << name;
    dispatchTool(&main, QString::fromLatin1(tool));
    QApplication::processEvents();
    const QRect area = main.area()->viewport()->rect();
    for (const char* name : names) {
      QWidget* w = findWindow(QString::fromLatin1(name));
      EXPECT_TRUE(area.contains(frameOf(w)->geometry())) << name;
      EXPECT_EQ(overlaps(windowContent(w)).join(QStringLiteral(", ")).toStdString(), "") << name;
    }
  }
}

namespace {

// A screen of a given size.
// The main window as the program starts it on a screen of 1600 x 1000: its
// menus, toolbar and status bar loaded, maximised.
class WindowsOnTheScreen : public test::MainWindowTest {
 protected:
  explicit WindowsOnTheScreen(QSize screen = QSize(1600, 1000)) : services(screen) {}
  test::ScreenServices services;

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Services::install(&services);
    main.resize(test::maximisedSize(services.screen));
    main.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Services::install(&test::services());
  }

  // Opens the window afresh under `units`, calculates it on its valid
  // inputs and lets its layouts settle as they do when the window is next
  // laid out (a part on a page behind may not have told them yet): the frame
  // grows as they settle, and its scroll bars go once it has.  Null where the
  // window does not open or closes itself.
  QWidget* openWithResults(const QString& name, const char* units) {
    closeAll();
    UnitSystem = QString::fromLatin1(units);
    QPointer<QWidget> w = showWindow(name);
    if (!w) return nullptr;
    QApplication::processEvents();
    test::enterValidInputs(w, QString::fromLatin1(units));
    test::pressCalculateFirstTime(w, services);
    if (!w) return nullptr;
    for (QLayout* l : w->findChildren<QLayout*>()) l->invalidate();
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    return w;
  }

  // Opens the window afresh and calls `look` with each page of its tab
  // controls in front in turn (once, where it has none).
  void onEveryPage(const QString& name, const std::function<void(QWidget* content, const QString& page)>& look) {
    closeAll();
    QWidget* w = showWindow(name);
    if (!w) return;
    QApplication::processEvents();
    QWidget* content = windowContent(w);
    const QList<QTabWidget*> tabs = content->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) look(content, name);
    for (QTabWidget* t : tabs)
      for (int k = 0; k < t->count(); ++k) {
        t->setCurrentIndex(k);
        QApplication::processEvents();
        look(content, QStringLiteral("%1 %2(%3)").arg(name, t->objectName()).arg(k));
      }
  }

  // Opens the windows afresh, in order, then tiles them with the tool (none:
  // as they opened) and lets their layouts settle.
  void showAndTile(const std::vector<const char*>& windows, const char* tool) {
    closeAll();
    for (const char* name : windows) ASSERT_NE(showWindow(QString::fromLatin1(name)), nullptr) << name;
    if (tool) dispatchTool(&main, QString::fromLatin1(tool));
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
  }

  std::string notWhole(QWidget* w);
  void openChartsFromResults(const struct CrossingInputs& crossing, bool firstPage);
  QWidget* calculateCrossing(const struct CrossingInputs& crossing);
};

// A crossing window and the eight charts its Graph buttons open.
const std::vector<const char*> kHighwayAndCharts{"frmLiquid_Highway", "frmKHe_Factor", "frmBe_Factor",
                                                 "frmEe_Factor",      "frmFih_Factor", "frmKHh_Factor",
                                                 "frmGHh_Factor",     "frmKLh_Factor", "frmGLh_Factor"};
const std::vector<const char*> kRailroadAndCharts{"frmLiquid_Railroad", "frmKHe_Factor", "frmBe_Factor",
                                                  "frmEe_Factor",       "frmFir_Factor", "frmKHr_Factor",
                                                  "frmGHr_Factor",      "frmKLr_Factor", "frmGLr_Factor"};

// The window's rectangle of a widget.
QRect placeIn(const QWidget* content, const QWidget* w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); }

}  // namespace

// What keeps an open window from showing whole in the child area of the
// main window: its frame reaching out of the area, or its contents
// scrolling ("" where it shows whole).
std::string WindowsOnTheScreen::notWhole(QWidget* w) {
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  if (!frame) return "no frame";
  std::string faults;
  const QRect area = main.area()->viewport()->rect();
  const QRect at = frame->geometry();
  if (!area.contains(at))
    faults += QStringLiteral("frame %1,%2 %3 x %4 out of %5 x %6; ")
                  .arg(at.x())
                  .arg(at.y())
                  .arg(at.width())
                  .arg(at.height())
                  .arg(area.width())
                  .arg(area.height())
                  .toStdString();
  if (auto* scroller = w->findChild<QScrollArea*>(QStringLiteral("windowScroller"), Qt::FindDirectChildrenOnly)) {
    if (scroller->verticalScrollBar()->isVisible()) faults += "scrolls down; ";
    if (scroller->horizontalScrollBar()->isVisible()) faults += "scrolls across; ";
  }
  return faults;
}

// Every window opens whole in the child area of the main window: its frame
// stands inside the area and its contents need no scroll bar; the title
// bar of a calculation window shows its title.
TEST_F(WindowsOnTheScreen, EveryWindowOpensWholeInsideTheChildArea) {
  int windows = 0;
  for (const char* units : {"English", "Metric"}) {
    for (const QString& name : registeredWindows()) {
      closeAll();
      UnitSystem = QString::fromLatin1(units);
      QWidget* w = showWindow(name);
      if (!w) continue;
      ++windows;
      QApplication::processEvents();
      EXPECT_EQ(notWhole(w), "") << name.toStdString() << " " << units;
      if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
          frame && !frame->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        if (dynamic_cast<CalcWindow*>(w)) {
          EXPECT_FALSE(w->windowTitle().isEmpty()) << name.toStdString();
        }
        EXPECT_EQ(frame->windowTitle(), w->windowTitle()) << name.toStdString();
      }
    }
  }
  EXPECT_GT(windows, 200);
}

// A window stays whole when its results show: a longer result or a grid
// of verdicts makes its frame grow within the area, not its contents
// scroll.
TEST_F(WindowsOnTheScreen, AWindowStaysWholeWhenItsResultsShow) {
  for (const char* units : {"English", "Metric"}) {
    for (const QString& name : test::windowNames()) {
      QWidget* w = openWithResults(name, units);
      if (!w) continue;
      EXPECT_EQ(notWhole(w), "") << name.toStdString() << " " << units;
    }
  }
}

// On a window of pages every button stands in the tab control's frame,
// under the tabs: the window's own row of buttons as the pages' rows.
TEST_F(WindowsOnTheScreen, OnAWindowOfPagesEveryButtonStandsInTheTabFrame) {
  QStringList outside;
  for (const QString& name : registeredWindows())
    onEveryPage(name, [&outside](QWidget* content, const QString& page) {
      auto* tabs = content->findChild<QTabWidget*>();
      auto* pages = tabs ? tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
      if (!pages) return;
      for (QPushButton* b : content->findChildren<QPushButton*>())
        if (b->isVisibleTo(content) && !placeIn(content, pages).contains(placeIn(content, b)))
          outside << page + QLatin1Char(' ') + b->objectName();
    });
  EXPECT_EQ(outside.join(QStringLiteral(", ")).toStdString(), "");
}

// Frames of boxes that stand one under another put their boxes at one x:
// the column after the captions begins at the same place in each.
TEST_F(WindowsOnTheScreen, FramesOfBoxesInAColumnPutTheirBoxesAtOneX) {
  QStringList apart;
  for (const QString& name : registeredWindows())
    onEveryPage(name, [&apart](QWidget* content, const QString& page) {
      // The frames of boxes by the place of their left edge: x of the
      // boxes' column, by frame.
      QMap<QPair<const QWidget*, int>, QList<QPair<QString, int>>> columns;
      for (QGroupBox* f : content->findChildren<QGroupBox*>()) {
        auto* g = qobject_cast<QGridLayout*>(f->layout());
        if (!f->isVisibleTo(content) || !g || g->columnCount() < 2) continue;
        bool boxes = false;
        for (int r = 0; r < g->rowCount() && !boxes; ++r) {
          QLayoutItem* caption = g->itemAtPosition(r, 0);
          QLayoutItem* next = g->itemAtPosition(r, 1);
          boxes = caption && next && caption != next && qobject_cast<QLabel*>(caption->widget()) &&
                  caption->widget()->isVisibleTo(content) && next->widget() &&
                  qobject_cast<QLineEdit*>(next->widget()) &&
                  next->widget()->objectName().startsWith(QLatin1String("Text")) &&
                  !next->widget()->objectName().startsWith(QLatin1String("Text5("));
        }
        if (!boxes) continue;
        const QPoint at = f->mapTo(content, QPoint(0, 0));
        columns[qMakePair(f->parentWidget(), at.x())] << qMakePair(f->objectName(), at.x() + g->cellRect(0, 1).x());
      }
      for (const QList<QPair<QString, int>>& frames : columns) {
        QStringList xs;
        for (const auto& [frame, x] : frames)
          if (std::abs(x - frames.first().second) > 1) xs << frame;
        if (!xs.isEmpty())
          apart << page + QLatin1Char(' ') + frames.first().first + QStringLiteral(" / ") + xs.join(QLatin1Char('/'));
      }
    });
  EXPECT_EQ(apart.join(QStringLiteral(", ")).toStdString(), "");
}

// A grid of results that shows all its rows ends under its last row: no
// empty band.
TEST_F(WindowsOnTheScreen, AGridThatShowsAllItsRowsEndsUnderTheLast) {
  QStringList banded;
  for (const QString& name : registeredWindows())
    onEveryPage(name, [&banded](QWidget* content, const QString& page) {
      for (QTableWidget* t : content->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(content) || !t->model() || t->model()->rowCount() == 0 ||
            t->verticalScrollBar()->isVisible())
          continue;
        const int band = t->viewport()->height() - t->verticalHeader()->length();
        if (band > 1) banded << QStringLiteral("%1 %2 (%3 px)").arg(page, t->objectName()).arg(band);
      }
    });
  EXPECT_EQ(banded.join(QStringLiteral(", ")).toStdString(), "");
}

// A page shorter than its fullest sister still reaches down to its foot:
// its frames grow, their rows spread alike, and no empty band stands
// between the lowest frame and the page's buttons (or its bottom edge).
TEST_F(WindowsOnTheScreen, APageShorterThanItsSisterUsesItsHeight) {
  const struct {
    const char* window;
    int page;
  } pages[] = {{"frmFlumeDesign", 2}, {"frmHDD", 1}, {"frmReinforcementLiquid", 0},
               {"frmReinforcementLiquid", 2}, {"frmMaxPipeSpan", 1}};
  for (const auto& [name, k] : pages) {
    closeAll();
    QWidget* w = showWindow(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    auto* tabs = windowContent(w)->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr) << name;
    tabs->setCurrentIndex(k);
    QApplication::processEvents();
    QWidget* page = tabs->widget(k);
    auto* v = qobject_cast<QBoxLayout*>(page->layout());
    ASSERT_NE(v, nullptr) << name;
    // The page's foot: the top of its buttons, or the bottom of its room.
    int foot = v->contentsRect().bottom() + 1;
    for (int i = 1; i < v->count(); ++i)
      if (!v->itemAt(i)->spacerItem() && !v->itemAt(i)->isEmpty()) foot = std::min(foot, v->itemAt(i)->geometry().top());
    int lowest = 0;
    QList<int> pitches;  // between the boxes of rows that follow each other in a frame
    for (QGroupBox* f : page->findChildren<QGroupBox*>()) {
      if (!f->isVisibleTo(page)) continue;
      lowest = std::max(lowest, placeIn(page, f).bottom() + 1);
      auto* g = qobject_cast<QGridLayout*>(f->layout());
      if (!g) continue;
      // The top of the box of each row of the frame's grid (-1: none).
      QList<int> tops(g->rowCount(), -1);
      for (int at = 0; at < g->count(); ++at) {
        int row = 0, column = 0, rows = 0, columns = 0;
        g->getItemPosition(at, &row, &column, &rows, &columns);
        if (auto* e = qobject_cast<QLineEdit*>(g->itemAt(at)->widget()); e && e->isVisibleTo(page)) tops[row] = e->y();
      }
      QList<int> frame;
      for (qsizetype r = 1; r < tops.size(); ++r)
        if (tops[r] >= 0 && tops[r - 1] >= 0) frame << tops[r] - tops[r - 1];
      if (frame.isEmpty()) continue;
      const auto [least, most] = std::minmax_element(frame.begin(), frame.end());
      EXPECT_LE(*most - *least, 3) << name << " page " << k << " " << f->objectName().toStdString()
                                   << ": its rows spread unevenly";
      pitches << frame;
    }
    EXPECT_LE(foot - lowest, 12) << name << " page " << k << ": the frames end at " << lowest << ", the foot is at " << foot;
    ASSERT_FALSE(pitches.isEmpty()) << name;
    EXPECT_GT(*std::min_element(pitches.begin(), pitches.end()), QLineEdit().sizeHint().height() + 8)
        << name << " page " << k << ": the rows did not spread";
  }
}

// A page of results keeps its layout whether its results stand or not: the
// highway crossing's critical case beside the impact factor keeps its room
// when it is empty, at the window's load and once an input empties it.
TEST_F(WindowsOnTheScreen, APageOfResultsKeepsItsLayoutWithoutThem) {
  QWidget* w = showWindow(QStringLiteral("frmLiquid_Highway"));
  ASSERT_NE(w, nullptr);
  QWidget* content = windowContent(w);
  auto* tabs = content->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  auto type = [w](const char* box, const char* text) {
    w->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
  };
  // Where each named control of the results page stands.
  auto layoutOfResults = [&] {
    tabs->setTabEnabled(2, true);
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    QMap<QString, QRect> at;
    for (QWidget* c : tabs->widget(2)->findChildren<QWidget*>())
      if (!c->objectName().isEmpty() && c->isVisibleTo(content)) at.insert(c->objectName(), placeIn(content, c));
    return at;
  };
  const QMap<QString, QRect> atLoad = layoutOfResults();
  type("Text1(2)", "0.375");
  type("Text1(4)", "52,000");
  type("Text8", "120");
  type("Text3(1)", "14.75");
  test::pick(w, QStringLiteral("cboSoil"), QStringLiteral("Loose sands and gravels"));
  w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
  ASSERT_FALSE(w->findChild<QLabel*>(QStringLiteral("Label8"))->text().isEmpty());
  const QMap<QString, QRect> withResults = layoutOfResults();
  type("Text1(0)", "2000");
  ASSERT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label8"))->text().isEmpty());
  const QMap<QString, QRect> emptied = layoutOfResults();
  for (auto it = withResults.begin(); it != withResults.end(); ++it) {
    EXPECT_EQ(atLoad.value(it.key()), it.value()) << it.key().toStdString() << " moves when the results are written";
    EXPECT_EQ(emptied.value(it.key()), it.value()) << it.key().toStdString() << " moves when the results are emptied";
  }
}

// A symbol before a caption (Kb before "Bending Coefficient") stands just
// left of it, in a column no wider than the symbols, whatever the captions
// of the frames above or below it.
TEST_F(WindowsOnTheScreen, ASymbolStandsJustLeftOfItsCaption) {
  for (const char* name : {"frmTrackLoad", "frmWheelLoad"}) {
    closeAll();
    QWidget* w = showWindow(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    QApplication::processEvents();
    QWidget* content = windowContent(w);
    QList<QLabel*> shown;
    int widest = 0;
    for (QLabel* symbol : content->findChildren<QLabel*>())
      if (symbol->objectName().startsWith(QLatin1String("imgSymbol(")) && symbol->isVisibleTo(content)) {
        shown << symbol;
        widest = std::max(widest, symbol->sizeHint().width());
      }
    int symbols = 0;
    for (QLabel* symbol : shown) {
      const QString n = symbol->objectName();
      EXPECT_LE(symbol->width(), widest + 2) << name << " " << n.toStdString();
      auto* caption = content->findChild<QLabel*>(QStringLiteral("Label1") + n.mid(9));
      ASSERT_NE(caption, nullptr) << n.toStdString();
      const QRect at = placeIn(content, symbol);
      const int ends = symbol->alignment() & Qt::AlignRight ? at.right() + 1 : at.left() + symbol->sizeHint().width();
      const int gap = placeIn(content, caption).left() - ends;
      EXPECT_GE(gap, 0) << name << " " << n.toStdString();
      EXPECT_LE(gap, 12) << name << " " << n.toStdString();
      ++symbols;
    }
    EXPECT_GE(symbols, 3) << name;
  }
}

// The pipe browsers open wide enough for every column of their grids: each
// header shows whole without scrolling.
TEST_F(WindowsOnTheScreen, APipeBrowserShowsEveryColumnWhole) {
  for (const char* name : {"frmAPIDatabase", "frmAPIPEDatabase", "frmASTMDatabase", "frmFiberGlassDatabase"})
    onEveryPage(QString::fromLatin1(name), [](QWidget* content, const QString& page) {
      for (QTableView* t : content->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(content)) continue;
        EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width()) << page.toStdString();
      }
    });
}

namespace {

// What keeps the chart window from showing its chart whole ("" where it
// does): its title, axis titles, every tick and the legend's names whole in
// the scene, the chart and every button in view, nothing to scroll.
std::string chartFaults(QWidget* w) {
  auto* view = w->findChild<QChartView*>(QStringLiteral("Graph1"));
  auto* scroller = w->findChild<QScrollArea*>(QStringLiteral("windowScroller"), Qt::FindDirectChildrenOnly);
  if (!view || !scroller) return "no chart";
  QStringList faults;
  if (scroller->horizontalScrollBar()->isVisible())
    faults << QStringLiteral("scrolls across: %1 in %2, least %3")
                  .arg(scroller->widget()->width())
                  .arg(scroller->viewport()->width())
                  .arg(scroller->widget()->minimumSizeHint().width());
  if (scroller->verticalScrollBar()->isVisible())
    faults << QStringLiteral("scrolls down: %1 in %2, least %3")
                  .arg(scroller->widget()->height())
                  .arg(scroller->viewport()->height())
                  .arg(scroller->widget()->minimumSizeHint().height());
  QChart* chart = view->chart();
  QStringList wanted{wholeTitle(chart)};
  for (QAbstractAxis* a : chart->axes()) {
    wanted << wholeAxisTitle(a);
    if (auto* ticks = qobject_cast<QCategoryAxis*>(a)) {
      if (ticks->categoriesLabels().size() < 2) faults << QStringLiteral("fewer than two ticks: ") + wholeAxisTitle(a);
      wanted << ticks->categoriesLabels();
    }
  }
  for (QLegendMarker* m : chart->legend()->markers())
    if (m->isVisible()) wanted << m->label();
  QStringList shown;
  for (QGraphicsItem* item : view->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible()) shown << t->toPlainText().simplified();
  for (const QString& text : wanted)
    if (!shown.contains(text.simplified())) faults << QStringLiteral("not shown: ") + text;
  if (!scroller->viewport()->rect().contains(placeIn(scroller->viewport(), view)))
    faults << QStringLiteral("chart cut");
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisibleTo(w)) {
      if (!scroller->viewport()->isAncestorOf(b))
        faults << b->objectName() + QStringLiteral(" in the bar");
      else if (!scroller->viewport()->rect().contains(placeIn(scroller->viewport(), b)))
        faults << b->objectName() + QStringLiteral(" out of view");
      if (b->fontMetrics().horizontalAdvance(b->text()) >= b->width())
        faults << b->objectName() + QStringLiteral(" cut");
    }
  return faults.join(QStringLiteral("; ")).toStdString();
}

void expectChartWhole(QWidget* w) { EXPECT_EQ(chartFaults(w), ""); }

}  // namespace

// Tiled side by side with other windows, a chart window shows its chart
// whole: the title on as many lines as its narrower frame needs, the
// legend's names, every tick and the Print button whole, and nothing to
// scroll across; the plot is what shrinks.
TEST_F(WindowsOnTheScreen, AChartTiledSideBySideShowsItsTitleTicksAndButtonsWhole) {
  // Three windows tiled, and one frame narrower than its legend's row needs
  // (the legend stands beside the plot).
  struct Tile {
    std::vector<const char*> windows;
    int narrowedTo;
  };
  const Tile tiles[] = {{{"frmGHh_Factor", "frmDesignPressureLiquid", "frmB31GP"}, 0},
                        {{"frmKHe_Factor", "frmGHh_Factor", "frmLiquid_Highway"}, 0},
                        {{"frmGHh_Factor"}, 440}};
  for (const Tile& tile : tiles) {
    const auto& windows = tile.windows;
    closeAll();
    for (const char* name : windows) ASSERT_NE(showWindow(QString::fromLatin1(name)), nullptr) << name;
    dispatchTool(&main, QStringLiteral("ID_TileVertically"));
    if (tile.narrowedTo > 0) findWindow(QString::fromLatin1(windows.front()))->parentWidget()->resize(tile.narrowedTo, 800);
    QApplication::processEvents();
    for (const char* name : windows) {
      QWidget* w = findWindow(QString::fromLatin1(name));
      if (!w->findChild<QChartView*>(QStringLiteral("Graph1"))) continue;
      SCOPED_TRACE(name);
      expectChartWhole(w);
      if (tile.narrowedTo > 0) {
        EXPECT_EQ(w->findChild<QChartView*>(QStringLiteral("Graph1"))->chart()->legend()->alignment(), Qt::AlignRight)
            << "the legend in its row";
      }
    }
  }
}

// The charts a crossing window's Graph buttons open, tiled either way with
// the crossing window on a screen of 1600 x 1000, each show whole: the
// windows stand in rows (columns) of several, and each chart shrinks its plot.
TEST_F(WindowsOnTheScreen, TheChartsOfACrossingTiledEitherWayShowWhole) {
  const std::vector<const char*>& highway = kHighwayAndCharts;
  const std::vector<const char*>& railroad = kRailroadAndCharts;
  const std::vector<const char*> chartsAlone(highway.begin() + 1, highway.end());
  for (const auto* windows : {&highway, &railroad, &chartsAlone}) {
    for (const char* tool : {"ID_TileHorizontally", "ID_TileVertically"}) {
      SCOPED_TRACE(std::string(windows->front()) + " " + tool);
      showAndTile(*windows, tool);
      if (HasFatalFailure()) return;
      for (const char* name : *windows) {
        QWidget* w = findWindow(QString::fromLatin1(name));
        if (!w->findChild<QChartView*>(QStringLiteral("Graph1"))) continue;
        SCOPED_TRACE(name);
        expectChartWhole(w);
      }
    }
  }
}

namespace {

// A crossing window and what a user types into it before its charts: the
// railroad's with two tracks, so that all ten of its Graph buttons show.
struct CrossingInputs {
  const char* window;
  std::vector<std::pair<const char*, const char*>> boxes;
};
const CrossingInputs kHighwayInputs{"frmLiquid_Highway", {{"Text8", "120"}, {"Text3(1)", "14.75"}}};
const CrossingInputs kRailroadInputs{"frmLiquid_Railroad", {{"Text3(4)", "2"}, {"Text3(0)", "8"}}};

// The Graph buttons of a crossing window, in their order.
QList<QPushButton*> graphButtons(QWidget* crossing) {
  QList<QPushButton*> out;
  for (int k = 0; auto* b = crossing->findChild<QPushButton*>(QStringLiteral("Command7(%1)").arg(k)); ++k) out << b;
  return out;
}

// The frames of the open windows in the order they tile, the active one
// first, each as "x,y w x h".
QStringList framesInTilingOrder(QMdiArea* area) {
  QStringList out;
  for (QMdiSubWindow* s : area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
    const QRect r = s->geometry();
    out.prepend(QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
  }
  return out;
}

// Each Graph button's frame and place beside its factor, as "Command7(k)
// in Frame12 beside Text4(2)": the box of its row, the one nearest it at
// its left and of its height.  With `inContents`, its place in the contents
// too ("at x,y").
QStringList graphButtonPlaces(QWidget* crossing, bool inContents) {
  QStringList out;
  for (QPushButton* b : graphButtons(crossing)) {
    QString beside = QStringLiteral("nothing");
    int nearest = 0;
    for (QLineEdit* e : b->parentWidget()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect box = e->geometry(), button = b->geometry();
      const bool inItsRow = box.top() < button.bottom() && button.top() < box.bottom();
      if (e->isVisibleTo(crossing) && inItsRow && box.right() < button.left() && box.left() >= nearest) {
        nearest = box.left();
        beside = e->objectName();
      }
    }
    QString place = QStringLiteral("%1 in %2 beside %3").arg(b->objectName(), b->parentWidget()->objectName(), beside);
    if (inContents) {
      const QPoint at = b->mapTo(windowContent(crossing), QPoint(0, 0));
      place += QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y());
    }
    out << place;
  }
  return out;
}

}  // namespace

// Opens the crossing window afresh, types its inputs and calculates, so
// that its Results page comes to the front, then opens each of its charts
// with its Graph button there, as a user does.  With `firstPage` the
// crossing's first page is put in front afterwards.
void WindowsOnTheScreen::openChartsFromResults(const CrossingInputs& crossing, bool firstPage) {
  QWidget* w = calculateCrossing(crossing);
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  const QList<QPushButton*> graphs = graphButtons(w);
  ASSERT_GE(graphs.size(), 8);
  for (QPushButton* b : graphs) {
    ASSERT_TRUE(b->isVisibleTo(w)) << b->objectName().toStdString();
    b->click();
  }
  if (firstPage) tabs->setCurrentIndex(0);
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// Opens the crossing window afresh, types its inputs and calculates: its
// Results page comes to the front.  Null where it does not.
QWidget* WindowsOnTheScreen::calculateCrossing(const CrossingInputs& crossing) {
  closeAll();
  UnitSystem = QStringLiteral("English");
  QWidget* w = showWindow(QString::fromLatin1(crossing.window));
  if (!w) return nullptr;
  QApplication::processEvents();
  test::pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  test::pick(w, QStringLiteral("APICombo2"), QStringLiteral("0.375"));
  test::pick(w, QStringLiteral("APICombo4"), QStringLiteral("X52"));
  for (const auto& [box, text] : crossing.boxes)
    w->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
  w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  if (w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex() != 2) {
    ADD_FAILURE() << "no results: " << test::services().log.join(QLatin1Char('\n')).toStdString();
    return nullptr;
  }
  return w;
}

// A crossing window and the charts its Graph buttons open from its Results
// page tile as they do with its first page in front: the same tiles, and
// every chart that shows whole from the first page whole from the Results
// page too; at 1600 x 1000 every chart shows whole.  The crossing window's
// Graph buttons stay beside their factors, its least frame as it was.
TEST_F(WindowsOnTheScreen, ACrossingTilesAlikeFromItsResultsPageAndItsFirstPage) {
  struct Case {
    const CrossingInputs* crossing;
    QSize screen;
    bool everyChartWhole;
  };
  const Case cases[] = {{&kHighwayInputs, {1600, 1000}, true},
                        {&kRailroadInputs, {1600, 1000}, false},
                        {&kHighwayInputs, {1366, 768}, false},
                        {&kRailroadInputs, {1366, 768}, false}};
  for (const Case& c : cases) {
    services.screen = c.screen;
    main.resize(test::maximisedSize(c.screen));
    QApplication::processEvents();
    for (const char* tool : {"ID_TileHorizontally", "ID_TileVertically"}) {
      SCOPED_TRACE(QStringLiteral("%1 at %2 x %3 %4")
                       .arg(QLatin1String(c.crossing->window))
                       .arg(c.screen.width())
                       .arg(c.screen.height())
                       .arg(QLatin1String(tool))
                       .toStdString());
      QStringList tiles[2];
      QMap<QString, std::string> charts[2];
      QSize least[2];
      for (const bool firstPage : {true, false}) {
        openChartsFromResults(*c.crossing, firstPage);
        if (HasFatalFailure()) return;
        QWidget* crossing = findWindow(QString::fromLatin1(c.crossing->window));
        const QStringList graphsBefore = graphButtonPlaces(crossing, false);
        dispatchTool(&main, QString::fromLatin1(tool));
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
        tiles[firstPage] = framesInTilingOrder(main.area());
        EXPECT_EQ(tiles[firstPage].size(), graphButtons(crossing).size() + 1);
        least[firstPage] = leastFrame(qobject_cast<QMdiSubWindow*>(crossing->parentWidget()));
        for (QWidget* w : openWindows())
          if (w != crossing) charts[firstPage][w->objectName()] = chartFaults(w);
        EXPECT_EQ(graphButtonPlaces(crossing, false).join(QLatin1Char('\n')).toStdString(),
                  graphsBefore.join(QLatin1Char('\n')).toStdString());
      }
      EXPECT_EQ(least[false], least[true]);
      EXPECT_EQ(tiles[false].join(QStringLiteral("; ")).toStdString(),
                tiles[true].join(QStringLiteral("; ")).toStdString());
      for (const QString& name : charts[true].keys()) {
        if (charts[true][name].empty() || c.everyChartWhole) {
          EXPECT_EQ(charts[false][name], "") << name.toStdString() << " from the Results page";
        }
        if (c.everyChartWhole) {
          EXPECT_EQ(charts[true][name], "") << name.toStdString() << " from the first page";
        }
      }
    }
  }
}

// Once a crossing window that its tile cut is whole again (cascaded,
// maximised, sized to hold its contents), every button stands where its
// layout places it: its Graph buttons beside their factors, its Save and
// Report in their page's row, and no bar of buttons is left.
TEST_F(WindowsOnTheScreen, ACrossingWholeAgainHasEveryButtonInItsPlace) {
  const std::vector<std::pair<const char*, std::function<void(QMdiSubWindow*)>>> ways{
      {"cascaded", [this](QMdiSubWindow*) { dispatchTool(&main, QStringLiteral("ID_Cascade")); }},
      {"maximised", [](QMdiSubWindow* f) { f->showMaximized(); }},
      {"sized", [](QMdiSubWindow* f) { f->setGeometry(QRect(QPoint(0, 0), f->sizeHint() + QSize(40, 40))); }}};
  for (const auto& [way, makeWhole] : ways) {
    SCOPED_TRACE(way);
    openChartsFromResults(kHighwayInputs, false);
    if (HasFatalFailure()) return;
    QWidget* crossing = findWindow(QString::fromLatin1(kHighwayInputs.window));
    auto* frame = qobject_cast<QMdiSubWindow*>(crossing->parentWidget());
    const QStringList graphs = graphButtonPlaces(crossing, true);
    QStringList buttons;
    for (QPushButton* b : windowContent(crossing)->findChildren<QPushButton*>())
      buttons << b->objectName() + QLatin1Char(' ') + b->parentWidget()->objectName();
    buttons.sort();
    const QList<QWidget*> chain = controlsInLayoutOrder(crossing);
    dispatchTool(&main, QStringLiteral("ID_TileHorizontally"));
    QApplication::processEvents();
    ASSERT_FALSE(notWhole(crossing).empty()) << "the tile cuts the crossing window";
    auto* bar = crossing->findChild<QWidget*>(QStringLiteral("windowButtonBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(test::wholeInView(main.area()->viewport(), crossing->findChild<QPushButton*>(QStringLiteral("Command4"))))
        << "Report in the bar";
    makeWhole(frame);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    EXPECT_EQ(notWhole(crossing), "");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(graphButtonPlaces(crossing, true).join(QLatin1Char('\n')).toStdString(),
              graphs.join(QLatin1Char('\n')).toStdString());
    QStringList after;
    for (QPushButton* b : windowContent(crossing)->findChildren<QPushButton*>())
      after << b->objectName() + QLatin1Char(' ') + b->parentWidget()->objectName();
    after.sort();
    EXPECT_EQ(after, buttons);
    EXPECT_EQ(controlsInLayoutOrder(crossing), chain) << "Tab goes on in the window's order";
    frame->showNormal();
  }
}

// On a screen smaller than the crossing window its Results page keeps each
// Graph button beside its factor, as on a larger screen, while Save and
// Report stand in view.
TEST_F(WindowsOnTheScreen, OnASmallerScreenACrossingKeepsItsGraphButtonsBesideTheirFactors) {
  for (const CrossingInputs* crossing : {&kHighwayInputs, &kRailroadInputs}) {
    SCOPED_TRACE(crossing->window);
    QWidget* w = calculateCrossing(*crossing);
    ASSERT_NE(w, nullptr);
    const QStringList large = graphButtonPlaces(w, false);
    services.screen = QSize(1280, 720);
    main.resize(test::maximisedSize(services.screen));
    QApplication::processEvents();
    w = calculateCrossing(*crossing);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(notWhole(w), "") << "the screen cuts the window";
    EXPECT_EQ(graphButtonPlaces(w, false).join(QLatin1Char('\n')).toStdString(),
              large.join(QLatin1Char('\n')).toStdString());
    for (const char* button : {"Command3", "Command4"})
      EXPECT_TRUE(test::wholeInView(main.area()->viewport(), w->findChild<QPushButton*>(QLatin1String(button))))
          << button;
    services.screen = QSize(1600, 1000);
    main.resize(test::maximisedSize(services.screen));
    QApplication::processEvents();
  }
}

// Lower than its design (tiled one above another), a chart window shows its
// chart whole too: the margins above and below narrow, the legend stands
// beside the plot where the width holds it, an upright axis's title takes
// several lines and its scale a coarser step; the plot is what shrinks.
TEST_F(WindowsOnTheScreen, AChartLowerThanItsDesignShowsItsTitleTicksAndButtonsWhole) {
  struct Frame {
    const char* window;
    QSize size;
  };
  // Three tiled one above another on 1600 x 1000; lower and narrower frames.
  const Frame frames[] = {{"frmKHe_Factor", {1600, 294}}, {"frmGHh_Factor", {1600, 294}},
                          {"frmGLh_Factor", {1600, 294}}, {"frmBe_Factor", {900, 320}},
                          {"frmKHe_Factor", {700, 360}},  {"frmFih_Factor", {700, 360}}};
  for (const Frame& f : frames) {
    closeAll();
    QWidget* w = showWindow(QString::fromLatin1(f.window));
    ASSERT_NE(w, nullptr) << f.window;
    w->parentWidget()->resize(f.size);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    SCOPED_TRACE(std::string(f.window) + " " + std::to_string(f.size.width()) + "x" + std::to_string(f.size.height()));
    expectChartWhole(w);
  }
}

namespace {

// The rectangle a text item's lines take in scene coordinates: the text as
// drawn, without the item's margins nor the room it leaves around its lines.
QRectF linesOf(const QGraphicsTextItem* t) {
  QRectF lines;
  const QTextDocument* doc = t->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    if (!l || b.text().trimmed().isEmpty()) continue;
    // Where the block stands in the document, also in a frame or a cell.
    const QPointF at = doc->documentLayout()->blockBoundingRect(b).topLeft();
    for (int i = 0; i < l->lineCount(); ++i) lines |= l->lineAt(i).naturalTextRect().translated(at);
  }
  return t->mapRectToScene(lines);
}

// The chart's title as its scene draws it (null where none shows).
QGraphicsTextItem* titleItemOf(QChartView* view) {
  const QString title = wholeTitle(view->chart()).simplified();
  for (QGraphicsItem* item : view->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible() && t->toPlainText().simplified() == title)
      return t;
  return nullptr;
}

// The topmost label of the chart's upright scales (null where none shows).
QGraphicsTextItem* topScaleLabelOf(QChartView* view) {
  QStringList labels;
  for (QAbstractAxis* a : view->chart()->axes(Qt::Vertical))
    if (auto* ticks = qobject_cast<QCategoryAxis*>(a)) labels << ticks->categoriesLabels();
  QGraphicsTextItem* top = nullptr;
  for (QGraphicsItem* item : view->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        t && t->isVisible() && labels.contains(t->toPlainText()) &&
        (!top || t->sceneBoundingRect().top() < top->sceneBoundingRect().top()))
      top = t;
  return top;
}

// Whether the rectangle `r` of w (in w's coordinates) shows whole in `view`,
// one of w's ancestors: every widget from w up to `view` holds it.
bool shownWhole(const QWidget* view, const QWidget* w, const QRect& r) {
  if (!w->isVisible() || r.isEmpty()) return false;
  const QRect at(w->mapTo(view, r.topLeft()), r.size());
  for (const QWidget* p = w; p; p = p == view ? nullptr : p->parentWidget())
    if (!test::rectIn(view, p).contains(at)) return false;
  return true;
}

}  // namespace

// The plot of a chart starts below its title's last line, tiled or not:
// the topmost label of its upright scale (which stands half its height
// above the plot) is parted from the title by a clear gap, also where no
// legend row stands between them.
TEST_F(WindowsOnTheScreen, AChartsTitleStandsClearOfItsScale) {
  const std::vector<const char*>& highway = kHighwayAndCharts;
  const std::vector<const char*>& railroad = kRailroadAndCharts;
  const std::vector<const char*> alone{"frmKHe_Factor"};
  const std::vector<const char*> three{"frmLiquid_Highway", "frmGHh_Factor", "frmKHe_Factor"};
  // On 1600 x 1000: a chart as it opens, nine windows tiled three by three,
  // three tiled one above another.
  const struct {
    const std::vector<const char*>* windows;
    QSize tile;  // none: as opened
  } cases[] = {{&alone, {}}, {&highway, {533, 294}}, {&railroad, {533, 294}}, {&three, {1600, 294}}};
  constexpr int kClearGap = 4;
  for (const auto& [windows, tile] : cases) {
    showAndTile(*windows, tile.isValid() ? "ID_TileHorizontally" : nullptr);
    if (HasFatalFailure()) return;
    for (const char* name : *windows) {
      QWidget* w = findWindow(QString::fromLatin1(name));
      auto* view = w->findChild<QChartView*>(QStringLiteral("Graph1"));
      if (!view) continue;
      const QSize frame = w->parentWidget()->size();
      SCOPED_TRACE(std::string(name) + " " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()));
      if (tile.isValid()) {
        ASSERT_LE(std::abs(frame.width() - tile.width()), 1);
        ASSERT_LE(std::abs(frame.height() - tile.height()), 1);
      }
      const QGraphicsTextItem* title = titleItemOf(view);
      const QGraphicsTextItem* label = topScaleLabelOf(view);
      ASSERT_TRUE(title && label);
      const QRectF above = linesOf(title), below = linesOf(label);
      EXPECT_GE(below.top() - above.bottom(), kClearGap)
          << "title's last line ends at " << above.bottom() << ", \"" << label->toPlainText().toStdString()
          << "\" starts at " << below.top();
    }
  }
}

// Where no tiling shows every window whole (many windows on a small
// screen), the windows tile in a grid as near square as the area allows,
// Tile Horizontally row by row and Tile Vertically column by column (a line
// with fewer windows first), each window in view with its Print button and
// its chart's title, and no tile smaller than its window's least frame: its
// title bar and the first row of its contents.
TEST_F(WindowsOnTheScreen, ManyWindowsTileNearSquareWhereNoTilingShowsThemWhole) {
  const std::vector<const char*>& highway = kHighwayAndCharts;
  const std::vector<const char*> railroad{"frmLiquid_Railroad", "frmKHe_Factor", "frmBe_Factor", "frmEe_Factor",
                                          "frmFir_Factor",      "frmKHr_Factor", "frmGHr_Factor", "frmNH_Factor",
                                          "frmKLr_Factor",      "frmGLr_Factor", "frmNL_Factor"};
  const std::vector<const char*> charts{"frmKHe_Factor", "frmBe_Factor",  "frmEe_Factor",  "frmFih_Factor",
                                        "frmFir_Factor", "frmKHh_Factor", "frmGHh_Factor", "frmKLh_Factor",
                                        "frmGLh_Factor", "frmNH_Factor",  "frmKHr_Factor", "frmGHr_Factor",
                                        "frmNL_Factor",  "frmKLr_Factor", "frmGLr_Factor"};
  struct Case {
    const char* what;
    QSize screen;
    const char* tool;
    const std::vector<const char*>* windows;
    std::vector<int> lines;  // the windows of each row (column), top to bottom (left to right)
    QSize tile;              // the tiles of the fullest line, within a pixel or two
    bool buttonsInView;      // every Print button and chart title in view
  };
  const Case cases[] = {
      {"nine at 1366 x 768", {1366, 768}, "ID_TileHorizontally", &highway, {3, 3, 3}, {455, 216}, true},
      {"nine at 1366 x 768", {1366, 768}, "ID_TileVertically", &highway, {3, 3, 3}, {455, 216}, true},
      {"railroad's eleven at 1600 x 1000", {1600, 1000}, "ID_TileHorizontally", &railroad, {3, 4, 4}, {400, 294}, false},
      {"railroad's eleven at 1600 x 1000", {1600, 1000}, "ID_TileVertically", &railroad, {2, 3, 3, 3}, {400, 294}, false},
      {"fifteen at 800 x 540", {800, 540}, "ID_TileHorizontally", &charts, {5, 5, 5}, {160, 140}, false},
      {"fifteen at 800 x 540", {800, 540}, "ID_TileVertically", &charts, {3, 3, 3, 3, 3}, {160, 140}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.tool);
    closeAll();
    services.screen = c.screen;
    main.resize(test::maximisedSize(c.screen));
    QApplication::processEvents();
    showAndTile(*c.windows, c.tool);
    if (HasFatalFailure()) return;
    const bool horizontally = QLatin1String(c.tool) == QLatin1String("ID_TileHorizontally");
    const QWidget* area = main.area()->viewport();
    // The frames in the order they tile: row by row (column by column).
    QList<QMdiSubWindow*> frames;
    for (const char* name : *c.windows)
      frames << qobject_cast<QMdiSubWindow*>(findWindow(QString::fromLatin1(name))->parentWidget());
    const auto along = [horizontally](const QMdiSubWindow* f) { return horizontally ? f->y() : f->x(); };
    const auto across = [horizontally](const QMdiSubWindow* f) { return horizontally ? f->x() : f->y(); };
    std::stable_sort(frames.begin(), frames.end(), [&](const QMdiSubWindow* a, const QMdiSubWindow* b) {
      return along(a) != along(b) ? along(a) < along(b) : across(a) < across(b);
    });
    std::vector<int> lines;
    QList<int> lineOf;  // of each frame
    for (qsizetype i = 0; i < frames.size(); ++i) {
      if (i == 0 || along(frames[i]) != along(frames[i - 1])) lines.push_back(0);
      ++lines.back();
      lineOf << static_cast<int>(lines.size()) - 1;
    }
    EXPECT_EQ(lines, c.lines);
    if (lines != c.lines) continue;
    // The active window first, then the others as they were active before.
    for (qsizetype i = 0; i < frames.size(); ++i)
      EXPECT_EQ(frames[i]->widget()->objectName().toStdString(), (*c.windows)[c.windows->size() - 1 - i]);
    const int fullest = *std::max_element(c.lines.begin(), c.lines.end());
    for (qsizetype i = 0; i < frames.size(); ++i) {
      QMdiSubWindow* f = frames[i];
      const std::string name = f->widget()->objectName().toStdString();
      EXPECT_TRUE(area->rect().contains(f->geometry())) << name;
      EXPECT_GE(f->width(), f->minimumSizeHint().width()) << name;
      EXPECT_GE(f->height(), f->minimumSizeHint().height()) << name;
      if (c.lines[static_cast<std::size_t>(lineOf[i])] == fullest) {
        EXPECT_LE(std::abs(f->width() - c.tile.width()), 2) << name << " " << f->width();
        EXPECT_LE(std::abs(f->height() - c.tile.height()), 2) << name << " " << f->height();
      }
      if (!c.buttonsInView) continue;
      for (QPushButton* b : f->widget()->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Print")) {
          EXPECT_TRUE(test::wholeInView(area, b)) << name << " Print";
        }
      if (auto* view = f->widget()->findChild<QChartView*>(QStringLiteral("Graph1"))) {
        const QGraphicsTextItem* title = titleItemOf(view);
        ASSERT_NE(title, nullptr) << name;
        EXPECT_TRUE(shownWhole(area, view, view->mapFromScene(title->sceneBoundingRect()).boundingRect()))
            << name << " title";
      }
    }
  }
}

// The notes box of every project block stands as wide as the boxes above it
// (the date beside the location: as both) and is framed on every side: its
// outermost pixels, sides and corners alike, are darker than its inside.
TEST_F(WindowsOnTheScreen, TheNotesBoxIsAlignedWithTheBoxesAboveAndFramedAllRound) {
  QStringList faults;
  for (const QString& name : test::windowNames()) {
    closeAll();
    QWidget* w = showWindow(name);
    auto* notes = w ? w->findChild<QTextEdit*>(QStringLiteral("RichTextBox1")) : nullptr;
    if (!notes || !notes->isVisibleTo(w)) continue;
    QApplication::processEvents();
    QWidget* block = notes->parentWidget();
    int right = 0;
    for (QLineEdit* e : block->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
      right = std::max(right, e->geometry().right());
    const QRect at = notes->geometry();
    const QLineEdit* name0 = block->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (at.right() != right || (name0 && at.left() != name0->geometry().left()))
      faults << name + QStringLiteral(" notes %1..%2, boxes to %3").arg(at.left()).arg(at.right()).arg(right);
    const QImage shot = notes->grab().toImage();
    const int inside = qGray(shot.pixel(shot.width() / 2, shot.height() / 2));
    const QPoint edges[] = {{0, shot.height() / 2}, {shot.width() - 1, shot.height() / 2},
                            {shot.width() / 2, 0}, {shot.width() / 2, shot.height() - 1}};
    for (const QPoint& edge : edges)
      if (qGray(shot.pixel(edge)) >= inside - 16)
        faults << name + QStringLiteral(" notes without a frame at %1,%2").arg(edge.x()).arg(edge.y());
  }
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

namespace {

// The main window maximised on a screen of 1366 x 768, where the larger
// windows do not fit its work area.
class WindowsOnASmallScreen : public WindowsOnTheScreen {
 protected:
  WindowsOnASmallScreen() : WindowsOnTheScreen(QSize(1366, 768)) {}

  // The buttons that stand in a row of a window's contents beside other
  // parts (a box, a label, a chart), as "window button": they belong to
  // that row.  Read once, from each window whole on a larger screen.
  const QSet<QString>& buttonsBesideParts() {
    static QSet<QString> beside;
    static bool read = false;
    if (read) return beside;
    read = true;
    services.screen = QSize(2400, 1600);
    main.resize(test::maximisedSize(services.screen));
    QApplication::processEvents();
    for (const char* units : {"English", "Metric"}) {
      UnitSystem = QString::fromLatin1(units);
      for (const QString& name : registeredWindows()) {
        closeAll();
        QWidget* w = showWindow(name);
        if (!w) continue;
        for (QPushButton* b : windowContent(w)->findChildren<QPushButton*>()) {
          QLayout* row = layoutHolding(b);
          for (int i = 0; row && i < row->count(); ++i)
            if (QWidget* part = row->itemAt(i)->widget(); part && !qobject_cast<QPushButton*>(part))
              beside.insert(name + QLatin1Char(' ') + b->objectName());
        }
      }
    }
    closeAll();
    services.screen = QSize(1366, 768);
    main.resize(test::maximisedSize(services.screen));
    QApplication::processEvents();
    return beside;
  }

  // The buttons of a window cut to the area that stand out of place: one
  // that stands beside other parts in its row and left it (for a bar under
  // the contents), and any other shown one (the window's own rows of
  // buttons, a page's) that does not stand whole in view.  The rows of the
  // contents scroll with them.
  QStringList misplacedButtons(QWidget* w, const QString& where) {
    const QSet<QString>& beside = buttonsBesideParts();
    const QWidget* view = main.area()->viewport();
    QWidget* content = windowContent(w);
    QStringList faults;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
      if (b->objectName().isEmpty() || !b->isVisibleTo(w)) continue;
      const bool inContents = content->isAncestorOf(b);
      if (beside.contains(w->objectName() + QLatin1Char(' ') + b->objectName())) {
        if (!inContents) faults << where + QLatin1Char(' ') + b->objectName() + QStringLiteral(" left its row");
      } else if (!test::wholeInView(view, b)) {
        faults << where + QLatin1Char(' ') + b->objectName() +
                      (inContents ? QString() : QStringLiteral(" under the contents"));
      }
    }
    return faults;
  }
};

}  // namespace

// Every window opens inside the work area: one that fits opens whole, as
// on a larger screen; one that does not scrolls its contents within a
// frame that the area holds, with each of its own buttons of the page in
// front in view, and each button of a row of its contents in that row.
// Its contents scroll only where the frame reaches the area's edge, and
// keep their width where they scroll only down.
TEST_F(WindowsOnASmallScreen, EveryWindowOpensInsideTheAreaWithItsButtonsInView) {
  buttonsBesideParts();
  QStringList faults;
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    for (const QString& name : registeredWindows())
      onEveryPage(name, [&](QWidget* content, const QString& page) {
        const QWidget* view = main.area()->viewport();
        QWidget* w = findWindow(name);
        const QRect frame = w->parentWidget()->geometry();
        const QString where = page + QLatin1Char(' ') + QLatin1String(units);
        if (!view->rect().contains(frame)) faults << where + QStringLiteral(" frame out of the area");
        faults << misplacedButtons(w, where);
        const std::string scrolls = notWhole(w);
        if (scrolls.find("scrolls down") != std::string::npos && frame.bottom() != view->rect().bottom())
          faults << where + QStringLiteral(" scrolls down short of the area's foot");
        if (scrolls.find("scrolls across") != std::string::npos && frame.right() != view->rect().right())
          faults << where + QStringLiteral(" scrolls across short of the area's edge");
        // Contents that scroll only down keep the width they ask for, as
        // far as the area reaches: the scroll bar takes none of it.
        if (scrolls == "scrolls down; " && content->width() < content->sizeHint().width() &&
            frame.right() < view->rect().right())
          faults << where + QStringLiteral(" squeezed to %1 of %2 wide").arg(content->width()).arg(content->sizeHint().width());
      });
  }
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// A window cut to the area shows the buttons of each page as it does on a
// larger screen: with a page in front, its own buttons and no other page's,
// each enabled or greyed as its page and its own state make it (the buttons
// of a page not yet enabled greyed with it).
TEST_F(WindowsOnASmallScreen, EachPageShowsItsOwnButtonsAsOnALargerScreen) {
  auto buttonsOnEveryPage = [this] {
    QMap<QString, QStringList> shown;
    for (const QString& name : registeredWindows())
      onEveryPage(name, [&](QWidget*, const QString& page) {
        QStringList names;
        for (QPushButton* b : findWindow(name)->findChildren<QPushButton*>())
          if (!b->objectName().isEmpty() && b->isVisibleTo(findWindow(name)))
            names << b->objectName() + (b->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        names.sort();
        shown[page] = names;
      });
    return shown;
  };
  const QMap<QString, QStringList> small = buttonsOnEveryPage();
  closeAll();
  services.screen = QSize(1600, 1000);
  main.resize(test::maximisedSize(services.screen));
  QApplication::processEvents();
  const QMap<QString, QStringList> large = buttonsOnEveryPage();
  ASSERT_EQ(small.keys(), large.keys());
  for (const QString& page : large.keys())
    EXPECT_EQ(small[page].join(QLatin1Char(' ')).toStdString(), large[page].join(QLatin1Char(' ')).toStdString())
        << page.toStdString();
}

// Results that make a window grow keep it inside the area, its own buttons
// in view and those of its contents' rows in their rows: the frame grows as
// far as the area reaches and its contents scroll beyond.
TEST_F(WindowsOnASmallScreen, AWindowKeepsItsButtonsInViewWhenItsResultsShow) {
  buttonsBesideParts();
  QStringList faults;
  for (const char* units : {"English", "Metric"}) {
    for (const QString& name : test::windowNames()) {
      QWidget* w = openWithResults(name, units);
      if (!w) continue;
      const QWidget* view = main.area()->viewport();
      const QString where = name + QLatin1Char(' ') + QLatin1String(units);
      if (!view->rect().contains(w->parentWidget()->geometry())) faults << where + QStringLiteral(" frame out of the area");
      faults << misplacedButtons(w, where);
    }
  }
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

namespace {

// The main window maximised on a screen of 1200 x 800 (2400 x 1600 at a
// scale of two), narrower than the menu bar's captions.
class WindowsOnANarrowScreen : public WindowsOnTheScreen {
 protected:
  WindowsOnANarrowScreen() : WindowsOnTheScreen(QSize(1200, 800)) {}
};

}  // namespace

// On a narrow screen every menu of the menu bar is in reach: those that
// the bar shows stand whole inside it, and the others are the items of its
// extension button, which shows at its end.
TEST_F(WindowsOnANarrowScreen, EveryMenuOfTheMenuBarIsInReach) {
  for (const char* units : {"English", "Metric"}) {
    SCOPED_TRACE(units);
    QString error;
    ASSERT_TRUE(main.applyLayoutFor(QString::fromLatin1(units), &error)) << error.toStdString();
    QApplication::processEvents();
    QMenuBar* bar = main.menuBar();
    ASSERT_LE(main.width(), 1200);
    const QRect inside = bar->rect();
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QStringList hidden;
    for (QAction* a : bar->actions())
      if (a->isVisible() && !inside.contains(bar->actionGeometry(a))) hidden << a->text();
    // The bar is narrower than its menus here, so that the extension holds some.
    EXPECT_FALSE(hidden.isEmpty());
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    EXPECT_TRUE(inside.contains(more->geometry()));
    ASSERT_NE(more->menu(), nullptr);
    QStringList offered;
    for (QAction* a : more->menu()->actions()) offered << a->text();
    for (const QString& menu : hidden) EXPECT_TRUE(offered.contains(menu)) << menu.toStdString();
  }
}
