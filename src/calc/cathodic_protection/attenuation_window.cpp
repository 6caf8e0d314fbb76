// The attenuation of the cathodic protection along a rezizuzi section
// between two drain points (ISO 15589): the window of its own shape, with
// Clear, the store in the Reports files and the range and overflow messages
// of its own.  The formula is in attenuation_math.

#include <QLineEdit>

#include "calc/cathodic_protection/attenuation_math.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::cathodic_protection {

namespace {

const QString kXBeyond = QStringLiteral(
    "The length of X can not be greater then the Half Distance between the Drain Points (Anodes)!   ");
const QString kOverflow = QStringLiteral(
    "Error: Unrealistic combination and/or numerical values of input variables. Please, check input variables. ");

// The caller leaves the bracket open and this closes it: "[ohm-ft" becomes "[ohm-ft²]". The
// superscript is added by its code point, so the literals passed in can stay plain Latin-1.
QString squared(const char* before) {
  return QString::fromLatin1(before) + QChar(0x00B2) + QStringLiteral("]");
}

// Each result is written as soon as it is known; an overflow of a hyperbolic
// cosine is told once per Calculate, however many of the two evaluations
// overflow, and leaves the potential empty.
void calculateAttenuation(Window& window, const Inputs& in, Outputs&) {
  // The keys are the ones given to the input boxes by saved() in attenuationDef. The units go
  // along because the insulation resistance arrives as typed, in ohm-ft² or ohm-m², and because
  // the results come back already converted for display. A DomainError raised in the formula is
  // not caught here and ends the run before any result is written.
  const Attenuation a = cpAttenuation(currentUnits(), {.outside_diameter = in["pipe_outside_diameter"],
                                                       .wall_thickness = in["pipe_wall_thickness"],
                                                       .half_distance = in["half_distance"],
                                                       .rho_micro_ohm_cm = in["specific_resistance"],
                                                       .insulation_resistance = in["insulation_resistance"],
                                                       .drain_potential_v = in["potential_at_drain"],
                                                       .x_distance = in["x_distance"]});
  // This test comes before the first setResult, as the formula returned early and the result
  // fields still hold their zeros. The focus has to move before the throw, which leaves the
  // function; the user then stands in the X box that needs correcting.
  if (a.x_beyond_half_distance) {
    window.lineEdit(QStringLiteral("x_distance"))->setFocus();
    throw CalcMessage{QString(), kXBeyond, false, Icon::Exclamation};
  }
  // Results go straight to the window, and the Outputs argument is left unnamed. The values are
  // already in the units shown, ohm/m and 1/m under Metric for example, so the result boxes are
  // given no quantity in attenuationDef.
  window.setResult(QStringLiteral("linear_resistance"), a.linear_resistance);
  window.setResult(QStringLiteral("leakage_resistance"), a.leakage_resistance);
  window.setResult(QStringLiteral("characteristic_resistance"), a.characteristic_ohm);
  window.setResult(QStringLiteral("attenuation_constant"), a.attenuation_constant);
  // The message is shown rather than thrown, so the function carries on and the four results above
  // stay in place. The potential field still holds its initial 0 in this case, which would pass
  // for a real result; emptying the box also removes a figure left by an earlier run.
  if (a.cosh_overflows > 0) {
    showMessage(QString(), kOverflow, Icon::Exclamation);
    window.setText(QStringLiteral("potential_at_x"), QString());
  } else {
    window.setResult(QStringLiteral("potential_at_x"), a.potential_x_v);
  }
}

// Box 3, the specific resistance, lies within the range 0 to 11 and is emptied with the rest, so
// its starting value of 18.8 has to be put back afterwards. The figure appears again as the
// initial text of box 3 in attenuationDef, and a change to one calls for the same change to the
// other.
void clearAttenuation(Window& window) {
  window.emptyBoxes(0, 11);
  window.setText(QStringLiteral("specific_resistance"), QStringLiteral("18.8"));
  window.lineEdit(QStringLiteral("pipe_outside_diameter"))->setFocus();
}

// The definition is built by the lambda on the first call and kept for the rest of the program, so
// later calls return the same object and the reference stays valid. Being const, it cannot be
// altered through that reference; changes to the window belong inside the lambda.
const WindowDef& attenuationDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmCPAttenuation");
    w.caption = QStringLiteral("Cathodic Protection - Attenuation Calculation");
    w.layout.topTwips = 200;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.clearButton = QStringLiteral("Command4");
    numberedFrames(w, QStringLiteral("Frame1"), QStringLiteral("Frame3"));
    w.layout.inputFrame = QStringLiteral("Input Parameters: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.layout.selectAll = SelectAll::AllBoxes;
    w.steps.domainErrorTitle = kEngineerTitle;
    // These four captions are held in variables because each is passed twice, as the English and
    // as the Metric caption: micro ohm-cm, volts and ohms are the same under both.
    const QString rho = QStringLiteral("Specific Resistance of Rezizuzi Material [micro ohm-cm]");
    const QString e0 = QStringLiteral("Pipe-to-Electrolyte Potential at the Drain Point (Anode) [V]");
    const QString rk = QStringLiteral("Characteristic Resistance of the Rezizuzi Section [ohms]");
    const QString ex = QStringLiteral("Pipe-to-Electrolyte Potential at the Distance of X from the Drain Point [V]");
    // Only the inputs are stored, all of them as numbers.
    w.boxes = {
        inputBox(0, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]"))
            .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,###.00")),
        inputBox(1, QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"))
            .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000")),
        inputBox(2, QStringLiteral("Half Distance between Drain Points (Anodes) [ft.]"),
                 QStringLiteral("Half Distance between Drain Points (Anodes) [m]"))
            .saved(QStringLiteral("half_distance"), QStringLiteral("#,###,###.0")),
        inputBox(3, rho, rho, fmt(18.8, "0.00")).saved(QStringLiteral("specific_resistance"), QStringLiteral("0.00")),
        inputBox(4, squared("Pipe-to-Electrolyte Insulation Resistance [ohm-ft"),
                 squared("Pipe-to-Electrolyte Insulation Resistance [ohm-m"))
            .saved(QStringLiteral("insulation_resistance"), QStringLiteral("#,###,###.0")),
        inputBox(5, e0, e0).saved(QStringLiteral("potential_at_drain"), QStringLiteral("#,###.000")),
        inputBox(6, QStringLiteral("X - Distance from the Drain Point (Anode) [ft.]"),
                 QStringLiteral("X - Distance from the Drain Point (Anode) [m]"))
            .saved(QStringLiteral("x_distance"), QStringLiteral("#,###,###.0")),
        resultBox(7, QStringLiteral("Linear Electrical Resistance of the Rezizuzi Section [ohm/ft.]"),
                       QStringLiteral("Linear Electrical Resistance of the Rezizuzi Section [ohm/m.]"), QStringLiteral("#,##0.0000"))
            .keyed(QStringLiteral("linear_resistance")),
        resultBox(8, QStringLiteral("Leakage/Transverse Resistance of the Rezizuzi Section [ohm-ft.]"),
                       QStringLiteral("Leakage/Transverse Resistance of the Rezizuzi Section [ohm-m]"), QStringLiteral("#,##0.00"))
            .keyed(QStringLiteral("leakage_resistance")),
        resultBox(9, rk, rk, QStringLiteral("#,##0.00")).keyed(QStringLiteral("characteristic_resistance")),
        resultBox(10, QStringLiteral("Attenuation Constant of the Rezizuzi Section [1/ft.]"),
                       QStringLiteral("Attenuation Constant of the Rezizuzi Section [1/m]"), QStringLiteral("0.00000000"))
            .keyed(QStringLiteral("attenuation_constant")),
        resultBox(11, ex, ex, QStringLiteral("0.000")).keyed(QStringLiteral("potential_at_x"))};
    // Subscripts are positions in the list above. They equal the box numbers only because the list
    // runs from 0 to 11 without a gap, so a box inserted midway would shift the bold caption and
    // the quantities onto the wrong boxes.
    w.boxes[11].boldCaption = true;  // the potential sought
    // The pipe in inches and the distances in feet; under Metric the boxes
    // hold mm and m.  The coating and the results convert in the formula.
    w.boxes[0].quantity = Quantity::Inches;
    w.boxes[1].quantity = Quantity::Inches;
    w.boxes[2].quantity = Quantity::Feet;
    // cpAttenuation converts neither the diameter, the wall nor the distances, so it relies on
    // these four quantities: 254 mm has to reach it as 10 in. Box 4 has none on purpose, since
    // insulationResistanceOhmFt2 converts what was typed.
    w.boxes[6].quantity = Quantity::Feet;
    w.steps.calculate = calculateAttenuation;
    w.hooks.onClear = clearAttenuation;
    w.layout.dateReadOnly = true;
    // Calculate follows the last input, box 6, and the results come between it and the other
    // buttons. The two ranges have to move with the box numbers.
    w.layout.tabOrder = QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("Text5(2)"),
                                    QStringLiteral("RichTextBox1")} +
                        boxNames(0, 6) + QStringList{QStringLiteral("Command1")} + boxNames(7, 11) +
                        QStringList{QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4")};

    w.save.enabled = true;
    // The range takes in the results 7 to 11 as well as the inputs, although only the inputs have
    // a saved() key. Box 11 is among them, and it is empty after an overflow of the cosine.
    w.save.required = boxNames(0, 11);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Cathodic Protection Attenuation Calculation");
    w.report.reference = QStringLiteral("Reference: ISO 15589 - Cathodic Protection Rezizuzi Transportation Systems");
    w.report.inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
    w.report.resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
    w.report.revisionLabel = QStringLiteral("Revision: 10.0.0");
    return w;
  }();
  return def;
}

// Passes the address of attenuationDef, so registering does not build the definition. The window's
// name is written out twice, here and in w.name, and a rename has to touch both.
const CalcWindowRegistration regAttenuation("frmCPAttenuation", &attenuationDef);

}  // namespace

}  // namespace quarvel::cathodic_protection
