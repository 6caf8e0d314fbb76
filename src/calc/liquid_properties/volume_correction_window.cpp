// The API 2540 volume correction window: from a specific gravity read at the
// liquid temperature, the coefficient of thermal expansion, the volume
// correction factor and the specific gravity at the reference temperature,
// for the four liquid types of API MPMS chapter 11.1.  The formula is in
// volume_correction_math.

#include <QLabel>
#include <QWidget>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/liquid_properties/volume_correction_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::liquid_properties {

namespace {

// Defined ahead of reg at the end of this namespace: objects of one source file are initialised in
// order of definition, so the degree sign exists before the registration object is constructed.
const QString kDeg = QStringLiteral("\u00B0");

// The limits of a liquid type as the window shows them, and its constants.
QString sgText(double sg) { return fmt(sg, "0.0000"); }
// Four decimals hold every K0 and K1 of the type table in full, 103.872 as 103.8720 for instance.
// The calculation reads the constants back from the boxes, so a shorter mask would change its
// results.
QString constantText(double k) { return fmt(k, "#,##0.0000"); }

// A pick of the liquid type writes the type's row into the four boxes; the
// results already shown stay.
void liquidTypePicked(Window& win, int index, const QString&) {
  // A negative index, which Qt lists use for no selection, or one past the table leaves the boxes
  // as they are. The sign is tested first and the size cast to int, so that the comparison stays
  // signed.
  if (index < 0 || index >= static_cast<int>(Api2540LiquidTypes.size())) return;
  const Api2540LiquidType& t = Api2540LiquidTypes[static_cast<std::size_t>(index)];
  win.setBoxText(0, sgText(t.sg_min));
  win.setBoxText(1, sgText(t.sg_max));
  win.setBoxText(2, constantText(t.k0));
  win.setBoxText(3, constantText(t.k1));
}

// Builds the window's description on the first call and returns the same object afterwards. The
// boxes are numbered once, and the layout, the calculation and the report all refer to them by
// those numbers, so moving a box means changing every one of these places.
const WindowDef& volumeCorrectionDef() {
  static const WindowDef def = [] {
    const Api2540LiquidType& crude = Api2540LiquidTypes[0];
    WindowDef w;
    w.name = QStringLiteral("frmVolumeCorrectionFactors");
    w.caption = QStringLiteral("API 2540 - Volume Correction Factors");
    w.layout.topTwips = 50;
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.layout.inputFrame = QStringLiteral("Input: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // Each box's caption is the label of the next index: Label1(0) captions
    // the liquid type list.
    auto box = [](BoxDef b) {
      // Box 0 takes label 1 and box 9 takes label 10, which leaves label 0 to the type list. The
      // report relies on the same shift when it looks up the caption of a box.
      b.labelIndex = b.index + 1;
      return b;
    };
    const QString sg = QStringLiteral("Liquid Specific Gravity");
    const QString alpha = QStringLiteral("Coefficient of Thermal Expansion");
    const QString vcf = QStringLiteral("Volume Correction Factor for Thermal Expansion");
    const QString corrected = QStringLiteral("Corrected Specific Gravity");
    // Text1(0) and Text1(1) share one row of the input frame, so these two captions read on as a
    // single line: the range, its MIN, then its MAX.
    const QString min = QStringLiteral("Specific Gravity Range          MIN:");
    const QString max = QStringLiteral("  MAX:");
    const QString k0 = QStringLiteral("Ko - API Correlation Parameter");
    const QString k1 = QStringLiteral("K1 - API Correlation Parameter");
    const QString range = QStringLiteral("the least and greatest gravity of the liquid's type");
    // A box's place in this list equals its index, which the later uses of w.boxes[4] depend on.
    // The first name given to saved is also the key under which the calculation reads an input or
    // sets a result, so both must change together.
    w.boxes = {checkedOnly(box(inputBox(0, min, min, sgText(crude.sg_min))), range)
                   .saved(QStringLiteral("sg_min"), QStringLiteral("#,##0.0000")),
               checkedOnly(box(inputBox(1, max, max, sgText(crude.sg_max))), range)
                   .saved(QStringLiteral("sg_max"), QStringLiteral("#,##0.0000")),
               box(inputBox(2, k0, k0, constantText(crude.k0)))
                   .saved(QStringLiteral("K0"), QStringLiteral("#,##0.0000")),
               box(inputBox(3, k1, k1, constantText(crude.k1)))
                   .saved(QStringLiteral("K1"), QStringLiteral("#,##0.0000")),
               box(inputBox(4, QStringLiteral("Reference Temperature [") + kDeg + QStringLiteral("F]"),
                            QStringLiteral("Reference Temperature [") + kDeg + QStringLiteral("C]")))
                   .saved(QStringLiteral("reference_temperature"), QStringLiteral("#,##0.00")),
               box(inputBox(5, sg, sg)).saved(QStringLiteral("liquid_specific_gravity"), QStringLiteral("0.000")),
               box(inputBox(6, QStringLiteral("Liquid Temperature [") + kDeg + QStringLiteral("F]"),
                            QStringLiteral("Liquid Temperature [") + kDeg + QStringLiteral("C]")))
                   .saved(QStringLiteral("liquid_temperature"), QStringLiteral("0.00")),
               box(resultBox(7, alpha, alpha, QStringLiteral("0.0000000")))
                   .saved(QStringLiteral("coefficient_of_thermal_expansion"), QStringLiteral("0.0000000")),
               box(resultBox(8, vcf, vcf, QStringLiteral("0.000000")))
                   .saved(QStringLiteral("volume_correction_factor"), QStringLiteral("0.000000")),
               box(resultBox(9, corrected, corrected, QStringLiteral("0.0000")))
                   .saved(QStringLiteral("corrected_specific_gravity"), QStringLiteral("0.0000"))};

    ListDef types;
    types.name = QStringLiteral("cboProduct");
    // Filling the list in table order is what lets liquidTypePicked use the list index as the
    // table index. The text must stay identical to the name in the table, because the calculation
    // finds the type by exact comparison. The size is passed since a string_view need not end in a
    // null character.
    for (const Api2540LiquidType& t : Api2540LiquidTypes)
      types.items << QString::fromUtf8(t.name.data(), static_cast<qsizetype>(t.name.size()));
    types.onPick = liquidTypePicked;
    w.layout.lists = {types};

    // The project block, the hydrometer frame and the inputs on the left;
    // the results and the buttons on the right.
    w.layout.labels = {{QStringLiteral("Label1(0)"), QStringLiteral("Select Liquid Type")}};
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("Yes"), true}, {QStringLiteral("Option2"), QStringLiteral("No")}};
    w.layout.frames = {{QStringLiteral("fraHydrometer"), QStringLiteral("Include Hydrometer Correction: "),
                        {{QStringLiteral("Option1"), QStringLiteral("Option2")}}},
                       {QStringLiteral("frmInput"),
                        {},
                        {{QStringLiteral("Label1(0)"), QStringLiteral("cboProduct")},
                         {QStringLiteral("Text1(0)"), QStringLiteral("Text1(1)")},
                         {QStringLiteral("Text1(2)")},
                         {QStringLiteral("Text1(3)")},
                         {QStringLiteral("Text1(4)")},
                         {QStringLiteral("Text1(5)")},
                         {QStringLiteral("Text1(6)")}}}};
    w.layout.leftColumn = {{QStringLiteral("frmProject")}, {QStringLiteral("fraHydrometer")}, {QStringLiteral("frmInput")}};
    // The reference temperature is shown, not edited: 60 °F, or the text
    // 15.56 °C, not a rounding of 15.555 that could give 15.55.
    w.boxes[4].disabled = true;
    // The calculation reads this box like the others, so the text sets the reference actually
    // used. Under Metric, 15.56 becomes 15.56 x 9 / 5 + 32 = 60.008 degF, and a liquid at 15.56 °C
    // therefore has a temperature difference of exactly 0.
    w.boxes[4].defaultText = QStringLiteral("60.00");
    w.boxes[4].metricDefault = QStringLiteral("15.56");
    w.layout.dateReadOnly = true;

    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // The range check takes the limits of the type chosen, not the two
      // boxes, which the user may have edited.
      const Api2540LiquidType* type = findApi2540LiquidType(win.text(QStringLiteral("cboProduct")).toStdString());
      // The null test comes first because a text that matches no type gives no row to check
      // against. For diesels a gravity of 0.83 is refused even if the MIN box was edited to 0.80,
      // while edited K0 and K1 do take effect, being read from their boxes.
      if (!type || !api2540GravityInRange(*type, in["liquid_specific_gravity"])) {
        beep();
        // The focus moves to the gravity box before the throw, which leaves the step without
        // setting any result.
        win.box(5)->setFocus();
        throw CalcMessage{kAppTitle,
                          QStringLiteral("Specific gravity out of the API 2540 allowable range for the selected liquid!   "),
                          false, Icon::Critical};
      }
      // findChild returns null for a name it does not find, so Option1 must stay the name given in
      // the layout options.
      const bool hydrometer = win.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked();
      // Both temperatures go in as typed; calcVolumeCorrectionFactors converts them under Metric,
      // and converting here as well would do it twice.
      const Api2540Result r = calcVolumeCorrectionFactors(currentUnits(), {.k0 = in["K0"],
                                                                           .k1 = in["K1"],
                                                                           .t_ref = in["reference_temperature"],
                                                                           .sg = in["liquid_specific_gravity"],
                                                                           .t_liquid = in["liquid_temperature"],
                                                                           .hydrometer = hydrometer});
      out.set(QStringLiteral("coefficient_of_thermal_expansion"), r.alpha_per_F);
      out.set(QStringLiteral("volume_correction_factor"), r.vcf);
      // Unlike the other two results this is an unrounded quotient. A gravity of 0.85 at the
      // reference temperature gives 849.16 / 999.012 = 0.8499998, which the four decimals of the
      // box show as 0.8500.
      out.set(QStringLiteral("corrected_specific_gravity"), r.corrected_sg);
    };

