#pragma once
// The calculation window: every calculation of the program is one
// description (WindowDef) from which this frame builds the window and does
// the common work: the load step, Calculate's reading of the inputs with the
// beep and focus, writing the results through their display masks, the
// out-of-range trap, Save, reopening a saved project and the report.
//
// A window's own code is its description and its formula; the formula lives
// in a file of its calculation (`*_math.hpp/.cpp`) that includes no Qt header.
//
// A complete window, four inputs and one result, saved and reported:
//
//   #include "calc/relief_valve/discharge_force_math.hpp"
//   #include "frame/calc_window.hpp"
//   namespace quarvel::relief_valve {
//   namespace {
//   const WindowDef& thrustDef() {
//     static const WindowDef def = [] {
//       WindowDef w;
//       w.name = QStringLiteral("frmThrustAtBlowOff");
//       w.caption = QStringLiteral("Thrust at Blow-Off");
//       w.calculateButton = QStringLiteral("Command2");
//       w.reportButton = QStringLiteral("Command1");
//       w.saveButton = QStringLiteral("Command3");
//       w.boxes = {inputBox(0, "Flowrate [MCFH]", "Flowrate [MCFH]"), ...,
//                  resultBox(4, "Thrust Force [lbs]", "Thrust Force [lbs]", "########.00")};
//       w.calculate = [](CalcWindow&, const Inputs& in, Outputs& out) {
//         out.set("Text1(4)", ThrustAtBlowOff(in["Text1(0)"], in["Text1(1)"], in["Text1(2)"], in["Text1(3)"]));
//       };
//       w.save.enabled = true;
//       w.save.required = boxNames(0, 4);
//       w.save.columns = {doubleColumn("flowrate", "Text1(0)", "#,##0.0"), ...,
//                         doubleColumn("thrust_force", "Text1(4)", "#,##0.00")};
//       w.report.enabled = true;
//       w.report.title = QStringLiteral("Thrust at Blow-Off");
//       w.report.reference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");
//       return w;
//     }();
//     return def;
//   }
//   const CalcWindowRegistration reg("frmThrustAtBlowOff", &thrustDef);
//   }  // namespace
//   }  // namespace quarvel::relief_valve
//
// (src/calc/relief_valve/thrust_at_blowoff_window.cpp is this window in full.)
// Adding a window takes, besides its description and formula:
//   - registration: the CalcWindowRegistration above (common/window_registry)
//     makes the window known to the toolbar, the menus, Open Project and the
//     driver by its name; any .cpp under src/ is built without a list to edit;
//   - its menu entry: a `window(caption, name)` row of its category in
//     src/app/category_menu.cpp, or a toolbar tool in data/layout/SolvaneLiquid.json
//     with its action in src/app/tool_dispatch.cpp;
//   - its store table: an `add(table, file, index, {window names})` line in
//     src/store/project_store.cpp and the table's CREATE TABLE in
//     data/store/projects/<table>.sql (project_name_form, project_location,
//     project_date, project_notes, then the SaveDef::columns in order; the
//     saved-columns test checks the two against each other);
//   - its tests: formula cases in tests/calc/<folder>/*_math_test.cpp and a
//     driver script in tests/driver/scripts/<folder>/ (every .qdt there runs
//     as a test).
// Families of like windows start from a builder rather than from WindowDef:
//   frame/single_formula_window (one formula, Frame8/Frame1/Frame2: the
//   cathodic-protection and corrosion-cell windows), darcy_weisbach/line_windows
//   (the line solvers, also Colebrook-White's), flow_equations/flow_equation_window,
//   pumps/pump_frame, testing/testing_windows, buried_pe/pe_load_window,
//   api1102/crossing_window (the highway and railroad crossings) and
//   wheel_track/crossing_load_window (the wheel and track loads).
//
// Tabbed windows.  A larger window is a description too; the frame builds
// its tab control and what stands on its pages:
//
//   Pages.  `pages` makes the tab control `tabControl` ("SSTab1") with one
//   page per PageDef, named "SSTab1(0)", "SSTab1(1)", ... (the driver's
//   `click frmX SSTab1(k)` shows page k; `get frmX SSTab1` prints the
//   current page's caption).  A page's `columns` name, top to bottom, what
//   stands in each column: frames, the project block (projectFrameName), pipe
//   selectors, lists (or their own frames), grids, charts, pictures, labels,
//   buttons; `buttons` is a row at its bottom right; `focus` takes the focus
//   when the page is shown.  With pages, the window's own input and result
//   frames are made only for boxes that name no frame.
//     w.pages = {{"Input Variables", {{"frmProject", "Frame6"}, {"Frame1"}}, {"Command2", "Command1"}},
//                {"Results", {{"Frame4"}, {"Command3", "Command4"}}, {}, false}};
//
//   Frames.  A FrameDef is a captioned group box (`plain`: a bare area) in a
//   page, in another frame, or, named nowhere, in the window's right column.
//   Its `rows` name its contents left to right; a box brings its caption
//   label before it unless the rows name the label; "" is an empty cell and
//   the last name of a row spans the rest.  Without rows, it holds the boxes
//   whose BoxDef::frame names it, one a row.  A FrameDef that names a frame
//   the window makes itself (its input or result frame, a list's frame)
//   makes none: its rows lay that frame out anew (a question between two
//   boxes, a list beside its box).
//     w.frames = {{"Frame1", "Pipe Properties: ", {{"Text1(0)"}, {"Label1(4)", "cboPoisson", "Text1(4)"}}}};
//     w.frames = {{w.inputFrameName, {}, {{"Label1(0)", "", "Text1(0)"}, {"Label2", "Option1", "Option2"}}}};
//
//   Boxes of several arrays.  inputBox("Text12(2)", english, metric) and
//   resultBox("Text13(5)", english, metric, mask) make boxes of other arrays
//   ("Text8" alone: a single box); give BoxDef::label the caption label's
//   name ("Label14(2)"; "-": none) and BoxDef::frame its frame.  `locked`
//   greys a box the user cannot type into, `disabled` greys it text and
//   all; `boldCaption` sets its caption in bold; `reported = false` leaves it
//   out of the default report.  Labels, option buttons (a group per frame),
//   buttons and pictures of their own are LabelDef, OptionDef, ButtonDef and
//   PictureDef, placed by name; OptionDef::onClick runs on the user's click,
//   onSet whenever the button becomes set (the user, the loader, a step).
//
//   A page's Calculate.  A StepDef is a button (`button`, "Calculate") with
//   its own read order `reads` (box names; Inputs by name: in["Text12(2)"]),
//   its formula, its `results` (emptied with the out-of-range message when the
//   formula throws DomainError) and `opensPage`.  The window's own Calculate
//   (`calculate`, `readOrder`) stays a step like these; it is made only where
//   the description has a formula for it or no steps.  Within a formula,
//   readNumber, refuse + `throw CalcStop{}`, outOfRange and setNumber do the
//   frame's work for a step read in stages; `checkReads` checks each box as
//   it is read (its range), before the next one is read.
//     StepDef s{"Command2"};
//     s.reads = boxNames(0, 3, "Text12");
//     s.calculate = [](CalcWindow& w, const Inputs& in, Outputs& out) { out.set("Text12(4)", f(in["Text12(0)"])); };
//     s.results = {"Text12(4)"};
//     s.opensPage = 2;
//     w.steps = {s};
//   The flume design and PE pull-force windows are worked examples.
//
//   Results stand only with their inputs.  Once a control changes after a
//   Calculate (typed, chosen, clicked, or written by a selector or another
//   step), the results of every step that depends on it are emptied.  A step
//   depends on its `reads`, on its `dependsOn`, on the boxes it read when it
//   last ran, and on every list, option and editable cell that stands on its
//   button's page or an earlier page (in a window without pages: every one),
//   but those the description names in `notRead`; before it has run, on
//   every input box of those pages too.  A text typed into an editable list
//   runs no handler and is no input unless a step's `dependsOn` names the
//   list.  What a control's handler writes into a box the step reads empties
//   the step as the box's own change does.  Its results are its `results`
//   (for the window's own Calculate: the result boxes no other step owns)
//   and whatever it wrote when it last ran beyond its own inputs: boxes,
//   labels, grid cells, charts.  What a step writes into its own inputs does
//   not empty it; what it writes into a later step's input empties that
//   step's results.  A step empties nothing while it holds no results (not
//   run since the window loaded, or emptied since): what the user typed into
//   a result box stays.  The load step empties nothing; the loader's results
//   stand with its inputs until one of them changes.
//
//   Values the program writes.  setValue writes a number as a text and keeps
//   the number: while the box shows that text, Calculate, number() and a
//   copy (copyBox) take the full value (a selector's SMYS "206.8" stays
//   206.84271 MPa, a Metric default "19" stays 18.85044 kN/m3); the user's
//   edit replaces it, also where the typed text reads as the program's did.
//   setNumber, Outputs, the steel pipe and liquid selectors write so, and a
//   window writes so a default or a looked-up figure that its mask rounds;
//   setText and setBoxText write a text alone (an empty text holds no
//   number).  Save stores an input with its full value and a result as its
//   mask shows it (the loader shows a full value with the decimals it needs).
//
//   Enabling pages.  PageDef::enabled = false keeps a page disabled at load;
//   the step whose `opensPage` (or the window's `calculateOpensPage`) names
//   it enables it and brings it to the front when the step passes.
//
//   Grids.  A GridDef is a QTableWidget named `name` ("F1Book1"; "F1Book1(2)"
//   in an array) of rows x columns, with column (and row) captions, a
//   `cornerCaption` over the row header, a `footer` row in line with its
//   columns, fixed `cells`, column `masks` and `widths` (the least widths: a
//   column is as wide as its caption and cells need, a long caption wraps,
//   and spare room goes to the columns); `editable` with `locked` cells and
//   `onEdit` after the user's change of a cell.  A cell is addressed as
//   "F1Book1(row,column)" counted from 1, by text/setText/setNumber, by
//   Outputs::set("F1Book1(3,2)", value) through its column's mask, by Save's
//   columns, and by the driver (`get frmX F1Book1(3,2)`, `F1Book1(2)(3,2)`).
//   ReportDef::grids prints grids as tables under their reportHeading.
//
//   Parts of the window's own making.  A PartDef makes a control the frame
//   does not know (a sheet over a model of its own, a helper's chart, a
//   note of several labels) before anything is placed, so that pages and
//   frames place it by name.  PageDef::fill gives a page's height to what
//   grows on it; PageDef::stackButtons stands its buttons one above another
//   at its bottom right; `buttonRow` puts the window's buttons in a row
//   under the tab control instead of beside it.
//
//   Charts.  A ChartDef is a QChartView named `name` with a title, axis
//   titles and named line series, at least `width` x `height` and as large
//   as its titles need (frame/property_chart); on a page, charts take the
//   room the window gives.  Outputs::setSeries(chart, series, points) or
//   setSeries() fill a series, the axes fit the points on round ticks; a
//   chart name among a step's results clears it.  The driver's `chart`
//   command reads it; `printButton` (or printChart()) prints it as drawn, in
//   lines and texts in the window's page frame; ReportDef::chart prints it as the
//   report's picture page.  `pens` draws the series in pens of their own,
//   `legend = false` leaves the series' names out.
//
// Windows without pages.  The frame stands the project block, the pipe
// selectors and the lists in the left column, the input and result frames,
// the frames and the row of buttons in the right.  `leftColumn` and
// `rightColumn` put named controls at the top of a column instead, row by
// row (a row of several side by side); `middleColumn` makes a third column
// between the two of the named controls (the inputs between the project
// and the results); `buttonRow` begins the row of buttons with the named
// ones (a Cancel before Calculate).  `hidden` names
// what stands hidden until a step shows it (a box with its caption),
// `focus` the control that takes the window's focus.  numberedFrames(w)
// names the project block Frame8 and the input and result frames Frame1
// and Frame2 (or the frames given), as most windows call them.
//   w.leftColumn = {{"frmProject", "Frame6"}, {"Graph1"}};
//   w.buttonRow = {"Command2", "Command3"};
//
// Units.  A box has its captions per unit system (english, metric), and
// where they differ its Metric display mask and Metric default
// (BoxDef::metricMask, metricDefault); a result written through
// Outputs::set, setNumber or setResult takes the mask of the unit system in
// force.  BoxDef::width gives one box a width of its own.
//   BoxDef b = resultBox(20, "Pipe Weight in Air [lbs/ft]", "Pipe Weight in Air [kN/m]", "#,##0.00");
//   b.metricMask = "#,##0.000";
// `englishCaptions` keeps the English captions under every unit system.
// Units are converted in one place, the math: a formula takes its inputs as
// the user typed them together with the unit system (an adapter such as
// calcWaveSpeed(Units, ...) converts Metric inputs on entry and its results
// on the way out, with the factors of common/units_math.hpp), so that the
// window passes boxes in and writes results out and converts nothing.
//
// Pipe selectors.  A SelectorBinding in `selectors` builds the frame
// frmSelectPipe with the API 5L and ASTM lists (named as the binding's
// suffix and array index say) and names the boxes a pick writes: size, OD,
// wall, grade, SMYS and inside diameter; its own steps (beforeEmptying,
// afterEmptying, after a grade pick) are where a window adds to a pick.
// selector(i) returns it; a page's columns place it by name.
// `insideDiameterShown` shows the API inside-diameter list under the lists,
// Grades::FollowSize picks a size's first grade with the size, and
// `extraRows` places rows of the window's own controls under the lists
// (boxes whose BoxDef::frame is "frmSelectPipe", lists' frames, frames).
//   pipe.extraRows = {{"Frame3"}, {"fraMaterials"}};
//
// The liquid selector.  `liquid` (a LiquidSelectorBinding) makes the
// liquid list's frame under the project block and the basis list beside
// the gravity box; the load step fills them and picks the liquid of
// chosenAtLoad.  LiquidSelector::of(window) reaches it from a formula.
//
// Save.  SaveDef lists the required boxes (or requiredNow) and the saved
// columns after project_notes in table order; the loader fills them back in
// that order (loadMask, or a column's own saveValue and loadValue).  Its
// refusals: the project details, the first empty required box (pointed out
// as `calculationRefusal` says), a box that holds no number.  A window with
// checks of its own replaces the button's step (SaveDef::step) and runs the
// common Save through save().
//
// Report.  ReportDef gives the title, reference, headings and pairs (by
// default every box in index order but those BoxDef::reported leaves out),
// grids, a picture or chart page.  A window that prints a layout of its own
// replaces the button's step (ReportDef::step); report() stays the frame's.
//
// Refusals.  Calculate refuses a box that is not numeric with a beep,
// empties it and points it out as `calculateRefusal` says: in place (the
// default), with its page brought to the front (PageOfBox), or leaving the
// tab and focus (Stays).
//
// Hooks of a description, each named for what it does: PageDef::onLeave and
// onShow (a page change, which they may refuse), StepDef::first and
// calculateFirst (written before the boxes are read), ListDef::onPick,
// OptionDef::onClick and onSet, ButtonDef::onClick, GridDef::onEdit, `load`,
// `afterLoad`, `onClear`, SaveDef::afterLoad and the replaced Save and
// Report steps.  What the steps share while the window is open is its state
// (`state = windowState<T>()`, read through state<T>()), never a child
// object found by name.  `helpTopic` gives F1 its topic, `dateReadOnly`
// keeps the project date box for the load step and the loader,
// `selectAll` and BoxDef::selectAll say which boxes select their text on
// focus, `tabOrder` the focus chain.
//
// What a `build` hook may still do: only what no field of the description
// can say, and what serves that one window alone - a text at design that a
// pick of the load step reads, a row above a selector's lists, the font or
// look of a part (a grid's cells, a verdict), a handler the description has
// no field for (a click that reads a chart, a user's edit that ends a
// computed 0), a layout the pages, frames and columns cannot express (two
// frames stacked in one place), a mirror of one box in
// another.  Labels, boxes, buttons, frames, columns, charts, gaps (a part),
// the selectors' rows and the liquid selector have their fields.  A hook never rewires the frame's buttons
// (disconnect), undoes its event filters, connects to its tab control or
// keeps state in the widgets: each of those has its field.

