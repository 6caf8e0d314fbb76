// The corrosion-cell windows: resistance of a conductor, resistance and
// resistivity of an electrolyte path, electrolyte resistance from an
// electrode, Ohm's law for the corrosion current and the rate of current
// through a cell.  Each is a one-formula window in fixed units (the same
// captions and results under either unit system); the formulas are in
// corrosion_cell_math.

#include "frame/single_formula_window.hpp"
#include "calc/corrosion/corrosion_cell_math.hpp"
#include "frame/calc_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel::corrosion {

namespace {


const QString kMask = QStringLiteral("#,###,##0.00");

const WindowDef& conductorDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmElectricalResistanceOfConductor");
    f.caption = QStringLiteral("Electrical Resistance of a Conductor");
    f.resultFrame = QStringLiteral("Result:  ");
    f.boxes = {input(0, "Length of the Conductor [cm]"), input(1, "Cross Sectional Area of the Conductor [sq.cm]"),
               input(2, "Conductor Resistivity [ohm-cm]"),
               result(3, "Electrical Resistance of a Conductor [ohm]", {}, QStringLiteral("#######.00"))};
    f.columns = quarvel::columnsByRule({{"conductor_length", "#,##0.00"},
                                   {"cross_sectional_area", "#,##0.00"},
                                   {"conductor_resistivity", "0.00"},
                                   {"conductor_resistance", "#,##0.0"}});
    f.reference = quarvel::kDot1Reference;
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", resistance_ohm(in["Text1(2)"], in["Text1(0)"], in["Text1(1)"]));
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& relationshipDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmRelationshipRR");
    f.caption = QStringLiteral("Relationship Between Resistance and Resistivity");
    f.revision = false;
    f.resultFrame = QStringLiteral("Results:");
    f.boxes = {input(0, "Electrolyte Resistivity [ohm-cm]"),
               input(1, "Distance through the Electrolyte Traveled by the Current [cm]"),
               input(2, "Cross Sectional Area through which the Current Flows [sq.cm]"),
               result(3, "Electrical Resistance [ohm]", {}, kMask)};
    f.columns = quarvel::columnsByRule({{"electrolyte_resistivity", "#,##0.00"},
                                   {"distance", "#,##0.00"},
                                   {"cross_sectional_area", "0.00"},
                                   {"electrical_resistance", "#,##0.0"}});
    f.reference = quarvel::kDot1Reference;
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", resistance_ohm(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& electrolyteDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmElectrolyteResistance");
    f.caption = QStringLiteral("Electrolyte Resistance from the Surface of an Electrode to any Distance");
    f.boxes = {input(0, "Electrolyte Resistivity [ohm-cm]"), input(1, "Distance from the Central Electrode [cm]"),
               input(2, "Geometry Factor for the Central Electrode"), result(3, "Resistance of Electrolyte [ohm]", {}, kMask)};
    f.columns = quarvel::columnsByRule({{"electrolyte_resistivity", "#,##0.00"},
                                   {"distance_from_electrode", "#,##0.00"},
                                   {"geometry_factor", "0.00"},
                                   {"resistance_of_electrolyte", "#,##0.0"}});
    f.reference = quarvel::kDot1Reference;
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", electrolyteResistance_ohm(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& ohmsLawDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmOhmsLaw");
    f.caption = QStringLiteral("Ohm's Law for Corrosion Current");
    f.boxes = {input(0, "Potential Difference between the Polarized Cathode and Reference Electrode [V]"),
               input(1, "Potential Difference between the Polarized Anode and the Same Reference Electrode [V]"),
               input(2, "Geometry Factor for a Cathode"), input(3, "Geometry Factor for an Anode"),
               input(4, "Average Soil Resistivity [ohm-cm]"), result(5, "Corrosion Current [A]", {}, kMask)};
    f.editableResults = true;
    f.columns = quarvel::columnsByRule({{"potential_difference_1", "#,##0.0"},
                                   {"potential_difference_2", "#,##0.0"},
                                   {"geometry_factor_1", "0.0"},
                                   {"geometry_factor_2", "#,##0.0"},
                                   {"soil_resistivity", "#,##0.0"},
                                   {"corrosion_current", "#,##0.0"}});
    f.reference = quarvel::kDot2Reference;
    f.inputHeading = QStringLiteral("INPUT DATA:");
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      const std::optional<double> i =
          corrosionCurrent_a(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"], in["Text1(3)"], in["Text1(4)"]);
      if (!i) {
        beep();
        throw CalcMessage{QString(), QStringLiteral("Incorrect data for geometry factors!     "), false,
                          Icon::Exclamation};
      }
      out.set("Text1(5)", *i);
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

const WindowDef& rateOfCurrentDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmRateOfElectricalCurrent");
    f.caption = QStringLiteral("Rate of Electrical Current Flow through the Corrosion Cell");
    f.revision = false;
    f.boxes = {input(0, "Potential of the Cathode with Respect to a Reference Electode [V]"),
               input(1, "Potential of the Anode with Respect to the same Reference Electrode [V]"),
               input(2, "Total Resistance to Electrical Current Flow through the Cell [ohm]"),
               result(3, "Rate of Electrical Current Flow through the Corrosion Cell [A]", {}, kMask)};
    f.columns = quarvel::columnsByRule({{"potential_difference_1", "#,##0.00"},
                                   {"potential_difference_2", "#,##0.00"},
                                   {"total_resistance", "0.00"},
                                   {"rate_of_electrical_current", "#,##0.0"}});
    f.reference = quarvel::kDot2Reference;
    f.inputHeading = QStringLiteral("INPUT DATA:");
    f.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", cellCurrent_a(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

const CalcWindowRegistration regConductor("frmElectricalResistanceOfConductor", &conductorDef);
const CalcWindowRegistration regRelationship("frmRelationshipRR", &relationshipDef);
const CalcWindowRegistration regElectrolyte("frmElectrolyteResistance", &electrolyteDef);
const CalcWindowRegistration regOhmsLaw("frmOhmsLaw", &ohmsLawDef);
const CalcWindowRegistration regRateOfCurrent("frmRateOfElectricalCurrent", &rateOfCurrentDef);

}  // namespace

}  // namespace quarvel::corrosion
