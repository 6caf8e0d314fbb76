// The reinforcement of a welded branch connection (frmReinforcementLiquid):
// a wizard of four pages - the design conditions, the header pipe, the
// branch pipe, and the summary with the added area A3, the results and the
// Save, Report and Calculate buttons.  Each change of page checks the page
// before the one arrived at and copies the accepted inputs into the summary,
// which Calculate reads.  The checks and the area replacement are in
// branch_reinforcement_math.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <memory>
#include <utility>

#include "calc/branch_reinforcement/branch_reinforcement_math.hpp"
#include "calc/branch_reinforcement/reinforcement_sketch.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/weld_joint_factor_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/factor_lists.hpp"
#include "frame/window_text.hpp"

namespace quarvel::branch_reinforcement {

namespace {

const QString kSq = QStringLiteral("\u00B2");
const QString kDot = QStringLiteral("\u00B7");

QString boxName(int i) { return QStringLiteral("Text1(%1)").arg(i); }

// What each of the 32 boxes holds: the pressure typed on the first page,
// the selected values of pages 1 to 3 (by their save columns), their copies
// in the summary of page 4, the added area A3 and the results.
constexpr const char* kKeys[32] = {"typed_internal_pressure",
                                   "internal_pressure",
                                   "design_factor",
                                   "m_reinforcement",
                                   "d_of_opening",
                                   "header_outside_diameter",
                                   "header_smys",
                                   "header_wall_thickness",
                                   "header_joint_factor",
                                   "branch_outside_diameter",
                                   "branch_smys",
                                   "branch_wall_thickness",
                                   "branch_joint_factor",
                                   "summary_internal_pressure",
                                   "summary_design_factor",
                                   "summary_header_outside_diameter",
                                   "summary_header_smys",
                                   "summary_header_wall_thickness",
                                   "summary_header_joint_factor",
                                   "summary_m_reinforcement",
                                   "summary_d_of_opening",
                                   "summary_branch_outside_diameter",
                                   "summary_branch_smys",
                                   "summary_branch_wall_thickness",
                                   "summary_branch_joint_factor",
                                   "A3",
                                   "TH",
                                   "Tb",
                                   "A1",
                                   "A2",
                                   "AR",
                                   "Aa"};
QString keyOf(int box) { return QLatin1String(kKeys[box]); }
std::optional<double> numberIn(Window& w, const char* key) { return w.number(QLatin1String(key)); }

// The captions of the 32 boxes; a summary box repeats the caption of the
// box it copies, but for the Metric opening length of box 20.
struct Caption {
  QString english, metric;
};
std::vector<Caption> captions() {
  std::vector<Caption> c(32);
  c[0] = c[1] = {QStringLiteral("Internal Pressure [psig]"), QStringLiteral("Internal Pressure [MPa]")};
  c[2] = {QStringLiteral("F - Design Factor"), QStringLiteral("F - Design Factor")};
  c[3] = {QStringLiteral("M - Thickness of Added Reinforcement [in.]"),
          QStringLiteral("M - Thickness of Added Reinforcement [mm]")};
  c[4] = {QStringLiteral("d - Length of Opening in the Header Wall [in.]"),
          QStringLiteral("d - Length of Opening in the Header Wall [mm]")};
  c[5] = {QStringLiteral("Nominal Outside Diameter of the Header [in.]"),
          QStringLiteral("Nominal Outside Diameter of the Header [mm]")};
  c[6] = {QStringLiteral("SMYS of the Header [psi]"), QStringLiteral("SMYS of the Header [MPa]")};
  c[7] = {QStringLiteral("Th - Nominal Wall Thickness of the Header [in.]"),
          QStringLiteral("Th - Nominal Wall Thickness of the Header [mm]")};
  c[8] = {QStringLiteral("Weld Joint Factor of the Header "), QStringLiteral("Weld Joint Factor of the Header ")};
  c[9] = {QStringLiteral("Nominal Outside Diameter of the Branch [in.]"),
          QStringLiteral("Nominal Outside Diameter of the Branch [mm]")};
  c[10] = {QStringLiteral("SMYS of the Branch [psi]"), QStringLiteral("SMYS of the Branch [MPa]")};
  c[11] = {QStringLiteral("Tb - Nominal Wall Thickness of the Branch [in.]"),
           QStringLiteral("Tb - Nominal Wall Thickness of the Branch [mm]")};
  c[12] = {QStringLiteral("Weld Joint Factor of the Branch "), QStringLiteral("Weld Joint Factor of the Branch ")};
  const int copies[] = {1, 2, 5, 6, 7, 8, 3, 4, 9, 10, 11, 12};  // boxes 13 to 24
  for (int i = 0; i < 12; ++i) c[static_cast<std::size_t>(13 + i)] = c[static_cast<std::size_t>(copies[i])];
  c[20].metric = QStringLiteral("d - Length of Opening in the Header Wall [mm.]");
  c[25] = {QStringLiteral("A3 - Summation of Area of all Added Reinforcement [in") + kSq + QStringLiteral("]"),
           QStringLiteral("A3 - Summation of Area of all Added Reinforcement [mm") + kSq + QStringLiteral("]")};
  c[26] = {QStringLiteral("th - Design Wall Thickness of the Header [in.]"),
           QStringLiteral("th - Design Wall Thickness of the Header [mm]")};
  c[27] = {QStringLiteral("tb - Design Wall Thickness of the Branch [in.]"),
           QStringLiteral("tb - Design Wall Thickness of the Branch [mm]")};
  c[28] = {QStringLiteral("A1 [in") + kSq + QStringLiteral("] = "), QStringLiteral("A1 [mm") + kSq + QStringLiteral("] = ")};
  c[29] = {QStringLiteral("A2 [in") + kSq + QStringLiteral("] = "), QStringLiteral("A2 [mm") + kSq + QStringLiteral("] = ")};
  c[30] = {QStringLiteral("AR - Required Reinforcement Area   AR = d") + kDot + QStringLiteral("th [in") + kSq + QStringLiteral("]"),
           QStringLiteral("AR - Required Reinforcement Area   AR = d") + kDot + QStringLiteral("th [mm") + kSq + QStringLiteral("]")};
  c[31] = {QStringLiteral("Aa - Available Reinforcement Area   Aa = A1 + A2 + A3 [in") + kSq + QStringLiteral("]"),
           QStringLiteral("Aa - Available Reinforcement Area   Aa = A1 + A2 + A3 [mm") + kSq + QStringLiteral("]")};
  return c;
}

// The summary box of page 4 and the box of pages 1 to 3 it copies.
constexpr std::pair<int, int> kSummary[] = {{13, 1}, {14, 2}, {15, 5}, {16, 6}, {17, 7}, {18, 8},
                                            {19, 3}, {20, 4}, {21, 9}, {22, 10}, {23, 11}, {24, 12}};

// The values the page checks and Calculate share while the window is open:
// the window's state.
Connection& working(Window& w) { return w.state<Connection>(); }

// --- The wizard's page checks ----------------------------------------------------

// Runs when a page comes to the front: the checks of the page before it; at
// a failure the warning, the failed page again and the focus in the failed
// box, the change refused; when all pass, the summary copy.
bool arrive(Window& w, int index) {
  PageBoxes boxes;
  for (int i = 0; i <= 12; ++i) boxes[static_cast<std::size_t>(i)] = numberIn(w, kKeys[i]);
  const std::optional<PageFailure> f = checkOnArrival(index + 1, currentUnits(), boxes, working(w));
  if (f) {
    if (f->beep) beep();
    showMessage(kAppTitle, QString::fromStdString(f->message), Icon::Exclamation);
    w.tabs()->setCurrentIndex(f->backPage - 1);
    if (f->focusBox >= 0) w.box(f->focusBox)->setFocus();
    return false;
  }
  for (const auto& [summary, source] : kSummary) w.copyBox(keyOf(source), keyOf(summary));
  return true;
}

// --- Calculate ---------------------------------------------------------------------

// The walls as shown.
QString thinWallMessage(bool header, double nominal, double design) {
  const QString pipe = header ? QStringLiteral("header") : QStringLiteral("branch");
  const QString nominalName = header ? QStringLiteral("Th") : QStringLiteral("Tb");
  const QString designName = header ? QStringLiteral("th") : QStringLiteral("tb");
  return QStringLiteral("Nominal wall thickness of the %1 %2 = ").arg(pipe, nominalName) + fmt(nominal, "#,##0.000") +
         QStringLiteral(" is smaller then calculated design wall thickness of the %1 %2 = ").arg(pipe, designName) +
         fmt(design, "#,##0.000") + QStringLiteral(" ! Please, check the values and make neccessary changes. ");
}

// The result boxes and the results they show.
constexpr std::pair<const char*, double ShownReplacement::*> kResults[] = {
    {"TH", &ShownReplacement::th}, {"Tb", &ShownReplacement::tb}, {"A1", &ShownReplacement::a1},
    {"A2", &ShownReplacement::a2}, {"AR", &ShownReplacement::ar}, {"Aa", &ShownReplacement::aa}};

// Calculate, the step of page 4.  A value that is not a finite number - a
// summary box or the design factor without a number, a design factor of 0 -
// raises DomainError: the out-of-range message, the results emptied.
void calculate(Window& w, const Inputs&, Outputs&) {
  const Units u = currentUnits();
  // The summary and the design factor are read only once they hold numbers:
  // a page skipped or a summary box typed over leaves none to compute with.
  auto summary = [&w](const char* key) {
    const std::optional<double> n = numberIn(w, key);
    if (!n) throw DomainError();
    return *n;
  };
  // In the order of the boxes.
  const double f = summary("design_factor");
  const SummaryBoxes typed{.pressure = summary("summary_internal_pressure"),
                           .header_od = summary("summary_header_outside_diameter"),
                           .header_smys = summary("summary_header_smys"),
                           .header_wall = summary("summary_header_wall_thickness"),
                           .header_joint = summary("summary_header_joint_factor"),
                           .reinforcement = summary("summary_m_reinforcement"),
                           .opening = summary("summary_d_of_opening"),
                           .branch_od = summary("summary_branch_outside_diameter"),
                           .branch_smys = summary("summary_branch_smys"),
                           .branch_wall = summary("summary_branch_wall_thickness"),
                           .branch_joint = summary("summary_branch_joint_factor")};
  Connection& c = working(w);
  c = connectionOf(u, typed);

  const std::optional<double> a3 = numberIn(w, "A3");
  if (!a3 || *a3 < 0) {
    beep();
    showMessage(kAppTitle,
                !a3 ? QStringLiteral("Please, enter numeric value for A3 - Summation of area of all added reinforcement! ")
                    : QStringLiteral("The value for the summation of area of all added reinforcement must be higher "
                                     "then zero! "),
                Icon::Exclamation);
    w.lineEdit(QStringLiteral("A3"))->setFocus();
    return;
  }
  const AreaReplacement r = areaReplacement(u, c, f, *a3);
  const ShownReplacement shown = shownReplacement(u, c, r);
  if (r.outcome == Outcome::HeaderTooThin || r.outcome == Outcome::BranchTooThin) {
    const bool header = r.outcome == Outcome::HeaderTooThin;
    beep();
    showMessage(kAppTitle,
                header ? thinWallMessage(true, shown.header_wall, shown.th)
                       : thinWallMessage(false, shown.branch_wall, shown.tb),
                Icon::Critical);
    return;
  }
  for (const auto& [key, value] : kResults) w.setResult(QLatin1String(key), shown.*value);
  if (r.outcome == Outcome::Insufficient)
    showMessage(kAppTitle,
                QStringLiteral("Available reinforcement are is smaller then required reinforcement area! "
                               "Reinforcement of welded branch connection can not be applied under this conditions. "),
                Icon::Critical);
}

// --- Building the wizard ---------------------------------------------------------------

constexpr int kSummaryPage = 3;

// The pressure mirror of box 1, and the summary kept one figure with the
// boxes it copies.
void build(Window& w) {
  // Box 1 mirrors box 0 at every change and loss of focus of any box.
  for (int i = 0; i < 32; ++i) {
    QLineEdit* e = w.box(i);
    auto mirror = [&w] {
      if (w.box(1)->text() != w.box(0)->text()) w.box(1)->setText(w.box(0)->text());
    };
    QObject::connect(e, &QLineEdit::textChanged, w.widget(), mirror);
    QObject::connect(e, &QLineEdit::editingFinished, w.widget(), mirror);
  }
  // Calculate reads the summary; Save, the report and the page checks the
  // boxes it copies.  So that all of them take one figure for each input,
  // a summary box typed into writes its figure into the box it copies (the
  // pressure into box 0, which box 1 mirrors), and while the summary is in
  // front a change of a copied box shows in the summary at once.  A change
  // made on its own page reaches the summary with the page change, once
  // its page's checks pass.
  auto copying = std::make_shared<bool>(false);
  for (const auto& [summary, source] : kSummary) {
    const int into = source == 1 ? 0 : source;
    QObject::connect(w.box(summary), &QLineEdit::textChanged, w.widget(), [&w, copying, summary, into] {
      if (*copying) return;
      const QScopedValueRollback<bool> once(*copying, true);
      w.copyBox(keyOf(summary), keyOf(into));
    });
    QObject::connect(w.box(source), &QLineEdit::textChanged, w.widget(), [&w, copying, summary, source] {
      if (*copying || w.tabs()->currentIndex() != kSummaryPage) return;
      const QScopedValueRollback<bool> once(*copying, true);
      w.copyBox(keyOf(source), keyOf(summary));
    });
  }
}

// The frame each box stands in.
QString frameOfBox(int i) {
  if (i == 0) return QStringLiteral("frmFET");
  if (i <= 2) return QStringLiteral("Frame1(0)");
  if (i <= 4) return QStringLiteral("Frame3");
  if (i <= 8) return QStringLiteral("Frame1(1)");
  if (i <= 12) return QStringLiteral("Frame1(2)");
  if (i <= 25) return QStringLiteral("Frame2");
  return QStringLiteral("Frame5");
}

std::vector<FrameDef> frames() {
  auto frame = [](const char* name, const QString& caption, const QList<QStringList>& rows = {}) {
    FrameDef f;
    f.name = QLatin1String(name);
    f.caption = caption;
    f.rows = rows;
    return f;
  };
  return {frame("frmFET", QStringLiteral("Select Site Design Conditions: "),
                {{QStringLiteral("Text1(0)")}, {QStringLiteral("Frame4")}}),
          frame("Frame1(0)", QStringLiteral("Selected Values: ")),
          frame("Frame3", QString()),
          frame("Frame1(1)", QStringLiteral("Selected Values")),
          frame("Frame1(2)", QStringLiteral("Selected Values")),
          frame("Frame2", QStringLiteral("Selected Values:")),
          frame("Frame5", QStringLiteral("Results: "),
                {{boxName(26)}, {boxName(27)}, {boxName(28), boxName(29)}, {boxName(30)}, {boxName(31)}})};
}

std::vector<PageDef> pages() {
  auto page = [](const QString& caption, const QList<QStringList>& columns, const QStringList& buttons = {}) {
    PageDef p;
    p.caption = caption;
    p.columns = columns;
    p.buttons = buttons;
    return p;
  };
  std::vector<PageDef> p = {
      page(QStringLiteral("Step 1 - Select Design Properties"),
           {{QStringLiteral("Frame8"), QStringLiteral("frmFET"), QStringLiteral("Frame1(0)")},
            {QStringLiteral("Picture2")}}),
      page(QStringLiteral("Step 2 - Select Header Properties"),
           {{QStringLiteral("frmSelectPipe(0)"), QStringLiteral("Frame1(3)"), QStringLiteral("Frame3")},
            {QStringLiteral("Picture1"), QStringLiteral("Frame1(1)")}}),
      page(QStringLiteral("Step 3 - Select Branch Properties"),
           {{QStringLiteral("frmSelectPipe(1)"), QStringLiteral("Frame1(4)")},
            {QStringLiteral("Picture3"), QStringLiteral("Frame1(2)")}}),
      page(QStringLiteral(" Step 4 - Calculations && Results") + QString(12, QLatin1Char(' ')),
           {{QStringLiteral("Frame2")}, {QStringLiteral("Picture4"), QStringLiteral("Frame5")}},
           {QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1")})};
  for (int k = 0; k < 4; ++k) p[static_cast<std::size_t>(k)].onShow = [k](Window& w, int) { return arrive(w, k); };
  return p;
}

// --- Save and the loader ---------------------------------------------------------------

// A column the loader shows in its box and in the summary box that copies it.
SaveColumn mirrored(const char* column, int box, const char* mask) {
  SaveColumn c = doubleColumn(QLatin1String(column), boxName(box), QLatin1String(mask));
  QList<int> targets{box};
  for (const auto& [summary, source] : kSummary)
    if (source == box) targets << summary;
  if (box == 1) targets.prepend(0);
  const QString m = QLatin1String(mask);
  c.loadValue = [targets, m](Window& w, const QVariant& v) {
    for (int t : targets) {
      if (v.isNull()) w.setBoxText(t, QString());
      else w.showSavedNumber(boxName(t), v.toDouble(), m);
    }
    return true;
  };
  return c;
}

// The design factor's list and the boxes of pages 1 to 3, each shown back
// in its summary copy; the added area and the results are saved boxes.
std::vector<SaveColumn> columns() {
  std::vector<SaveColumn> c = {listIndexColumn(QStringLiteral("cbo_design_factor"), QStringLiteral("cboDesignFactor")),
                               mirrored("internal_pressure", 1, "#,##0.0"),
                               mirrored("design_factor", 2, "#,##0.00"),
                               mirrored("m_reinforcement", 3, "#,##0.000"),
                               mirrored("d_of_opening", 4, "#,##0.00"),
                               mirrored("header_outside_diameter", 5, "#,##0.00"),
                               mirrored("header_smys", 6, "#,###,##0"),
                               mirrored("header_wall_thickness", 7, "#,##0.000"),
                               mirrored("header_joint_factor", 8, "#,##0.000"),
                               mirrored("branch_outside_diameter", 9, "#,##0.00"),
                               mirrored("branch_smys", 10, "#,###,##0"),
                               mirrored("branch_wall_thickness", 11, "#,##0.000"),
                               mirrored("branch_joint_factor", 12, "#,##0.000")};
  return c;
}

// --- Report -----------------------------------------------------------------------------

QList<ReportBlock> reportBlocks(const Window& w) {
  auto pairs = [&w](const QList<int>& boxes) {
    QList<ReportPair> p;
    for (int i : boxes) p << ReportPair{w.label(i)->text(), w.box(i)->text()};
    return p;
  };
  return {ReportBlock{QStringLiteral("OPERATIONAL DATA:"), pairs({1, 2})},
          ReportBlock{QStringLiteral("HEADER DATA:"), pairs({5, 6, 7, 8})},
          ReportBlock{QStringLiteral("BRANCH DATA:"), pairs({9, 10, 11, 12})},
          ReportBlock{QStringLiteral("REINFORCEMENT DATA:"), pairs({3, 4, 25})},
          ReportBlock{QStringLiteral("RESULTS OF CALCULATION:"), pairs({26, 27, 28, 29, 30, 31})}};
}

// --- The description ----------------------------------------------------------------------

SelectorBinding pipeOf(int i) {
  SelectorBinding b;
  b.caption = i == 0 ? QStringLiteral("Select Header Pipe Dimensions && SMYS: ")
                     : QStringLiteral("Select Branch Pipe Dimensions && SMYS: ");
  b.arrayIndex = i;
  b.suffix = i == 0 ? QString() : QStringLiteral("B");
  const int first = i == 0 ? 5 : 9;
  b.odBox = boxName(first);
  b.wholeMillimetresAbove406 = true;
  b.smysBox = boxName(first + 1);
  b.wtBox = boxName(first + 2);
  b.emptiedOnStandard = boxNames(first, first + 3);
  return b;
}

ListDef weldList(int i) {
  ListDef l = weldJointFactorList(QStringLiteral("E - Weld Joint Factor"), boxName(i == 0 ? 8 : 12), kAppTitle, i,
                                  QStringLiteral("cboWJF(%1)").arg(i));
  l.frameName = QStringLiteral("Frame1(%1)").arg(3 + i);
  return l;
}

const WindowDef& reinforcementDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmReinforcementLiquid");
    w.layout.projectFrameName = QStringLiteral("Frame8");
    w.caption = QStringLiteral("Required Reinforcement of Welded Branch Connection - ASME/ANSI B31.4, Article 404.3.1");
    w.layout.topTwips = 100;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.reportButton = QStringLiteral("Command2");
    const std::vector<Caption> c = captions();
    for (int i = 0; i < 32; ++i) {
      BoxDef b = inputBox(i, c[static_cast<std::size_t>(i)].english, c[static_cast<std::size_t>(i)].metric);
      b = i >= 25 ? b.saved(keyOf(i), QStringLiteral("#,##0.000")) : b.keyed(keyOf(i));
      b.result = i >= 26;
      b.mask = QStringLiteral("#,##0.000");
      b.frame = frameOfBox(i);
      w.boxes.push_back(b);
    }
    w.boxes[2].defaultText = QStringLiteral("0.72");
    // Calculate reads the summary of the last page; the design factor's own
    // box is the one it reads of the first pages.
    for (std::size_t i = 0; i <= 12; ++i)
      if (i != 2)
        w.boxes[i] = notByAStep(w.boxes[i], QStringLiteral("checked as their page is left and copied into the summary "
                                                           "boxes of the last page, which Calculate reads"));
    w.boxes[14] =
        notByAStep(w.boxes[14], QStringLiteral("the summary's copy of the design factor: Calculate reads Text1(2)"));
    w.layout.selectors = {pipeOf(0), pipeOf(1)};
    ListDef factor = designFactorList(QStringLiteral("F - Design Factor, DOT Code, Part 195"),
                                      designFactorItemsLowerCase(), boxName(2));
    factor.frameName = QStringLiteral("Frame4");
    w.layout.lists = {factor, weldList(0), weldList(1)};
    w.layout.frames = frames();
    for (int n = 1; n <= 4; ++n) w.layout.pictures.push_back(PictureDef{QStringLiteral("Picture%1").arg(n), reinforcementSketch});
    w.layout.pages = pages();
    w.layout.steadyPageColumns = true;
    StepDef step;
    step.button = QStringLiteral("Command1");
    step.calculate = calculate;
    step.results = boxNames(26, 31);
    w.steps.own = {step};
    w.steps.state = windowState<Connection>();
    w.hooks.build = build;

    w.save.enabled = true;
    w.save.calculationRefusal = RefusalView::Stays;
    w.save.required = boxNames(0, 31);
    w.save.columns = columns();

    w.report.enabled = true;
    w.report.title = QStringLiteral("Reinforcement of Welded Branch Connection - ASME B31.4, Art. 404.3.1");
    w.report.reference = QStringLiteral("Reference: ASME B31.4 and  49 CFR 195");
    w.report.blocks = reportBlocks;
    w.report.picture = [](const Window&) { return reinforcementSketch(); };
    w.report.pictureTitle = QStringLiteral("Welded Branch Connection");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmReinforcementLiquid", &reinforcementDef);

}  // namespace

}  // namespace quarvel::branch_reinforcement
