/*
 * Turns the short description of one load window, a BuriedPELoad, into the complete WindowDef and
 * supplies the helpers with which such a window's calculation reads its inputs and shows its
 * results. buriedPELoadDef gathers boxes, frames, labels, options and lists from one builder each,
 * then attaches the build and load hooks, the saving and the report. Boxes and calculation meet
 * through key strings: soilOf reads the keys boxesOf saves under, and showCommonResults writes the
 * keys markCommonResults assigned. Several lambdas keep a reference to the description, so it must
 * outlive the windows made from it.
 */
#include "calc/buried_pe/pe_load_window.hpp"

#include <QBoxLayout>
#include <QWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <iterator>
#include <utility>

#include "calc/buried_pe/reference_tables.hpp"
#include "frame/window_layout.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

// The boxes of these windows: Text1(i) captioned by Label2(i) up to the
// soil list, by Label2(i + 1) after it.
BoxDef peRow(int i, const QString& english, const QString& metric = {}) {
  // Label2(3) belongs to the soil list, so from box 3 on the caption's number is one higher than
  // the box's: Text1(2) goes with Label2(2), Text1(3) with Label2(4). reportBlocks and load repeat
  // this shift and must change with it.
  BoxDef b = input(i, english, metric);
  if (i >= 3) b.labelIndex = i + 1;
  return b;
}
QString peCaption(int i) { return indexed(QStringLiteral("Label2"), i); }

// Together with lastResultOf this gives the index range that a click of an earth-load method
// empties. Both need at least one result box, and the range covers all the results only while the
// boxes are listed in rising order.
int firstResultOf(const BuriedPELoad& k) { return k.resultBoxes.front().index; }

// The results every window shows after its own, in box order, with their
// keys, display masks and quantities: the load's pressure, Bd/Do, E'n/E',
// Fs, the deflection and the compressive stress (its Metric mask the
// window's).  The earth pressure, the first result, shows as the load's
// pressure.
struct CommonResult {
  // Written into the box by markCommonResults and used again by showCommonResults, so one table
  // keeps box and value together.
  const char* key;
  double CommonResults::*value;
  const char* mask;
  // Null leaves the box's own Metric mask untouched.
  const char* metricMask;
  Quantity quantity = Quantity::None;
};
constexpr CommonResult kEarthPressure{"earth_pressure", &CommonResults::earth_pressure, "#,##0.00", "#,##0.0",
                                      Quantity::Psf};
constexpr CommonResult kCommonTail[] = {
    {"load_pressure", &CommonResults::live_pressure, "#,##0.00", "#,##0.0", Quantity::Psf},
    {"bd_do", &CommonResults::bd_do, "#,##0.00", nullptr},
    {"en_e", &CommonResults::en_e, "#,##0.00", nullptr},
    {"soil_support_factor", &CommonResults::fs, "#,##0.00", nullptr},
    {"deflection_percent", &CommonResults::deflection_pct, "0.00", nullptr},
    {"compressive_stress", &CommonResults::stress, "#,###", nullptr, Quantity::DragPsi}};

// The keys and masks of the results every window shows.
void markCommonResults(std::vector<BoxDef>& results, const BuriedPELoad& k) {
  auto mark = [](BoxDef& b, const CommonResult& c) {
    b.key = QLatin1String(c.key);
    b.mask = QLatin1String(c.mask);
    if (c.metricMask) b.metricMask = QLatin1String(c.metricMask);
    b.quantity = c.quantity;
  };
  mark(results.front(), kEarthPressure);
  // The tail is matched by position from the end. With eight result boxes and six table entries
  // first is 2, so the second box keeps the key and mask its window gave it. At least seven boxes
  // are needed: with six the earth pressure's entry would be overwritten, and with fewer the
  // unsigned difference would wrap.
  const std::size_t first = results.size() - std::size(kCommonTail);
  for (std::size_t i = 0; i < std::size(kCommonTail); ++i) mark(results[first + i], kCommonTail[i]);
  results.back().metricMask = QLatin1String(k.metricStressMask);
}
int lastResultOf(const BuriedPELoad& k) { return k.resultBoxes.back().index; }
// Box 13 is free when no load box has taken it: load boxes starting at 14 leave a spare, those
// starting at 13 do not. boxesOf and load both ask here, so the box is hidden exactly when it was
// added as a spare.
bool hasSpare(const BuriedPELoad& k) { return k.loadBoxes.empty() || k.loadBoxes.front().index > 13; }