#include <QHash>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <any>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "frame/liquid_selector.hpp"
#include "frame/report_builder.hpp"
#include "common/services.hpp"
#include "frame/steel_pipe_selector.hpp"

class QChartView;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSqlRecord;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;

namespace quarvel {

class CalcWindow;

// Calculate's inputs: the value of each box read, by box index (boxes of
// the window's own box array) and by box name ("Text12(2)", "Text8").
class Inputs {
 public:
  double operator[](int index) const { return values_.at(static_cast<std::size_t>(index)); }
  // A box the step did not read is a fault of the description: std::out_of_range.
  double operator[](const QString& box) const;
  void set(int index, double v);
  void set(const QString& box, double v) { named_.insert(box, v); }

 private:
  std::vector<double> values_;
  QHash<QString, double> named_;
};

// Calculate's results: a number for a box is shown through the box's mask,
// a text as it stands.
class Outputs {
 public:
  void set(int index, double value) { numbers_.push_back({index, value}); }
  // A box by name, or a cell of a grid ("F1Book1(3,2)"), shown through its
  // mask (the box's, or the grid column's).
  void set(const QString& box, double value) { named_.push_back({box, value}); }
  void setText(const QString& control, const QString& text) { texts_.push_back({control, text}); }
  // The points of a series of a chart, in order.
  void setSeries(const QString& chart, const QString& series, const QList<QPointF>& points) {
    series_.push_back({chart, series, points});
  }
  struct Series {
    QString chart, series;
    QList<QPointF> points;
  };
  const std::vector<std::pair<int, double>>& numbers() const { return numbers_; }
  const std::vector<std::pair<QString, double>>& namedNumbers() const { return named_; }
  const std::vector<std::pair<QString, QString>>& texts() const { return texts_; }
  const std::vector<Series>& series() const { return series_; }

