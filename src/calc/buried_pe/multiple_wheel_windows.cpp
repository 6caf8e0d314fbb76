// The two multiple-wheel live-load windows of buried PE pipe, built from one
// description: the pipe under an axle midway between two equal wheel loads
// (frmLiveLoad_MultipleWheelOverPipe) and a wheel load beside the pipe at a
// horizontal distance (frmLiveLoad_MultipleWheelNotOverPipe), each wheel a
// concentrated point load at the surface.  Each takes the soil, trench, pipe
// and wheel data and shows the earth and live pressures on the pipe crown,
// the distance R, the soil support factor, the ring deflection and the ring
// compressive stress.  Beside the inputs four reference panels show
// published values (typical apparent moduli of ASTM F 1962 Table X1.1, the
// allowable compressive stress of a PE material, the safe deflection of a
// pressurised pipe by DR, typical impact factors by cover) that the user
// types in himself.  US customary units inside; the formulas are in
// multiple_wheel_math.

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "calc/buried_pe/multiple_wheel_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/calc_window.hpp"
#include "calc/buried_pe/pe_load_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

// --- The pick lists and the values they show -------------------------------

// The reference tables shared by the buried-PE load windows.
using namespace pe_reference;

// The soil choice: its Ku' through "0.000"; for "Other" (or no choice) the
// box is emptied and given the focus for the user's own value.
void soilChoice(CalcWindow& win, int index) {
  if (index >= 0 && index < static_cast<int>(kKu.size())) {
    win.setBoxText(3, fmt(kKu[static_cast<std::size_t>(index)], "0.000"));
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

// --- The two windows -------------------------------------------------------

struct Kind {
  Placement placement;
  const char* name;
  const char* caption;
};

const Kind kOverPipe{Placement::OverPipe, "frmLiveLoad_MultipleWheelOverPipe",
                     "Live Load: Multiple Wheel Over Pipe - Concentrated Point Load"};
const Kind kNotOverPipe{Placement::NotOverPipe, "frmLiveLoad_MultipleWheelNotOverPipe",
                        "Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load"};

std::vector<BoxDef> boxes() {
  std::vector<BoxDef> b = {
      peRow(0, "Unit Weight of Soil [lb/ft³]", "Unit Weight of Soil [kN/m³]"),
      peRow(1, "Soil Height above Pipe Crown [ft]", "Soil Height above Pipe Crown [m]"),
      peRow(2, "Bd - Trench Width at Pipe Crown [ft]", "Bd - Trench Width at Pipe Crown [m]"),
      peSame(3, "Friction Force Coefficent Ku'"),
      peRow(4, "E' - Modulus of Soil Reaction [psi]", "E' - Modulus of Soil Reaction [kPa]"),
      peRow(5, "E'n- Native Soil Modulus of Soil Reaction [psi]", "E'n- Native Soil Modulus of Soil Reaction [kPa]"),
      peSame(6, "Deflection Lag Factor (Typically 1.0 - 1.5)"),
      peSame(7, "Bedding Factor (Typically 0.1)"),
      peRow(8, "Do - PE Pipe Outside Diameter [in]", "Do - PE Pipe Outside Diameter [mm]"),
      peSame(9, "PE Pipe DR or SDR"),
      peRow(10, "PE Pipe Apparent Modulus of Elasticity [psi]", "PE Pipe Apparent Modulus of Elasticity [MPa]"),
      peSame(11, "Safe Deflection as % of Diameter [%]"),
      peRow(12, "Allowable Compressive Stress [psi]", "Allowable Compressive Stress [kPa]"),
      peSame(13, ""),
      peRow(14, "Wheel Load [lb]", "Wheel Load [kN]"),
      peRow(15, " X - Distance to the Point of Load [ft]", " X - Distance to the Point of Load [m]"),
      peSame(16, "Impact Factor"),
      peRow(17, "Vertical Pressure due to Earth Load [lb/ft²]", "Vertical Pressure due to Earth Load [kPa]", true),
      peRow(18, "R - Distance: Point of Load - Pipe Crown [ft]", "R - Distance: Point of Load - Pipe Crown [m]", true),
      peRow(19, "Vertical Pressure due to Live Load [lb/ft²]", "Vertical Pressure due to Live Load [kPa]", true),
      peSame(20, "Bd/Do", true),
      peSame(21, "E'n/E'", true),
      peSame(22, "Fs - Soil Support Factor", true),
      peSame(23, "Deflection as % of Pipe Diameter [%]", true),
      peRow(24, "Compressive Stress [psi]", "Compressive Stress [kPa]", true)};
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
  if (reference)
    f->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: blue; font-family: Arial; font-size: 9pt; }")
                         .arg(f->objectName()));
  return f;
}

