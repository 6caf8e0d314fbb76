#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "app/category_menu.hpp"
#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

using Items = std::vector<std::pair<QString, QString>>;  // item text, target

struct ExpectedMenu {
  const char* name;
  QString title;
  int widthTwips;
  int heightTwips;
  const char* band;
  Items english;
  Items metric;  // empty: the same as english
};

const QString kDeg = QString(QChar(0x00B0));

const Items kStressMetric = {
    {"Design Pressure - Steel Pipe ASME B31.4", "frmDesignPressureLiquid"},
    {"Wall Thickness - Steel Pipe ASME B31.4", "frmWallThicknessLiquid"},
    {"Buoyancy Analysis & Concrete Coating Requirements", "frmBuoyancyAndConcreteCoating"},
    {"Pipe Anchor Force Analysis", "frmAnchorForceAnalysis"},
    {"Maximum Impact Load & Penetration Depth", "frmSurfaceImpactLoad"},
    {"Internal Pressure - % SMYS", "frmPercentSMYS"},
    {"Hoop and Longitudinal Stress", "frmHoopLongitudinal"},
    {"Bending Stress and Deflection", "frmBendingStressAndDeflection"},
    {"Maximum Allowable Pipe Span Length", "frmMaxPipeSpan"},
    {"Bending Stress-Caused by Fluid Flowing Around Rezizuzi", "frmBendingStress2"},
    {"Linear Thermal Rezizuzi Expansion", "frmLinearTExpansion"},
    {"Thrust at Blow-Off", "frmThrustAtBlowOff"},
};

