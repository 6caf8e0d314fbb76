// frmFlumeDesign: an open drainage channel sized for the storm runoff of a
// small watershed, in three tabs: the channel's geometry and its Manning
// roughness (Cowan's method), the peak runoff of the 2- and 10-year storms by
// the rational method from a sheet of land conditions, and a lined channel
// found by stepping its depth until Manning's equation gives the assumed
// velocity, with the tractive shear stress of FHWA HEC-15.  US customary
// units whatever the unit system; projects always go to the English project
// file.  Each tab's step has its own Calculate; results reach the third tab
// by copies of the boxes, each with the full value behind its text.  The formulas are in flume_design_math.

#include <QComboBox>
#include <QWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/flume_design/flume_design_math.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/report_builder.hpp"
#include "frame/window_text.hpp"

namespace quarvel::flume_design {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

std::optional<double> numberIn(const QString& text) { return parseNumber(text.toStdString()); }

QString textOf(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

template <std::size_t N>
QStringList itemsOf(const std::array<ListValue, N>& picks) {
  QStringList items;
  for (const ListValue& p : picks) items << textOf(p.item);
  return items;
}
template <std::size_t N>
QStringList itemsOf(const std::array<std::string_view, N>& texts) {
  QStringList items;
  for (std::string_view t : texts) items << textOf(t);
  return items;
}
template <std::size_t N>
QStringList valuesOf(const std::array<ListValue, N>& picks) {
  QStringList values;
  for (const ListValue& p : picks) values << textOf(p.value);
  return values;
}

constexpr int kAreaRows = 10;  // sheet rows 1 to 10 are the sub-areas
constexpr int kSheetRows = 13;  // rows 11 to 13 hold the sums

// The cross-section of the channel: a trapezoid cut into the ground and
// filled with water to below its top, with the dimension lines of the
// bottom width and of the depth of flow.
QImage channelDrawing() {
  QImage p(300, 110, QImage::Format_RGB32);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QPointF topLeft(20, 15), bottomLeft(95, 80), bottomRight(185, 80), topRight(280, 15);
  g.fillRect(QRectF(0, 15, 300, 95), QColor(205, 170, 125));
  QPainterPath cut;
  cut.moveTo(topLeft);
  cut.lineTo(bottomLeft);
  cut.lineTo(bottomRight);
  cut.lineTo(topRight);
  cut.closeSubpath();
  g.fillPath(cut, Qt::white);
  const double water = 30;  // the water surface, below the top of the cut
  QPainterPath flow;
  flow.moveTo(topLeft.x() + (bottomLeft.x() - topLeft.x()) * (water - 15) / 65, water);
  flow.lineTo(bottomLeft);
  flow.lineTo(bottomRight);
  flow.lineTo(topRight.x() - (topRight.x() - bottomRight.x()) * (water - 15) / 65, water);
  flow.closeSubpath();
  g.fillPath(flow, QColor(120, 170, 230));
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(QPolygonF({topLeft, bottomLeft, bottomRight, topRight}));
  // The water-surface marker.
  g.drawLine(QPointF(135, water - 8), QPointF(145, water - 8));
  g.drawPolygon(QPolygonF({QPointF(136, water - 8), QPointF(144, water - 8), QPointF(140, water - 1)}));
  g.setPen(QPen(Qt::black, 1));
  // Bottom width, under the bottom; depth, at the right from the surface down.
  g.drawLine(QPointF(95, 92), QPointF(185, 92));
  g.drawLine(QPointF(95, 86), QPointF(95, 98));
  g.drawLine(QPointF(185, 86), QPointF(185, 98));
  g.drawLine(QPointF(292, water), QPointF(292, 80));
  g.drawLine(QPointF(286, water), QPointF(298, water));
  g.drawLine(QPointF(286, 80), QPointF(298, 80));
  g.end();
  return p;
}

const QString kSheet = QStringLiteral("F1Book1");
const QString kTotals = QStringLiteral("sheetTotals");  // the totals' row under the sheet

bool tenYearStorm(const Window& w) { return w.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked(); }

// The boxes of the tabs by what they hold, each the name of its saved column.
const char* const kGeometryKeys[] = {"bottom_width",  "south_slope", "north_slope",
                                     "channel_depth", "Area",        "wetted_perimeter"};
const char* const kRunoffKeys[] = {"composite_runoff_coefficient", "max_length_of_travel", "height_of_remote_point",
                                   "time_of_concentration",        "rainfall_2",           "rainfall_10",
                                   "peak_runoff_2",                "peak_runoff_10"};
const char* const kFlowKeys[] = {"flow_area",      "wetted_perimeter_2", "channel_slope", "mannings_coefficient",
                                 "full_bank_flow", "storm_flow"};
const char* const kLiningKeys[] = {"assumed_velocity",         "flow_area_equation", "bottom_width_proposed",
                                   "left_side_slope",          "right_side_slope",   "depth_of_flow",
                                   "calculated_depth_of_flow", "wetted_perimeter_3", "hydraulic_radius",
                                   "channel_slope_2",          "n_coefficient",      "design_velocity",
                                   "flume_pipe_area"};

QString keyOf(const char* const* keys, int i) { return QLatin1String(keys[i]); }

// The peak runoff of the storm chosen, which the lining's flow conditions take.
QString chosenPeakRunoff(bool tenYear) { return QLatin1String(tenYear ? "peak_runoff_10" : "peak_runoff_2"); }

// --- handlers of this window ---------------------------------------------------

void dimensionsChanged(Window& w) {
  w.setText(QStringLiteral("Label17"), w.text(QStringLiteral("bottom_width")) + QStringLiteral(" ft."));
  w.setText(QStringLiteral("Label18"), w.text(QStringLiteral("channel_depth")) + QStringLiteral(" ft."));
}

void stormChosen(Window& w) {
  const bool tenYear = tenYearStorm(w);
  w.setText(QStringLiteral("Label14(5)"),
            QString::fromUtf8(tenYear ? "10 Year Storm Flow [ft\u00b3/sec]" : "2 Year Storm Flow [ft\u00b3/sec]"));
  w.copyBox(chosenPeakRunoff(tenYear), QStringLiteral("storm_flow"));
}

// The tractive stress follows the design depth, and needs the slope.
void depthChanged(Window& w) {
  w.setText(QStringLiteral("tractive_shear_stress"), QString());
  const std::optional<double> slope = numberIn(w.text(QStringLiteral("channel_slope")));
  if (!slope) {
    beep();
    w.setText(QStringLiteral("channel_slope"), QString());
    showMessage(kAppTitle, QStringLiteral("Data for Channel Slope is missing!"), Icon::Exclamation);
    w.lineEdit(QStringLiteral("channel_slope"))->setFocus();
    return;
  }
  const std::optional<double> depth = numberIn(w.text(QStringLiteral("design_depth_of_flow")));
  if (!depth) return w.refuse(QStringLiteral("design_depth_of_flow"));
  try {
    w.setNumber(QStringLiteral("tractive_shear_stress"), tractiveShearStress(*depth, *slope));
  } catch (const DomainError&) {
    w.outOfRange({QStringLiteral("tractive_shear_stress")});
  }
}

// --- channel geometry ------------------------------------------------------------

void calculateGeometry(Window& w, const Inputs& in, Outputs&) {
  // A side slope of 0 (a flat side) has no section.
  for (const char* slope : {"south_slope", "north_slope"})
    if (in[QLatin1String(slope)] == 0) {
      w.refuse(QLatin1String(slope));
      throw CalcStop{};
    }
  const ChannelSection s = trapezoidSection(in["bottom_width"], in["south_slope"], in["north_slope"],
                                            in["channel_depth"]);
  w.setNumber(QStringLiteral("Area"), s.area_ft2);
  w.setNumber(QStringLiteral("wetted_perimeter"), s.perimeter_ft);
  w.copyBox(QStringLiteral("Area"), QStringLiteral("flow_area"));
  w.copyBox(QStringLiteral("wetted_perimeter"), QStringLiteral("wetted_perimeter_2"));
}

// --- Manning's n -------------------------------------------------------------------

void calculateRoughness(Window& w, const Inputs& in, Outputs&) {
  const double ns = straightChannelSubtotal(in["basic_roughness_coefficient"], in["modifier_irregularity"],
                                            in["modifier_variations"], in["modifier_obstructions"],
                                            in["modifier_vegetation"]);
  w.setNumber(QStringLiteral("straight_channel_subtotal"), ns);
  const double straight = w.readNumber(QStringLiteral("straight_line_distance"));
  const double meandering = w.readNumber(QStringLiteral("meandering_distance"));
  // A straight length of 0 leaves the meander ratio undefined.
  if (straight == 0) {
    w.refuse(QStringLiteral("straight_line_distance"));
    throw CalcStop{};
  }
  Roughness r;
  try {
    r = meanderedRoughness(ns, straight, meandering);
  } catch (const DomainError&) {
    w.outOfRange({QStringLiteral("Label7"), QStringLiteral("total_roughness_coefficient")});  // the subtotal stands
    throw CalcStop{};
  }
  const char* degree = r.degree == Meander::Minor ? " ; Degree of Meandering: Minor; Modifying Value = 0.000"
                       : r.degree == Meander::Appreciable
                           ? " ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns"
                           : " ; Degree of Meandering: Severe; Modifying Value = 0.30ns";
  w.setText(QStringLiteral("Label7"), QStringLiteral("Meander Ratio ") +
                                          QString::fromStdString(formatMask(r.ratio, "0.000")) + QLatin1String(degree));
  w.setNumber(QStringLiteral("total_roughness_coefficient"), r.n);
  w.copyBox(QStringLiteral("total_roughness_coefficient"), QStringLiteral("mannings_coefficient"));
}

void pickVariation(Window& w, int index, const QString&) {
  if (index < 2) return;
  showMessage(kAppTitle, QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."),
              Icon::Information);
  QLineEdit* e = w.lineEdit(QStringLiteral("modifier_variations"));
  e->clear();
  e->setFocus();
  e->setToolTip(QStringLiteral("0.010 - 0.015"));
}

// --- rational method -----------------------------------------------------------------

// The numeric value of a cell as a sum reads it: text counts as 0.
double cellValue(const Window& w, int row, int column) { return numberIn(w.cell(kSheet, row, column)).value_or(0); }

// The sum cells of the sheet (rows 11 to 13 of the first column), whose
// formulas SUM(B1:B10), SUM(C1:C10) and SUM(D1:D10) are computed here.
void writeSums(Window& w) {
  for (int k = 0; k < 3; ++k) {
    double sum = 0;
    for (int r = 1; r <= kAreaRows; ++r) sum += cellValue(w, r, 2 + k);
    w.setCell(kSheet, kAreaRows + 1 + k, 1, QString::fromStdString(formatGeneral(sum, 15)));
  }
}

// After every change of a cell by the user: the products C x A and the totals.
void recalcLandConditions(Window& w, int, int) {
  auto pointAt = [&w](int r, int c, const QString& message) {
    showMessage(kAppTitle, message, Icon::Critical);
    QTableWidget* sheet = w.grid(kSheet);
    sheet->setFocus();
    sheet->setCurrentCell(r - 1, c - 1);
    sheet->scrollToItem(sheet->item(r - 1, c - 1));
    refusedCell(sheet, r - 1, c - 1);
  };
  for (int r = 1; r <= kAreaRows; ++r)
    for (int c = 2; c <= 3; ++c)
      if (!numberIn(w.cell(kSheet, r, c)))
        return pointAt(r, c, QStringLiteral("Invalid entry values. - Must be numeric!"));
  // The products are single precision: an entry or a product beyond its
  // range has no value.
  std::array<float, kAreaRows> products{};
  for (int r = 1; r <= kAreaRows; ++r) {
    const double c = *numberIn(w.cell(kSheet, r, 2));
    const double a = *numberIn(w.cell(kSheet, r, 3));
    constexpr double single = std::numeric_limits<float>::max();
    const float product = std::fabs(c) > single || std::fabs(a) > single
                              ? std::numeric_limits<float>::infinity()
                              : runoffProduct(static_cast<float>(c), static_cast<float>(a));
    if (!std::isfinite(product)) return pointAt(r, 2, kOutOfRange);
    products[static_cast<std::size_t>(r - 1)] = product;
  }
  for (int r = 1; r <= kAreaRows; ++r)
    w.setCell(kSheet, r, 4, QString::fromStdString(formatGeneral(products[static_cast<std::size_t>(r - 1)], 7)));
  writeSums(w);
  w.setText(QStringLiteral("totals_1"), w.cell(kSheet, kAreaRows + 2, 1));
  w.setText(QStringLiteral("totals_2"), w.cell(kSheet, kAreaRows + 3, 1));
}

void calculateRunoff(Window& w, const Inputs&, Outputs&) {
  auto missing = [&w](const char* total) {
    const QString t = w.text(QLatin1String(total));
    return t.isEmpty() || t == QLatin1String("0");
  };
  if (missing("totals_1") || missing("totals_2")) {
    beep();
    showMessage(kAppTitle,
                missing("totals_1")
                    ? QStringLiteral("Data for Area are missing! Enter the data to proceed with calculation!")
                    : QStringLiteral("Data for Runoff Coefficient are missing! Enter the data to proceed with calculation!"),
                Icon::Exclamation);
    w.grid(kSheet)->setFocus();
    throw CalcStop{};
  }
  // Every box of the method is read in order, so that the first one that
  // holds no number is refused; the formula takes the two intensities.
  double intensity2 = 0, intensity10 = 0;
  for (int i = 1; i <= 5; ++i) {
    const double v = w.readNumber(keyOf(kRunoffKeys, i));
    if (i == 4) intensity2 = v;
    if (i == 5) intensity10 = v;
  }
  const double area = w.readNumber(QStringLiteral("totals_1"));
  const double ca = w.readNumber(QStringLiteral("totals_2"));
  const PeakRunoff q = rationalRunoff(area, ca, intensity2, intensity10);
  w.setNumber(QStringLiteral("composite_runoff_coefficient"), q.c);
  w.setNumber(QStringLiteral("peak_runoff_2"), q.q2_ft3_s);
  w.setNumber(QStringLiteral("peak_runoff_10"), q.q10_ft3_s);
  w.copyBox(chosenPeakRunoff(tenYearStorm(w)), QStringLiteral("storm_flow"));
}

// --- lining design ----------------------------------------------------------------------

void designChannelLining(Window& w, const Inputs&, Outputs&) {
  w.setText(QStringLiteral("Label14(6)"), QString());
  std::array<double, 4> flow{};  // A, P, S, n
  for (int i = 0; i < 4; ++i) flow[static_cast<std::size_t>(i)] = w.readNumber(keyOf(kFlowKeys, i));
  double fullBank = 0;
  try {
    fullBank = fullBankFlow(flow[0], flow[1], flow[2], flow[3]);
  } catch (const DomainError&) {
    w.outOfRange({QStringLiteral("full_bank_flow")});
    throw CalcStop{};
  }
  w.setNumber(QStringLiteral("full_bank_flow"), fullBank);
  const bool tenYear = tenYearStorm(w);
  w.copyBox(chosenPeakRunoff(tenYear), QStringLiteral("storm_flow"));
  const std::optional<double> storm = w.number(QStringLiteral("storm_flow"));
  if (!storm) {
    beep();
    showMessage(kAppTitle,
                QStringLiteral("To proceed Storm Flows must be determined!") + QChar(13) +
                    QStringLiteral("Select Tab 2. - Rational Method to determine Storm Flows."),
                Icon::Exclamation);
    throw CalcStop{};
  }
  double q = 0;
  if (designBasis(fullBank, *storm) == DesignBasis::StormFlow) {
    q = *storm;
    w.setText(QStringLiteral("Label14(6)"), tenYear ? QStringLiteral("Channel Lining Design Will Be Based on 10 Year Flow.")
                                                    : QStringLiteral("Channel Lining Design Will Be Based on 2 Year Flow."));
  } else {
    q = fullBank;
    w.setText(QStringLiteral("Label14(6)"), QStringLiteral("Channel Lining Design Will Be Based Full Bank Flow."));
  }
  auto read = [&w](int box) { return w.readNumber(keyOf(kLiningKeys, box)); };
  // Read in the order of the boxes: the first that holds no number is refused.
  const double va = read(0), b = read(2), zLeft = read(3), zRight = read(4), y0 = read(5), n = read(10);
  // No velocity, or no depth within the search's bound, meets the assumed
  // velocity: the step's results are emptied.
  w.setNumber(QStringLiteral("flow_area_equation"), continuityArea(q, va));
  const LiningDesign d = designLining({.q_ft3_s = q,
                                       .assumedVelocity_ft_s = va,
                                       .b_ft = b,
                                       .zLeft = zLeft,
                                       .zRight = zRight,
                                       .y0_ft = y0,
                                       .nLining = n,
                                       .slope_ft_ft = flow[2]});
  w.setNumber(QStringLiteral("depth_of_flow"), d.depth_ft);
  w.setNumber(QStringLiteral("calculated_depth_of_flow"), d.area_ft2);
  w.setNumber(QStringLiteral("wetted_perimeter_3"), d.perimeter_ft);
  w.setNumber(QStringLiteral("hydraulic_radius"), d.radius_ft);
  w.setNumber(QStringLiteral("channel_slope_2"), flow[2]);
  w.setNumber(QStringLiteral("design_velocity"), d.velocity_ft_s);
  w.setNumber(QStringLiteral("flume_pipe_area"), d.pipeArea_ft2);
}

// --- build, load, loader and report ---------------------------------------------------

// The geometry's labels follow its boxes; the tractive stress follows the
// design depth (from the end of the load step on, which empties the box).
void afterLoad(Window& w) {
  for (int r = 1; r <= kAreaRows; ++r)
    for (int c = 2; c <= 4; ++c) w.setCell(kSheet, r, c, QStringLiteral("0.00"));
  for (int i = 0; i < 6; ++i)
    QObject::connect(w.lineEdit(keyOf(kGeometryKeys, i)), &QLineEdit::textChanged, w.widget(), [&w] { dimensionsChanged(w); });
  dimensionsChanged(w);
  QObject::connect(w.lineEdit(QStringLiteral("design_depth_of_flow")), &QLineEdit::textChanged, w.widget(),
                   [&w] { depthChanged(w); });
  w.widget()->setFocusProxy(w.lineEdit(QStringLiteral("bottom_width")));
}

// The loader's last step: the lining's n as saved, also where it was typed
// over the list's value; and the sums of the sheet.
void afterRestore(Window& w, const QSqlRecord& row) {
  const QVariant lining = row.value(QStringLiteral("n_coefficient"));
  if (!lining.isNull())
    w.showSavedNumber(QStringLiteral("n_coefficient"), lining.toDouble(), QStringLiteral("#,##0.0"));
  writeSums(w);
}

QList<ReportBlock> reportBlocks(const Window& w) {
  auto pair = [&w](const QString& label, const QString& box) { return ReportPair{w.text(label), w.text(box)}; };
  auto framed = [&w](const char* frame, const char* box) {
    return ReportPair{w.widget()->findChild<QGroupBox*>(QLatin1String(frame))->title(), w.text(QLatin1String(box))};
  };
  auto line = [&w](const QString& label) { return ReportPair::labelAlone(w.text(label)); };
  ReportBlock geometry{QStringLiteral("CHANNEL GEOMETRY CALCULATION:"), {}};
  for (int i = 0; i < 6; ++i) geometry.pairs << pair(indexed("Label3", i), indexed("Text1", i));
  ReportBlock roughness{QStringLiteral("ROUGHNESS COEFFICIENT CALCULATION:"), {}};
  roughness.pairs << framed("Frame4", "Text2") << framed("Frame5", "Text3") << framed("Frame6", "Text4")
                  << framed("Frame8", "Text5(0)") << framed("Frame7", "Text6")
                  << pair(QStringLiteral("Label4(0)"), QStringLiteral("Text7"))
                  << pair(QStringLiteral("Label5(0)"), QStringLiteral("Text8"))
                  << pair(QStringLiteral("Label6"), QStringLiteral("Text9")) << line(QStringLiteral("Label7"))
                  << pair(QStringLiteral("Label8"), QStringLiteral("Text10"));
  ReportBlock runoff{QStringLiteral("RUNOFF CALCULATION:"), {}};
  for (int i = 0; i < 8; ++i) runoff.pairs << pair(indexed("Label10", i), indexed("Text11", i));
  ReportBlock flow{QStringLiteral("FLOW CONDITIONS:"), {}};
  for (int i = 0; i < 5; ++i) flow.pairs << pair(indexed("Label14", i), indexed("Text12", i));
  QString method;
  for (const char* option : {"Option1", "Option2"})
    if (auto* o = w.widget()->findChild<QRadioButton*>(QLatin1String(option)); o->isChecked())
      method = QStringLiteral("Method: ") + o->text();
  flow.pairs << ReportPair::labelAlone(method) << pair(QStringLiteral("Label14(5)"), QStringLiteral("Text12(5)"))
             << line(QStringLiteral("Label14(6)"));
  ReportBlock tractive{QStringLiteral("TRACTIVE FORCE - HEC 15 METHOD:"), {}};
  tractive.pairs << pair(QStringLiteral("Label21"), QStringLiteral("Text14"))
                 << pair(QStringLiteral("Label22"), QStringLiteral("Text15"));
  ReportBlock design{QStringLiteral("DESIGN CALCULATION:"), {}};
  for (int i = 0; i <= 12; ++i)
    design.pairs << (i == 10 ? ReportPair{QStringLiteral("Manning's Coefficient for Proposed Lining"),
                                          w.text(QStringLiteral("Text13(10)"))}
                             : pair(indexed("Label16", i), indexed("Text13", i)));
  return {geometry, roughness, runoff, flow, tractive, design};
}

const WindowDef& flumeDesignDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmFlumeDesign");
    w.caption = QStringLiteral("Flume Design");
    w.layout.topTwips = 0;
    w.layout.projectLabelIndex = {2, 3, -1, 4};  // the date stands beside the location, without a caption
    w.layout.projectBoxIndex = {1, 2, 3};        // Text5(0) is the obstruction modifier
    w.layout.selectAll = SelectAll::None;
    w.layout.saveButton = QStringLiteral("Command5");
    w.layout.reportButton = QStringLiteral("cmdReport");

    // The boxes, with their caption labels, each saved in the column its key
    // names and shown back through the mask after it; US customary units
    // whatever the unit system.
    struct Saved {
      QString key;
      const char* loadMask;
    };
    auto in = [&w](const QString& box, const QString& label, const char* caption, const char* frame,
                   const Saved& saved, const QString& defaultText = {}) {
      BoxDef b = inputBox(box, QString::fromUtf8(caption), QString::fromUtf8(caption), defaultText)
                     .saved(saved.key, QLatin1String(saved.loadMask));
      b.label = label.isEmpty() ? QStringLiteral("-") : label;
      b.frame = QLatin1String(frame);
      w.boxes.push_back(b);
      return &w.boxes.back();
    };
    auto out = [&](const QString& box, const QString& label, const char* caption, const char* frame,
                   const Saved& saved, const char* mask, bool locked = false) {
      BoxDef* b = in(box, label, caption, frame, saved);
      b->result = true;
      b->mask = QLatin1String(mask);
      b->locked = locked;
      return b;
    };
    // A box that a handler fills as the user types, outside every step.
    const auto noStep = [](BoxDef* b, const char* reason) { *b = notByAStep(*b, QString::fromUtf8(reason)); };
    const char* geometry[] = {"Bottom Width [ft.]", "South - Left Side Slope [ft.-rise/ft.-run]",
                              "North - Right Side Slope [ft.-rise/ft.-run]", "Full Channel Depth of Flow [ft.]"};
    for (int i = 0; i < 4; ++i)
      in(indexed("Text1", i), indexed("Label3", i), geometry[i], "Frame1",
         {keyOf(kGeometryKeys, i), i == 2 ? "0.0" : "#,##0.0"});
    out(QStringLiteral("Text1(4)"), QStringLiteral("Label3(4)"), "Area [ft\u00b2]", "Frame3(0)",
        {keyOf(kGeometryKeys, 4), "#,##0.0"}, "###,###.#");
    out(QStringLiteral("Text1(5)"), QStringLiteral("Label3(5)"), "Wetted Perimeter [ft.]", "Frame3(0)",
        {keyOf(kGeometryKeys, 5), "#,##0.0"}, "###,###.#");
    in(QStringLiteral("Text2"), {}, "", "Frame4", {QStringLiteral("basic_roughness_coefficient"), "#,##0.000"},
       QStringLiteral("0.02"));
    in(QStringLiteral("Text3"), {}, "", "Frame5", {QStringLiteral("modifier_irregularity"), "#,##0.000"},
       QStringLiteral("0.000"));
    in(QStringLiteral("Text4"), {}, "", "Frame6", {QStringLiteral("modifier_variations"), "#,##0.000"},
       QStringLiteral("0.000"));
    in(QStringLiteral("Text5(0)"), {}, "", "Frame8", {QStringLiteral("modifier_obstructions"), "#,##0.000"},
       QStringLiteral("0.000"));
    in(QStringLiteral("Text6"), {}, "", "Frame7", {QStringLiteral("modifier_vegetation"), "#,##0.000"},
       QStringLiteral("0.000"));
    out(QStringLiteral("Text7"), QStringLiteral("Label4(0)"), "Straight Channel Subtotal - ns", "Frame2",
        {QStringLiteral("straight_channel_subtotal"), "#,##0.000"}, "0.000", true);
    in(QStringLiteral("Text8"), QStringLiteral("Label5(0)"), "Straight Line Distance [ft.]", "Frame9",
       {QStringLiteral("straight_line_distance"), "#,##0.0"});
    in(QStringLiteral("Text9"), QStringLiteral("Label6"), "Meandering Distance [ft.]", "Frame9",
       {QStringLiteral("meandering_distance"), "#,##0.0"});
    out(QStringLiteral("Text10"), QStringLiteral("Label8"), "Total Roughness Coefficient - n", "Frame2",
        {QStringLiteral("total_roughness_coefficient"), "#,##0.000"}, "0.000");
    const char* totals = "the sheet's totals, written as its cells are typed; the runoff reads them";
    noStep(out(QStringLiteral("Txt2"), {}, "", "fraLandConditions", {QStringLiteral("totals_1"), "#,##0.00"}, "", true),
           totals);
    noStep(out(QStringLiteral("Txt3"), {}, "", "fraLandConditions", {QStringLiteral("totals_2"), "#,##0.00"}, "", true),
           totals);
    const char* runoff[] = {"Composite Runoff Coefficient for the Watershed", "Maximum Length of Travel [ft.]",
                            "Height of Most Remote Point in Watershed [ft.]", "Time of Concentration Tc [minutes]",
                            "Rainfall Intensity - 2 Year [in./hr]", "Rainfall Intensity - 10 Year [in./hr]",
                            "Peak Runoff - 2 Year [ft\u00b3/sec]", "Peak Runoff - 10 Year [ft\u00b3/sec]"};
    auto runoffSaved = [](int i) { return Saved{keyOf(kRunoffKeys, i), "#,##0.00"}; };
    out(QStringLiteral("Text11(0)"), QStringLiteral("Label10(0)"), runoff[0], "fraRunoff", runoffSaved(0), "##0.###",
        true);
    for (int i = 1; i <= 5; ++i)
      in(indexed("Text11", i), indexed("Label10", i), runoff[i], "fraRunoff", runoffSaved(i));
    for (int i = 6; i <= 7; ++i)
      out(indexed("Text11", i), indexed("Label10", i), runoff[i], "Frame10", runoffSaved(i), "#,##0.#");
    const char* flow[] = {"Flow Area [ft\u00b2]", "Wetted Perimeter [ft.]", "Channel Slope [ft/ft]",
                          "Manning's Roughness Coefficient", "Full Bank Flow [ft\u00b3/sec]",
                          "10 Year Storm Flow [ft\u00b3/sec]"};
    const char* const flowLoadMasks[] = {"#,##0.0", "#,##0.0", "#,##0.0", "#,##0.000", "#,##0.0", "#,##0.00"};
    auto flowSaved = [&flowLoadMasks](int i) { return Saved{keyOf(kFlowKeys, i), flowLoadMasks[i]}; };
    for (int i = 0; i < 4; ++i) in(indexed("Text12", i), indexed("Label14", i), flow[i], "Frame12", flowSaved(i));
    out(QStringLiteral("Text12(4)"), QStringLiteral("Label14(4)"), flow[4], "Frame12", flowSaved(4), "#,##0.##", true);
    out(QStringLiteral("Text12(5)"), QStringLiteral("Label14(5)"), flow[5], "Frame12", flowSaved(5), "", true);
    const char* tractive = "the tractive stress follows the design depth as it is typed, no step";
    noStep(in(QStringLiteral("Text14"), QStringLiteral("Label21"), "Design Depth of Flow [ft.]", "Frame15",
              {QStringLiteral("design_depth_of_flow"), "#,##0.0"}),
           tractive);
    noStep(out(QStringLiteral("Text15"), QStringLiteral("Label22"), "Tractive Shear Stress [lb/ft\u00b2]", "Frame15",
               {QStringLiteral("tractive_shear_stress"), "#,##0.0"}, "#,###.##"),
           tractive);
    const char* lining[] = {"Assumed Velocity [ft./sec]",
                            "Flow Area Based on Continuity Equation [ft\u00b2]",
                            "Bottom Width - Proposed [ft.]",
                            "South (Left) Side Slope - Proposed [ft.-rise/ft.-run]",
                            "North (Right) Side Slope - Proposed [ft.-rise/ft.-run]",
                            "Depth of Flow [ft.]",
                            "Area Based on Calculated Depth of Flow [ft\u00b2]",
                            "Wetted Perimeter [ft.]",
                            "Hydraulic Radius [ft.]",
                            "Channel Slope [ft./ft.]",
                            "Select Manning's Coefficient n for Proposed Lining",
                            "Design Velocity from Manning's Equation [ft./sec]",
                            "Required Area for Flume Pipe [ft\u00b2]"};
    // The depth of flow is the search's trial depth as typed and the depth
    // it found: an input of the lining step, which writes it through the
    // results' mask and keeps the found depth behind the rounded text.
    for (int i = 0; i <= 12; ++i) {
      const bool result = i == 1 || (i >= 6 && i <= 9) || i >= 11;
      const char* frame = i >= 11 ? "Frame16" : "Frame13";
      const Saved saved{keyOf(kLiningKeys, i), i == 12 ? "#,##0.00" : "#,##0.0"};
      if (result)
        out(indexed("Text13", i), indexed("Label16", i), lining[i], frame, saved, "#,##0.##", i <= 9);
      else if (BoxDef* b = in(indexed("Text13", i), indexed("Label16", i), lining[i], frame, saved); i == 5)
        b->mask = QStringLiteral("#,##0.##");
    }

    auto list = [&w](const char* name, const QStringList& items, int width = 30) {
      ListDef l;
      l.name = QLatin1String(name);
      l.items = items;
      l.width = width;
      w.layout.lists.push_back(l);
      return &w.layout.lists.back();
    };
    auto valued = [&](const char* name, const QStringList& items, const QStringList& values, const char* box,
                      int width = 30) {
      ListDef* l = list(name, items, width);
      l->values = values;
      l->valueBox = QLatin1String(box);
      return l;
    };
    valued("Combo1", itemsOf(kCowanMaterials), valuesOf(kCowanMaterials), "Text2");
    valued("Combo2", itemsOf(kCowanIrregularity), valuesOf(kCowanIrregularity), "Text3");
    valued("Combo3", itemsOf(kCowanVariations), valuesOf(kCowanVariations), "Text4")->onPick = pickVariation;
    ListDef* vegetation = list("Combo4", itemsOf(kCowanVegetation));
    vegetation->editable = true;
    vegetation->onPick = [](Window& win, int, const QString&) {
      win.setText(QStringLiteral("modifier_vegetation"), QString());
      win.lineEdit(QStringLiteral("modifier_vegetation"))->setFocus();
    };
    list("Combo5", itemsOf(kCowanObstructions))->onPick = [](Window& win, int, const QString&) {
      win.setText(QStringLiteral("modifier_obstructions"), QString());
    };
    valued("Combo6", itemsOf(kLiningRoughness), valuesOf(kLiningRoughness), "Text13(10)", 22);
    // No formula reads a list of roughness: each fills a box (the roughness
    // estimate's, the lining's n), and the steps read the boxes.
    w.steps.notRead = {QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3"), QStringLiteral("Combo4"),
                       QStringLiteral("Combo5"), QStringLiteral("Combo6")};

    // The three pages and their frames.
    w.layout.pages = {{QStringLiteral("1. Estimation of Roughness Coefficient - n        "),
                       {{QStringLiteral("frmProject"), QStringLiteral("Frame1")}, {QStringLiteral("Frame2")}},
                       {},
                       true,
                       QStringLiteral("Text1(0)")},
                      {QStringLiteral("2. Rational Method for Runoff Calculation "),
                       {{QStringLiteral("fraLandConditions"), QStringLiteral("fraRunoff"), QStringLiteral("Frame10")},
                        {QStringLiteral("Frame11")}},
                       {},
                       true,
                       kSheet},
                      {QStringLiteral("3. Channel, Stabilization Design and Stream Crossing Design  "),
                       {{QStringLiteral("Frame12"), QStringLiteral("Frame15")},
                        {QStringLiteral("Frame13"), QStringLiteral("Frame16")}},
                       {QStringLiteral("Command4"), QStringLiteral("cmdReport"), QStringLiteral("Command5")},
                       true,
                       QStringLiteral("Text12(0)")}};
    // The last page's buttons close it: stacked at its foot, at the right.
    w.layout.pages.back().stackButtons = true;
    auto listRow = [](const char* frame, const char* caption, const char* listName, const char* box) {
      return FrameDef{QLatin1String(frame), QString::fromUtf8(caption), {{QLatin1String(listName), QLatin1String(box)}}};
    };
    QList<QStringList> geometryRows{{QStringLiteral("Image1"), QStringLiteral("Label18")}, {QStringLiteral("Label17")}};
    for (int i = 0; i < 4; ++i) geometryRows << QStringList{indexed("Text1", i)};
    geometryRows << QStringList{QStringLiteral("Frame3(0)")} << QStringList{QString(), QString(), QStringLiteral("Command2")};
    QList<QStringList> liningRows;
    for (int i = 0; i <= 9; ++i) liningRows << QStringList{indexed("Text13", i)};
    liningRows << QStringList{QStringLiteral("Label16(10)")}
               << QStringList{QStringLiteral("Combo6"), QStringLiteral("Text13(10)")};
    w.layout.frames = {
        {QStringLiteral("Frame1"), QStringLiteral("Channel Geometry && Calculations:"), geometryRows},
        {QStringLiteral("Frame3(0)"), {}},
        {QStringLiteral("Frame2"), QStringLiteral("Estimation of Manning's n Value - Roughness Coefficient: "),
         {{QStringLiteral("Frame4")}, {QStringLiteral("Frame5")}, {QStringLiteral("Frame6")}, {QStringLiteral("Frame8")},
          {QStringLiteral("Frame7")}, {QStringLiteral("Text7")}, {QStringLiteral("Frame9")},
          {QStringLiteral("Text10"), QStringLiteral("Command1")}}},
        listRow("Frame4", "Basic Value of Roughness Coefficient for Channel Materials -   n ", "Combo1", "Text2"),
        listRow("Frame5", "Modifier  Due to Surface Irregularity of Channel:", "Combo2", "Text3"),
        listRow("Frame6", "Modifier  Due to Variations of Channel Cross Section:", "Combo3", "Text4"),
        listRow("Frame8", "Modifier  Due to Obstructions in the Channel:", "Combo5", "Text5(0)"),
        listRow("Frame7", "Modifier  Due to Vegetation in the Channel:", "Combo4", "Text6"),
        {QStringLiteral("Frame9"), QStringLiteral("Modifier for Roughness Coefficient Due to Meander of the Channel:"),
         {{QStringLiteral("Text8")}, {QStringLiteral("Text9")}, {QStringLiteral("Label7")}}},
        {QStringLiteral("fraLandConditions"),
         {},
         {{QStringLiteral("Label3(6)"), QStringLiteral("Label1(1)"), QStringLiteral("Label2(1)"),
           QStringLiteral("Label4(1)"), QStringLiteral("Label5(1)")},
          {kSheet},
          {kTotals}},
         true},
        {QStringLiteral("fraRunoff"), {}, {}, true},
        {QStringLiteral("Frame10"), QStringLiteral("Peak Runoff Q = CIA:"),
         {{QStringLiteral("Text11(6)"), QStringLiteral("Command3")}, {QStringLiteral("Text11(7)")}}},
        {QStringLiteral("Frame11"), QStringLiteral("Reference for C- Runoff Coefficient for Rational Formula:"),
         {{QStringLiteral("F1Book2")}}},
        {QStringLiteral("Frame12"), QStringLiteral("Flow Conditions:"),
         {{QStringLiteral("Text12(0)")}, {QStringLiteral("Text12(1)")}, {QStringLiteral("Text12(2)")},
          {QStringLiteral("Text12(3)")}, {QStringLiteral("Text12(4)")}, {QStringLiteral("Frame14")},
          {QStringLiteral("Text12(5)")}, {QStringLiteral("Label14(6)")}}},
        {QStringLiteral("Frame14"), QStringLiteral("Select the Storm Flow from Rational Method:"),
         {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}}},
        {QStringLiteral("Frame15"), QStringLiteral("Tractive Force - HEC 15 Method:")},
        {QStringLiteral("Frame13"), QStringLiteral("Iterative Procedure for Channel Lining Design Velocity:"),
         liningRows},
        {QStringLiteral("Frame16"), QStringLiteral("Results:")}};
    w.layout.labels = {{QStringLiteral("Label17")},
                       {QStringLiteral("Label18")},
                       {QStringLiteral("Label7"), {}, false, 2},  // the meander line wraps in two lines
                       {QStringLiteral("Label3(6)"), QStringLiteral(" Area ID")},
                       {QStringLiteral("Label1(1)"), QStringLiteral("Land Conditions")},
                       {QStringLiteral("Label2(1)"), QStringLiteral("C - Runoff Coefficient ")},
                       {QStringLiteral("Label4(1)"), QStringLiteral("A - Area [acres]")},
                       {QStringLiteral("Label5(1)"), QStringLiteral("C*A")},
                       {QStringLiteral("Label9"), QStringLiteral("Totals:")},
                       {QStringLiteral("Label14(6)")}};
    auto chosen = [](Window& win) { stormChosen(win); };
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("10 Year Storm Flow"), true, chosen},
                        {QStringLiteral("Option2"), QStringLiteral("2 Year Storm Flow"), false, chosen}};
    w.layout.pictures = {{QStringLiteral("Image1"), channelDrawing}};
    // The sheet's own header is the line of column titles, with the area
    // IDs in its corner: the titles of the layout stay unseen, not a second
    // line over it.
    w.layout.hidden = {QStringLiteral("Label3(6)"), QStringLiteral("Label1(1)"), QStringLiteral("Label2(1)"),
                       QStringLiteral("Label4(1)"), QStringLiteral("Label5(1)")};

    // The sheet of land conditions: rows 1 to 10 the sub-areas, numbered by
    // their area IDs; 11 to 13 the sums of the C, A and C*A columns in the
    // first column, each named by its row's caption, with nothing to type
    // beside it.
    GridDef sheet;
    sheet.name = kSheet;
    sheet.rows = kSheetRows;
    sheet.columns = 4;
    sheet.columnCaptions = {QStringLiteral("Conditions"), QStringLiteral("C-Runoff Coefficient"),
                            QStringLiteral("A-Area [acres]"), QStringLiteral("C*A")};
    for (int r = 1; r <= kAreaRows; ++r) sheet.rowCaptions << QString::number(r);
    sheet.rowCaptions << QStringLiteral("Sum of C") << QStringLiteral("Total Area [acres]")
                      << QStringLiteral("Total C*A");
    sheet.cornerCaption = QStringLiteral("Area ID");
    // The totals under their columns: the area's and the C*A's.
    sheet.footerName = kTotals;
    sheet.footer = {QStringLiteral("Label9"), QString(), QString(), QStringLiteral("Txt2"), QStringLiteral("Txt3")};
    sheet.widths = {31, 20, 18, 16};
    sheet.editable = true;
    for (int r = kAreaRows + 1; r <= kSheetRows; ++r)
      for (int c = 1; c <= 4; ++c) sheet.locked.push_back({r, c});
    sheet.onEdit = recalcLandConditions;
    GridDef reference;
    reference.name = QStringLiteral("F1Book2");
    reference.rows = 52;
    reference.columns = 2;
    reference.columnCaptions = {QStringLiteral("Land Conditions"), QStringLiteral("C")};
    reference.widths = {26, 14};
    reference.visibleRows = 16;
    reference.numberedRows = false;  // a list to read, with blank rows between its groups
    for (const RunoffCoefficient& r : kRunoffCoefficients) {
      reference.cells.push_back({r.row, 1, textOf(r.conditions)});
      reference.cells.push_back({r.row, 2, textOf(r.c)});
    }
    w.layout.grids = {sheet, reference};

    // Each page's step.
    StepDef geometryStep{QStringLiteral("Command2")};
    for (int i = 0; i < 4; ++i) geometryStep.reads << keyOf(kGeometryKeys, i);
    geometryStep.calculate = calculateGeometry;
    geometryStep.results = {keyOf(kGeometryKeys, 4), keyOf(kGeometryKeys, 5)};
    StepDef roughnessStep{QStringLiteral("Command1")};
    roughnessStep.reads = {QStringLiteral("basic_roughness_coefficient"), QStringLiteral("modifier_irregularity"),
                           QStringLiteral("modifier_variations"), QStringLiteral("modifier_obstructions"),
                           QStringLiteral("modifier_vegetation")};
    roughnessStep.calculate = calculateRoughness;
    roughnessStep.results = {QStringLiteral("Label7"), QStringLiteral("straight_channel_subtotal"),
                             QStringLiteral("total_roughness_coefficient")};
    StepDef runoffStep{QStringLiteral("Command3")};
    runoffStep.calculate = calculateRunoff;
    runoffStep.results = {keyOf(kRunoffKeys, 0), keyOf(kRunoffKeys, 6), keyOf(kRunoffKeys, 7)};
    StepDef liningStep{QStringLiteral("Command4")};
    liningStep.calculate = designChannelLining;
    for (int i : {1, 6, 7, 8, 9, 11, 12}) liningStep.results << keyOf(kLiningKeys, i);
    w.steps.own = {geometryStep, roughnessStep, runoffStep, liningStep};

    w.hooks.afterLoad = afterLoad;

    // Save: the project's name and location, the required boxes of all
    // three pages, then one row in the English project file.
    w.save.enabled = true;
    w.save.requiredDetails = 2;
    for (int i = 0; i < 6; ++i) w.save.required << keyOf(kGeometryKeys, i);
    w.save.required << QStringLiteral("total_roughness_coefficient") << keyOf(kRunoffKeys, 6) << keyOf(kRunoffKeys, 7)
                    << keyOf(kLiningKeys, 11) << keyOf(kLiningKeys, 12);
    // The lists, the meander line, the sheet and the storm choice come before
    // the boxes' columns: the loader's picks of the lists write their boxes,
    // and the storm choice copies its peak runoff into the storm flow, before
    // the saved figures are written over them.
    auto listIndex = [&w](const char* column, const char* control) {
      w.save.columns.push_back(listIndexColumn(QLatin1String(column), QLatin1String(control)));
    };
    listIndex("cbo1_index", "Combo1");
    listIndex("cbo2_index", "Combo2");
    listIndex("cbo3_index", "Combo3");
    listIndex("cbo5_index", "Combo5");
    listIndex("cbo4_index", "Combo4");
    w.save.columns.push_back(textColumn(QStringLiteral("meander_ratio"), QStringLiteral("Label7")));
    static const char* const sheetColumns[] = {"land_conditions_%1", "c_%1", "a_%1", "ca_%1"};
    for (int r = 1; r <= kAreaRows; ++r)
      for (int c = (r == kAreaRows ? 2 : 1); c <= 4; ++c) {
        const QString column = QString::fromLatin1(sheetColumns[c - 1]).arg(r);
        const QString cell = QStringLiteral("%1(%2,%3)").arg(kSheet).arg(r).arg(c);
        w.save.columns.push_back(c == 1 ? textColumn(column, cell) : doubleColumn(column, cell, QStringLiteral("#,##0.00")));
      }
    SaveColumn storm{QStringLiteral("option_storm"), QStringLiteral("Option1"), SaveKind::OptionFlag, {},
                     {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 0}}};
    // A flag other than 0 or 1 leaves the choice as it is.
    storm.loadValue = [](Window& win, const QVariant& v) {
      bool ok = false;
      const int flag = v.toInt(&ok);
      if (ok && !v.isNull() && (flag == 0 || flag == 1)) {
        win.widget()->findChild<QRadioButton*>(flag == 1 ? QStringLiteral("Option1") : QStringLiteral("Option2"))->setChecked(true);
        stormChosen(win);
      }
      return true;
    };
    w.save.columns.push_back(storm);
    // The lining's list: its pick writes the lining's n, which the loader's
    // last step sets back to the saved figure.
    listIndex("cbo6_index", "Combo6");
    w.save.afterLoad = afterRestore;

    w.report.enabled = true;
    w.report.title = QStringLiteral("Flume Design - Rational Method");
    w.report.reference = QStringLiteral("Reference: FHWA-HEC 15");
    w.report.blocks = reportBlocks;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmFlumeDesign", &flumeDesignDef);

}  // namespace

}  // namespace quarvel::flume_design