QRadioButton* newOption(QWidget* parent, const char* name, const char* text) {
  auto* o = new QRadioButton(QString::fromUtf8(text), parent);
  o->setObjectName(QLatin1String(name));
  return o;
}

// The window's figure, at its layout's size: the wheels at the surface with
// their loads P, the pipe below, and the distances X, H and R (with H' to
// the pipe centre beside a pipe in cross-section).  Every line and label
// stands inside the picture, clear of its edges.
void arrowTo(QPainter& p, QPointF tip, QPointF from) {
  QLineF back(tip, from);
  back.setLength(7);
  QLineF side = back.normalVector();
  side.setLength(3);
  const QPointF offset = side.p2() - side.p1();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF{tip, back.p2() + offset, back.p2() - offset});
  p.restore();
}

void dimensionLine(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  arrowTo(p, a, b);
  arrowTo(p, b, a);
}

QImage figure(Placement placement) {
  const bool over = placement == Placement::OverPipe;
  QImage img(over ? 304 : 296, over ? 296 : 327, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const double ground = 84;
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(QPointF(8, ground), QPointF(img.width() - 8, ground));
  const QPen thin(Qt::black, 1);
  // A dual wheel on the surface with its load P from above.
  auto wheel = [&p, &thin, ground](double x) {
    p.setPen(thin);
    p.setBrush(Qt::darkGray);
    p.drawRoundedRect(QRectF(x - 16, ground - 40, 14, 40), 4, 4);
    p.drawRoundedRect(QRectF(x + 2, ground - 40, 14, 40), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x, 8), QPointF(x, ground - 44));
    arrowTo(p, QPointF(x, ground - 44), QPointF(x, 8));
    p.drawText(QPointF(x + 6, 22), QStringLiteral("P"));
  };
  p.setPen(thin);
  if (over) {
    const double left = 62, right = img.width() - 62, mid = img.width() / 2.0, crown = ground + 150;
    p.drawLine(QPointF(left, ground - 22), QPointF(right, ground - 22));  // the axle
    wheel(left);
    wheel(right);
    p.setPen(thin);
    p.setBrush(QColor(200, 220, 255));
    p.drawRect(QRectF(20, crown, img.width() - 40, 30));  // the pipe, along the axle
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(20, crown, img.width() - 40, 30), Qt::AlignCenter, QStringLiteral("Pipe"));
    dimensionLine(p, QPointF(left, ground + 14), QPointF(mid, ground + 14));
    p.drawText(QPointF((left + mid) / 2 - 4, ground + 30), QStringLiteral("X"));
    dimensionLine(p, QPointF(mid, ground), QPointF(mid, crown));
    p.drawText(QPointF(mid + 6, (ground + crown) / 2 + 14), QStringLiteral("H"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(left, ground), QPointF(mid, crown));
    p.setPen(thin);
    arrowTo(p, QPointF(mid, crown), QPointF(left, ground));
    p.drawText(QPointF((left + mid) / 2 - 20, (ground + crown) / 2 + 14), QStringLiteral("R"));
  } else {
    const double load = 56, axis = 168, radius = 28, crown = ground + 170, centre = crown + radius;
    wheel(load);
    p.setPen(thin);
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(axis, centre), radius, radius);  // the pipe in cross-section
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(axis, ground - 8), QPointF(axis, centre + radius + 10));  // its vertical centre line
    p.setPen(QPen(Qt::black, 0.8, Qt::DotLine));
    const double h = axis + 56, hc = axis + 96;
    p.drawLine(QPointF(axis, crown), QPointF(h + 5, crown));
    p.drawLine(QPointF(axis, centre), QPointF(hc + 5, centre));
    p.setPen(thin);
    dimensionLine(p, QPointF(load, ground + 14), QPointF(axis, ground + 14));
    p.drawText(QPointF((load + axis) / 2 - 4, ground + 30), QStringLiteral("X"));
    dimensionLine(p, QPointF(h, ground), QPointF(h, crown));
    p.drawText(QPointF(h + 6, (ground + crown) / 2 + 4), QStringLiteral("H"));
    dimensionLine(p, QPointF(hc, ground), QPointF(hc, centre));
    p.drawText(QPointF(hc + 6, (ground + centre) / 2 + 30), QStringLiteral("H'"));
    // R from the point of load towards the pipe centre, ending at the wall.
    const QPointF from(load, ground), middle(axis, centre);
    QLineF toCentre(from, middle);
    toCentre.setLength(toCentre.length() - radius);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(toCentre);
    p.setPen(thin);
    arrowTo(p, toCentre.p2(), from);
    const QPointF half = (from + toCentre.p2()) / 2;
    p.drawText(QPointF(half.x() - 20, half.y() + 4), QStringLiteral("R"));
  }
  return img;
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
    QObject::connect(o, &QRadioButton::clicked, frame, [&win] { win.emptyBoxes(17, 24); });
    QObject::connect(o, &QRadioButton::toggled, frame, [&win](bool on) {
      if (on) win.emptyBoxes(17, 24);
    });
  }
  return frame;
}

