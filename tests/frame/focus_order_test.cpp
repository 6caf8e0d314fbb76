/*
 * Walks Qt's focus chain in each open window and compares the controls Tab would stop at with an
 * expected order. tabStops collects one round of the chain, with tabStopsAt deciding which widgets
 * count, and namesOf turns the round into names that can be compared and printed. One test holds
 * the windows listed by laidOrders to their tables; the other works from the definition of a
 * CalcWindow and checks what Tab meets first after a step's last input. Both set the global
 * UnitSystem before opening a window and call closeAll before going on to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSize>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "common/window_scroller.hpp"
#include "frame/calc_window.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/screen.hpp"

using namespace quarvel;
using namespace quarvel::test;

// A screen size as the test names print it.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

// Where Tab takes the user in each open window: the windows whose order is
// laid down control by control, and every other calculation window, whose
// Calculate follows its last input.

namespace {

// The name of a control as the windows name them; a part of a control
// without a name of its own answers with the control's.
QString nameOf(const QWidget* w, const QWidget* window) {
  // Climbs from the widget towards the window and stops short of it, so the window's own name is
  // never the answer. Names starting with qt_ are those Qt gives its inner widgets, such as the
  // viewport of a scroll area; skipping them lets the climb go on to the control that owns the
  // part.
  for (const QWidget* p = w; p && p != window; p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")) &&
        p->objectName() != QLatin1String("windowContent"))
      return p->objectName();
  // With no usable name up to the window, the class name stands in, so a failure message still
  // shows what kind of widget Tab met.
  return QString::fromLatin1(w->metaObject()->className());
}

// Says whether Tab would stop at a widget of this window. The mask is compared with the whole
// flag, so a combined policy such as Qt::StrongFocus, which contains TabFocus, counts, while
// ClickFocus alone does not. A widget with a focus proxy is left out because the proxy takes the
// focus in its place.
bool tabStopsAt(const QWidget* w, const QWidget* window) {
  // isVisibleTo asks whether the control would show if the window did, so the answer also holds
  // while the main window is not shown; isVisible would be false there for every control.
  return window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
         w->isVisibleTo(window) && w->isEnabled();
}

// The controls Tab reaches from `from` on, `from` first, once round the window.
QList<QWidget*> tabStops(QWidget* window, QWidget* from) {
  // The start goes in without passing tabStopsAt, so the caller has to choose one that Tab can
  // really stop at.
  QList<QWidget*> out{from};
  // The focus chain is a ring, and coming back to the start is what ends the walk. It can pass
  // through widgets outside this window, which tabStopsAt drops through its isAncestorOf test.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if (tabStopsAt(w, window)) out << w;
  return out;
}

// Keeps one name for each stop. If two parts of one control both took Tab, its name would appear
// twice and the comparison with a laid-down order would fail.
QStringList namesOf(const QList<QWidget*>& controls, const QWidget* window) {
  QStringList out;
  for (const QWidget* w : controls) out << nameOf(w, window);
  return out;
}

// Names the elements of a control array with both ends included: boxes(0, 2) gives Text1(0),
// Text1(1), Text1(2). A range whose start is above its end gives an empty list.
QStringList boxes(int from, int to, const char* array = "Text1") {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
  return out;
}
// The same for orders that run backwards, again with both ends included: boxesDown(14, 12) gives
// Text1(14), Text1(13), Text1(12).
QStringList boxesDown(int from, int to) {
  QStringList out;
  for (int i = from; i >= to; --i) out << QStringLiteral("Text1(%1)").arg(i);
  return out;
}
// Lets the tables below be written as plain literals and joined with + to the lists from boxes and
// boxesDown.
QStringList names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* n : list) out << QString::fromLatin1(n);
  return out;
}

// The three controls that open many of the orders below. Orders that put Text5(2) ahead of
// RichTextBox1, or have no RichTextBox1 at all, spell out their start instead.
const QStringList kProject = names({"Text5(0)", "Text5(1)", "RichTextBox1"});

// An order laid down for windows: the controls Tab visits from the first of
// them, one after another (`begins`), the controls it reaches later, in this
// order (`then`), and the control that holds the focus once the window opens.
struct LaidOrder {
  // Windows that share one order; each is opened and checked by itself.
  QStringList windows;
  // Must match without a gap: a further Tab stop between two of these fails the test. The first
  // one that can take Tab is also where the walk starts, so at least one must be reachable.
  QStringList begins;
  // Only the order among these counts. Other controls may come between them, and they are looked
  // for after the stops taken up by `begins`.
  QStringList then = {};
  // Left empty where the opening focus is not checked.
  QString opensIn = {};
};

// Every name here must exist in each window of its entry, since the test reports a missing control
// as a failure. A control that is merely hidden or disabled may stay in the list, because it is
// dropped before comparing.
std::vector<LaidOrder> laidOrders() {
  // The common start of several entries below: the three project controls, Text1(0) to Text1(8),
  // then the buttons with Command2 ahead of Command1, 15 names in all. Changing it changes the
  // expected order of each window that uses it.
  const QStringList flowRuns = kProject + boxes(0, 8) + names({"Command2", "Command1", "Command3"});
  return {
      {names({"frmTestPDrop"}),
       kProject + boxes(0, 2) + names({"Command2", "Text5(2)", "Text1(3)", "Command1", "Command3"})},
      {names({"frmTestTime"}),
       kProject + boxes(0, 2) + names({"Command2", "Text5(2)", "Text1(3)", "Command1", "Combo1", "Command3"})},
      {names({"frmBlowdownTime"}), kProject + boxes(0, 6) +
                                       names({"Command2", "Text5(2)", "Text1(7)", "Command1", "Combo1", "Combo2",
                                              "Text1(8)", "Command3"})},
      {names({"frmPurgingCalculations"}),
       kProject + boxes(0, 3) + names({"Command1", "Text5(2)", "Combo1", "Text1(4)", "Text1(5)", "Combo2"}) +
           boxes(6, 14) + names({"Command2", "Command3", "Command4"})},
      {names({"frmCPAttenuation"}), names({"Text5(0)", "Text5(1)", "Text5(2)", "RichTextBox1"}) + boxes(0, 6) +
                                        names({"Command1"}) + boxes(7, 11) +
                                        names({"Command2", "Command3", "Command4"})},
      {names({"frmLiquidConversion"}),
       boxes(0, 3) + names({"Combo1(0)", "Combo1(1)", "Command1", "Combo2(0)", "Combo2(1)", "Command2", "Command3"}) +
           boxes(4, 7),
       {},
       QStringLiteral("Text1(0)")},
      {names({"frmAdiabaticBulkModulus"}),
       boxes(0, 1) + names({"cboProducts", "Graph1", "Command1", "Command2", "Command3"}),
       {},
       QStringLiteral("Text1(0)")},
      {names({"frmViscosityTemperature"}),
       boxes(0, 3) + names({"cboProducts", "Graph1", "Option1", "Option2", "Command1", "Command2"}),
       {},
       QStringLiteral("Text1(0)")},
      {names({"frmCWD"}),
       kProject + boxes(0, 9) +
           names({"Command1", "Command2", "Command3", "cboProducts", "cboSG", "cboViscosity", "cboLength", "cboFlow"}) +
           boxesDown(14, 10) + names({"Text5(2)"})},
      {names({"frmCWP1"}), kProject + boxes(0, 9) + names({"Command1", "Command2", "Command3"}) + boxes(10, 14),
       names({"cboProducts", "Text2", "Text5(2)"})},
      {names({"frmCWP2"}), kProject + boxes(0, 9) + names({"Command1", "Command2", "Command3"}),
       names({"cboProducts", "Text1(14)", "Text1(13)", "Text1(12)", "Text1(11)", "Text1(10)", "Text5(2)"}),
       QStringLiteral("Text5(0)")},
      {names({"frmCWQ"}), kProject + boxes(0, 9) + names({"Command1", "Command2", "Command3"}),
       names({"cboProducts", "Text1(14)", "Text1(13)", "Text1(12)", "Text1(11)", "Text1(10)", "Text5(2)", "cboFlow"}),
       QStringLiteral("Text5(0)")},
      {names({"frmDWPressureDrop"}),
       names({"Text5(0)", "Text5(1)"}) + boxes(0, 9) +
           names({"Command1", "Command2", "Command3", "cboProducts"}) + boxes(10, 13),
       names({"cboFlow", "cboLength", "cboViscosity", "cboSG", "Text2", "Text5(2)"})},
      {names({"frmAudeB", "frmAudeD", "frmAudeP1"}), flowRuns + boxesDown(14, 12) + names({"Text5(2)"})},
      {names({"frmAudeP2"}), flowRuns + boxes(12, 14) + names({"Text5(2)"})},
      {names({"frmHeltzelB", "frmHeltzelD", "frmHeltzelP1"}), flowRuns, names({"Text5(2)"})},
      {names({"frmShellMITB", "frmShellMITD", "frmShellMITP1"}), flowRuns + boxesDown(14, 12) + names({"Text5(2)"})},
      {names({"frmShellMITP2", "frmHeltzelP2"}), flowRuns + boxes(12, 14) + names({"Text5(2)"})},
      {names({"frmLiveLoad_MultipleWheelNotOverPipe", "frmLiveLoad_MultipleWheelOverPipe"}),
       kProject + boxes(0, 2) + names({"cboSoil"}) + boxes(3, 16) +
           names({"cboModulusOfElasticity", "Option2", "Option1", "cboModulusOfElasticity2", "cboDepth", "Text5(2)",
                  "cboPipeMaterial", "cboPipeSDR", "Option3", "Option4", "Option5"}) +
           boxes(17, 24) + names({"Command1", "Command2", "Command3"})},
      {names({"frmDistributedStaticLoad_NotOverPipe", "frmDistributedStaticLoad_OverPipe"}),
       kProject + boxes(0, 2) + names({"cboSoil"}) + boxes(3, 17) +
           names({"Command1", "cboModulusOfElasticity", "Option2", "Option1", "cboModulusOfElasticity2", "Text5(2)",
                  "cboPipeMaterial", "cboPipeSDR", "Option3", "Option4", "Option5"}),
       names({"Command2", "Command3"})},
      {names({"frmReliefValveLiquidOrifice", "frmReliefValveLiquidFlow"}),
       kProject + boxes(0, 4) +
           names({"Text1(6)", "Command1", "Command2", "Command3", "Text5(2)", "cboVis", "cboBackPressure", "cboKd",
                  "Text1(7)", "Text1(8)", "Text1(11)", "Text1(9)", "Text1(10)", "Text2(0)", "Text2(2)", "Text2(1)"}),
       {},
       QStringLiteral("Text5(0)")},
      {names({"frmReliefValveLiquidOrifice2", "frmReliefValveLiquidFlow2"}),
       kProject + boxes(0, 6) +
           names({"Command1", "Command2", "Command3", "Text5(2)", "cboVis", "cboBackPressure", "cboKd", "Text1(7)",
                  "Text1(8)", "Text1(11)", "Text1(9)", "Text1(10)", "Text2(0)", "Text2(2)", "Text2(1)", "Text1(12)"}),
       {},
       QStringLiteral("Text5(0)")},
      {names({"frmThrustAtBlowOff"}),
       kProject + boxes(0, 3) + names({"Command2", "Command1", "Command3", "Text1(4)", "Text5(2)"})},
      {names({"frmATL_PE_GasPipe"}), names({"Text5(0)", "Text5(1)", "Text5(2)", "RichTextBox1"}) + boxes(0, 4) +
                                         names({"Command1", "Text1(5)", "Command2", "Command3", "Command4"})},
      {names({"frmGPTC_Appendix_G_192_15"}),
       kProject + names({"APICombo1", "APICombo2", "APICombo4", "cboFFactor", "cboEFactor", "cboTFactor", "cboSoilType"}) +
           boxes(0, 16) + names({"cmdCalculate"}),
       {},
       QStringLiteral("Text5(0)")},
      {names({"frmB31GC"}),
       kProject + boxes(0, 2) + names({"Command2", "Text5(2)", "Text1(3)", "Command1", "Command3"})},
      {names({"frmAffinityLawsDiameterSpeed"}), boxes(0, 6), boxes(7, 9)},
      {names({"frmWheelLoad"}), kProject + boxes(0, 15) + boxes(28, 30) +
                                    names({"cmdCalculate", "Text1(16)", "Text1(17)", "Text5(2)", "Option1", "Option2"})},
      {names({"frmTrackLoad"}), kProject + boxes(0, 10) + boxes(12, 16) +
                                    names({"cmdCalculate", "Text5(2)", "Text1(17)", "Text1(18)", "Option1", "Option2"})},
      {names({"frmUnits"}), names({"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8"}),
       names({"Option9", "Option10"}), QStringLiteral("Text3")},
      {names({"frmElectricalResistanceOfConductor", "frmElectrolyteResistance", "frmRateOfElectricalCurrent",
              "frmRelationshipRR", "frmReqNrAnodes", "frmSingleVerticalAnode"}),
       names({"Text5(0)", "Text5(1)"}) + boxes(0, 2), names({"Text5(2)", "Text1(3)"})},
      {names({"frmPowerConsumption"}), names({"Text5(0)", "Text5(1)"}) + boxes(0, 2),
       names({"Text5(2)", "Text1(3)", "Text1(4)"})},
      {names({"frmImpressedAnode", "frmRudenberg", "frmSingleHorizontalAnode"}),
       names({"Text5(0)", "Text5(1)"}) + boxes(0, 3), names({"Text5(2)", "Text1(4)"})},
      {names({"frmEstimatedLife", "frmMultipleVerticalAnode", "frmOhmsLaw"}),
       names({"Text5(0)", "Text5(1)"}) + boxes(0, 4), names({"Text5(2)", "Text1(5)"})},
      {names({"frmCSAInfo"}), names({"Command1", "Command2"}), {}, QStringLiteral("Command1")},
      {names({"frmCustom_Pipes"}),
       boxes(0, 7, "txtFields") + names({"grdDataGrid", "cmdAdd", "cmdDelete", "cmdRefresh", "cmdUpdate", "cmdClose"})},
      {names({"frmApplication", "frmDocument"}), names({"Command1", "Command2", "Command3", "Text1", "Command4"})},
      {names({"frmLocalPressure"}), names({"Text1"}), {}, QStringLiteral("Text1")},
      {names({"frmMenuLiquidHydraulics"}), names({"cmdCancel", "List1", "List2"}), {}, QStringLiteral("cmdCancel")},
      {names({"frmMenuCorrosion", "frmMenuDatabase", "frmMenuStress", "frmMenuTesting", "frmDOTMenu",
              "frmMenuCathodicProtection", "frmMenuPumps"}),
       names({"cmdCancel", "List1"}),
       {},
       QStringLiteral("cmdCancel")},
      {names({"frmMenuHDD", "frmMenuLiquidProperties", "frmMenuRVReqCertification", "frmMenuRVNotReqCertification",
              "frmMenuPE_Pipe_Design", "frmMenuHDD_PE_Pipe", "frmMenuWheelLoad", "frmMenuTrackLoad"}),
       names({"List1", "cmdCancel"}),
       {},
       QStringLiteral("List1")},
  };
}

// The windows whose laid-down order puts other controls between the last
// input and Calculate.
const QStringList kCalculateLater = names({"frmLiveLoad_MultipleWheelNotOverPipe", "frmLiveLoad_MultipleWheelOverPipe"});

// Each test runs with the main window not shown, where every window opens
// as it is laid out, and shown on a small screen, where the larger windows
// open cut to its work area with their buttons moved into view.
struct FocusOrderTest : MainWindowTest, ::testing::WithParamInterface<QSize> {
  // The base set-up runs first, as the main window is resized and shown after it. A default QSize
  // is -1 by -1 and so counts as empty, which selects the run with the main window left unshown.
  void SetUp() override {
    MainWindowTest::SetUp();
    if (GetParam().isEmpty()) return;
    main.resize(maximisedSize(GetParam()));
    main.show();
    // Lets the pending show and resize events be handled, so the main window has its size before a
    // test opens anything in it.
    QApplication::processEvents();
  }
};

// Runs each test once per size, with a suffix that has to be unique and made of letters, digits or
// underscores. QSize(1366, 768) becomes Small1366; the height is not in it, so a second size of
// the same width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, FocusOrderTest, ::testing::Values(QSize(), QSize(1366, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                           return screen.param.isEmpty() ? std::string("Unshown")
                                                       : "Small" + std::to_string(screen.param.width());
                         });

// Opens each listed window in both unit systems and compares one round of Tab with its entry. The
// ASSERT checks leave the whole test at the first failure, while the EXPECT checks let the
// remaining windows run.
TEST_P(FocusOrderTest, TabFollowsTheOrderLaidDownForTheWindow) {
  for (const char* units : {"English", "Metric"}) {
    for (const LaidOrder& o : laidOrders()) {
      for (const QString& name : o.windows) {
        const std::string what = name.toStdString() + " " + units;
        // Set before the window opens, so that the window is built under the unit system named in
        // the message.
        UnitSystem = QString::fromLatin1(units);
        QWidget* w = showWindow(name);
        ASSERT_NE(w, nullptr) << what;
        if (!o.opensIn.isEmpty()) {
          ASSERT_NE(w->focusWidget(), nullptr) << what;
          // focusWidget of the window remembers which child last asked for the focus, even when
          // the window is not active, so this also works with the main window unshown.
          EXPECT_EQ(nameOf(w->focusWidget(), w), o.opensIn) << what;
        }
        // A control hidden or greyed in this window takes no focus, as Tab skips it.
        auto reachable = [&](const QStringList& order) {
          // Keeps the laid-down order and drops what Tab cannot stop at now. If the order is A, B,
          // C and B is disabled, the result is A, C, which is what the walk should give. A name
          // that finds no control is a failure, so a misspelt entry cannot pass as a hidden one.
          QStringList out;
          for (const QString& c : order) {
            const QWidget* control = w->findChild<QWidget*>(c);
            if (!control) ADD_FAILURE() << what << " has no control " << c.toStdString();
            else if (tabStopsAt(control, w)) out << c;
          }
          return out;
        };
        const QStringList begins = reachable(o.begins);
        const QStringList then = reachable(o.then);
        ASSERT_FALSE(begins.isEmpty()) << what;
        // Starts at the first reachable control of `begins` rather than at the focused one, so the
        // result does not depend on where the window opened.
        const QStringList stops = namesOf(tabStops(w, w->findChild<QWidget*>(begins.front())), w);
        const std::string seen = stops.join(QLatin1Char(' ')).toStdString();
        // Compares as many stops as `begins` kept. For frmTestPDrop with every control reachable
        // that is the first 11. When the round is shorter than that, mid returns what there is and
        // the texts differ. Joined strings make both orders readable in the failure.
        EXPECT_EQ(stops.mid(0, begins.size()).join(QLatin1Char(' ')).toStdString(), begins.join(QLatin1Char(' ')).toStdString()) << what;
        // Picks the `then` controls out of the rest of the round and ignores any others. With
        // `then` as X, Y and the rest as X, Q, Y, this collects X, Y and passes; Y before X, or
        // either one missing, fails.
        QStringList later;
        for (const QString& s : stops.mid(begins.size()))
          if (then.contains(s)) later << s;
        EXPECT_EQ(later.join(QLatin1Char(' ')).toStdString(), then.join(QLatin1Char(' ')).toStdString()) << what << ": " << seen;
        closeAll();
      }
    }
  }
}

// Tab from the last input a Calculate reads reaches that Calculate before
// any result, Save or Report.
TEST_P(FocusOrderTest, TabFromTheLastInputReachesCalculateFirst) {
  // Gathers the windows where at least one step was really tested. Much of the sweep below can be
  // skipped, and this list shows that it did not all fall away.
  QStringList checked;
  for (const char* units : {"English", "Metric"}) {
    for (const QString& name : windowNames()) {
      // These windows would fail the rule by design; their order is held by the first test
      // instead.
      if (kCalculateLater.contains(name)) continue;
      const std::string what = name.toStdString() + " " + units;
      UnitSystem = QString::fromLatin1(units);
      // The cast gives null for a window of another type, which has no steps to check. It is still
      // closed before the sweep goes on.
      auto* w = dynamic_cast<CalcWindow*>(showWindow(name));
      if (!w) {
        closeAll();
        continue;
      }
      // Holds the result boxes and the Save and Report buttons. A null from control does no harm
      // in the set, as the stops compared with it are real widgets.
      QSet<QWidget*> passed;  // what Tab must not reach before Calculate
      for (const BoxDef& b : w->def().boxes)
        if (b.result) passed.insert(w->control(boxNameOf(w->def(), b)));
      for (const QString& b : {w->def().layout.saveButton, w->def().layout.reportButton})
        if (QWidget* c = w->control(b)) passed.insert(c);
      // The main step and the further steps are treated alike, each with its own button and
      // inputs. The pointers are used after the loop, so the steps they point to must outlive it.
      std::vector<const StepDef*> steps{&w->mainStep()};
      for (const StepDef& s : w->steps()) steps.push_back(&s);
      const QList<QLineEdit*> inputs = inputBoxes(w);
      for (const StepDef* s : steps) {
        QWidget* calculate = w->control(s->button);
        // A step whose button is absent, hidden or disabled cannot be reached by Tab and is left
        // out.
        if (!calculate || !tabStopsAt(calculate, w)) continue;
        // Each match replaces the one before, so this ends as the last usable input in the order
        // boxesReadBy gives, not in Tab order. Boxes that are read but are not inputs, or that Tab
        // skips, do not count.
        QLineEdit* last = nullptr;
        for (const QString& r : w->boxesReadBy(*s))
          if (QLineEdit* e = w->lineEdit(r); e && inputs.contains(e) && tabStopsAt(e, w)) last = e;
        // A step with no input that Tab can stop at has no starting point for the walk.
        if (!last) continue;
        checked << name;
        const QList<QWidget*> stops = tabStops(w, last);
        // Takes the first stop after the input that is either Calculate or in `passed`; anything
        // else in between is allowed. From Text1(3), a stop at a box that is not a result is
        // passed over, then Command1 ends the search if it is this step's button. If neither kind
        // turns up, it stays null and the check fails.
        QWidget* reached = nullptr;
        for (QWidget* c : stops.mid(1))
          if (c == calculate || passed.contains(c)) {
            reached = c;
            break;
          }
        EXPECT_EQ(reached, calculate) << what << " from " << last->objectName().toStdString() << ": "
                                      << namesOf(stops, w).join(QLatin1Char(' ')).toStdString();
      }
      closeAll();
    }
  }
  // Without this, the test would pass with nothing checked if every window or step were skipped.
  EXPECT_FALSE(checked.isEmpty()) << "the sweep reached no window";
}

}  // namespace
