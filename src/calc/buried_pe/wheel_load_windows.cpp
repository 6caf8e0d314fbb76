// The wheel-load windows of buried PE pipe on the buried-PE load frame: a
// single wheel standing over the pipe as a concentrated load
// (frmLiveLoad_SingleWheel) and a wheel imprint on an unpaved road spread by
// Timoshenko's equation (frmLiveLoad_TimoshenkoEquation).  The formulas are
// in buried_pe_load_math.

#include "calc/buried_pe/pe_load_window.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

void singleWheelCalculate(CalcWindow& win, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  // The pipe length is capped as soon as it is read, before the impact factor.
  double length = win.readNumber(box(15));
  if (pipeLengthCapped(units, length)) {
    showMessage(QStringLiteral("Single Wheel Load as a Concentrated/Point Load"),
                QStringLiteral("If the pipe is longer then 3 ft, the usual practice is to asumme a length of 3 ft. "
                               "The pipe length will be set to 3 ft."),
                Icon::Information);
    // The box shows the cap as "3" or "0.914" and holds exactly 3 ft, so that
    // the next run, Save and the report take 3 ft.
    length = pipeLengthCap(units);
    win.setValue(box(15), length, units == Units::Metric ? QStringLiteral("0.914") : QStringLiteral("3"));
  }
  const double impact = win.readNumber(box(16));
  const SingleWheelResults r = singleWheel(
      units, methodOf(win),
      {.soil = soilOf(in), .wheel_load = in["Text1(14)"], .pipe_length = length, .impact_factor = impact});
  showCommonResults(win, out, r.common);
  out.set("Text1(18)", r.l_2h);
  out.set("Text1(19)", r.do_2h);
  out.set("Text1(20)", r.ch);
}

void timoshenkoCalculate(CalcWindow& win, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  const TimoshenkoResults r = timoshenko(units, methodOf(win),
                                         {.soil = soilOf(in),
                                          .wheel_load = in["Text1(14)"],
                                          .imprint_area = in["Text1(15)"],
                                          .impact_factor = in["Text1(16)"]});
  showCommonResults(win, out, r.common);
  out.set("Text1(18)", r.radius);
}

const BuriedPELoad kSingleWheel{
    .name = "frmLiveLoad_SingleWheel",
    .caption = "Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load",
    .reportTitle = "Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load",
    .heightEnglish = "H - Soil Height above Pipe Crown [ft]",
    .heightMetric = "H - Soil Height above Pipe Crown [m]",
    .loadFrame = "Live Load Data: ",
    .loadBoxes = {input(14, "Wheel Load [lb]", "Wheel Load [kN]"),
                  input(15, "L - Pipe Length [ft]", "L - Pipe Length [m]"), input(16, "Impact Factor")},
    .resultBoxes = {result(17, "Vertical Pressure due to Earth Load [lb/ft²]",
                           "Vertical Pressure due to Earth Load [kPa]"),
                    result(18, "L/2H", {}, "#,##0.00"), result(19, "Do/2H", {}, "#,##0.00"),
                    result(20, "Ch - Load Coefficient", {}, "#,##0.000"),
                    result(21, "Vertical Pressure due to Live Load [lb/ft²]",
                           "Vertical Pressure due to Live Load [kPa]"),
                    result(22, "Bd/Do"), result(23, "E'n/E'"), result(24, "Fs - Soil Support Factor"),
                    result(25, "Deflection as % of Pipe Diameter [%]"),
                    result(26, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
    .loadColumns = {doubleColumn(QStringLiteral("wheel_load"), box(14), QStringLiteral("#,##0.0")),
                    doubleColumn(QStringLiteral("pipe_length"), box(15), QStringLiteral("#,##0.0")),
                    doubleColumn(QStringLiteral("impact_factor"), box(16), QStringLiteral("#,##0.00"))},
    .calculate = &singleWheelCalculate,
    .readByFormula = 2};

const BuriedPELoad kTimoshenko{
    .name = "frmLiveLoad_TimoshenkoEquation",
    .caption = "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's Equation)",
    .reportTitle = "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only",
    .heightEnglish = "Soil Height above Pipe Crown [ft]",
    .heightMetric = "Soil Height above Pipe Crown [m]",
    .loadFrame = "Live Load Data: ",
    .loadBoxes = {input(14, "Wheel Load [lb]", "Wheel Load [kN]"),
                  input(15, "Wheel Imprint/Contact Area [in²]", "Wheel Imprint/Contact Area [cm²]"),
                  input(16, "Impact Factor (2.0 or Higher)")},
    .resultBoxes = {result(17, "Vertical Pressure due to Earth Load [lb/ft²]",
                           "Vertical Pressure due to Earth Load [kPa]"),
                    result(18, "Equivalent Radius [ft]", "Equivalent Radius [m]", "#,##0.00"),
                    result(19, "Vertical Pressure due to Live Load [lb/ft²]",
                           "Vertical Pressure due to Live Load [kPa]"),
                    result(20, "Bd/Do"), result(21, "E'n/E'"), result(22, "Fs - Soil Support Factor"),
                    result(23, "Deflection as % of Pipe Diameter [%]"),
                    result(24, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
    .loadColumns = {doubleColumn(QStringLiteral("wheel_load"), box(14), QStringLiteral("#,##0.0")),
                    doubleColumn(QStringLiteral("wheel_imprint"), box(15), QStringLiteral("#,##0.0")),
                    doubleColumn(QStringLiteral("impact_factor"), box(16), QStringLiteral("#,##0.00"))},
    .calculate = &timoshenkoCalculate};

const CalcWindowRegistration regSingleWheel(kSingleWheel.name, &windowOf<kSingleWheel>);
const CalcWindowRegistration regTimoshenko(kTimoshenko.name, &windowOf<kTimoshenko>);

}  // namespace

}  // namespace quarvel::buried_pe
