#pragma once
// The buried-PE load window: the frame shared by the windows that put one
// surface load (a wheel, a wheel imprint, a static surcharge) on a buried
// polyethylene pipe.  Each shows the project block; the soil envelope, pipe
// and load inputs; the results; the earth-load method; and reference panels
// of typical apparent moduli (ASTM F 1962 Table X1.1), allowable compressive
// stress by material, safe deflection by DR and, for wheel loads, impact
// factors by cover depth.  The soil list writes its Ku' into its box; the
// other lists only show reference values.  A window is a BuriedPELoad
// description turned into a WindowDef.
//
// Frames: the project block Frame8; the references Frame6 (with FrameHDPE1
// and Frame7), Frame3, Frame4 and, for wheel loads, Frame1; the earth-load
// method Frame10; the inputs fraDeadLoad holding Frame2 (soil), Frame5
// (pipe) and Frame11 (load); the results Frame9.
//
// Boxes of Text1: 0..12 soil and pipe (captioned by Label2(k) up to 2 and
// Label2(k + 1) from 3 on, Label2(3) captioning the soil list), 13 hidden,
// 14.. the load inputs, then the results.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "frame/calc_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel {

// The reference tables of the buried-PE load windows (soils and their Ku',
// PE materials and allowable stresses, DR and safe deflections, moduli by
// duration, impact factors by cover depth): one set for every window.
namespace pe_reference {
extern const std::array<double, 5> kKu;  // Ku' by soil; "Other" has none
extern const QStringList kSoils, kMaterials, kStressEnglish, kStressMetric, kDrs, kSafeDeflection, kDurations,
    kHdpeEnglish, kHdpeMetric, kMdpeEnglish, kMdpeMetric, kDepthsEnglish, kDepthsMetric, kImpactFactors;
}  // namespace pe_reference


struct BuriedPELoad {
  const char* name;
  const char* caption;
  const char* reportTitle;
  const char* heightEnglish;  // caption of Text1(1)
  const char* heightMetric;
  const char* loadFrame;      // caption of Frame11, the frame of the load inputs
  // The load inputs from Text1(14) on, then the results, in index order.
  std::vector<BoxDef> loadBoxes;
  std::vector<BoxDef> resultBoxes;
  bool impactPanel = true;  // the reference of typical impact factors
  // The saved columns of the load inputs, after allowable_compressive_stress.
  std::vector<SaveColumn> loadColumns;
  // The formula; Inputs hold boxes 0..12 and the load inputs read so far.
  std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate;
  // The last load inputs, which the formula reads itself (readNumber).
  int readByFormula = 0;
  // Captions where a window differs from the wheel-load windows.
  const char* soilFrame = "Soil Pipe Envelope Data: ";
  const char* loadHeading = "Live Load Data:";  // in the report
  const char* soilModulusEnglish = "E' - Modulus of Soil Reaction [psi]";
  const char* soilModulusMetric = "E' - Modulus of Soil Reaction [kPa]";
  const char* nativeModulusEnglish = "E'n- Native Soil Modulus of Soil Reaction [psi]";
  const char* nativeModulusMetric = "E'n- Native Soil Modulus of Soil Reaction [kPa]";
};

// The boxes of these windows: Text1(i) captioned by Label2(i) up to the
// soil list, by Label2(i + 1) after it; a result without a mask of its own.
// peSame gives both unit systems one caption.
BoxDef peRow(int i, const QString& english, const QString& metric, bool result = false);
inline BoxDef peSame(int i, const QString& text, bool result = false) { return peRow(i, text, text, result); }
// Label2(i), the caption label array of these windows.
inline QString peCaption(int i) { return indexed(QStringLiteral("Label2"), i); }

int firstResultOf(const BuriedPELoad& k);
int lastResultOf(const BuriedPELoad& k);
// The earth-load method chosen: 1 prism, 2 Marston, 3 combined (0: none).
int earthLoadMethodOf(const CalcWindow& win);

WindowDef buriedPELoadDef(const BuriedPELoad& k);

}  // namespace quarvel
