#pragma once
// The parts the two API RP 1102 crossing windows (highway and railroad)
// share: the boxes of their tabs' frames, the soil list, reading
// an input with its range message, the stops at the wall checks, the check
// table with its PASS/FAIL verdicts, and the report block that prints it.

#include <QString>
#include <vector>

#include "calc/api1102/highway_crossing_math.hpp"
#include "frame/calc_window.hpp"
#include "frame/report_builder.hpp"
#include "frame/window_text.hpp"
#include "common/units_math.hpp"

class QTabWidget;

namespace quarvel::api1102 {

inline const QString kDeg = QStringLiteral("\u00B0");
inline const QString kCubed = QStringLiteral("\u00B3");

// An input box: its caption label, captions, defaults and display mask.
struct InputBox {
  QString box, label, english, metric;
  double englishDefault, metricDefault;
  const char* mask;  // nullptr: no default
};
void setCaptions(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric);
void writeDefaults(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric);
void emptyBoxes(CalcWindow& w, const std::vector<InputBox>& boxes);

// Brings a tab to the front and gives the tab control the focus.
void showTab(CalcWindow& w, int tab);

// A box of a window's description from its row of a box table, standing
// in a frame ("Text1(2)" of the window's array, "Text2(0)", "Text8").
BoxDef crossingBox(const QString& name, const QString& label, const QString& english, const QString& metric,
                   const QString& frame);
// The boxes of a table into a description, in a frame.
void addCrossingBoxes(WindowDef& w, const std::vector<InputBox>& boxes, const QString& frame);
// The rows of a frame: one name, or one box of a table, a row.
QList<QStringList> oneARow(const QStringList& names);
QList<QStringList> boxRows(const std::vector<InputBox>& boxes);

// The three tabs of both crossings: the project block, the pipe selector,
// the pipe class and steel frame and the pipe and operating data, with
// "Clear" and "Next  ->"; soil and installation, the safety factors, the
// second "Clear" and Calculate (Command2); the result groups Frame10 to
// Frame15, the check table, Save and Report, disabled until Calculate
// passes.
std::vector<PageDef> crossingPages();
// The buttons of the first two tabs: "Clear" empties the pipe and
// operating boxes, "Next  ->" shows the second tab, the second "Clear"
// does nothing.
std::vector<ButtonDef> crossingPageButtons(const std::vector<InputBox>& pipe);
// A "Graph" button Command7(k) that opens a factor chart.
ButtonDef chartButton(int k, const QString& chart);
// The check table F1Book1 with its row and column captions.
GridDef crossingCheckTable();
// Calculate of the second tab, which opens the results.
StepDef crossingCheckStep(std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate);

// The boxes both crossings share: soil and safety factors.
const std::vector<InputBox>& crossingSoilBoxes();
const std::vector<InputBox>& crossingSafetyBoxes();

// A choice of standard refills the pipe classes for it and picks the
// first, "Seamless"; the grade box is narrow for the API grades and wide
// for the ASTM grade names.
void chooseCrossingStandard(CalcWindow& w, bool api);

// The soil list and what a choice writes: the two moduli and the soil class
// of the design point; "User defined" empties the moduli for the user's
// values; with zeroWithoutChoice an index outside the list (no item
// chosen) writes 0 into both, else it writes nothing.
ListDef soilList(bool zeroWithoutChoice);

// --- Calculate ---------------------------------------------------------------

// The range message of a quantity: English and Metric text and title.
struct RangeMessage {
  CrossingQuantity q;
  QString english, metric;
  QString englishTitle, metricTitle;
};

// The range messages of both crossings: the pipe and operating inputs under
// pipeTitle, the site inputs (depth, bore, installation temperature) under
// the site titles; the depth and Metric bore texts are the crossing's own.
std::vector<RangeMessage> crossingRangeMessages(const QString& pipeTitle, const QString& siteTitleEnglish,
                                                const QString& siteTitleMetric, const QString& depthEnglish,
                                                const QString& depthMetric, const QString& boreMetric);

struct CrossingRead {
  const char* box;
  CrossingQuantity q;
  int tab;
};

// Reads one input into its working unit: a box that is not a number is
// emptied and focused on its tab with a beep; a value outside the method's
// range shows its message, then the beep, and the box is focused.  Both stop
// Calculate (CalcStop).
double readCrossingInput(CalcWindow& w, Crossing crossing, const std::vector<RangeMessage>& messages,
                         const CrossingRead& r, double d_in);

// A stop at a geometry or wall check: the message, then the first tab.
[[noreturn]] void stopAtWall(CalcWindow& w, bool withBeep, const QString& title, const QString& text);

// The wall ratio and wall limit checks of both crossings, with their titles.
void checkWall(CalcWindow& w, double d_in, double tw_in, const QString& ratioTitle, const QString& minimumTitle,
               const QString& maximumTitle);
// The minimum wall thickness of 49 CFR 195.106 (a factor of 0 is a
// DomainError).
void checkMinimumWall(CalcWindow& w, double d_in, double p_psi, double smys_psi, double f, double e, double tw_in,
                      const QString& title);

// --- The check table ---------------------------------------------------------

// The cells of the check table F1Book1, counted from 1.
QString cell(const CalcWindow& w, int row, int column);
void setCell(CalcWindow& w, int row, int column, const QString& text);
// Empties the calculated cells, rows 2 to 5 of columns 2 to 4.
void emptyCheckTable(CalcWindow& w);

// A stress as a result box shows it: psi with "#,###", or under Metric MPa
// with "#,###.00".
QString stressText(double psi);

// One row of the check table: calculated, allowable and the verdict.
void writeCheckRow(CalcWindow& w, int row, const QString& calculated, const QString& allowable, bool pass);

// The report block of the check table as the window shows it, a ruled table.
ReportBlock checkTableRuled(const CalcWindow& w);

// The report block of the pipe and operational data: the pipe boxes, the
// pipe class, the steel boxes.
ReportBlock pipeReportBlock(const CalcWindow& w, const std::vector<InputBox>& pipe,
                            const std::vector<InputBox>& steel);

// A report pair of a caption label and its box.
ReportPair pairOf(const CalcWindow& w, const QString& label, const QString& field);

// --- The project row ---------------------------------------------------------

// The saved pipe class (cbo_pipe_class, a list index) and grade
// (pipe_grade).  The pipe class is restored in the list it was chosen from,
// told by the saved grade, once the grade is back: so an index of the ASTM
// list never names another weld type of the API list, and an index outside
// the list shown selects nothing.
struct PipeClassColumns {
  SaveColumn pipeClass, grade;
};
PipeClassColumns pipeClassColumns();

// The reference line of both crossing reports.
inline const QString kCrossingReference =
    QStringLiteral("Reference: API RP 1102 \"Steel Rezizuzis Crossing Railroads and Highways\"");

}  // namespace quarvel::api1102
