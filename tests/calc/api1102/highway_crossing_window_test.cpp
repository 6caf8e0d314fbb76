#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXYSeries>

#include "calc/api1102/crossing_window_fixture.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/page_printer.hpp"

using namespace quarvel;

// What the highway crossing window leaves where the driver cannot look:
// the design point a factor chart is handed, how the chart marks and prints
// it, the check table and the saved row.

namespace {

struct HighwayWindowTest : test::CrossingWindowTest {
  HighwayWindowTest() : CrossingWindowTest("frmLiquid_Highway") {}
  // The complete English case: 12 3/4 x 0.375 X52, loose sand, 14.75 in bore.
  void enterCase() {
    type("Text1(2)", "0.375");
    type("Text1(4)", "52,000");
    type("Text8", "120");
    type("Text3(1)", "14.75");
    type("Text6(1)", "0.5");
    type("Text6(2)", "0.5");
    test::pick(w, QStringLiteral("cboSoil"), QStringLiteral("Loose sands and gravels"));
  }
  QString cell(int row, int column) const {
    return w->findChild<QTableWidget*>(QStringLiteral("F1Book1"))->item(row - 1, column - 1)->text();
  }
};

TEST_F(HighwayWindowTest, ACompleteCheckWritesTheDesignPointAndTheCheckTable) {
  EXPECT_EQ(test::chartPoint(w, false).WallRatio, 1e-8);
  EXPECT_EQ(cell(1, 1), QStringLiteral("Stress [psi]"));
  enterCase();
  click("Command2");
  ASSERT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  api1102::DesignPointRecord point = test::chartPoint(w, true);
  EXPECT_EQ(point.Depth, 6.0);
  EXPECT_EQ(point.ResilientModulus, 10.0);
  EXPECT_EQ(point.Diameter, 12.75);
  EXPECT_DOUBLE_EQ(point.WallRatio, 0.375 / 12.75);
  EXPECT_EQ(point.SoilModulus, 0.5);
  EXPECT_DOUBLE_EQ(point.DepthRatio, 72.0 / 14.75);
  EXPECT_DOUBLE_EQ(point.WidthRatio, 14.75 / 12.75);
  EXPECT_EQ(point.SoilClass, "A");
  const char* const table[4][3] = {{"17,000", "37,440", "PASS"},
                                   {"22,694", "37,440", "PASS"},
                                   {"876", "6,000", "PASS"},
                                   {"1,081", "10,500", "PASS"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(cell(r + 2, c + 2), QString::fromLatin1(table[r][c])) << r << "," << c;

  // An input changed after the check empties the check table and takes the
  // design point with it: the chart then marks none, as after the load.
  type("Text1(2)", "0.5");
  EXPECT_EQ(cell(2, 4), QString());
  point = test::chartPoint(w, true);
  EXPECT_EQ(point.Depth, 0.0);
  EXPECT_EQ(point.WallRatio, 1e-8);

  // So does a check stopped by an input, so that neither a report nor a
  // chart pairs other inputs with the verdicts and the point of these.
  type("Text1(2)", "0.375");
  click("Command2");
  EXPECT_DOUBLE_EQ(test::chartPoint(w, true).WallRatio, 0.375 / 12.75);
  type("Text1(2)", "0.156");
  type("Text1(4)", "35000");
  type("Text3(0)", "8");
  click("Command2");
  point = test::chartPoint(w, true);
  EXPECT_EQ(point.Depth, 0.0);
  EXPECT_EQ(point.WallRatio, 1e-8);
  for (int r = 2; r <= 5; ++r)
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(cell(r, c), QString()) << r << "," << c;
}

TEST_F(HighwayWindowTest, TheRowKeepsAUserImpactFactorItsMethodNoLongerUses) {
  enterCase();
  type("Text5(0)", "Crossing A");
  type("Text5(1)", "Tulsa");
  click("Option2");
  click("Option5");
  type("Text4", "1.2");
  click("OptionASTM");
  test::pick(w, QStringLiteral("Combo3ASTM"), QStringLiteral("ASTM A139 Grade A"));
  test::pick(w, QStringLiteral("cboWJF"), QStringLiteral("Electric Fusion Welded"));
  type("Text1(4)", "52,000");
  click("Command2");
  click("Command3");
  const QString sql = QStringLiteral(
      "SELECT cbo_pipe_class, Pavement_type, impact_factor_method, impact_factor, pipe_smys, cbo_soil "
      "FROM api_1102_liquid_highway");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), sql), QStringList{QStringLiteral("2|2|2|1.2|52000|2")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name, table_name, form_id FROM "
                                                                   "projects_liquid")),
            QStringList{QStringLiteral("Crossing A|api_1102_liquid_highway|frmLiquid_Highway")});

  click("Option4");
  type("Text4", "");
  test::services().answers.push_back(Answer::Yes);
  click("Command3");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), sql), QStringList{QStringLiteral("2|2|1|1.2|52000|2")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT count(*) FROM projects_liquid")),
            QStringList{QStringLiteral("1")});

  // Reopened in a fresh window, the weld type comes back from the ASTM list
  // and is checked against the saved grade; its joint factor shows as the
  // list writes it.
  closeWindow(QStringLiteral("frmLiquid_Highway"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  test::services().log.clear();
  QString error;
  ASSERT_TRUE(openProjectNamed(QStringLiteral("Crossing A"), &error)) << error.toStdString();
  w = findWindow(QStringLiteral("frmLiquid_Highway"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cboWJF"))->currentText(), QStringLiteral("Electric Fusion Welded"));
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text1(6)"))->text(), QStringLiteral("0.80"));
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

// The design lines of every chart stand apart from its solid curves: they
// are drawn in a broken pen of a colour no curve has (E' = 2.0 on the KHe
// chart is red), and a ring marks where they cross.
TEST_F(HighwayWindowTest, EveryChartTellsItsDesignPointFromItsCurves) {
  enterCase();
  click("Command2");
  for (int graph = 0; graph <= 7; ++graph) {
    SCOPED_TRACE(graph);
    click(QStringLiteral("Command7(%1)").arg(graph).toLatin1().constData());
    QWidget* window = openWindows().value(0);
    ASSERT_TRUE(window && window->objectName().endsWith(QLatin1String("_Factor")));
    const QList<QAbstractSeries*> all = window->findChild<QChartView*>(QStringLiteral("Graph1"))->chart()->series();
    QList<QPen> curves;
    QXYSeries *horizontal = nullptr, *vertical = nullptr, *ring = nullptr;
    for (QAbstractSeries* s : all) {
      auto* xy = qobject_cast<QXYSeries*>(s);
      ASSERT_NE(xy, nullptr);
      if (s->name() == QLatin1String("Horizontal line")) horizontal = xy;
      else if (s->name() == QLatin1String("Vertical line")) vertical = xy;
      else if (s->name() == QLatin1String("Design point")) ring = xy;
      else curves << xy->pen();
    }
    ASSERT_TRUE(horizontal && vertical && ring && !curves.isEmpty());
    for (const QPen& curve : curves) {
      EXPECT_EQ(curve.style(), Qt::SolidLine);
      for (const QXYSeries* line : {horizontal, vertical})
        EXPECT_NE(line->pen().color(), curve.color()) << line->name().toStdString();
      EXPECT_NE(horizontal->pen().style(), curve.style());
    }
    EXPECT_EQ(ring->type(), QAbstractSeries::SeriesTypeScatter);
    EXPECT_EQ(ring->points(), QList<QPointF>{QPointF(vertical->at(0).x(), horizontal->at(0).y())});
    closeWindow(window->objectName());
  }
}

// A chart's print carries, on its page, the project block of the crossing
// window that opened it as it stood then (beside the design point of that
// moment), the footer of the program's reports and the design point it
// marks; a chart opened otherwise prints an empty project block.
TEST_F(HighwayWindowTest, AChartPrintsTheProjectOfTheCrossingThatOpenedIt) {
  type("Text5(0)", "Route 9 crossing");
  type("Text5(1)", "Tulsa");
  enterCase();
  click("Command2");
  auto printedChart = []() -> QString {
    test::services().document.reset();
    findWindow(QStringLiteral("frmKHe_Factor"))->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    if (!test::services().document) return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    if (!writePdf(*test::services().document, pdf)) return {};
    return test::pdfPages(pdf).join(QLatin1Char('\f'));
  };
  const QString designPoint =
      QStringLiteral("Design point: E' = 0.5 ksi, tw/D = 0.0294, KHe = ") +
      QString::fromStdString(formatMask(api1102::KHe_Factor(0.5, 0.375 / 12.75), "#,##0.000"));
  click("Command7(0)");
  type("Text5(0)", "Another crossing");
  click("Command7(0)");  // brings the open chart to the front as it is
  QString page = printedChart();
  for (const QString& text : {QStringLiteral("Project"), QStringLiteral("Route 9 crossing"), QStringLiteral("Tulsa"),
                              QStringLiteral("3/7/2025"), QStringLiteral("Prepared By"), QStringLiteral("Approved By"),
                              QStringLiteral("Revision: 10.0.0"), designPoint})
    EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("Another crossing")));
  EXPECT_FALSE(page.contains(QLatin1Char('\f'))) << "one page";

  closeWindow(QStringLiteral("frmKHe_Factor"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  showWindow(QStringLiteral("frmKHe_Factor"));
  page = printedChart();
  EXPECT_TRUE(page.contains(designPoint)) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Approved By")));
  EXPECT_FALSE(page.contains(QStringLiteral("crossing")));
  EXPECT_FALSE(page.contains(QStringLiteral("Tulsa")));
}

}  // namespace
