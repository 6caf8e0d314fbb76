// The four cover-depth live-load windows of buried PE pipe, built from one
// description: aircraft loading (frmLiveLoad_AircraftLoading), Cooper E-80
// railroad loading (frmLiveLoad_E80_Railroad), AASHTO H20 loading of an
// unpaved road or flexible pavement with the user's impact factor
// (frmLiveLoad_H20_NoPavement) and AASHTO H20 loading under a 12-inch
// pavement (frmLiveLoad_H20_ThickPavement).  Each takes the soil, trench and
// pipe data and shows the earth and live pressures on the pipe crown, the
// soil support factor, the ring deflection (Modified Iowa formula) and the
// ring compressive stress.  Beside the inputs three reference panels show
// published values (typical apparent moduli of ASTM F 1962 Table X1.1, the
// allowable compressive stress of a PE material, the safe deflection of a
// pressurised pipe by DR) that the user types in himself.  US customary
// units inside; the formulas are in cover_depth_math.

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "calc/buried_pe/cover_depth_math.hpp"
#include "frame/calc_window.hpp"
#include "calc/buried_pe/pe_load_window.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::buried_pe {

namespace {

// --- The pick lists and the values they show -------------------------------

// The reference tables shared by the buried-PE load windows.
using namespace pe_reference;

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

// A reference list writes the text of its item into its label, by unit
// system where the texts differ; no choice leaves the label as it was.
void showReference(CalcWindow& win, const char* label, int index, const QStringList& english,
                   const QStringList& metric) {
  if (index < 0 || index >= english.size()) return;
  if (&english == &metric) {
    win.setText(QLatin1String(label), english[index]);
    return;
  }
  if (isEnglish()) win.setText(QLatin1String(label), english[index]);
  if (isMetric()) win.setText(QLatin1String(label), metric[index]);
}

// A drop-down list put on an item from code runs its choice as the user's
// pick does.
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

// --- The four windows ------------------------------------------------------

struct Kind {
  CoverLoad load;
  const char* name;
  const char* caption;
  const char* reportTitle;
  const char* liveEnglish;  // Label2(16)
  const char* liveMetric;
  const char* nativeMetric;  // Label2(6) under "Metric"
  const char* reference2;    // the second line of the report's references
  const char* soilReactionMask;  // the loader's format of E'
};

constexpr const char* kHandbook =
    "2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc.";

const Kind kAircraft{CoverLoad::Aircraft,
                     "frmLiveLoad_AircraftLoading",
                     "Live Load: Aircraft Load on Buried PE Pipe",
                     "Live Load: Aircraft Load on Buried PE Pipe",
                     "Vertical Pressure due to Aircraft Load [lb/ft²]",
                     "Vertical Pressure due to Aircraft Load [kPa]",
                     "E'n- Native Soil Modulus of Soil Reaction [kPa]",
                     "2. Buried Pipe Design",
                     "#,###.0"};
const Kind kE80{CoverLoad::CooperE80,
                "frmLiveLoad_E80_Railroad",
                "Live Load: Cooper E-80 Railroad Load on Buried PE Pipe",
                "Live Load: Cooper E-80 Railroad Load on Buried PE Pipe",
                "Vertical Pressure due to Cooper E-80 Load [lb/ft²]",
                "Vertical Pressure due to Cooper E-80 Load [kPa]",
                "E'n- Native Soil Modulus of Soil Reaction [kPa]",
                kHandbook,
                "#,##0.0"};
const Kind kNoPavement{CoverLoad::H20NoPavement,
                       "frmLiveLoad_H20_NoPavement",
                       "Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
                       "AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
                       "Vertical Pressure due to H20 Live Load [lb/ft²]",
                       "Vertical Pressure due to H20 Live Load [kPa]",
                       "E'n- Native Soil Modulus of Soil Reaction[kPa]",
                       kHandbook,
                       "#,###.0"};
const Kind kThickPavement{CoverLoad::H20ThickPavement,
                          "frmLiveLoad_H20_ThickPavement",
                          "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement",
                          "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement",
                          "Vertical Pressure due to H20 Live Load [lb/ft²]",
                          "Vertical Pressure due to H20 Live Load kPa]",
                          "E'n- Native Soil Modulus of Soil Reaction [kPa]",
                          kHandbook,
                          "#,###.0"};

bool hasImpactFactor(const Kind& k) { return k.load == CoverLoad::H20NoPavement; }

std::vector<BoxDef> boxesOf(const Kind& k) {
  std::vector<BoxDef> b = {
      peRow(0, "Unit Weight of Soil [lb/ft³]", "Unit Weight of Soil [kN/m³]"),
      peRow(1, "Soil Height above Pipe Crown [ft]", "Soil Height above Pipe Crown [m]"),
      peRow(2, "Bd - Trench Width at Pipe Crown [ft]", "Bd - Trench Width at Pipe Crown [m]"),
      peSame(3, "Friction Force Coefficent Ku'"),
      peRow(4, "E' - Modulus of Soil Reaction [psi]", "E' - Modulus of Soil Reaction [kPa]"),
      peRow(5, "E'n- Native Soil Modulus of Soil Reaction [psi]", k.nativeMetric),
      peSame(6, "Deflection Lag Factor (Typically 1.0 - 1.5)"),
      peSame(7, "Bedding Factor (Typically 0.1)"),
      peRow(8, "Do - PE Pipe Outside Diameter [in]", "Do - PE Pipe Outside Diameter [mm]"),
      peSame(9, "PE Pipe DR or SDR"),
      peRow(10, "PE Pipe Apparent Modulus of Elasticity [psi]", "PE Pipe Apparent Modulus of Elasticity [MPa]"),
      peSame(11, "Safe Deflection as % of Diameter [%]"),
      peRow(12, "Allowable Compressive Stress [psi]", "Allowable Compressive Stress [kPa]"),
      peSame(13, k.load == CoverLoad::Aircraft ? "" : "Impact Factor"),
      peRow(14, "Vertical Pressure due to Earth Load [lb/ft²]", "Vertical Pressure due to Earth Load [kPa]", true),
      peRow(15, k.liveEnglish, k.liveMetric, true),
      peSame(16, "Bd/Do", true),
      peSame(17, "E'n/E'", true),
      peSame(18, "Fs - Soil Support Factor", true),
      peSame(19, "Deflection as % of Pipe Diameter [%]", true),
      peRow(20, "Compressive Stress [psi]", "Compressive Stress [kPa]", true)};
  b[3].defaultText = QStringLiteral("0.110");
  b[7].defaultText = QStringLiteral("0.1");
  return b;
}

QLabel* newLabel(QWidget* parent, const char* name, const char* text = "") {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

QGroupBox* newFrame(QWidget* parent, const char* name, const char* text, bool reference = false) {
  auto* f = new QGroupBox(QString::fromUtf8(text), parent);
  f->setObjectName(QLatin1String(name));
  if (reference) f->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: blue; }").arg(f->objectName()));
  return f;
}

QRadioButton* newOption(QWidget* parent, const char* name, const char* text) {
  auto* o = new QRadioButton(QString::fromUtf8(text), parent);
  o->setObjectName(QLatin1String(name));
  return o;
}

// The HDPE/MDPE reference of apparent moduli: two panels in one place, one
// shown at a time; a choice of material puts its list back on "Short-Term".
QGroupBox* modulusReference(CalcWindow& win) {
  QGroupBox* frame = newFrame(&win, "Frame6", "Reference: ASTM F 1962 - 05; Table X1.1 ", true);
  QRadioButton* hdpe = newOption(frame, "Option1", "HDPE");
  QRadioButton* mdpe = newOption(frame, "Option2", "MDPE");
  hdpe->setChecked(true);
  QGroupBox* hdpePanel = newFrame(frame, "FrameHDPE1", "HDPE Typical Apparent Modulus of Elasticity: ");
  QGroupBox* mdpePanel = newFrame(frame, "Frame7", "MDPE Typical Apparent Modulus of Elasticity: ");
  win.arrangeRows(hdpePanel, {{newLabel(hdpePanel, "lblDuration"), win.combo(QStringLiteral("cboModulusOfElasticity")),
                               newLabel(hdpePanel, "lblValue")}});
  win.arrangeRows(mdpePanel, {{newLabel(mdpePanel, "lblDuration2"),
                               win.combo(QStringLiteral("cboModulusOfElasticity2")), newLabel(mdpePanel, "lblValue2")}});
  auto* options = new QWidget(frame);
  auto* optionRow = new QHBoxLayout(options);
  optionRow->setContentsMargins(0, 0, 0, 0);
  optionRow->addWidget(hdpe);
  optionRow->addWidget(mdpe);
  optionRow->addStretch();
  auto* column = new QVBoxLayout(frame);
  column->addWidget(options);
  column->addWidget(hdpePanel);
  column->addWidget(mdpePanel);
  QObject::connect(hdpe, &QRadioButton::clicked, frame, [&win, hdpe, hdpePanel, mdpePanel] {
    if (!hdpe->isChecked()) return;
    hdpePanel->show();
    mdpePanel->hide();
    chooseFirst(win, "cboModulusOfElasticity");
  });
  QObject::connect(mdpe, &QRadioButton::clicked, frame, [&win, mdpe, hdpePanel, mdpePanel] {
    if (!mdpe->isChecked()) return;
    hdpePanel->hide();
    mdpePanel->show();
    chooseFirst(win, "cboModulusOfElasticity2");
  });
  return frame;
}

// The earth-load method; a change of method empties the results.
QGroupBox* methodFrame(CalcWindow& win) {
  QGroupBox* frame = newFrame(&win, "Frame10", "Select Earth/Dead Load Calculation Method: ");
  QRadioButton* prism = newOption(frame, "Option3", "Prism Load");
  QRadioButton* marston = newOption(frame, "Option4", "Marston Load");
  QRadioButton* combined = newOption(frame, "Option5", "Combined Prism and Marston Load");
  prism->setChecked(true);
  win.arrangeRows(frame, {{prism}, {marston}, {combined}});
  for (QRadioButton* o : {prism, marston, combined}) {
    QObject::connect(o, &QRadioButton::clicked, frame, [&win] { win.emptyBoxes(14, 20); });
    QObject::connect(o, &QRadioButton::toggled, frame, [&win](bool on) {
      if (on) win.emptyBoxes(14, 20);
    });
  }
  return frame;
}

void build(CalcWindow& win, const Kind& k) {
  const bool impact = hasImpactFactor(k);
  // Left column: the project block, the references and, but in the unpaved
  // window, the earth-load method.
  QGroupBox* moduli = modulusReference(win);
  QGroupBox* stress = newFrame(&win, "Frame3", "Reference: Allowable Compressive Stress ", true);
  win.arrangeRows(stress, {{newLabel(stress, "Label3", "For PE Pipe Material Designation Code:"),
                            win.combo(QStringLiteral("cboPipeMaterial"))},
                           {newLabel(stress, "Label4"), newLabel(stress, "Label5"), newLabel(stress, "Label6")}});
  QGroupBox* deflection = newFrame(&win, "Frame4", "Reference: Safe Deflection Limits for Pressurized Pipe", true);
  win.arrangeRows(deflection, {{newLabel(deflection, "Label8", "Pipe DR or SDR"), win.combo(QStringLiteral("cboPipeSDR"))},
                               {newLabel(deflection, "Label9"), newLabel(deflection, "Label10"),
                                newLabel(deflection, "Label11", "[%]")}});
  QGroupBox* method = methodFrame(win);
  QGroupBox* fourth = method;
  if (impact) {
    fourth = newFrame(&win, "Frame11", "Reference: Typical Impact Factors for Paved Roads ", true);
    QLabel* note = newLabel(fourth, "Label1",
                            "For unpaved roads, impact factor of 2.0 or higher may occur, depending on the road surface.");
    note->setWordWrap(true);
    win.arrangeRows(fourth, {{newLabel(fourth, "lblCoverDepth"), win.combo(QStringLiteral("cboDepth"))},
                             {newLabel(fourth, "lblImpactFactor", "Impact Factor ="),
                              newLabel(fourth, "lblImpactFactorNumber")},
                             {note}});
  }
  int at = 1;
  for (QGroupBox* f : {moduli, stress, deflection, fourth}) win.leftColumn()->insertWidget(at++, f);

  // Middle column: the inputs, the soil and trench data above the pipe data.
  auto* input = win.findChild<QGroupBox*>(win.def().inputFrameName);
  QGroupBox* soil = newFrame(input, "Frame2", "Soil Pipe Envelope Data: ");
  QGroupBox* pipe = newFrame(input, "Frame5", "Pipe Data: ");
  QList<QList<QWidget*>> soilRows;
  for (int i = 0; i <= 2; ++i) soilRows << QList<QWidget*>{win.label(i), win.box(i)};
  soilRows << QList<QWidget*>{newLabel(soil, "Label2(3)", "For Soil:"), win.combo(QStringLiteral("cboSoil"))};
  for (int i = 3; i <= 7; ++i) soilRows << QList<QWidget*>{win.label(i + 1), win.box(i)};
  win.arrangeRows(soil, soilRows);
  QList<QList<QWidget*>> pipeRows;
  for (int i = 8; i <= 13; ++i) pipeRows << QList<QWidget*>{win.label(i + 1), win.box(i)};
  win.arrangeRows(pipe, pipeRows);
  if (impact)
    win.arrangeRows(input, {{method}, {soil}, {pipe}});
  else
    win.arrangeRows(input, {{soil}, {pipe}, {newLabel(input, "Label1", "Note: Impact Factor Included.")}});
  if (!impact) {
    win.box(13)->hide();
    win.label(14)->hide();
  }
  win.rightColumn()->removeWidget(input);
  if (auto* top = qobject_cast<QBoxLayout*>(win.layout())) {
    auto* middle = new QVBoxLayout;
    middle->addWidget(input);
    middle->addStretch();
    top->insertLayout(1, middle);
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
  for (int i = 0; i <= 13; ++i)
    QObject::connect(win.box(i), &QLineEdit::textChanged, &win, [&win] { win.emptyBoxes(14, 20); });
}

// The reference labels of the first items, as the load step writes them.
void load(CalcWindow& win, const Kind& k) {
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
  if (hasImpactFactor(k)) {
    win.setText(QStringLiteral("lblImpactFactorNumber"), QStringLiteral("1.35"));
    if (isEnglish()) win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [ft]"));
    if (isMetric()) win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [cm]"));
  }
  win.control(QStringLiteral("FrameHDPE1"))->show();
  win.control(QStringLiteral("Frame7"))->hide();
}

bool checked(const CalcWindow& win, const char* option) {
  auto* o = win.findChild<QRadioButton*>(QLatin1String(option));
  return o && o->isChecked();
}

void calculate(CalcWindow& win, const Kind& k, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  const bool si = units == Units::Metric;
  const EarthLoadMethod method = checked(win, "Option5")   ? EarthLoadMethod::Combined
                                 : checked(win, "Option4") ? EarthLoadMethod::Marston
                                                           : EarthLoadMethod::Prism;
  CoverDepthInputs values{{in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10]}};
  if (hasImpactFactor(k)) values.impact_factor = in[13];
  const CoverDepthResults c = coverDepthLoads(units, k.load, method, values);
  const CommonResults& r = c.common;
  const char* pressureMask = si ? "#,##0.0" : "#,##0.00";
  auto qs = [](std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); };
  // A cover too shallow for the live-load curve has no live load: its
  // warning, and no results computed without one.
  if (!c.complete()) throw CalcMessage{qs(c.warning->title), qs(c.warning->text), true, Icon::Exclamation};
  // Past the deep end the live load is negligible: the message comes once
  // the earth pressure stands, and the results follow with no live load.
  if (c.warning) {
    win.setBoxText(14, fmt(r.earth_pressure, pressureMask));
    showMessage(qs(c.warning->title), qs(c.warning->text), Icon::Exclamation);
  }
  out.setText(box(14), fmt(r.earth_pressure, pressureMask));
  out.setText(box(15), fmt(r.live_pressure, pressureMask));
  out.setText(box(16), fmt(r.bd_do, "#,##0.00"));
  out.setText(box(17), fmt(r.en_e, "#,##0.00"));
  out.setText(box(18), fmt(r.fs, "#,##0.00"));
  out.setText(box(19), fmt(r.deflection_pct, "0.00"));
  out.setText(box(20), fmt(r.stress, si ? "#,###.0" : "#,###"));
}