 private:
  std::vector<std::pair<int, double>> numbers_;
  std::vector<std::pair<QString, double>> named_;
  std::vector<std::pair<QString, QString>> texts_;
  std::vector<Series> series_;
};

// Thrown by a window's calculation to stop with a message of its own
// (a range message), instead of the out-of-range message.
struct CalcMessage {
  QString title;
  QString text;
  bool emptyResults = true;
  Icon icon = Icon::Exclamation;
};

// Thrown by readNumber when a box is not numeric: Calculate stops quietly
// (the box was emptied and focused with a beep).
struct CalcStop {};

// One Text1 box (or another indexed box array) with its caption label.
struct BoxDef {
  int index = 0;
  QString english;  // caption of the box's label under "English"
  QString metric;   // and under "Metric"
  bool result = false;
  QString defaultText;  // written by the load step after the boxes are emptied
  QString mask;         // display mask of a result written by Calculate
  bool readOnly = false;
  int labelIndex = -1;  // index of the caption label where it is not the box's own
  // A box of another array than the window's ("Text12"); with index -1 a
  // single box named by the array alone ("Text8").  Such a box has no
  // caption label unless `label` names one.
  QString array = {};
  // The caption label's full name ("Label14(2)", "Label6") where it is not
  // the window's label array at the box's (or labelIndex's) index.
  QString label = {};
  // The frame the box stands in (a FrameDef's name); empty: the window's
  // input frame, or its result frame for a result.
  QString frame = {};
  // A grey box that the user can neither type into nor focus (a value
  // carried from another step).
  bool locked = false;
  // Under "Metric", where they differ from `mask` and `defaultText`: the
  // display mask of what Calculate writes, and the load step's default.  A
  // box with a Metric default has its defaults per unit system (defaultText
  // under "English", metricDefault under "Metric") and none under any other
  // value; a box without one has defaultText under every unit system.
  QString metricMask = {};
  QString metricDefault = {};
  // The numbers behind defaultText and metricDefault where a default is a
  // figure its text rounds (a Metric conversion, 323.85 mm shown as 323.9):
  // the load step writes the text and keeps the number for Calculate and
  // Save (setValue).  NaN: the text as it stands.
  double defaultValue = std::numeric_limits<double>::quiet_NaN();
  double metricDefaultValue = std::numeric_limits<double>::quiet_NaN();
  // Whether the box selects its whole text when it gains the focus, where
  // the box differs from the window's selectAll.
  std::optional<bool> selectAll = {};
  int width = 0;  // the box's own width in pixels; 0: the window's boxWidth
  bool boldCaption = false;  // the caption label in bold (a total, a verdict's caption)
  // Out of the user's reach and greyed, text and all (a figure that the
  // window fixes); `locked` keeps the text black on a grey box.
  bool disabled = false;
  // A pair of the default report (ReportDef::blocks unset); false: a box
  // the report leaves out (a constant beside the inputs).
  bool reported = true;
};

// A pick list in a frame of its own.
struct ListDef {
  QString name;          // "cboDesignFactor"
  QString frameCaption;  // caption of its frame; empty: no frame of its own
  QString frameName;
  QStringList items;                   // under both unit systems, or under "English"
  std::optional<QStringList> metricItems;  // under "Metric", where the list differs
  bool editable = false;
  // The choice of an item (by the user, or by the loader setting the list
  // index): the window writes what the item stands for.
  std::function<void(CalcWindow&, int index, const QString& text)> onPick;
  // A unit list that stands in the row of this box, between its caption and
  // the box ("Text1(3)"); empty: in the window's left column.
  QString besideBox = {};
  // What each item stands for: the pick writes the item's value into
  // valueBox before onPick runs (an empty value writes nothing).
  QStringList values = {};
  QString valueBox = {};
  int width = 0;  // the list's width in characters where it is not its items'
};

// A frame of the window (a captioned group box, or a plain area) that
// stands on a page, in another frame, or in the window's right column.
struct FrameDef {
  QString name = {};     // "Frame1"
  QString caption = {};  // "Pipe Properties: "
  // Its contents, row by row, left to right, by name: boxes (a box brings
  // its caption label before it, unless the rows name the label), labels,
  // lists (or their own frames), option buttons, buttons, grids, charts,
  // pictures and other frames.  "" leaves a cell empty; the last name of a
  // row spans the rest of it.  Empty: the boxes that name this frame, one
  // row each.
  QList<QStringList> rows = {};
  bool plain = false;  // no border and no caption
};

// A label of its own (a verdict, a note, a caption without a box).
struct LabelDef {
  QString name = {};
  QString caption = {};
  bool bold = false;
  // A line that a step writes and that may be longer than its frame is
  // wide: it wraps, and the label keeps room for this many lines from the
  // start, so that nothing moves when it is written.  0: one line, as wide
  // as its text.
  int wrapLines = 0;
};

// An option button; the buttons that stand in one frame form a group.
struct OptionDef {
  QString name = {};  // "Option1"
  QString caption = {};
  bool checked = false;                          // at build
  std::function<void(CalcWindow&)> onClick = {};  // after the user's click
  // Once the button is set, whoever sets it: the user, the loader, the
  // window's own steps (not its state at build).
  std::function<void(CalcWindow&)> onSet = {};
};

// A button of the window beyond Save, Report, Clear and the Calculate steps.
struct ButtonDef {
  QString name = {};
  QString caption = {};
  std::function<void(CalcWindow&)> onClick = {};
};

// A drawing shown as it stands.
struct PictureDef {
  QString name = {};  // "Image1"
  std::function<QImage()> image = {};
};

// A cell of a grid, counted from 1 as the driver and the sheets count.
struct GridCell {
  int row = 0;
  int column = 0;
  QString text = {};
};

// A result grid (or a sheet the user fills): rows x columns of text cells.
struct GridDef {
  QString name = {};  // "F1Book1", or "F1Book1(2)" in an indexed array of grids
  int rows = 0;
  int columns = 0;
  QStringList columnCaptions = {};  // the column header; empty: none
  QStringList rowCaptions = {};     // the row header; empty: none
  QStringList masks = {};           // per column: the mask of the numbers a step writes
  std::vector<int> widths = {};     // per column: width in characters
  std::vector<GridCell> cells = {};  // fixed texts
  bool editable = false;             // the user may type into the cells
  std::vector<GridCell> locked = {};  // of an editable grid, the cells the user cannot type into
  int visibleRows = 0;                // rows shown without scrolling; 0: all
  bool numberedRows = true;           // without row captions, the rows show their numbers
  QString cornerCaption = {};         // over the row header, in the header's corner
  // A row under the grid that keeps in line with its columns, placed by
  // `footerName`: its controls by name, the first under the row header, then
  // one a column ("" for none), each as wide as what it stands under.
  QString footerName = {};
  QStringList footer = {};
  // After the user changed a cell (never after the window wrote one).
  std::function<void(CalcWindow&, int row, int column)> onEdit = {};
  // The heading over the grid in the report, where the report prints it.
  QString reportHeading = {};
};

// A chart: line series over value axes that fit their points.
struct ChartDef {
  QString name = {};  // "Chart1"
  QString title = {};
  QString xTitle = {};
  QString yTitle = {};
  QStringList series = {};  // the series' names, in order
  int width = 480;
  int height = 320;
  QString printButton = {};  // a button that prints the chart as it is drawn
  std::vector<QPen> pens = {};  // the series' pens, in order; empty: the theme's
  bool legend = true;           // the series' names under the title
};

// A control of the window's own making that the frame does not know (a
// sheet over a model of its own, a helper's chart, a note of several
// labels): made with the other parts, before anything is placed, and placed
// by name like them.
struct PartDef {
  QString name = {};
  std::function<QWidget*(CalcWindow&)> make = {};
};

// A page of the window's tab control.
struct PageDef {
  QString caption = {};
  // What stands on the page, column by column, top to bottom, by name:
  // frames, lists (or their frames), the project block (projectFrameName), pipe
  // selectors, grids, charts, pictures, labels and buttons.
  QList<QStringList> columns = {};
  QStringList buttons = {};  // a row of buttons at the page's bottom right
  bool enabled = true;       // at load; a step's opensPage enables it
  QString focus = {};        // the control that takes the focus when the page is shown
  // The columns fill the page's height: what grows (a sheet, a chart) takes
  // the room instead of an empty space below.
  bool fill = false;
  // What runs when the page is left for page `to`, then when the page comes
  // to the front, with the page it came from.  Either may refuse the change
  // by returning false: the page it came from comes back to the front, unless
  // the hook itself brought another page forward (the page to mend), which
  // then stays.  Page changes made while a hook runs run no hooks.
  std::function<bool(CalcWindow&, int to)> onLeave = {};
  std::function<bool(CalcWindow&, int from)> onShow = {};
  bool stackButtons = false;  // the buttons one above another at the bottom right, in their order
};

// A Calculate step of its own (a button on a page): it reads its boxes in
// order, as the window's Calculate does, and runs its formula.
struct StepDef {
  QString button = {};  // "Command2"
  QString caption = QStringLiteral("Calculate");
  QStringList reads = {};  // boxes read before the formula, in order (Inputs by name)
  std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate = {};
  // Emptied when the formula throws DomainError (with the out-of-range
  // message) or a CalcMessage that empties the results.
  QStringList results = {};
  int opensPage = -1;  // the page enabled and brought to the front when the step passes
  // Controls beyond its reads and the inputs of its page and the pages
  // before it whose change empties its results (a list of a later page that
  // its formula consults).
  QStringList dependsOn = {};
  // What the step writes before it reads its boxes (a caption naming the
  // case); it counts among the step's results.
  std::function<void(CalcWindow&)> first = {};
  // A step that checks its boxes as it reads them (a range as soon as its
  // box is read, a date before the first number): runs before each box of
  // `reads` is read and once after the last (`next` empty), with the boxes
  // read so far, and stops the step with CalcStop or CalcMessage before a
  // later box is looked at.
  std::function<void(CalcWindow&, const Inputs& read, const QString& next)> checkReads = {};
};

enum class SaveKind {
  Double,      // the box's text as a number
  Text,        // the box's text as it stands
  ListIndex,   // a combo box's list index (-1 when nothing is chosen)
  OptionFlag,  // which option button of a group is set
};

// One saved column after project_notes, in table order; the loader fills
// the columns back in the same order.
struct SaveColumn {
  QString name;     // column name
  QString control;  // source and target control
  SaveKind kind = SaveKind::Double;
  QString loadMask;  // format in which the loader shows a number ("" = unchanged)
  QList<QPair<QString, int>> options;  // OptionFlag: option button and its flag value
  // A column the window works out itself (a constant, a value that depends
  // on the window's mode): the value Save stores, or an invalid QVariant to
  // store the control by kind; and the loader's own step, true when it has
  // shown the stored value, false to show it by kind.
  std::function<QVariant(const CalcWindow&)> saveValue = {};
  std::function<bool(CalcWindow&, const QVariant&)> loadValue = {};
  // A column the window stores only in some modes: false leaves it out of
  // Save (a new row holds Null there, an overwritten row keeps its value).
  std::function<bool(const CalcWindow&)> savedWhen = {};
};

// How a refusal points the refused box out: Save's for an empty calculation
// box (on a tabbed window), Calculate's for a box that is not numeric.
enum class RefusalView {
  PageOfBox,  // the page of the box comes to the front and the box takes the focus
  Stays,      // the tab page and the focus stay as they were
  InPlace,    // the box takes the focus; the page in front stays
};

struct SaveDef {
  bool enabled = false;
  QString messageTitle = QStringLiteral("Rezizuzi Quarvel");
  // Title of the overwrite question where it differs from messageTitle.
  QString overwriteTitle = {};
  // Pass the name through ValidProjectName; a refused name is answered with
  // a beep and the focus in the name box.
  bool checkProjectName = false;
  QStringList required;           // required calculation boxes, in order (control names)
  // Where the required boxes depend on the window's mode: the boxes required
  // now, in order (replaces `required`).
  std::function<QStringList(const CalcWindow&)> requiredNow = {};
  std::vector<SaveColumn> columns;
  // How many of the project boxes (name, location, date) Save requires.
  int requiredDetails = 3;
  // Where the refusal for an empty calculation box leaves the tab and the
  // focus (the refusal for project details always shows the first page).
  RefusalView calculationRefusal = RefusalView::PageOfBox;
  // The loader's last step, after every column is shown.
  std::function<void(CalcWindow&, const QSqlRecord&)> afterLoad = {};
  // The Save button's own step in place of the frame's (checks of its own
  // around the common Save, which it runs through CalcWindow::save()).
  std::function<void(CalcWindow&)> step = {};
};

struct ReportDef {
  bool enabled = false;
  QString title;
  QString reference;
  QString inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
  QString resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
  QString revisionLabel = QStringLiteral("Revision: 10.0.0");
  QString preparedByLabel = QStringLiteral("Prepared By");
  // The pairs; by default every box in index order that BoxDef::reported
  // keeps, the inputs under the input heading and the results under the
  // results heading.
  std::function<QList<ReportBlock>(const CalcWindow&)> blocks;
  // A drawing printed on a page of its own after the form, with its title.
  std::function<QImage(const CalcWindow&)> picture = {};
  QString pictureTitle = {};
  // The grids printed after the pairs, each under its reportHeading.
  QStringList grids = {};
  // A chart printed as the picture page, where `picture` is not given.
  QString chart = {};
  // The Report button's own step in place of the frame's (a layout of its
  // own); CalcWindow::report() stays the frame's.
  std::function<void(CalcWindow&)> step = {};
};

// Which boxes select their whole text when they gain the focus (a box's own
// BoxDef::selectAll says otherwise for that box).
enum class SelectAll {
  None,
  AllBoxes,        // every box, the project block's boxes and its notes too
  InputBoxesOnly,  // the boxes of the description, not the project block
  AllButNotes,     // every box, the project block's too, but not the notes
};

// A window's own working state: what its steps share while it is open.
//   w.state = windowState<Connection>();   ...   win.state<Connection>().p_psig
template <typename T>
std::function<std::any()> windowState() {
  return [] { return std::any(T{}); };
}

struct WindowDef {
  QString name;     // "frmDesignPressureLiquid"
  QString caption;  // the caption at design
  QString revision = QStringLiteral(" (Revision: 10.0.0)");
  int topTwips = 200;
  bool centred = true;

