// The two bending windows of a pipe span: the bending stress and deflection
// of a span under its own weight for fixed ends, simple support and a
// cantilever (frmBendingStressAndDeflection), and the bending stress that
// fluid flowing around a pipe causes (frmBendingStress2).  Each is its
// description; the formulas are in span_bending_math and flow_bending_math.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <utility>

#include "calc/pipe_spans/flow_bending_math.hpp"
#include "calc/pipe_spans/span_bending_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::pipe_spans {

namespace {

const QString kReference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");

// --- Bending stress and deflection of a span ------------------------------

// The result groups: heading, then the stress and deflection boxes.
struct SupportGroup {
  const char* heading;
  int stressBox, deflectionBox;
};
constexpr SupportGroup kSupports[] = {
    {"FIXED ENDS SUPPORT:", 6, 7}, {"SIMPLE SUPPORT:", 8, 9}, {"CANTILEVER SUPPORT:", 10, 11}};

BoxDef withCaption(BoxDef b, int labelIndex) {
  b.labelIndex = labelIndex;
  return b;
}

// The results frame in three groups, each under its heading Label2(i).
void addSupportGroups(WindowDef& w) {
  QList<QStringList> rows;
  for (int g = 0; g < 3; ++g) {
    const QString heading = indexed("Label2", g);
    w.layout.labels.push_back({heading, QLatin1String(kSupports[g].heading)});
    rows << QStringList{heading} << QStringList{box(kSupports[g].stressBox)}
         << QStringList{box(kSupports[g].deflectionBox)};
  }
  w.layout.frames = {{w.layout.resultFrameName, {}, rows}};
}

void calculateSpan(Window&, const Inputs& in, Outputs& out) {
  const SpanBending r = spanBending(in["pipe_outside_diameter"], in["pipe_wall_thickness"], in["pipe_length"],
                                    in["modulus_of_elasticity"]);
  // The fixed-end stress is tested in psi: above 551.58056 MPa under Metric.
  if (!r.withinLimit)
    throw CalcMessage{QString(), QStringLiteral("Input data values out of range! Please check input data."), false,
                      Icon::Exclamation};
  const Units u = currentUnits();
  out.set(QStringLiteral("max_bending_stress_1"), r.fixedStress_psi);
  out.set(QStringLiteral("max_deflection_1"), deflectionShown(u, r.fixedDeflection_ft));
  out.set(QStringLiteral("max_bending_stress_2"), r.simpleStress_psi);
  out.set(QStringLiteral("max_deflection_2"), deflectionShown(u, r.simpleDeflection_ft));
  out.set(QStringLiteral("max_bending_stress_3"), r.cantileverStress_psi);
  out.set(QStringLiteral("max_deflection_3"), deflectionShown(u, r.cantileverDeflection_ft));
}

QList<ReportBlock> spanReport(const Window& win) {
  auto pair = [&win](int label, int box) { return ReportPair{win.label(label)->text(), win.box(box)->text()}; };
  ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {pair(0, 0), pair(1, 1), pair(2, 2), pair(11, 5)}};
  QList<ReportBlock> blocks{inputs, ReportBlock{QStringLiteral("RESULTS OF CALCULATION:"), {}}};
  for (const SupportGroup& g : kSupports) {
    ReportBlock b{QLatin1String(g.heading), {}};
    for (int box : {g.stressBox, g.deflectionBox})
      for (const BoxDef& d : win.def().boxes)
        if (d.index == box) b.pairs << pair(d.labelIndex, box);
    blocks << b;
  }
  return blocks;
}

const WindowDef& spanDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBendingStressAndDeflection");
    w.caption = QStringLiteral("Bending Stress & Deflection");
    w.layout.topTwips = 100;
    w.layout.inputFrame = QStringLiteral("Selected and Input Data: ");
    w.layout.resultFrame = QStringLiteral("Results:");
    const QString stress_en = QStringLiteral("Maximum Bending Stress [psi]");
    const QString stress_si = QStringLiteral("Maximum Bending Stress [MPa]");
    const QString deflection_en = QStringLiteral("Maximum Deflection [ft.]");
    const QString deflection_si = QStringLiteral("Maximum Deflection [mm]");
    const QString stressMask = QStringLiteral("#,###,###.0");
    const QString deflectionMask = QStringLiteral("###,##0.00");
    // The modulus of steel: 29,000,000 psi, or a Metric figure of its own.
    BoxDef modulus = withCaption(
        inputBox(5, QStringLiteral("Modulus of Elasticity [psi]"), QStringLiteral("Modulus of Elasticity [MPa]"),
                 fmt(29000000, "#,###,###"))
            .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0")),
        11);
    modulus.metricDefault = fmt(200000, "#,###,###");
    modulus.quantity = Quantity::Psi;
    // Boxes 3 and 4 (unit weights that take no part) are left out.
    const QString stressBack = QStringLiteral("#,##0");
    const QString deflectionBack = QStringLiteral("#,##0.00");
    w.boxes = {inputBox(0, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter[mm]"))
                   .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"))
                   .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")),
               inputBox(2, QStringLiteral("Pipe Length [ ft.]"), QStringLiteral("Pipe Length [m]"))
                   .saved(QStringLiteral("pipe_length"), QStringLiteral("0.00")),
               modulus,
               withCaption(resultBox(6, stress_en, stress_si, stressMask), 5)
                   .saved(QStringLiteral("max_bending_stress_1"), stressBack),
               withCaption(resultBox(7, deflection_en, deflection_si, deflectionMask), 6)
                   .saved(QStringLiteral("max_deflection_1"), deflectionBack),
               withCaption(resultBox(8, stress_en, stress_si, stressMask), 7)
                   .saved(QStringLiteral("max_bending_stress_2"), stressBack),
               withCaption(resultBox(9, deflection_en, deflection_si, deflectionMask), 9)
                   .saved(QStringLiteral("max_deflection_2"), deflectionBack),
               withCaption(resultBox(10, stress_en, stress_si, stressMask), 8)
                   .saved(QStringLiteral("max_bending_stress_3"), stressBack),
               withCaption(resultBox(11, deflection_en, deflection_si, deflectionMask), 10)
                   .saved(QStringLiteral("max_deflection_3"), deflectionBack)};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties: ");
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(1)");
    // No SMYS here: a grade pick changes no box.
    pipe.grades = SelectorBinding::Grades::Ignored;
    pipe.astmWallEnglish = QStringLiteral("Wall Thickness [in]");
    // API pipe empties the diameter and wall; ASTM pipe keeps them.
    pipe.afterEmptying = [](Window& win, bool api) {
      if (api) win.emptyBoxes(0, 1);
    };
    // What the boxes hold; the deflections are shown by deflectionShown.
    using Q = Quantity;
    for (const auto& [key, q] : {std::pair{"pipe_outside_diameter", Q::Inches}, {"pipe_wall_thickness", Q::Inches},
                                 {"pipe_length", Q::Feet}, {"max_bending_stress_1", Q::Psi},
                                 {"max_bending_stress_2", Q::Psi}, {"max_bending_stress_3", Q::Psi}})
      for (BoxDef& b : w.boxes)
        if (b.key == QLatin1String(key)) b.quantity = q;
    w.layout.selectors = {pipe};
    addSupportGroups(w);
    w.hooks.load = [](Window& win) { win.combo(QStringLiteral("APICombo2"))->setEditText(QString()); };
    w.steps.calculate = calculateSpan;

    w.save.enabled = true;
    w.save.required = QStringList{QStringLiteral("Text1(0)"), QStringLiteral("Text1(1)"), QStringLiteral("Text1(2)"),
                                  QStringLiteral("Text1(5)")} +
                      boxNames(6, 11);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Bending Stress and Deflection");
    w.report.reference = kReference;
    w.report.blocks = spanReport;
    return w;
  }();
  return def;
}

