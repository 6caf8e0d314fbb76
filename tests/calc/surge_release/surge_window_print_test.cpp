#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/page_printer.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the surge window's Print and Report put on paper beyond the lines
// the driver reads: every page of a sheet and the page of a chart in the
// window's page frame, the chart naming its node; every input of the report
// among the flow conditions.

namespace {

struct SurgePrintTest : test::MainWindowTest {
  QWidget* w = nullptr;
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    w = showWindow(QStringLiteral("frmSurgeAnalysis"));
    ASSERT_NE(w, nullptr);
    UserFirstName = QStringLiteral("Ada");
    UserLastName = QStringLiteral("Lovelace");
    test::pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
    test::pick(w, QStringLiteral("APICombo2"), QStringLiteral("0.375"));
    test::pick(w, QStringLiteral("cboFlow"), QStringLiteral("bbl (US,petrol)/h"));
    // A 10 mile line run for 600 s: its last step ends at 601.878 s.
    const char* boxes[][2] = {{"Text5(0)", "Long Line"}, {"Text5(1)", "Station 9"}, {"Text1(1)", "0.85"},
                              {"Text1(2)", "500"},       {"Text1(3)", "2000"},      {"Text1(6)", "10"},
                              {"Text1(7)", "9.7"},       {"Text1(8)", "10"},        {"Text1(9)", "600"}};
    for (const auto& [box, text] : boxes) w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
    w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  }
  // The pages of the print of tab `tab`, as the text of its PDF.
  QStringList printed(int tab) {
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    test::services().document.reset();
    w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    if (!test::services().document) return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    if (!writePdf(*test::services().document, pdf)) return {};
    return test::pdfPages(pdf);
  }
};

TEST_F(SurgePrintTest, SheetsAndChartsPrintInTheWindowsPageFrame) {
  struct Case {
    int tab;
    int pages;
    std::vector<const char*> texts;
  } cases[] = {
      {2, 5, {"SURGE ANALYSIS: H(i) - NODE PRESSURES", "Time [sec.]", "P( 11 )"}},
      {1, 5, {"SURGE ANALYSIS: Q(i) - NODES FLOW RATES", "Q( 11 )"}},
      // The time axis ends at the tick after the run's last step.
      {4, 1, {"SURGE ANALYSIS - Time v.s. Pressure", "Node 11 (valve)", "600", "700"}},
      {3, 1, {"SURGE ANALYSIS - Time v.s. Flowrate", "Node 3\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const QStringList pages = printed(c.tab);
    ASSERT_EQ(pages.size(), c.pages);
    for (int page = 0; page < pages.size(); ++page) {
      SCOPED_TRACE(page + 1);
      std::vector<const char*> texts = c.texts;
      for (const char* frame : {"Project", "Long Line", "Location", "Station 9", "Date", "3/7/2025", "Prepared By",
                                "Ada Lovelace", "Approved By", "Revision: 10.0.0"})
        texts.push_back(frame);
      for (const char* text : texts)
        EXPECT_TRUE(pages[page].contains(QLatin1String(text))) << text << "\n" << pages[page].toStdString();
      if (c.pages > 1) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(c.pages)));
      }
    }
    // The last page holds the last step.
    if (c.tab == 2) {
      EXPECT_TRUE(pages.back().contains(QStringLiteral("601.878")));
    }
  }
}

struct SurgeReportTest : test::MainWindowTest {};

// The report prints the upstream pressure with the other inputs, under the
// flow conditions, and its results are results alone: the intermediate
// results and the maximum surge pressure.  Either unit system.
TEST_F(SurgeReportTest, EveryInputStandsAmongTheFlowConditions) {
  struct Case {
    const char* units;
    const char* pressure;
    const char* maximum;
  } cases[] = {{"English", "Upstream Pressure [psig]", "Maximum Pressure Developed by Surge [psig]"},
               {"Metric", "Upstream Pressure [MPa]", "Maximum Pressure Developed by Surge [MPa]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    UnitSystem = QLatin1String(c.units);
    QWidget* w = showWindow(QStringLiteral("frmSurgeAnalysis"));
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->setText(QStringLiteral("512.5"));
    test::services().document.reset();
    w->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
    ASSERT_NE(test::services().document, nullptr);
    const QString text = test::pdfPages(*test::services().document).join(QLatin1Char('\f'));
    const qsizetype conditions = text.indexOf(QStringLiteral("FLOW CONDITIONS:"));
    const qsizetype results = text.indexOf(QStringLiteral("RESULTS OF CALCULATION:"));
    const qsizetype pressure = text.indexOf(QLatin1String(c.pressure));
    ASSERT_GE(conditions, 0);
    EXPECT_GT(pressure, conditions);
    EXPECT_LT(pressure, results) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1String(c.pressure)), 1);
    const QString line = text.mid(pressure, text.indexOf(QLatin1Char('\n'), pressure) - pressure);
    EXPECT_TRUE(line.contains(QStringLiteral("512.5"))) << line.toStdString();
    for (const char* result : {"Friction Factor", "Average Wave Speed in Rezizuzi", c.maximum})
      EXPECT_GT(text.indexOf(QLatin1String(result)), results) << result;
    closeAll();
  }
}

}  // namespace
