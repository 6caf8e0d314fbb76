#include "app/category_menu.hpp"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

MenuItem window(const char* text, const char* name) {
  return MenuItem{QString::fromUtf8(text), MenuTarget::Window, QString::fromLatin1(name)};
}
MenuItem codeBook(const char* text, const char* file) {
  return MenuItem{QString::fromUtf8(text), MenuTarget::CodeBook, QString::fromLatin1(file)};
}
MenuItem spreadsheet(const char* text, const char* file) {
  return MenuItem{QString::fromUtf8(text), MenuTarget::Spreadsheet, QString::fromLatin1(file)};
}

// The degree sign of the conversion item: character 176 of Windows-1252.
const QString kDegree = QString(QChar(0x00B0));

std::vector<MenuDef> buildMenus() {
  std::vector<MenuDef> m;

  m.push_back({QStringLiteral("frmMenuCorrosion"), QStringLiteral("Rezizuzi Corrosion"), 5670, 3045,
               false, false, false, false,
               {window("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas", "frmB31GP"),
                window("ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion", "frmB31GC"),
                window("Rate of Electrical Current Flow Through the Corrosion Cell", "frmRateOfElectricalCurrent"),
                window("Relationship between Resistance and Resistivity", "frmRelationshipRR"),
                window("Electrolyte Resistance from Surface of an Electrode to any Distance",
                       "frmElectrolyteResistance"),
                window("Ohm's Law for Corrosion Current", "frmOhmsLaw"),
                window("Electrical Resistance of a Conductor", "frmElectricalResistanceOfConductor")},
               {}});

  m.push_back({QStringLiteral("frmMenuDatabase"), QStringLiteral("Pipe Database"), 5670, 2850, false, false,
               false, false,
               {window("Specification for Line Pipe - API 5L", "frmAPIDatabase"),
                window("Standard Steel Pipe - ASTM ANSI B36.10", "frmASTMDatabase"),
                window("Specification for Polyethylene Line Pipe - API 15LE", "frmAPIPEDatabase"),
                window("Specification for FiberGlass", "frmFiberGlassDatabase"),
                window("Custom Pipe Database", "frmCustom_Pipes")},
               {}});

  // Both lists end with the blow-off thrust window, which no tool opens.
  m.push_back({QStringLiteral("frmMenuStress"), QStringLiteral("Rezizuzi Design & Stress Analysis"), 4845, 4275,
               false, false, false, true,
               {window("Design Pressure - Steel Pipe ASME B31.4", "frmDesignPressureLiquid"),
                window("Wall Thickness - Steel Pipe ASME B31.4", "frmWallThicknessLiquid"),
                window("Restrained Rezizuzi Stress Analysis B31.4", "frmRestrainedLiquidRezizuzi"),
                window("Unrestrained Rezizuzi Stress Analysis B31.4", "frmUnrestrainedLiquidRezizuzi"),
                window("Flume Design - Rational Method", "frmFlumeDesign"),
                window("Buoyancy Analysis & Concrete Coating Requirements", "frmBuoyancyAndConcreteCoating"),
                window("Buoyancy Analysis & Concrete Weights Spacing", "frmBuoyancyAndConcreteWeights"),
                window("Pipe Anchor Force Analysis", "frmAnchorForceAnalysis"),
                window("Maximum Impact Load & Penetration Depth", "frmSurfaceImpactLoad"),
                window("Internal Pressure - % SMYS", "frmPercentSMYS"),
                window("Hoop and Longitudinal Stress", "frmHoopLongitudinal"),
                window("Requirements to Move Unpressured Pipe", "frmMovePipe"),
                window("Bending Stress and Deflection", "frmBendingStressAndDeflection"),
                window("Maximum Allowable Pipe Span Length", "frmMaxPipeSpan"),
                window("Bending Stress-Caused by Fluid Flowing Around Rezizuzi", "frmBendingStress2"),
                window("Linear Thermal Rezizuzi Expansion", "frmLinearTExpansion"),
                window("Thrust at Blow-Off", "frmThrustAtBlowOff")},
               {window("Design Pressure - Steel Pipe ASME B31.4", "frmDesignPressureLiquid"),
                window("Wall Thickness - Steel Pipe ASME B31.4", "frmWallThicknessLiquid"),
                window("Buoyancy Analysis & Concrete Coating Requirements", "frmBuoyancyAndConcreteCoating"),
                window("Pipe Anchor Force Analysis", "frmAnchorForceAnalysis"),
                window("Maximum Impact Load & Penetration Depth", "frmSurfaceImpactLoad"),
                window("Internal Pressure - % SMYS", "frmPercentSMYS"),
                window("Hoop and Longitudinal Stress", "frmHoopLongitudinal"),
                window("Bending Stress and Deflection", "frmBendingStressAndDeflection"),
                window("Maximum Allowable Pipe Span Length", "frmMaxPipeSpan"),
                window("Bending Stress-Caused by Fluid Flowing Around Rezizuzi", "frmBendingStress2"),
                window("Linear Thermal Rezizuzi Expansion", "frmLinearTExpansion"),
                window("Thrust at Blow-Off", "frmThrustAtBlowOff")}});

  // The last three items reach the windows of the required test time, the
  // blowdown and the line pack, which no other tool or menu opens.
  m.push_back({QStringLiteral("frmMenuTesting"), QStringLiteral("Rezizuzi Testing & Miscellaneous"), 4845, 4605,
               false, false, false, false,
               {window("API 1104 - Appendix A: Weld Imperfection Assessment", "frmAPI_1104"),
                window("Rezizuzi Hydrostatic Testing", "frmRezizuziHydrotesting"),
                window("Gas Rezizuzi Pressure Testing - Maximum Pressure Drop", "frmTestPDrop"),
                window("Purging Calculations", "frmPurgingCalculations"),
                window("Gas Rezizuzi Pressure Testing - Required Time", "frmTestTime"),
                window("Gas Rezizuzi Blowdown - Time & Gas Volume Lost", "frmBlowdownTime"),
                window("Pack in Rezizuzi", "frmPackInRezizuzi")},
               {}});

  m.push_back({QStringLiteral("frmMenuHDD"), QStringLiteral("Steel Pipe - Horizontal Directional Drilling"), 4890,
               2310, true, true, true, false,
               {window("HDD - Pull Force and Installation Stress Analysis", "frmHDD"),
                window("HDD - Operating Stress Analysis", "frmHDDOperatingStresses")},
               {}});

  m.push_back({QStringLiteral("frmMenuLiquidProperties"), QStringLiteral("Liquid Properties Calculations"), 6375,
               3120, false, false, true, false,
               {window("API 2540 - Volume Correction Factors", "frmVolumeCorrectionFactors"),
                window("ASTM D 341 Viscosity - Temperature Relations for Hydrocarbons", "frmViscosityTemperature"),
                MenuItem{QStringLiteral("ASTM 2161 cSt/Saybolt Viscosity and ") + kDegree + QStringLiteral("API/") +
                             kDegree + QStringLiteral("Baume/Specific Gravity Conversion"),
                         MenuTarget::Window, QStringLiteral("frmLiquidConversion")},
                window("Adiabatic Bulk Modulus", "frmAdiabaticBulkModulus"),
                window("Wave Speed in Rezizuzi", "frmWaveSpeed"),
                window("Local Atmospheric Pressure ( Reference AGA Part 3, page 23 )", "frmLocalPressure")},
               {}});

  m.push_back({QStringLiteral("frmMenuRVReqCertification"),
               QStringLiteral("Relief Valves Requiring Liquid Capacity Certification"), 6375, 2010, false, false,
               true, false,
               {window("Required Effective Discharge Area - API RP 520, Chapter 4.5", "frmReliefValveLiquidOrifice"),
                window("Required Relief Flow Rate - API RP 520, Chapter 4.5", "frmReliefValveLiquidFlow")},
               {}});

  m.push_back({QStringLiteral("frmMenuRVNotReqCertification"),
               QStringLiteral("Relief Valves Not Requiring Liquid Capacity Certification"), 6375, 1980, false, false,
               true, false,
               {window("Required Effective Discharge Area - API RP 520, Chapter 4.6", "frmReliefValveLiquidOrifice2"),
                window("Required Relief Flow Rate - API RP 520, Chapter 4.6", "frmReliefValveLiquidFlow2")},
               {}});

  m.push_back({QStringLiteral("frmDOTMenu"), QStringLiteral("Standards , Regulations & DOT Forms"), 7245, 3705,
               false, false, false, false,
               {codeBook("Rezizuzi Safety Laws", "Laws.chm"),
                codeBook("DOT Code, Part 190, Rezizuzi Safety Programs", "190cb.chm"),
                codeBook("DOT Code, Part 191, Annual Reports, Incident Reports and Safety Related Condition Reports",
                         "191cb.chm"),
                codeBook("DOT Code, Part 192, Transportation of Natural Gas and Other Gases by Rezizuzi", "192cb.chm"),
                codeBook("DOT Code, Part 193, Liquified Natural Gas Facilities", "193cb.chm"),
                codeBook("DOT Code, Part 194, Onshore Oil Rezizuzis", "194cb.chm"),
                codeBook("DOT Code, Part 195, Transportation of Hazardous Liquids by Rezizuzi", "195cb.chm"),
                codeBook("DOT Code, Part 198, State Grants", "198cb.chm"),
                window("Canadian Standards Association, Code Z662-07, Oil and Gas Rezizuzi Systems", "frmCSAInfo")},
               {}});

  m.push_back({QStringLiteral("frmMenuCathodicProtection"), QStringLiteral("Cathodic Protection"), 5670, 3555,
               false, false, false, false,
               {window("Estimated Weight of a Magnesium Anode", "frmEstimatedLife"),
                window("Resistance to Earth of an Impressed Anode Ground Bed", "frmImpressedAnode"),
                window("Rudenberg's Formula for the Placement of an Anode Ground Bed", "frmRudenberg"),
                window("Resistance to Earth of a Single Vertical Anode", "frmSingleVerticalAnode"),
                window("Resistance to Earth of Multiple Vertical Anodes", "frmMultipleVerticalAnode"),
                window("Resistance to Earth of a Single Horizontal Anode", "frmSingleHorizontalAnode"),
                window("Cathodic Protection Attenuation Calculation", "frmCPAttenuation"),
                window("Required Number of Anodes and Total Current Requirement", "frmReqNrAnodes"),
                window("Power Consumption of Cathodic Protection Rectifier", "frmPowerConsumption"),
                MenuItem{QString(), MenuTarget::Nothing, QString()}},
               {}});

  m.push_back({QStringLiteral("frmMenuPumps"), QStringLiteral("Rezizuzi Pumps"), 6045, 4275, false, false, false,
               true,
               {window("Required Pump Horsepower", "frmPumpHorsepower"),
                window("Affinity Laws - Impeller Diameter Change Only", "frmAffinityLawsDiameter"),
                window("Affinity Laws - Speed Change Only", "frmAffinityLawsSpeed"),
                window("Affinity Laws - Impeller Diameter and Speed Change", "frmAffinityLawsDiameterSpeed"),
                window("Pump Specific Speed", "frmPumpSpecificSpeed"),
                window("Suction Specific Speed", "frmSuctionSpecificSpeed"),
                window("Temperature Rise Due to Pumping", "frmPumpTemperatureRise"),
                window("Reciprocating Pump - Displacement and Actual Capacity", "frmRPDisplacement"),
                window("Reciprocating Pump - Piston Rod Load", "frmPistonRodLoad"),
                window("Reciprocating Pump - Acceleration Head", "frmRPAccelerationHead"),
                window("Pump Station Piping - Pipe Diameter", "frmPumpStationDiameter"),
                window("Pump Station Piping - Pipe Wall Thickness", "frmWallThicknessLiquid"),
                window("Pump Station Piping - Average Flow Velocity", "frmPumpStationVelocity"),
                window("Local Atmospheric Pressure Calculation", "frmLocalPressure")},
               {window("Required Pump Horsepower", "frmPumpHorsepower"),
                window("Affinity Laws - Impeller Diameter Change Only", "frmAffinityLawsDiameter"),
                window("Affinity Laws - Speed Change Only", "frmAffinityLawsSpeed"),
                window("Affinity Laws - Impeller Diameter and Speed Change", "frmAffinityLawsDiameterSpeed"),
                window("Pump Specific Speed", "frmPumpSpecificSpeed"),
                window("Suction Specific Speed", "frmSuctionSpecificSpeed"),
                window("Reciprocating Pump - Displacement and Actual Capacity", "frmRPDisplacement"),
                window("Reciprocating Pump - Piston Rod Load", "frmPistonRodLoad"),
                window("Reciprocating Pump - Acceleration Head", "frmRPAccelerationHead"),
                window("Pump Station Piping - Pipe Diameter", "frmPumpStationDiameter"),
                window("Pump Station Piping - Pipe Wall Thickness", "frmWallThicknessLiquid"),
                window("Pump Station Piping - Average Flow Velocity", "frmPumpStationVelocity"),
                window("Local Atmospheric Pressure Calculation", "frmLocalPressure")}});

  m.push_back({QStringLiteral("frmMenuPE_Pipe_Design"),
               QStringLiteral(" Polyethylene (PE) Pipe Design & PE Rezizuzis Crossings"), 8190, 3960, true, true,
               true, false,
               {window("Design Pressure - Polyethylene Pipe", "frmDesignPressurePE"),
                window("Wall Thickness - Polyethylene Pipe", "frmWallThicknessPE"),
                window("Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load",
                       "frmDistributedStaticLoad_OverPipe"),
                window("Distributed Static Surcharge Load: PE Pipe Not Directly Beneath a Surcharge Load",
                       "frmDistributedStaticLoad_NotOverPipe"),
                window("Live Load: Aircraft Load on Buried PE Pipe", "frmLiveLoad_AircraftLoading"),
                window("Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement",
                       "frmLiveLoad_H20_ThickPavement"),
                window("Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
                       "frmLiveLoad_H20_NoPavement"),
                window("Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load", "frmLiveLoad_SingleWheel"),
                window("Live Load: Multiple Wheel over Buried PE Pipe - Concentrated Point Load",
                       "frmLiveLoad_MultipleWheelOverPipe"),
                window("Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load",
                       "frmLiveLoad_MultipleWheelNotOverPipe"),
                window("Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's "
                       "Equation)",
                       "frmLiveLoad_TimoshenkoEquation"),
                window("Live Load: Cooper E-80 Railroad Load on Buried PE Pipe", "frmLiveLoad_E80_Railroad")},
               {}});

  m.push_back({QStringLiteral("frmMenuHDD_PE_Pipe"),
               QStringLiteral("Installation of Polyethylene (PE) Rezizuzis by Horizontal Directional Drilling"), 7800,
               2310, true, true, true, false,
               {window("PE Pipe - Pull Force & Installation Stresses", "frmPE_PullForce"),
                window("ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation", "frmATL_PE_GasPipe"),
                window("PE Pipe - Post Installation Loads and Deflection ", "frmPE_Collapse")},
               {}});

  m.push_back({QStringLiteral("frmMenuWheelLoad"), QStringLiteral("Wheel Load"), 4890, 2355, true, false, true,
               false,
               {window("Wheel Load - Single Pipe", "frmWheelLoad"),
                spreadsheet("Wheel Load - Multiple Pipes", "\\wheeload.xls")},
               {}});

  m.push_back({QStringLiteral("frmMenuTrackLoad"), QStringLiteral("Track Load"), 4890, 2535, true, false, true,
               false,
               {window("Track Load - Single Pipe", "frmTrackLoad"),
                spreadsheet("Track Load - Multiple Pipes", "\\tracload.xls")},
               {}});
  return m;
}

