// The centrifugal pump windows: the affinity laws for a change of speed, of
// impeller diameter or of both, pump specific speed and suction specific
// speed, and the temperature rise due to pumping.  Each is a description on
// the pump frame; the formulas are in centrifugal_pump_math.  The affinity
// laws and the specific speeds convert nothing: the laws use ratios, and
// the specific speed is that of the units shown.

#include <QLabel>

#include "calc/pumps/centrifugal_pump_math.hpp"
#include "calc/pumps/pump_frame.hpp"
#include "frame/calc_window.hpp"

namespace quarvel::pumps {

namespace {

const QString kMetricCapacityUnit = QStringLiteral("[m\u00B3/min]");

BoxDef readOnly(BoxDef b) {
  b.readOnly = true;
  return b;
}

// The initial capacity, head and brake horsepower, boxes 0 to 2, and their
// columns Q1, H1, BHP1.
std::vector<BoxDef> initialPointBoxes() {
  return {inputBox(0, QStringLiteral("Q1 - Initial Capacity [gpm]"), QStringLiteral("Q1 - Initial Capacity ") + kMetricCapacityUnit),
          inputBox(1, QStringLiteral("H1 - Initial Head [ft]"), QStringLiteral("H1 - Initial Head [m]")),
          inputBox(2, QStringLiteral("BHP1 - Initial Horsepower [HP]"), QStringLiteral("BHP1 - Initial Horsepower [kW]"))};
}
std::vector<SaveColumn> initialPointColumns() {
  return {doubleColumn(QStringLiteral("Q1"), QStringLiteral("Text1(0)"), QStringLiteral("#,##0.0")),
          doubleColumn(QStringLiteral("H1"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.0")),
          doubleColumn(QStringLiteral("BHP1"), QStringLiteral("Text1(2)"), QStringLiteral("#,##0.0"))};
}
// The new capacity, head and brake horsepower from box `first` on.
std::vector<BoxDef> newPointBoxes(int first) {
  const QString mask = QStringLiteral("#,##0.0");
  return {resultBox(first, QStringLiteral("Q2 - New Capacity [gpm]"), QStringLiteral("Q2 - New Capacity ") + kMetricCapacityUnit, mask),
          resultBox(first + 1, QStringLiteral("H2 - New Head [ft]"), QStringLiteral("H2 - New Head [m]"), mask),
          resultBox(first + 2, QStringLiteral("BHP2 - New Horsepower [HP]"), QStringLiteral("BHP2 - New Horsepower [kW]"), mask)};
}

BoxDef speedBox(int index, bool initial) {
  const QString caption =
      initial ? QStringLiteral("N1 - Initial Speed [rpm]") : QStringLiteral("N2 - New Design Speed [rpm]");
  return inputBox(index, caption, caption);
}
BoxDef diameterBox(int index, bool initial) {
  if (initial)
    return inputBox(index, QStringLiteral("D1 - Initial Impeller Diameter [in]"),
                    QStringLiteral("D1 - Initial Impeller Diameter [mm]"));
  return inputBox(index, QStringLiteral("D2 - New Design Impeller Diameter [in] "),
                  QStringLiteral("D2 - New Design Impeller Diameter [mm] "));
}

// The boxes of the new capacity, head and brake horsepower.
struct NewPointBoxes {
  const char* capacity;
  const char* head;
  const char* brake_hp;
};

void showNewPoint(Outputs& out, const NewPointBoxes& boxes, const AffinityResults& r) {
  out.set(boxes.capacity, r.capacity);
  out.set(boxes.head, r.head);
  out.set(boxes.brake_hp, r.brake_hp);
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
  // The initial and new speed or diameter: numeric columns of the box's text.
  const QString mask = speed ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00");
  p.columns = initialPointColumns();
  p.columns.push_back(doubleColumn(speed ? QStringLiteral("N1") : QStringLiteral("D1"), QStringLiteral("Text1(3)"), mask));
  p.columns.push_back(doubleColumn(speed ? QStringLiteral("N2") : QStringLiteral("D2"), QStringLiteral("Text1(4)"), mask));
  WindowDef w = pumpWindow(p);
  w.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
    showNewPoint(out, {.capacity = "Text1(5)", .head = "Text1(6)", .brake_hp = "Text1(7)"},
                 affinityLaws(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"],
                              changeRatio(in["Text1(3)"], in["Text1(4)"])));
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
    p.columns = initialPointColumns();
    p.columns.push_back(doubleColumn(QStringLiteral("D1"), QStringLiteral("Text1(3)"), QStringLiteral("#,##0.00")));
    p.columns.push_back(doubleColumn(QStringLiteral("D2"), QStringLiteral("Text1(4)"), QStringLiteral("#,##0.00")));
    p.columns.push_back(doubleColumn(QStringLiteral("N1"), QStringLiteral("Text1(5)"), QStringLiteral("#,##0")));
    p.columns.push_back(doubleColumn(QStringLiteral("N2"), QStringLiteral("Text1(6)"), QStringLiteral("#,##0")));
    WindowDef w = pumpWindow(p);
    w.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      showNewPoint(out, {.capacity = "Text1(7)", .head = "Text1(8)", .brake_hp = "Text1(9)"},
                   affinityLaws(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"],
                                combinedRatio(in["Text1(3)"], in["Text1(4)"], in["Text1(5)"], in["Text1(6)"])));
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
  p.boxes = {inputBox(0, speed, speed),
             inputBox(1, capacity + QStringLiteral("[gpm]"), capacity + kMetricCapacityUnit),
             inputBox(2, head + QStringLiteral("[ft] "), head + QStringLiteral("[m] ")),
             resultBox(3, title, title, QStringLiteral("#,##0.0"))};
  p.columns = {doubleColumn(QStringLiteral("pump_speed"), QStringLiteral("Text1(0)"), QStringLiteral("#,##0")),
               doubleColumn(QStringLiteral("capacity"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.0")),
               doubleColumn(suction ? QStringLiteral("npsh_r") : QStringLiteral("total_head"), QStringLiteral("Text1(2)"),
                            QStringLiteral("#,##0.0"))};
  WindowDef w = pumpWindow(p);
  w.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
    out.set("Text1(3)", specificSpeed(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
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
    p.boxes = {inputBox(0, head, head), inputBox(1, cp, cp), inputBox(2, efficiency, efficiency),
               resultBox(3, rise, rise, QStringLiteral("#,##0.0"))};
    p.columns = {doubleColumn(QStringLiteral("total_head"), QStringLiteral("Text1(0)"), QStringLiteral("#,##0.0")),
                 doubleColumn(QStringLiteral("liquid_specific_heat"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.000")),
                 doubleColumn(QStringLiteral("pump_efficiency"), QStringLiteral("Text1(2)"), QStringLiteral("#,##0.00"))};
    WindowDef w = pumpWindow(p);
    // The captions are set whatever the unit system holds.
    w.afterLoad = [](CalcWindow& win) {
      for (const BoxDef& b : win.def().boxes) win.label(b.index)->setText(b.english);
    };
    w.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
      out.set("Text1(3)", temperatureRise_F(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"]));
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