QList<ReportBlock> reportBlocks(const CalcWindow& win, const Kind& k) {
  auto pair = [&win](int label, int field) { return ReportPair{win.text(peCaption(label)), win.text(box(field))}; };
  auto line = [](const QString& text) { return ReportPair{text, QString(), true}; };
  QString method = QStringLiteral("Dead/Earth Load Calculation Method:");
  for (const char* option : {"Option3", "Option4", "Option5"})
    if (checked(win, option))
      method += QLatin1Char(' ') + win.findChild<QRadioButton*>(QLatin1String(option))->text();
  ReportBlock inputs{QStringLiteral("INPUT PARAMETERS:"), {line(method)}};
  ReportBlock soil{QStringLiteral("Soil Pipe Envelope Data:"), {}};
  for (int i = 0; i <= 2; ++i) soil.pairs << pair(i, i);
  soil.pairs << line(win.text(peCaption(3)) + QStringLiteral("  ") + win.text(QStringLiteral("cboSoil")));
  for (int i = 3; i <= 7; ++i) soil.pairs << pair(i + 1, i);
  ReportBlock pipe{QStringLiteral("Pipe Data:"), {}};
  for (int i = 8; i <= 12; ++i) pipe.pairs << pair(i + 1, i);
  pipe.pairs << (hasImpactFactor(k) ? pair(14, 13) : line(QStringLiteral("Note: Impact Factor Included")));
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 14; i <= 20; ++i) results.pairs << pair(i + 1, i);
  return {inputs, soil, pipe, results};
}

