#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <utility>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the flume window's Save writes into the project store and what its
// loader makes of stored rows that the window did not write; and that its
// first page keeps its layout when the meander line is written; how its
// land-conditions sheet reads.

namespace {

struct FlumeWindowTest : test::MainWindowTest {};

void type(QWidget* w, const QString& box, const QString& text) {
  auto* e = w->findChild<QLineEdit*>(box);
  ASSERT_NE(e, nullptr) << box.toStdString();
  e->setText(text);
}
QString box(const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }
QString textOf(QWidget* w, const char* box) { return w->findChild<QLineEdit*>(QString::fromLatin1(box))->text(); }
void click(QWidget* w, const char* control) {
  w->findChild<QAbstractButton*>(QString::fromLatin1(control))->click();
}
void cell(QWidget* w, int row, int column, const QString& text) {
  w->findChild<QTableWidget*>(QStringLiteral("F1Book1"))->item(row - 1, column - 1)->setText(text);
}

// A complete design on the 2-year storm, with a list left without a choice.
QWidget* completeDesign(const QString& name) {
  QWidget* w = showWindow(QStringLiteral("frmFlumeDesign"));
  type(w, QStringLiteral("Text5(1)"), name);
  type(w, QStringLiteral("Text5(2)"), QStringLiteral("Tulsa"));
  const char* geometry[] = {"12", "1,500", "0.5", "2"};
  for (int i = 0; i < 4; ++i) type(w, box("Text1", i), QString::fromLatin1(geometry[i]));
  click(w, "Command2");
  w->findChild<QComboBox*>(QStringLiteral("Combo5"))->setCurrentIndex(-1);
  type(w, QStringLiteral("Text8"), QStringLiteral("1000"));
  type(w, QStringLiteral("Text9"), QStringLiteral("1300"));
  click(w, "Command1");
  cell(w, 1, 1, QStringLiteral("Lawn"));
  cell(w, 1, 2, QStringLiteral("0.35"));
  cell(w, 1, 3, QStringLiteral("2.5"));
  const char* runoff[] = {"2500", "40", "20", "4", "6"};
  for (int i = 1; i <= 5; ++i) type(w, box("Text11", i), QString::fromLatin1(runoff[i - 1]));
  click(w, "Command3");
  click(w, "Option2");
  type(w, QStringLiteral("Text12(2)"), QStringLiteral("0.005"));
  const char* lining[] = {"3", "", "2", "0.5", "0.5", "0.5"};
  for (int i : {0, 2, 3, 4, 5}) type(w, box("Text13", i), QString::fromLatin1(lining[i]));
  test::pick(w, QStringLiteral("Combo6"), QStringLiteral("Gabion"));
  click(w, "Command4");
  return w;
}

}  // namespace

TEST_F(FlumeWindowTest, SavesIntoTheEnglishProjectFileUnderEitherUnitSystem) {
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    const QString name = QStringLiteral("creek ") + UnitSystem;
    QWidget* w = completeDesign(name);
    ASSERT_FALSE(textOf(w, "Text13(12)").isEmpty()) << units;
    click(w, "Command5");
    EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                           QStringLiteral("SELECT table_name, form_id FROM projects_liquid WHERE project_name = '%1'")
                               .arg(name)),
              QStringList{QStringLiteral("flume_design|frmFlumeDesign")});
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                           QStringLiteral("SELECT project_location, south_slope, cbo5_index, cbo6_index, option_storm, "
                                          "storm_flow, land_conditions_1, ca_1, land_conditions_2, c_2, "
                                          "design_depth_of_flow IS NULL, meander_ratio FROM flume_design "
                                          "WHERE project_name_form = '%1'")
                               .arg(name)),
              QStringList{QStringLiteral("Tulsa|1500|-1|6|0|3.5|Lawn|0.875||0|1|Meander Ratio 1.300 ; Degree of "
                                         "Meandering: Appreciable; Modifying Value = 1.15ns")})
        << units;
    closeWindow(QStringLiteral("frmFlumeDesign"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(test::rowsOf(QStringLiteral("MProjects"), QStringLiteral("SELECT * FROM flume_design")).isEmpty());
  EXPECT_TRUE(test::rowsOf(QStringLiteral("MProjects"), QStringLiteral("SELECT * FROM projects_liquid")).isEmpty());
}

TEST_F(FlumeWindowTest, AValueThatIsNoNumberStopsSaveBeforeTheStore) {
  QWidget* w = completeDesign(QStringLiteral("creek"));
  // A box edited after its step ran empties the results that came from it:
  // Save asks for them and writes nothing.
  type(w, QStringLiteral("Text9"), QStringLiteral("thirteen hundred"));
  click(w, "Command5");
  EXPECT_EQ(test::services().log,
            (QStringList{QStringLiteral("beep"),
                         QStringLiteral("message Rezizuzi Quarvel | Please first complete calculation procedure. ")}));
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM flume_design")).isEmpty());
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM projects_liquid")).isEmpty());
  // A trailing blank makes another name: saved beside it without a question.
  test::services().log.clear();
  type(w, QStringLiteral("Text9"), QStringLiteral("1300"));
  for (const char* step : {"Command1", "Command3", "Command4", "Command5"}) click(w, step);
  type(w, QStringLiteral("Text5(1)"), QStringLiteral("creek "));
  click(w, "Command5");
  EXPECT_EQ(test::services().log, QStringList{});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT '[' || project_name_form || ']' FROM flume_design ORDER BY id")),
            (QStringList{QStringLiteral("[creek]"), QStringLiteral("[creek ]")}));
}