const std::vector<MenuItem> kNoItems;

// ---------------------------------------------------------------------------
// The list of a menu: its choice runs whenever its selection changes (mouse
// or arrow keys), and also on a click on the item already selected, so that
// a choice refused or failed can be made again.  The first press of the down
// arrow in a list without selection chooses the first item.

class ChoiceList : public QListWidget {
 public:
  explicit ChoiceList(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

  void onChoice(std::function<void()> f) {
    choice_ = std::move(f);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      if (choice_) choice_();
    });
  }
  void stop() {
    disconnect(this, &QListWidget::itemSelectionChanged, nullptr, nullptr);
    choice_ = nullptr;
  }

  QString chosenText() const {
    const QList<QListWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Down && selectedItems().isEmpty() && count() > 0) {
      setCurrentRow(0);
      e->accept();
      return;
    }
    QListWidget::keyPressEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QListWidgetItem* it = itemAt(e->position().toPoint());
    const bool again = it && it->isSelected();
    QListWidget::mousePressEvent(e);
    if (again && choice_) choice_();
  }

 private:
  std::function<void()> choice_;
};

// The size in pixels a list needs to show all its items whole.
QSize wholeItemsSize(const QListWidget* list) {
  int height = 0;
  for (int i = 0; i < list->count(); ++i) height += list->sizeHintForRow(i);
  const int frame = 2 * list->frameWidth() + 2;
  return QSize(list->sizeHintForColumn(0) + frame, height + frame);
}

