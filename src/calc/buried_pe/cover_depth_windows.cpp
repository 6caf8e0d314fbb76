// The four cover-depth live-load windows of buried PE pipe on the buried-PE
// load frame: aircraft loading (frmLiveLoad_AircraftLoading), Cooper E-80
// railroad loading (frmLiveLoad_E80_Railroad), AASHTO H20 loading of an
// unpaved road or flexible pavement with the user's impact factor
// (frmLiveLoad_H20_NoPavement) and AASHTO H20 loading under a 12-inch
// pavement (frmLiveLoad_H20_ThickPavement).  Their live load depends on the
// depth of cover alone: no load frame, the impact factor (where the user
// types it) among the pipe data.  The formulas are in cover_depth_math.

#include "calc/buried_pe/cover_depth_math.hpp"
#include "calc/buried_pe/pe_load_window.hpp"
#include "common/services.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

void calculate(CoverLoad load, Window& win, const Inputs& in, Outputs& out) {
  const CoverDepthInputs values{.soil = soilOf(in),
                                .impact_factor = load == CoverLoad::H20NoPavement ? in["impact_factor"] : 1.0};
  const CoverDepthResults r = coverDepthLoads(load, methodOf(win), values);
  auto qs = [](std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); };
  // A cover too shallow for the live-load curve has no live load: its
  // warning, and no results computed without one.
  if (!r.complete()) throw CalcMessage{qs(r.warning->title), qs(r.warning->text), true, Icon::Exclamation};
  // Past the deep end the live load is negligible: the message comes once
  // the earth pressure stands, and the results follow with no live load.
  if (r.warning) {
    win.setResult(QStringLiteral("earth_pressure"),
                  win.shownAs(QStringLiteral("earth_pressure"), r.common.earth_pressure));
    showMessage(qs(r.warning->title), qs(r.warning->text), Icon::Exclamation);
  }
  showCommonResults(out, r.common);
}

QString references(const char* second) {
  return QStringLiteral("Reference:\n1. Soil Engineering, Third Edition, Intext Educational\n") +
         QString::fromUtf8(second) +
         QStringLiteral(
             "\n3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical "
             "Engineering Division, ASCE, Vol. 103, No GT 1"
             "\n4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. "
             "UCB/GT/82-02, University of California, Berkeley");
}

const char* const kHandbook =
    "2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc.";

// A window of the cover depth, under its live load's name.
BuriedPELoad coverDepth(CoverLoad load, const char* name, const char* caption, const char* reportTitle,
                        const char* liveEnglish, const char* liveMetric) {
  const bool unpaved = load == CoverLoad::H20NoPavement;
  BuriedPELoad k{
      .name = name,
      .caption = caption,
      .reportTitle = reportTitle,
      .heightEnglish = "Soil Height above Pipe Crown [ft]",
      .heightMetric = "Soil Height above Pipe Crown [m]",
      .centred = true,
      .topTwips = 100,
      .resultBoxes = {result(14, "Vertical Pressure due to Earth Load [lb/ft²]",
                             "Vertical Pressure due to Earth Load [kPa]"),
                      result(15, liveEnglish, liveMetric), result(16, "Bd/Do"), result(17, "E'n/E'"),
                      result(18, "Fs - Soil Support Factor"), result(19, "Deflection as % of Pipe Diameter [%]"),
                      result(20, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
      .calculate = [load](Window& win, const Inputs& in, Outputs& out) { calculate(load, win, in, out); },
      .impactPanel = unpaved,
      .impactFrame = "Frame11",
      .impactIncluded = !unpaved,
      .methodInInputs = unpaved,
      .arialReferences = false,
      .spareCaption = load == CoverLoad::Aircraft ? "" : "Impact Factor",
      .references = references(load == CoverLoad::Aircraft ? "2. Buried Pipe Design" : kHandbook)};
  if (unpaved) {
    k.loadBoxes = {input(13, "Impact Factor").saved(QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"))};
    k.nativeModulusMetric = "E'n- Native Soil Modulus of Soil Reaction[kPa]";
  }
  if (load == CoverLoad::CooperE80) k.soilModulusMask = "#,##0.0";
  return k;
}

const BuriedPELoad kAircraft =
    coverDepth(CoverLoad::Aircraft, "frmLiveLoad_AircraftLoading", "Live Load: Aircraft Load on Buried PE Pipe",
               "Live Load: Aircraft Load on Buried PE Pipe", "Vertical Pressure due to Aircraft Load [lb/ft²]",
               "Vertical Pressure due to Aircraft Load [kPa]");
const BuriedPELoad kE80 = coverDepth(
    CoverLoad::CooperE80, "frmLiveLoad_E80_Railroad", "Live Load: Cooper E-80 Railroad Load on Buried PE Pipe",
    "Live Load: Cooper E-80 Railroad Load on Buried PE Pipe", "Vertical Pressure due to Cooper E-80 Load [lb/ft²]",
    "Vertical Pressure due to Cooper E-80 Load [kPa]");
const BuriedPELoad kNoPavement =
    coverDepth(CoverLoad::H20NoPavement, "frmLiveLoad_H20_NoPavement",
               "Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
               "AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
               "Vertical Pressure due to H20 Live Load [lb/ft²]", "Vertical Pressure due to H20 Live Load [kPa]");
const BuriedPELoad kThickPavement =
    coverDepth(CoverLoad::H20ThickPavement, "frmLiveLoad_H20_ThickPavement",
               "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement",
               "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement",
               "Vertical Pressure due to H20 Live Load [lb/ft²]", "Vertical Pressure due to H20 Live Load kPa]");

const CalcWindowRegistration regAircraft(kAircraft.name, &windowOf<kAircraft>);
const CalcWindowRegistration regE80(kE80.name, &windowOf<kE80>);
const CalcWindowRegistration regNoPavement(kNoPavement.name, &windowOf<kNoPavement>);
const CalcWindowRegistration regThickPavement(kThickPavement.name, &windowOf<kThickPavement>);

}  // namespace

}  // namespace quarvel::buried_pe
