#include "calc/buried_pe/pe_load_window.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel {

namespace pe_reference {

namespace {
QStringList texts(std::initializer_list<const char*> items) {
  QStringList l;
  for (const char* s : items) l << QString::fromUtf8(s);
  return l;
}
}  // namespace

// Ku' of the Marston trench load by soil; "Other" has none.
const std::array<double, 5> kKu = {0.11, 0.13, 0.15, 0.165, 0.192};

const QStringList kSoils = texts({"Saturated Clay", "Ordinary Clay", "Saturated Top Soil", "Sand and Gravel",
                                  "Clean Granular Soil", "Other"});
const QStringList kMaterials =
    texts({"PE 2406", "PE 2708", "PE 3408", "PE 3608", "PE 3708", "PE 3710", "PE 4708", "PE 4710"});
const QStringList kStressEnglish = texts({"800", "800", "1000", "1000", "1000", "1000", "1000", "1150"});
const QStringList kStressMetric = texts({"5516", "5516", "6895", "6895", "6895", "6895", "6895", "7929"});
const QStringList kDrs = texts({"32.5", "26", "21", "19", "17", "15.5", "13.5", "11", "9", "7.3", "7"});
const QStringList kSafeDeflection =
    texts({"7.5", "7.5", "7.5", "7.5", "6.0", "6.0", "6.0", "5.0", "4.0", "3.0", "3.0"});
const QStringList kDurations = texts({"Short-Term", "10 h", "100 h", "50 Years"});
const QStringList kHdpeEnglish = texts({"110,000  [psi]", "57,500    [psi]", "51,000    [psi]", "28,200    [psi]"});
const QStringList kHdpeMetric = texts({"758.4 [MPa]", "396.4 [MPa]", "355.1 [MPa]", "194.4 [MPa]"});
const QStringList kMdpeEnglish = texts({"87,000    [psi]", "43,500    [psi]", "36,200    [psi]", "21,700    [psi]"});
const QStringList kMdpeMetric = texts({"599.8 [MPa]", "299.9 [MPa]", "249.6 [MPa]", "149.6 [MPa]"});
const QStringList kDepthsEnglish = texts({"1", "2", "3", "4", "6", "8"});
const QStringList kDepthsMetric = texts({"30.5", "61", "91.4", "121.9", "182.9", "243.8"});
const QStringList kImpactFactors = texts({"1.35", "1.30", "1.25", "1.20", "1.10", "1.00"});

}  // namespace pe_reference

using namespace pe_reference;

BoxDef peRow(int i, const QString& english, const QString& metric, bool result) {
  BoxDef b = result ? resultBox(i, english, metric, QString()) : inputBox(i, english, metric);
  if (i >= 3) b.labelIndex = i + 1;
  return b;
}

int firstResultOf(const BuriedPELoad& k) { return 14 + static_cast<int>(k.loadBoxes.size()); }
int lastResultOf(const BuriedPELoad& k) { return firstResultOf(k) + static_cast<int>(k.resultBoxes.size()) - 1; }

