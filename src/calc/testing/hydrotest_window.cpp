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
#include "frame/calc_window.hpp"
#include "frame/window_text.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"

namespace quarvel::testing {

namespace {

const QString kDeg = QStringLiteral("\u00B0");
const QString kCube = QStringLiteral("\u00B3");

// The factor Fwt of a whole degree Fahrenheit from the table f_wt of the
// English project file: the last row of the key counts; 0 when there is none.
double waterFactor(int key_F) {
  Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
  QSqlQuery q = db.exec(QStringLiteral("SELECT f_wt_factor FROM f_wt WHERE temperature = ?"), {key_F});
  double factor = 0;
  while (q.next()) factor = q.value(0).toDouble();
  return factor;
}

const WindowDef& hydrotestDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmRezizuziHydrotesting");
    w.caption = QStringLiteral("Rezizuzi Hydrostatic Testing");
    w.topTwips = 0;
    w.projectLabels = QStringLiteral("Label4");
    w.calculateButton = QStringLiteral("Command1");
    w.reportButton = QStringLiteral("Command2");
    w.saveButton = QStringLiteral("Command3");
    w.selectAll = SelectAll::InputBoxesOnly;
    w.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.resultFrame = QStringLiteral("Results: ");
    const QString length = QStringLiteral("Rezizuzi Length");
    auto volume = [](int i, const QString& english, const QString& metric) {
      BoxDef b = resultBox(i, english, metric, QStringLiteral("#,###,##0"));
      b.metricMask = QStringLiteral("#,###,##0.00");
      return b;
    };
    w.boxes = {
        inputBox(0, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]")),
        inputBox(1, QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]")),
        checkedOnly(
            inputBox(2, QStringLiteral("Pipe Internal Diameter [in.]"), QStringLiteral("Pipe Internal Diameter [mm]")),
            QStringLiteral("the internal diameter: the bore is D - 2t")),
        inputBox(3, QStringLiteral("Test Pressure [psig]"), QStringLiteral("Test Pressure [MPa]")),
        inputBox(4, QStringLiteral("Test Temperature [") + kDeg + QStringLiteral("F]"),
                 QStringLiteral("Test Temperature [") + kDeg + QStringLiteral("C]")),
        inputBox(5, length, length),
        result(6, QStringLiteral("Water Compressibility due to Increase of Pressure"), {}, "0.0000000"),
        result(7, QStringLiteral("Volume Change due to Increase of Pressure"), {}, "0.0000000"),
        result(8, QStringLiteral("Volume Change due to Temperature Change"), {}, "0.0000000"),
        result(9, QStringLiteral("Thermal Change in the Specific Volume of Water"), {}, "0.0000000"),
        result(10, QStringLiteral("Volume Change Ratio Pipe/Water"), {}, "0.0000000"),
        // The volumes show whole gallons or cubic metres to two decimals.
        volume(11, QStringLiteral("Rezizuzi Fill Volume [gallons]"),
               QStringLiteral("Rezizuzi Fill Volume [m") + kCube + QLatin1Char(']')),
        volume(12, QStringLiteral("Volume Required for Hydrotesting [gallons]"),
               QStringLiteral("Volume Required for Hydrotesting [m") + kCube + QLatin1Char(']')),
        volume(13, QStringLiteral("Incremental Volume Required  for Hydrotesting [gallons]"),
               QStringLiteral("Incremental Volume Required  for Hydrotesting [m") + kCube + QLatin1Char(']')),
        result(14,
               QStringLiteral("Compressibility Factor for Water [in") + kCube + QStringLiteral("/in") + kCube +
                   QStringLiteral("/psig] X 10-6"),
               {}, "#,##0.00"),
        resultBox(15, QStringLiteral("Pressure Change [psi/") + kDeg + QStringLiteral("F]"),
                  QStringLiteral("Pressure Change [kPa/") + kDeg + QStringLiteral("C]"),
                  QStringLiteral("#,###,##0.0"))};