void build(CalcWindow& win, const Kind& k) {
  // Left column: the project block, the four references and the earth-load method.
  QGroupBox* moduli = modulusReference(win);
  QGroupBox* stress = newFrame(&win, "Frame3", "Reference: Allowable Compressive Stress ", true);
  win.arrangeRows(stress, {{newLabel(stress, "Label3", "For PE Pipe Material Designation Code:"),
                            win.combo(QStringLiteral("cboPipeMaterial"))},
                           {newLabel(stress, "Label4"), newLabel(stress, "Label5"), newLabel(stress, "Label6")}});
  QGroupBox* deflection = newFrame(&win, "Frame4", "Reference: Safe Deflection Limits for Pressurized Pipe", true);
  win.arrangeRows(deflection, {{newLabel(deflection, "Label8", "Pipe DR or SDR"), win.combo(QStringLiteral("cboPipeSDR"))},
                               {newLabel(deflection, "Label9"), newLabel(deflection, "Label10"),
                                newLabel(deflection, "Label11", "[%]")}});
  QGroupBox* impact = newFrame(&win, "Frame1", "Reference: Typical Impact Factors for Paved Roads ", true);
  QLabel* note = newLabel(impact, "Label1",
                          "For unpaved roads, impact factor of 2.0 or higher may occur, depending on the road surface.");
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: blue; font-family: Arial; font-size: 9pt;"));
  win.arrangeRows(impact, {{newLabel(impact, "lblCoverDepth"), win.combo(QStringLiteral("cboDepth"))},
                           {newLabel(impact, "lblImpactFactor", "Impact Factor ="),
                            newLabel(impact, "lblImpactFactorNumber")},
                           {note}});
  QGroupBox* method = methodFrame(win);
  int at = 1;
  for (QGroupBox* f : {moduli, stress, deflection, impact, method}) win.leftColumn()->insertWidget(at++, f);

  // Middle column: the soil and trench data, the pipe data, the live-load data.
  auto* input = win.findChild<QGroupBox*>(win.def().inputFrameName);
  QGroupBox* soil = newFrame(input, "Frame2", "Soil Pipe Envelope Data: ");
  QGroupBox* pipe = newFrame(input, "Frame5", "Pipe Data: ");
  QGroupBox* live = newFrame(input, "Frame11", "Live Load Data: ");
  QList<QList<QWidget*>> soilRows;
  for (int i = 0; i <= 2; ++i) soilRows << QList<QWidget*>{win.label(i), win.box(i)};
  soilRows << QList<QWidget*>{newLabel(soil, "Label2(3)", "For Soil:"), win.combo(QStringLiteral("cboSoil"))};
  for (int i = 3; i <= 7; ++i) soilRows << QList<QWidget*>{win.label(i + 1), win.box(i)};
  win.arrangeRows(soil, soilRows);
  QList<QList<QWidget*>> pipeRows;
  for (int i = 8; i <= 13; ++i) pipeRows << QList<QWidget*>{win.label(i + 1), win.box(i)};
  win.arrangeRows(pipe, pipeRows);
  QList<QList<QWidget*>> liveRows;
  for (int i = 14; i <= 16; ++i) liveRows << QList<QWidget*>{win.label(i + 1), win.box(i)};
  win.arrangeRows(live, liveRows);
  win.arrangeRows(input, {{soil}, {pipe}, {live}});
  // The spare box 13 takes no part in anything.
  win.box(13)->hide();
  win.label(14)->hide();
  win.rightColumn()->removeWidget(input);
  if (auto* top = qobject_cast<QBoxLayout*>(win.layout())) {
    auto* middle = new QVBoxLayout;
    middle->addWidget(input);
    middle->addStretch();
    top->insertLayout(1, middle);
  }

  // Right column: the figure, the results, then Report, Save and Calculate.
  QLabel* picture = newLabel(&win, "Image1");
  picture->setPixmap(QPixmap::fromImage(figure(k.placement)));
  win.rightColumn()->insertWidget(0, picture);
  if (QWidget* report = win.control(QStringLiteral("Command3")))
    for (QBoxLayout* buttons : win.findChildren<QBoxLayout*>())
      if (buttons->indexOf(report) > 0) {
        buttons->removeWidget(report);
        buttons->insertWidget(0, report);
        break;
      }

  // A change of an input empties the results, whoever writes it.
  for (int i = 0; i <= 16; ++i)
    QObject::connect(win.box(i), &QLineEdit::textChanged, &win, [&win] { win.emptyBoxes(17, 24); });
}