// Of a menu's client height, what is not its list: the frame's top margin,
// the band and the gap above the list, the margin below it, the gaps around
// the Cancel button and the button itself.
constexpr int kListHeightOutside = 120 + 480 + 120 + 90 + 375 + 90;

// White bold Arial 9.75 pt, smaller where a wider face would not fit the band.
void styleTitleBand(QLabel* band) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(9.75);
  f.setBold(true);
  while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(band->text()) > band->width() - 4)
    f.setPointSizeF(f.pointSizeF() - 0.25);
  band->setFont(f);
  band->setAlignment(Qt::AlignCenter);
  band->setAutoFillBackground(true);
  QPalette p = band->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 255));
  p.setColor(QPalette::WindowText, Qt::white);
  band->setPalette(p);
  band->setTextFormat(Qt::PlainText);
}

void closeMenu(QWidget* menu) { closeWindow(menu->objectName()); }

// A menu window: no title bar, a thin fixed border of its own.
class MenuWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// Frame, title band and Cancel button of every menu; the list(s) go inside
// the frame.
struct MenuFrame {
  QGroupBox* frame;
  QPushButton* cancel;
  int frameWidth;
  int frameHeight;
};

MenuFrame buildFrame(QWidget* w, int widthTwips, int heightTwips, int leftTwips, const QString& bandName,
                     const QString& title) {
  w->setFixedSize(px(widthTwips), px(heightTwips));
  const int cancelH = 375, margin = 120, gap = 90;
  const int frameW = widthTwips - 2 * leftTwips;
  const int frameH = heightTwips - margin - gap - cancelH - gap;
  auto* frame = new QGroupBox(w);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(px(leftTwips), px(margin), px(frameW), px(frameH));
  auto* band = new QLabel(title, frame);
  band->setObjectName(bandName);
  band->setGeometry(0, 0, px(frameW), px(375));
  styleTitleBand(band);  // after its width is set
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), w);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setAutoDefault(true);
  // As wide as its caption needs in the program's type, as the buttons of the
  // calculation windows are.
  const int cancelWidth = cancel->sizeHint().width();
  cancel->setGeometry(px(leftTwips + frameW) - cancelWidth, px(margin + frameH + gap), cancelWidth, px(cancelH));
  QObject::connect(cancel, &QPushButton::clicked, w, [w] { closeMenu(w); });
  return MenuFrame{frame, cancel, frameW, frameH};
}