const std::vector<ExpectedMenu>& expectedMenus() {
  static const std::vector<ExpectedMenu> menus = {
      {"frmMenuCorrosion", "Rezizuzi Corrosion", 5670, 3045, "Label1",
       {{"ANSI B31G-1991 Evaluation of MAOP in Corroded Areas", "frmB31GP"},
        {"ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion", "frmB31GC"},
        {"Rate of Electrical Current Flow Through the Corrosion Cell", "frmRateOfElectricalCurrent"},
        {"Relationship between Resistance and Resistivity", "frmRelationshipRR"},
        {"Electrolyte Resistance from Surface of an Electrode to any Distance", "frmElectrolyteResistance"},
        {"Ohm's Law for Corrosion Current", "frmOhmsLaw"},
        {"Electrical Resistance of a Conductor", "frmElectricalResistanceOfConductor"}},
       {}},
      {"frmMenuDatabase", "Pipe Database", 5670, 2850, "Label1",
       {{"Specification for Line Pipe - API 5L", "frmAPIDatabase"},
        {"Standard Steel Pipe - ASTM ANSI B36.10", "frmASTMDatabase"},
        {"Specification for Polyethylene Line Pipe - API 15LE", "frmAPIPEDatabase"},
        {"Specification for FiberGlass", "frmFiberGlassDatabase"},
        {"Custom Pipe Database", "frmCustom_Pipes"}},
       {}},
      {"frmMenuStress", "Rezizuzi Design & Stress Analysis", 4845, 4275, "Label1",
       {{"Design Pressure - Steel Pipe ASME B31.4", "frmDesignPressureLiquid"},
        {"Wall Thickness - Steel Pipe ASME B31.4", "frmWallThicknessLiquid"},
        {"Restrained Rezizuzi Stress Analysis B31.4", "frmRestrainedLiquidRezizuzi"},
        {"Unrestrained Rezizuzi Stress Analysis B31.4", "frmUnrestrainedLiquidRezizuzi"},
        {"Flume Design - Rational Method", "frmFlumeDesign"},
        {"Buoyancy Analysis & Concrete Coating Requirements", "frmBuoyancyAndConcreteCoating"},
        {"Buoyancy Analysis & Concrete Weights Spacing", "frmBuoyancyAndConcreteWeights"},
        {"Pipe Anchor Force Analysis", "frmAnchorForceAnalysis"},
        {"Maximum Impact Load & Penetration Depth", "frmSurfaceImpactLoad"},
        {"Internal Pressure - % SMYS", "frmPercentSMYS"},
        {"Hoop and Longitudinal Stress", "frmHoopLongitudinal"},
        {"Requirements to Move Unpressured Pipe", "frmMovePipe"},
        {"Bending Stress and Deflection", "frmBendingStressAndDeflection"},
        {"Maximum Allowable Pipe Span Length", "frmMaxPipeSpan"},
        {"Bending Stress-Caused by Fluid Flowing Around Rezizuzi", "frmBendingStress2"},
        {"Linear Thermal Rezizuzi Expansion", "frmLinearTExpansion"},
        {"Thrust at Blow-Off", "frmThrustAtBlowOff"}},
       kStressMetric},
      {"frmMenuTesting", "Rezizuzi Testing & Miscellaneous", 4845, 4605, "Label1",
       {{"API 1104 - Appendix A: Weld Imperfection Assessment", "frmAPI_1104"},
        {"Rezizuzi Hydrostatic Testing", "frmRezizuziHydrotesting"},
        {"Gas Rezizuzi Pressure Testing - Maximum Pressure Drop", "frmTestPDrop"},
        {"Purging Calculations", "frmPurgingCalculations"},
        {"Gas Rezizuzi Pressure Testing - Required Time", "frmTestTime"},
        {"Gas Rezizuzi Blowdown - Time & Gas Volume Lost", "frmBlowdownTime"},
        {"Pack in Rezizuzi", "frmPackInRezizuzi"}},
       {}},
      {"frmMenuHDD", "Steel Pipe - Horizontal Directional Drilling", 4890, 2310, "Label2",
       {{"HDD - Pull Force and Installation Stress Analysis", "frmHDD"},
        {"HDD - Operating Stress Analysis", "frmHDDOperatingStresses"}},
       {}},
      {"frmMenuLiquidProperties", "Liquid Properties Calculations", 6375, 3120, "Label1",
       {{"API 2540 - Volume Correction Factors", "frmVolumeCorrectionFactors"},
        {"ASTM D 341 Viscosity - Temperature Relations for Hydrocarbons", "frmViscosityTemperature"},
        {"ASTM 2161 cSt/Saybolt Viscosity and " + kDeg + "API/" + kDeg + "Baume/Specific Gravity Conversion",
         "frmLiquidConversion"},
        {"Adiabatic Bulk Modulus", "frmAdiabaticBulkModulus"},
        {"Wave Speed in Rezizuzi", "frmWaveSpeed"},
        {"Local Atmospheric Pressure ( Reference AGA Part 3, page 23 )", "frmLocalPressure"}},
       {}},
      {"frmMenuRVReqCertification", "Relief Valves Requiring Liquid Capacity Certification", 6375, 2010, "Label1",
       {{"Required Effective Discharge Area - API RP 520, Chapter 4.5", "frmReliefValveLiquidOrifice"},
        {"Required Relief Flow Rate - API RP 520, Chapter 4.5", "frmReliefValveLiquidFlow"}},
       {}},
      {"frmMenuRVNotReqCertification", "Relief Valves Not Requiring Liquid Capacity Certification", 6375, 1980,
       "Label1",
       {{"Required Effective Discharge Area - API RP 520, Chapter 4.6", "frmReliefValveLiquidOrifice2"},
        {"Required Relief Flow Rate - API RP 520, Chapter 4.6", "frmReliefValveLiquidFlow2"}},
       {}},
      {"frmDOTMenu", "Standards , Regulations & DOT Forms", 7245, 3705, "Label1",
       {{"Rezizuzi Safety Laws", "Laws.chm"},
        {"DOT Code, Part 190, Rezizuzi Safety Programs", "190cb.chm"},
        {"DOT Code, Part 191, Annual Reports, Incident Reports and Safety Related Condition Reports", "191cb.chm"},
        {"DOT Code, Part 192, Transportation of Natural Gas and Other Gases by Rezizuzi", "192cb.chm"},
        {"DOT Code, Part 193, Liquified Natural Gas Facilities", "193cb.chm"},
        {"DOT Code, Part 194, Onshore Oil Rezizuzis", "194cb.chm"},
        {"DOT Code, Part 195, Transportation of Hazardous Liquids by Rezizuzi", "195cb.chm"},
        {"DOT Code, Part 198, State Grants", "198cb.chm"},
        {"Canadian Standards Association, Code Z662-07, Oil and Gas Rezizuzi Systems", "frmCSAInfo"}},
       {}},
      {"frmMenuCathodicProtection", "Cathodic Protection", 5670, 3555, "Label1",
       {{"Estimated Weight of a Magnesium Anode", "frmEstimatedLife"},
        {"Resistance to Earth of an Impressed Anode Ground Bed", "frmImpressedAnode"},
        {"Rudenberg's Formula for the Placement of an Anode Ground Bed", "frmRudenberg"},
        {"Resistance to Earth of a Single Vertical Anode", "frmSingleVerticalAnode"},
        {"Resistance to Earth of Multiple Vertical Anodes", "frmMultipleVerticalAnode"},
        {"Resistance to Earth of a Single Horizontal Anode", "frmSingleHorizontalAnode"},
        {"Cathodic Protection Attenuation Calculation", "frmCPAttenuation"},
        {"Required Number of Anodes and Total Current Requirement", "frmReqNrAnodes"},
        {"Power Consumption of Cathodic Protection Rectifier", "frmPowerConsumption"},
        {"", ""}},
       {}},
      {"frmMenuPumps", "Rezizuzi Pumps", 6045, 4275, "Label1",
       {{"Required Pump Horsepower", "frmPumpHorsepower"},
        {"Affinity Laws - Impeller Diameter Change Only", "frmAffinityLawsDiameter"},
        {"Affinity Laws - Speed Change Only", "frmAffinityLawsSpeed"},
        {"Affinity Laws - Impeller Diameter and Speed Change", "frmAffinityLawsDiameterSpeed"},
        {"Pump Specific Speed", "frmPumpSpecificSpeed"},
        {"Suction Specific Speed", "frmSuctionSpecificSpeed"},
        {"Temperature Rise Due to Pumping", "frmPumpTemperatureRise"},
        {"Reciprocating Pump - Displacement and Actual Capacity", "frmRPDisplacement"},
        {"Reciprocating Pump - Piston Rod Load", "frmPistonRodLoad"},
        {"Reciprocating Pump - Acceleration Head", "frmRPAccelerationHead"},
        {"Pump Station Piping - Pipe Diameter", "frmPumpStationDiameter"},
        {"Pump Station Piping - Pipe Wall Thickness", "frmWallThicknessLiquid"},
        {"Pump Station Piping - Average Flow Velocity", "frmPumpStationVelocity"},
        {"Local Atmospheric Pressure Calculation", "frmLocalPressure"}},
       {{"Required Pump Horsepower", "frmPumpHorsepower"},
        {"Affinity Laws - Impeller Diameter Change Only", "frmAffinityLawsDiameter"},
        {"Affinity Laws - Speed Change Only", "frmAffinityLawsSpeed"},
        {"Affinity Laws - Impeller Diameter and Speed Change", "frmAffinityLawsDiameterSpeed"},
        {"Pump Specific Speed", "frmPumpSpecificSpeed"},
        {"Suction Specific Speed", "frmSuctionSpecificSpeed"},
        {"Reciprocating Pump - Displacement and Actual Capacity", "frmRPDisplacement"},
        {"Reciprocating Pump - Piston Rod Load", "frmPistonRodLoad"},
        {"Reciprocating Pump - Acceleration Head", "frmRPAccelerationHead"},
        {"Pump Station Piping - Pipe Diameter", "frmPumpStationDiameter"},
        {"Pump Station Piping - Pipe Wall Thickness", "frmWallThicknessLiquid"},
        {"Pump Station Piping - Average Flow Velocity", "frmPumpStationVelocity"},
        {"Local Atmospheric Pressure Calculation", "frmLocalPressure"}}},
      {"frmMenuPE_Pipe_Design", " Polyethylene (PE) Pipe Design & PE Rezizuzis Crossings", 8190, 3960, "Label2",
       {{"Design Pressure - Polyethylene Pipe", "frmDesignPressurePE"},
        {"Wall Thickness - Polyethylene Pipe", "frmWallThicknessPE"},
        {"Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load",
         "frmDistributedStaticLoad_OverPipe"},
        {"Distributed Static Surcharge Load: PE Pipe Not Directly Beneath a Surcharge Load",
         "frmDistributedStaticLoad_NotOverPipe"},
        {"Live Load: Aircraft Load on Buried PE Pipe", "frmLiveLoad_AircraftLoading"},
        {"Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement", "frmLiveLoad_H20_ThickPavement"},
        {"Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement", "frmLiveLoad_H20_NoPavement"},
        {"Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load", "frmLiveLoad_SingleWheel"},
        {"Live Load: Multiple Wheel over Buried PE Pipe - Concentrated Point Load",
         "frmLiveLoad_MultipleWheelOverPipe"},
        {"Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load",
         "frmLiveLoad_MultipleWheelNotOverPipe"},
        {"Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's Equation)",
         "frmLiveLoad_TimoshenkoEquation"},
        {"Live Load: Cooper E-80 Railroad Load on Buried PE Pipe", "frmLiveLoad_E80_Railroad"}},
       {}},
      {"frmMenuHDD_PE_Pipe", "Installation of Polyethylene (PE) Rezizuzis by Horizontal Directional Drilling", 7800,
       2310, "Label2",
       {{"PE Pipe - Pull Force & Installation Stresses", "frmPE_PullForce"},
        {"ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation", "frmATL_PE_GasPipe"},
        {"PE Pipe - Post Installation Loads and Deflection ", "frmPE_Collapse"}},
       {}},
      {"frmMenuWheelLoad", "Wheel Load", 4890, 2355, "Label2",
       {{"Wheel Load - Single Pipe", "frmWheelLoad"}, {"Wheel Load - Multiple Pipes", "\\wheeload.xls"}},
       {}},
      {"frmMenuTrackLoad", "Track Load", 4890, 2535, "Label2",
       {{"Track Load - Single Pipe", "frmTrackLoad"}, {"Track Load - Multiple Pipes", "\\tracload.xls"}},
       {}},
  };
  return menus;
}

