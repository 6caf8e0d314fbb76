// The hydrostatic test window: fill volume, correction factors and water
// volume of the hydrostatic test of a steel line, with the steel pipe
// selector for the pipe's dimensions.  The water factor Fwt is read from the
// table f_wt of the English project file under either unit system; the
// formulas are in hydrotest_math.

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "calc/testing/hydrotest_math.hpp"
#include "calc/testing/testing_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"

namespace quarvel::testing {

namespace {

// These two strings must stay above reg: within a file, globals are initialised from top to
// bottom, so they are ready before the registration runs.
const QString kDeg = QStringLiteral("\u00B0");
const QString kCube = QStringLiteral("\u00B3");

// The factor Fwt of a whole degree Fahrenheit from the table f_wt of the
// English project file: the last row of the key counts; 0 when there is none.
double waterFactor(int key_F) {
  // The project file is opened anew for each lookup. The query is declared after the database, so
  // it is destroyed first, before the connection it reads from.
  Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
  QSqlQuery q = db.exec(QStringLiteral("SELECT f_wt_factor FROM f_wt WHERE temperature = ?"), {key_F});
  // The 0 kept when no row matches does not pass as a factor: hydrotest divides by it and ends in
  // DomainError.
  double factor = 0;
  while (q.next()) factor = q.value(0).toDouble();
  return factor;
}

// The definition is built once, on the first call, and returned by reference afterwards. Its steps
// capture nothing and get their window as an argument.
const WindowDef& hydrotestDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmRezizuziHydrotesting");
    w.caption = QStringLiteral("Rezizuzi Hydrostatic Testing");
    w.layout.topTwips = 0;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // The caption names no unit and is the same under both systems, as the unit stands in the list
    // beside the box; the report adds it to the caption.
    const QString length = QStringLiteral("Rezizuzi Length");
    // A hundredth of a cubic metre is about 2.6 gallons, so the metric mask needs its decimals to
    // come near the precision of whole gallons: 32,327 gallons shows as 122.37.
    auto volume = [](int i, const QString& english, const QString& metric) {
      BoxDef b = resultBox(i, english, metric, QStringLiteral("#,###,##0"));
      b.metricMask = QStringLiteral("#,###,##0.00");
      return b;
    };
    // Each box's position here must equal its number, because the quantities below, the result
    // rows and the report all go by number. The saved names are the keys used in the calculate
    // step. Box 2 is not passed to hydrotest, which takes the bore from boxes 0 and 1.
    w.boxes = {
        inputBox(0, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]"))
            .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00")),
        inputBox(1, QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]"))
            .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("##0.000")),
        checkedOnly(
            inputBox(2, QStringLiteral("Pipe Internal Diameter [in.]"), QStringLiteral("Pipe Internal Diameter [mm]")),
            QStringLiteral("the internal diameter: the bore is D - 2t"))
            .saved(QStringLiteral("pipe_internal_diameter"), QStringLiteral("#,##0.000")),
        inputBox(3, QStringLiteral("Test Pressure [psig]"), QStringLiteral("Test Pressure [MPa]"))
            .saved(QStringLiteral("test_pressure"), QStringLiteral("#,##0.0")),
        inputBox(4, QStringLiteral("Test Temperature [") + kDeg + QStringLiteral("F]"),
                 QStringLiteral("Test Temperature [") + kDeg + QStringLiteral("C]"))
            .saved(QStringLiteral("test_temperature"), QStringLiteral("#,##0.00")),
        inputBox(5, length, length).saved(QStringLiteral("rezizuzi_length"), QStringLiteral("#,##0.0")),
        result(6, QStringLiteral("Water Compressibility due to Increase of Pressure"), {}, "0.0000000")
            .saved(QStringLiteral("Fwp"), QStringLiteral("0.0000000")),
        result(7, QStringLiteral("Volume Change due to Increase of Pressure"), {}, "0.0000000")
            .saved(QStringLiteral("Fpp"), QStringLiteral("0.0000000")),
        result(8, QStringLiteral("Volume Change due to Temperature Change"), {}, "0.0000000")
            .saved(QStringLiteral("Fpt"), QStringLiteral("0.0000000")),
        result(9, QStringLiteral("Thermal Change in the Specific Volume of Water"), {}, "0.0000000")
            .saved(QStringLiteral("Fwt"), QStringLiteral("0.0000000")),
        result(10, QStringLiteral("Volume Change Ratio Pipe/Water"), {}, "0.0000000")
            .saved(QStringLiteral("Fpwt"), QStringLiteral("0.0000000")),
        // The volumes show whole gallons or cubic metres to two decimals.
        volume(11, QStringLiteral("Rezizuzi Fill Volume [gallons]"),
               QStringLiteral("Rezizuzi Fill Volume [m") + kCube + QLatin1Char(']'))
            .saved(QStringLiteral("fill_volume"), QStringLiteral("#,###,##0")),
        volume(12, QStringLiteral("Volume Required for Hydrotesting [gallons]"),
               QStringLiteral("Volume Required for Hydrotesting [m") + kCube + QLatin1Char(']'))
            .saved(QStringLiteral("required_volume"), QStringLiteral("#,###,##0")),
        volume(13, QStringLiteral("Incremental Volume Required  for Hydrotesting [gallons]"),
               QStringLiteral("Incremental Volume Required  for Hydrotesting [m") + kCube + QLatin1Char(']'))
            .saved(QStringLiteral("incremental_volume"), QStringLiteral("#,###,##0")),
        result(14,
               QStringLiteral("Compressibility Factor for Water [in") + kCube + QStringLiteral("/in") + kCube +
                   QStringLiteral("/psig] X 10-6"),
               {}, "#,##0.00")
            .saved(QStringLiteral("water_compressibility_factor"), QStringLiteral("#,##0.00")),
        resultBox(15, QStringLiteral("Pressure Change [psi/") + kDeg + QStringLiteral("F]"),
                  QStringLiteral("Pressure Change [kPa/") + kDeg + QStringLiteral("C]"),
                  QStringLiteral("#,###,##0.0"))
            .saved(QStringLiteral("pressure_change"), QStringLiteral("#,##0"))};
    // The formulas work in inches and psig; under Metric the pipe and the
    // pressure boxes hold mm and MPa.
    w.boxes[0].quantity = Quantity::Inches;
    w.boxes[1].quantity = Quantity::Inches;
    // The temperature, the length and the results get no quantity: testTemperature_F,
    // feetPerLengthUnit, volumeShown and pressureChangeShown do their conversions, and a quantity
    // as well would convert them twice.
    w.boxes[3].quantity = Quantity::Psi;

