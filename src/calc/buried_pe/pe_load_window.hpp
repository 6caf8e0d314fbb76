#pragma once
// The buried-PE load window: the frame shared by every window that puts a
// surface load (a wheel, a wheel imprint, a static surcharge, a live load of
// the cover depth) on a buried polyethylene pipe.  Each shows the project
// block; the soil envelope, pipe and load inputs; the results; the
// earth-load method; and reference panels of typical apparent moduli (ASTM
// F 1962 Table X1.1), allowable compressive stress by material, safe
// deflection by DR and, where the window has it, impact factors by cover
// depth.  The soil list writes its Ku' into its box; the other lists only
// show reference values.  A window is a BuriedPELoad description turned into
// a WindowDef.
//
// Frames: the project block Frame8 and, below it, the references Frame6
// (with FrameHDPE1 and Frame7), Frame3, Frame4 and the impact factors; the
// earth-load method Frame10; the inputs fraDeadLoad holding Frame2 (soil),
// Frame5 (pipe) and Frame11 (load); the results Frame9, under the window's
// figure.
//
// Boxes of Text1: 0..12 soil and pipe (captioned by Label2(k) up to 2 and
// Label2(k + 1) from 3 on, Label2(3) captioning the soil list), 13 a hidden
// spare or the first load input, the load inputs, then the results.

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "calc/buried_pe/buried_pe_load_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::buried_pe {

struct BuriedPELoad {
  const char* name = "";
  const char* caption = "";
  const char* reportTitle = "";
  const char* heightEnglish = "";  // caption of Text1(1)
  const char* heightMetric = "";
  // Where the window opens: at the top-left corner of the main window, or
  // centred this far from the top.
  bool centred = false;
  int topTwips = 0;
  // The caption of the load frame Frame11, whose inputs stand from Text1(14)
  // on; none: the load inputs stand in the pipe data from Text1(13) on, and
  // the report prints them there.
  const char* loadFrame = nullptr;
  // The load inputs, each saved in its column (BoxDef::saved) after
  // allowable_compressive_stress, then the results, in index order: the
  // earth pressure, the window's own results (with their masks, keys and
  // quantities), then the six results every window shows
  // (showCommonResults), whose masks, keys and quantities the frame gives.
  std::vector<BoxDef> loadBoxes = {};
  std::vector<BoxDef> resultBoxes = {};
  // The Metric display mask of the compressive stress.
  const char* metricStressMask = "#,###.0";
  // The formula; Inputs hold boxes 0..12 and the load inputs read so far.
  std::function<void(Window&, const Inputs&, Outputs&)> calculate = {};
  // The last load inputs, which the formula reads itself (readNumber).
  int readByFormula = 0;
  // The window's figure, above the results.
  std::function<QImage()> picture = {};
  // The reference of typical impact factors, in its frame of this name.
  bool impactPanel = true;
  const char* impactFrame = "Frame1";
  // A live load that includes its impact: a note under the pipe data and in
  // the report says so.
  bool impactIncluded = false;
  // The earth-load method at the top of the inputs instead of in the left column.
  bool methodInInputs = false;
  // The captions of the reference frames, and the impact factors' note,
  // in Arial 9 pt besides blue.
  bool arialReferences = true;
  const char* spareCaption = "";  // the caption of the hidden spare box Text1(13)
  // Captions where a window differs from the wheel-load windows.
  const char* soilFrame = "Soil Pipe Envelope Data: ";
  const char* loadHeading = "Live Load Data:";  // in the report
  const char* soilModulusEnglish = "E' - Modulus of Soil Reaction [psi]";
  const char* soilModulusMetric = "E' - Modulus of Soil Reaction [kPa]";
  const char* nativeModulusEnglish = "E'n- Native Soil Modulus of Soil Reaction [psi]";
  const char* nativeModulusMetric = "E'n- Native Soil Modulus of Soil Reaction [kPa]";
  const char* soilModulusMask = "#,###.0";  // the loader's format of E'
  // The report's list of references; empty: the family's own.
  QString references = {};
  // The focus chain, where the window lays one down (LayoutDef::tabOrder).
  QStringList tabOrder = {};
};

WindowDef buriedPELoadDef(const BuriedPELoad& k);

// The window of a description, made at its first use:
//   const CalcWindowRegistration reg(kSingleWheel.name, &windowOf<kSingleWheel>);
template <const BuriedPELoad& K>
const WindowDef& windowOf() {
  static const WindowDef def = buriedPELoadDef(K);
  return def;
}

// For the formulas: the earth-load method chosen, the soil and pipe inputs
// read (in US customary units), and the results common to every window through their masks: the
// earth pressure into the first result box (key "earth_pressure"); the
// load's pressure, Bd/Do, E'n/E', Fs, the deflection and the compressive
// stress into the last six, after the window's own results.
EarthLoadMethod methodOf(const Window& win);
SoilPipeInputs soilOf(const Inputs& in);
void showCommonResults(Outputs& out, const CommonResults& r);

}  // namespace quarvel::buried_pe
