// Pump station piping by API RP 14E: the average flow velocity in a pipe
// (frmPumpStationVelocity) and the internal diameter for an average
// velocity (frmPumpStationDiameter).  Two descriptions of one builder on the
// pump frame; the formulas are in station_piping_math.

#include "calc/pumps/pump_frame.hpp"
#include "calc/pumps/station_piping_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::pumps {

namespace {

const QString kFlow_en = QStringLiteral("Liquid Flow Rate [bbl/day]");
const QString kFlow_si = QStringLiteral("Liquid Flow Rate [m\u00B3/day]");
const QString kDiameter_en = QStringLiteral("Pipe Internal Diameter [in]");
const QString kDiameter_si = QStringLiteral("Pipe Internal Diameter [mm]");
const QString kVelocity_en = QStringLiteral("Average Liquid Flow Velocity [ft/sec]");
const QString kVelocity_si = QStringLiteral("Average Liquid Flow Velocity [m/sec]");

// The velocity window is given the diameter; the diameter window the velocity.
WindowDef stationPipingWindow(bool velocity) {
  PumpWindow p;
  const QString title = velocity ? QStringLiteral("Pump Station Piping - Average Flow Velocity")
                                 : QStringLiteral("Pump Station Piping - Pipe Diameter");
  p.name = velocity ? QStringLiteral("frmPumpStationVelocity") : QStringLiteral("frmPumpStationDiameter");
  p.caption = title;
  p.reportTitle = title;
  p.reference = QStringLiteral("Reference: API RP 14E");
  // The given one of the two is saved; the one found is not.
  const QString mask = QStringLiteral("#,##0.0");
  const QString diameterKey = QStringLiteral("pipe_diameter");
  const QString velocityKey = QStringLiteral("average_velocity");
  BoxDef diameter = velocity ? inputBox(1, kDiameter_en, kDiameter_si).saved(diameterKey, mask)
                             : resultBox(2, kDiameter_en, kDiameter_si, mask).keyed(diameterKey);
  diameter.quantity = Quantity::Inches;
  // ft/sec or m/sec.
  BoxDef speed = velocity ? resultBox(2, kVelocity_en, kVelocity_si, mask).keyed(velocityKey)
                          : inputBox(1, kVelocity_en, kVelocity_si).saved(velocityKey, mask);
  speed.quantity = Quantity::Feet;
  // bbl/day or m³/day.
  BoxDef flow = inputBox(0, kFlow_en, kFlow_si).saved(QStringLiteral("flow_rate"), mask);
  flow.quantity = Quantity::Barrels;
  p.boxes = {flow, velocity ? diameter : speed, velocity ? speed : diameter};
  WindowDef w = pumpWindow(p);
  if (velocity)
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("average_velocity"),
              stationPipingVelocity(in["flow_rate"], in["pipe_diameter"]));
    };
  else
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("pipe_diameter"),
              stationPipingDiameter(in["flow_rate"], in["average_velocity"]));
    };
  return w;
}

const WindowDef& velocityDef() {
  static const WindowDef def = stationPipingWindow(true);
  return def;
}
const WindowDef& diameterDef() {
  static const WindowDef def = stationPipingWindow(false);
  return def;
}

const CalcWindowRegistration regVelocity("frmPumpStationVelocity", &velocityDef);
const CalcWindowRegistration regDiameter("frmPumpStationDiameter", &diameterDef);

}  // namespace

}  // namespace quarvel::pumps