    ListDef unit;
    unit.name = QStringLiteral("cboLength");
    // These texts, and the metric ones below, must match feetPerLengthUnit exactly. It returns 0
    // for any other text, and the volumes would then come out as 0 without an error.
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.metricItems = QStringList{QStringLiteral("km"), QStringLiteral("m")};
    unit.besideBox = QStringLiteral("Text1(5)");
    w.layout.lists = {unit};

    // The selector is tied to the diameter, wall and bore boxes by name, so renumbering boxes 0 to
    // 2 means changing these names as well.
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe: ");
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(1)");
    pipe.idBox = QStringLiteral("Text1(2)");
    // The range covers the same three boxes that the selector is bound to above; the pressure,
    // temperature and length stay outside it.
    pipe.emptiedOnStandard = boxNames(0, 2);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.grades = SelectorBinding::Grades::Hidden;
    pipe.apiSizes = testingApiSizes();
    w.layout.selectors = {pipe};

    w.layout.dateReadOnly = true;
    // The pipe data stand in the left column under the pipe selector; the
    // five correction factors under their heading.
    w.layout.leftColumn = {{w.layout.projectFrameName}, {QStringLiteral("frmSelectPipe")}, {w.layout.inputFrameName}};
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Correction Factors for :")}};
    // The heading label takes the first row, followed by one row for each result box from 6 to 15.
    // A new result box needs this upper limit raised, and those of the report and the save list
    // too.
    QList<QStringList> results{{QStringLiteral("Label2")}};
    for (int i = 6; i <= 15; ++i) results << QStringList{box(i)};
    w.layout.frames = {{w.layout.resultFrameName, {}, results}};

    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      const Units units = currentUnits();
      // The unit is read from the list at each calculation, so 2 with "miles" picked goes in as 2
      // x 5280 = 10,560 feet.
      const double perUnit = feetPerLengthUnit(win.text(QStringLiteral("cboLength")).toStdString());
      // The table is kept in Fahrenheit, so the temperature is converted before the key is made:
      // 20 degC becomes 68 degF and key 68. This happens ahead of hydrotest because the formulas
      // do no database access of their own.
      const double fwt = waterFactor(waterFactorKey(testTemperature_F(units, in["test_temperature"])));
      // The temperature goes in as typed, since hydrotest converts it itself; passing the
      // Fahrenheit value would convert it twice under Metric. There is no status to test: a
      // failure leaves as DomainError before the first out.set.
      const HydrotestResults r = hydrotest(units,
                                           {.od = in["pipe_outside_diameter"],
                                            .wt = in["pipe_wall_thickness"],
                                            .p = in["test_pressure"],
                                            .t = in["test_temperature"],
                                            .length = in["rezizuzi_length"],
                                            .feet_per_unit = perUnit},
                                           fwt);
      out.set("Fwp", r.Fwp);
      out.set("Fpp", r.Fpp);
      out.set("Fpt", r.Fpt);
      out.set("Fwt", r.Fwt);
      out.set("Fpwt", r.Fpwt);
      out.set("fill_volume", r.fill_volume);
      out.set("required_volume", r.required_volume);
      out.set("incremental_volume", r.incremental_volume);
      // The figure is already in millionths, as the caption's "X 10-6" says, so it is set without
      // further scaling.
      out.set("water_compressibility_factor", r.water_compressibility_e6);
      out.set("pressure_change", r.pressure_change);
    };

    w.save.enabled = true;
    // Box 2 is on this list although the calculation does not use it, and so are the ten result
    // boxes.
    w.save.required = boxNames(0, 15);
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_length"), QStringLiteral("cboLength"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Rezizuzi Hydrostatic Testing");
    w.report.reference = QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Edition");
    // The report copies captions and values from the window, so it shows the figures with the
    // rounding of the boxes. Only box 5 needs its caption completed, with the unit picked in
    // cboLength.
    w.report.blocks = [](const Window& win) {
      ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
      for (int i = 0; i <= 5; ++i)
        inputs.pairs << ReportPair{i == 5 ? captionWithUnit(win, 5, QStringLiteral("cboLength")) : win.label(i)->text(),
                                   win.box(i)->text()};
      ReportBlock factors{QStringLiteral("RESULTS OF CALCULATION:"), {}};
      factors.pairs << ReportPair::heading(QStringLiteral("Correction Factors for:"));
      for (int i = 6; i <= 15; ++i) factors.pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
      return QList<ReportBlock>{inputs, factors};
    };
    return w;
  }();
  return def;
}

// The name given here repeats w.name and has to stay the same as it. Only the address of
// hydrotestDef is passed, so this line itself does not build the definition.
const CalcWindowRegistration reg("frmRezizuziHydrotesting", &hydrotestDef);

}  // namespace

}  // namespace quarvel::testing
