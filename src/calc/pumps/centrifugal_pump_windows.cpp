// The centrifugal pump windows: the affinity laws for a change of speed, of
// impeller diameter or of both, pump specific speed and suction specific
// speed, and the temperature rise due to pumping.  Each is a description on
// the pump frame; the formulas are in centrifugal_pump_math.  The affinity
// laws and the specific speeds convert nothing: the laws use ratios, and
// the specific speed is that of the units shown.

#include "calc/pumps/centrifugal_pump_math.hpp"
#include "calc/pumps/pump_frame.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::pumps {

namespace {

const QString kMetricCapacityUnit = QStringLiteral("[m\u00B3/min]");

// The keys of the affinity laws' inputs: their symbols, as their columns
// are named.
const QString kQ1 = QStringLiteral("Q1");
const QString kH1 = QStringLiteral("H1");
const QString kBhp1 = QStringLiteral("BHP1");
const QString kN1 = QStringLiteral("N1");
const QString kN2 = QStringLiteral("N2");
const QString kD1 = QStringLiteral("D1");
const QString kD2 = QStringLiteral("D2");

BoxDef readOnly(BoxDef b) {
  b.readOnly = true;
  return b;
}

// The initial capacity, head and brake horsepower, boxes 0 to 2, saved as
// Q1, H1, BHP1.
std::vector<BoxDef> initialPointBoxes() {
  const QString mask = QStringLiteral("#,##0.0");
  return {inputBox(0, QStringLiteral("Q1 - Initial Capacity [gpm]"), QStringLiteral("Q1 - Initial Capacity ") + kMetricCapacityUnit)
              .saved(kQ1, mask),
          inputBox(1, QStringLiteral("H1 - Initial Head [ft]"), QStringLiteral("H1 - Initial Head [m]")).saved(kH1, mask),
          inputBox(2, QStringLiteral("BHP1 - Initial Horsepower [HP]"), QStringLiteral("BHP1 - Initial Horsepower [kW]"))
              .saved(kBhp1, mask)};
}
// The new capacity, head and brake horsepower from box `first` on.
std::vector<BoxDef> newPointBoxes(int first) {
  const QString mask = QStringLiteral("#,##0.0");
  return {resultBox(first, QStringLiteral("Q2 - New Capacity [gpm]"), QStringLiteral("Q2 - New Capacity ") + kMetricCapacityUnit, mask)
              .keyed(QStringLiteral("new_capacity")),
          resultBox(first + 1, QStringLiteral("H2 - New Head [ft]"), QStringLiteral("H2 - New Head [m]"), mask)
              .keyed(QStringLiteral("new_head")),
          resultBox(first + 2, QStringLiteral("BHP2 - New Horsepower [HP]"), QStringLiteral("BHP2 - New Horsepower [kW]"), mask)
              .keyed(QStringLiteral("new_brake_hp"))};
}

// The initial (N1) or new (N2) speed, saved under its symbol.
BoxDef speedBox(int index, bool initial) {
  const QString caption =
      initial ? QStringLiteral("N1 - Initial Speed [rpm]") : QStringLiteral("N2 - New Design Speed [rpm]");
  return inputBox(index, caption, caption).saved(initial ? kN1 : kN2, QStringLiteral("#,##0"));
}
// The initial (D1) or new (D2) impeller diameter, saved under its symbol.
BoxDef diameterBox(int index, bool initial) {
  const QString mask = QStringLiteral("#,##0.00");
  if (initial)
    return inputBox(index, QStringLiteral("D1 - Initial Impeller Diameter [in]"),
                    QStringLiteral("D1 - Initial Impeller Diameter [mm]"))
        .saved(kD1, mask);
  return inputBox(index, QStringLiteral("D2 - New Design Impeller Diameter [in] "),
                  QStringLiteral("D2 - New Design Impeller Diameter [mm] "))
      .saved(kD2, mask);
}

// The new point the affinity laws give, in its boxes.
void showNewPoint(Outputs& out, const AffinityResults& r) {
  out.set(QStringLiteral("new_capacity"), r.capacity);
  out.set(QStringLiteral("new_head"), r.head);
  out.set(QStringLiteral("new_brake_hp"), r.brake_hp);
}

// The two windows of a single change: of speed (N1, N2) or of impeller
// diameter (D1, D2), in boxes 3 and 4.
WindowDef singleChangeWindow(bool speed) {
  PumpWindow p;
  if (speed) {
    p.name = QStringLiteral("frmAffinityLawsSpeed");
    p.caption = QStringLiteral("Affinity Laws - Speed Change Only");
    p.reportTitle = QStringLiteral("Affinity Laws - Rotational Speed Change Only");
  } else {
    p.name = QStringLiteral("frmAffinityLawsDiameter");
    p.caption = QStringLiteral("Affinity Laws - Impeller Diameter Change Only");
    p.reportTitle = QStringLiteral("Affinity Laws - Impeller Diameter Change Only");
  }
  p.revision = false;
  p.resultFrame = kResultsFrame;
  p.resultsHeading = kResultsHeading;
  p.boxes = initialPointBoxes();
  p.boxes.push_back(speed ? speedBox(3, true) : diameterBox(3, true));
  p.boxes.push_back(speed ? speedBox(4, false) : diameterBox(4, false));
  for (const BoxDef& b : newPointBoxes(5)) p.boxes.push_back(readOnly(b));
  WindowDef w = pumpWindow(p);
  if (speed)
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      showNewPoint(out, affinityLaws(in[kQ1], in[kH1], in[kBhp1], changeRatio(in[kN1], in[kN2])));
    };
  else
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      showNewPoint(out, affinityLaws(in[kQ1], in[kH1], in[kBhp1], changeRatio(in[kD1], in[kD2])));
    };
  return w;
}

