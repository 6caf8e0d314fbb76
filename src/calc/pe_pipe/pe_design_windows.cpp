// The two design windows of polyethylene line pipe: the design pressure of
// a chosen pipe (frmDesignPressurePE) and the minimum wall thickness for a
// design pressure (frmWallThicknessPE).  They are twins built from one
// description: pipe dimensions from the API 15LE table, the hydrostatic
// design basis from the PE material table, and the design factor of the
// service.  The formulas are in pe_design_math; they work on the values as
// shown in both unit systems.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <iterator>

#include "calc/pe_pipe/pe_design_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel::pe_pipe {

namespace {

const QStringList& nominalSizes() {
  static const QStringList sizes = {"1/2", "3/4", "1",  "1 1/4", "1 1/2", "2",  "3",  "4",  "5",  "6",
                                    "8",   "10",  "12", "14",    "16",    "18", "20", "21.5", "22", "24",
                                    "26",  "28",  "30", "32",    "34",    "36", "42", "48", "54"};
  return sizes;
}

// The services and their design factors, as each window writes them.
struct Service {
  const char* name;
  const char* pressureText;  // frmDesignPressurePE: the factor through "0.00"
  const char* wallText;      // frmWallThicknessPE
};
constexpr Service kServices[] = {
    {"DOT, Title 49 CFR 192", "0.32", "0.32"},
    {"Dry Natural Gas - Gathering", "0.50", "0.5"},
    {"Liquid Hydrocarbons - Crude Oil, etc.", "0.25", "0.25"},
    {"Potable Water", "0.50", "0.5"},
    {"Waste or Drain Water", "0.50", "0.5"},
    {"Acetic, Basic or Saltwater", "0.50", "0.5"},
};

// Writes a figure of the tables through a mask; the box counts it in full.
void writeFull(Window& win, const QString& key, double value, const char* mask) {
  win.setValue(key, value, fmt(value, mask));
}

// The wall-thickness choice: the item as it reads, through the box's mask,
// counted as the tables hold it (a listed wall) or as it reads.  Under
// "Metric" the item is already rounded to 0.01 mm, and the box shows that
// figure rounded again: 3.048 mm is listed as "3.05" and shown as "3.1".
void wallChoice(Window& win, const QString& item) {
  const QComboBox* walls = win.combo(QStringLiteral("PECombo2"));
  const bool listed = walls && walls->currentIndex() >= 0 && walls->itemText(walls->currentIndex()) == item &&
                      walls->currentData().isValid();
  const double read = parseNumber(item.toStdString()).value_or(0.0);
  const double wt = listed ? shownLength(currentUnits(), walls->currentData().toDouble()) : read;
  win.setValue(QStringLiteral("wall_thickness"), wt, fmt(read, isMetric() ? "0.0" : "0.000"));
}

// The nominal size choice: the size and its outside diameter (the last row
// of the size decides); in frmDesignPressurePE also the list of its walls,
// with the first wall chosen.
void nominalSizeChoice(Window& win, bool wallWindow, const QString& size) {
  const Units u = currentUnits();
  const bool si = isMetric();
  QComboBox* walls = wallWindow ? nullptr : win.combo(QStringLiteral("PECombo2"));
  if (walls) walls->clear();
  const QList<refdata::WallRow> rows = refdata::peWallThicknesses(size);
  double od = 0.0;
  for (const refdata::WallRow& r : rows) {
    od = shownLength(u, r.od_in);
    if (walls)
      walls->addItem(si ? fmt(shownLength(u, r.wall_in), "0.00") : QString::number(r.wall_in, 'g', 15), r.wall_in);
  }
  if (walls && walls->count() > 0) {
    walls->setCurrentIndex(0);
    wallChoice(win, walls->itemText(0));
  }
  win.setBoxText(0, size);
  if (rows.isEmpty()) win.setBoxText(1, QString());
  else writeFull(win, QStringLiteral("outside_diameter"), od, si ? "0.0" : "0.000");
}

// The temperature choice: the hydrostatic design basis of the material shown
// at that temperature; the box is emptied when the table has none.
void temperatureChoice(Window& win, bool wallWindow, const QString& item) {
  const Units u = currentUnits();
  std::optional<double> hdb_psi;
  if (const std::optional<int> t_F = hdbTemperature_F(u, item.toStdString()))
    hdb_psi = refdata::peHydrostaticDesignBasis(win.text(QStringLiteral("cboPEMaterial")), *t_F);
  if (!hdb_psi) {
    win.setBoxText(3, QString());
    return;
  }
  writeFull(win, QStringLiteral("hydrostatic_design_basis"), shownHdb(u, *hdb_psi), wallWindow ? "#####" : "#,###.0");
}

QString materialLabel(bool wallWindow) { return wallWindow ? QStringLiteral("Label5(0)") : QStringLiteral("Label5(1)"); }

// The frame "Pipe and Operational Properties: " with its three frames below
// the project block; in frmWallThicknessPE the standard-pipe frame below the
// buttons, hidden until a Calculate shows it.
void addFrames(WindowDef& w, bool wallWindow) {
  QList<QStringList> lineRows = {{QStringLiteral("Label7"), QStringLiteral("PECombo1")}};
  if (!wallWindow) lineRows << QStringList{QStringLiteral("Label8"), QStringLiteral("PECombo2")};
  w.layout.frames = {{QStringLiteral("Frame1"),
                      QStringLiteral("Pipe and Operational Properties: "),
                      {{QStringLiteral("Frame2")}, {QStringLiteral("Frame3")}, {QStringLiteral("Frame4")}}},
                     {QStringLiteral("Frame2"), QStringLiteral("Polyethylene Line Pipe  API 15LE"), lineRows},
                     {QStringLiteral("Frame3"),
                      QStringLiteral("Select Hydrostatic Design Basis"),
                      {{materialLabel(wallWindow), QStringLiteral("cboPEMaterial")},
                       {QStringLiteral("lblDesignTemperture"), QStringLiteral("cboPETemperature")}}},
                     {QStringLiteral("Frame4"), QStringLiteral("Design Factor"), {{QStringLiteral("cboDFactor")}}}};
  w.layout.labels = {{QStringLiteral("Label7"), QStringLiteral("Nominal Pipe Size")},
                     {materialLabel(wallWindow), QStringLiteral("Piping Material Designation:")},
                     {.name = QStringLiteral("lblDesignTemperture"),
                      .english = QStringLiteral("Design Temperature [°F]"),
                      .metric = QStringLiteral("Design Temperature [°C]")}};
  if (!wallWindow) w.layout.labels.push_back({QStringLiteral("Label8"), QStringLiteral("Minimum Wall Thickness")});
  w.layout.leftColumn = {{w.layout.projectFrameName}, {QStringLiteral("Frame1")}};
  if (!wallWindow) return;
  BoxDef standard = inputBox(QStringLiteral("Text2"), {}, {});
  standard.label = QStringLiteral("-");
  standard.frame = QStringLiteral("Frame6");
  standard.selectAll = false;  // only the Text1 boxes select their text
  w.boxes.push_back(notByAStep(
      standard, QStringLiteral("the standard wall chosen in cboWT, a reference beside the computed minimum")));
  w.layout.frames.push_back({QStringLiteral("Frame6"),
                      QStringLiteral("Reference for Standard Pipe: "),
                      {{QStringLiteral("Label10"), QStringLiteral("cboWT"), QStringLiteral("Text2")}}});
  w.layout.labels.push_back({QStringLiteral("Label10")});
  w.layout.hidden = {QStringLiteral("Frame6")};
}

// The standard walls of the size chosen in the list, as a reference beside
// the computed minimum; the first is shown in Text2.
void fillStandardWalls(Window& win) {
  const Units u = currentUnits();
  const char* mask = isMetric() ? "0.00" : "0.000";
  QComboBox* walls = win.combo(QStringLiteral("cboWT"));
  walls->clear();
  for (const refdata::WallRow& r : refdata::peWallThicknesses(win.text(QStringLiteral("PECombo1"))))
    walls->addItem(fmt(shownLength(u, r.wall_in), mask));
  if (walls->count() > 0) {
    walls->setCurrentIndex(0);
    win.setText(QStringLiteral("Text2"), walls->itemText(0));
  }
  win.control(QStringLiteral("Frame6"))->show();
}

QList<ReportBlock> reportBlocks(const Window& win, bool wallWindow) {
  ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  inputs.pairs << ReportPair{win.text(materialLabel(wallWindow)), win.text(QStringLiteral("cboPEMaterial"))}
               << ReportPair{win.text(QStringLiteral("lblDesignTemperture")), win.text(QStringLiteral("cboPETemperature"))};
  for (int i = 0; i <= 4; ++i) inputs.pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
  ReportBlock result{QStringLiteral("RESULT OF CALCULATION:"), {{win.label(5)->text(), win.box(5)->text()}}};
  return {inputs, result};
}

WindowDef peDesignDef(bool wallWindow) {
  WindowDef w;
  w.name = wallWindow ? QStringLiteral("frmWallThicknessPE") : QStringLiteral("frmDesignPressurePE");
  w.caption = wallWindow ? QStringLiteral("Mimimum Pipe Wall Thickness - Polyethylene Pipe")
                         : QStringLiteral("Design Pressure - Polyethylene Pipe");
  w.layout.topTwips = 200;
  w.layout.projectLabels = QStringLiteral("Label5");
  w.layout.projectLabelIndex = wallWindow ? std::array<int, 4>{1, 2, 3, 4} : std::array<int, 4>{0, 2, 3, 4};
  w.layout.labelArray = QStringLiteral("Label6");
  w.layout.inputFrame = QStringLiteral("Selected Data: ");
  w.layout.resultFrame = QStringLiteral("Result: ");
  const QString size = QStringLiteral("Nominal Pipe Size");
  const QString f = QStringLiteral("Design Factor");
  const QString hdb_en = QStringLiteral("Hydrostatic Design Basis [psi]");
  const QString hdb_si = QStringLiteral("Hydrostatic Design Basis [kPa]");
  const QString p_en = QStringLiteral("Design Pressure [psi]");
  const QString p_si = QStringLiteral("Design Pressure [kPa]");
  const QString size_col = QStringLiteral("nominal_pipe_size");
  const QString od_col = QStringLiteral("outside_diameter");
  const QString hdb_col = QStringLiteral("hydrostatic_design_basis");
  const QString f_col = QStringLiteral("design_factor");
  const QString wall_col = QStringLiteral("wall_thickness");
  const QString p_col = QStringLiteral("design_pressure");
  if (wallWindow)
    w.boxes = {inputBox(0, size, size).savedText(size_col),
               inputBox(1, QStringLiteral("Outside Diameter [in.]"), QStringLiteral("Outside Diameter [mm]"))
                   .saved(od_col, QStringLiteral("##0.00")),
               inputBox(2, p_en, p_si).saved(p_col, QStringLiteral("0.0")),
               inputBox(3, hdb_en, hdb_si).saved(hdb_col, QStringLiteral("#,##0.0")),
               inputBox(4, f, f).saved(f_col, QStringLiteral("0.00")),
               resultBox(5, QStringLiteral("Minimum Pipe Wall Thickness [in.]"),
                         QStringLiteral("Minimum Pipe Wall Thickness [mm]"), QStringLiteral("###,##0.####"))
                   .saved(wall_col, QStringLiteral("0.000"))};
  else
    w.boxes = {notByAStep(inputBox(0, size, size),
                          QStringLiteral("the nominal size that the size pick names; the formula takes its OD"))
                   .savedText(size_col),
               inputBox(1, QStringLiteral("Outside Diameter [in.]"), QStringLiteral("Outside Diameter [mm.]"))
                   .saved(od_col, QStringLiteral("##0.00")),
               inputBox(2, QStringLiteral("Wall Thickness [in.]"), QStringLiteral("Wall Thickness [mm]"))
                   .saved(wall_col, QStringLiteral("0.000")),
               inputBox(3, hdb_en, hdb_si).saved(hdb_col, QStringLiteral("#,##0.0")),
               inputBox(4, f, f).saved(f_col, QStringLiteral("0.00")),
               resultBox(5, p_en, p_si, QStringLiteral("###,###.0#")).saved(p_col, QStringLiteral("0.0"))};
  w.steps.readOrder = {1, 2, 3, 4};

  ListDef sizes;
  sizes.name = QStringLiteral("PECombo1");
  sizes.items = nominalSizes();
  sizes.onPick = [wallWindow](Window& win, int, const QString& text) { nominalSizeChoice(win, wallWindow, text); };
  ListDef walls;
  walls.name = QStringLiteral("PECombo2");
  walls.onPick = [](Window& win, int, const QString& text) { wallChoice(win, text); };
  ListDef material;
  material.name = QStringLiteral("cboPEMaterial");
  material.items = {QStringLiteral("PE 2306"), QStringLiteral("PE 2406"), QStringLiteral("PE 3406"), QStringLiteral("PE 3408")};
  ListDef temperature;
  temperature.name = QStringLiteral("cboPETemperature");
  temperature.items = {QStringLiteral("73"), QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("140")};
  temperature.metricItems = QStringList{QStringLiteral("23"), QStringLiteral("38"), QStringLiteral("49"), QStringLiteral("60")};
  temperature.onPick = [wallWindow](Window& win, int, const QString& text) {
    temperatureChoice(win, wallWindow, text);
  };
  ListDef service;
  service.name = QStringLiteral("cboDFactor");
  service.editable = true;
  for (const Service& s : kServices) service.items << QString::fromLatin1(s.name);
  service.onPick = [wallWindow](Window& win, int index, const QString&) {
    if (index < 0 || index >= static_cast<int>(std::size(kServices))) return;
    const Service& s = kServices[index];
    win.setBoxText(4, QString::fromLatin1(wallWindow ? s.wallText : s.pressureText));
  };
  w.layout.lists = {sizes};
  if (!wallWindow) w.layout.lists.push_back(walls);
  w.layout.lists.insert(w.layout.lists.end(), {material, temperature, service});
  if (wallWindow) {
    ListDef standard;
    standard.name = QStringLiteral("cboWT");
    standard.onPick = [](Window& win, int, const QString& text) { win.setText(QStringLiteral("Text2"), text); };
    w.layout.lists.push_back(standard);
  }

  // The material alone changes nothing until a temperature is chosen (whose
  // look-up writes the basis box), and the standard walls only show a
  // reference beside the result: the calculation reads neither.
  w.steps.notRead = {QStringLiteral("cboPEMaterial")};
  if (wallWindow) w.steps.notRead << QStringLiteral("cboWT");

  addFrames(w, wallWindow);
  w.layout.dateReadOnly = true;
  // The first size and the first temperature are chosen as a user's choice
  // would be; the service stays unchosen, so the design factor stays empty.
  w.hooks.afterLoad = [wallWindow](Window& win) {
    nominalSizeChoice(win, wallWindow, win.text(QStringLiteral("PECombo1")));
    temperatureChoice(win, wallWindow, win.text(QStringLiteral("cboPETemperature")));
  };
  // Calculate names the size of the reference before it checks the boxes.
  if (wallWindow)
    w.steps.calculateFirst = [](Window& win) {
      win.setText(QStringLiteral("Label10"),
                  QStringLiteral("For Nominal Size ") + win.text(QStringLiteral("nominal_pipe_size")));
    };
  if (wallWindow)
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("wall_thickness"),
              peMinimumWallThickness(in["outside_diameter"], in["design_pressure"], in["hydrostatic_design_basis"],
                                     in["design_factor"]));
      fillStandardWalls(win);
    };
  else
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("design_pressure"),
              peDesignPressure(in["outside_diameter"], in["wall_thickness"], in["hydrostatic_design_basis"],
                               in["design_factor"]));
    };

  w.save.enabled = true;
  w.save.required = boxNames(0, 5);

  w.report.enabled = true;
  w.report.title = wallWindow ? QStringLiteral("Minimum Pipe Wall Thickness -  Polyethylene Pipe")
                              : QStringLiteral("Design Pressure -  Polyethylene Pipe");
  w.report.reference = QStringLiteral("Reference: CFR Part 192 and API 15LE");
  w.report.blocks = [wallWindow](const Window& win) { return reportBlocks(win, wallWindow); };
  return w;
}

const WindowDef& designPressureDef() {
  static const WindowDef def = peDesignDef(false);
  return def;
}
const WindowDef& wallThicknessDef() {
  static const WindowDef def = peDesignDef(true);
  return def;
}

const CalcWindowRegistration regDesignPressure("frmDesignPressurePE", &designPressureDef);
const CalcWindowRegistration regWallThickness("frmWallThicknessPE", &wallThicknessDef);

}  // namespace

}  // namespace quarvel::pe_pipe