// The reference labels of the first items, as the load step writes them.
void load(CalcWindow& win) {
  win.setText(QStringLiteral("lblDuration"), QStringLiteral("Duration Time"));
  win.setText(QStringLiteral("lblDuration2"), QStringLiteral("Duration Time"));
  if (isEnglish()) {
    win.setText(QStringLiteral("lblValue"), QStringLiteral("110,000 [psi]"));
    win.setText(QStringLiteral("lblValue2"), QStringLiteral("87,000  [psi]"));
    win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [ft]"));
    win.setText(QStringLiteral("Label4"), QStringLiteral("Allowable Compressive Stress at 73°F  =  "));
    win.setText(QStringLiteral("Label5"), QStringLiteral("800"));
    win.setText(QStringLiteral("Label6"), QStringLiteral("[psi]"));
  }
  if (isMetric()) {
    win.setText(QStringLiteral("lblValue"), QStringLiteral("758.4 [MPa]"));
    win.setText(QStringLiteral("lblValue2"), QStringLiteral("599.8 [MPa]"));
    win.setText(QStringLiteral("lblCoverDepth"), QStringLiteral("For Cover Depth [cm]"));
    win.setText(QStringLiteral("Label4"), QStringLiteral("Allowable Compressive Stress at 22.8°C  =  "));
    win.setText(QStringLiteral("Label5"), QStringLiteral("5516"));
    win.setText(QStringLiteral("Label6"), QStringLiteral("[kPa]"));
  }
  win.setText(QStringLiteral("lblImpactFactorNumber"), QStringLiteral("1.35"));
  win.setText(QStringLiteral("Label9"), QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
  win.setText(QStringLiteral("Label10"), QStringLiteral("7.5"));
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
  const MultipleWheelInputs values{{in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10]},
                                   in[14], in[15], in[16]};
  const MultipleWheelResults m = multipleWheelLoads(units, k.placement, method, values);
  const CommonResults& r = m.common;
  const char* pressureMask = si ? "#,##0.0" : "#,##0.00";
  out.setText(box(17), fmt(r.earth_pressure, pressureMask));
  out.setText(box(18), fmt(m.distance, "#,##0.00"));
  out.setText(box(19), fmt(r.live_pressure, pressureMask));
  out.setText(box(20), fmt(r.bd_do, "#,##0.00"));
  out.setText(box(21), fmt(r.en_e, "#,##0.00"));
  out.setText(box(22), fmt(r.fs, "#,##0.00"));
  out.setText(box(23), fmt(r.deflection_pct, "0.00"));
  out.setText(box(24), fmt(r.stress, si ? "#,###.0" : "#,###"));
}