const WindowDef& affinitySpeedDef() {
  static const WindowDef def = singleChangeWindow(true);
  return def;
}
const WindowDef& affinityDiameterDef() {
  static const WindowDef def = singleChangeWindow(false);
  return def;
}

const WindowDef& affinityDiameterSpeedDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmAffinityLawsDiameterSpeed");
    p.caption = QStringLiteral("Affinity Laws - Diameter and Speed Change");
    p.revision = false;
    p.resultFrame = kResultsFrame;
    p.reportTitle = QStringLiteral("Affinity Laws - Impeller Diameter and Rotational Speed Change");
    p.resultsHeading = kResultsHeading;
    p.boxes = initialPointBoxes();
    p.boxes.push_back(diameterBox(3, true));
    p.boxes.push_back(diameterBox(4, false));
    p.boxes.push_back(speedBox(5, true));
    p.boxes.push_back(speedBox(6, false));
    for (const BoxDef& b : newPointBoxes(7)) p.boxes.push_back(b);
    WindowDef w = pumpWindow(p);
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      showNewPoint(out, affinityLaws(in[kQ1], in[kH1], in[kBhp1],
                                     combinedRatio(in[kD1], in[kD2], in[kN1], in[kN2])));
    };
    return w;
  }();
  return def;
}

// Pump specific speed (head per stage) or suction specific speed (NPSHR).
WindowDef specificSpeedWindow(bool suction) {
  PumpWindow p;
  const QString title = suction ? QStringLiteral("Suction Specific Speed") : QStringLiteral("Pump Specific Speed");
  p.name = suction ? QStringLiteral("frmSuctionSpecificSpeed") : QStringLiteral("frmPumpSpecificSpeed");
  p.caption = title;
  p.reportTitle = title;
  p.clearButton = !suction;
  const QString speed = QStringLiteral("Pump Speed [rpm]");
  const QString capacity = QStringLiteral("Capacity at the Best Efficiency Point ");
  const QString head = suction ? QStringLiteral("Net Positive Suction Head Required ")
                               : QStringLiteral("Total Head Per Stage at the Best Efficiency Point ");
  p.boxes = {inputBox(0, speed, speed).saved(QStringLiteral("pump_speed"), QStringLiteral("#,##0")),
             inputBox(1, capacity + QStringLiteral("[gpm]"), capacity + kMetricCapacityUnit)
                 .saved(QStringLiteral("capacity"), QStringLiteral("#,##0.0")),
             inputBox(2, head + QStringLiteral("[ft] "), head + QStringLiteral("[m] "))
                 .saved(suction ? QStringLiteral("npsh_r") : QStringLiteral("total_head"), QStringLiteral("#,##0.0")),
             resultBox(3, title, title, QStringLiteral("#,##0.0")).keyed(QStringLiteral("specific_speed"))};
  WindowDef w = pumpWindow(p);
  if (suction)
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("specific_speed"), specificSpeed(in["pump_speed"], in["capacity"], in["npsh_r"]));
    };
  else
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("specific_speed"), specificSpeed(in["pump_speed"], in["capacity"], in["total_head"]));
    };
  return w;
}

const WindowDef& pumpSpecificSpeedDef() {
  static const WindowDef def = specificSpeedWindow(false);
  return def;
}
const WindowDef& suctionSpecificSpeedDef() {
  static const WindowDef def = specificSpeedWindow(true);
  return def;
}

// US customary units whatever the unit system.
const WindowDef& temperatureRiseDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmPumpTemperatureRise");
    p.caption = QStringLiteral("Temerature Rise Due to Pumping");
    p.reportTitle = QStringLiteral("Temperature Rise Due to Pumping");
    const QString head = QStringLiteral("Total Head [ft]");
    const QString cp = QStringLiteral("Liquid Specific Heat [Btu/lb °F]");
    const QString efficiency = QStringLiteral("Pump Efficiency (Fraction) ");
    const QString rise = QStringLiteral("Temperature Rise [°F]");
    p.boxes = {inputBox(0, head, head).saved(QStringLiteral("total_head"), QStringLiteral("#,##0.0")),
               inputBox(1, cp, cp).saved(QStringLiteral("liquid_specific_heat"), QStringLiteral("#,##0.000")),
               inputBox(2, efficiency, efficiency).saved(QStringLiteral("pump_efficiency"), QStringLiteral("#,##0.00")),
               resultBox(3, rise, rise, QStringLiteral("#,##0.0")).keyed(QStringLiteral("temperature_rise"))};
    WindowDef w = pumpWindow(p);
    // The captions are set whatever the unit system holds.
    w.layout.englishCaptions = true;
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("temperature_rise"),
              temperatureRise_F(in["total_head"], in["liquid_specific_heat"], in["pump_efficiency"]));
    };
    return w;
  }();
  return def;
}

const CalcWindowRegistration regAffinitySpeed("frmAffinityLawsSpeed", &affinitySpeedDef);
const CalcWindowRegistration regAffinityDiameter("frmAffinityLawsDiameter", &affinityDiameterDef);
const CalcWindowRegistration regAffinityDiameterSpeed("frmAffinityLawsDiameterSpeed", &affinityDiameterSpeedDef);
const CalcWindowRegistration regPumpSpecificSpeed("frmPumpSpecificSpeed", &pumpSpecificSpeedDef);
const CalcWindowRegistration regSuctionSpecificSpeed("frmSuctionSpecificSpeed", &suctionSpecificSpeedDef);
const CalcWindowRegistration regTemperatureRise("frmPumpTemperatureRise", &temperatureRiseDef);

}  // namespace

}  // namespace quarvel::pumps