QString references(const Kind& k) {
  return QStringLiteral("Reference:\n1. Soil Engineering, Third Edition, Intext Educational\n") +
         QString::fromUtf8(k.reference2) +
         QStringLiteral("\n3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical "
                        "Engineering Division, ASCE, Vol. 103, No GT 1"
                        "\n4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. "
                        "UCB/GT/82-02, University of California, Berkeley");
}

WindowDef liveLoadDef(const Kind& k) {
  const bool impact = hasImpactFactor(k);
  WindowDef w;
  w.name = QLatin1String(k.name);
  w.caption = QString::fromUtf8(k.caption);
  w.revision = QStringLiteral(" (Revision: 12.0.0)");
  w.topTwips = 100;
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
  for (int i = 0; i <= (impact ? 13 : 12); ++i) w.readOrder.push_back(i);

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
  if (impact) {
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
  w.calculate = [&k](CalcWindow& win, const Inputs& in, Outputs& out) { calculate(win, k, in, out); };

  // Only the inputs are stored, in the units shown.
  w.save.enabled = true;
  w.save.required = boxNames(0, impact ? 13 : 12);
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
      doubleColumn(QStringLiteral("modulus_of_soil_reaction"), box(4), QLatin1String(k.soilReactionMask)),
      doubleColumn(QStringLiteral("native_modulus_of_soil"), box(5), QStringLiteral("0.0")),
      doubleColumn(QStringLiteral("deflection_lag_factor"), box(6), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("bedding_factor"), box(7), QStringLiteral("#,##0.000")),
      doubleColumn(QStringLiteral("pipe_outside_diameter"), box(8), QStringLiteral("#,##0.00")),
      doubleColumn(QStringLiteral("sdr"), box(9), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("modulus_of_elasticity"), box(10), QStringLiteral("#,##0")),
      doubleColumn(QStringLiteral("safe_deflection"), box(11), QStringLiteral("#,##0.00")),
      doubleColumn(QStringLiteral("allowable_compressive_stress"), box(12), QStringLiteral("#,##0"))};
  if (impact) w.save.columns.push_back(doubleColumn(QStringLiteral("impact_factor"), box(13), QStringLiteral("#,##0.00")));

  w.report.enabled = true;
  w.report.title = QString::fromUtf8(k.reportTitle);
  w.report.reference = references(k);
  w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
  w.report.blocks = [&k](const CalcWindow& win) { return reportBlocks(win, k); };
  return w;
}

const WindowDef& aircraftDef() {
  static const WindowDef def = liveLoadDef(kAircraft);
  return def;
}
const WindowDef& e80Def() {
  static const WindowDef def = liveLoadDef(kE80);
  return def;
}
const WindowDef& noPavementDef() {
  static const WindowDef def = liveLoadDef(kNoPavement);
  return def;
}
const WindowDef& thickPavementDef() {
  static const WindowDef def = liveLoadDef(kThickPavement);
  return def;
}

const CalcWindowRegistration regAircraft("frmLiveLoad_AircraftLoading", &aircraftDef);
const CalcWindowRegistration regE80("frmLiveLoad_E80_Railroad", &e80Def);
const CalcWindowRegistration regNoPavement("frmLiveLoad_H20_NoPavement", &noPavementDef);
const CalcWindowRegistration regThickPavement("frmLiveLoad_H20_ThickPavement", &thickPavementDef);

}  // namespace

}  // namespace quarvel::buried_pe
