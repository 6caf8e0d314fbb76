/*
 * Opens calculation windows and compares the frames found in their widget trees with what is
 * expected of them. The first test goes through the window registry and takes its expectations
 * from each window's own description, which a helper turns into a flat list of frames, so a newly
 * registered calculation window is covered without an edit here. The second test takes its
 * expectations from a fixed table, so it also notices when a description itself changes a name or
 * caption. Both show a window, look its frames up by object name and close it again before the
 * next one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QMap>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The frames of the calculation windows: each window shows the frames its
// description names, under their names and captions, and the windows whose
// layouts name their frames carry those names.

namespace {

// One expected frame. A plain one must be a widget that is not a QGroupBox, so it has no title to
// compare.
struct Frame {
  QString name;
  QString caption;
  bool plain = false;
};

// The frames a description names: the project block, the window's own input
// and result frames where boxes stand in them (on a tabbed window only where
// a box stands in no frame of the pages), its frames and the frames of its
// lists.
std::vector<Frame> declaredFrames(const WindowDef& d) {
  // Box names that the rows of any frame list, gathered flat so that one look-up tells whether a
  // box is already placed.
  QStringList inRows;
  for (const FrameDef& f : d.layout.frames)
    for (const QStringList& row : f.rows) inRows << row;
  // Tells whether a result box (true) or an input box (false) is left for the window's own frame.
  // A box that names a frame never counts. Without pages, one such unframed box is enough; with
  // pages it must also be missing from every row.
  auto own = [&d, &inRows](bool result) {
    return std::any_of(d.boxes.begin(), d.boxes.end(), [&](const BoxDef& b) {
      if (b.result != result || !b.frame.isEmpty()) return false;
      return d.layout.pages.empty() || !inRows.contains(boxNameOf(d, b));
    });
  };
  std::vector<Frame> frames;
  // The caption stays empty here, which leaves the title of the project frame unchecked in the
  // first test.
  if (d.layout.projectBlock) frames.push_back({d.layout.projectFrameName, {}});
  // A window without pages expects its input frame as soon as it has any box, even if all of them
  // are results. The own(false) part therefore only decides for tabbed windows.
  if ((d.layout.pages.empty() && !d.boxes.empty()) || own(false)) frames.push_back({d.layout.inputFrameName, d.layout.inputFrame});
  if (own(true)) frames.push_back({d.layout.resultFrameName, d.layout.resultFrame});
  for (const FrameDef& f : d.layout.frames) frames.push_back({f.name, f.caption, f.plain});
  for (const ListDef& l : d.layout.lists)
    if (!l.frameName.isEmpty()) frames.push_back({l.frameName, l.frameCaption});
  return frames;
}

struct FrameNamesTest : test::MainWindowTest {};

TEST_F(FrameNamesTest, EveryWindowShowsTheFramesItsDescriptionNames) {
  int windows = 0;
  for (const QString& name : registeredWindows()) {
    // A registered window that is no CalcWindow has no description to compare with, so it is
    // skipped and not counted.
    auto* w = dynamic_cast<CalcWindow*>(showWindow(name));
    if (!w) continue;
    ++windows;
    const std::string at = name.toStdString();
    for (const Frame& f : declaredFrames(w->def())) {
      // Searched as QWidget, since a search for QGroupBox would miss the plain frames. The search
      // goes through all levels of children, so a frame on a tab page is found too.
      const QList<QWidget*> found = w->findChildren<QWidget*>(f.name);
      // Neither a missing nor a doubled name stops the test: it is recorded and the next frame is
      // checked. The continue also keeps front() from being called on an empty list.
      if (found.size() != 1) {
        ADD_FAILURE() << at << " shows " << found.size() << " frames " << f.name.toStdString();
        continue;
      }
      auto* box = qobject_cast<QGroupBox*>(found.front());
      // Checks both ways: a plain frame that turns out to be a group box fails just as a captioned
      // one that is not.
      EXPECT_EQ(box != nullptr, !f.plain) << at << " " << f.name.toStdString();
      // A caption the description leaves empty may be the unit system's,
      // written at load.
      if (box && !f.caption.isEmpty()) {
        EXPECT_EQ(box->title().toStdString(), f.caption.toStdString()) << at << " " << f.name.toStdString();
      }
    }
    // Two frames of one name would leave every look-up of the name to chance.
    QMap<QString, int> names;
    // Counts every named group box in the window, including those the description does not
    // mention.
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
      if (!g->objectName().isEmpty()) ++names[g->objectName()];
    for (auto it = names.cbegin(); it != names.cend(); ++it) EXPECT_EQ(it.value(), 1) << at << " " << it.key().toStdString();
    closeWindow(name);
  }
  // Without this the test would pass with nothing checked if the registry were empty or every cast
  // failed. At least 101 windows must have been compared.
  EXPECT_GT(windows, 100);
}

// The project, input and result frames under the names of the windows'
// layouts (the single-formula shape: Frame8, Frame1 and Frame2), and the
// load and impact-factor frames of the buried-PE wheel-load windows.
TEST_F(FrameNamesTest, WindowsNameTheirFramesAsTheirLayoutsDo) {
  // Lists only the frames to check; a window may have others. An empty caption here demands an
  // empty title, whereas the first test skips empty captions.
  struct Case {
    const char* window;
    std::vector<std::pair<const char*, const char*>> frames;  // name, caption
  };
  // Captions are compared character for character, trailing spaces included: "Result: " does not
  // match "Result:  " with two spaces.
  const Case cases[] = {
      {"frmSingleVerticalAnode", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmSingleHorizontalAnode", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmMultipleVerticalAnode", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmRudenberg", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmImpressedAnode", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmEstimatedLife", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmReqNrAnodes", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmPowerConsumption", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Reults: "}}},
      {"frmElectricalResistanceOfConductor", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result:  "}}},
      {"frmRelationshipRR", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Results:"}}},
      {"frmElectrolyteResistance", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmOhmsLaw", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmRateOfElectricalCurrent", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmCPAttenuation", {{"Frame8", ""}, {"Frame1", "Input Parameters: "}, {"Frame3", "Results: "}}},
      {"frmB31GC", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmLiveLoad_SingleWheel",
       {{"Frame8", ""}, {"fraDeadLoad", "Input Data: "}, {"Frame11", "Live Load Data: "},
        {"Frame1", "Reference: Typical Impact Factors for Paved Roads "}, {"Frame9", "Results: "}}},
      {"frmLiveLoad_TimoshenkoEquation",
       {{"Frame11", "Live Load Data: "}, {"Frame1", "Reference: Typical Impact Factors for Paved Roads "}}},
      {"frmDistributedStaticLoad_OverPipe", {{"Frame11", "Distributed Static Surcharge Load Data: "}}},
      {"frmPumpHorsepower", {{"Frame8", ""}, {"Frame1(0)", ""}, {"Frame2", "Results: "}}},
      {"frmPumpSpecificSpeed", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Result: "}}},
      {"frmRPDisplacement", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Results: "}}},
      {"frmAPICompressibilityFactor", {{"Frame8", ""}, {"Frame1", "Input: "}, {"Frame2", "Results: "}}},
      {"frmATL_PE_GasPipe", {{"Frame8", ""}, {"Frame1", "Input Variables: "}, {"Frame2", "Result: "}}},
      {"frmBlowdownTime", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Results: "}}},
      {"frmBuoyancyAndConcreteWeights", {{"Frame8", ""}, {"Frame1", "Input and Selected Data: "}, {"Frame2", "Results: "}}},
      {"frmHDDOperatingStresses", {{"Frame8", ""}, {"Frame1", "Pipe and Operational Data: "}, {"Frame2", "Results: "}}},
      {"frmLinearTExpansion", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Results: "}}},
      {"frmPackInRezizuzi", {{"Frame8", ""}, {"Frame1(0)", "Pipe and Operational Data: "}, {"Frame2", "Results: "}}},
      {"frmPurgingCalculations", {{"Frame8", ""}, {"Frame1", ""}, {"Frame2", "Results: "}}},
      {"frmUnrestrainedLiquidRezizuzi", {{"Frame8", ""}, {"Frame1", "Pipe and Operational Data: "}, {"Frame2", "Results :"}}},
      {"frmGPTC_Appendix_G_192_15", {{"Frame8", ""}, {"Frame1", "Pipe and Operational Data: "}, {"Frame2", "Results :"}}},
      {"frmMaxPipeSpan", {{"Frame8", ""}, {"Frame1", "Pipe and Operational Data"}}},
      {"frmPE_PullForce", {{"Frame8", ""}}},
      {"frmReinforcementLiquid", {{"Frame8", ""}}},
      {"frmHWD", {{"Frame8", ""}, {"Frame1", ""}, {"Frame3", "Results: "}}},
      {"frmSurgeAnalysis", {{"Frame10", ""}, {"Frame1(0)", ""}, {"Frame2", "Intermediate Results:"}}},
      {"frmAccidentalRelease", {{"Frame8", ""}, {"Frame1(0)", "Input Variables: "}, {"Frame2", "Results: "}}},
      {"frmCWP1",
       {{"Frame8", ""}, {"Frame1(1)", "Select Specific Gravity and Viscosity from Database: "}, {"Frame1(0)", ""},
        {"Frame2", "Results: "}}},
  };
  for (const Case& c : cases) {
    QWidget* w = showWindow(QString::fromLatin1(c.window));
    // Ends the whole test, so the cases after a window that does not open are not run. A missing
    // frame, below, only fails its own entry.
    ASSERT_NE(w, nullptr) << c.window;
    for (const auto& [name, caption] : c.frames) {
      // Finds group boxes only, so a plain frame of the same name is reported as missing.
      auto* f = w->findChild<QGroupBox*>(QLatin1String(name));
      if (!f) {
        ADD_FAILURE() << c.window << " has no frame " << name;
        continue;
      }
      EXPECT_EQ(f->title().toStdString(), std::string(caption)) << c.window << " " << name;
    }
    closeWindow(QString::fromLatin1(c.window));
  }
}

}  // namespace
