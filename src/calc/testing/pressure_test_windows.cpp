// The two gas pressure-test windows: the required time of a test, held to
// the policy's limit of 8 hours, in US customary units whatever the unit
// system and saved into the English project file; and the largest
// acceptable pressure drop over a shut-in period.  The formulas are in
// pressure_test_math.

#include <QLabel>
#include <QLineEdit>

#include "calc/testing/pressure_test_math.hpp"
#include "calc/testing/testing_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::testing {

namespace {

// What the two windows share: the layout of a small test window.
WindowDef pressureTestWindow(const char* name, const char* caption) {
  // Returned by value, so each caller changes a copy of its own. The caller still has to add the
  // boxes, the tab order and the calculate step, and its boxes must be numbered 0 to 3 to agree
  // with the required set below.
  WindowDef w;
  w.name = QLatin1String(name);
  w.caption = QLatin1String(caption);
  w.revision = QString();
  w.layout.topTwips = 200;
  w.layout.projectLabels = QStringLiteral("Label5");
  w.layout.calculateButton = QStringLiteral("Command2");
  w.layout.reportButton = QStringLiteral("Command1");
  w.layout.saveButton = QStringLiteral("Command3");
  w.layout.selectAll = SelectAll::AllBoxes;
  w.layout.inputFrame = QString();
  w.layout.resultFrame = QStringLiteral("Result: ");
  w.steps.domainErrorTitle = kGasDomainTitle;
  w.layout.dateReadOnly = true;
  w.save.enabled = true;
  w.save.required = boxNames(0, 3);
  w.report.enabled = true;
  // Copied from the caption, so this line must stay after the caption is set.
  w.report.title = w.caption;
  w.report.reference = kPressureTestReference;
  // The pressure drop window sets no report blocks and leaves its headings to these two fields.
  // The test time window builds its own blocks and repeats the same texts there, so a change of
  // wording has to be made in both places.
  w.report.inputHeading = QStringLiteral("INPUT  DATA:");
  w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
  return w;
}

// The box number is fixed at 3 because both windows have three inputs, 0 to 2, followed by a
// single result. The box is read-only, so its figure comes from the calculation and not from
// typing.
BoxDef lockedResult(const QString& english, const QString& metric) {
  BoxDef b = resultBox(3, english, metric, QStringLiteral("#,###,##0.00"));
  b.readOnly = true;
  return b;
}

// Built once on the first call and then shared. It takes the common layout and adds the unit list,
// the limit on the time and a report that names the unit.
const WindowDef& testTimeDef() {
  static const WindowDef def = [] {
    WindowDef w = pressureTestWindow("frmTestTime", "Gas Rezizuzi Pressure Testing - Required Time");
    const QString p = QStringLiteral("Initial test pressure [psig]");
    const QString l = QStringLiteral("Length of pipe section");
    const QString d = QStringLiteral("Internal pipe diameter [in.]");
    w.boxes = {inputBox(0, p, p).saved(QStringLiteral("initial_test_pressure"), QStringLiteral("#,##0.0")),
               inputBox(1, l, l).saved(QStringLiteral("pipe_length"), QStringLiteral("#,##0.0")),
               inputBox(2, d, d).saved(QStringLiteral("pipe_internal_diameter"), QStringLiteral("0.00")),
               lockedResult(QStringLiteral("Minimum test time [hr.]"), QStringLiteral("Minimum test time [hr.]"))
                   .savedText(QStringLiteral("test_time"), QStringLiteral("#,##0.00"))};
    // requiredTestTime_hr compares the picked text with "feet" and treats other text as miles. The
    // spelling of the items is therefore part of the calculation, and a further unit needs a
    // branch there.
    ListDef unit;
    unit.name = QStringLiteral("Combo1");
    unit.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    unit.besideBox = QStringLiteral("Text1(1)");
    w.layout.lists = {unit};
    // The captions do not depend on the unit system.
    w.layout.englishCaptions = true;
    // The unit list comes late in the order, after the result and the report button, although it
    // stands beside the length box.
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 2) +
                        controlNames({"Command2", "Text5(2)", "Text1(3)", "Command1", "Combo1", "Command3"});
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // For 100 psig, 2 miles and 10 in the time is 100 * 6 / 100 = 6 h and is shown as it is. For
      // 100 psig, 10 miles and 12 in it is 144 * 30 / 100 = 43.2 h, which goes over the limit.
      const double t_hr = requiredTestTime_hr(in["initial_test_pressure"], in["pipe_length"],
                                              win.text(QStringLiteral("Combo1")).toStdString(),
                                              in["pipe_internal_diameter"]);
      // The comparison is strict, so a time of exactly 8 h is accepted without a message.
      if (t_hr > kMaxTestTime_hr) {
        // The message is the one place where the calculated time appears, since the result box
        // receives the limit instead.
        showMessage(QString(),
                    QStringLiteral("Calculated testing time is ") + fmt(t_hr, "#,###,##0.00") +
                        QStringLiteral(" but in accordance with DRVX policy maximum time is 8 Hr."),
                    Icon::Information);
        out.set("test_time", kMaxTestTime_hr);
      } else {
        out.set("test_time", t_hr);
      }
    };
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_index"), QStringLiteral("Combo1"))};
    // Row 1 needs the picked unit added to its caption, which is why this window builds its blocks
    // itself.
    w.report.blocks = [](const Window& win) {
      ReportBlock inputs{QStringLiteral("INPUT  DATA:"), {}};
      for (int i = 0; i <= 2; ++i)
        inputs.pairs << ReportPair{i == 1 ? captionWithUnit(win, 1, QStringLiteral("Combo1")) : win.label(i)->text(),
                                   win.box(i)->text()};
      // Read back from the box, so a time over the limit is reported as 8 h.
      ReportBlock result{QStringLiteral("RESULT OF CALCULATION:"), {{win.label(3)->text(), win.box(3)->text()}}};
      return QList<ReportBlock>{inputs, result};
    };
    return w;
  }();
  return def;
}

