#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <algorithm>
#include <vector>

#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The pull-force report of the steel HDD window: the captions of the
// profile's sections are headings over their rows, not rows of their own
// whose value is missing.

namespace {

struct HddReportTest : test::MainWindowTest {};

TEST_F(HddReportTest, SectionCaptionsAreHeadingsOverTheirRows) {
  QWidget* w = showWindow(QStringLiteral("frmHDD"));
  ASSERT_NE(w, nullptr);
  test::services().document.reset();
  w->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
  ASSERT_NE(test::services().document, nullptr);
  PrintDocument& report = *test::services().document;
  const QString text = test::pdfPages(report).join(QLatin1Char('\f'));
  std::vector<test::PaintedText> painted;
  const QSizeF area(9000, 12000);
  for (int page = 0, pages = report.layOut(area); page < pages; ++page)
    for (const test::PaintedText& t : test::paintedTexts(report, area, page)) painted.push_back(t);
  // Each section's caption, and the first row of the section under it.
  const struct {
    const char* frame;
    const char* firstRow;
  } sections[] = {{"Frame2", "Angle of Inclination"},
                  {"Frame4", "Half of the Angle of Inclination"},
                  {"Frame5", "Measured Length"},
                  {"Frame6", "Half of the Angle of Inclination"},
                  {"Frame7", "Angle of Inclination"}};
  qsizetype previous = text.indexOf(QStringLiteral("Pipe Filled with Water"));
  ASSERT_GE(previous, 0);
  for (const auto& s : sections) {
    const QString caption = w->findChild<QGroupBox*>(QLatin1String(s.frame))->title().trimmed();
    SCOPED_TRACE(caption.toStdString());
    const qsizetype at = text.indexOf(caption, previous);
    ASSERT_GT(at, previous) << text.toStdString();
    // The caption stands alone on its line, the section's rows follow it.
    const QString line = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
    EXPECT_EQ(line.trimmed(), caption);
    EXPECT_GT(text.indexOf(QLatin1String(s.firstRow), at), at);
    const auto heading = std::find_if(painted.begin(), painted.end(),
                                      [&caption](const test::PaintedText& t) { return t.text.trimmed() == caption; });
    ASSERT_NE(heading, painted.end());
    EXPECT_TRUE(heading->bold);
    previous = at;
  }
  EXPECT_GT(text.indexOf(QStringLiteral("RESULTS OF CALCULATION:")), previous);
}

}  // namespace