  bool projectBlock = true;
  QString projectLabels = QStringLiteral("Label5");
  // "Project:", "Location:", "Date:", "Notes:"; -1: the row has no caption
  // (its box stands beside the box of the row above).
  std::array<int, 4> projectLabelIndex = {0, 1, 2, 3};
  std::array<int, 3> projectBoxIndex = {0, 1, 2};  // Text5 of name, location and date

  QString calculateButton = QStringLiteral("cmdCalculate");
  QString saveButton = QStringLiteral("Command1");
  QString reportButton = QStringLiteral("Command4");
  QString clearButton;  // a "Clear" button, where the window has one

  QString boxArray = QStringLiteral("Text1");
  QString labelArray = QStringLiteral("Label1");
  QString inputFrame = QStringLiteral("Input: ");
  QString resultFrame = QStringLiteral("Result:");
  // The names of the window's own frames: the project block, the input and
  // the result frame (page columns name them so).
  QString projectFrameName = QStringLiteral("frmProject");
  QString inputFrameName = QStringLiteral("frmInput");
  QString resultFrameName = QStringLiteral("frmResults");
  SelectAll selectAll = SelectAll::AllBoxes;
  int boxWidth = 0;  // the width of every box in pixels; 0: at least 110
  // Only the load step and the loader write the project date box.
  bool dateReadOnly = false;
  // The captions of the boxes are the English ones under every unit system.
  bool englishCaptions = false;
  // The help topic F1 shows anywhere in the window (a context number); 0: none.
  int helpTopic = 0;
  // The order of the focus chain, by control name; empty: as built.
  QStringList tabOrder = {};

