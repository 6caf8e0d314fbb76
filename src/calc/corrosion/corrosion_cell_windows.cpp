// The corrosion-cell windows: resistance of a conductor, resistance and
// resistivity of an electrolyte path, electrolyte resistance from an
// electrode, Ohm's law for the corrosion current and the rate of current
// through a cell.  Each is a one-formula window in fixed units (the same
// captions and results under either unit system); the formulas are in
// corrosion_cell_math.

#include "frame/single_formula_window.hpp"
#include "calc/corrosion/corrosion_cell_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::corrosion {

namespace {


// Result mask of the four windows after the conductor window, which uses a mask of its own. It is
// defined above the registrations, so it is initialized before them.
const QString kMask = QStringLiteral("#,###,##0.00");

// Fills a local SingleFormula, has it expanded into a full window definition on the first call,
// and returns that same object on later calls. The other four definitions follow this pattern.
const WindowDef& conductorDef() {
  static const WindowDef def = [] {
    quarvel::SingleFormula f;
    f.name = QStringLiteral("frmElectricalResistanceOfConductor");
    f.caption = QStringLiteral("Electrical Resistance of a Conductor");
    f.resultFrame = QStringLiteral("Result:  ");
    // The column name given to each box is the key under which the calculation finds its value, so
    // the names here and in the lambda below must match.
    f.boxes = {input(0, "Length of the Conductor [cm]")
                   .saved(QStringLiteral("conductor_length"), QStringLiteral("#,##0.00")),
               input(1, "Cross Sectional Area of the Conductor [sq.cm]")
                   .saved(QStringLiteral("cross_sectional_area"), QStringLiteral("#,##0.00")),
               input(2, "Conductor Resistivity [ohm-cm]")
                   .saved(QStringLiteral("conductor_resistivity"), QStringLiteral("0.00")),
               result(3, "Electrical Resistance of a Conductor [ohm]", {}, QStringLiteral("#######.00"))
                   .savedText(QStringLiteral("conductor_resistance"), QStringLiteral("#,##0.0"))};
    f.reference = quarvel::kDot1Reference;
    // Captures nothing, so it stays valid after the local f is gone. The boxes run length, area,
    // resistivity, while resistance_ohm takes resistivity first; reading by name keeps the two
    // orders independent. A length of 100, an area of 2 and a resistivity of 0.5 give 25 ohm, and
    // an area of 0 ends in DomainError.
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("conductor_resistance"),
              resistance_ohm(in["conductor_resistivity"], in["conductor_length"], in["cross_sectional_area"]));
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
    f.boxes = {input(0, "Electrolyte Resistivity [ohm-cm]")
                   .saved(QStringLiteral("electrolyte_resistivity"), QStringLiteral("#,##0.00")),
               input(1, "Distance through the Electrolyte Traveled by the Current [cm]")
                   .saved(QStringLiteral("distance"), QStringLiteral("#,##0.00")),
               input(2, "Cross Sectional Area through which the Current Flows [sq.cm]")
                   .saved(QStringLiteral("cross_sectional_area"), QStringLiteral("0.00")),
               result(3, "Electrical Resistance [ohm]", {}, kMask)
                   .savedText(QStringLiteral("electrical_resistance"), QStringLiteral("#,##0.0"))};
    f.reference = quarvel::kDot1Reference;
    // The same formula as for the conductor, applied to a current path: 5000 ohm-cm over 10 cm
    // through 100 sq.cm gives 500 ohm. A change to resistance_ohm therefore affects both windows.
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("electrical_resistance"),
              resistance_ohm(in["electrolyte_resistivity"], in["distance"], in["cross_sectional_area"]));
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
    f.boxes = {input(0, "Electrolyte Resistivity [ohm-cm]")
                   .saved(QStringLiteral("electrolyte_resistivity"), QStringLiteral("#,##0.00")),
               input(1, "Distance from the Central Electrode [cm]")
                   .saved(QStringLiteral("distance_from_electrode"), QStringLiteral("#,##0.00")),
               input(2, "Geometry Factor for the Central Electrode")
                   .saved(QStringLiteral("geometry_factor"), QStringLiteral("0.00")),
               result(3, "Resistance of Electrolyte [ohm]", {}, kMask)
                   .savedText(QStringLiteral("resistance_of_electrolyte"), QStringLiteral("#,##0.0"))};
    f.reference = quarvel::kDot1Reference;
    // With a resistivity of 1000, a distance of 1000 and a geometry factor of 0.01, the logarithm
    // is taken of 1000 / 10 = 100, and 2 * 366.7 gives about 733 ohm. A distance equal to
    // resistivity times factor gives 0 ohm, and a distance of 0 raises DomainError because its
    // logarithm does not exist.
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("resistance_of_electrolyte"),
              electrolyteResistance_ohm(in["electrolyte_resistivity"], in["distance_from_electrode"],
                                        in["geometry_factor"]));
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
    // In the column names the suffix 1 stands for the cathode and 2 for the anode, for the
    // potentials and the geometry factors alike. Swapping only one of the pairs would reverse the
    // sign of the current.
    f.boxes = {input(0, "Potential Difference between the Polarized Cathode and Reference Electrode [V]")
                   .saved(QStringLiteral("potential_difference_1"), QStringLiteral("#,##0.0")),
               input(1, "Potential Difference between the Polarized Anode and the Same Reference Electrode [V]")
                   .saved(QStringLiteral("potential_difference_2"), QStringLiteral("#,##0.0")),
               input(2, "Geometry Factor for a Cathode")
                   .saved(QStringLiteral("geometry_factor_1"), QStringLiteral("0.0")),
               input(3, "Geometry Factor for an Anode")
                   .savedText(QStringLiteral("geometry_factor_2"), QStringLiteral("#,##0.0")),
               input(4, "Average Soil Resistivity [ohm-cm]")
                   .savedText(QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0")),
               result(5, "Corrosion Current [A]", {}, kMask)
                   .savedText(QStringLiteral("corrosion_current"), QStringLiteral("#,##0.0"))};
    // Of the five definitions here, only this one sets the flag.
    f.editableResults = true;
    f.reference = quarvel::kDot2Reference;
    f.inputHeading = QStringLiteral("INPUT DATA:");
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      // Potentials of -0.5 V at the cathode and -0.7 V at the anode, factors of 100 and 300 and a
      // resistivity of 1000 give 0.2 * 1000 / 200 = 1 A.
      const std::optional<double> i =
          corrosionCurrent_a(in["potential_difference_1"], in["potential_difference_2"], in["geometry_factor_1"],
                             in["geometry_factor_2"], in["soil_resistivity"]);
      // Equal geometry factors leave the formula without a divisor, so the function returns no
      // value. The throw ends the calculation before the output is set, and the optional is
      // dereferenced only when it holds a current.
      if (!i) {
        beep();
        throw CalcMessage{QString(), QStringLiteral("Incorrect data for geometry factors!     "), false,
                          Icon::Exclamation};
      }
      out.set(QStringLiteral("corrosion_current"), *i);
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
    f.boxes = {input(0, "Potential of the Cathode with Respect to a Reference Electode [V]")
                   .saved(QStringLiteral("potential_difference_1"), QStringLiteral("#,##0.00")),
               input(1, "Potential of the Anode with Respect to the same Reference Electrode [V]")
                   .saved(QStringLiteral("potential_difference_2"), QStringLiteral("#,##0.00")),
               input(2, "Total Resistance to Electrical Current Flow through the Cell [ohm]")
                   .saved(QStringLiteral("total_resistance"), QStringLiteral("0.00")),
               result(3, "Rate of Electrical Current Flow through the Corrosion Cell [A]", {}, kMask)
                   .savedText(QStringLiteral("rate_of_electrical_current"), QStringLiteral("#,##0.0"))};
    f.reference = quarvel::kDot2Reference;
    f.inputHeading = QStringLiteral("INPUT DATA:");
    // The first potential is the cathode and the second the anode, as in the Ohm's law window, but
    // here the cathode is subtracted from the anode. The same -0.5 V and -0.7 V across 10 ohm
    // therefore give -0.02 A, a negative current, where that window gives a positive one. A
    // resistance of 0 raises DomainError.
    f.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("rate_of_electrical_current"),
              cellCurrent_a(in["potential_difference_1"], in["potential_difference_2"], in["total_resistance"]));
    };
    return quarvel::singleFormulaWindow(f);
  }();
  return def;
}

// Each name repeats the f.name set in the matching definition and must be changed together with
// it. Passing the function leaves the definition to be built when that function is first called.
const CalcWindowRegistration regConductor("frmElectricalResistanceOfConductor", &conductorDef);
const CalcWindowRegistration regRelationship("frmRelationshipRR", &relationshipDef);
const CalcWindowRegistration regElectrolyte("frmElectrolyteResistance", &electrolyteDef);
const CalcWindowRegistration regOhmsLaw("frmOhmsLaw", &ohmsLawDef);
const CalcWindowRegistration regRateOfCurrent("frmRateOfElectricalCurrent", &rateOfCurrentDef);

}  // namespace

}  // namespace quarvel::corrosion