// ---------------------------------------------------------------------------
// A single-list category menu built from its table.

class CategoryMenu : public MenuWindow {
 public:
  explicit CategoryMenu(const MenuDef& def) : def_(def) {
    const int left = def.wideMargin ? 240 : 120;
    list_ = new ChoiceList(this);
    list_->setObjectName(QStringLiteral("List1"));
    for (const MenuItem& item : menuItemsFor(def, UnitSystem)) list_->addItem(item.text);
    // The menu keeps its designed size unless its items would not show whole
    // in it (this desktop's type is wider than the one it was designed for):
    // then it grows until the list shows every item whole, without scroll bars.
    const QSize whole = wholeItemsSize(list_);
    const int widthTwips = std::max(def.widthTwips, (whole.width() * kTwipsPerPixel) + 240 + 2 * left);
    const int heightTwips = std::max(def.heightTwips, (whole.height() * kTwipsPerPixel) + kListHeightOutside);
    const MenuFrame f = buildFrame(this, widthTwips, heightTwips, left,
                                   def.wideMargin ? QStringLiteral("Label2") : QStringLiteral("Label1"), def.title);
    list_->setParent(f.frame);
    list_->setGeometry(px(120), px(480), px(f.frameWidth - 240), px(f.frameHeight - 480 - 120));
    list_->onChoice([this] { choose(); });
    if (def.listFirst) {
      setTabOrder(list_, f.cancel);
      setFocusProxy(list_);
    } else {
      setTabOrder(f.cancel, list_);
      setFocusProxy(f.cancel);
    }
  }
  ~CategoryMenu() override { list_->stop(); }