namespace {

// The soil choice: its Ku' through "0.000"; for "Other" (or no choice) the
// box is emptied and given the focus for the user's own value.
void soilChoice(CalcWindow& win, int index) {
  const double ku = index >= 0 && index < static_cast<int>(kKu.size()) ? kKu[static_cast<std::size_t>(index)] : 0.0;
  if (ku != 0.0) {
    win.setBoxText(3, fmt(ku, "0.000"));
  } else {
    win.setBoxText(3, QString());
    win.box(3)->setFocus();
  }
}

// A reference list writes the text of its item into its label; no choice
// leaves the label as it was.
void showReference(CalcWindow& win, const char* label, int index, const QStringList& english,
                   const QStringList& metric) {
  if (index < 0 || index >= english.size()) return;
  if (isEnglish()) win.setText(QLatin1String(label), english[index]);
  if (isMetric()) win.setText(QLatin1String(label), metric[index]);
}

void chooseFirst(CalcWindow& win, const char* list) {
  QComboBox* c = win.combo(QLatin1String(list));
  if (!c || c->count() == 0) return;
  c->setCurrentIndex(0);
  Q_EMIT c->activated(0);
}

ListDef plainList(const char* name, const QStringList& items,
                  std::function<void(CalcWindow&, int, const QString&)> onPick) {
  ListDef l;
  l.name = QLatin1String(name);
  l.items = items;
  l.onPick = std::move(onPick);
  return l;
}

std::vector<BoxDef> boxesOf(const BuriedPELoad& k) {
  std::vector<BoxDef> b = {
      peRow(0, "Unit Weight of Soil [lb/ft³]", "Unit Weight of Soil [kN/m³]"),
      peRow(1, k.heightEnglish, k.heightMetric),
      peRow(2, "Bd - Trench Width at Pipe Crown [ft]", "Bd - Trench Width at Pipe Crown [m]"),
      peSame(3, "Friction Force Coefficent Ku'"),
      peRow(4, k.soilModulusEnglish, k.soilModulusMetric),
      peRow(5, k.nativeModulusEnglish, k.nativeModulusMetric),
      peSame(6, "Deflection Lag Factor (Typically 1.0 - 1.5)"),
      peSame(7, "Bedding Factor (Typically 0.1)"),
      peRow(8, "Do - PE Pipe Outside Diameter [in]", "Do - PE Pipe Outside Diameter [mm]"),
      peSame(9, "PE Pipe DR or SDR"),
      peRow(10, "PE Pipe Apparent Modulus of Elasticity [psi]", "PE Pipe Apparent Modulus of Elasticity [MPa]"),
      peSame(11, "Safe Deflection as % of Diameter [%]"),
      peRow(12, "Allowable Compressive Stress [psi]", "Allowable Compressive Stress [kPa]"),
      peSame(13, "")};
  b[3].defaultText = QStringLiteral("0.110");
  b[7].defaultText = QStringLiteral("0.1");
  for (BoxDef& d : b) d.frame = d.index <= 7 ? QStringLiteral("Frame2") : QStringLiteral("Frame5");
  for (BoxDef d : k.loadBoxes) {
    d.labelIndex = d.index + 1;
    d.frame = QStringLiteral("Frame11");
    b.push_back(d);
  }
  for (BoxDef d : k.resultBoxes) {
    d.labelIndex = d.index + 1;
    d.result = true;
    b.push_back(d);
  }
  return b;
}

// The frames of the window, by the names of the windows' layout; the boxes
// stand in the soil, pipe and load frames by their BoxDef::frame.
std::vector<FrameDef> framesOf(const BuriedPELoad& k) {
  auto q = [](const char* s) { return QString::fromUtf8(s); };
  QList<QStringList> soil = {{q("Text1(0)")}, {q("Text1(1)")}, {q("Text1(2)")}, {q("Label2(3)"), q("cboSoil")}};
  for (int i = 3; i <= 7; ++i) soil << QStringList{box(i)};
  std::vector<FrameDef> f = {
      {q("FrameHDPE1"), q("HDPE Typical Apparent Modulus of Elasticity: "),
       {{q("lblDuration"), q("cboModulusOfElasticity"), q("lblValue")}}},
      {q("Frame7"), q("MDPE Typical Apparent Modulus of Elasticity: "),
       {{q("lblDuration2"), q("cboModulusOfElasticity2"), q("lblValue2")}}},
      {q("Frame6"), q("Reference: ASTM F 1962 - 05; Table X1.1 "),
       {{q("Option1"), q("Option2"), QString()}, {q("FrameHDPE1")}, {q("Frame7")}}},
      {q("Frame3"), q("Reference: Allowable Compressive Stress "),
       {{q("Label3"), q("cboPipeMaterial")}, {q("Label4"), q("Label5"), q("Label6")}}},
      {q("Frame4"), q("Reference: Safe Deflection Limits for Pressurized Pipe"),
       {{q("Label8"), q("cboPipeSDR")}, {q("Label9"), q("Label10"), q("Label11")}}}};
  if (k.impactPanel)
    f.push_back({q("Frame1"), q("Reference: Typical Impact Factors for Paved Roads "),
                 {{q("lblCoverDepth"), q("cboDepth")}, {q("lblImpactFactor"), q("lblImpactFactorNumber")}, {q("Label1")}}});
  f.push_back({q("Frame10"), q("Select Earth/Dead Load Calculation Method: "),
               {{q("Option3")}, {q("Option4")}, {q("Option5")}}});
  f.push_back({q("Frame2"), q(k.soilFrame), soil});
  f.push_back({q("Frame5"), q("Pipe Data: ")});
  f.push_back({q("Frame11"), q(k.loadFrame)});
  return f;
}

std::vector<LabelDef> labelsOf(const BuriedPELoad& k) {
  auto l = [](const char* name, const char* caption = "") { return LabelDef{QLatin1String(name), QString::fromUtf8(caption)}; };
  std::vector<LabelDef> labels = {l("lblDuration"), l("lblValue"), l("lblDuration2"), l("lblValue2"),
                                  l("Label3", "For PE Pipe Material Designation Code:"), l("Label4"), l("Label5"),
                                  l("Label6"), l("Label8", "Pipe DR or SDR"), l("Label9"), l("Label10"),
                                  l("Label11", "[%]"), l("Label2(3)", "For Soil:")};
  if (k.impactPanel)
    for (const LabelDef& d :
         {l("lblCoverDepth"), l("lblImpactFactor", "Impact Factor ="), l("lblImpactFactorNumber"),
          l("Label1", "For unpaved roads, impact factor of 2.0 or higher may occur, depending on the road surface.")})
      labels.push_back(d);
  return labels;
}

// The HDPE/MDPE reference of apparent moduli: two panels in one place, one
// shown at a time; a choice of material puts its list back on "Short-Term".
// A click of an earth-load method empties the results.
std::vector<OptionDef> optionsOf(const BuriedPELoad& k) {
  auto material = [](bool hdpe) {
    return [hdpe](CalcWindow& win) {
      win.control(QStringLiteral("FrameHDPE1"))->setVisible(hdpe);
      win.control(QStringLiteral("Frame7"))->setVisible(!hdpe);
      chooseFirst(win, hdpe ? "cboModulusOfElasticity" : "cboModulusOfElasticity2");
    };
  };
  const int first = firstResultOf(k);
  const int last = lastResultOf(k);
  auto method = [first, last](CalcWindow& win) { win.emptyBoxes(first, last); };
  return {{QStringLiteral("Option1"), QStringLiteral("HDPE"), true, material(true)},
          {QStringLiteral("Option2"), QStringLiteral("MDPE"), false, material(false)},
          {QStringLiteral("Option3"), QStringLiteral("Prism Load"), true, method},
          {QStringLiteral("Option4"), QStringLiteral("Marston Load"), false, method},
          {QStringLiteral("Option5"), QStringLiteral("Combined Prism and Marston Load"), false, method}};
}

// Takes a frame out of the column it stood in and puts it into another.
void moveTo(CalcWindow& win, QBoxLayout* column, int at, QWidget* frame) {
  for (QLayout* l : win.findChildren<QLayout*>()) l->removeWidget(frame);
  column->insertWidget(at, frame);
}

void build(CalcWindow& win, const BuriedPELoad& k) {
  const int first = firstResultOf(k);
  const int last = lastResultOf(k);
  // The captions of the reference frames and the note in blue, Arial 9 pt.
  for (const char* name : {"Frame6", "Frame3", "Frame4", "Frame1"})
    if (k.impactPanel || QLatin1String(name) != QLatin1String("Frame1"))
      win.control(QLatin1String(name))
          ->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: blue; font-family: Arial; font-size: 9pt; }")
                              .arg(QLatin1String(name)));
  if (auto* note = k.impactPanel ? win.findChild<QLabel*>(QStringLiteral("Label1")) : nullptr) {
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: blue; font-family: Arial; font-size: 9pt;"));
  }
  // A loader's choice of a method empties the results as a click does.
  for (const char* name : {"Option3", "Option4", "Option5"})
    QObject::connect(win.findChild<QRadioButton*>(QLatin1String(name)), &QRadioButton::toggled, &win,
                     [&win, first, last](bool on) {
                       if (on) win.emptyBoxes(first, last);
                     });

  // Left column: the project block, the references and the earth-load method.
  int at = 1;
  for (const char* name : {"Frame6", "Frame3", "Frame4", "Frame1", "Frame10"})
    if (QWidget* f = win.control(QLatin1String(name))) moveTo(win, win.leftColumn(), at++, f);

  // Middle column: the soil envelope, the pipe and the load in the input frame.
  auto* input = win.findChild<QGroupBox*>(win.def().inputFrameName);
  win.arrangeRows(input, {{win.control(QStringLiteral("Frame2"))},
                          {win.control(QStringLiteral("Frame5"))},
                          {win.control(QStringLiteral("Frame11"))}});
  win.box(13)->hide();
  win.label(14)->hide();
  if (auto* top = qobject_cast<QBoxLayout*>(win.layout())) {
    auto* middle = new QVBoxLayout;
    top->insertLayout(1, middle);
    moveTo(win, middle, 0, input);
    middle->addStretch();
  }

  // Right column: the results, then Report, Save and Calculate.
  if (QWidget* report = win.control(QStringLiteral("Command3")))
    for (QBoxLayout* buttons : win.findChildren<QBoxLayout*>())
      if (buttons->indexOf(report) > 0) {
        buttons->removeWidget(report);
        buttons->insertWidget(0, report);
        break;
      }

  // A change of an input empties the results, whoever writes it.
  for (int i = 0; i < first; ++i)
    QObject::connect(win.box(i), &QLineEdit::textChanged, &win, [&win, first, last] { win.emptyBoxes(first, last); });
}