// The soil choice: its Ku' through "0.000"; for "Other" (or no choice) the
// box is emptied and given the focus for the user's own value.
void soilChoice(Window& win, int index) {
  // Zero stands for no value: an index outside the table, such as -1 for no choice, ends in the
  // same branch as an entry of 0.0.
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
ListDef referenceList(const char* name, const QStringList& items, const char* label, const QStringList& english,
                      const QStringList& metric) {
  // Each unit system needs one text per item, in the order of items; a list whose values have no
  // unit passes the same texts twice.
  ListDef l;
  l.name = QLatin1String(name);
  l.items = items;
  l.values = english;
  l.metricValues = metric;
  l.valueBox = QLatin1String(label);
  return l;
}

std::vector<ListDef> listsOf(const BuriedPELoad& k) {
  ListDef soil;
  soil.name = QStringLiteral("cboSoil");
  soil.items = kSoils;
  // The soil list needs a handler of its own because it writes into input box 3, which the
  // calculation reads, while the other lists only fill a label.
  soil.onPick = [](Window& win, int index, const QString&) { soilChoice(win, index); };
  std::vector<ListDef> lists = {
      soil, referenceList("cboPipeMaterial", kMaterials, "Label5", kStressEnglish, kStressMetric),
      referenceList("cboPipeSDR", kDrs, "Label10", kSafeDeflection, kSafeDeflection),
      referenceList("cboModulusOfElasticity", kDurations, "lblValue", kHdpeEnglish, kHdpeMetric),
      referenceList("cboModulusOfElasticity2", kDurations, "lblValue2", kMdpeEnglish, kMdpeMetric)};
  if (k.impactPanel) {
    lists.push_back(referenceList("cboDepth", kDepthsEnglish, "lblImpactFactorNumber", kImpactFactors, kImpactFactors));
    // The cover depths are listed in other units under Metric while the factors stay the same, so
    // the items of both systems must correspond one to one.
    lists.back().metricItems = kDepthsMetric;
  }
  return lists;
}

std::vector<BoxDef> boxesOf(const BuriedPELoad& k) {
  // Only the inputs are stored, in the units shown.
  std::vector<BoxDef> b = {
      peRow(0, "Unit Weight of Soil [lb/ft³]", "Unit Weight of Soil [kN/m³]")
          .saved(QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,##0.0")),
      peRow(1, k.heightEnglish, k.heightMetric).saved(QStringLiteral("soil_height"), QStringLiteral("###.0")),
      peRow(2, "Bd - Trench Width at Pipe Crown [ft]", "Bd - Trench Width at Pipe Crown [m]")
          .saved(QStringLiteral("trench_width"), QStringLiteral("#,###.0")),
      peRow(3, "Friction Force Coefficent Ku'")
          .saved(QStringLiteral("friction_force_coefficient"), QStringLiteral("#,##0.000")),
      peRow(4, k.soilModulusEnglish, k.soilModulusMetric)
          .saved(QStringLiteral("modulus_of_soil_reaction"), QLatin1String(k.soilModulusMask)),
      peRow(5, k.nativeModulusEnglish, k.nativeModulusMetric)
          .saved(QStringLiteral("native_modulus_of_soil"), QStringLiteral("0.0")),
      peRow(6, "Deflection Lag Factor (Typically 1.0 - 1.5)")
          .saved(QStringLiteral("deflection_lag_factor"), QStringLiteral("#,##0.0")),
      peRow(7, "Bedding Factor (Typically 0.1)").saved(QStringLiteral("bedding_factor"), QStringLiteral("#,##0.000")),
      peRow(8, "Do - PE Pipe Outside Diameter [in]", "Do - PE Pipe Outside Diameter [mm]")
          .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
      peRow(9, "PE Pipe DR or SDR").saved(QStringLiteral("sdr"), QStringLiteral("#,##0.0")),
      peRow(10, "PE Pipe Apparent Modulus of Elasticity [psi]", "PE Pipe Apparent Modulus of Elasticity [MPa]")
          .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0")),
      peRow(11, "Safe Deflection as % of Diameter [%]")
          .saved(QStringLiteral("safe_deflection"), QStringLiteral("#,##0.00")),
      peRow(12, "Allowable Compressive Stress [psi]", "Allowable Compressive Stress [kPa]")
          .saved(QStringLiteral("allowable_compressive_stress"), QStringLiteral("#,##0"))};
  // What the soil and pipe boxes hold: lb/ft³ | kN/m³, ft | m, psi | kPa
  // for the soil moduli and the allowable stress, in | mm, psi | MPa.
  for (const auto& [i, q] : {std::pair{0, Quantity::UnitWeight}, std::pair{1, Quantity::Feet},
                             std::pair{2, Quantity::Feet}, std::pair{4, Quantity::DragPsi},
                             std::pair{5, Quantity::DragPsi}, std::pair{8, Quantity::Inches},
                             std::pair{10, Quantity::Psi}, std::pair{12, Quantity::DragPsi}})
    b[static_cast<std::size_t>(i)].quantity = q;
  // Up to here the position in b equals the box index, which the subscripts above and below rely
  // on. The spare keeps to this by taking position 13; the load boxes are appended later, once no
  // subscript is needed any more.
  if (hasSpare(k)) b.push_back(peRow(13, k.spareCaption));
  b[3].defaultText = QStringLiteral("0.110");
  b[7].defaultText = QStringLiteral("0.1");
  for (BoxDef* d : {&b[11], &b[12]})
    *d = checkedOnly(*d, QStringLiteral("the safe deflection and the allowable compressive stress, which the user "
                                        "compares with the results"));
  // Boxes 0 to 7 are soil data, 8 to 12 and the spare are pipe data. The loop runs before the load
  // and result boxes are added, so it does not touch their frames.
  for (BoxDef& d : b) d.frame = d.index <= 7 ? QStringLiteral("Frame2") : QStringLiteral("Frame5");
  for (BoxDef d : k.loadBoxes) {
    d.labelIndex = d.index + 1;
    // Without a frame of their own the load boxes join the pipe data; framesOf adds Frame11 on the
    // same condition.
    d.frame = k.loadFrame ? QStringLiteral("Frame11") : QStringLiteral("Frame5");
    b.push_back(d);
  }
  std::vector<BoxDef> results = k.resultBoxes;
  markCommonResults(results, k);
  for (BoxDef d : results) {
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
  // FrameHDPE1 and Frame7 are described before Frame6, whose rows name them as contents. Both get
  // a row there, and the material options show one of them at a time.
  std::vector<FrameDef> f = {{q("FrameHDPE1"),
                              q("HDPE Typical Apparent Modulus of Elasticity: "),
                              {{q("lblDuration"), q("cboModulusOfElasticity"), q("lblValue")}}},
                             {q("Frame7"),
                              q("MDPE Typical Apparent Modulus of Elasticity: "),
                              {{q("lblDuration2"), q("cboModulusOfElasticity2"), q("lblValue2")}}},
                             {q("Frame6"),
                              q("Reference: ASTM F 1962 - 05; Table X1.1 "),
                              {{q("Option1"), q("Option2"), QString()}, {q("FrameHDPE1")}, {q("Frame7")}}},
                             {q("Frame3"),
                              q("Reference: Allowable Compressive Stress "),
                              {{q("Label3"), q("cboPipeMaterial")}, {q("Label4"), q("Label5"), q("Label6")}}},
                             {q("Frame4"),
                              q("Reference: Safe Deflection Limits for Pressurized Pipe"),
                              {{q("Label8"), q("cboPipeSDR")}, {q("Label9"), q("Label10"), q("Label11")}}}};
  if (k.impactPanel)
    f.push_back(
        {q(k.impactFrame),
         q("Reference: Typical Impact Factors for Paved Roads "),
         {{q("lblCoverDepth"), q("cboDepth")}, {q("lblImpactFactor"), q("lblImpactFactorNumber")}, {q("Label1")}}});
  f.push_back({q("Frame10"),
               q("Select Earth/Dead Load Calculation Method: "),
               {{q("Option3")}, {q("Option4")}, {q("Option5")}}});
  f.push_back({q("Frame2"), q(k.soilFrame), soil});
  f.push_back({q("Frame5"), q("Pipe Data: ")});
  if (k.loadFrame) f.push_back({q("Frame11"), q(k.loadFrame)});
  return f;
}

std::vector<LabelDef> labelsOf(const BuriedPELoad& k) {
  // Labels left with an empty caption here, such as Label10, get their text in load.
  auto l = [](const char* name, const char* caption = "") {
    return LabelDef{QLatin1String(name), QString::fromUtf8(caption)};
  };
  // The reference figures of the first items, per unit system.
  auto figure = [](const char* name, const char* english, const char* metric) {
    return LabelDef{.name = QLatin1String(name), .english = QString::fromUtf8(english), .metric = QString::fromUtf8(metric)};
  };
  std::vector<LabelDef> labels = {l("lblDuration"),
                                  figure("lblValue", "110,000 [psi]", "758.4 [MPa]"),
                                  l("lblDuration2"),
                                  figure("lblValue2", "87,000  [psi]", "599.8 [MPa]"),
                                  l("Label3", "For PE Pipe Material Designation Code:"),
                                  figure("Label4", "Allowable Compressive Stress at 73°F  =  ",
                                         "Allowable Compressive Stress at 22.8°C  =  "),
                                  figure("Label5", "800", "5516"),
                                  figure("Label6", "[psi]", "[kPa]"),
                                  l("Label8", "Pipe DR or SDR"),
                                  l("Label9"),
                                  l("Label10"),
                                  l("Label11", "[%]"),
                                  l("Label2(3)", "For Soil:")};
  if (k.impactPanel) {
    LabelDef depth = l("lblCoverDepth");
    depth.english = QStringLiteral("For Cover Depth [ft]");
    depth.metric = QStringLiteral("For Cover Depth [cm]");
    for (const LabelDef& d :
         {depth, l("lblImpactFactor", "Impact Factor ="), l("lblImpactFactorNumber"),
          l("Label1", "For unpaved roads, impact factor of 2.0 or higher may occur, depending on the road surface.")})
      labels.push_back(d);
    labels.back().wrapLines = 2;  // the note
  }
  if (k.impactIncluded) labels.push_back(l("Label1", "Note: Impact Factor Included."));
  return labels;
}

// The HDPE/MDPE reference of apparent moduli: two panels in one place, one
// shown at a time; a choice of material puts its list back on "Short-Term".
// A click of an earth-load method empties the results, also of the method
// already chosen.
std::vector<OptionDef> optionsOf(const BuriedPELoad& k) {
  // Returns one handler per material. Each click sets both panels, so exactly one is visible
  // whichever was shown before.
  auto material = [](bool hdpe) {
    return [hdpe](Window& win) {
      win.control(QStringLiteral("FrameHDPE1"))->setVisible(hdpe);
      win.control(QStringLiteral("Frame7"))->setVisible(!hdpe);
      QComboBox* list =
          win.combo(hdpe ? QStringLiteral("cboModulusOfElasticity") : QStringLiteral("cboModulusOfElasticity2"));
      list->setCurrentIndex(0);
      // setCurrentIndex does not emit activated, which Qt keeps for choices by the user. It is
      // emitted by hand so that whatever listens for a pick runs as well, even if index 0 was
      // already current.
      Q_EMIT list->activated(0);
    };
  };
  const int first = firstResultOf(k);
  const int last = lastResultOf(k);
  auto method = [first, last](Window& win) { win.emptyBoxes(first, last); };
  // HDPE and Prism Load carry the true flag, in step with load, which shows FrameHDPE1, and with
  // methodOf, which falls back to Prism.
  return {{QStringLiteral("Option1"), QStringLiteral("HDPE"), true, material(true)},
          {QStringLiteral("Option2"), QStringLiteral("MDPE"), false, material(false)},
          {QStringLiteral("Option3"), QStringLiteral("Prism Load"), true, method},
          {QStringLiteral("Option4"), QStringLiteral("Marston Load"), false, method},
          {QStringLiteral("Option5"), QStringLiteral("Combined Prism and Marston Load"), false, method}};
}

// Takes a widget out of the column it stood in and puts it into another.
void moveTo(Window& win, QBoxLayout* column, int at, QWidget* w) {
  // The layout holding the widget is not known, so every layout in the window is asked;
  // removeWidget does nothing where the widget is not found. The removal comes first, so at counts
  // the column's items without w.
  for (QLayout* l : win.widget()->findChildren<QLayout*>()) l->removeWidget(w);
  column->insertWidget(at, w);
}

// What the description's frames cannot say: the places in the window's
// three columns (the project block, the references and the method on the
// left; the soil, pipe and load frames in the input frame of the middle
// column; the figure, the results and Report, Save, Calculate on the right)
// and the blue captions of the references.
void build(Window& win, const BuriedPELoad& k) {
  const QString style = k.arialReferences ? QStringLiteral("color: blue; font-family: Arial; font-size: 9pt;")
                                          : QStringLiteral("color: blue;");
  QStringList left = {QStringLiteral("Frame6"), QStringLiteral("Frame3"), QStringLiteral("Frame4")};
  if (k.impactPanel) left << QLatin1String(k.impactFrame);
  // The selector names one frame and its title only, so a frame nested inside, such as FrameHDPE1
  // in Frame6, and the widgets it holds keep their own style.
  for (const QString& name : left)
    layout::styleOncePlaced(win.widget(), win.control(name), QStringLiteral("QGroupBox#%1::title { %2 }").arg(name, style));
  if (k.impactPanel && k.arialReferences) win.control(QStringLiteral("Label1"))->setStyleSheet(style);
  // Appended after the styling loop, so the method frame moves with the references but does not
  // get their blue title.
  if (!k.methodInInputs) left << QStringLiteral("Frame10");
  // Place 0 stays with the item already at the top of the column. With an impact panel and the
  // method on the left, the references take 1 to 4 and Frame10 takes 5.
  int at = 1;
  for (const QString& name : left) moveTo(win, win.leftColumn(), at++, win.control(name));

  auto* input = win.widget()->findChild<QGroupBox*>(win.def().layout.inputFrameName);
  QList<QList<QWidget*>> rows;
  // Frame10 is placed either here or through left, never both, because the two tests read the same
  // flag.
  if (k.methodInInputs) rows << QList<QWidget*>{win.control(QStringLiteral("Frame10"))};
  rows << QList<QWidget*>{win.control(QStringLiteral("Frame2"))}
       << QList<QWidget*>{win.control(QStringLiteral("Frame5"))};
  if (k.loadFrame) rows << QList<QWidget*>{win.control(QStringLiteral("Frame11"))};
  if (k.impactIncluded) rows << QList<QWidget*>{win.control(QStringLiteral("Label1"))};
  win.arrangeRows(input, rows);

  if (QWidget* figure = win.control(QStringLiteral("Image1"))) moveTo(win, win.rightColumn(), 0, figure);
  // indexOf gives -1 for a row that does not hold the button and 0 where it already stands first,
  // so the test finds just the row that needs the change. The loop ends after the move because a
  // widget stands in one layout.
  if (QWidget* report = win.control(QStringLiteral("Command3")))
    for (QBoxLayout* buttons : win.widget()->findChildren<QBoxLayout*>())
      if (buttons->indexOf(report) > 0) {
        buttons->removeWidget(report);
        buttons->insertWidget(0, report);
        break;
      }
}

// The reference captions of the first items and the deflection figure, as
// the load step writes them (the figures per unit system stand in the
// labels' descriptions); the spare box is hidden.
void load(Window& win, const BuriedPELoad& k) {
  win.setText(QStringLiteral("lblDuration"), QStringLiteral("Duration Time"));
  win.setText(QStringLiteral("lblDuration2"), QStringLiteral("Duration Time"));
  win.setText(QStringLiteral("Label9"), QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
  // A plain number without a unit, so it is the same in both systems and needs no pair of figures
  // in labelsOf.
  win.setText(QStringLiteral("Label10"), QStringLiteral("7.5"));
  if (k.impactPanel) {
    win.setText(QStringLiteral("lblImpactFactorNumber"), QStringLiteral("1.35"));
  }
  // Label2(14) is the caption of box 13 by the shift in peRow. Where a window uses box 13 for its
  // load, the test keeps both visible.
  if (hasSpare(k)) {
    win.box(13)->hide();
    win.label(14)->hide();
  }
  win.control(QStringLiteral("FrameHDPE1"))->show();
  win.control(QStringLiteral("Frame7"))->hide();
}

QList<ReportBlock> reportBlocks(const Window& win, const BuriedPELoad& k) {
  // Takes the caption as the window shows it at this moment, so the report agrees with the screen.
  // The shifted number holds for load and result boxes too: field 17 is printed with Label2(18).
  auto pair = [&win](int field) {
    return ReportPair{win.text(peCaption(field < 3 ? field : field + 1)), win.text(box(field))};
  };
  auto line = [](const QString& text) { return ReportPair::labelAlone(text); };
  QString method = QStringLiteral("Dead/Earth Load Calculation Method:");
  // A button that is missing or not checked adds nothing; the text of the checked one is appended
  // to the method line.
  for (const char* option : {"Option3", "Option4", "Option5"})
    if (auto* o = win.widget()->findChild<QRadioButton*>(QLatin1String(option)); o && o->isChecked())
      method += QLatin1Char(' ') + o->text();
  ReportBlock inputs{QStringLiteral("INPUT PARAMETERS:"), {line(method)}};
  ReportBlock soil{QStringLiteral("Soil Pipe Envelope Data:"), {}};
  for (int i = 0; i <= 2; ++i) soil.pairs << pair(i);
  // The soil list has a caption but no numbered box, so its choice is joined to the caption in one
  // line, placed before Ku' as in the window.
  soil.pairs << line(win.text(peCaption(3)) + QStringLiteral("  ") + win.text(QStringLiteral("cboSoil")));
  for (int i = 3; i <= 7; ++i) soil.pairs << pair(i);
  ReportBlock pipe{QStringLiteral("Pipe Data:"), {}};
  for (int i = 8; i <= 12; ++i) pipe.pairs << pair(i);
  ReportBlock loadBlock{QString::fromUtf8(k.loadHeading), {}};
  // The same test as in boxesOf, so each load box is printed under the heading of the frame it
  // stands in. The spare box 13 is not in loadBoxes and thus is not printed.
  for (const BoxDef& b : k.loadBoxes) (k.loadFrame ? loadBlock : pipe).pairs << pair(b.index);
  if (k.impactIncluded) pipe.pairs << ReportPair::remark(QStringLiteral("Note: Impact Factor Included"));
  // Every result is printed, the compressive stress included.
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (const BoxDef& b : k.resultBoxes) results.pairs << pair(b.index);
  if (!k.loadFrame) return {inputs, soil, pipe, results};
  return {inputs, soil, pipe, loadBlock, results};
}

const char* const kReferences =
    "Reference:\n1. Soil Engineering, Third Edition, Spangler M.G. and Handy R.L., Intext Educational "
    "\n2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc."
    "\n3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering "
    "Division, ASCE, Vol. 103, No GT 1, Howard A.K."
    "\n4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
    "Hartley J.D. and Duncan J.M., University of California, Berkeley";

}  // namespace

EarthLoadMethod methodOf(const Window& win) {
  auto checked = [&win](const char* option) {
    auto* o = win.widget()->findChild<QRadioButton*>(QLatin1String(option));
    return o && o->isChecked();
  };
  // Prism is the answer also when no button is checked or found, since a missing button counts as
  // not checked.
  return checked("Option5")   ? EarthLoadMethod::Combined
         : checked("Option4") ? EarthLoadMethod::Marston
                              : EarthLoadMethod::Prism;
}

SoilPipeInputs soilOf(const Inputs& in) {
  // The keys are those boxesOf saves the boxes under, and the two must change together. The safe
  // deflection and the allowable compressive stress are not passed on, as no formula takes them.
  return {.soil_weight = in["unit_weight_of_soil"],
          .cover = in["soil_height"],
          .trench_width = in["trench_width"],
          .ku = in["friction_force_coefficient"],
          .soil_modulus = in["modulus_of_soil_reaction"],
          .native_modulus = in["native_modulus_of_soil"],
          .lag_factor = in["deflection_lag_factor"],
          .bedding_factor = in["bedding_factor"],
          .outside_diameter = in["pipe_outside_diameter"],
          .dr = in["sdr"],
          .pipe_modulus = in["modulus_of_elasticity"]};
}

void showCommonResults(Outputs& out, const CommonResults& r) {
  out.set(QLatin1String(kEarthPressure.key), r.earth_pressure);
  // The member pointer in each entry picks the field to show. Results a window has of its own must
  // be set by its own calculation, as r_distance is.
  for (const CommonResult& c : kCommonTail) out.set(QLatin1String(c.key), r.*c.value);
}

WindowDef buriedPELoadDef(const BuriedPELoad& k) {
  WindowDef w;
  w.name = QLatin1String(k.name);
  w.caption = QString::fromUtf8(k.caption);
  w.revision = QStringLiteral(" (Revision: 12.0.0)");
  w.layout.topTwips = k.topTwips;
  w.layout.centred = k.centred;
  w.layout.projectLabels = QStringLiteral("Label7");
  w.layout.calculateButton = QStringLiteral("Command1");
  w.layout.saveButton = QStringLiteral("Command2");
  w.layout.reportButton = QStringLiteral("Command3");
  w.layout.tabOrder = k.tabOrder;
  w.layout.labelArray = QStringLiteral("Label2");
  numberedFrames(w, QStringLiteral("fraDeadLoad"), QStringLiteral("Frame9"));
  w.layout.inputFrame = QStringLiteral("Input Data: ");
  w.layout.resultFrame = QStringLiteral("Results: ");
  w.boxes = boxesOf(k);
  w.layout.frames = framesOf(k);
  w.layout.labels = labelsOf(k);
  w.layout.options = optionsOf(k);
  w.layout.lists = listsOf(k);
  // The HDPE/MDPE choice and the reference lists but the soil's only show
  // typical values in labels, for the user to type into his boxes: no
  // calculation reads them, so their change leaves the results standing.
  w.steps.notRead = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("cboModulusOfElasticity"),
                     QStringLiteral("cboModulusOfElasticity2"), QStringLiteral("cboPipeMaterial"),
                     QStringLiteral("cboPipeSDR")};
  if (k.impactPanel) w.steps.notRead << QStringLiteral("cboDepth");
  if (k.picture) w.layout.pictures.push_back(PictureDef{QStringLiteral("Image1"), k.picture});
  for (int i = 0; i <= 12; ++i) w.steps.readOrder.push_back(i);
  QStringList loadBoxes;
  for (const BoxDef& b : k.loadBoxes) loadBoxes << box(b.index);
  // The last readByFormula load boxes stay out of the read order: of three load boxes with a value
  // of 1, the first two are listed. The value must not exceed the number of load boxes, or the
  // unsigned difference wraps. All of them are still required for saving.
  const std::size_t read = k.loadBoxes.size() - static_cast<std::size_t>(k.readByFormula);
  for (std::size_t i = 0; i < read; ++i) w.steps.readOrder.push_back(k.loadBoxes[i].index);

  w.layout.middleColumn = {{w.layout.inputFrameName}};
  w.hooks.build = [&k](Window& win) { build(win, k); };
  // Only the load step and the loader write the date.
  w.layout.dateReadOnly = true;
  w.hooks.load = [&k](Window& win) { load(win, k); };
  w.steps.calculate = k.calculate;

  w.save.enabled = true;
  // Boxes 11 and 12 are required although soilOf does not read them; the spare box 13 is not.
  w.save.required = boxNames(0, 12) + loadBoxes;
  // The boxes' columns follow: the soil choice writes its Ku', which the
  // saved coefficient then replaces.
  w.save.columns = {
      SaveColumn{.name = QStringLiteral("option_dead_load"),
                 .control = {},
                 .kind = SaveKind::OptionFlag,
                 .loadMask = {},
                 .options = {{QStringLiteral("Option3"), 1}, {QStringLiteral("Option4"), 2}, {QStringLiteral("Option5"), 3}}},
      listIndexColumn(QStringLiteral("cbo_soil_index"), QStringLiteral("cboSoil"))};

  w.report.enabled = true;
  w.report.title = QString::fromUtf8(k.reportTitle);
  w.report.reference = k.references.isEmpty() ? QString::fromUtf8(kReferences) : k.references;
  w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
  // A function rather than finished blocks, because captions and values have to be read from the
  // window when the report is made.
  w.report.blocks = [&k](const Window& win) { return reportBlocks(win, k); };
  return w;
}

}  // namespace quarvel::buried_pe
