// The two ASME B31G-1991 windows: the maximum safe pressure of a corroded
// area beside the ASME B31.8 design pressure, and the maximum allowable
// longitudinal extent of corrosion.  Both work in inches and psi whatever
// the unit system; the unit system chooses only the project-store file.
// The formulas are in b31g_math.

#include <QComboBox>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/corrosion/b31g_math.hpp"
#include "common/gas_design_factors_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::corrosion {

namespace {

const QString kReference =
    QStringLiteral("Reference: ASME B31G - Manual for Determining the Remaining Strength of Corroded Rezizuzis");
const QString kEngineerTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");

// ---------------------------------------------------------------------------
// Safe pressure of a corroded area

struct Factor {
  // Shown in the list and also the lookup key of factorOf, so the two uses must keep exactly the
  // same text.
  QString item;
  QString text;  // written into the factor box; empty: the box is emptied
};

// Passes the length explicitly because a string_view need not end in a null character.
QString textOf(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The location classes, the gas temperatures and the pipe classes of the
// gas design tables, each with the factor the box shows.
const std::vector<Factor>& designFactors() {
  // Built on the first call and kept until the program ends. The pick handlers made by factorList
  // hold a reference to this vector, so it must stay static and must not be returned by value.
  static const std::vector<Factor> t = [] {
    std::vector<Factor> v;
    for (const LocationClassFactor& r : kDesignFactors)
      v.push_back({QStringLiteral("Location Class %1").arg(r.locationClass), fmt(r.f, "0.00")});
    return v;
  }();
  return t;
}

const std::vector<Factor>& temperatureFactors() {
  static const std::vector<Factor> t = [] {
    std::vector<Factor> v;
    // Three decimals keep a factor such as 0.967 intact; the two decimals used for the design
    // factors would turn it into 0.97 before the calculation reads the box.
    for (const TemperatureDerating& r : kTemperatureDerating)
      v.push_back({textOf(r.fahrenheit), fmt(r.t, "0.000")});
    return v;
  }();
  return t;
}

// The joint types of API 5L pipe (the first five) and of ASTM pipe; the two
// ASTM headings carry no factor.
const std::vector<Factor>& jointFactors() {
  static const std::vector<Factor> t = [] {
    std::vector<Factor> v;
    // A zero in the table marks a heading, not a factor. Turning it into an empty text makes a
    // picked heading empty the box instead of entering 0, which would make the design pressure 0.
    for (const JointFactor& r : kJointFactors)
      v.push_back({textOf(r.pipeClass), r.e == 0 ? QString() : fmt(r.e, "0.0")});
    return v;
  }();
  return t;
}
// Row at which the joint table splits: the end of the API range and the start of the ASTM range.
// It holds only while the API rows come first in the table.
constexpr std::size_t kApiJointItems = kApiJointFactors;

// Lists the rows from "from" up to but not including "to". The default end is larger than any
// table, so the size test alone stops the loop, and a start past the end gives an empty list.
QStringList itemsOf(const std::vector<Factor>& table, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  QStringList items;
  for (std::size_t i = from; i < table.size() && i < to; ++i) items << table[i].item;
  return items;
}

// The factor text of an item; any text not in the table empties the box.
QString factorOf(const std::vector<Factor>& table, const QString& item) {
  // The comparison is exact and case-sensitive, and the first match wins, so two rows with the
  // same text would both give the factor of the earlier one.
  for (const Factor& f : table)
    if (item == f.item) return f.text;
  return {};
}

ListDef factorList(const char* name, const char* frameName, const char* caption, const std::vector<Factor>& table,
                   const QStringList& items, const char* boxKey) {
  ListDef l;
  l.name = QString::fromLatin1(name);
  l.frameName = QString::fromLatin1(frameName);
  l.frameCaption = QString::fromLatin1(caption);
  l.items = items;
  // The handler ignores the picked index and looks the text up in the whole table. That matters
  // for the joint list: with the ASTM types shown, index 0 of the list is row kApiJointItems of
  // the table, so an index lookup would give an API factor. The key is copied into the handler,
  // but the table is held by reference and must outlive the window definition.
  l.onPick = [&table, key = QString::fromLatin1(boxKey)](Window& w, int, const QString& text) {
    w.setText(key, factorOf(table, text));
  };
  return l;
}

// Shows the first item of a factor list and writes its factor, as a pick does.
void showFirst(Window& w, const char* name, const std::vector<Factor>& table, const char* boxKey) {
  QComboBox* c = w.combo(QString::fromLatin1(name));
  // Selecting index 0 emits no change signal when the combo already stands there, as it does after
  // being filled from empty. The factor is therefore written directly below and does not depend on
  // the pick handler.
  c->setCurrentIndex(0);
  w.setText(QString::fromLatin1(boxKey), factorOf(table, c->currentText()));
}

// Swaps the joint list between API and ASTM types and resets the factor to that of the new first
// item, so a factor of the other standard does not stay in the box. If the first item is a
// heading, the box ends up empty.
void refillJointFactors(Window& w, bool api) {
  QComboBox* c = w.combo(QStringLiteral("cboEFactor"));
  c->clear();
  // The two ranges meet at kApiJointItems, so each row of the table appears under exactly one
  // standard.
  c->addItems(api ? itemsOf(jointFactors(), 0, kApiJointItems) : itemsOf(jointFactors(), kApiJointItems));
  showFirst(w, "cboEFactor", jointFactors(), "longitudinal_joint_factor");
}

void afterLoadSafePressure(Window& w) {
  // Showing the first API size picks it: its outside diameter is written.
  w.selector()->apiSizeStep();
  // Changes only the edit text of the combo, not its current index. It runs after the size step,
  // so this text is the one that stays.
  w.combo(QStringLiteral("APICombo2"))->setEditText(QStringLiteral("0.068"));
  showFirst(w, "cboFFactor", designFactors(), "design_factor");
  // The API types go in first, matching the API size shown above; this call also writes the joint
  // factor, so no separate showFirst is needed for that list.
  refillJointFactors(w, true);
  showFirst(w, "cboTFactor", temperatureFactors(), "temperature_derating_factor");
}

void calculateSafePressure(Window&, const Inputs& in, Outputs& out) {
  // The keys are the column names given to the boxes in safePressureDef. Designated initializers
  // tie each input to its field, which guards against a swap among nine values of the same type,
  // but they must follow the order in which CorrodedPipe declares them.
  const SafePressure r = b31gSafePressure({.d_in = in["maximum_depth"],
                                           .l_in = in["longitudinal_extent"],
                                           .od_in = in["pipe_outside_diameter"],
                                           .t_in = in["pipe_wall_thickness"],
                                           .smys_psi = in["SMYS"],
                                           .f = in["design_factor"],
                                           .t_factor = in["temperature_derating_factor"],
                                           .e = in["longitudinal_joint_factor"],
                                           .mop_psi = in["mop"]});
  // Both rejected cases throw before any output is set, so the zeros left in the result by the
  // early return are never written as results.
  switch (r.check) {
    case SafePressureCheck::DepthUnrealistic:
      throw CalcMessage{QString(), QStringLiteral("Unrealictic value for  Maximum depth of corroded area!"), false,
                        Icon::Critical};
    case SafePressureCheck::OutOfScope:
      throw CalcMessage{QStringLiteral("Rezizuzi Quarvel"),
                        QStringLiteral("Error: The entered value(s) is (are) out of the scope of ANSI B31.G "
                                       "regulation!\rPress F1 button on the keyboard for additional information."),
                        false, Icon::Exclamation};
    case SafePressureCheck::Assessed: break;
  }
  // For d = 0.1, L = 2, D = 16, t = 0.25, S = 52000, F = 0.72, T = E = 1 and MOP = 1000, the
  // design pressure is 1170 psi and A is 0.893. As 1170 exceeds the MOP, it is the base P, and the
  // safe pressure comes to about 1178 psi, slightly above the design pressure.
  out.set(QStringLiteral("design_pressure"), r.design_psi);
  out.set(QStringLiteral("maximum_safe_pressure"), r.safe_psi);
  out.set(QStringLiteral("a_factor"), r.a);
}

// Describes the safe-pressure window once, on the first call, and returns the same object
// afterwards. It is shared and holds no window, so its callbacks work on the Window passed to
// them.
const WindowDef& safePressureDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmB31GP");
    w.caption = QStringLiteral("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas");
    w.layout.topTwips = 100;
    w.layout.calculateButton = QStringLiteral("cmdCalculate");
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.inputFrame = QStringLiteral("Pipe and Opertional Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.steps.domainErrorTitle = kEngineerTitle;
    // Shortens the box table below. The column name does double duty: calculateSafePressure reads
    // and writes by it, and the factor lists address their boxes by it, so a renamed column has to
    // change in all those places.
    const auto saved = [](BoxDef b, const char* column, const char* shownBack) {
      return b.saved(QString::fromLatin1(column), QString::fromLatin1(shownBack));
    };
    w.boxes = {saved(input(0, "Maximum Depth of Corroded Area [in.]"), "maximum_depth", "#,##0.000"),
               saved(input(1, "Longitudinal Extent of Corroded Area [in.]"), "longitudinal_extent", "#,##0.00"),
               saved(input(2, "Pipe Outside Diameter [in.]"), "pipe_outside_diameter", "0.00"),
               saved(input(3, "Nominal Pipe Wall Thickness [in.]"), "pipe_wall_thickness", "#,##0.000"),
               saved(input(4, "Specified Minimum Yield Strength - SMYS [psi]"), "SMYS", "#,##0.0"),
               saved(input(5, "Appropriate Design Factor ANSI B.31.8 Code"), "design_factor", "#,##0.00"),
               saved(input(6, "Temperature Derating Factor ANSI B.31.8 Code"), "temperature_derating_factor",
                     "#,##0.00"),
               saved(input(7, "Longitudinal Joint Factor ANSI B.31.8 Code"), "longitudinal_joint_factor", "#,##0.00"),
               saved(input(8, "Maximum Operating Pressure - MOP [psi]"), "mop", "#,##0.00"),
               saved(result(9, "Maximum Safe Pressure - Corroded Area [psi]", {}, "#######.##"),
                     "maximum_safe_pressure", "#,##0.00"),
               saved(result(10, "Design Pressure - ANSI B.31.8 [psi]", {}, "#######.##"), "design_pressure",
                     "#,##0.00"),
               saved(result(11, "Intermediate factor A ", {}, "#######.##"), "a_factor", "#,##0.00")};

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe And Location Data: ");
    // The indices follow the box numbers above: 2 is the outside diameter, 3 the wall thickness
    // and 4 the SMYS. Renumbering the boxes without changing these names would send pipe data to
    // the wrong inputs.
    pipe.odBox = QStringLiteral("Text1(2)");
    pipe.wtBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    pipe.emptiedOnStandard = boxNames(0, 10);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    // The tables' own figures: the outside diameter as the plain text of its
    // single-precision value, the wall thickness as its list shows it, the
    // SMYS in plain digits.
    pipe.figures = SelectorBinding::Figures::Plain;
    // Keeps the joint list in step with the pipe standard, so that API joint types are not offered
    // for ASTM pipe or the reverse.
    pipe.beforeEmptying = [](Window& win, bool api) { refillJointFactors(win, api); };
    w.layout.selectors = {pipe};
    // Each list carries the key of the box its pick fills. The joint list starts with the API
    // range only, the same state that afterLoadSafePressure sets up; its handler still gets the
    // full table so that it can resolve ASTM items later.
    w.layout.lists = {factorList("cboFFactor", "frmFFactor", "Design Factor - F", designFactors(), itemsOf(designFactors()),
                                 "design_factor"),
                      factorList("cboEFactor", "frmEFactor", "Longitudinal Joint Factor - E", jointFactors(),
                                 itemsOf(jointFactors(), 0, kApiJointItems), "longitudinal_joint_factor"),
                      factorList("cboTFactor", "frmTFactor", "Temperature Derating Factor - T", temperatureFactors(),
                                 itemsOf(temperatureFactors()), "temperature_derating_factor")};
    // The temperature label under the derating list.
    w.layout.labels = {{QStringLiteral("Label4"), QStringLiteral("Temperature [") + QChar(176) + QStringLiteral("F]")}};
    w.layout.frames = {{QStringLiteral("frmTFactor"), {}, {{QStringLiteral("cboTFactor")}, {QStringLiteral("Label4")}}}};
    // The out-of-scope message sends the user to F1: the topic of the method's scope.
    w.helpTopic = 1100;
    w.hooks.afterLoad = afterLoadSafePressure;
    w.steps.calculate = calculateSafePressure;

    w.save.enabled = true;
    w.save.required = boxNames(0, 11);

    w.report.enabled = true;
    w.report.title = QStringLiteral("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas");
    w.report.reference = kReference;
    return w;
  }();
  return def;
}

// ---------------------------------------------------------------------------
// Allowable longitudinal extent of corrosion

void calculateAllowableLength(Window&, const Inputs& in, Outputs& out) {
  // A DomainError raised here leaves the function before any message is shown or the result is
  // touched.
  const AllowableLength r = b31gAllowableLength(in["maximum_depth_of_corrosion"], in["pipe_outside_diameter"],
                                                in["nominal_pipe_wall_thickness"]);
  // The class is told before the result box changes.
  switch (r.depthClass) {
    // A negative depth ratio gets no message; its only effect is the emptied result box below.
    case DepthClass::Negative: break;
    case DepthClass::Shallow:
      // Up to 15 significant digits without trailing zeros: a depth of 0.02 in a wall of 0.25 is
      // shown as 8.
      showMessage(QString(),
                  QStringLiteral(" Pit depth ") + QString::number(r.depth_pct, 'g', 15) + QStringLiteral(" < 10%!"),
                  Icon::Information);
      break;
    case DepthClass::BIsFour: showMessage(QString(), QStringLiteral("Value of B = 4.0"), Icon::Information); break;
    case DepthClass::Intermediate:
      showMessage(QString(), QStringLiteral(" Pit Depth more than 10% but less than 80%"), Icon::Information);
      break;
    // A pit through the whole wall needs the repair as much as a deep one.
    case DepthClass::Repair:
    case DepthClass::Through:
      showMessage(QString(), QStringLiteral("Pipe should be repaired or replaced!"), Icon::Critical);
      break;
  }
  // These two classes have no length, so the box is emptied rather than filled with 0. Repair and
  // Through do write a number: l_in keeps its default of 0, meaning that no extent of corrosion is
  // allowable.
  if (r.depthClass == DepthClass::Negative || r.depthClass == DepthClass::Shallow)
    out.setText(QStringLiteral("maximum_length_of_corrosion"), QString());
  else
    out.set(QStringLiteral("maximum_length_of_corrosion"), r.l_in);
}

const WindowDef& allowableLengthDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmB31GC");
    // Places the calculate button directly after the inputs, and the report and save buttons after
    // the result box.
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 2) +
                        controlNames({"Command2", "Text5(2)", "Text1(3)", "Command1", "Command3"});
    w.caption = QStringLiteral("ASME/ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion");
    w.revision = QString();
    w.layout.topTwips = 100;
    // Command2 calculates in this window, whereas in frmB31GP the same name is the save button.
    // The names are local to each definition and cannot be copied from one to the other.
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command3");
    numberedFrames(w);
    // Both frame captions are assigned after numberedFrames has worked on the definition, so these
    // values stand whatever that call set.
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Result: ");
    w.boxes = {input(0, "Maximum depth of corroded area [in.]")
                   .saved(QStringLiteral("maximum_depth_of_corrosion"), QStringLiteral("#,##0.0")),
               input(1, "Pipe outside diameter [in.]")
                   .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.0")),
               input(2, "Nominal pipe wall thickness [in.]")
                   .saved(QStringLiteral("nominal_pipe_wall_thickness"), QStringLiteral("#,##0.0")),
               result(3, "Maximum allowable longitudinal extent of corrosion [in.]", {}, "#######.00")
                   .saved(QStringLiteral("maximum_length_of_corrosion"), QStringLiteral("#,##0.00"))};
    w.steps.calculate = calculateAllowableLength;

    w.save.enabled = true;
    w.save.required = boxNames(0, 3);

    w.report.enabled = true;
    w.report.title = QStringLiteral("ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion");
    w.report.reference = kReference;
    w.report.inputHeading = QStringLiteral("INPUT  DATA:");
    w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
    return w;
  }();
  return def;
}

// Each registration passes the address of the function, not a finished definition, so registering
// does not itself require the tables and texts to be built. The name repeats w.name of the
// definition, and the two must be changed together.
const CalcWindowRegistration regSafePressure("frmB31GP", &safePressureDef);
const CalcWindowRegistration regAllowableLength("frmB31GC", &allowableLengthDef);

}  // namespace

}  // namespace quarvel::corrosion
