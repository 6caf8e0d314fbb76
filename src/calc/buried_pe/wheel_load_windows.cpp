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

// Soil and wheel load come through in, but the pipe length and the impact factor are read from the
// window here; readByFormula in kSingleWheel is 2, the count of these two. The length is dealt
// with first, so one already cut to the cap stays in its box even if reading the impact factor or
// the formula then throws.
void singleWheelCalculate(Window& win, const Inputs& in, Outputs& out) {
  // The pipe length is capped as soon as it is read, before the impact factor.
  double length = win.readNumber(QStringLiteral("pipe_length"));
  // The length is in feet whatever the units shown: 2 m typed under Metric is about 6.56 ft and is
  // cut, while 0.9 m, about 2.95 ft, is kept.
  if (pipeLengthCapped(length)) {
    showMessage(QStringLiteral("Single Wheel Load as a Concentrated/Point Load"),
                QStringLiteral("If the pipe is longer then 3 ft, the usual practice is to asumme a length of 3 ft. "
                               "The pipe length will be set to 3 ft."),
                Icon::Information);
    // The box shows the cap as "3" or "0.914" and holds exactly 3 ft, so that
    // the next run, Save and the report take 3 ft.
    length = kPipeLengthCapFt;
    // Value and text are handed over separately because the text alone would lose precision: 3 ft
    // is 0.9144 m, and 0.914 m read back would be about 2.9987 ft. shownAs brings the value to the
    // units of the box.
    win.setValue(QStringLiteral("pipe_length"), win.shownAs(QStringLiteral("pipe_length"), length),
                 currentUnits() == Units::Metric ? QStringLiteral("0.914") : QStringLiteral("3"));
  }
  const double impact = win.readNumber(QStringLiteral("impact_factor"));
  // Takes the local length, so the run that shows the message already calculates with the capped
  // one.
  const SingleWheelResults r = singleWheel(
      methodOf(win),
      {.soil = soilOf(in), .wheel_load = in["wheel_load"], .pipe_length = length, .impact_factor = impact});
  showCommonResults(out, r.common);
  out.set(QStringLiteral("l_2h"), r.l_2h);
  out.set(QStringLiteral("do_2h"), r.do_2h);
  out.set(QStringLiteral("load_coefficient"), r.ch);
}

// The imprint area is taken as typed: the formula brings it to ft².
void timoshenkoCalculate(Window& win, const Inputs& in, Outputs& out) {
  // The units are passed along because box 15 has no quantity, so its area arrives in in² or cm²
  // as typed. singleWheel needs no such argument, as its wheel load and length boxes have
  // quantities.
  const TimoshenkoResults r = timoshenko(currentUnits(), methodOf(win),
                                         {.soil = soilOf(in),
                                          .wheel_load = in["wheel_load"],
                                          .imprint_area = in["wheel_imprint"],
                                          .impact_factor = in["impact_factor"]});
  showCommonResults(out, r.common);
  out.set(QStringLiteral("equivalent_radius"), r.radius);
}

// A box of the given quantity.
BoxDef holding(BoxDef b, Quantity q) {
  // Changes its own copy and returns it, so that it can wrap a box straight from input() or
  // result() before saved() or keyed() is chained on.
  b.quantity = q;
  return b;
}

// Boxes 14 to 16 are inputs and 17 to 26 results. The last two inputs, pipe_length and
// impact_factor, are the ones singleWheelCalculate reads itself, so readByFormula has to be kept
// in step with that function, as do the keys given here. The impact factor is a bare ratio and so
// has one caption for both unit systems and no quantity.
const BuriedPELoad kSingleWheel{
    .name = "frmLiveLoad_SingleWheel",
    .caption = "Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load",
    .reportTitle = "Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load",
    .heightEnglish = "H - Soil Height above Pipe Crown [ft]",
    .heightMetric = "H - Soil Height above Pipe Crown [m]",
    .loadFrame = "Live Load Data: ",
    .loadBoxes = {holding(input(14, "Wheel Load [lb]", "Wheel Load [kN]"), Quantity::Pounds)
                      .saved(QStringLiteral("wheel_load"), QStringLiteral("#,##0.0")),
                  holding(input(15, "L - Pipe Length [ft]", "L - Pipe Length [m]"), Quantity::Feet)
                      .saved(QStringLiteral("pipe_length"), QStringLiteral("#,##0.0")),
                  input(16, "Impact Factor").saved(QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"))},
    .resultBoxes = {result(17, "Vertical Pressure due to Earth Load [lb/ft²]",
                           "Vertical Pressure due to Earth Load [kPa]"),
                    result(18, "L/2H", {}, "#,##0.00").keyed(QStringLiteral("l_2h")),
                    result(19, "Do/2H", {}, "#,##0.00").keyed(QStringLiteral("do_2h")),
                    result(20, "Ch - Load Coefficient", {}, "#,##0.000").keyed(QStringLiteral("load_coefficient")),
                    result(21, "Vertical Pressure due to Live Load [lb/ft²]",
                           "Vertical Pressure due to Live Load [kPa]"),
                    result(22, "Bd/Do"), result(23, "E'n/E'"), result(24, "Fs - Soil Support Factor"),
                    result(25, "Deflection as % of Pipe Diameter [%]"),
                    result(26, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
    .calculate = &singleWheelCalculate,
    .readByFormula = 2};

// readByFormula is left at its default, since timoshenkoCalculate takes all three load inputs
// through in. The imprint area has captions for in² and cm² but no quantity, because the formula
// does that conversion itself.
const BuriedPELoad kTimoshenko{
    .name = "frmLiveLoad_TimoshenkoEquation",
    .caption = "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's Equation)",
    .reportTitle = "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only",
    .heightEnglish = "Soil Height above Pipe Crown [ft]",
    .heightMetric = "Soil Height above Pipe Crown [m]",
    .loadFrame = "Live Load Data: ",
    .loadBoxes = {holding(input(14, "Wheel Load [lb]", "Wheel Load [kN]"), Quantity::Pounds)
                      .saved(QStringLiteral("wheel_load"), QStringLiteral("#,##0.0")),
                  input(15, "Wheel Imprint/Contact Area [in²]", "Wheel Imprint/Contact Area [cm²]")
                      .saved(QStringLiteral("wheel_imprint"), QStringLiteral("#,##0.0")),
                  input(16, "Impact Factor (2.0 or Higher)")
                      .saved(QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"))},
    .resultBoxes = {result(17, "Vertical Pressure due to Earth Load [lb/ft²]",
                           "Vertical Pressure due to Earth Load [kPa]"),
                    holding(result(18, "Equivalent Radius [ft]", "Equivalent Radius [m]", "#,##0.00"), Quantity::Feet)
                        .keyed(QStringLiteral("equivalent_radius")),
                    result(19, "Vertical Pressure due to Live Load [lb/ft²]",
                           "Vertical Pressure due to Live Load [kPa]"),
                    result(20, "Bd/Do"), result(21, "E'n/E'"), result(22, "Fs - Soil Support Factor"),
                    result(23, "Deflection as % of Pipe Diameter [%]"),
                    result(24, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
    .calculate = &timoshenkoCalculate};

// The registrations stand below the two descriptions because initialisation within a file goes
// from top to bottom and the names are read here. Each one hands over the address of a windowOf
// function and does not call it.
const CalcWindowRegistration regSingleWheel(kSingleWheel.name, &windowOf<kSingleWheel>);
const CalcWindowRegistration regTimoshenko(kTimoshenko.name, &windowOf<kTimoshenko>);

}  // namespace

}  // namespace quarvel::buried_pe