 private:
  void choose() {
    if (def_.hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    bool close = true;
    if (const MenuItem* item = findMenuItem(def_, list_->chosenText())) {
      switch (item->kind) {
        case MenuTarget::Window:
          showWindow(item->target);
          break;
        case MenuTarget::CodeBook:
          // The code books open one after the other; the shell's answer is not
          // looked at and the menu stays open.
          Services::get().shellOpen(programFile(item->target));
          close = false;
          break;
        case MenuTarget::Spreadsheet:
          if (!shellSucceeded(Services::get().shellOpen(programFile(item->target)))) {
            showMessage(QString(), QStringLiteral("Error loading EXCEL - OLE Server!"), Icon::Critical);
            close = false;
          }
          break;
        case MenuTarget::Nothing:
          break;
      }
    }
    if (def_.hourglass) QApplication::restoreOverrideCursor();
    if (close) {
      list_->stop();
      closeMenu(this);
    }
  }

  const MenuDef& def_;
  ChoiceList* list_;
};

// ---------------------------------------------------------------------------
// The flow-equation menu: quantity to solve for x flow equation.

const char* const kQuantities[] = {"Downstream Pressure", "Flow Rate", "Internal Pipe Diameter", "Upstream Pressure"};
const char* const kEquations[] = {"Darcy - Weisbach", "Colebrook - White", "Hazen - Williams",
                                  "Heltzel",          "T.R.Aude",          "Shell/MIT"};
// Rows: the quantities above; columns: the equations above.
const char* const kFlowWindows[4][6] = {
    {"frmDWP2", "frmCWP2", "frmHWP2", "frmHeltzelP2", "frmAudeP2", "frmShellMITP2"},
    {"frmDWQ", "frmCWQ", "frmHWB", "frmHeltzelB", "frmAudeB", "frmShellMITB"},
    {"frmDWD", "frmCWD", "frmHWD", "frmHeltzelD", "frmAudeD", "frmShellMITD"},
    {"frmDWP1", "frmCWP1", "frmHWP1", "frmHeltzelP1", "frmAudeP1", "frmShellMITP1"},
};

void styleSubHeading(QLabel* l) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  l->setFont(f);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 255));
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  l->setTextFormat(Qt::PlainText);
}

