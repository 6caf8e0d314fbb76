/*
 * Checks that what a long run shows in its sheets is also what its chart and its printed pages
 * carry. The fixture simulates the run once, keeps the history for later tests and fills two fresh
 * sheets from it before each test. The text of the cells is the reference throughout: chart points
 * are compared with the numbers parsed from it, and PDF rows with the strings themselves. One test
 * uses an empty sheet instead, to see what happens to points already in a chart.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>

#include "frame/property_chart.hpp"
#include "calc/surge_release/surge_analysis_math.hpp"
#include "calc/surge_release/surge_results.hpp"
#include "common/numtext_math.hpp"
#include "frame/page_printer.hpp"
#include "support/test_support.hpp"

namespace sr = quarvel::surge_release;
using quarvel::Units;

namespace {

// The two sheets of a maximum-length run (9,734 steps of a 2,100 ft line),
// filled as the window fills them.
struct MaximumRun : ::testing::Test {
  // The sheets have no parent, so the unique_ptr is their only owner. The last argument is the
  // mask that sets the decimals of the cells.
  std::unique_ptr<QTableView> flows{sr::makeSheet(nullptr, QStringLiteral("F1WH(0)"), QStringLiteral("Q"), "##0.000")};
  std::unique_ptr<QTableView> pressures{
      sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00")};

  // Fills factors and line on every call, since the caller needs both to convert the cells, but
  // runs the simulation only while the kept history is empty.
  static const sr::SurgeHistory& history(sr::UnitFactors& factors, sr::SurgeLine& line) {
    static sr::SurgeHistory h;
    sr::setFactorsForCalculate(factors, Units::English, "bbl (US,petrol)/h", "feet", "cSt");
    // Each of the ten reaches is 210 ft, and a step lasts two travel times of a reach, about 0.103
    // s, so 1000 s need over 9,700 steps.
    line = sr::surgeLine(Units::English, {60, 0.85, 500, 2000, 12.0, 0.0018, 2100, 9.7, 10, 1000}, factors);
    const double f = sr::frictionFactor(line);
    if (h.t_s.empty())
      sr::simulateSurge(sr::surgeGrid(line, f, sr::waveSpeed_ft_s(line, sr::bulkModulus_psi(line), 0.375)), line.tc_s,
                        line.d_in, h);
    return h;
  }

  void SetUp() override {
    sr::UnitFactors factors;
    sr::SurgeLine line{};
    const sr::SurgeHistory& h = history(factors, line);
    // Copied into locals and captured by value, so the conversions do not depend on factors and
    // line, which end with SetUp.
    const double flowFactor = factors.FlowFactor, sg = line.sg;
    flowSheet().setRows(h.t_s, h.q_m3_s, [flowFactor](double q) { return sr::flowShown(q, flowFactor); });
    pressureSheet().setRows(h.t_s, h.h_m, [sg](double hd) { return sr::pressureShown(Units::English, hd, sg); });
  }
  sr::SurgeSheet& flowSheet() { return *sr::sheetOf(flows.get()); }
  sr::SurgeSheet& pressureSheet() { return *sr::sheetOf(pressures.get()); }
};

// The text must be a number, as the result is used unchecked. It is narrowed to float because the
// chart takes its points as floats.
float shownNumber(const QString& text) { return static_cast<float>(*quarvel::parseNumber(text.toStdString())); }

TEST_F(MaximumRun, ChartPointsAreTheNumbersTheCellsShow) {
  ASSERT_GT(pressureSheet().rows(), 9000);
  struct Case {
    sr::SurgeSheet* sheet;
    int column;
  } cases[] = {{&pressureSheet(), 12}, {&pressureSheet(), 2}, {&flowSheet(), 4}, {&flowSheet(), 11}};
  // Column 1 is the time, so columns 12, 2, 4 and 11 are nodes 11, 1, 3 and 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    std::unique_ptr<QChartView> chart(
        quarvel::makePropertyChart(nullptr, QStringLiteral("Graph1(0)"), QStringLiteral("P")));
    sr::chartFromSheet(chart.get(), *c.sheet, c.column);
    const QList<QPointF> points = static_cast<QLineSeries*>(chart->chart()->series().first())->points();
    ASSERT_EQ(points.size(), c.sheet->rows());
    // The first point is drawn just before 0 although its cell shows time 0. The literal needs its
    // f: the stored value is a float widened to double, which does not equal the double -0.001.
    EXPECT_EQ(points[0].x(), -0.001f);
    EXPECT_EQ(points[0].y(), shownNumber(c.sheet->cell(1, c.column)));
    int differing = 0;
    // Starts at 1 because the first point was moved. Points count from 0 and sheet rows from 1, so
    // point i belongs to row i + 1. Differences are counted, so a fault in thousands of rows gives
    // one message.
    for (int i = 1; i < c.sheet->rows(); ++i)
      if (points[i].x() != shownNumber(c.sheet->cell(i + 1, 1)) ||
          points[i].y() != shownNumber(c.sheet->cell(i + 1, c.column)))
        ++differing;
    EXPECT_EQ(differing, 0);
  }
}

// The time axis of a run starts with the steady state just before time 0
// and ends at the first tick past the run's last time, so that its labels
// show the whole run; its first tick is 0 s.
// At its least width a sheet of the longest run shows its twelve columns
// whole beside the row numbers and the scroll bar of its rows.
TEST_F(MaximumRun, ASheetAtItsLeastWidthShowsItsTwelveColumnsWhole) {
  for (QTableView* v : {flows.get(), pressures.get()}) {
    SCOPED_TRACE(v->objectName().toStdString());
    v->resize(v->minimumSize());
    v->show();
    // Lets the layout settle; before that the widths and the visibility of the scroll bars are not
    // final.
    QApplication::processEvents();
    // The bar must be there for the check to mean anything, because it takes its width from the
    // viewport.
    ASSERT_TRUE(v->verticalScrollBar()->isVisible());
    EXPECT_LE(v->horizontalHeader()->length(), v->viewport()->width());
    EXPECT_FALSE(v->horizontalScrollBar()->isVisible());
  }
}

TEST_F(MaximumRun, TheTimeAxisSpansTheRun) {
  std::unique_ptr<QChartView> chart(
      quarvel::makePropertyChart(nullptr, QStringLiteral("Graph1(0)"), QStringLiteral("P")));
  sr::chartFromSheet(chart.get(), pressureSheet(), 12);
  // Gives null if the chart has some other kind of axis, which the next line catches.
  auto* time = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).front());
  ASSERT_NE(time, nullptr);
  const QStringList ticks = time->categoriesLabels();
  ASSERT_GE(ticks.size(), 2);
  const double last = shownNumber(pressureSheet().cell(pressureSheet().rows(), 1));
  // The tick spacing is taken from the first two labels, so the test does not depend on which
  // spacing the chart chose.
  const double step = time->endValue(ticks[1]) - time->endValue(ticks[0]);
  EXPECT_FLOAT_EQ(time->min(), -0.001f);
  EXPECT_EQ(ticks.front(), QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(time->endValue(ticks.front()), 0.0);
  EXPECT_GE(time->max(), last);
  // Together with the line before, this places the end of the axis at the first tick that reaches
  // the last time, with no empty interval after it.
  EXPECT_LT(time->max() - last, step);
  EXPECT_DOUBLE_EQ(time->endValue(ticks.back()), time->max());
}

TEST(SurgeChart, ASheetWithoutRowsKeepsThePointsAndMovesTheFirstBeforeTimeZero) {
  std::unique_ptr<QTableView> view(sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00"));
  std::unique_ptr<QChartView> chart(
      quarvel::makePropertyChart(nullptr, QStringLiteral("Graph1(0)"), QStringLiteral("P")));
  // Points already in the chart before the empty sheet is applied. Only the first x changes, from
  // 0.5 to -0.001; its y of 3 and the other points stay.
  const std::array<float, 3> x{0.5f, 50.0f, 150.0f}, y{3.0f, 4.0f, 5.0f};
  quarvel::setChartPoints(chart.get(), x, y);
  sr::chartFromSheet(chart.get(), *sr::sheetOf(view.get()), 12);
  const QList<QPointF> points = static_cast<QLineSeries*>(chart->chart()->series().first())->points();
  EXPECT_EQ(points, (QList<QPointF>{{-0.001f, 3}, {50, 4}, {150, 5}}));
}

// The printed sheet carries every row and every cell exactly as the sheet
// shows them, and every page its title block, footer row, heading and
// column headings.
TEST_F(MaximumRun, PrintedPressureSheetHoldsEveryCellAndThePageFrameOnEveryPage) {
  const QString heading = QStringLiteral("SURGE ANALYSIS: H(i) - NODE PRESSURES ");
  quarvel::PrintedSheet printed = pressureSheet().printed(heading);
  // Has to be set before sheetDocument lays out the pages, since the block is expected on each of
  // them.
  printed.frame.titleBlock = quarvel::titleBlock(QStringLiteral("Long Line"), QStringLiteral("Station 9"),
                                                 QStringLiteral("3/7/2025"));
  auto document = quarvel::sheetDocument(printed);
  // Removes the PDF when it goes out of scope, so it must outlive the reading of the pages.
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("pressures.pdf"));
  ASSERT_TRUE(quarvel::writePdf(*document, pdf));
  const QStringList pages = quarvel::test::pdfPages(pdf);
  ASSERT_GT(pages.size(), 100);

  // Row lines: the row's number and its twelve cells.
  const QRegularExpression rowLine(QStringLiteral("^\\s*(\\d+)((?:\\s+\\S+){12})\\s*$"));
  // Keyed by the printed row number. A row missing from the pages makes the map smaller than the
  // sheet, which the size check below finds.
  std::map<int, QStringList> rows;
  int page = 0;
  for (const QString& text : pages) {
    ++page;
    SCOPED_TRACE(page);
    for (const char* expected : {"SURGE ANALYSIS: H(i) - NODE PRESSURES", "Time [sec.]", "P( 1 )", "P( 11 )",
                                 "Project", "Long Line", "Location", "Station 9", "Date", "3/7/2025", "Prepared By",
                                 "Approved By", "Revision: 10.0.0"})
      EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages.size())));
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (const QRegularExpressionMatch m = rowLine.match(line); m.hasMatch())
        rows[m.captured(1).toInt()] = m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  const int count = pressureSheet().rows();
  ASSERT_EQ(static_cast<int>(rows.size()), count);
  int wrong = 0;
  for (const auto& [row, cells] : rows) {
    QStringList shown;
    for (int c = 1; c <= 12; ++c) shown << pressureSheet().cell(row, c);
    // Every wrong row is counted, but only the first three are printed in full.
    if (cells != shown && ++wrong <= 3) ADD_FAILURE() << "row " << row << ": " << cells.join(' ').toStdString();
  }
  EXPECT_EQ(wrong, 0);
  // The first, a middle and the last row, as the sheet shows them.
  for (int row : {1, count / 2, count}) {
    // Checked before indexing, because operator[] on the map would insert an empty list and the
    // cell access would then be out of range.
    ASSERT_TRUE(rows.count(row)) << row;
    EXPECT_EQ(rows[row][0], pressureSheet().cell(row, 1));
    EXPECT_EQ(rows[row][11], pressureSheet().cell(row, 12));
  }
}

}  // namespace