    w.save.enabled = true;
    // The range takes in the result boxes 7 to 9 as well as the inputs 0 to 6.
    w.save.required = boxNames(0, 9);
    SaveColumn hydrometerFlag{.name = QStringLiteral("hydrometer_correction"),
                              .control = {},
                              .kind = SaveKind::OptionFlag,
                              .loadMask = {},
                              .options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 0}}};
    w.save.columns = {hydrometerFlag, listIndexColumn(QStringLiteral("cbo_liquid_type"), QStringLiteral("cboProduct"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("API 2540 MPMS, Chapter 11.1 - Volume Correction Factors");
    w.report.reference =
        QStringLiteral("Reference: API 2540 Manual of Petroleum Measurement Standards, Chapter 11.1 - Volume Correction Factors");
    // The report copies the texts standing in the window and calculates nothing, so the limits
    // appear as the boxes show them, edited or not.
    w.report.blocks = [](const Window& win) {
      auto pair = [&win](int label, int index) {
        return ReportPair{win.label(label)->text(), win.box(index)->text()};
      };
      QString included;
      if (win.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()) included = QStringLiteral("YES");
      if (win.widget()->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked()) included = QStringLiteral("NO");
      ReportBlock data{QStringLiteral("OPERATIONAL DATA:"), {}};
      data.pairs << ReportPair{QStringLiteral("Hydrometer Correction Included:"), included}
                 << ReportPair{QStringLiteral("Selected Liquid Type"), win.text(QStringLiteral("cboProduct"))}
                 << ReportPair{QStringLiteral("Minimum Specific Gravity"), win.box(0)->text()}
                 << ReportPair{QStringLiteral("Maximum Specific Gravity"), win.box(1)->text()};
      // Starts at 2 because the two limits were added above under captions of their own. Box 2
      // pairs with label 3, following the shift set when the boxes were built.
      for (int i = 2; i <= 6; ++i) data.pairs << pair(i + 1, i);
      ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
      for (int i = 7; i <= 9; ++i) results.pairs << pair(i + 1, i);
      return QList<ReportBlock>{data, results};
    };
    return w;
  }();
  return def;
}

// Only the address of the function is handed over here. The name repeats w.name, so the two must
// be changed together.
const CalcWindowRegistration reg("frmVolumeCorrectionFactors", &volumeCorrectionDef);

}  // namespace

}  // namespace quarvel::liquid_properties
