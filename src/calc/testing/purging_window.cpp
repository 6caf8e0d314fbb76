// The purging window: purge times and gas lost by methods A and B when a gas
// rezizuzi section full of air is purged through a blow-off valve of a
// picked standard size.  The formulas are in purging_math.

#include <QLabel>
#include <QWidget>
#include <QLineEdit>
#include <utility>

#include "calc/testing/purging_math.hpp"
#include "calc/testing/testing_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::testing {

namespace {

// These strings are used by purgingDef and stand above reg on purpose of order: objects in one
// source file are initialised in the order they are declared, so the strings are ready before the
// window is registered.
const QString kCube = QStringLiteral("\u00B3");
const QString kCoefficient_en = QStringLiteral("Blow-off Coefficient  [MSCF/hr psia] is:");
const QString kCoefficient_si = QStringLiteral("Blow-off Coefficient is: ");

// Rows of the input frame: the valve size list and the coefficient's label
// stand in the coefficient's row, the unit list in the length's row; the
// results of methods A and B stand side by side in frames of their own.
void arrangeFrames(WindowDef& w) {
  // The coefficient's caption is a label of its own because box 1 already has one, which names the
  // valve size. The report joins the two.
  w.layout.labels = {{.name = QStringLiteral("Label3"), .caption = kCoefficient_en, .metric = kCoefficient_si}};
  // Reads inputFrameName and resultFrameName as they stand at the call, so it has to run after
  // numberedFrames. Frame3 and Frame4 appear as controls in the last row of the result frame and
  // are then described as frames themselves; the names must match in both places.
  w.layout.frames = {{w.layout.inputFrameName,
                      {},
                      {{QStringLiteral("Label1(0)"), QString(), QString(), box(0)},
                       {QStringLiteral("Label1(1)"), QStringLiteral("Combo1"), QStringLiteral("Label3"), box(1)},
                       {QStringLiteral("Label1(2)"), QString(), QString(), box(2)},
                       {QStringLiteral("Label1(3)"), QStringLiteral("Combo2"), QString(), box(3)}}},
                     {w.layout.resultFrameName,
                      {},
                      {{box(4)}, {box(5)}, {box(6)}, {QStringLiteral("Frame3"), QStringLiteral("Frame4")}}},
                     {QStringLiteral("Frame3"), QStringLiteral("Calculation Method: A"), {{box(7)}, {box(8)}, {box(9)}, {box(10)}}},
                     {QStringLiteral("Frame4"), QStringLiteral("Calculation Method: B"),
                      {{box(11)}, {box(12)}, {box(13)}, {box(14)}}}};
}

// Built once on the first call and shared afterwards. The unit system can change later, so both
// sets of captions, defaults and list items are stored here and the current system is asked for
// only when calculating.
const WindowDef& purgingDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPurgingCalculations");
    w.caption = QStringLiteral(" Purging Calculations - Times & Volume of Gas Lost");
    w.layout.topTwips = 0;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command4");
    // Boxes 4 and 5 are named one by one because the unit list comes between them and box 6.
    w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 3) +
                        controlNames({"Command1", "Text5(2)", "Combo1", "Text1(4)", "Text1(5)", "Combo2"}) + boxNames(6, 14) +
                        controlNames({"Command2", "Command3", "Command4"});
    w.layout.selectAll = SelectAll::AllBoxes;
    numberedFrames(w);
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Results: ");
    // Gives the result boxes 4 to 14 one common mask, so that a change of the displayed decimals
    // is made in one place.
    auto oneDecimal = [](int i, const QString& english, const QString& metric) {
      return result(i, english, metric, QStringLiteral("#,###,##0.0"));
    };
    const QString minTime = QStringLiteral("Minimum purge time [minutes]");
    const QString recTime = QStringLiteral("Recommended Purge time [minutes]");
    const QString lostMin_en = QStringLiteral("Volume of gas lost - minimum time [MSCF]");
    const QString lostMin_si = QStringLiteral("Volume of gas lost - minimum time [Sm") + kCube + QLatin1Char(']');
    const QString lostRec_en = QStringLiteral("Volume of gas lost - recommended time [MSCF]");
    const QString lostRec_si = QStringLiteral("Volume of gas lost - recommended time [Sm") + kCube + QLatin1Char(']');
    // Box 1 is captioned with the valve size but holds the coefficient; the size itself is in
    // Combo1. Its default of 0.75 is the coefficient of size "1", and the column blow_off_size
    // likewise stores the coefficient.
    const QString sizeRow = QStringLiteral("For standard blow-off size [in.]");
    const QString oneDecimalBack = QStringLiteral("0.0");
    // The boxes must stay in number order without gaps, because the quantities and defaults below
    // reach them by position.
    w.boxes = {
        input(0, QStringLiteral("Blow-off pressure, just upstream of the blow-off valve ( Recommended: 18-20 )[psig]"),
              QStringLiteral("Blow-off pressure, just upstream of the blow-off valve (Recommended: 125-140) [kPa]"))
            .saved(QStringLiteral("blow_off_pressure"), QStringLiteral("#,##0.0")),
        input(1, sizeRow, sizeRow, "0.75").saved(QStringLiteral("blow_off_size"), QStringLiteral("#,##0.0")),
        input(2, QStringLiteral("Internal diameter of the pipe section [in.]"),
              QStringLiteral("Internal diameter of the pipe section [mm]"))
            .saved(QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.00")),
        input(3, QStringLiteral("Length of the pipe section"), QStringLiteral("Length of the pipe section"))
            .saved(QStringLiteral("length_of_section"), QStringLiteral("#,##0.0")),
        oneDecimal(4, QStringLiteral("Flow rate at critical velocity [MSCFH]"),
                   QStringLiteral("Flow rate at critical velocity [Sm") + kCube + QStringLiteral("/h]"))
            .saved(QStringLiteral("flow_rate"), QStringLiteral("#,##0.0")),
        oneDecimal(5, QStringLiteral("Purge gas injection pressure [psig]"),
                   QStringLiteral("Purge gas injection pressure [kPa]"))
            .saved(QStringLiteral("injection_pressure"), oneDecimalBack),
        oneDecimal(6, QStringLiteral("Actual volume of pipe section - Assumed filled with air before purging [MCF]"),
                   QStringLiteral("Actual volume of pipe section - Assumed filled with air before purging [m") + kCube +
                   QLatin1Char(']'))
            .saved(QStringLiteral("volume_of_pipe_section"), oneDecimalBack),
        oneDecimal(7, minTime, minTime).saved(QStringLiteral("min_purge_time_a"), oneDecimalBack),
        oneDecimal(8, recTime, recTime).saved(QStringLiteral("recommended_purge_time_a"), oneDecimalBack),
        oneDecimal(9, lostMin_en, lostMin_si).saved(QStringLiteral("volume_lost_1_a"), oneDecimalBack),
        oneDecimal(10, lostRec_en, lostRec_si).saved(QStringLiteral("volume_lost_2_a"), oneDecimalBack),
        oneDecimal(11, minTime, minTime).saved(QStringLiteral("min_purge_time_b"), oneDecimalBack),
        oneDecimal(12, recTime, recTime).saved(QStringLiteral("recommended_purge_time_b"), oneDecimalBack),
        oneDecimal(13, lostMin_en, lostMin_si).saved(QStringLiteral("volume_lost_1_b"), oneDecimalBack),
        oneDecimal(14, lostRec_en, lostRec_si).saved(QStringLiteral("volume_lost_2_b"), oneDecimalBack)};

    // The formula works in psig, inches and MSCF; under Metric the boxes hold
    // kPa, mm and standard m³ (the section volume is shown by the formula).
    using Q = Quantity;
    // Boxes left out need no conversion of their own: the coefficient in 1 is used as typed, the
    // length in 3 is converted by its list unit, and 7, 8, 11 and 12 are minutes.
    const std::pair<int, Q> quantities[] = {{0, Q::DragPsi},    {2, Q::Inches},     {4, Q::GasVolume},
                                            {5, Q::DragPsi},    {9, Q::GasVolume},  {10, Q::GasVolume},
                                            {13, Q::GasVolume}, {14, Q::GasVolume}};
    for (const auto& [i, q] : quantities) w.boxes[static_cast<std::size_t>(i)].quantity = q;
    // The blow-off pressure's recommended default of the unit system.
    w.boxes[0].defaultText = QStringLiteral("18");
    // Not an exact conversion of the English default: 18 psi is about 124.1 kPa, and the metric
    // default is the round 125.
    w.boxes[0].metricDefault = QStringLiteral("125.0");

    ListDef size;
    size.name = QStringLiteral("Combo1");
    size.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")};
    // Picking a size overwrites box 1, for example "4" writes 13.50. The calculation reads the box
    // and not the list, so a coefficient typed in after the pick is the one that counts.
    size.onPick = [](Window& win, int, const QString& text) {
      win.setBoxText(1, fmt(blowOffCoefficient(text.toStdString()), "0.00"));
    };
    ListDef unit;
    unit.name = QStringLiteral("Combo2");
    unit.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    // Parallel to the English items by position: feet with m, miles with km. Since the list is
    // saved by its index, both must keep the same order and length.
    unit.metricItems = QStringList{QStringLiteral("m"), QStringLiteral("km")};
    // Clears the length so that a number typed for one unit is not taken in another: 5000 entered
    // as feet would otherwise be read as 5000 miles.
    unit.onPick = [](Window& win, int, const QString&) { win.setBoxText(3, QString()); };
    w.layout.lists = {size, unit};

    w.layout.dateReadOnly = true;
    arrangeFrames(w);
    // "Cancel" closes the window without a question, at the end of the row.
    w.layout.buttons = {{QStringLiteral("Command3"), QStringLiteral("Cancel"),
                         [](Window& win) { closeWindow(win.widget()->objectName()); }}};
    // Lists the buttons by control name in the order they stand. Command3 exists only through the
    // entry in w.layout.buttons above, so the two belong together.
    w.layout.buttonRow = {QStringLiteral("Command4"), QStringLiteral("Command2"), QStringLiteral("Command1"),
                          QStringLiteral("Command3")};

    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // Asked for at each calculation, because the definition is built once and would otherwise
      // keep the unit system of that moment.
      const Units units = currentUnits();
      // PurgingInputs keeps only a string_view of the unit, so the text needs an owner that lives
      // through the call.
      const std::string lengthUnit = win.text(QStringLiteral("Combo2")).toStdString();
      // The picked size is used only for the comparison with the pipe diameter. Text that does not
      // parse gives 0, which is never larger than a positive diameter.
      const double valve_in = parseNumber(win.text(QStringLiteral("Combo1")).toStdString()).value_or(0);
      // The pressure and diameter go in as psig and inches, whereas the length goes in as typed.
      // purging therefore needs both the unit system and the list text to turn it into miles.
      const PurgingResult r = purging(units, {.p = in["blow_off_pressure"],
                                              .k = in["blow_off_size"],
                                              .d = in["internal_pipe_diameter"],
                                              .length = in["length_of_section"],
                                              .length_unit = lengthUnit,
                                              .valve_size_in = valve_in});
      if (r.status == PurgingStatus::ValveBiggerThanPipe) {
        beep();
        // The focus has to move before the throw, which ends the callback. The user is returned to
        // the diameter, and no output of this run has been set.
        win.lineEdit(QStringLiteral("internal_pipe_diameter"))->setFocus();
        throw CalcMessage{kAppTitle, QStringLiteral("The size of the blow-off valve is bigger then pipe size!"), false,
                          Icon::Exclamation};
      }
      using R = PurgingResult;
      // Pairs each saved column name with the field of PurgingResult that fills it. The names must
      // match those given to saved() for boxes 4 to 14, and a new result needs a box, a field and
      // a row here.
      const std::pair<const char*, double R::*> results[] = {
          {"flow_rate", &R::flow},
          {"injection_pressure", &R::injection_pressure},
          {"volume_of_pipe_section", &R::section_volume},
          {"min_purge_time_a", &R::min_time_a},
          {"recommended_purge_time_a", &R::recommended_time_a},
          {"volume_lost_1_a", &R::lost_min_a},
          {"volume_lost_2_a", &R::lost_recommended_a},
          {"min_purge_time_b", &R::min_time_b},
          {"recommended_purge_time_b", &R::recommended_time_b},
          {"volume_lost_1_b", &R::lost_min_b},
          {"volume_lost_2_b", &R::lost_recommended_b}};
      // The member pointer picks the field out of r, so one loop delivers all eleven results.
      for (const auto& [name, value] : results) out.set(name, r.*value);
    };
    w.steps.domainErrorTitle = kGasDomainTitle;

    w.save.enabled = true;
    // Covers the eleven results as well as the four inputs.
    w.save.required = boxNames(0, 14);
    // The lists load before the boxes they rewrite, so that the saved
    // coefficient and length stand.
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_1_index"), QStringLiteral("Combo1")),
                      listIndexColumn(QStringLiteral("cbo_2_index"), QStringLiteral("Combo2"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Purging Calculations - Times & Volume of Gas Lost");
    w.report.reference = kGasMeasurementReference;
    w.report.blocks = [](const Window& win) {
      // Both bounds are included, so pairs(4, 6) gives three rows. The texts are taken from the
      // window as displayed, with nothing recalculated.
      auto pairs = [&win](int from, int to) {
        QList<ReportPair> p;
        for (int i = from; i <= to; ++i) p << ReportPair{win.label(i)->text(), win.box(i)->text()};
        return p;
      };
      ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), pairs(0, 3)};
      // Adds the picked size and the coefficient's caption to row 1. For size 4 in English units
      // the label reads "For standard blow-off size [in.]: 4, Blow-off Coefficient  [MSCF/hr psia]
      // is:" and the value beside it is the coefficient. The indexes 1 and 3 equal the box numbers
      // only because this block starts at box 0.
      inputs.pairs[1].label += QStringLiteral(": ") + win.text(QStringLiteral("Combo1")) + QStringLiteral(", ") +
                               win.text(QStringLiteral("Label3"));
      // Replaces the label instead of extending it, since the caption of box 3 names no unit.
      inputs.pairs[3].label = captionWithUnit(win, 3, QStringLiteral("Combo2"));
      // Follows the frames of the window: the three general results first, then methods A and B
      // with four rows each in the same order, so that they can be compared line by line.
      return QList<ReportBlock>{inputs,
                                {QStringLiteral("RESULTS OF CALCULATION:"), pairs(4, 6)},
                                {QStringLiteral("METHOD: A"), pairs(7, 10)},
                                {QStringLiteral("METHOD: B"), pairs(11, 14)}};
    };
    return w;
  }();
  return def;
}

// Passes the function and not a built definition, under the same key as w.name.
const CalcWindowRegistration reg("frmPurgingCalculations", &purgingDef);

}  // namespace

}  // namespace quarvel::testing