TEST_F(FlumeWindowTest, TheLoaderTakesRowsItDidNotWrite) {
  // Two rows whose names differ in letter case, with list indexes outside
  // their lists or none, an unknown storm flag and empty numbers.
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO flume_design (project_name_form, bottom_width, cbo1_index, cbo2_index, "
                              "option_storm, c_3) VALUES ('Flume', 3, 9, -1, 5, NULL), ('FLUME', 4, 9, -1, 5, NULL)"));
  const store::ProjectLoader* loader = store::loaderFor(QStringLiteral("frmFlumeDesign"));
  ASSERT_NE(loader, nullptr);
  SelectedProject = QStringLiteral("flume");
  (*loader)();
  EXPECT_TRUE(SelectedProject.isEmpty());
  QWidget* w = findWindow(QStringLiteral("frmFlumeDesign"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(textOf(w, "Text5(1)"), QStringLiteral("FLUME"));
  EXPECT_EQ(textOf(w, "Text1(0)"), QStringLiteral("4.0"));
  EXPECT_EQ(textOf(w, "Text5(3)"), QString());
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentIndex(), 0);
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("Combo2"))->currentIndex(), -1);
  EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
  EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("F1Book1"))->item(2, 1)->text(), QString());
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();

  // A name without a row shows no window.
  closeWindow(QStringLiteral("frmFlumeDesign"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SelectedProject = QStringLiteral("nothing saved");
  (*loader)();
  EXPECT_EQ(findWindow(QStringLiteral("frmFlumeDesign")), nullptr);
  EXPECT_TRUE(SelectedProject.isEmpty());
}

namespace {

// The meander line is long: it wraps within its frame, shown whole, and the
// frames of the page stay where they stood before it was written.
TEST_F(FlumeWindowTest, TheMeanderLineLeavesThePageAsItStood) {
  main.show();
  QWidget* w = showWindow(QStringLiteral("frmFlumeDesign"));
  QCoreApplication::processEvents();
  auto geometry = [w] {
    QList<QRect> frames;
    for (const char* name : {"Frame1", "Frame2", "Frame9"})
      frames << w->findChild<QGroupBox*>(QLatin1String(name))->geometry();
    return frames;
  };
  const QList<QRect> before = geometry();
  type(w, QStringLiteral("Text8"), QStringLiteral("1000"));
  for (const char* meandering : {"1100", "1300", "1600"}) {
    SCOPED_TRACE(meandering);
    type(w, QStringLiteral("Text9"), QLatin1String(meandering));
    click(w, "Command1");
    QCoreApplication::processEvents();
    auto* line = w->findChild<QLabel*>(QStringLiteral("Label7"));
    ASSERT_TRUE(line->text().startsWith(QLatin1String("Meander Ratio ")));
    EXPECT_EQ(geometry(), before);
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << "the line is cut off";
  }
}

}  // namespace

namespace {

// The land-conditions sheet has one line of column titles, its own header,
// with the area IDs in the corner over the row numbers; its three sum rows
// are named in the row header, show their sums from the first edit on and
// take no typing; the totals under it stand under their columns.  The
// reference list numbers none of its rows.
TEST_F(FlumeWindowTest, TheSheetNamesItsSumRowsUnderOneHeaderLine) {
  main.show();
  QWidget* w = showWindow(QStringLiteral("frmFlumeDesign"));
  w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
  QCoreApplication::processEvents();
  auto* sheet = w->findChild<QTableWidget*>(QStringLiteral("F1Book1"));
  cell(w, 1, 2, QStringLiteral("0.35"));
  cell(w, 1, 3, QStringLiteral("10"));
  cell(w, 2, 2, QStringLiteral("0.9"));
  cell(w, 2, 3, QStringLiteral("2"));
  const struct {
    int row;
    const char* caption;
    const char* sum;
  } sums[] = {{11, "Sum of C", "1.25"}, {12, "Total Area [acres]", "12"}, {13, "Total C*A", "5.3"}};
  for (const auto& s : sums) {
    SCOPED_TRACE(s.caption);
    EXPECT_EQ(sheet->verticalHeaderItem(s.row - 1)->text(), QLatin1String(s.caption));
    EXPECT_EQ(sheet->item(s.row - 1, 0)->text(), QLatin1String(s.sum));
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(sheet->item(s.row - 1, c)->flags() & Qt::ItemIsEditable) << c;
  }
  EXPECT_EQ(sheet->verticalHeaderItem(9)->text(), QStringLiteral("10"));

  // The header's own line and the caption painted in its corner, over the
  // row numbers; the titles that stood above it as a second line are gone.
  const test::PaintedParts painted =
      test::paintedParts(QSizeF(sheet->size()), [sheet](QPainter& p) { sheet->render(&p); });
  auto at = [&painted](const QString& text) {
    for (const test::PaintedText& t : painted.texts)
      if (t.text == text) return t.box;
    return QRectF();
  };
  const QRectF corner = at(QStringLiteral("Area ID")), first = at(QStringLiteral("1"));
  ASSERT_FALSE(corner.isNull());
  ASSERT_FALSE(first.isNull());
  EXPECT_LT(corner.bottom(), first.top());
  EXPECT_NEAR(corner.center().y(), at(QStringLiteral("Conditions")).center().y(), 2);
  for (const char* label : {"Label3(6)", "Label1(1)", "Label2(1)", "Label4(1)", "Label5(1)"})
    EXPECT_FALSE(w->findChild<QLabel*>(QLatin1String(label))->isVisible()) << label;
  // The totals under the sheet stand under their columns, the area's and
  // the C*A's, as wide as they are.
  QHeaderView* header = sheet->horizontalHeader();
  for (const auto& [box, column] : {std::pair{"Txt2", 2}, std::pair{"Txt3", 3}}) {
    SCOPED_TRACE(box);
    auto* total = w->findChild<QLineEdit*>(QLatin1String(box));
    const int left = header->mapTo(w, QPoint(header->sectionViewportPosition(column), 0)).x();
    EXPECT_EQ(total->mapTo(w, QPoint(0, 0)).x(), left);
    EXPECT_EQ(total->width(), header->sectionSize(column));
    EXPECT_GT(total->mapTo(w, QPoint(0, 0)).y(), sheet->mapTo(w, QPoint(0, sheet->height())).y() - 1);
  }

  EXPECT_FALSE(w->findChild<QTableWidget*>(QStringLiteral("F1Book2"))->verticalHeader()->isVisible());
}

}  // namespace

// A cell of the land-conditions sheet typed with a decimal comma is refused
// as any other text that is not a number, and the main window's status bar
// and the cell's tip name it and say how numbers are written; a comma that
// groups thousands is read as such.
TEST_F(FlumeWindowTest, ASheetCellWithADecimalCommaIsRefusedAndNamed) {
  main.show();
  QWidget* w = showWindow(QStringLiteral("frmFlumeDesign"));
  w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
  QCoreApplication::processEvents();
  auto* sheet = w->findChild<QTableWidget*>(QStringLiteral("F1Book1"));
  cell(w, 1, 3, QStringLiteral("1,000"));
  test::services().log.clear();
  cell(w, 1, 2, QStringLiteral("0,35"));
  const QString said = QStringLiteral(
      "Not a number: C-Runoff Coefficient, 1 (numbers are written with the digits 0 to 9 and a point for decimals, "
      "as in 12.75; only a comma groups thousands, as in 35,000)");
  EXPECT_EQ(test::services().log,
            QStringList{QStringLiteral("message Rezizuzi Quarvel | Invalid entry values. - Must be numeric!")});
  EXPECT_EQ(main.statusBar()->currentMessage(), said);
  EXPECT_EQ(sheet->item(0, 1)->toolTip(), said);
  EXPECT_EQ(sheet->currentRow(), 0);
  EXPECT_EQ(sheet->currentColumn(), 1);
  EXPECT_EQ(sheet->item(0, 1)->text(), QStringLiteral("0,35"));  // kept, to be put right
  // Put right, the tip goes and the thousand acres count.
  cell(w, 1, 2, QStringLiteral("0.35"));
  EXPECT_EQ(sheet->item(0, 1)->toolTip(), QString());
  EXPECT_EQ(sheet->item(0, 3)->text(), QStringLiteral("350"));
  EXPECT_EQ(textOf(w, "Txt2"), QStringLiteral("1000"));
}