class FlowEquationMenu : public MenuWindow {
 public:
  FlowEquationMenu() {
    const MenuFrame f = buildFrame(this, 4845, 4335, 120, QStringLiteral("Label1"),
                                   QStringLiteral("Liquid Rezizuzi Hydraulics"));
    const int innerW = f.frameWidth - 240;
    auto* head0 = new QLabel(QStringLiteral("     Select Unknown:"), f.frame);
    head0->setObjectName(QStringLiteral("Label2(0)"));
    head0->setGeometry(px(120), px(420), px(innerW), px(255));
    styleSubHeading(head0);
    list1_ = new QListWidget(f.frame);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setGeometry(px(120), px(690), px(innerW), px(1020));
    list1_->addItems(flowQuantities());
    auto* head1 = new QLabel(QStringLiteral("     Select Flow Equation:"), f.frame);
    head1->setObjectName(QStringLiteral("Label2(1)"));
    head1->setGeometry(px(120), px(1770), px(innerW), px(255));
    styleSubHeading(head1);
    list2_ = new ChoiceList(f.frame);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setGeometry(px(120), px(2040), px(innerW), px(f.frameHeight - 2040 - 90));
    list2_->addItems(flowEquations(UnitSystem));
    list2_->onChoice([this] { choose(); });
    setTabOrder(f.cancel, list1_);
    setTabOrder(list1_, list2_);
    setFocusProxy(f.cancel);
  }
  ~FlowEquationMenu() override { list2_->stop(); }