  std::vector<BoxDef> boxes;
  std::vector<int> readOrder;  // boxes Calculate reads, in order; empty: every input box of the box array
  std::vector<ListDef> lists;
  std::vector<SelectorBinding> selectors;
  // The liquid selector (frame/liquid_selector): its frame stands under the
  // project block, its basis list beside the gravity box, and the load step
  // fills its lists and picks the liquid of chosenAtLoad after the pick
  // lists, before `load`.  LiquidSelector::of(window) reaches it.
  std::optional<LiquidSelectorBinding> liquid = {};

  // Tabbed windows: the pages of the tab control, the Calculate steps of the
  // pages, and what stands on them.
  QString tabControl = QStringLiteral("SSTab1");  // its pages are "SSTab1(0)", "SSTab1(1)", ...
  std::vector<PageDef> pages = {};
  // The columns at the same place on every page are as wide as the widest
  // of them, so that what stands in a column (a wizard's sketch) keeps its
  // place from page to page; a wider window widens the last column.
  bool steadyPageColumns = false;
  std::vector<StepDef> steps = {};
  // Controls that no step reads (a reference list, an option or a list that
  // only shows figures in labels): their change empties no result, while
  // what their handlers write into a box that a step reads empties that
  // step all the same.
  QStringList notRead = {};
  std::vector<FrameDef> frames = {};
  std::vector<LabelDef> labels = {};
  std::vector<OptionDef> options = {};
  std::vector<ButtonDef> buttons = {};
  std::vector<PictureDef> pictures = {};
  std::vector<GridDef> grids = {};
  std::vector<ChartDef> charts = {};
  std::vector<PartDef> parts = {};
  // The window's row of buttons, left to right by name (Save, Report,
  // Clear, Calculate, the steps' buttons and buttons of its own).  With
  // pages: a row under the tab control; empty: the buttons stand beside the
  // pages.  Without pages: the row under the frames of the right column
  // begins with these; the frame's own buttons that it leaves out follow in
  // the frame's order, a ButtonDef it leaves out stands in the column.
  QStringList buttonRow = {};
  // What stands at the top of the left and of the right column, row by row,
  // by name (the project block, the input and result frames, frames, lists
  // or their frames, pipe selectors, the liquid selector's frame, charts,
  // labels, pictures, parts): a row of one name holds that control, a row
  // of several holds them side by side.  The rest of each column follows as
  // the frame places it.
  QList<QStringList> leftColumn = {};
  QList<QStringList> rightColumn = {};
  // A column between the left and the right one, of the named controls
  // alone, row by row as above; empty: the window has two columns.
  QList<QStringList> middleColumn = {};
  // What stands hidden from the start, placed where it will show, by name
  // (a box with its caption label): a row that a choice shows, a verdict
  // before its Calculate, a box that a selector writes and no user sees.
  QStringList hidden = {};
  // The control that takes the focus in the window's place (its focus proxy).
  QString focus = {};

