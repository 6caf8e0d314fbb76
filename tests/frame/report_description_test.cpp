#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "common/globals.hpp"
#include "frame/calc_window.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Reports described by the window's frames, and a window of two reports:
// the pairs frame by frame in their rows' order, a frame's caption as a
// heading, the option that is set; a further report on a button of its own
// that prints its grid alone.

namespace {

// Frame1 (no caption): a box, and a label before two options; Frame2
// ("Section A: "): the box that names it; Frame3: a result.  Text1(3)
// stands in the window's own input frame, which no report names.
const WindowDef& reportsHost() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmReportsHost");
    w.caption = QStringLiteral("Reports Host");
    const auto inFrame = [](BoxDef b, const char* frame) {
      b.frame = QLatin1String(frame);
      return b;
    };
    w.boxes = {inFrame(inputBox(0, QStringLiteral("Length [ft]"), QStringLiteral("Length [m]")), "Frame1"),
               inFrame(inputBox(1, QStringLiteral("Angle"), QStringLiteral("Angle")), "Frame2"),
               inFrame(resultBox(2, QStringLiteral("Force [lbs]"), QStringLiteral("Force [kN]"), QStringLiteral("0.0")),
                       "Frame3"),
               inputBox(3, QStringLiteral("Unreported"), QStringLiteral("Unreported"))};
    w.layout.frames = {{QStringLiteral("Frame1"),
                        {},
                        {{QStringLiteral("Text1(0)")},
                         {QStringLiteral("Label2"), QStringLiteral("Option1"), QStringLiteral("Option2")}}},
                       {QStringLiteral("Frame2"), QStringLiteral("Section A: ")},
                       {QStringLiteral("Frame3")},
                       {QStringLiteral("Frame4"), {}, {{QStringLiteral("F1Book1")}}, true}};
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Filled: ")}};
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("Yes")},
                        {QStringLiteral("Option2"), QStringLiteral("No"), true}};
    GridDef g;
    g.name = QStringLiteral("F1Book1");
    g.rows = 2;
    g.columns = 2;
    g.cells = {{1, 1, QStringLiteral("a")}, {1, 2, QStringLiteral("1")}, {2, 1, QStringLiteral("b")},
               {2, 2, QStringLiteral("2")}};
    w.layout.grids = {g};
    w.layout.leftColumn = {{QStringLiteral("Frame1")}, {QStringLiteral("Frame2")}};
    w.layout.rightColumn = {{QStringLiteral("Frame3")}, {QStringLiteral("Frame4")}};
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) { out.set(2, in[0] * in[1]); };
    w.report.enabled = true;
    w.report.previewCaption = QStringLiteral("Pull Report");
    w.report.title = QStringLiteral("Pull");
    w.report.reference = QStringLiteral("Reference: one");
    w.report.frames = {{QStringLiteral("DATA:"), {QStringLiteral("Frame1"), QStringLiteral("Frame2")}},
                       {QStringLiteral("RESULTS:"), {QStringLiteral("Frame3")}}};
    ReportDef grid;
    grid.enabled = true;
    grid.button = QStringLiteral("Command7");
    grid.title = QStringLiteral("Grid");
    grid.reference = QStringLiteral("Reference: two");
    grid.pairs = false;
    grid.grids = {QStringLiteral("F1Book1")};
    w.moreReports = {grid};
    return w;
  }();
  return def;
}

struct ReportDescriptionTest : ::testing::Test {
  test::ProgramFolder folder;
  void SetUp() override {
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
  }
  // The lines of the report a button shows, from its title to its
  // reference line, joined by " / ".
  static std::string reportBody(CalcWindow& w, const char* button, const QString& title) {
    test::services().reportLines.clear();
    w.findChild<QPushButton*>(QLatin1String(button))->click();
    QStringList lines = test::services().reportLines;
    const qsizetype from = lines.indexOf(title);
    const qsizetype notes = lines.indexOf(QStringLiteral("Notes: "));
    if (from >= 0 && notes > from) lines = lines.mid(from, notes - from + 2);
    return lines.join(QStringLiteral(" / ")).toStdString();
  }
};

TEST_F(ReportDescriptionTest, FramesGiveTheirRowsAsPairsUnderTheirCaptions) {
  CalcWindow w(reportsHost());
  w.setText(QStringLiteral("Text1(0)"), QStringLiteral("12"));
  w.setText(QStringLiteral("Text1(1)"), QStringLiteral("3"));
  w.setText(QStringLiteral("Text1(3)"), QStringLiteral("9"));
  w.findChild<QPushButton*>(QStringLiteral("cmdCalculate"))->click();
  EXPECT_EQ(reportBody(w, "Command4", QStringLiteral("Pull")),
            "Pull / DATA: / Length [ft] = 12 / Filled:  = No / Section A:  / Angle = 3 / RESULTS: / "
            "Force [lbs] = 36.0 / Notes:  / Reference: one");
  EXPECT_EQ(test::services().log.last(), QStringLiteral("report Pull Report"));
  // The option row reads the option that is set now.
  w.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
  EXPECT_NE(reportBody(w, "Command4", QStringLiteral("Pull")).find(" / Filled:  = Yes / "), std::string::npos);
}

TEST_F(ReportDescriptionTest, AFurtherReportStandsOnItsOwnButtonAndPrintsItsGridAlone) {
  CalcWindow w(reportsHost());
  EXPECT_EQ(reportBody(w, "Command7", QStringLiteral("Grid")), "Grid / a | 1 / b | 2 / Notes:  / Reference: two");
  EXPECT_EQ(test::services().log.last(), QStringLiteral("report Rezizuzi Quarvel - ") + w.windowTitle());
  // The window's own report stays on its button.
  EXPECT_EQ(reportBody(w, "Command4", QStringLiteral("Pull")).rfind("Pull / DATA: / ", 0), 0u);
}

}  // namespace