 private:
  void choose() {
    const QList<QListWidgetItem*> sel = list1_->selectedItems();
    const QString quantity = sel.isEmpty() ? QString() : sel.first()->text();
    if (!flowQuantities().contains(quantity)) {
      showMessage(QString(), QStringLiteral("First select unknown to be calculated!"), Icon::Exclamation);
      return;
    }
    const QString name = flowEquationWindow(quantity, list2_->chosenText());
    if (!name.isEmpty()) showWindow(name);
    list2_->stop();
    closeMenu(this);
  }

  QListWidget* list1_;
  ChoiceList* list2_;
};

// Every menu is registered under its name, centred at 800 twips from the
// top, without the frame of a child window (it draws its own border).
const bool registered = [] {
  const Placement placement{true, 800, true, false};
  for (const MenuDef& def : categoryMenus()) {
    const MenuDef* d = &def;
    registerWindow(def.name, [d] { return new CategoryMenu(*d); }, placement);
  }
  registerWindow(kFlowEquationMenu, [] { return new FlowEquationMenu; }, placement);
  return true;
}();

}  // namespace

const std::vector<MenuDef>& categoryMenus() {
  static const std::vector<MenuDef> menus = buildMenus();
  return menus;
}

const MenuDef* findCategoryMenu(const QString& name) {
  for (const MenuDef& m : categoryMenus())
    if (m.name == name) return &m;
  return nullptr;
}

const std::vector<MenuItem>& menuItemsFor(const MenuDef& menu, const QString& unitSystem) {
  if (!menu.perUnitSystem) return menu.english;
  if (unitSystem == QLatin1String("English")) return menu.english;
  if (unitSystem == QLatin1String("Metric")) return menu.metric;
  return kNoItems;
}

const MenuItem* findMenuItem(const MenuDef& menu, const QString& text) {
  for (const std::vector<MenuItem>* items : {&menu.english, &menu.metric})
    for (const MenuItem& item : *items)
      if (item.text == text) return &item;
  return nullptr;
}

QStringList flowQuantities() {
  QStringList q;
  for (const char* s : kQuantities) q << QString::fromLatin1(s);
  return q;
}

QStringList flowEquations(const QString& unitSystem) {
  QStringList e;
  if (unitSystem == QLatin1String("English"))
    for (const char* s : kEquations) e << QString::fromLatin1(s);
  if (unitSystem == QLatin1String("Metric"))
    e << QStringLiteral("Darcy - Weisbach") << QStringLiteral("Colebrook - White") << QStringLiteral("Hazen - Williams")
      << QStringLiteral("T.R.Aude");
  return e;
}

QString flowEquationWindow(const QString& quantity, const QString& equation) {
  for (int q = 0; q < 4; ++q) {
    if (quantity != QLatin1String(kQuantities[q])) continue;
    for (int e = 0; e < 6; ++e)
      if (equation == QLatin1String(kEquations[e])) return QString::fromLatin1(kFlowWindows[q][e]);
  }
  return {};
}

}  // namespace quarvel
