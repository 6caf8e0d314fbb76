// The API 1104 Appendix A Option 2 weld imperfection assessment: two tab
// pages, the inputs with this window's copy of the steel pipe selector on
// the first, and on the second the envelope of acceptable imperfections as
// a grid and two graphs, the Lr cut-off, Save, Report and Print Graphs.
// The RESULTS page can be reached only directly after a Calculate.  The
// search is in weld_imperfection_math.

#include <QLineEdit>
#include <QTableWidget>

#include "calc/corrosion/weld_imperfection_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::corrosion {

namespace {

// One name ties together the widget lookup, the GridDef, the place on the results page and the
// cell names built in calculateLimits(), so it is kept in a single constant.
const QString kGrid = QStringLiteral("MSFlexGrid1");

QList<QPointF> pointsOf(const std::vector<std::pair<float, float>>& points) {
  QList<QPointF> list;
  // The order of the points is kept, since a chart line joins them in sequence. Widening float to
  // the coordinate type of QPointF loses nothing, and an empty vector gives an empty list.
  for (const auto& [x, y] : points) list << QPointF(x, y);
  return list;
}

// The search, shown row by row in the grid (inches with three decimals, or
// millimetres with two), the cut-off and the two graphs.  Inputs that leave
// the search undefined empty the grid as well as the cut-off and graphs.
void calculateLimits(Window& w, const Inputs& in, Outputs& out) {
  // Fetched before the try block because the handler needs the grid as well.
  QTableWidget* grid = w.grid(kGrid);
  WeldImperfectionResult r;
  try {
    // The designated initialisers pair each key with its field by name, which guards against
    // swapping two of the seven doubles. C++ requires them in the order in which the struct
    // declares its fields, so reordering the struct means reordering this list.
    WeldImperfectionLimits(weldInputsFromBoxes({.poisson = in["poissons_ratio"],
                                                .modulus = in["youngs_modulus"],
                                                .od = in["pipe_od"],
                                                .wall = in["pipe_wall_thickness"],
                                                .smys = in["SMYS"],
                                                .ctod = in["ctod"],
                                                .stress = in["applied_stress"]}),
                           r);
  } catch (const DomainError&) {
    // Lr cut-off and graphs are listed in the step's results, but the grid is not, so its old rows
    // have to be removed here. The bare throw then passes the same exception on; without it the
    // code below would go on to show a result the search never completed.
    grid->setRowCount(0);
    throw;
  }
  // The rows must exist before setItem() can fill them. When a new search finds fewer rows than
  // the last, say 12 after 20, this also deletes the surplus rows with their items, while the
  // first 12 keep theirs.
  grid->setRowCount(r.count);
  for (int i = 0; i < r.count; ++i) {
    const ImperfectionGridRow row = gridRowOf(r.rows[static_cast<std::size_t>(i)]);
    // The order must match the column captions of the GridDef: height, half length, corrected half
    // length.
    const double cells[] = {row.a, row.c, row.cCorrected};
    for (int column = 0; column < 3; ++column) {
      // Items left from an earlier Calculate are reused; only cells of newly added rows are empty
      // here. The grid takes ownership of an item through setItem(), so it is not deleted in this
      // code. The editable flag is cleared so that the user cannot overtype a result.
      if (!grid->item(i, column)) {
        auto* item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid->setItem(i, column, item);
      }
      // Cell names count from one while the loops count from zero: the first row and last column,
      // i = 0 and column = 2, become MSFlexGrid1(1,3).
      const QString cell = QStringLiteral("%1(%2,%3)").arg(kGrid).arg(i + 1).arg(column + 1);
      out.set(cell, cells[column]);
    }
  }
  out.set(QStringLiteral("lr_cutoff"), r.lrMax);
  const WeldChartPoints p = weldChartPoints(r);
  // Chart and series names must match the ChartDef entries in api1104Def() exactly. Graph2 has a
  // single unnamed series, hence the empty string there as well.
  out.setSeries(QStringLiteral("Graph1"), QStringLiteral("Not Corrected"), pointsOf(p.notCorrected));
  out.setSeries(QStringLiteral("Graph1"), QStringLiteral("Corrected with 1.5 Safety Factor"), pointsOf(p.corrected));
  out.setSeries(QStringLiteral("Graph2"), QString(), pointsOf(p.assessment));
}

// The grid of the imperfections starts without rows.
void afterLoad(Window& w) {
  QTableWidget* grid = w.grid(kGrid);
  grid->setRowCount(0);
}

const WindowDef& api1104Def() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmAPI_1104");
    w.caption = QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment");
    w.revision = QStringLiteral(" (Revision: 13.0.0)");
    w.layout.topTwips = 0;
    w.layout.projectLabels = QStringLiteral("Label7");
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    // Builds one of the seven numbered boxes, Text1(0) to Text1(6), and assigns its frame. The
    // frame name has to agree with the frame that lists the box in w.layout.frames further down.
    auto box = [](int i, const char* english, const char* metric, const char* frame) {
      BoxDef b = inputBox(i, QString::fromUtf8(english), QString::fromUtf8(metric));
      b.frame = QLatin1String(frame);
      return b;
    };
    // The position in this list matters: the loops that assign quantities below address the boxes
    // by index, so a box inserted in the middle would shift the units of those after it.
    w.boxes = {box(0, "Nominal Pipe Size", "Nominal Pipe Size", "Frame1")
                   .savedText(QStringLiteral("nomimal_pipe_size")),
               box(1, "Nominal Outside Diameter [in.]", "Nominal Outside Diameter [mm]", "Frame1")
                   .saved(QStringLiteral("pipe_od"), QStringLiteral("#,##0.0")),
               box(2, "Nominal Wall Thickness [in.]", "Nominal Wall Thickness [mm]", "Frame1")
                   .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")),
               box(3, "Grade", "Grade", "Frame1").savedText(QStringLiteral("Grade")),
               box(4, "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]", "Frame1")
                   .saved(QStringLiteral("SMYS"), QStringLiteral("#,##0.0")),
               box(5, "Minimum CTOD Toughness [in.]", "Minimum CTOD Toughness [mm]", "Frame2")
                   .saved(QStringLiteral("ctod"), QStringLiteral("#,##0.0000")),
               box(6, "Applied Stress[psi]", "Applied Stress[MPa]", "Frame2")
                   .saved(QStringLiteral("applied_stress"), QStringLiteral("#,##0.000"))};
    BoxDef poisson = inputBox(QStringLiteral("Text2"), QStringLiteral("Poisson's Ratio"),
                              QStringLiteral("Poisson's Ratio"), QStringLiteral("0.30"))
                         .keyed(QStringLiteral("poissons_ratio"));
    poisson.label = QStringLiteral("Label4(0)");
    poisson.frame = QStringLiteral("Frame3");
    // Poisson's ratio, the modulus and the cut-off do not select their text
    // on focus.
    poisson.selectAll = false;
    // The report documents the seven pipe and operational boxes only.
    poisson.reported = false;
    BoxDef modulus = inputBox(QStringLiteral("Text3"), QStringLiteral("Young's Modulus of Elasticity [psi]"),
                              QStringLiteral("Young's Modulus of Elasticity [MPa]"))
                         .keyed(QStringLiteral("youngs_modulus"));
    // The two defaults are rounded values and not exact conversions of each other: 207,000 MPa is
    // about 30,023,000 psi. An assessment with the default modulus can therefore differ slightly
    // between English and Metric units.
    modulus.defaultText = QStringLiteral("30,070,000");
    modulus.metricDefault = QStringLiteral("207,000");
    modulus.label = QStringLiteral("Label5");
    modulus.frame = QStringLiteral("Frame3");
    modulus.selectAll = false;
    modulus.reported = false;
    // The captions are empty because Label8, placed beside this box in Frame5, carries the text.
    // The cut-off is a ratio, so it receives no quantity and reads the same in both unit systems.
    BoxDef cutoff = resultBox(QStringLiteral("Text4"), QString(), QString(), QStringLiteral("#,##0.000"))
                        .keyed(QStringLiteral("lr_cutoff"));
    cutoff.frame = QStringLiteral("Frame5");
    cutoff.selectAll = false;
    cutoff.reported = false;
    // Appended after the seven pipe boxes, these take the indexes 7, 8 and 9. The number 8 in the
    // second loop below is therefore the modulus.
    w.boxes.insert(w.boxes.end(), {poisson, modulus, cutoff});
    // The search works in psi and inches; under Metric the boxes hold MPa and mm.
    for (const int i : {1, 2, 5}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Inches;
    // Yield strength, applied stress and modulus must all arrive in psi, or their ratios in the
    // search would mix units. Poisson's ratio at index 7 has no unit and is left out.
    for (const int i : {4, 6, 8}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Psi;

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Properties: ");
    pipe.sizeBox = QStringLiteral("Text1(0)");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.gradeBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    // Toughness and applied stress, Text1(5) and Text1(6), are not in this list, so a change of
    // the pipe standard does not clear them.
    pipe.emptiedOnStandard = boxNames(0, 4);
    pipe.lists = SelectorBinding::Lists::PickedSizeAndWall;
    // The ASTM grade names need a grade box wider than the other boxes, in
    // the proportion 2055 to 855.
    pipe.afterEmptying = [](Window& win, bool api) {
      // The multiplication has to come first in this integer arithmetic: 110 * 2055 / 855 is 264,
      // while 2055 / 855 taken alone would truncate to 2 and give 220. The box is looked up by its
      // key, Grade, and not by its control name Text1(3).
      win.lineEdit(QStringLiteral("Grade"))->setMinimumWidth(api ? 110 : 110 * 2055 / 855);
    };
    w.layout.selectors = {pipe};

    QList<QStringList> pipeRows, toughnessRows;
    // Each box gets a row of its own, and the split at index 4 repeats the Frame1 and Frame2
    // assignment made when the boxes were built.
    for (int i = 0; i <= 4; ++i) pipeRows << QStringList{indexed("Text1", i)};
    for (int i = 5; i <= 6; ++i) toughnessRows << QStringList{indexed("Text1", i)};
    w.layout.frames = {{QStringLiteral("Frame1"), QStringLiteral("Pipe and Operational Data: "), pipeRows},
                       {QStringLiteral("Frame2"), QString(), toughnessRows},
                       {QStringLiteral("Frame3"), QString(), {{QStringLiteral("Text2")}, {QStringLiteral("Text3")}}, true},
                       {QStringLiteral("Frame5"), QString(), {{QStringLiteral("Label8"), QStringLiteral("Text4")}}, true}};
    w.layout.labels = {{.name = QStringLiteral("Label2"),
                        .english = QStringLiteral(" a - Imperfection Height [in.]"),
                        .metric = QStringLiteral(" a - Imperfection Height [mm]")},
                       {.name = QStringLiteral("Label3"),
                        .english = QStringLiteral(" c - Imperfection Half Length [in.]"),
                        .metric = QStringLiteral(" c - Imperfection Half Length [mm]")},
                       {.name = QStringLiteral("Label6"),
                        .english = QStringLiteral(
                            " c - Corrected: Imperfection Half Length Corrected with 1.5 Factor of Safety [in.]"),
                        .metric = QStringLiteral(
                            " c - Corrected: Imperfection Half Length Corrected with 1.5 Factor of Safety [mm]")},
                       {QStringLiteral("Label8"), QStringLiteral("Lr-cutoff: Cutoff Stress Ratio")}};
    GridDef grid;
    grid.name = kGrid;
    grid.columns = 3;
    grid.columnCaptions = {QStringLiteral(" a [in.]"), QStringLiteral(" c [in.]"), QStringLiteral(" c - Corrected [in.]")};
    grid.metricColumnCaptions = {QStringLiteral(" a [mm]"), QStringLiteral(" c [mm]"),
                                 QStringLiteral(" c - Corrected [mm]")};
    grid.widths = {10, 10, 16};
    // Inches with three decimals, or millimetres with two.
    grid.masks = {QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("0.000")};
    grid.metricMasks = {QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")};
    // All three columns are lengths. calculateLimits() sets them in inches, and this marking,
    // together with the metric masks and captions, is what the frame has for showing millimetres.
    grid.quantities = {Quantity::Inches, Quantity::Inches, Quantity::Inches};
    grid.visibleRows = 11;
    grid.numberedRows = false;
    w.layout.grids = {grid};
    // The two limits in red and blue under their legend; the assessment
    // curve in black.
    ChartDef limits{.name = QStringLiteral("Graph1"),
                    .title = QStringLiteral("API 1104 - Appendix A - Option 2"),
                    .xTitle = QStringLiteral("Allowable Length/Pipe Cicumference"),
                    .yTitle = QStringLiteral("Alowable Height/Pipe Wall Thickness"),
                    .series = {QStringLiteral("Not Corrected"), QStringLiteral("Corrected with 1.5 Safety Factor")},
                    .width = 497,
                    .height = 273};
    // Pens go by position in the series list: red belongs to the uncorrected limit and blue to the
    // one with the safety factor. Reordering one list without the other would swap the meaning of
    // the colours.
    limits.pens = {QPen(QColor(255, 0, 0), 2), QPen(QColor(0, 0, 255), 2)};
    ChartDef assessment{.name = QStringLiteral("Graph2"),
                        .title = QStringLiteral("API 1104 - Appendix A - Option 2 FAD/FAC"),
                        .xTitle = QStringLiteral("Lr - Stress Ratio"),
                        .yTitle = QStringLiteral("Kr - Toughness Ratio"),
                        .series = {QString()},
                        .width = 497,
                        .height = 265};
    assessment.pens = {QPen(QColor(0, 0, 0), 2)};
    // The only series has an empty name, so a legend would have nothing to show.
    assessment.legend = false;
    w.layout.charts = {limits, assessment};
    w.layout.buttons = {{QStringLiteral("Command4"), QStringLiteral("Print Graphs"), [](Window& win) {
                    win.printChart(QStringLiteral("Graph1"));
                    win.printChart(QStringLiteral("Graph2"));
                  }}};
    // Page order is used by number elsewhere: the onShow hook below closes tab 1 and the Calculate
    // step opens page 1, so both must change if a page is added in front. Save and Report stand on
    // the results page beside Print Graphs, which keeps them out of reach while that page is
    // closed.
    w.layout.pages = {{QString(34, QLatin1Char(' ')) + QStringLiteral("INPUT VARIABLES") + QString(26, QLatin1Char(' ')),
                       {{QStringLiteral("frmProject"), QStringLiteral("frmSelectPipe"), QStringLiteral("Frame3")},
                        {QStringLiteral("Frame1"), QStringLiteral("Frame2")}},
                       {QStringLiteral("Command3")}},
                      {QString(34, QLatin1Char(' ')) + QStringLiteral("RESULTS") + QString(42, QLatin1Char(' ')),
                       {{QStringLiteral("Graph1"), QStringLiteral("Graph2")},
                        {kGrid, QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label6"),
                         QStringLiteral("Frame5")}},
                       {QStringLiteral("Command4"), QStringLiteral("Command2"), QStringLiteral("Command1")},
                       false}};
    // Showing the input page closes the way to the results until the next
    // Calculate.
    w.layout.pages[0].onShow = [](Window& win, int) {
      // Since going back to the inputs closes tab 1, the user cannot edit a value and then look
      // at, save or report results that belong to the earlier inputs.
      win.tabs()->setTabEnabled(1, false);
      return true;
    };
    // Calculate reads Poisson's ratio and the modulus before the pipe boxes;
    // the size and grade texts are not read.
    StepDef calculate{QStringLiteral("Command3")};
    // These are the seven keys that calculateLimits() looks up, so a new input to the search has
    // to be added in both places.
    calculate.reads = {QStringLiteral("poissons_ratio"), QStringLiteral("youngs_modulus"),
                       QStringLiteral("pipe_od"),        QStringLiteral("pipe_wall_thickness"),
                       QStringLiteral("SMYS"),           QStringLiteral("ctod"),
                       QStringLiteral("applied_stress")};
    calculate.calculate = calculateLimits;
    // The grid is absent from this list, which is why calculateLimits() empties it itself on a
    // DomainError.
    calculate.results = {QStringLiteral("lr_cutoff"), QStringLiteral("Graph1"), QStringLiteral("Graph2")};
    calculate.opensPage = 1;
    w.steps.own = {calculate};
    w.hooks.afterLoad = afterLoad;

    w.save.enabled = true;
    w.save.calculationRefusal = RefusalView::Stays;
    // Covers the pipe and operational boxes; Poisson's ratio, the modulus and the cut-off are not
    // among the boxes required for saving.
    w.save.required = boxNames(0, 6);

    w.report.enabled = true;
    w.report.title = QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment");
    w.report.reference = QStringLiteral("Reference: API 1104 Appendix A Option 2, July 2007");
    w.report.revisionLabel = QStringLiteral("Revision: 13.0.0");
    return w;
  }();
  return def;
}

// The name must equal w.name above. The function is passed by address, and its static local builds
// the definition once, on the first call.
const CalcWindowRegistration reg("frmAPI_1104", &api1104Def);

}  // namespace

}  // namespace quarvel::corrosion