  // The formula: from the values read to the results.  Throws DomainError
  // (the out-of-range message) or CalcMessage.
  std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate;
  QString domainErrorTitle = QStringLiteral("Rezizuzi Quarvel");
  int calculateOpensPage = -1;  // the page enabled and brought to the front when Calculate passes
  // What Calculate writes before it reads its boxes (StepDef::first).
  std::function<void(CalcWindow&)> calculateFirst = {};
  // Where Calculate's refusal of a box that is not numeric leaves the tab
  // (every step's, and refuse()'s).
  RefusalView calculateRefusal = RefusalView::InPlace;
  // The window's working state (windowState<T>()), made with the window and
  // read by its steps through CalcWindow::state<T>().
  std::function<std::any()> state = {};

  SaveDef save;
  ReportDef report;

  // Extra controls and handlers of the window, added after the frame is built
  // and before the load step runs.
  std::function<void(CalcWindow&)> build;
  // Extra load work, run after the lists are filled and before the captions.
  std::function<void(CalcWindow&)> load;
  // Load work after the boxes are emptied and the defaults written (defaults
  // that depend on the unit system, boxes outside the box array).
  std::function<void(CalcWindow&)> afterLoad = {};
  // The Clear button's own step; by default every box is emptied and the
  // focus goes to the first box.
  std::function<void(CalcWindow&)> onClear = {};
};

class CalcWindow : public QWidget {
 public:
  explicit CalcWindow(const WindowDef& def);

