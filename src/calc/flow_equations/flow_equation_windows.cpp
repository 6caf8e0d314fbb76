// The sixteen flow-equation windows: the Hazen-Williams, T.R. Aude,
// Heltzel and Shell/MIT equations, each solved for the flow (frm...B), the
// internal diameter (D), the upstream (P1) and the downstream pressure (P2).
// Each equation is one description of the flow-equation window; the
// equations are in flow_equations_math.

#include <initializer_list>
#include <utility>

#include "calc/flow_equations/flow_equation_window.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::flow_equations {

namespace {

// Objects of one file are initialised in the order they are defined, so these strings are ready
// before the registrations at the end.
const QString kDeg = QStringLiteral("\u00B0");
const QString kCube = QStringLiteral("\u00B3");

// A caption shown in both unit systems alike.
Caption same(const QString& text) { return {text, text}; }

// Loader masks over the ones most boxes share.
LoaderMasks loaderMasks(std::initializer_list<std::pair<int, const char*>> own) {
  // The braces set the entries to null. Boxes 2, 3, 4, 6 and 12 get no default, as their masks
  // differ by window or family, so each family has to list them; 9 to 11 stay null and the window
  // builder does not read them.
  LoaderMasks m{};
  m[0] = "#,##0.0";
  m[1] = "#,##0.000";
  m[5] = "0.0";
  m[7] = "#,##0.0";
  m[8] = "#,##0.0";
  m[13] = "#,##0.0";
  m[14] = "#,##0.0";
  // The family's entries go in after the defaults and so win: {13, "#,##0.00"} turns the pressure
  // drop's one decimal into two. The box number must lie in 0 to 14, the array's bounds.
  for (const auto& [box, mask] : own) m[static_cast<std::size_t>(box)] = mask;
  return m;
}

// Captions of the line quantities that the four equations share.
void lineCaptions(FamilyDef& f) {
  // Call this before a family sets captions of its own: it assigns whole captions and would
  // overwrite a flow or third caption set earlier.
  f.upstream = {QStringLiteral("Upstream Pressure [psig]"), QStringLiteral("Upstream Pressure [MPa]")};
  f.downstream = {QStringLiteral("Downstream Pressure [psig]"), QStringLiteral("Downstream Pressure [MPa]")};
  f.diameter = {QStringLiteral("Internal Pipe Diameter [in.]"), QStringLiteral("Internal Pipe Diameter [mm]")};
  f.length = {QStringLiteral("Length of Rezizuzi [miles]"), QStringLiteral("Length of Rezizuzi [km]")};
  f.upstreamElevation = {QStringLiteral("Upstream Elevation [ft.]"), QStringLiteral("Upstream Elevation [m]")};
  f.downstreamElevation = {QStringLiteral("Downstream Elevation [ft.] "), QStringLiteral("Downstream Elevation [m]")};
  f.flow = {QStringLiteral("Flow rate [bbls/h]"), QStringLiteral("Flow rate [m") + kCube + QStringLiteral("/h]")};
  f.drop = {QStringLiteral("Pressure drop [psi/mile]"), QStringLiteral("Pressure Drop [kP/km]")};
  f.third = {QStringLiteral("Flow rate [bbls/day]"), QStringLiteral("Flow rate [m") + kCube + QStringLiteral("/Day]")};
}

// The US customary captions of an English-only window, under either system.
void englishOnly(FamilyDef& f) {
  // Copies the English text as it stands now, so it has to follow the last change to an English
  // caption; one set later would leave the metric caption on the old text.
  for (Caption* c : {&f.temperature, &f.gravity, &f.flow, &f.upstream, &f.downstream, &f.diameter, &f.length,
                     &f.coefficient, &f.upstreamElevation, &f.downstreamElevation, &f.drop, &f.third})
    c->metric = c->english;
}

// --- Hazen-Williams -----------------------------------------------------------

// The coefficient pick lists: a name padded to its column, then C.
struct Coefficient {
  const char* name;
  // The list shows this text, while box 6 is filled from c, so the two have to be kept equal by
  // hand.
  const char* shown;
  double c;
};
// A row's position is its pick index: coefficientItems lists the rows in this order and
// pickByLiquid looks them up by it. Row 0 is the one picked in a fresh window.
const Coefficient kByLiquid[] = {
    {"Propane", "165", 165},         {"Butane", "160.6", 160.6},   {"Natural Gasoline", "155.8", 155.8},
    {"Gasoline", "150", 150},        {"Power Fuel", "142.8", 142.8}, {"Kerosene", "134.4", 134.4},
    {"Furnace Oil #1", "131.8", 131.8}, {"Furnace Oil #2", "130", 130},
};
const Coefficient kByMaterial[] = {
    {"Normal service scaled pipe", "100", 100},      {"Concrete pipe", "120", 120},
    {"New steel pipe", "120", 120},                  {"Welded/seamless steel - average", "130", 130},
    {"Clean nonscaling pipe", "140", 140},           {"Fiberglass pipe", "150", 150},
    {"Polyethylen pipe", "155", 155},
};

template <std::size_t N>
QStringList coefficientItems(const Coefficient (&list)[N], int column) {
  // Names are padded to column - 1 characters and then get one space: with 17, "Natural Gasoline"
  // fills its 16 exactly. leftJustified does not cut a longer name, so with 27 the 31 characters
  // of "Welded/seamless steel - average" stay whole and push their C to the right.
  QStringList items;
  for (const Coefficient& k : list)
    items << QString::fromLatin1(k.name).leftJustified(column - 1) + QLatin1Char(' ') + QString::fromLatin1(k.shown);
  return items;
}

// An index outside the table, such as Qt's -1 for no selection, leaves box 6 as it is. Otherwise
// the pick replaces what the box holds, whether typed or written by the other list.
void pickByLiquid(Window& w, int index) {
  if (index >= 0 && index < static_cast<int>(std::size(kByLiquid)))
    w.setBoxText(6, QString::fromStdString(formatMask(kByLiquid[index].c, "#,##0.0")));
}
void pickByMaterial(Window& w, int index) {
  // The mask has no decimals, which suits this table of whole numbers: 120 goes in as 120.
  if (index >= 0 && index < static_cast<int>(std::size(kByMaterial)))
    w.setBoxText(6, QString::fromStdString(formatMask(kByMaterial[index].c, "#,##0")));
}

// Frame2 with the two coefficient lists under the project block; a fresh
// window shows their first items, each pick having written its C (165.0,
// then 100).
void addCoefficientLists(WindowDef& w, Unknown unknown) {
  const bool flowWindow = unknown == Unknown::Flow;
  ListDef byLiquid;
  byLiquid.name = QStringLiteral("Combo1");
  byLiquid.items = coefficientItems(kByLiquid, 17);
  byLiquid.onPick = [](Window& win, int i, const QString&) { pickByLiquid(win, i); };
  ListDef byMaterial;
  byMaterial.name = QStringLiteral("Combo2");
  byMaterial.items = coefficientItems(kByMaterial, 27);
  byMaterial.onPick = [](Window& win, int i, const QString&) { pickByMaterial(win, i); };
  w.layout.lists = {byLiquid, byMaterial};

  // The label needs a Label4 index that the project block leaves free: the flow window uses 0, 2,
  // 3 and 4 there, the other three windows 1 to 4.
  const QString liquid = flowWindow ? QStringLiteral("Label4(1)") : QStringLiteral("Label4(0)");
  w.layout.labels = {{liquid, QStringLiteral("Depending on liquid:")},
                     {QStringLiteral("Label6"), QStringLiteral("Depending on pipe material:")}};
  // The frame refers to its controls by name, so these rows have to match the label and list names
  // set above.
  w.layout.frames = {{QStringLiteral("Frame2"),
                      flowWindow ? QStringLiteral("Select Hazen-Williams Coeffficient: ")
                                 : QStringLiteral("Reference for Hazen-Williams Coeffficient: "),
                      {{liquid}, {QStringLiteral("Combo1")}, {QStringLiteral("Label6")}, {QStringLiteral("Combo2")}}}};
  w.layout.leftColumn = {{w.layout.projectFrameName}, {QStringLiteral("Frame2")}};
  // Both picks write box 6, so their order decides what stays: swapped, a fresh window would start
  // at 165.0 instead of 100.
  w.hooks.afterLoad = [](Window& win) {
    pickByLiquid(win, 0);
    pickByMaterial(win, 0);
  };
}

// The description is built once, on the first call, and shared by the four windows of the
// equation; what differs between them goes through the lambdas, which receive the unknown.
const FamilyDef& hazenWilliams() {
  static const FamilyDef family = [] {
    FamilyDef f;
    f.equation = Equation::HazenWilliams;
    f.stem = QStringLiteral("HW");
    f.title = QStringLiteral("Hazen - Williams");
    lineCaptions(f);
    f.temperature = {QStringLiteral("Liquid Flowing Temperature [") + kDeg + QStringLiteral(" F]"),
                     QStringLiteral("Liquid Flowing Temperature [") + kDeg + QStringLiteral(" C]")};
    f.gravity = same(QStringLiteral("Liquid Specific Gravity") + QStringLiteral(" - Relative to H2O"));
    f.coefficient = same(QStringLiteral("Hazen - Williams Coefficient"));
    // Box 6 is keyed and saved under this name, and readOwn below asks for the same key, so the
    // two change together.
    f.coefficientColumn = QStringLiteral("hw_coefficient");
    // In the flow window box 2 holds the upstream pressure, in the others the flow, hence the test
    // on the unknown.
    f.loaderMasks = [](Unknown u) {
      // The flow shows two decimals as the flow window's result, one as an input.
      return loaderMasks({{2, u == Unknown::Flow ? "#,##0.00" : "#,##0.0"}, {3, "#,##0.00"}, {4, "#,##0.00"},
                          {6, "0.0"}, {12, "#,##0.00"}});
    };
    // With Layout the builder sets no focus chain. The shared chain names Command2 as the
    // Calculate button, a name the flow window replaces below.
    f.tabOrder = FamilyDef::TabOrder::Layout;
    // Runs after the builder has filled the description, so the button name and label indices set
    // here replace the ones it wrote.
    f.adjust = [](WindowDef& w, Unknown u) {
      if (u == Unknown::Flow) {
        w.layout.calculateButton = QStringLiteral("cmdCalculate");
        w.layout.projectLabelIndex = {0, 2, 3, 4};
      } else {
        w.layout.projectLabelIndex = {1, 2, 3, 4};
      }
      addCoefficientLists(w, u);
    };
    f.readOwn = [](LineInputs& line, Unknown, const Inputs& in) { line.hw_coefficient = in["hw_coefficient"]; };
    return f;
  }();
  return family;
}

// --- T.R. Aude ------------------------------------------------------------------

const FamilyDef& aude() {
  static const FamilyDef family = [] {
    FamilyDef f;
    f.equation = Equation::Aude;
    f.stem = QStringLiteral("Aude");
    f.title = QStringLiteral("T.R. Aude");
    lineCaptions(f);
    f.temperature = {QStringLiteral("Liquid flowing temperature [") + kDeg + QStringLiteral(" F]"),
                     QStringLiteral("Liquid flowing temperature [") + kDeg + QStringLiteral(" C]")};
    f.gravity = same(QStringLiteral("Liquid Specific Gravity") + QStringLiteral(" - Relative to H2O"));
    // This family keeps separate metric captions; only the gravity and the viscosity read alike
    // under both systems.
    f.coefficient = same(QStringLiteral("Kinematic Viscosity") + QStringLiteral(" [cSt]"));
    // Box 2 is a pressure in the flow window, with two decimals, and a flow in the rest, with one;
    // box 12 is the reverse.
    f.loaderMasks = [](Unknown u) {
      switch (u) {
        case Unknown::Flow:
          return loaderMasks({{2, "#,##0.00"}, {3, "#,##0.00"}, {4, "#,##0.00"}, {6, "0.00"}, {12, "#,##0.0"},
                              {13, "#,##0.00"}});
        case Unknown::Diameter:
          return loaderMasks({{2, "#,##0.0"}, {3, "#,##0.00"}, {4, "#,##0.00"}, {6, "0.0000"}, {12, "#,##0.00"},
                              {13, "#,##0.00"}, {14, "#,##0.00"}});
        case Unknown::Upstream:
          return loaderMasks({{2, "#,##0.0"}, {3, "#,##0.00"}, {4, "#,##0.00"}, {6, "0.00"}, {12, "#,##0.00"}});
        case Unknown::Downstream:
          return loaderMasks({{2, "#,##0.0"}, {3, "#,##0.00"}, {4, "#,##0.00"}, {6, "0.00"}, {12, "#,##0.00"},
                              {13, "#,##0.00"}});
      }
      // Each unknown returns from the switch, so this line answers only a value outside the
      // enumeration, with the shared masks alone.
      return loaderMasks({});
    };
    f.readOwn = [](LineInputs& line, Unknown, const Inputs& in) { line.viscosity = in["kinematic_viscosity"]; };
    return f;
  }();
  return family;
}

// --- Heltzel ----------------------------------------------------------------------

const FamilyDef& heltzel() {
  static const FamilyDef family = [] {
    FamilyDef f;
    f.equation = Equation::Heltzel;
    f.stem = QStringLiteral("Heltzel");
    f.title = QStringLiteral("Heltzel");
    lineCaptions(f);
    f.temperature.english = QStringLiteral("Liquid flowing temperature [") + kDeg + QStringLiteral(" F]");
    f.gravity.english = QStringLiteral("Liquid Specific Gravity") + QStringLiteral(" [lbs/cu.ft.]");
    f.coefficient.english = QStringLiteral("Kinematic Viscosity") + QStringLiteral(" [sq.ft./sec]");
    // Has to come after the three captions above, whose metric halves are still empty.
    englishOnly(f);
    // These masks have only # digits, so a zero result shows as the point alone; the builder's
    // save step stores that as 0.0.
    f.unknownMask = QStringLiteral("###,###,###.##");
    f.dropMask = QStringLiteral("######.##");
    f.thirdMask = QStringLiteral("##,###,###.##");
    // The loader's masks belong to the columns: pressures and flows with
    // one decimal, the diameter with two.
    f.loaderMasks = [](Unknown u) {
      LoaderMasks m = loaderMasks({{1, "#,##0.00"}, {2, "#,##0.0"}, {3, "#,##0.0"}, {4, "#,##0.0"}, {6, "0.0000"},
                                   {12, "#,##0.0"}});
      // Box 4 is the downstream pressure in the diameter window and keeps its one decimal there.
      // In the other three it is the diameter and gets two, while box 12 holds a flow or pressure
      // with one.
      if (u == Unknown::Diameter) m[12] = "#,##0.00";
      else m[4] = "#,##0.00";
      return m;
    };
    f.tabOrder = FamilyDef::TabOrder::ResultsUpward;
    f.adjust = [](WindowDef& w, Unknown u) {
      if (u != Unknown::Diameter) return;
      w.layout.resultFrame = QStringLiteral("Results:");
      // The boxes are already built from unknownMask when this runs, so the diameter's three
      // decimals are set on box 12 itself. The loader's mask is separate and keeps two.
      for (BoxDef& b : w.boxes)
        if (b.index == 12) b.mask = QStringLiteral("###,###,###.###");
    };
    f.readOwn = [](LineInputs& line, Unknown, const Inputs& in) { line.viscosity = in["kinematic_viscosity"]; };
    return f;
  }();
  return family;
}

// --- Shell/MIT --------------------------------------------------------------------

// The flow and diameter windows take the viscosity in box 0 and the
// estimate of the modified Reynolds number in box 6; the pressure windows
// the flowing temperature in box 0 and the viscosity in box 6.
bool takesReynoldsEstimate(Unknown u) { return u == Unknown::Flow || u == Unknown::Diameter; }

const FamilyDef& shellMit() {
  static const FamilyDef family = [] {
    FamilyDef f;
    f.equation = Equation::ShellMit;
    f.stem = QStringLiteral("ShellMIT");
    f.title = QStringLiteral("Shell/MIT");
    lineCaptions(f);
    f.temperature.english = QStringLiteral("Liquid flowing temperature [") + kDeg + QStringLiteral(" F]");
    f.gravity.english = QStringLiteral("Liquid Specific Gravity");
    f.coefficient.english = QStringLiteral("Kinematic viscosity [centistokes]");
    // Replaces the hourly caption of lineCaptions, so it stays after that call and before
    // englishOnly. The next line does the same for box 14, whose column is still flowrate_per_day
    // although it shows a Reynolds number.
    f.flow.english = QStringLiteral("Flow rate [bbls/day]");
    f.third.english = QStringLiteral("Calculated modified Reynolds number");
    englishOnly(f);
    f.unknownMask = QStringLiteral("###,###,###.##");
    f.dropMask = QStringLiteral("######.##");
    f.thirdMask = QStringLiteral("##,###,###.###");
    f.loaderMasks = [](Unknown u) {
      switch (u) {
        case Unknown::Flow:
          return loaderMasks({{2, "#,##0.00"}, {3, "#,##0.0"}, {4, "#,##0.00"}, {6, "0.00"}, {12, "#,##0.0"}});
        case Unknown::Diameter:
          // Boxes 3 and 4 are the two pressures here and box 12 is the diameter, so the two
          // decimals move from box 4 to box 12.
          return loaderMasks({{1, "#,##0.00"}, {2, "#,##0.0"}, {3, "#,##0.0"}, {4, "#,##0.0"}, {6, "0.00"},
                              {12, "#,##0.00"}});
        case Unknown::Upstream:
        case Unknown::Downstream:
          // One set serves both windows: in each, box 3 is the known pressure and box 4 the
          // diameter.
          return loaderMasks({{1, "#,##0.00"}, {2, "#,##0.0"}, {3, "#,##0.0"}, {4, "#,##0.00"}, {6, "0.00"},
                              {12, "#,##0.0"}});
      }
      return loaderMasks({});
    };
    f.adjust = [](WindowDef& w, Unknown u) {
      if (!takesReynoldsEstimate(u)) return;
      for (BoxDef& b : w.boxes) {
        if (b.index == 0) {
          // The viscosity, which the formula takes, in the flowing temperature's place.
          b.english = b.metric = QStringLiteral("Kinematic viscosity [centistokes]");
          // The builder passed box 0 through checkedOnly as the flowing temperature. Here readOwn
          // takes its value for the formula, so the use is set anew and the reason belonging to
          // the old role is cleared.
          b.stepUse = StepUse::ByAStep;
          b.stepUseReason.clear();
        }
        // Only the caption changes; the box keeps the key kinematic_viscosity, under which readOwn
        // fetches the estimate.
        if (b.index == 6) b.english = b.metric = QStringLiteral("Modified Reynolds number");
      }
    };
    f.readOwn = [](LineInputs& line, Unknown u, const Inputs& in) {
      // The boxes keep the keys of their columns, which the four windows of
      // the equation share: the viscosity of the flow and diameter windows
      // stands in the temperature's column, their estimate in the viscosity's.
      if (takesReynoldsEstimate(u)) {
        // With 10 in box 0 and 30000 in box 6, the viscosity becomes 10 and the estimate 30000.
        line.viscosity = in["flowing_temperature"];
        line.reynolds_estimate = in["kinematic_viscosity"];
      } else {
        line.viscosity = in["kinematic_viscosity"];
      }
    };
    return f;
  }();
  return family;
}

// Family and unknown are template arguments, so each pair gets a function of its own, with its own
// static and a plain address to register.
template <const FamilyDef& (*Family)(), Unknown U>
const WindowDef& windowDef() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The first window built of a family also builds the family.
  static const WindowDef def = flowEquationWindow(Family(), U);
  return def;
}

