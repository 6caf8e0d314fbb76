/*
 * Checks the toolbar's tool table against a hand-kept list of tool and window pairs, then sends
 * tools through dispatchTool on a shown main window. What a tool did is read back from the window
 * registry, from the frames in the MDI area and from the log of the test services, which also
 * supply the answers to questions and the outcome of launches. These services are shared state, so
 * the fixture empties them before a test body runs, and a test that dispatches several tools sets
 * them up again between steps.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "app/main_window.hpp"
#include "app/tool_dispatch.hpp"
#include "app/toolbar_layout.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The windows the toolbar shows, tool by tool.
const std::pair<const char*, const char*> kWindowTools[] = {
    {"ID_OpenProject", "frmOpenProject"},
    {"ID_DeleteProject", "frmDeleteProject"},
    {"ID_UserInformation", "frmUserInfo"},
    {"ID_App", "frmAppDatabase"},
    {"ID_Document", "frmDocumentDatabase"},
    {"ID_LiquidDatabase", "frmLiquidDatabase"},
    {"ID_Fluid", "frmFluidDatabase"},
    {"ID_About", "frmAbout"},
    {"ID_Liquid", "frmMenuLiquidHydraulics"},
    {"ID_LiquidPropertiesCalculations", "frmMenuLiquidProperties"},
    {"ID_Stresses", "frmMenuStress"},
    {"ID_Testing", "frmMenuTesting"},
    {"ID_Corrosion", "frmMenuCorrosion"},
    {"ID_CathodicProtection", "frmMenuCathodicProtection"},
    {"ID_PipeDatabase", "frmMenuDatabase"},
    {"ID_HDD", "frmMenuHDD"},
    {"ID_PEPipeDesign", "frmMenuPE_Pipe_Design"},
    {"ID_PEPipeHDD", "frmMenuHDD_PE_Pipe"},
    {"ID_Pumps", "frmMenuPumps"},
    {"ID_ReliefValve1", "frmMenuRVReqCertification"},
    {"ID_ReliefValve2", "frmMenuRVNotReqCertification"},
    {"ID_DOT", "frmDOTMenu"},
    {"ID_WheelLoad", "frmMenuWheelLoad"},
    {"ID_TrackLoad", "frmMenuTrackLoad"},
    {"ID_AccidentalRelease", "frmAccidentalRelease"},
    {"ID_SurgeAnalysis", "frmSurgeAnalysis"},
    {"ID_API_1104", "frmAPI_1104"},
    {"ID_Liquid_Highway", "frmLiquid_Highway"},
    {"ID_Liquid_Railroad", "frmLiquid_Railroad"},
    {"ID_DW", "frmDWPressureDrop"},
    {"ID_API_Compressibility", "frmAPICompressibilityFactor"},
    {"ID_ReactiveForce", "frmReactiveForce"},
    {"ID_Reinforcement", "frmReinforcementLiquid"},
    {"ID_API1117", "frmAPI1117"},
    {"ID_Units", "frmUnits"},
    {"ID_GPTC", "frmGPTC_Appendix_G_192_15"},
};

// An action that shows a window and is left out here would drop out of both the count of window
// entries and the test that opens the windows.
bool showsWindow(const ToolEntry& e) {
  return e.action == ToolAction::ShowWindow || e.action == ToolAction::NoteThenWindow ||
         e.action == ToolAction::Settings;
}

// Counts by exact object name, each match adding 1, so a tool that opened a second copy instead of
// reusing the first gives 2.
int instances(const QString& name) {
  int n = 0;
  for (QWidget* w : openWindows()) n += w->objectName() == name;
  return n;
}

// The main window shown with no window open; the log and the answers are
// emptied again after showing it and closing what it opened.
struct MainWindowFixture : test::MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    // A fatal failure inside the base SetUp ends that function alone, so it is asked for here
    // before main is used.
    if (HasFatalFailure()) return;
    main.resize(1000, 700);
    main.show();
    closeAll();
    test::services().log.clear();
    test::services().answers.clear();
    // Set back to success because the edition test changes it and the services are not part of the
    // fixture.
    test::services().launchOk = true;
  }
};

}  // namespace

// Goes through the pairs first and then compares the totals. The lookups find a pair that the
// table lacks or names otherwise; the totals find a window entry in the table that has no pair
// here.
TEST(DispatchTable, EachWindowToolNamesItsWindow) {
  for (const auto& [id, window] : kWindowTools) {
    const ToolEntry* e = findToolEntry(QString::fromLatin1(id));
    ASSERT_NE(e, nullptr) << id;
    EXPECT_TRUE(showsWindow(*e)) << id;
    EXPECT_STREQ(e->target, window) << id;
  }
  // No other entry shows a window, and ids compare exactly.
  int windowEntries = 0;
  for (const ToolEntry& e : toolTable()) windowEntries += showsWindow(e);
  EXPECT_EQ(windowEntries, static_cast<int>(std::size(kWindowTools)));
  EXPECT_EQ(findToolEntry(QStringLiteral("id_stresses")), nullptr);
}

TEST_F(MainWindowFixture, EveryToolOfTheLayoutHasAnEntry) {
  // The ids come from the main window, not from the table, so a tool added to the layout alone
  // fails here under its own id.
  for (const QString& id : toolIds(&main)) EXPECT_NE(findToolEntry(id), nullptr) << id.toStdString();
}

TEST_F(MainWindowFixture, EveryWindowToolShowsItsWindowOnceAndBringsItToTheFront) {
  for (const ToolEntry& e : toolTable()) {
    if (!showsWindow(e)) continue;
    const QString target = QString::fromLatin1(e.target);
    // A window a later issue builds: a stand-in shows that the tool reaches
    // it the day it is registered.
    if (!isWindowRegistered(target)) registerWindow(target, [] { return new QWidget; });
    // Starts each tool with no window open; the settings tool would otherwise refuse, and a window
    // left by the tool before could be taken for this one's.
    closeAll();
    // Given anew for each tool, so that an answer one tool leaves unused does not reach the next.
    test::services().answers = {Answer::Yes, Answer::Yes};
    dispatchTool(&main, QString::fromLatin1(e.id));
    // Has to stop the test, since front() on an empty list is undefined.
    ASSERT_FALSE(openWindows().isEmpty()) << e.id;
    EXPECT_EQ(openWindows().front()->objectName(), target) << e.id;
    // Another window in front, then the same tool again.
    if (e.action == ToolAction::Settings) continue;  // refused while a window is open
    // Puts a different window in front, or the second dispatch would prove nothing. For ID_Pumps
    // that is frmAbout; for ID_About, whose own window is frmAbout, it is frmMenuStress.
    showWindow(QStringLiteral("frmAbout") == target ? QStringLiteral("frmMenuStress") : QStringLiteral("frmAbout"));
    dispatchTool(&main, QString::fromLatin1(e.id));
    EXPECT_EQ(openWindows().front()->objectName(), target) << e.id;
    EXPECT_EQ(instances(target), 1) << e.id;
  }
}

TEST_F(MainWindowFixture, TheSettingsToolClosesTheSplashButRefusesWhileAWindowIsOpen) {
  showWindow(QStringLiteral("frmSplashLiquid"));
  dispatchTool(&main, QStringLiteral("ID_UserInformation"));
  // Qt leaves deferred deletions to the event loop, which does not run here; sending them by hand
  // lets the closed splash go before the windows are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(openWindows().size(), 1);
  EXPECT_EQ(openWindows().front()->objectName(), QStringLiteral("frmUserInfo"));
  EXPECT_TRUE(test::services().log.isEmpty());

  dispatchTool(&main, QStringLiteral("ID_UserInformation"));  // the settings window itself counts
  EXPECT_EQ(instances(QStringLiteral("frmUserInfo")), 1);
  ASSERT_EQ(test::services().log.size(), 1);
  EXPECT_TRUE(test::services().log[0].startsWith(
      QStringLiteral("message Rezizuzi Quarvel | In order to change the system of units all application modules")));
}

TEST_F(MainWindowFixture, TilingArrangesTheOpenWindowsInStripsOrColumns) {
  for (const char* name : {"testTileA", "testTileB", "testTileC"})
    registerWindow(QString::fromLatin1(name), [] { return new QWidget; });
  showWindow(QStringLiteral("testTileA"));
  showWindow(QStringLiteral("testTileB"));
  showWindow(QStringLiteral("testTileC"));
  QMdiArea* area = main.area();
  const QRect r = area->viewport()->rect();
  // Gives the geometry of the frame in the area, not of the widget inside it. An unknown name
  // gives a null rectangle, which fails the comparisons below.
  auto geometryOf = [area](const char* name) {
    for (QMdiSubWindow* s : area->subWindowList())
      if (s->widget()->objectName() == QLatin1String(name)) return s->geometry();
    return QRect();
  };

  dispatchTool(&main, QStringLiteral("ID_TileHorizontally"));
  // The active window first, one above the other, each as wide as the area.
  EXPECT_EQ(geometryOf("testTileC"), QRect(0, 0, r.width(), r.height() / 3));
  // Integer division: in an area 602 high the first strip is 200 high, the second starts at 200
  // and the last still ends at 601, so the remainder goes to the later strips.
  EXPECT_EQ(geometryOf("testTileB").top(), r.height() / 3);
  EXPECT_EQ(geometryOf("testTileA").bottom(), r.height() - 1);
  EXPECT_EQ(geometryOf("testTileA").width(), r.width());

  // The expected order is the same as before, so the first tiling must not have changed which
  // window counts as active.
  dispatchTool(&main, QStringLiteral("ID_TileVertically"));
  EXPECT_EQ(geometryOf("testTileC"), QRect(0, 0, r.width() / 3, r.height()));
  EXPECT_EQ(geometryOf("testTileB").left(), r.width() / 3);
  EXPECT_EQ(geometryOf("testTileA").right(), r.width() - 1);
  EXPECT_EQ(geometryOf("testTileA").height(), r.height());

  dispatchTool(&main, QStringLiteral("ID_Cascade"));
  EXPECT_NE(geometryOf("testTileA").topLeft(), geometryOf("testTileC").topLeft());
}

TEST_F(MainWindowFixture, EditionSwitch) {
  auto* selector = main.findChild<QComboBox*>(QStringLiteral("ID_EditionSelector"));
  ASSERT_NE(selector, nullptr);
  auto& s = test::services();
  const QString question =
      QStringLiteral("message Rezizuzi Quarvel | Do you want to switch to Rezizuzi Quarvel - Edition for Gas Service? ");
  const QString launch = QStringLiteral("launch ") + folder.file(QStringLiteral("Quarvel17G.exe"));

  // Each case gives the answer to the question, whether the launch succeeds, the whole log
  // expected and whether the handler ends by throwing.
  struct Case {
    Answer answer;
    bool launchOk;
    QStringList log;
    bool ends;
  } cases[] = {
      {Answer::No, true, {QStringLiteral("beep"), question}, false},
      {Answer::Yes, false,
       {QStringLiteral("beep"), question, launch, QStringLiteral("message Rezizuzi Quarvel | Error loading Edition for Gas Service!2")},
       false},
      {Answer::Yes, true, {QStringLiteral("beep"), question, launch}, true},
  };
  for (const Case& c : cases) {
    s.log.clear();
    s.answers = {c.answer};
    s.launchOk = c.launchOk;
    // Puts the selector on the other edition, as a user's choice would, so that the index 0 found
    // afterwards is the handler's own doing.
    selector->setCurrentIndex(1);
    if (c.ends) {
      // After a successful launch the handler does not return but throws; a refusal or a failed
      // launch returns normally with the selector put back.
      EXPECT_THROW(editionSelectorChanged(&main, QStringLiteral("ID_EditionSelector"), 1), std::runtime_error);
    } else {
      editionSelectorChanged(&main, QStringLiteral("ID_EditionSelector"), 1);
      EXPECT_EQ(selector->currentIndex(), 0);
    }
    // Compares the entire log in order, so a launch after the answer No, or an error message after
    // a good launch, fails.
    EXPECT_EQ(s.log, c.log);
  }
  // Back to item 0, or another combo: nothing happens.
  s.log.clear();
  // The two calls differ from a real switch in one respect each: the first in the index, the
  // second in the combo's name.
  editionSelectorChanged(&main, QStringLiteral("ID_EditionSelector"), 0);
  editionSelectorChanged(&main, QStringLiteral("ID_Other"), 1);
  EXPECT_TRUE(s.log.isEmpty());
}
