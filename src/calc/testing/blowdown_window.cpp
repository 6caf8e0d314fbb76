// The blowdown window: time and gas volume lost when a gas rezizuzi section
// is blown down through stacks, for a choke factor picked or typed.  The
// formula is in gas_line_math.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calc/testing/gas_line_math.hpp"
#include "calc/testing/testing_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::testing {

namespace {

// The entry text is both the list item shown in Combo1 and the key by which a pick is looked up,
// so one spelling serves both.
struct ChokeEntry {
  const char* entry;
  double factor;
};
// Combo1 is filled in this order, so the position of an entry is its list index. The list index is
// among the saved columns, so moving or inserting an entry changes which valve an index stands
// for.
constexpr ChokeEntry kChokes[] = {{"Ideal Nozzle", 1.0},
                                  {"Through port gate valve", 1.6},
                                  {"Regular gate valve", 1.8},
                                  {"Regular lubricated plug valve", 2.0},
                                  {"Venturi lubricated plug valve", 3.2}};

// The frame of reference values at the head of the right column.
void addChokeReference(WindowDef& w) {
  // These texts state the factors of kChokes a second time, typed by hand: a factor changed in one
  // table has to be changed in the other.
  const std::pair<const char*, const char*> labels[] = {{"Label3", "Ideal nozzle - 1.0"},
                                                        {"Label4", "Through port gate valve - 1.6"},
                                                        {"Label5(1)", "Regular gate valve - 1.8"},
                                                        {"Label6", "Regular lubricated plug valve - 2.0"},
                                                        {"Label7", "Venturi lubricated plug valve - 3.2"}};
  QList<QStringList> rows;
  // One pass makes the label and its row in the frame, so each label has a row of its own, in the
  // order of the table.
  for (const auto& [name, text] : labels) {
    w.layout.labels.push_back({QLatin1String(name), QLatin1String(text)});
    rows << QStringList{QLatin1String(name)};
  }
  // The frames and the right column are assigned whole and replace what w held before, whereas the
  // labels above are appended.
  w.layout.frames = {{QStringLiteral("Frame3"), QStringLiteral("Choke Factor - Reference"), rows}};
  w.layout.rightColumn = {{QStringLiteral("Frame3")}};
}

// The definition is built on the first call and kept for the life of the program. The steps and
// hooks in it capture nothing and work on the window handed to them, so one definition can serve
// any window.
const WindowDef& blowdownDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBlowdownTime");
    w.caption = QStringLiteral("Gas Rezizuzi Blowdown - Time & Volume of Gas Lost");
    w.layout.topTwips = 100;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command3");
    // Focus goes through the project fields and inputs 0 to 6 before it reaches the calculate
    // button Command2; the result boxes 7 and 8 come after that button.
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 6) +
                        controlNames({"Command2", "Text5(2)", "Text1(7)", "Command1", "Combo1", "Combo2", "Text1(8)", "Command3"});
    w.layout.selectAll = SelectAll::AllBoxes;
    numberedFrames(w);
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Results: ");
    // The position in this list must equal the number given to each box, since the lines below and
    // the report address boxes by number. The saved names are also the keys that the calculate
    // step reads and sets.
    w.boxes = {
        input(0, "Average initial rezizuzi pressure [psig]", "Average initial rezizuzi pressure [MPa]")
            .saved(QStringLiteral("average_initial_rezizuzi_pressure"), QStringLiteral("#,##0")),
        input(1, "Gas specific gravity", "Gas specific gravity", "0.60")
            .saved(QStringLiteral("gas_specific_gravity"), QStringLiteral("#,##0.00")),
        input(2, "Pipe inside diameter [in.]", "Pipe inside diameter [mm]")
            .saved(QStringLiteral("pipe_inside_diameter"), QStringLiteral("0.00")),
        input(3, "Inside diameter of blowdown stack [in.]", "Inside diameter of blowdown stack [mm]")
            .saved(QStringLiteral("id_of_blowdown_stack"), QStringLiteral("#,##0.00")),
        input(4, "Length of rezizuzi ", "Length of rezizuzi ")
            .saved(QStringLiteral("length_of_rezizuzi"), QStringLiteral("#,##0.0")),
        input(5, "Number of blowdown stacks", "Number of blowdown stacks")
            .saved(QStringLiteral("number_of_blowdown_stacks"), QStringLiteral("#,##0")),
        input(6, "Choke factor", "Choke factor", "1.00").saved(QStringLiteral("choke_factor"), QStringLiteral("#,##0")),
        resultBox(7, QStringLiteral("Blowdown time [min]"), QStringLiteral("Blowdown time [min]"),
                  QStringLiteral("##,##,###"))
            .saved(QStringLiteral("blowdown_time"), QStringLiteral("#,##0")),
        // Whole MSCF, or standard cubic metres to one decimal.
        resultBox(8, QStringLiteral("Volume lost [MSCF]"), QStringLiteral("Volume lost [Sm \u00B3]"),
                  QStringLiteral("#,###,###"))
            .saved(QStringLiteral("volume_lost"), QStringLiteral("#,##0"))};
    // This relies on the volume box being the last in the list; a box added after it would take
    // the metric mask instead.
    w.boxes.back().metricMask = QStringLiteral("#,###,###.0");
    // The formula works in psig, inches and MSCF; under Metric the boxes hold
    // MPa, mm and standard m³.
    w.boxes[0].quantity = Quantity::Psi;
    w.boxes[2].quantity = Quantity::Inches;
    w.boxes[3].quantity = Quantity::Inches;
    // Box 4 gets no quantity, because its unit comes from Combo2 and sectionLength_mi converts it;
    // a quantity here would convert the length twice.
    w.boxes[8].quantity = Quantity::GasVolume;

    ListDef choke;
    choke.name = QStringLiteral("Combo1");
    for (const ChokeEntry& c : kChokes) choke.items << QLatin1String(c.entry);
    choke.besideBox = QStringLiteral("Text1(6)");
    // A pick only writes its factor into box 6, and the calculation reads that box, so a typed
    // factor counts just as well. "Regular gate valve" gives 1.80; a text that matches no entry
    // gives 0.00.
    choke.onPick = [](Window& win, int, const QString& text) {
      double factor = 0;
      for (const ChokeEntry& c : kChokes)
        if (text == QLatin1String(c.entry)) factor = c.factor;
      win.setBoxText(6, fmt(factor, "0.00"));
    };
    ListDef length;
    length.name = QStringLiteral("Combo2");
    length.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    // The metric units stand in the same order as the US ones, small unit first, so index 1 is the
    // long unit under both systems. sectionLength_mi compares these exact texts.
    length.metricItems = QStringList{QStringLiteral("m"), QStringLiteral("km")};
    length.besideBox = QStringLiteral("Text1(4)");
    // A newly picked unit empties the length box, so that a figure typed in feet is not taken for
    // miles.
    length.onPick = [](Window& win, int, const QString&) { win.setBoxText(4, QString()); };
    w.layout.lists = {choke, length};

    w.layout.dateReadOnly = true;
    addChokeReference(w);
    // The length list opens on "miles" ("km").
    w.hooks.load = [](Window& win) {
      QComboBox* unit = win.combo(QStringLiteral("Combo2"));
      // The count check keeps index 1 from being set on a list with fewer than two entries.
      if (unit->count() > 1) unit->setCurrentIndex(1);
    };

    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      const Units units = currentUnits();
      // BlowdownInputs holds the unit as a string_view, so the string needs a variable that lives
      // until blowdown returns.
      const std::string unit = win.text(QStringLiteral("Combo2")).toStdString();
      const BlowdownResult r = blowdown(units, {.p = in["average_initial_rezizuzi_pressure"],
                                                .sg = in["gas_specific_gravity"],
                                                .d_pipe = in["pipe_inside_diameter"],
                                                .d_stack = in["id_of_blowdown_stack"],
                                                .length = in["length_of_rezizuzi"],
                                                .length_unit = unit,
                                                .stacks = in["number_of_blowdown_stacks"],
                                                .choke_factor = in["choke_factor"]});
      // Equal diameters are refused too. The throw comes before the first out.set, so a refused
      // input sets no result; a DomainError from blowdown also leaves this step before that point.
      if (r.status == BlowdownStatus::StackNotSmallerThanPipe) {
        beep();
        throw CalcMessage{QString(),
                          QStringLiteral("Inside diameter of blowdown stack cannot be greater than inside diameter of "
                                         "pipe section!"),
                          false, Icon::Exclamation};
      }
      out.set("blowdown_time", r.time_min);
      out.set("volume_lost", r.volume);
    };
    w.steps.domainErrorTitle = kGasDomainTitle;

    w.save.enabled = true;
    // The names cover the two result boxes as well as the seven inputs.
    w.save.required = boxNames(0, 8);
    // The lists load before the boxes they stand beside: a picked entry
    // rewrites its box, and the saved figure then wins.
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_length_index"), QStringLiteral("Combo2")),
                      listIndexColumn(QStringLiteral("cbo_choke_index"), QStringLiteral("Combo1"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Gas Rezizuzi Blowdown - Time & Volume of Gas Lost");
    w.report.reference = kGasMeasurementReference;
    // The report takes the texts that the window shows and calculates nothing anew. Box 4 needs
    // the unit of Combo2 added to its caption, and the choke caption gets the picked entry, as in
    // "Choke factor: Ideal Nozzle".
    w.report.blocks = [](const Window& win) {
      ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
      for (int i = 0; i <= 6; ++i) {
        QString caption = win.label(i)->text();
        if (i == 4) caption = captionWithUnit(win, 4, QStringLiteral("Combo2"));
        if (i == 6) caption += QStringLiteral(": ") + win.text(QStringLiteral("Combo1"));
        inputs.pairs << ReportPair{caption, win.box(i)->text()};
      }
      ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
      for (int i = 7; i <= 8; ++i) results.pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
      return QList<ReportBlock>{inputs, results};
    };
    return w;
  }();
  return def;
}

// The registration runs during static initialisation and repeats the name set in w.name, so the
// two have to change together.
const CalcWindowRegistration reg("frmBlowdownTime", &blowdownDef);

}  // namespace

}  // namespace quarvel::testing