// The name has to equal the one flowEquationWindow composes from "frm", the stem and the letter:
// HW and B give frmHWB. Only the function's address is passed, so the description waits for that
// function's first call.
const CalcWindowRegistration regHWB("frmHWB", &windowDef<&hazenWilliams, Unknown::Flow>);
const CalcWindowRegistration regHWD("frmHWD", &windowDef<&hazenWilliams, Unknown::Diameter>);
const CalcWindowRegistration regHWP1("frmHWP1", &windowDef<&hazenWilliams, Unknown::Upstream>);
const CalcWindowRegistration regHWP2("frmHWP2", &windowDef<&hazenWilliams, Unknown::Downstream>);
const CalcWindowRegistration regAudeB("frmAudeB", &windowDef<&aude, Unknown::Flow>);
const CalcWindowRegistration regAudeD("frmAudeD", &windowDef<&aude, Unknown::Diameter>);
const CalcWindowRegistration regAudeP1("frmAudeP1", &windowDef<&aude, Unknown::Upstream>);
const CalcWindowRegistration regAudeP2("frmAudeP2", &windowDef<&aude, Unknown::Downstream>);
const CalcWindowRegistration regHeltzelB("frmHeltzelB", &windowDef<&heltzel, Unknown::Flow>);
const CalcWindowRegistration regHeltzelD("frmHeltzelD", &windowDef<&heltzel, Unknown::Diameter>);
const CalcWindowRegistration regHeltzelP1("frmHeltzelP1", &windowDef<&heltzel, Unknown::Upstream>);
const CalcWindowRegistration regHeltzelP2("frmHeltzelP2", &windowDef<&heltzel, Unknown::Downstream>);
// The names follow the stem ShellMIT, with its capitals, and not the spelling of the function
// shellMit.
const CalcWindowRegistration regShellMITB("frmShellMITB", &windowDef<&shellMit, Unknown::Flow>);
const CalcWindowRegistration regShellMITD("frmShellMITD", &windowDef<&shellMit, Unknown::Diameter>);
const CalcWindowRegistration regShellMITP1("frmShellMITP1", &windowDef<&shellMit, Unknown::Upstream>);
const CalcWindowRegistration regShellMITP2("frmShellMITP2", &windowDef<&shellMit, Unknown::Downstream>);

}  // namespace

}  // namespace quarvel::flow_equations
