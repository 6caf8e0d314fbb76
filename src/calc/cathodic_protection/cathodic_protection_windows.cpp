// The one-formula cathodic-protection windows: resistance to earth of a
// single vertical, a single horizontal and a group of vertical anodes, the
// potential by Rudenberg's formula, an impressed-current ground bed, the
// weight of a magnesium anode, the number of anodes and the rectifier's
// monthly energy.  Each is its description; the formulas are in
// cathodic_protection_math.

#include "calc/cathodic_protection/cathodic_protection_math.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/calc_window.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"

namespace quarvel::cathodic_protection {

namespace {

const QString kMask = QStringLiteral("#,###,##0.00");
const QString kRho = QStringLiteral("Soil Resistivity [ohm-cm]");
const QString kLength_en = QStringLiteral("Anode Length [ft.]");
const QString kLength_si = QStringLiteral("Anode Length [m]");
const QString kDiameter_en = QStringLiteral("Anode Diameter [ft.]");
const QString kDiameter_si = QStringLiteral("Anode Diameter [m]");
const QString kActualRho = QStringLiteral("Actual Soil Resistivity [ohm-cm]");

const WindowDef& singleVerticalDef() {
  static const WindowDef def = [] {
    SingleFormula f;
    f.name = QStringLiteral("frmSingleVerticalAnode");
    f.caption = QStringLiteral("Resistance to Earth of a Single Vertical Anode");
    f.boxes = {inputBox(0, kRho, kRho), inputBox(1, kLength_en, kLength_si), inputBox(2, kDiameter_en, kDiameter_si),
               result(3, "Vertical Anode Resistance to Earth [ohm]", {}, kMask)};
    f.columns = columnsByRule({{"soil_resistivity", "#,##0.0"},
                               {"anode_length", "#,##0.0"},
                               {"anode_diameter", "0.0"},
                               {"resistance", "#,##0.00"}});
    f.preparedByLabel = QStringLiteral("Prepeard By");
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", singleVerticalAnodeOhm(currentUnits(), in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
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
    f.boxes = {inputBox(0, kRho, kRho), inputBox(1, kLength_en, kLength_si), inputBox(2, kDiameter_en, kDiameter_si),
               inputBox(3, QStringLiteral("Distance Earth's Surface - Anode [ft.] "),
                        QStringLiteral("Distance Earth's Surface - Anode [m] ")),
               result(4, "Resistance to Earth of a Single Horizontal Anode [ohm]", {}, kMask)};
    f.columns = columnsByRule({{"soil_resistivity", "#,##0.0"},
                               {"anode_length", "#,##0.0"},
                               {"anode_diameter", "0.0"},
                               {"distance", "#,##0.0"},
                               {"resistance", "#,##0.00"}});
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(4)", singleHorizontalAnodeOhm(currentUnits(), in["Text1(0)"], in["Text1(1)"], in["Text1(2)"],
                                                   in["Text1(3)"]));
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
    f.boxes = {inputBox(0, kRho, kRho),
               inputBox(1, kLength_en, kLength_si),
               inputBox(2, kDiameter_en, kDiameter_si),
               input(3, "Number of Anodes in Parallel"),
               inputBox(4, QStringLiteral("Anode Spacing [ft.]"), QStringLiteral("Anode Spacing [m]")),
               result(5, "Anode Resistance to Earth [ohm]", {}, kMask)};
    f.columns = columnsByRule({{"soil_resistivity", "#,##0.0"},
                               {"anode_length", "#,##0.0"},
                               {"anode_diameter", "0.0"},
                               {"number_of_anodes", "#,##0.0"},
                               {"anode_spacing", "#,##0.0"},
                               {"anode_resistance", "#,##0.0"}});
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(5)", multipleVerticalAnodesOhm(currentUnits(), in["Text1(0)"], in["Text1(1)"], in["Text1(2)"],
                                                    in["Text1(3)"], in["Text1(4)"]));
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
    f.boxes = {input(0, "Ground Anode Current [A]"), inputBox(1, kActualRho, kActualRho),
               inputBox(2, QStringLiteral("Length of Anode in Earth [ft]"),
                        QStringLiteral("Length of Anode in Earth [m]")),
               inputBox(3, QStringLiteral(" X - Distance from the Ground to Anode [ft.]"),
                        QStringLiteral(" X - Distance from the Ground to Anode [m]")),
               result(4, "Potential at X Caused by Ground Anode Current [V]", {}, kMask)};
    f.columns = columnsByRule({{"anode_current", "#,##0.0"},
                               {"soil_resistivity", "#,##0.0"},
                               {"anode_length", "0.0"},
                               {"distance", "#,##0.0"},
                               {"potential", "#,##0.0"}});
    f.reference = kDot2Reference;
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(4)", rudenbergPotentialV(currentUnits(), in["Text1(0)"], in["Text1(1)"], in["Text1(2)"],
                                              in["Text1(3)"]));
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
    f.boxes = {input(0, "Resistance to Earth for One Installed Anode [ohm-cm]"), inputBox(1, kActualRho, kActualRho),
               input(2, "Correction Factor for Anode Grouping"), input(3, "Number of Anodes"),
               result(4, "Total Ground Bed to Earth Resistance [ohm]", {}, kMask)};
    f.columns = columnsByRule({{"resistance_to_earth", "#,##0.0"},
                               {"soil_resistivity", "#,##0.0"},
                               {"correction_factor", "0.0"},
                               {"number_of_anodes", "#,##0.0"},
                               {"ground_bed_resistance", "#,##0.0"}});
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(4)", impressedGroundBedOhm(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"], in["Text1(3)"]));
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
    f.boxes = {inputBox(0, QStringLiteral("Assumed Life of a Magnesium Anode [Year]"),
                        QStringLiteral("Assumed Life of a Magnesium Anode [Year]"), QStringLiteral("12")),
               checkedOnly(input(1, "Electrical Current Flow from the Anode to the Pipe [A]"),
                           QStringLiteral("the current, which enters the weight only through the potentials")),
               input(2, "Polarized Potential Difference between Pipe and Reference Electrode [V]"),
               input(3, "Polarized Potential Difference between the Anode and same Reference Electrode [V]"),
               input(4, "Average Soil Resistivity [ohm-cm]"),
               resultBox(5, QStringLiteral("Estimated Weight of a Magnesium Anode [lbs.]"),
                         QStringLiteral("Estimated Weight of a Magnesium Anode [kN]"), kMask)};
    f.editableResults = true;
    // The fifth and sixth columns are numbers too; the fourth stays text.
    f.columns = {doubleColumn(QStringLiteral("assumed_life"), QStringLiteral("Text1(0)"), QStringLiteral("#,##0.0")),
                 doubleColumn(QStringLiteral("current_flow"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.0")),
                 doubleColumn(QStringLiteral("potential_difference_pipe"), QStringLiteral("Text1(2)"),
                              QStringLiteral("0.0")),
                 textColumn(QStringLiteral("potential_difference_electrode"), QStringLiteral("Text1(3)"),
                            QStringLiteral("#,##0.0")),
                 doubleColumn(QStringLiteral("soil_resistivity"), QStringLiteral("Text1(4)"), QStringLiteral("#,##0.0")),
                 doubleColumn(QStringLiteral("estimated_weight"), QStringLiteral("Text1(5)"), QStringLiteral("#,##0.0"))};
    f.inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
    f.resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
    // The current is read and tested but is no term of the formula.
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(5)", magnesiumAnodeWeight(currentUnits(), in["Text1(0)"], in["Text1(2)"], in["Text1(3)"],
                                               in["Text1(4)"]));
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
    f.boxes = {input(0, "Driving Voltage [V]"), input(1, "Anode Resistance to Earth [ohm]"),
               input(2, "Total Current Requirement [A]"), result(3, "Required Number of Anodes", {}, kMask)};
    f.columns = columnsByRule({{"driving_voltage", "#,##0.00"},
                               {"anode_resistance", "#,##0.00"},
                               {"total_current", "0.00"},
                               {"number_of_anodes", "#,##0.0"}});
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", requiredAnodes(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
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
    f.boxes = {input(0, "Rectifier Output Voltage [V]"), input(1, "Rectifier Current Output [A]"),
               input(2, "Utility Rate [$/kWh]"), result(3, "Power Consumption per Month [kWh]", {}, kMask),
               result(4, "Monthly Bill [$]", {}, kMask)};
    f.columns = columnsByRule({{"output_voltage", "#,##0.0"},
                               {"current_output", "#,##0.0"},
                               {"utility_rate", "0.000"},
                               {"power_consumption", "#,##0.0"},
                               {"monthly_bill", "#,##0.00"}});
    f.reference = QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Edition");
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      const RectifierMonth m = rectifierMonth(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]);
      out.set("Text1(3)", m.energy_kwh);
      out.set("Text1(4)", m.bill);
    };
    return singleFormulaWindow(f);
  }();
  return def;
}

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
