#pragma once
// An API RP 1102 crossing window (the highway and the railroad crossing) is
// one CrossingDef, from which crossingWindow() makes the window's
// description: three pages (the pipe and operating data with the pipe
// selector; soil, installation and safety factors with Calculate; the
// results with their Graph buttons, the check table, Save and Report), the
// boxes both crossings share with their captions, defaults, saved columns
// and range messages, the soil list, the reading and checking of the inputs,
// the results both checks show, the check table and the report.  A crossing
// supplies what is its own: its installation boxes and options, its cyclic
// results, its saved columns and report pairs, its wording of a shared box
// where it words it differently, and its check.
//
// The crossings share one design point, which the factor charts mark: a
// crossing window's load resets it, its soil list sets the soil class, its
// completed check writes the point, and a chart that opens is handed it.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/api1102/crossing_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::api1102 {

// An input box of a crossing's own: what it holds (its key, the name of its
// save column), its caption label, captions, the default shown through its
// mask (no mask: no default), the loader's mask, the frame it stands in, and
// how Calculate reads it: converted and checked as its quantity (none: any
// number, as typed), or not at all.  A box the crossing saves in a column of
// its own (CrossingDef::columns) is not `saved`.
struct CrossingInput {
  const char* box = nullptr;
  const char* key = nullptr;
  const char* label = nullptr;
  QString english = {}, metric = {};
  double englishDefault = 0.0, metricDefault = 0.0;
  const char* mask = nullptr;
  const char* loadMask = nullptr;
  const char* frame = nullptr;
  std::optional<CrossingQuantity> quantity = {};
  bool read = true;
  bool saved = true;
};

// A result box: what it holds (its key), its caption label, captions,
// English display mask (a stress shows MPa with "#,###.00" under "Metric"),
// the chart its Graph button opens (none: no button) and a label that stands
// between the box and the button.
struct CrossingResult {
  const char* box = nullptr;
  const char* key = nullptr;
  const char* label = nullptr;
  QString english = {}, metric = {};
  const char* mask = nullptr;
  bool stress = false;
  const char* chart = nullptr;
  const char* beside = nullptr;
  bool selectAll = true;
  double CrossingResults::*value = nullptr;  // where the value stands, in the results both checks show
};

// How a crossing words or shows a box of the shared frames its own way; an
// empty field keeps the shared one.
struct Wording {
  const char* box;
  QString english = {}, metric = {};
  const char* mask = nullptr;      // of the default, or of the result
  const char* loadMask = nullptr;  // of the loader
};

// A pair of the report's site block after the shared pairs: a box with its
// caption, or a caption with the text of the option chosen.
struct SitePair {
  const char* label = nullptr;
  const char* box = nullptr;
  QString caption = {};
  QList<QPair<QString, QString>> options = {};  // option button and its text
};

// The working values of the boxes Calculate read, by key.
using WorkingValues = QHash<QString, double>;

// What a crossing's own check gives the window: the results both checks
// show, the values of its own result boxes in their order, the texts it
// writes beside them, and the number of tracks for the design point.
struct CrossingOutcome {
  CrossingResults results;
  std::vector<double> own;
  std::vector<std::pair<QString, QString>> texts = {};
  std::optional<std::int16_t> tracks = {};
};

// The titles of a crossing's messages.
struct CrossingTitles {
  QString pipeClass;         // a pipe class the grade does not admit
  QString save;              // Save's refusals and question
  QString pipeRange;         // a pipe or operating input out of its range
  QString siteRangeEnglish;  // a site input (depth, bore, installation temperature) out of its range
  QString siteRangeMetric;
  QString wallRatio, wallMinimum, wallMaximum;  // the wall checks
  QString minimumWall;                          // the minimum wall of 49 CFR 195
};

struct CrossingDef {
  Crossing crossing;
  QString name;            // "frmLiquid_Highway"
  QString title;           // the caption and the report's title
  QString revision;        // " (Revision: 13.0.1)"
  QString previewCaption;  // of the report's preview
  CrossingTitles titles;
  // The range messages of the depth (English, Metric) and the Metric one of
  // the bored diameter.
  QString depthEnglish, depthMetric, boreMetric;
  QString pipeFrameCaption;
  std::vector<Wording> wording;
  // A soil list with no item chosen writes 0 into both moduli.
  bool soilZeroWithoutChoice = false;
  // The tab control takes the focus when the window or one of its pages is
  // shown.
  bool tabsKeepFocus = false;

  // Its own inputs, in the order Calculate reads them and the report prints
  // those of the installation frame ("Frame6"); the row of frames under the
  // installation boxes; its frames, labels and options.
  std::vector<CrossingInput> inputs;
  QStringList installationRow;
  std::vector<FrameDef> frames;
  std::vector<LabelDef> labels;
  std::vector<OptionDef> options;
  // Its controls that no formula reads (StepsDef::notRead).
  QStringList notRead = {};
  // Its cyclic results, the fourth group of the results page.
  std::vector<CrossingResult> cyclic;
  // The impact factor's chart, and a label of its own beside the factor.
  const char* impactChart;
  const char* impactLabel = nullptr;
  // Its saved columns of options and of boxes saved in a way of their own,
  // after the saved boxes, and the boxes Save requires beyond the shared
  // ones.
  std::vector<SaveColumn> columns;
  std::function<QStringList(const Window&)> required;
  std::vector<SitePair> site;

  // What is checked before the first box is read, and of each of its own
  // boxes as it is read (by key; shown: the box's number); both stop
  // Calculate with CalcStop.
  std::function<void(Window&)> checkFirst = {};
  std::function<void(Window&, const QString& key, double shown)> checkOwn = {};
  // Its check, once every input has passed: from the shared inputs and the
  // working values of every box read.
  std::function<CrossingOutcome(Window&, const CrossingInputs&, const WorkingValues&)> check;

  // Load work of its own, before the boxes get their defaults (load) and
  // after (afterLoad); the Save button's step where it has one.
  std::function<void(Window&)> load = {};
  std::function<void(Window&)> afterLoad = {};
  std::function<void(Window&)> save = {};
};

WindowDef crossingWindow(const CrossingDef& crossing);

// A box (by name or key) that stops Calculate (CalcStop): its page in
// front, the box emptied and focused.
[[noreturn]] void mendBox(Window& w, int page, const QString& box);

// The degree sign of the captions.
inline const QString kDeg = QStringLiteral("\u00B0");

}  // namespace quarvel::api1102