Items itemsOf(const std::vector<MenuItem>& items) {
  Items out;
  for (const MenuItem& i : items) out.emplace_back(i.text, i.target);
  return out;
}

void settle() {
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void closeAll() {
  for (QWidget* w : openWindows()) closeWindow(w->objectName());
  settle();
}

// A stand-in for a target window that a later issue builds.
void ensureRegistered(const QString& name) {
  if (!isWindowRegistered(name)) registerWindow(name, [] { return new QWidget; });
}

QStringList frontNames() {
  QStringList names;
  for (QWidget* w : openWindows()) names << w->objectName();
  return names;
}

struct MenuFixture : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  void SetUp() override {
    main.resize(1000, 700);
    main.show();
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
    test::services().answers.clear();
    test::services().launchOk = true;
  }
  void TearDown() override { closeAll(); }

  template <class T = QListWidget>
  T* control(const QString& window, const QString& name) {
    QWidget* w = findWindow(window);
    return w ? w->findChild<T*>(name) : nullptr;
  }
};

}  // namespace

TEST_F(MenuFixture, EachMenuListsExactlyItsItemsInBothUnitSystems) {
  ASSERT_EQ(categoryMenus().size(), expectedMenus().size());
  for (const ExpectedMenu& e : expectedMenus()) {
    const QString name = QString::fromLatin1(e.name);
    const MenuDef* def = findCategoryMenu(name);
    ASSERT_NE(def, nullptr) << e.name;
    for (const QString& system : {QStringLiteral("English"), QStringLiteral("Metric")}) {
      const Items& want = system == QLatin1String("Metric") && !e.metric.empty() ? e.metric : e.english;
      EXPECT_EQ(itemsOf(menuItemsFor(*def, system)), want) << e.name << " " << system.toStdString();

      // The window as the load step builds it.
      UnitSystem = system;
      showWindow(name);
      QWidget* w = findWindow(name);
      ASSERT_NE(w, nullptr) << e.name;
      // At least its designed size; larger only where its items need it.
      EXPECT_GE(w->width(), e.widthTwips / 15) << e.name;
      EXPECT_GE(w->height(), e.heightTwips / 15) << e.name;
      auto* band = w->findChild<QLabel*>(QString::fromLatin1(e.band));
      ASSERT_NE(band, nullptr) << e.name;
      EXPECT_EQ(band->text(), e.title) << e.name;
      auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
      ASSERT_NE(list, nullptr);
      QStringList shown;
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
      QStringList texts;
      for (const auto& [text, target] : want) texts << text;
      EXPECT_EQ(shown, texts) << e.name;
      closeAll();
    }
    // A unit system spelled otherwise empties only the per-unit-system lists.
    EXPECT_EQ(menuItemsFor(*def, QStringLiteral("english")).empty(), !e.metric.empty()) << e.name;
  }
}

