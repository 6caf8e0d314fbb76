// The one-formula cathodic-protection windows: resistance to earth of a
// single vertical, a single horizontal and a group of vertical anodes, the
// potential by Rudenberg's formula, an impressed-current ground bed, the
// weight of a magnesium anode, the number of anodes and the rectifier's
// monthly energy.  Each is its description; the formulas are in
// cathodic_protection_math.

#include "calc/cathodic_protection/cathodic_protection_math.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::cathodic_protection {

namespace {

// The two-decimal format of the result boxes in all eight windows. These strings stand above the
// registrations at the end of the file, and objects of one source file are initialised in order of
// definition, so the strings are ready before any registration object is constructed.
const QString kMask = QStringLiteral("#,###,##0.00");
const QString kRho = QStringLiteral("Soil Resistivity [ohm-cm]");
// The length and diameter captions are shared by the single vertical, single horizontal and
// multiple vertical windows, so a change of wording here shows in all three. Rudenberg's window
// words its own length caption.
const QString kLength_en = QStringLiteral("Anode Length [ft.]");
const QString kLength_si = QStringLiteral("Anode Length [m]");
const QString kDiameter_en = QStringLiteral("Anode Diameter [ft.]");
const QString kDiameter_si = QStringLiteral("Anode Diameter [m]");
const QString kActualRho = QStringLiteral("Actual Soil Resistivity [ohm-cm]");

// A box the formulas take in feet (or pounds): under Metric it holds metres
// (or kilonewtons) and the frame converts.
BoxDef holding(Quantity q, BoxDef b) {
  // The box arrives by value, so this marks a copy and returns it, which lets the call be followed
  // directly by saved() or savedText(). No number is converted here. A length box left unmarked
  // would hand metres to formulas whose constants expect feet.
  b.quantity = q;
  return b;
}

// The pattern of all eight windows: fill a SingleFormula with boxes and a calculate function, let
// singleFormulaWindow() turn it into a WindowDef, and hand out a reference to that one object.
const WindowDef& singleVerticalDef() {
  // The lambda runs on the first call only, and C++ makes that initialisation safe between
  // threads. Later calls return the same object, which lives until the program ends, so callers
  // may keep the reference.
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmSingleVerticalAnode");
    f.caption = QStringLiteral("Resistance to Earth of a Single Vertical Anode");
    // The key given to saved() or savedText() is also the name under which calculate reads or sets
    // the box. A key changed here must be changed in the lambda below as well. Resistivity has the
    // same caption for both unit systems and no quantity, because it stays in ohm-cm under Metric.
    f.boxes = {inputBox(0, kRho, kRho).saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(1, kLength_en, kLength_si))
                   .saved(QStringLiteral("anode_length"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(2, kDiameter_en, kDiameter_si))
                   .saved(QStringLiteral("anode_diameter"), QStringLiteral("0.0")),
               result(3, "Vertical Anode Resistance to Earth [ohm]", {}, kMask)
                   .savedText(QStringLiteral("resistance"), QStringLiteral("#,##0.00"))};
    f.preparedByLabel = QStringLiteral("Prepeard By");
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // The formula is evaluated before set() is entered, so a DomainError leaves the lambda
      // without any output being set. The conversion of lengths matters through the factor 0.00521
      // rho / L: the ratio 8 L / d is the same in metres or feet, but an anode of 3.048 m must
      // arrive as 10 ft.
      out.set(QStringLiteral("resistance"), singleVerticalAnodeOhm(in["soil_resistivity"],
                                                                  in["anode_length"], in["anode_diameter"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& singleHorizontalDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmSingleHorizontalAnode");
    f.caption = QStringLiteral("Resistance to Earth of a Single Horizontal Anode");
    // The fourth box takes the depth itself, not twice the depth: singleHorizontalAnodeOhm()
    // doubles it to get S. An entry of 1.5 ft gives S = 3 ft, and with an anode of 4 ft the root
    // sqrt(S^2 + L^2) is 5 ft.
    f.boxes = {inputBox(0, kRho, kRho).saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(1, kLength_en, kLength_si))
                   .saved(QStringLiteral("anode_length"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(2, kDiameter_en, kDiameter_si))
                   .saved(QStringLiteral("anode_diameter"), QStringLiteral("0.0")),
               holding(Quantity::Feet, inputBox(3, QStringLiteral("Distance Earth's Surface - Anode [ft.] "),
                                                QStringLiteral("Distance Earth's Surface - Anode [m] ")))
                   .savedText(QStringLiteral("distance"), QStringLiteral("#,##0.0")),
               result(4, "Resistance to Earth of a Single Horizontal Anode [ohm]", {}, kMask)
                   .savedText(QStringLiteral("resistance"), QStringLiteral("#,##0.00"))};
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // The distance box is declared with savedText(), yet it is read here as a number like the
      // others. A distance of zero raises DomainError, since S is a factor of the divisor inside
      // the logarithm.
      out.set(QStringLiteral("resistance"), singleHorizontalAnodeOhm(in["soil_resistivity"],
                                                                    in["anode_length"], in["anode_diameter"],
                                                                    in["distance"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& multipleVerticalDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmMultipleVerticalAnode");
    f.caption = QStringLiteral("Resistance to Earth of a Multiple Vertical Anodes in Parallel");
    f.revision = false;
    // The number of anodes is a plain count and carries no quantity, whereas the spacing is marked
    // as feet like the length. Both must be in one unit, because the formula uses the ratio 2 L /
    // S: with L 10 ft and S 20 ft it is 1.
    f.boxes = {inputBox(0, kRho, kRho).saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(1, kLength_en, kLength_si))
                   .saved(QStringLiteral("anode_length"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(2, kDiameter_en, kDiameter_si))
                   .saved(QStringLiteral("anode_diameter"), QStringLiteral("0.0")),
               input(3, "Number of Anodes in Parallel")
                   .savedText(QStringLiteral("number_of_anodes"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet,
                       inputBox(4, QStringLiteral("Anode Spacing [ft.]"), QStringLiteral("Anode Spacing [m]")))
                   .savedText(QStringLiteral("anode_spacing"), QStringLiteral("#,##0.0")),
               result(5, "Anode Resistance to Earth [ohm]", {}, kMask)
                   .savedText(QStringLiteral("anode_resistance"), QStringLiteral("#,##0.0"))};
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("anode_resistance"),
              multipleVerticalAnodesOhm(in["soil_resistivity"], in["anode_length"],
                                        in["anode_diameter"], in["number_of_anodes"], in["anode_spacing"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& rudenbergDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmRudenberg");
    f.caption = QStringLiteral("Rudenberg's Formula for the Placement of an Anode Ground Bed");
    f.revision = false;
    // Anode length and distance both have to be marked as feet: the formula compares the distance
    // with ten times the length to choose its branch, and its constants expect feet in either
    // branch.
    f.boxes = {input(0, "Ground Anode Current [A]").saved(QStringLiteral("anode_current"), QStringLiteral("#,##0.0")),
               inputBox(1, kActualRho, kActualRho).saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               holding(Quantity::Feet, inputBox(2, QStringLiteral("Length of Anode in Earth [ft]"),
                                                QStringLiteral("Length of Anode in Earth [m]")))
                   .saved(QStringLiteral("anode_length"), QStringLiteral("0.0")),
               holding(Quantity::Feet, inputBox(3, QStringLiteral(" X - Distance from the Ground to Anode [ft.]"),
                                                QStringLiteral(" X - Distance from the Ground to Anode [m]")))
                   .savedText(QStringLiteral("distance"), QStringLiteral("#,##0.0")),
               result(4, "Potential at X Caused by Ground Anode Current [V]", {}, kMask)
                   .savedText(QStringLiteral("potential"), QStringLiteral("#,##0.0"))};
    // This window and the rectifier window set their own reference. The other six leave the field
    // as SingleFormula initialises it, so a change of that default reaches those six.
    f.reference = kDot2Reference;
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // With 2 A, 1000 ohm-cm and an anode of 10 ft, a distance of 50 ft lies within ten lengths
      // and gives 0.21 V by the logarithmic form; 150 ft lies beyond and gives 0.07 V by the
      // simple quotient.
      out.set(QStringLiteral("potential"), rudenbergPotentialV(in["anode_current"],
                                                              in["soil_resistivity"], in["anode_length"],
                                                              in["distance"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& impressedAnodeDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmImpressedAnode");
    f.caption = QStringLiteral("Resistance to Earth of an Impressed Anode Ground Bed");
    // No box here is marked with holding(), as the formula takes no length or weight; the entries
    // mean the same under English and Metric units.
    f.boxes = {input(0, "Resistance to Earth for One Installed Anode [ohm-cm]")
                   .saved(QStringLiteral("resistance_to_earth"), QStringLiteral("#,##0.0")),
               inputBox(1, kActualRho, kActualRho).saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               input(2, "Correction Factor for Anode Grouping")
                   .saved(QStringLiteral("correction_factor"), QStringLiteral("0.0")),
               input(3, "Number of Anodes").savedText(QStringLiteral("number_of_anodes"), QStringLiteral("#,##0.0")),
               result(4, "Total Ground Bed to Earth Resistance [ohm]", {}, kMask)
                   .savedText(QStringLiteral("ground_bed_resistance"), QStringLiteral("#,##0.0"))};
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // The grouping factor multiplies the result directly, so a factor of 1 leaves it unchanged
      // and 0 gives zero. Zero anodes raise DomainError.
      out.set(QStringLiteral("ground_bed_resistance"),
              impressedGroundBedOhm(in["resistance_to_earth"], in["soil_resistivity"], in["correction_factor"],
                                    in["number_of_anodes"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& estimatedLifeDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmEstimatedLife");
    f.caption = QStringLiteral("Estimated Weight of a Magnesium Anode");
    f.domainErrorTitle = QStringLiteral("Rezizuzi Quarvel");
    // The fifth and sixth boxes are saved as numbers too; the fourth as its text.
    f.boxes = {inputBox(0, QStringLiteral("Assumed Life of a Magnesium Anode [Year]"),
                        QStringLiteral("Assumed Life of a Magnesium Anode [Year]"), QStringLiteral("12"))
                   .saved(QStringLiteral("assumed_life"), QStringLiteral("#,##0.0")),
               checkedOnly(input(1, "Electrical Current Flow from the Anode to the Pipe [A]"),
                           QStringLiteral("the current, which enters the weight only through the potentials"))
                   .saved(QStringLiteral("current_flow"), QStringLiteral("#,##0.0")),
               input(2, "Polarized Potential Difference between Pipe and Reference Electrode [V]")
                   .saved(QStringLiteral("potential_difference_pipe"), QStringLiteral("0.0")),
               input(3, "Polarized Potential Difference between the Anode and same Reference Electrode [V]")
                   .savedText(QStringLiteral("potential_difference_electrode"), QStringLiteral("#,##0.0")),
               input(4, "Average Soil Resistivity [ohm-cm]")
                   .saved(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               holding(Quantity::Pounds, resultBox(5, QStringLiteral("Estimated Weight of a Magnesium Anode [lbs.]"),
                                                  QStringLiteral("Estimated Weight of a Magnesium Anode [kN]"), kMask))
                   .saved(QStringLiteral("estimated_weight"), QStringLiteral("#,##0.0"))};
    f.editableResults = true;
    f.inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
    f.resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
    // The current is read and tested but is no term of the formula.
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // The formula yields pounds; the quantity on the result box is what lets the frame show
      // kilonewtons under Metric. A weight of 22.5 lb is 0.10 kN, so two decimals leave little
      // resolution for small anodes. Equal pipe and anode potentials give a weight of zero, while
      // a resistivity of zero is refused.
      out.set(QStringLiteral("estimated_weight"),
              magnesiumAnodeWeight(in["assumed_life"], in["potential_difference_pipe"],
                                   in["potential_difference_electrode"], in["soil_resistivity"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& requiredAnodesDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmReqNrAnodes");
    f.caption = QStringLiteral("Required Number of Anodes");
    // Voltage, resistance and current carry no quantity, so nothing is converted under Metric and
    // the captions serve both unit systems.
    f.boxes = {input(0, "Driving Voltage [V]").saved(QStringLiteral("driving_voltage"), QStringLiteral("#,##0.00")),
               input(1, "Anode Resistance to Earth [ohm]")
                   .saved(QStringLiteral("anode_resistance"), QStringLiteral("#,##0.00")),
               input(2, "Total Current Requirement [A]").saved(QStringLiteral("total_current"), QStringLiteral("0.00")),
               result(3, "Required Number of Anodes", {}, kMask)
                   .savedText(QStringLiteral("number_of_anodes"), QStringLiteral("#,##0.0"))};
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // The count is shown with its fraction: 0.7 V across 4 ohm is 0.175 A per anode, and a
      // requirement of 2 A then gives 11.43. Rounding up to whole anodes is left to the user. Zero
      // resistance and zero voltage both raise DomainError.
      out.set(QStringLiteral("number_of_anodes"),
              requiredAnodes(in["driving_voltage"], in["anode_resistance"], in["total_current"]));
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& powerConsumptionDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmPowerConsumption");
    f.caption = QStringLiteral("Power Consumption of a Cathodic Protection Rectifier");
    f.revision = false;
    f.resultFrame = QStringLiteral("Reults: ");
    f.boxes = {input(0, "Rectifier Output Voltage [V]")
                   .saved(QStringLiteral("output_voltage"), QStringLiteral("#,##0.0")),
               input(1, "Rectifier Current Output [A]")
                   .saved(QStringLiteral("current_output"), QStringLiteral("#,##0.0")),
               input(2, "Utility Rate [$/kWh]").saved(QStringLiteral("utility_rate"), QStringLiteral("0.000")),
               result(3, "Power Consumption per Month [kWh]", {}, kMask)
                   .savedText(QStringLiteral("power_consumption"), QStringLiteral("#,##0.0")),
               result(4, "Monthly Bill [$]", {}, kMask)
                   .savedText(QStringLiteral("monthly_bill"), QStringLiteral("#,##0.00"))};
    f.reference = QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Edition");
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // Energy and bill are both computed before either output is set, so a failure in the bill
      // cannot leave a new energy beside an old bill. The bill uses the unrounded energy and can
      // differ slightly from the displayed energy times the rate.
      const RectifierMonth m = rectifierMonth(in["output_voltage"], in["current_output"], in["utility_rate"]);
      out.set(QStringLiteral("power_consumption"), m.energy_kwh);
      out.set(QStringLiteral("monthly_bill"), m.bill);
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

// Each name repeats the f.name of its definition and the two must stay equal. What is passed is
// the address of the function, not a finished definition. Nothing outside this file can refer to
// these objects, so if the file is linked from a static library the linker may drop it, and the
// windows with it.
const CalcWindowRegistration regSingleVertical("frmSingleVerticalAnode", &singleVerticalDef);
const CalcWindowRegistration regSingleHorizontal("frmSingleHorizontalAnode", &singleHorizontalDef);
const CalcWindowRegistration regMultipleVertical("frmMultipleVerticalAnode", &multipleVerticalDef);
const CalcWindowRegistration regRudenberg("frmRudenberg", &rudenbergDef);
const CalcWindowRegistration regImpressedAnode("frmImpressedAnode", &impressedAnodeDef);
const CalcWindowRegistration regEstimatedLife("frmEstimatedLife", &estimatedLifeDef);
const CalcWindowRegistration regRequiredAnodes("frmReqNrAnodes", &requiredAnodesDef);
const CalcWindowRegistration regPowerConsumption("frmPowerConsumption", &powerConsumptionDef);

}  // namespace

}  // namespace quarvel::cathodic_protection