// --- Bending stress from flow around a pipe ---------------------------------

// A stress that rounds to 0 shows as nothing and is saved as 0.
void calculateFlow(Window& w, const Inputs& in, Outputs&) {
  const QString stress = QStringLiteral("bending_stress");
  w.setResult(stress, w.shownAs(stress, flowBendingStress_psi(in["unit_weight_of_fluid"], in["pipe_outside_diameter"],
                                                              in["pipe_inside_diameter"], in["velocity_of_fluid"],
                                                              in["length_of_pipe"])));
}

const WindowDef& flowDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBendingStress2");
    w.caption = QStringLiteral("Bending Stress in Pipe Caused by Fluid Flow Around Pipe");
    w.layout.topTwips = 200;
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Result: ");
    w.boxes = {inputBox(0, QStringLiteral("Unit Weight of Fluid ( Default Water ) [lb/ft\u00B3]"),
                        QStringLiteral("Unit Weight of Fluid ( Default Water ) [kN/m\u00B3]"), fmt(62.4, "#,##0.0"))
                   .saved(QStringLiteral("unit_weight_of_fluid"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]"))
                   .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
               inputBox(2, QStringLiteral("Pipe Inside Diameter [in.]"), QStringLiteral("Pipe Inside Diameter [mm]"))
                   .saved(QStringLiteral("pipe_inside_diameter"), QStringLiteral("0.000")),
               inputBox(3, QStringLiteral("Velocity of Fluid [ft./sec.]"), QStringLiteral("Velocity of Fluid [m/sec.]"))
                   .saved(QStringLiteral("velocity_of_fluid"), QStringLiteral("#,##0.00")),
               inputBox(4, QStringLiteral("Length of Pipe [ft.]"), QStringLiteral("Length of Pipe [m]"))
                   .saved(QStringLiteral("length_of_pipe"), QStringLiteral("#,##0.0")),
               resultBox(5, QStringLiteral("Bending Stress [psi]"), QStringLiteral("Bending Stress [MPa]"),
                         QStringLiteral("#,###,###"))
                   .saved(QStringLiteral("bending_stress"), QStringLiteral("#,##0"))};
    // Water: 62.4 lb/ft³, or 9.81 kN/m³.
    w.boxes[0].metricDefault = fmt(9.81, "#,##0.00");
    // What the boxes hold; the velocity converts as a length, ft to m.
    using Q = Quantity;
    const Q held[] = {Q::UnitWeight, Q::Inches, Q::Inches, Q::Feet, Q::Feet, Q::Psi};
    for (std::size_t i = 0; i < std::size(held); ++i) w.boxes[i].quantity = held[i];
    // The selector fills the two diameters: the outside diameter of a size,
    // and the inside diameter the tables list for an API wall, or the
    // outside diameter less twice an ASTM wall.  The grades take no part.
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties: ");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.idBox = QStringLiteral("Text1(2)");
    pipe.listedInsideDiameter = true;
    pipe.grades = SelectorBinding::Grades::Hidden;
    w.layout.selectors = {pipe};
    w.steps.calculate = calculateFlow;

    w.save.enabled = true;
    w.save.required = boxNames(0, 5);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Bending Stress in Pipe Caused by Fluid Flow Around Pipe");
    w.report.reference = kReference;
    w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
    return w;
  }();
  return def;
}

const CalcWindowRegistration regSpan("frmBendingStressAndDeflection", &spanDef);
const CalcWindowRegistration regFlow("frmBendingStress2", &flowDef);

}  // namespace

}  // namespace quarvel::pipe_spans