// Every item of every menu's lists shows whole, without scroll bars, in
// both unit systems.
TEST_F(MenuFixture, EveryItemShowsWholeWithoutScrollBars) {
  QStringList menus{kFlowEquationMenu};
  for (const MenuDef& m : categoryMenus()) menus << m.name;
  for (const QString& name : menus) {
    for (const QString& system : {QStringLiteral("English"), QStringLiteral("Metric")}) {
      SCOPED_TRACE((name + QLatin1Char(' ') + system).toStdString());
      UnitSystem = system;
      QWidget* w = showWindow(name);
      ASSERT_NE(w, nullptr);
      QApplication::processEvents();
      for (QListWidget* list : w->findChildren<QListWidget*>()) {
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << list->objectName().toStdString();
        EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << list->objectName().toStdString();
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
          const QRect shown = list->visualItemRect(list->item(i));
          EXPECT_TRUE(list->viewport()->rect().contains(shown)) << list->item(i)->text().toStdString();
          EXPECT_GE(shown.width(), metrics.horizontalAdvance(list->item(i)->text()))
              << list->item(i)->text().toStdString();
        }
      }
      closeAll();
    }
  }
}

TEST_F(MenuFixture, AWindowChoiceOpensItsTargetAndClosesTheMenu) {
  struct Case {
    const char* menu;
    const char* system;
    QString item;
    const char* opens;  // nullptr: nothing opens
  } cases[] = {
      {"frmMenuPumps", "English", "Local Atmospheric Pressure Calculation", "frmLocalPressure"},
      {"frmMenuPumps", "Metric", "Pump Station Piping - Pipe Wall Thickness", "frmWallThicknessLiquid"},
      {"frmMenuStress", "Metric", "Thrust at Blow-Off", "frmThrustAtBlowOff"},
      {"frmMenuHDD_PE_Pipe", "English", "PE Pipe - Post Installation Loads and Deflection ", "frmPE_Collapse"},
      {"frmMenuLiquidProperties", "English",
       "ASTM 2161 cSt/Saybolt Viscosity and " + kDeg + "API/" + kDeg + "Baume/Specific Gravity Conversion",
       "frmLiquidConversion"},
      {"frmMenuTesting", "English", "Pack in Rezizuzi", "frmPackInRezizuzi"},
      {"frmMenuCathodicProtection", "English", "", nullptr},
  };
  for (const Case& c : cases) {
    if (c.opens) ensureRegistered(QString::fromLatin1(c.opens));
    UnitSystem = QString::fromLatin1(c.system);
    showWindow(QString::fromLatin1(c.menu));
    auto* list = control(QString::fromLatin1(c.menu), QStringLiteral("List1"));
    ASSERT_NE(list, nullptr) << c.menu;
    const QList<QListWidgetItem*> found = list->findItems(c.item, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << c.menu;
    list->setCurrentItem(found.first());
    settle();
    EXPECT_EQ(frontNames(), c.opens ? QStringList{QString::fromLatin1(c.opens)} : QStringList{}) << c.menu;
    EXPECT_TRUE(test::services().log.isEmpty()) << c.menu;
    closeAll();
  }
}

TEST_F(MenuFixture, TheDownArrowInAListWithoutSelectionChoosesTheFirstItem) {
  ensureRegistered(QStringLiteral("frmB31GP"));
  showWindow(QStringLiteral("frmMenuCorrosion"));
  auto* list = control(QStringLiteral("frmMenuCorrosion"), QStringLiteral("List1"));
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(-1);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(list, &down);
  settle();
  EXPECT_EQ(frontNames(), QStringList{QStringLiteral("frmB31GP")});
}

TEST_F(MenuFixture, CodeBooksKeepTheStandardsMenuOpen) {
  showWindow(QStringLiteral("frmDOTMenu"));
  auto* list = control(QStringLiteral("frmDOTMenu"), QStringLiteral("List1"));
  ASSERT_NE(list, nullptr);
  test::services().launchOk = false;  // a failed code book says nothing either
  list->setCurrentRow(0);
  list->setCurrentRow(6);
  settle();
  EXPECT_EQ(test::services().log, (QStringList{QStringLiteral("launch ") + folder.file(QStringLiteral("Laws.chm")),
                                               QStringLiteral("launch ") + folder.file(QStringLiteral("195cb.chm"))}));
  EXPECT_EQ(frontNames(), QStringList{QStringLiteral("frmDOTMenu")});
  list->setCurrentRow(8);
  settle();
  EXPECT_EQ(frontNames(), QStringList{QStringLiteral("frmCSAInfo")});
}

TEST_F(MenuFixture, AFailedSpreadsheetKeepsTheWheelMenuOpenAndMayBeChosenAgain) {
  showWindow(QStringLiteral("frmMenuWheelLoad"));
  auto* list = control(QStringLiteral("frmMenuWheelLoad"), QStringLiteral("List1"));
  ASSERT_NE(list, nullptr);
  test::services().launchOk = false;
  list->setCurrentRow(1);
  settle();
  const QString launch = QStringLiteral("launch ") + folder.file(QStringLiteral("wheeload.xls"));
  EXPECT_EQ(test::services().log,
            (QStringList{launch, QStringLiteral("message Rezizuzi Quarvel | Error loading EXCEL - OLE Server!")}));
  EXPECT_EQ(frontNames(), QStringList{QStringLiteral("frmMenuWheelLoad")});
  EXPECT_EQ(list->currentRow(), 1);

  // A click on the item still selected chooses it again.
  test::services().log.clear();
  test::services().launchOk = true;
  const QPoint at = list->visualItemRect(list->item(1)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
  settle();
  EXPECT_EQ(test::services().log, QStringList{launch});
  EXPECT_TRUE(frontNames().isEmpty());
}

TEST_F(MenuFixture, FlowEquationMenuOpensTheWindowOfEachPair) {
  const char* const quantities[] = {"Downstream Pressure", "Flow Rate", "Internal Pipe Diameter", "Upstream Pressure"};
  const char* const equations[] = {"Darcy - Weisbach", "Colebrook - White", "Hazen - Williams",
                                   "Heltzel",          "T.R.Aude",          "Shell/MIT"};
  const char* const windows[4][6] = {
      {"frmDWP2", "frmCWP2", "frmHWP2", "frmHeltzelP2", "frmAudeP2", "frmShellMITP2"},
      {"frmDWQ", "frmCWQ", "frmHWB", "frmHeltzelB", "frmAudeB", "frmShellMITB"},
      {"frmDWD", "frmCWD", "frmHWD", "frmHeltzelD", "frmAudeD", "frmShellMITD"},
      {"frmDWP1", "frmCWP1", "frmHWP1", "frmHeltzelP1", "frmAudeP1", "frmShellMITP1"},
  };
  for (int q = 0; q < 4; ++q) {
    for (int e = 0; e < 6; ++e) {
      const QString target = QString::fromLatin1(windows[q][e]);
      ensureRegistered(target);
      showWindow(kFlowEquationMenu);
      auto* list1 = control(kFlowEquationMenu, QStringLiteral("List1"));
      auto* list2 = control(kFlowEquationMenu, QStringLiteral("List2"));
      ASSERT_TRUE(list1 && list2);
      list1->setCurrentItem(list1->findItems(QString::fromLatin1(quantities[q]), Qt::MatchExactly).value(0));
      EXPECT_EQ(frontNames(), QStringList{kFlowEquationMenu});  // a quantity alone opens nothing
      list2->setCurrentItem(list2->findItems(QString::fromLatin1(equations[e]), Qt::MatchExactly).value(0));
      settle();
      EXPECT_EQ(frontNames(), QStringList{target}) << quantities[q] << " / " << equations[e];
      closeAll();
    }
  }
  EXPECT_TRUE(test::services().log.isEmpty());
}

TEST_F(MenuFixture, FlowEquationMenuWantsTheUnknownFirst) {
  ensureRegistered(QStringLiteral("frmHWB"));
  UnitSystem = QStringLiteral("Metric");
  showWindow(kFlowEquationMenu);
  auto* list1 = control(kFlowEquationMenu, QStringLiteral("List1"));
  auto* list2 = control(kFlowEquationMenu, QStringLiteral("List2"));
  ASSERT_TRUE(list1 && list2);
  QStringList equations;
  for (int i = 0; i < list2->count(); ++i) equations << list2->item(i)->text();
  EXPECT_EQ(equations, (QStringList{QStringLiteral("Darcy - Weisbach"), QStringLiteral("Colebrook - White"),
                                    QStringLiteral("Hazen - Williams"), QStringLiteral("T.R.Aude")}));

  list2->setCurrentRow(2);
  settle();
  EXPECT_EQ(test::services().log,
            QStringList{QStringLiteral("message Rezizuzi Quarvel | First select unknown to be calculated!")});
  EXPECT_EQ(frontNames(), QStringList{kFlowEquationMenu});
  EXPECT_EQ(list2->currentRow(), 2);

  // Then the unknown, and a click on the equation still selected.
  list1->setCurrentRow(1);
  const QPoint at = list2->visualItemRect(list2->item(2)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, list2->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(list2->viewport(), &press);
  settle();
  EXPECT_EQ(frontNames(), QStringList{QStringLiteral("frmHWB")});

  // Another unit system: no equation to choose.
  UnitSystem = QStringLiteral("SI");
  showWindow(kFlowEquationMenu);
  EXPECT_EQ(control(kFlowEquationMenu, QStringLiteral("List2"))->count(), 0);
}