    ListDef unit;
    unit.name = QStringLiteral("cboLength");
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.metricItems = QStringList{QStringLiteral("km"), QStringLiteral("m")};
    unit.besideBox = QStringLiteral("Text1(5)");
    w.lists = {unit};

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe: ");
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.afterSize = wholeMillimetresAbove406(pipe.odBox);
    pipe.wtBox = QStringLiteral("Text1(1)");
    pipe.idBox = QStringLiteral("Text1(2)");
    pipe.emptiedOnStandard = boxNames(0, 2);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.grades = SelectorBinding::Grades::Hidden;
    pipe.apiSizes = testingApiSizes();
    w.selectors = {pipe};

    w.dateReadOnly = true;
    // The pipe data stand in the left column under the pipe selector; the
    // five correction factors under their heading.
    w.leftColumn = {{w.projectFrameName}, {QStringLiteral("frmSelectPipe")}, {w.inputFrameName}};
    w.labels = {{QStringLiteral("Label2"), QStringLiteral("Correction Factors for :")}};
    QList<QStringList> results{{QStringLiteral("Label2")}};
    for (int i = 6; i <= 15; ++i) results << QStringList{box(i)};
    w.frames = {{w.resultFrameName, {}, results}};

    w.calculate = [](CalcWindow& win, const Inputs& in, Outputs& out) {
      const Units units = currentUnits();
      const double perUnit = feetPerLengthUnit(win.text(QStringLiteral("cboLength")).toStdString());
      const double fwt = waterFactor(waterFactorKey(testTemperature_F(units, in["Text1(4)"])));
      const HydrotestResults r = hydrotest(units,
                                           {.od = in["Text1(0)"],
                                            .wt = in["Text1(1)"],
                                            .p = in["Text1(3)"],
                                            .t = in["Text1(4)"],
                                            .length = in["Text1(5)"],
                                            .feet_per_unit = perUnit},
                                           fwt);
      out.set("Text1(6)", r.Fwp);
      out.set("Text1(7)", r.Fpp);
      out.set("Text1(8)", r.Fpt);
      out.set("Text1(9)", r.Fwt);
      out.set("Text1(10)", r.Fpwt);
      out.set("Text1(11)", r.fill_volume);
      out.set("Text1(12)", r.required_volume);
      out.set("Text1(13)", r.incremental_volume);
      out.set("Text1(14)", r.water_compressibility_e6);
      out.set("Text1(15)", r.pressure_change);
    };

    w.save.enabled = true;
    w.save.required = boxNames(0, 15);
    auto column = [](const char* name, int box, const char* mask) {
      return doubleColumn(QLatin1String(name), QStringLiteral("Text1(%1)").arg(box), QLatin1String(mask));
    };
    w.save.columns = {column("pipe_outside_diameter", 0, "##0.00"),
                      column("pipe_wall_thickness", 1, "##0.000"),
                      column("pipe_internal_diameter", 2, "#,##0.000"),
                      column("test_pressure", 3, "#,##0.0"),
                      column("test_temperature", 4, "#,##0.00"),
                      listIndexColumn(QStringLiteral("cbo_length"), QStringLiteral("cboLength")),
                      column("rezizuzi_length", 5, "#,##0.0"),
                      column("Fwp", 6, "0.0000000"),
                      column("Fpp", 7, "0.0000000"),
                      column("Fpt", 8, "0.0000000"),
                      column("Fwt", 9, "0.0000000"),
                      column("Fpwt", 10, "0.0000000"),
                      column("fill_volume", 11, "#,###,##0"),
                      column("required_volume", 12, "#,###,##0"),
                      column("incremental_volume", 13, "#,###,##0"),
                      column("water_compressibility_factor", 14, "#,##0.00"),
                      column("pressure_change", 15, "#,##0")};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Rezizuzi Hydrostatic Testing");
    w.report.reference = QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Edition");
    w.report.blocks = [](const CalcWindow& win) {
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

const CalcWindowRegistration reg("frmRezizuziHydrotesting", &hydrotestDef);

}  // namespace

}  // namespace quarvel::testing