// The reference labels of the first items, as the load step writes them.
void load(CalcWindow& win, const BuriedPELoad& k) {
  win.setText(QStringLiteral("lblDuration"), QStringLiteral("Duration Time"));
  win.setText(QStringLiteral("lblDuration2"), QStringLiteral("Duration Time"));
  if (isEnglish()) {
    win.setText(QStringLiteral("lblValue"), QStringLiteral("110,000 [psi]"));
    win.setText(QStringLiteral("lblValue2"), QStringLiteral("87,000  [psi]"));
    win.setText(QStringLiteral("Label4"), QStringLiteral("Allowable Compressive Stress at 73°F  =  "));
    win.setText(QStringLiteral("Label5"), QStringLiteral("800"));
    win.setText(QStringLiteral("Label6"), QStringLiteral("[psi]"));
  }
  if (isMetric()) {
    win.setText(QStringLiteral("lblValue"), QStringLiteral("758.4 [MPa]"));
    win.setText(QStringLiteral("lblValue2"), QStringLiteral("599.8 [MPa]"));
    win.setText(QStringLiteral("Label4"), QStringLiteral("Allowable Compressive Stress at 22.8°C  =  "));
    win.setText(QStringLiteral("Label5"), QStringLiteral("5516"));
    win.setText(QStringLiteral("Label6"), QStringLiteral("[kPa]"));
  }
  win.setText(QStringLiteral("Label9"), QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
  win.setText(QStringLiteral("Label10"), QStringLiteral("7.5"));
  if (k.impactPanel) {
    win.setText(QStringLiteral("lblImpactFactorNumber"), QStringLiteral("1.35"));
    if (isEnglish()) win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [ft]"));
    if (isMetric()) win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [cm]"));
  }
  win.control(QStringLiteral("FrameHDPE1"))->show();
  win.control(QStringLiteral("Frame7"))->hide();
}

QList<ReportBlock> reportBlocks(const CalcWindow& win, const BuriedPELoad& k) {
  auto pair = [&win](int label, int field) { return ReportPair{win.text(peCaption(label)), win.text(box(field))}; };
  auto line = [](const QString& text) { return ReportPair{text, QString(), true}; };
  QString method = QStringLiteral("Dead/Earth Load Calculation Method:");
  for (const char* option : {"Option3", "Option4", "Option5"})
    if (auto* o = win.findChild<QRadioButton*>(QLatin1String(option)); o && o->isChecked())
      method += QLatin1Char(' ') + o->text();
  ReportBlock inputs{QStringLiteral("INPUT PARAMETERS:"), {line(method)}};
  ReportBlock soil{QStringLiteral("Soil Pipe Envelope Data:"), {}};
  for (int i = 0; i <= 2; ++i) soil.pairs << pair(i, i);
  soil.pairs << line(win.text(peCaption(3)) + QStringLiteral("  ") + win.text(QStringLiteral("cboSoil")));
  for (int i = 3; i <= 7; ++i) soil.pairs << pair(i + 1, i);
  ReportBlock pipe{QStringLiteral("Pipe Data:"), {}};
  for (int i = 8; i <= 12; ++i) pipe.pairs << pair(i + 1, i);
  ReportBlock loadBlock{QString::fromUtf8(k.loadHeading), {}};
  for (int i = 14; i < firstResultOf(k); ++i) loadBlock.pairs << pair(i + 1, i);
  // Every result is printed, the compressive stress included.
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = firstResultOf(k); i <= lastResultOf(k); ++i) results.pairs << pair(i + 1, i);
  return {inputs, soil, pipe, loadBlock, results};
}