QList<ReportBlock> reportBlocks(const CalcWindow& win) {
  auto pair = [&win](int label, int field) { return ReportPair{win.text(peCaption(label)), win.text(box(field))}; };
  auto line = [](const QString& text) { return ReportPair{text, QString(), true}; };
  QString method = QStringLiteral("Dead/Earth Load Calculation Method:");
  for (const char* option : {"Option3", "Option4", "Option5"})
    if (checked(win, option)) {
      method += QLatin1Char(' ') + win.findChild<QRadioButton*>(QLatin1String(option))->text();
      break;
    }
  ReportBlock inputs{QStringLiteral("INPUT PARAMETERS:"), {line(method)}};
  ReportBlock soil{QStringLiteral("Soil Pipe Envelope Data:"), {}};
  for (int i = 0; i <= 2; ++i) soil.pairs << pair(i, i);
  soil.pairs << line(win.text(peCaption(3)) + QStringLiteral("  ") + win.text(QStringLiteral("cboSoil")));
  for (int i = 3; i <= 7; ++i) soil.pairs << pair(i + 1, i);
  ReportBlock pipe{QStringLiteral("Pipe Data:"), {}};
  for (int i = 8; i <= 12; ++i) pipe.pairs << pair(i + 1, i);
  ReportBlock live{QStringLiteral("Live Load Data:"), {}};
  for (int i = 14; i <= 16; ++i) live.pairs << pair(i + 1, i);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 17; i <= 24; ++i) results.pairs << pair(i + 1, i);
  return {inputs, soil, pipe, live, results};
}

const QString kReferences = QStringLiteral(
    "Reference:\n"
    "1. Soil Engineering, Third Edition, Spangler, M. G. and Handy, R. L., Intext Educational \n"
    "2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc.\n"
    "3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering Division, "
    "ASCE, Vol. 103, No GT 1, Howard, A. K.\n"
    "4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
    "Hartley, J. D. and Duncan, J. M., University of California, Berkeley");

WindowDef multipleWheelDef(const Kind& k) {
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
  w.boxes = boxes();
  for (int i = 0; i <= 16; ++i)
    if (i != 13) w.readOrder.push_back(i);

  ListDef depth = plainList("cboDepth", kDepthsEnglish, [](CalcWindow& win, int index, const QString&) {
    showReference(win, "lblImpactFactorNumber", index, kImpactFactors, kImpactFactors);
  });
  depth.metricItems = kDepthsMetric;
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
                }),
      depth};

  w.build = [&k](CalcWindow& win) { build(win, k); };
  // Only the load step and the loader write the date.
  w.dateReadOnly = true;
  w.load = [](CalcWindow& win) { load(win); };
  w.calculate = [&k](CalcWindow& win, const Inputs& in, Outputs& out) { calculate(win, k, in, out); };

  // Only the inputs are stored, in the units shown.
  w.save.enabled = true;
  w.save.required = boxNames(0, 12) + boxNames(14, 16);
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
      doubleColumn(QStringLiteral("allowable_compressive_stress"), box(12), QStringLiteral("#,##0")),
      doubleColumn(QStringLiteral("wheel_load"), box(14), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("x_distance"), box(15), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("impact_factor"), box(16), QStringLiteral("#,##0.00"))};

  w.report.enabled = true;
  w.report.title = QString::fromUtf8(k.caption);
  w.report.reference = kReferences;
  w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
  w.report.blocks = [](const CalcWindow& win) { return reportBlocks(win); };
  return w;
}

const WindowDef& overPipeDef() {
  static const WindowDef def = multipleWheelDef(kOverPipe);
  return def;
}
const WindowDef& notOverPipeDef() {
  static const WindowDef def = multipleWheelDef(kNotOverPipe);
  return def;
}

const CalcWindowRegistration regOverPipe("frmLiveLoad_MultipleWheelOverPipe", &overPipeDef);
const CalcWindowRegistration regNotOverPipe("frmLiveLoad_MultipleWheelNotOverPipe", &notOverPipeDef);

}  // namespace

}  // namespace quarvel::buried_pe