  const WindowDef& def() const { return def_; }
  // The window's own Calculate as a step: its reads and the results no
  // other step owns.
  const StepDef& mainStep() const { return mainStep_; }
  // The boxes a step reads: its `reads` and those it read when it last ran.
  QStringList boxesReadBy(const StepDef& step) const;
  // The controls a step wrote when it last ran (boxes, labels, cells, charts).
  QStringList boxesWrittenBy(const StepDef& step) const;
  // The working state the description declares (WindowDef::state).
  template <typename T>
  T& state() {
    return std::any_cast<T&>(state_);
  }
  template <typename T>
  const T& state() const {
    return std::any_cast<const T&>(state_);
  }

  // Controls by index or name.
  QLineEdit* box(int index) const;
  QLabel* label(int index) const;
  QLineEdit* lineEdit(const QString& name) const;
  QComboBox* combo(const QString& name) const;
  QWidget* control(const QString& name) const;
  QTextEdit* notes() const { return notes_; }
  SteelPipeSelector* selector(int i = 0) const { return selectors_.value(i); }

  // Texts of boxes, lists, labels, the notes and grid cells ("F1Book1(3,2)").
  QString text(const QString& control) const;
  void setText(const QString& control, const QString& text);
  void setBoxText(int index, const QString& text);
  // Writes a number into a box (or a grid cell) through its mask; a box
  // keeps the full number behind its text (setValue).
  void setNumber(const QString& box, double value);
  // Writes the text of one box into another, with the number it holds: a
  // result carried to a later step's input keeps its full value.
  void copyBox(const QString& from, const QString& to);
  // Writes `shown` into a box and keeps `value` for Calculate and Save while
  // the box shows that text.
  void setValue(const QString& box, double value, const QString& shown);
  // The number a box holds: the value the program wrote while the box still
  // shows its text, else the box's text read as a number.
  std::optional<double> number(const QString& box) const;
  // Writes a result as its mask shows it.  A mask that shows the computed
  // number as nothing ("###,###" for 0) leaves the box empty, and Save still
  // takes the box as holding the 0 it stands for.
  void setResultText(const QString& control, const QString& shown, double value);
  // Writes a result through its box's mask in the unit system in force
  // (BoxDef::mask, metricMask), as setResultText does.
  void setResult(const QString& box, double value);
  // Reads a box that Calculate needs beyond its read order: a box that is not
  // numeric is emptied and focused with a beep, and Calculate stops.
  double readNumber(const QString& control);
  // Refuses a box as a step's reading does (beep, emptied, pointed out as
  // WindowDef::calculateRefusal says, named in the status bar with `why`, by
  // default "Not a number"); the step then stops with `throw CalcStop{}`.
  void refuse(const QString& box, const QString& why = QString());
  // Empties the named results and shows the out-of-range message.
  void outOfRange(const QStringList& results);
  void emptyBoxes(int from, int to);

  // Tab pages, grids and charts.
  QTabWidget* tabs() const;
  QWidget* page(int k) const;
  // Enables page k, brings it to the front and gives the tab control the focus.
  void openPage(int k);
  // Brings the pages that hold a control to the front.
  void showPageOf(QWidget* control);
  QTableWidget* grid(const QString& name) const;
  QString cell(const QString& grid, int row, int column) const;
  // Writes a cell as the window does: the grid's onEdit does not run.
  void setCell(const QString& grid, int row, int column, const QString& text);
  QChartView* chart(const QString& name) const;
  void setSeries(const QString& chart, const QString& series, const QList<QPointF>& points);
  // The chart as it is drawn, in the print preview.
  void printChart(const QString& chart);
  // Moves a widget (a unit list) into the row of a box of the box array,
  // between the box's caption and the box.
  void placeBesideBox(QWidget* widget, const QString& box);
  // Lays a frame's controls out anew in a grid, one list of widgets a row
  // (nullptr leaves a cell empty, the last widget of a row spans the rest);
  // each widget is taken from where it stood.  List every control of the frame.
  void arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows);

