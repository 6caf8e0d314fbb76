// The wave speed window: the adiabatic bulk modulus of a hydrocarbon liquid
// and the speed of a pressure wave in a steel pipe full of it, with the steel
// pipe selector for the pipe's dimensions and the liquid selector for its
// specific gravity.  The formulas are in wave_speed_math.

#include "calc/liquid_properties/wave_speed_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"

namespace quarvel::liquid_properties {

namespace {

const QString kDeg = QStringLiteral("\u00B0");

// The book the wave speed relation is taken from, as the report cites it.
const QString kReference = QStringLiteral("Reference: \"Hydraulics for Rezizuzirs\", C. B. Lester");

LiquidSelectorBinding liquidBinding() {
  LiquidSelectorBinding b;
  b.frameCaption = QStringLiteral("Select Specific Gravity from Database");
  b.chosenAtLoad = 1;
  b.gravityBox = QStringLiteral("Text1(2)");
  b.gravityMask = QStringLiteral("0.000");
  b.basisList.clear();
  b.viscosityBox.clear();
  b.viscosityUnitList.clear();
  return b;
}

const WindowDef& waveSpeedDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmWaveSpeed");
    w.caption = QStringLiteral("Wave Speed in Rezizuzi");
    w.layout.topTwips = 200;
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.layout.inputFrame = QStringLiteral("Input: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    const QString sg = QStringLiteral("Liquid Specific Gravity");
    w.boxes = {inputBox(0, QStringLiteral("Outside Pipe Diameter [in.]"), QStringLiteral("Outside Pipe Diameter [mm]"))
                   .saved(QStringLiteral("outside_pipe_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"))
                   .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")),
               inputBox(2, sg, sg).saved(QStringLiteral("liquid_specific_gravity"), QStringLiteral("#,##0.000")),
               inputBox(3, QStringLiteral("Liquid Temperture [") + kDeg + QStringLiteral("F]"),
                        QStringLiteral("Liquid Temperture [") + kDeg + QStringLiteral("C]"))
                   .saved(QStringLiteral("liquid_temperature"), QStringLiteral("#,##0.00")),
               inputBox(4, QStringLiteral("Pressure [psig]"), QStringLiteral("Pressure [MPa]"))
                   .saved(QStringLiteral("pressure"), QStringLiteral("#,##0.0")),
               resultBox(5, QStringLiteral("Adiabatic Bulk Modulus [psi]"),
                         QStringLiteral("Adiabatic Bulk Modulus [MPa]"), QStringLiteral("###,###.0"))
                   .saved(QStringLiteral("adiabatic_bulk_modulus"), QStringLiteral("#,###,##0.0")),
               resultBox(6, QStringLiteral("Wave Speed in Rezizuzi [ft/sec]"),
                         QStringLiteral("Wave Speed in Rezizuzi [m/sec]"), QStringLiteral("###,###.0"))
                   .saved(QStringLiteral("wave_speed"), QStringLiteral("#,###,##0.0"))};
    // The bulk modulus: psi with one decimal, MPa with two.
    w.boxes[5].metricMask = QStringLiteral("###,###.00");
    // Millimetres, MPa and m/s under Metric; the temperature goes to the
    // calculation as typed.
    using Q = Quantity;
    const std::pair<int, Q> quantities[] = {{0, Q::Inches}, {1, Q::Inches}, {4, Q::Psi}, {5, Q::Psi}, {6, Q::Feet}};
    for (const auto& [i, q] : quantities) w.boxes[static_cast<std::size_t>(i)].quantity = q;

    // The selector gives the dimensions only: a grade changes nothing.
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Dimensions: ");
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(1)");
    pipe.emptiedOnStandard = boxNames(0, 1);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.grades = SelectorBinding::Grades::Ignored;
    // The inside diameters of the tables are listed, though no box takes them.
    pipe.insideDiameterShown = true;
    w.layout.selectors = {pipe};
    w.layout.liquid = liquidBinding();
    w.layout.dateReadOnly = true;

    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const WaveSpeedResults r = calcWaveSpeed(currentUnits(), {.od = in["outside_pipe_diameter"],
                                                                .wt = in["pipe_wall_thickness"],
                                                                .sg = in["liquid_specific_gravity"],
                                                                .temperature = in["liquid_temperature"],
                                                                .pressure = in["pressure"]});
      out.set(QStringLiteral("adiabatic_bulk_modulus"), r.bulk_modulus);
      out.set(QStringLiteral("wave_speed"), r.wave_speed);
    };

    w.save.enabled = true;
    w.save.required = boxNames(0, 6);
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_liquid"), QStringLiteral("cboProducts"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Wave Speed in Rezizuzi");
    w.report.reference = kReference;
    w.report.inputHeading = QStringLiteral("OPERATIONAL DATA:");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmWaveSpeed", &waveSpeedDef);

}  // namespace

}  // namespace quarvel::liquid_properties
