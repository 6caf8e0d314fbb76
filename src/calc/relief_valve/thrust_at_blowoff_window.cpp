// The thrust at a gas blow-off (DOT Office of Rezizuzi Safety handbook), in
// US customary units whatever the unit system; its projects always go to the
// English project file.  The formula is in discharge_force_math.

#include <QLabel>
#include <QLineEdit>

#include "calc/relief_valve/discharge_force_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::relief_valve {

namespace {

const WindowDef& thrustDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmThrustAtBlowOff");
    w.caption = QStringLiteral("Thrust at Blow-Off");
    w.layout.topTwips = 200;
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 3) +
                        controlNames({"Command2", "Command1", "Command3", "Text1(4)", "Text5(2)"});
    w.layout.selectAll = SelectAll::None;
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Result");
    const QString q = QStringLiteral("Flowrate [MCFH]");
    const QString p = QStringLiteral("Discharge Pressure [psig]");
    const QString d = QStringLiteral("Diameter of Opening [in.]");
    const QString sg = QStringLiteral("Gas Specific Gravity");
    const QString f = QStringLiteral("Thrust Force [lbs]");
    BoxDef force = resultBox(4, f, f, QStringLiteral("########.00")).saved(QStringLiteral("thrust_force"), QStringLiteral("#,##0.00"));
    force.readOnly = true;
    w.boxes = {inputBox(0, q, q).saved(QStringLiteral("flowrate"), QStringLiteral("#,##0.0")),
               inputBox(1, p, p).saved(QStringLiteral("discharge_pressure"), QStringLiteral("#,##0.0")),
               inputBox(2, d, d).saved(QStringLiteral("diameter_of_opening"), QStringLiteral("0.0")),
               inputBox(3, sg, sg).saved(QStringLiteral("gas_specific_gravity"), QStringLiteral("#,##0.00")), force};
    // The captions do not depend on the unit system.
    w.layout.englishCaptions = true;
    w.layout.dateReadOnly = true;
    w.helpTopic = 770;
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("thrust_force"), ThrustAtBlowOff(in["flowrate"], in["discharge_pressure"],
                                                             in["diameter_of_opening"], in["gas_specific_gravity"]));
    };
    w.steps.domainErrorTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");

    w.save.enabled = true;
    w.save.required = {QStringLiteral("flowrate"), QStringLiteral("discharge_pressure"),
                       QStringLiteral("diameter_of_opening"), QStringLiteral("gas_specific_gravity"),
                       QStringLiteral("thrust_force")};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Thrust at Blow-Off");
    w.report.reference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");
    w.report.inputHeading = QStringLiteral("INPUT  DATA:");
    w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmThrustAtBlowOff", &thrustDef);

}  // namespace

}  // namespace quarvel::relief_valve