QString references() {
  return QStringLiteral(
      "Reference:\n1. Soil Engineering, Third Edition, Spangler M.G. and Handy R.L., Intext Educational "
      "\n2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc."
      "\n3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering "
      "Division, ASCE, Vol. 103, No GT 1, Howard A.K."
      "\n4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
      "Hartley J.D. and Duncan J.M., University of California, Berkeley");
}

}  // namespace

int earthLoadMethodOf(const CalcWindow& win) {
  int flag = 1;
  for (const char* option : {"Option3", "Option4", "Option5"}) {
    auto* o = win.findChild<QRadioButton*>(QLatin1String(option));
    if (o && o->isChecked()) return flag;
    ++flag;
  }
  return 0;
}

WindowDef buriedPELoadDef(const BuriedPELoad& k) {
  WindowDef w;
  w.name = QLatin1String(k.name);
  w.caption = QString::fromUtf8(k.caption);
  w.revision = QStringLiteral(" (Revision: 12.0.0)");
  // At the top-left corner of the main window.
  w.topTwips = 0;
  w.centred = false;
  w.projectLabels = QStringLiteral("Label7");
  w.calculateButton = QStringLiteral("Command1");
  w.saveButton = QStringLiteral("Command2");
  w.reportButton = QStringLiteral("Command3");
  w.labelArray = QStringLiteral("Label2");
  w.projectFrameName = QStringLiteral("Frame8");
  w.inputFrameName = QStringLiteral("fraDeadLoad");
  w.resultFrameName = QStringLiteral("Frame9");
  w.inputFrame = QStringLiteral("Input Data: ");
  w.resultFrame = QStringLiteral("Results: ");
  w.boxes = boxesOf(k);
  w.frames = framesOf(k);
  w.labels = labelsOf(k);
  w.options = optionsOf(k);
  const int first = firstResultOf(k);
  for (int i = 0; i <= 12; ++i) w.readOrder.push_back(i);
  for (int i = 14; i < first - k.readByFormula; ++i) w.readOrder.push_back(i);

  w.lists = {
      plainList("cboSoil", kSoils, [](CalcWindow& win, int index, const QString&) { soilChoice(win, index); }),
      plainList("cboPipeMaterial", kMaterials,
                [](CalcWindow& win, int index, const QString&) {
                  showReference(win, "Label5", index, kStressEnglish, kStressMetric);
                }),
      plainList("cboPipeSDR", kDrs,
                [](CalcWindow& win, int index, const QString&) {
                  showReference(win, "Label10", index, kSafeDeflection, kSafeDeflection);
                }),
      plainList("cboModulusOfElasticity", kDurations,
                [](CalcWindow& win, int index, const QString&) {
                  showReference(win, "lblValue", index, kHdpeEnglish, kHdpeMetric);
                }),
      plainList("cboModulusOfElasticity2", kDurations,
                [](CalcWindow& win, int index, const QString&) {
                  showReference(win, "lblValue2", index, kMdpeEnglish, kMdpeMetric);
                })};
  if (k.impactPanel) {
    ListDef depth = plainList("cboDepth", kDepthsEnglish, [](CalcWindow& win, int index, const QString&) {
      showReference(win, "lblImpactFactorNumber", index, kImpactFactors, kImpactFactors);
    });
    depth.metricItems = kDepthsMetric;
    w.lists.push_back(depth);
  }

  w.build = [&k](CalcWindow& win) { build(win, k); };
  // Only the load step and the loader write the date.
  w.dateReadOnly = true;
  w.load = [&k](CalcWindow& win) { load(win, k); };
  w.calculate = k.calculate;

  // Only the inputs are stored, in the units shown.
  w.save.enabled = true;
  w.save.required = boxNames(0, 12) + boxNames(14, first - 1);
  w.save.columns = {
      SaveColumn{QStringLiteral("option_dead_load"),
                 QString(),
                 SaveKind::OptionFlag,
                 {},
                 {{QStringLiteral("Option3"), 1}, {QStringLiteral("Option4"), 2}, {QStringLiteral("Option5"), 3}}},
      doubleColumn(QStringLiteral("unit_weight_of_soil"), box(0), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("soil_height"), box(1), QStringLiteral("###.0")),
      doubleColumn(QStringLiteral("trench_width"), box(2), QStringLiteral("#,###.0")),
      // The soil choice writes its Ku', which the saved coefficient then replaces.
      listIndexColumn(QStringLiteral("cbo_soil_index"), QStringLiteral("cboSoil")),
      doubleColumn(QStringLiteral("friction_force_coefficient"), box(3), QStringLiteral("#,##0.000")),
      doubleColumn(QStringLiteral("modulus_of_soil_reaction"), box(4), QStringLiteral("#,###.0")),
      doubleColumn(QStringLiteral("native_modulus_of_soil"), box(5), QStringLiteral("0.0")),
      doubleColumn(QStringLiteral("deflection_lag_factor"), box(6), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("bedding_factor"), box(7), QStringLiteral("#,##0.000")),
      doubleColumn(QStringLiteral("pipe_outside_diameter"), box(8), QStringLiteral("#,##0.00")),
      doubleColumn(QStringLiteral("sdr"), box(9), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("modulus_of_elasticity"), box(10), QStringLiteral("#,##0")),
      doubleColumn(QStringLiteral("safe_deflection"), box(11), QStringLiteral("#,##0.00")),
      doubleColumn(QStringLiteral("allowable_compressive_stress"), box(12), QStringLiteral("#,##0"))};
  for (const SaveColumn& c : k.loadColumns) w.save.columns.push_back(c);

  w.report.enabled = true;
  w.report.title = QString::fromUtf8(k.reportTitle);
  w.report.reference = references();
  w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
  w.report.blocks = [&k](const CalcWindow& win) { return reportBlocks(win, k); };
  return w;
}

}  // namespace quarvel