// Built once like the test time window, but its captions and quantities change with the unit
// system and it has no list, so the common save and report settings are enough.
const WindowDef& testPressureDropDef() {
  static const WindowDef def = [] {
    WindowDef w = pressureTestWindow("frmTestPDrop", "Gas Rezizuzi Pressure Testing - Max. Pressure Drop");
    const QString t = QStringLiteral("Shut-in time [hr.]");
    w.boxes = {
        inputBox(0, QStringLiteral("Initial test pressure [psig]"), QStringLiteral("Initial test pressure [MPa]"))
            .saved(QStringLiteral("initial_test_pressure"), QStringLiteral("#,##0.0")),
        inputBox(1, t, t).saved(QStringLiteral("shut_in_time"), QStringLiteral("#,##0.0")),
        inputBox(2, QStringLiteral("Internal pipe diameter [in.]"), QStringLiteral("Internal pipe diameter [mm]"))
            .saved(QStringLiteral("pipe_internal_diameter"), QStringLiteral("0.00")),
        lockedResult(QStringLiteral("Acceptable pressure loss [psi]"), QStringLiteral("Acceptable pressure loss [kPa]"))
            .savedText(QStringLiteral("acceptable_pressure_loss"), QStringLiteral("#,##0.00"))};
    // The formula works in psig and inches; the loss is shown in kPa under Metric.
    w.boxes[0].quantity = Quantity::Psi;
    // Indexing w.boxes by box number works because the boxes are listed in the order 0 to 3. Box 1
    // gets no quantity, as hours are the same under both unit systems.
    w.boxes[2].quantity = Quantity::Inches;
    // The test pressure in box 0 is shown in MPa under Metric but the loss in kPa, so the two
    // pressures need different quantities.
    w.boxes[3].quantity = Quantity::DragPsi;
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 2) +
                        controlNames({"Command2", "Text5(2)", "Text1(3)", "Command1", "Command3"});
    // There is no limit or message here. For 500 psig, 24 h and 12 in the loss is 12000 / 11388 =
    // 1.054 psi, shown as 1.05.
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set("acceptable_pressure_loss",
              maxPressureDrop(in["initial_test_pressure"], in["shut_in_time"], in["pipe_internal_diameter"]));
    };
    return w;
  }();
  return def;
}

// Each window is registered under the same name that its definition puts in w.name.
const CalcWindowRegistration regTestTime("frmTestTime", &testTimeDef);
const CalcWindowRegistration regTestPressureDrop("frmTestPDrop", &testPressureDropDef);

}  // namespace

}  // namespace quarvel::testing
