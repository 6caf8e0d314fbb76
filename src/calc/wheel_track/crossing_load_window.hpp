#pragma once
// A crossing-load window (the check of a buried steel pipe crossed for a
// short time by heavy equipment: frmWheelLoad for a wheel over an optional
// top layer, frmTrackLoad for a machine on two tracks) is one CrossingLoad,
// from which crossingLoadWindow() makes the window's description.  Both are
// three columns: the project block, the pipe selector and the pick lists of
// the soil, the top layer (where the window has one) and the construction;
// the pipe and operating data; the bending choice and the results with the
// percent of SMYS and the verdict.
//
// The builder holds what both windows have: the boxes of the inputs both
// checks read (the pipe and backfill boxes 0 to 7 and the coefficients and
// pressure 12 to 14, the depth, trench width and bending boxes where the
// window puts them) and of the results both give, with their captions,
// defaults, masks, saved columns and symbols; the lists; the pipe selector;
// Calculate's reading and converting of the boxes, the verdict and the
// results through their masks; Save and the loader's columns; the report.
// A window supplies its own boxes, its wording of a shared box where it
// differs, and its check.
//
// Every order follows from the box indices: Calculate reads the inputs in
// index order (the bending boxes only with bending), the data frame shows
// them top to bottom, and Save stores the bending choice, then them, the
// bending boxes and the results, each box in the column its key names.

#include <QString>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "calc/wheel_track/crossing_load_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::wheel_track {

// An input box: its captions (no Metric caption: the English one), the
// quantity it is typed in, its defaults (under English, or under both where
// it has no Metric one; a Metric default its text rounds keeps its figure),
// the masks of the figure a list's pick writes into it (no Metric mask: the
// English one), its saved column (the box's key) with the loader's mask, the
// symbol before its caption, and the shared input it is (none: one of the
// window's own).
struct CrossingLoadInput {
  int box = 0;
  QString english = {};
  QString metric = {};
  Quantity quantity = Quantity::None;
  QString defaultText = {};
  QString metricDefault = {};
  double metricDefaultValue = std::numeric_limits<double>::quiet_NaN();
  const char* mask = "";
  const char* metricMask = "";
  const char* column = "";
  const char* loadMask = "";
  QString symbol = {};
  double CrossingLoadInputs::*field = nullptr;
  bool bending = false;  // read, required and stored only with bending
};

// A result box: its captions, the quantity of its value (multiplied by its
// factor under Metric), its masks (no Metric mask: the English one), its
// saved column (the box's key) with the loader's mask, its symbol, and the result both
// checks give that it shows (none: one of the window's own, in order).
struct CrossingLoadResult {
  int box = 0;
  QString english = {};
  QString metric = {};
  Quantity quantity = Quantity::None;
  const char* mask = "";
  const char* metricMask = "";
  const char* column = "";
  const char* loadMask = "";
  QString symbol = {};
  double CrossingLoadResults::*value = nullptr;
};

// How a window words or shows a shared box its own way; an empty field
// keeps the shared one.
struct CrossingLoadWording {
  int box = 0;
  QString metric = {};
  const char* mask = nullptr;
  const char* metricMask = nullptr;
  const char* loadMask = nullptr;
};

// What a window's check gives: the results both checks give, and the
// values of its own results in their order.
struct CrossingLoadOutcome {
  CrossingLoadResults common;
  std::vector<double> own;
};

// The working values of the inputs that fill no shared field, by key (their
// column): the window's own, and the maximum allowable internal stress,
// which takes no part.
using OwnInputs = std::map<QString, double>;

struct CrossingLoad {
  const char* name = "";     // "frmWheelLoad"
  const char* caption = "";  // the caption and the report's title
  std::array<int, 4> projectLabels = {};
  const char* dataFrame = "";       // the caption of the pipe and operating data
  const char* bendingCaption = "";  // the caption of the bending choice's frame
  // Where the window puts the shared depth, trench width and bending boxes.
  int depthBox = 0, trenchBox = 0, xBox = 0, yBox = 0;
  // Its own inputs, and its own results, which stand between the load due
  // to overburden and the total load.
  std::vector<CrossingLoadInput> inputs;
  std::vector<CrossingLoadResult> results;
  std::vector<CrossingLoadWording> wording = {};
  // The top layer's list, between the soil's and the construction's.
  bool topLayerList = false;
  // The bending frame heads the results' column; else it stands under the data.
  bool bendingOverResults = false;
  // The focus goes from Calculate to the date box before the bending boxes.
  bool dateBeforeBendingBoxes = false;
  // Save's refusal of an empty project box or input puts the focus in it
  // (not in a bending box); else the focus stays.
  bool saveFocusesMissingInput = false;
  const char* referenceEnd = "";  // what ends the report's reference line
  // The check from the shared inputs and the window's own; nullopt: no check
  // at all (bending over X = 0).  Raises DomainError.
  std::function<std::optional<CrossingLoadOutcome>(const CrossingLoadInputs&, const OwnInputs&)> check;
};

WindowDef crossingLoadWindow(const CrossingLoad& k);

// The window of a description, made at its first use:
//   const CalcWindowRegistration reg(kWheel.name, &windowOf<kWheel>);
template <const CrossingLoad& K>
const WindowDef& windowOf() {
  static const WindowDef def = crossingLoadWindow(K);
  return def;
}

}  // namespace quarvel::wheel_track