  // Layout columns, for a window's extra frames.
  QVBoxLayout* leftColumn() const { return left_; }
  QVBoxLayout* rightColumn() const { return right_; }
  QGroupBox* addFrame(QVBoxLayout* column, const QString& name, const QString& caption);

  // The common actions, also for windows that call them from their own
  // buttons and steps: save() and report() are the frame's, also where the
  // description replaces the button's step (SaveDef::step, ReportDef::step).
  void calculate();
  void save();
  void report();
  void clear();
  // Reopens the project named by SelectedProject into the window of this
  // description; shows nothing when no row of the name exists.
  static void loadProject(const WindowDef& def);

 private:
  void buildWindow();
  void buildParts();
  QList<QList<QWidget*>> rowsOf(const QList<QStringList>& names, const QString& owner) const;
  void fillGrid(QGridLayout* grid, const QList<QList<QWidget*>>& rows);
  void layOutFrames();
  void placeAtTop(QVBoxLayout* column, const QList<QStringList>& rows);
  void buildPages();
  void pageChanged(int k);
  void applyTabOrder();
  void runLoadStep();
  void fillFromRow(const QSqlRecord& row);
  void runStep(const StepDef& step);
  void writeOutputs(const Outputs& out);
  void noteWritten(const QString& control);
  // Results that stand only with their inputs.
  struct StepState {
    const StepDef* step = nullptr;
    QWidget* button = nullptr;
    int page = 0;              // the page of its button; every page where none
    QSet<QString> written = {};     // controls it wrote when it last ran
    mutable QSet<QString> read = {};  // boxes its formula read beyond its reads
    QSet<QString> fresh = {};         // what it wrote in the run under way
    bool emptying = false;
    // Results stand that a run of it or the loader wrote; until then, and
    // once they are emptied, a change of its inputs has nothing to empty.
    bool holding = false;
  };
  void watchInputs();
  void changed(const QString& control, QWidget* widget);
  bool isInput(const QString& control, QWidget* widget) const;
  bool typedTextIsRead(const QString& list) const;
  int pageOf(const QWidget* w) const;
  bool dependsOn(const StepState& s, const QString& control, QWidget* widget) const;
  bool ownInput(const StepState& s, QWidget* widget) const;
  bool isResultOf(const StepState& s, const QString& control, QWidget* widget) const;
  // Empties the results of the step; those of the run under way stay when `keepFresh`.
  void emptyResults(StepState& s, bool keepFresh = false);
  void emptyResult(const QString& control);
  StepState* stateOf(const StepDef& step);
  void pointOut(const QString& control);
  QString boxName(int index) const;
  QString projectBox(int i) const;
  QString nameOf(const BoxDef& b) const;
  QString labelNameOf(const BoxDef& b) const;
  QLineEdit* makeBox(const BoxDef& b, QWidget* parent);
  QObject* selectAllFilter();
  QString maskOf(const BoxDef& b) const;
  const BoxDef* boxDef(const QString& name) const;
  QLabel* captionOf(const BoxDef& b) const;

  const WindowDef& def_;
  std::any state_;
  StepDef mainStep_;
  std::vector<StepState> states_;
  std::vector<const StepDef*> running_;
  int quiet_ = 1;  // no emptying while the window is built and loaded, nor while the loader fills it
  bool writingCells_ = false;  // the window writes a grid: no onEdit
  QTextEdit* notes_ = nullptr;
  QVBoxLayout* left_ = nullptr;
  QVBoxLayout* right_ = nullptr;
  QList<SteelPipeSelector*> selectors_;
  LiquidSelector* liquid_ = nullptr;
  QObject* selectAll_ = nullptr;
  int shownPage_ = 0;         // the page in front, as the page hooks last saw it
  bool inPageHook_ = false;  // a page hook runs: page changes run no hooks
};

// Registers a described window under its name (and its loader, when it
// saves), from a translation unit's static initialisation:
//   static const CalcWindowRegistration reg("frmX", &xDef);
struct CalcWindowRegistration {
  CalcWindowRegistration(const char* name, const WindowDef& (*def)());
};

// Shorthands for descriptions.
inline BoxDef inputBox(int index, const QString& english, const QString& metric, const QString& defaultText = {}) {
  BoxDef b;
  b.index = index;
  b.english = english;
  b.metric = metric;
  b.defaultText = defaultText;
  return b;
}
inline BoxDef resultBox(int index, const QString& english, const QString& metric, const QString& mask) {
  BoxDef b;
  b.index = index;
  b.english = english;
  b.metric = metric;
  b.result = true;
  b.mask = mask;
  return b;
}
// A box by its full name: "Text12(2)" (array and index) or "Text8".
BoxDef inputBox(const QString& name, const QString& english, const QString& metric, const QString& defaultText = {});
BoxDef resultBox(const QString& name, const QString& english, const QString& metric, const QString& mask);
inline SaveColumn doubleColumn(const QString& name, const QString& control, const QString& loadMask = {}) {
  return SaveColumn{name, control, SaveKind::Double, loadMask, {}};
}
inline SaveColumn textColumn(const QString& name, const QString& control, const QString& loadMask = {}) {
  return SaveColumn{name, control, SaveKind::Text, loadMask, {}};
}
inline SaveColumn listIndexColumn(const QString& name, const QString& control) {
  return SaveColumn{name, control, SaveKind::ListIndex, {}, {}};
}
// The frame names of the windows drawn as numbered frames: the project
// block Frame8, the inputs and the results in the frames named (Frame1 and
// Frame2 unless told otherwise).
inline void numberedFrames(WindowDef& w, const QString& inputs = QStringLiteral("Frame1"),
                           const QString& results = QStringLiteral("Frame2")) {
  w.projectFrameName = QStringLiteral("Frame8");
  w.inputFrameName = inputs;
  w.resultFrameName = results;
}
// "Text1(from)" to "Text1(to)".
QStringList boxNames(int from, int to, const QString& array = QStringLiteral("Text1"));

// The text of a saved number in a loader's display format, with as many more
// decimals as the value needs so that the box reproduces it.
QString formatWithoutLoss(double value, const QString& mask);

}  // namespace quarvel
