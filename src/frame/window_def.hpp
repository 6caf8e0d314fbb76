#pragma once
// The description of a calculation window (WindowDef and its parts) and the
// shorthands for writing one; frame/calc_window.hpp is the frame that builds
// a window from it, and its guide says how a description is written.

#include <QHash>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <any>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "common/services.hpp"
#include "common/units_math.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/report_builder.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/step_def.hpp"
#include "frame/unit_text.hpp"

class QSqlRecord;

namespace quarvel {

class CalcWindow;
class Window;

// How a box stands to the window's steps where, by the window's design, it
// is neither an input that a step's formula takes nor a result that a step
// writes.
enum class StepUse {
  ByAStep,      // an input a formula takes, or a result a step writes
  NoStep,       // no step reads or writes it (a figure a pick or a page's check fills)
  CheckedOnly,  // its step tests it for a number, its value enters no formula
};

enum class SaveKind {
  Double,      // the box's text as a number
  Text,        // the box's text as it stands
  ListIndex,   // a combo box's list index (-1 when nothing is chosen)
  OptionFlag,  // which option button of a group is set
};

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
  // The box's own width in pixels; 0: the window's boxWidth; -1: the width
  // its row leaves it.
  int width = 0;
  bool boldCaption = false;  // the caption label in bold (a total, a verdict's caption)
  // Out of the user's reach and greyed, text and all (a figure that the
  // window fixes); `locked` keeps the text black on a grey box.
  bool disabled = false;
  // A pair of the default report (ReportDef::blocks unset); false: a box
  // the report leaves out (a constant beside the inputs).
  bool reported = true;
  // A box that no step's formula takes, or that no step writes, by design
  // (notByAStep, checkedOnly): how the steps use it, and why, in words.
  StepUse stepUse = StepUse::ByAStep;
  QString stepUseReason = {};
  // What the box holds where the formula works in US customary units and
  // the Metric figure is the same one converted: under Metric the frame
  // brings a read value to the working unit (Inputs, readNumber) and a
  // written one from it (Outputs), by StepsDef::quantities.  None: the box
  // is read and written as it stands.
  Quantity quantity = Quantity::None;
  // What the box holds ("outside_pipe_diameter"): the formula's inputs and
  // results (Inputs, Outputs), the steps' reads and results, Save's required
  // boxes and the window's hooks name the box by it; its control name stays
  // the widget's for the layout, the driver and the tab order.  A saved box's
  // key is its column's name.
  QString key = {};
  // A box Save stores in the column `key`, after SaveDef::columns and in box
  // order, as a number or as its text; the loader shows a stored number
  // through loadMask ("" = as stored), where the program writes no text of
  // its own for it (Window::showSavedNumber).
  std::optional<SaveKind> savedAs = {};
  QString loadMask = {};

  BoxDef keyed(const QString& k) const {
    BoxDef b = *this;
    b.key = k;
    return b;
  }
  BoxDef saved(const QString& column, const QString& shownBack = {}) const {
    BoxDef b = keyed(column);
    b.savedAs = SaveKind::Double;
    b.loadMask = shownBack;
    return b;
  }
  BoxDef savedText(const QString& column, const QString& shownBack = {}) const {
    BoxDef b = saved(column, shownBack);
    b.savedAs = SaveKind::Text;
    return b;
  }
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
  std::function<void(Window&, int index, const QString& text)> onPick;
  // A unit list that stands in the row of this box, between its caption and
  // the box ("Text1(3)"); empty: in the window's left column.
  QString besideBox = {};
  // What each item stands for: the pick writes the item's value into
  // valueBox before onPick runs (an empty value writes nothing).
  QStringList values = {};
  QString valueBox = {};
  // Under "Metric", what each item stands for where it differs from
  // `values`: the pick writes these under "Metric", `values` under
  // "English", and nothing under any other unit system.
  QStringList metricValues = {};
  // The caption of its frame under "English" and under "Metric", written by
  // the load step (any other unit system keeps frameCaption).
  QString englishFrameCaption = {};
  QString metricFrameCaption = {};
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
  // A line that a step writes and empties, at most as long as this text:
  // the label keeps its width from the start, so that the page does not
  // move when the line is written or emptied.
  QString widest = {};
  // The captions under "English" and under "Metric", written by the load
  // step as a box's are (LayoutDef::englishCaptions: the English one under
  // every unit system); an empty one, and any other unit system, keeps what
  // the label shows.
  QString english = {};
  QString metric = {};
};

// An option button; the buttons that stand in one frame form a group.
struct OptionDef {
  QString name = {};  // "Option1"
  QString caption = {};
  bool checked = false;                          // at build
  std::function<void(Window&)> onClick = {};  // after the user's click
  // Once the button is set, whoever sets it: the user, the loader, the
  // window's own steps (not its state at build).
  std::function<void(Window&)> onSet = {};
  // Texts per unit system that stand while the button is set (the captions
  // of boxes whose meaning the choice changes), written after onSet.
  std::vector<UnitText> unitTexts = {};
};

// A button of the window beyond Save, Report, Clear and the Calculate steps.
struct ButtonDef {
  QString name = {};
  QString caption = {};
  std::function<void(Window&)> onClick = {};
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
  // The column header under "Metric", where it differs: the load step shows
  // it, and `columnCaptions` under "English".
  QStringList metricColumnCaptions = {};
  QStringList rowCaptions = {};     // the row header; empty: none
  QStringList masks = {};           // per column: the mask of the numbers a step writes
  QStringList metricMasks = {};     // per column under "Metric", where they differ from `masks`
  // Under "Metric", the masks of single cells that differ from their
  // column's (a GridCell whose text is the mask).
  std::vector<GridCell> metricCellMasks = {};
  // Per column: what the numbers a step writes measure, converted on write
  // as a box's (BoxDef::quantity); none: every column as written.
  std::vector<Quantity> quantities = {};
  std::vector<int> widths = {};     // per column: width in characters
  std::vector<GridCell> cells = {};  // fixed texts
  // Fixed texts of one unit system (a row caption with its unit), written
  // by the load step over `cells`; any other unit system keeps `cells`.
  std::vector<GridCell> englishCells = {};
  std::vector<GridCell> metricCells = {};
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
  std::function<void(Window&, int row, int column)> onEdit = {};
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
  std::function<QWidget*(Window&)> make = {};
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
  std::function<bool(Window&, int to)> onLeave = {};
  std::function<bool(Window&, int from)> onShow = {};
  bool stackButtons = false;  // the buttons one above another at the bottom right, in their order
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
  std::function<QVariant(const Window&)> saveValue = {};
  std::function<bool(Window&, const QVariant&)> loadValue = {};
  // A column the window stores only in some modes: false leaves it out of
  // Save (a new row holds Null there, an overwritten row keeps its value).
  std::function<bool(const Window&)> savedWhen = {};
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
  QStringList required;           // required calculation boxes, in order (keys or control names)
  // Where the required boxes depend on the window's mode: the boxes required
  // now, in order (replaces `required`).
  std::function<QStringList(const Window&)> requiredNow = {};
  // The columns of lists, options and values the window works out itself,
  // in table order: `columns` before the saved boxes (BoxDef::savedAs),
  // `columnsAfter` after them (saveColumnsOf gives them all).
  std::vector<SaveColumn> columns;
  std::vector<SaveColumn> columnsAfter = {};
  // How many of the project boxes (name, location, date) Save requires.
  int requiredDetails = 3;
  // Where the refusal for an empty calculation box leaves the tab and the
  // focus (the refusal for project details always shows the first page).
  RefusalView calculationRefusal = RefusalView::PageOfBox;
  // The loader's last step, after every column is shown.
  std::function<void(Window&, const QSqlRecord&)> afterLoad = {};
  // The Save button's own step in place of the frame's (checks of its own
  // around the common Save, which it runs through Window::save()).
  std::function<void(Window&)> step = {};
};

// A block of a report that prints the pairs of frames of the window: under
// its heading, the frames it names, in order.
struct ReportFrames {
  QString heading;
  QStringList frames;
};

struct ReportDef {
  bool enabled = false;
  // The button of a further report (WindowDef::moreReports); the window's
  // report stands on its reportButton.
  QString button = {};
  // The preview's caption; empty: "Rezizuzi Quarvel - " and the window's caption.
  QString previewCaption = {};
  QString title;
  QString reference;
  QString inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
  QString resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
  QString revisionLabel = QStringLiteral("Revision: 10.0.0");
  QString preparedByLabel = QStringLiteral("Prepared By");
  // The pairs; by default every box in index order that BoxDef::reported
  // keeps, the inputs under the input heading and the results under the
  // results heading.
  std::function<QList<ReportBlock>(const Window&)> blocks;
  // The pairs as the window's frames hold them, where `blocks` is unset:
  // block by block, each frame's rows in order (a box with its caption, a
  // label before option buttons with the caption of the button that is
  // set), a frame that shows a caption under it as a heading.  Empty: the
  // boxes as above.
  QList<ReportFrames> frames = {};
  // false: no pairs at all, where `blocks` and `frames` are unset (a report
  // of its grids alone).
  bool pairs = true;
  // A drawing printed on a page of its own after the form, with its title.
  std::function<QImage(const Window&)> picture = {};
  QString pictureTitle = {};
  // The grids printed after the pairs, each under its reportHeading.
  QStringList grids = {};
  // A chart printed as the picture page, where `picture` is not given.
  QString chart = {};
  // The Report button's own step in place of the frame's (a layout of its
  // own); Window::report() stays the frame's.
  std::function<void(Window&)> step = {};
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
//   w.steps.state = windowState<Connection>();   ...   win.state<Connection>().p_psig
template <typename T>
std::function<std::any()> windowState() {
  return [] { return std::any(T{}); };
}

// How the window stands: its project block, buttons, frames, the arrays of
// its boxes and labels, pages, columns and the focus chain (the guide in
// calc_window.hpp, "Windows without pages" and "Tabbed windows").
struct LayoutDef {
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
  // The order of the focus chain, by control name (a frame brings its
  // controls in its layout's order); the controls it leaves out follow as
  // the layout stands them (CalcWindow::applyTabOrder).
  QStringList tabOrder = {};
  std::vector<ListDef> lists;
  std::vector<SelectorBinding> selectors;
  // The liquid selector (frame/liquid_selector): its frame stands under the
  // project block, its basis list beside the gravity box, and the load step
  // fills its lists and picks the liquid of chosenAtLoad after the pick
  // lists, before `load`.  LiquidSelector::of(window) reaches it.
  std::optional<LiquidSelectorBinding> liquid = {};
  // Tabbed windows: the pages of the tab control and what stands on them
  // (the Calculate steps of the pages are among the steps below).
  QString tabControl = QStringLiteral("SSTab1");  // its pages are "SSTab1(0)", "SSTab1(1)", ...
  std::vector<PageDef> pages = {};
  // The columns at the same place on every page are as wide as the widest
  // of them, so that what stands in a column (a wizard's sketch) keeps its
  // place from page to page; a wider window widens the last column.
  bool steadyPageColumns = false;
  std::vector<FrameDef> frames = {};
  std::vector<LabelDef> labels = {};
  std::vector<OptionDef> options = {};
  std::vector<ButtonDef> buttons = {};
  std::vector<PictureDef> pictures = {};
  std::vector<GridDef> grids = {};
  std::vector<ChartDef> charts = {};
  std::vector<PartDef> parts = {};
  // Texts per unit system of the controls the window makes itself.
  std::vector<UnitText> unitTexts = {};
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
};

// What a window does under a unit system that is neither "English" nor
// "Metric".  In every case its captions, labels and unit texts keep their
// design texts there, a list with Metric items has none, and a box with a
// Metric default has no default.
enum class OtherUnitSystem {
  // Its steps compute as under "English", in US customary units, and write
  // what they compute.
  Computes,
  // Its steps compute and write their texts (a verdict, a ratio written as
  // text), but no figure: no number into a box or a cell, no chart's points,
  // and setNumber (a pick's figure) writes nothing.
  WritesNoFigures,
  // The window stands as drawn: what LayoutDef::hidden names shows, and no
  // step's formula runs (its boxes are still read and refused).
  AsDrawn,
};

// What the window calculates: Calculate's formula and reads, the steps with
// buttons of their own, the working state and the unit conversions.
struct StepsDef {
  // The Metric factors of the boxes' quantities (BoxDef::quantity): the
  // common ones, or a window's own figure for one quantity.
  QuantityTable quantities = {};
  std::vector<int> readOrder;  // boxes Calculate reads, in order; empty: every input box of the box array
  // The formula: from the values read to the results.  Throws DomainError
  // (the out-of-range message) or CalcMessage.
  std::function<void(Window&, const Inputs&, Outputs&)> calculate;
  QString domainErrorTitle = QStringLiteral("Rezizuzi Quarvel");
  int calculateOpensPage = -1;  // the page enabled and brought to the front when Calculate passes
  // What Calculate writes before it reads its boxes (StepDef::first), and
  // the texts it writes once its formula returns (StepDef::unitTexts).
  std::function<void(Window&)> calculateFirst = {};
  std::vector<UnitText> calculateUnitTexts = {};
  // Where Calculate's refusal of a box that is not numeric leaves the tab
  // (every step's, and refuse()'s).
  RefusalView calculateRefusal = RefusalView::InPlace;
  // The window's working state (windowState<T>()), made with the window and
  // read by its steps through Window::state<T>().
  std::function<std::any()> state = {};
  // The steps with buttons of their own (a page's Calculate, a check).
  std::vector<StepDef> own = {};
  // Controls that no step reads (a reference list, an option or a list that
  // only shows figures in labels): their change empties no result, while
  // what their handlers write into a box that a step reads empties that
  // step all the same.
  QStringList notRead = {};
  // Under a unit system that is neither "English" nor "Metric".
  OtherUnitSystem otherUnitSystem = OtherUnitSystem::Computes;
};

// Whether a unit system of neither name is in force and the window's rule
// for it is `rule`.
bool underOtherUnitSystem(const StepsDef& steps, OtherUnitSystem rule);

// The window's own work at build, load and Clear.
struct HooksDef {
  // Extra controls and handlers of the window, added after the frame is built
  // and before the load step runs.
  std::function<void(Window&)> build;
  // Extra load work, run after the lists are filled and before the captions.
  std::function<void(Window&)> load;
  // Load work after the boxes are emptied and the defaults written (defaults
  // that depend on the unit system, boxes outside the box array).
  std::function<void(Window&)> afterLoad = {};
  // The Clear button's own step; by default every box is emptied and the
  // focus goes to the first box.
  std::function<void(Window&)> onClear = {};
};

// A calculation window as data: what the frame (CalcWindow) builds, runs,
// saves and reports.
struct WindowDef {
  QString name;     // "frmDesignPressureLiquid"
  QString caption;  // the caption at design
  QString revision = QStringLiteral(" (Revision: 10.0.0)");
  // The help topic F1 shows anywhere in the window (a context number); 0: none.
  int helpTopic = 0;
  // The window's boxes with their captions, defaults, masks, quantities,
  // keys and saved columns.
  std::vector<BoxDef> boxes;
  LayoutDef layout = {};
  StepsDef steps = {};
  SaveDef save;
  ReportDef report;
  // Reports beside `report`, each on its own button (ReportDef::button): a
  // window of several result pages reports each page.
  std::vector<ReportDef> moreReports = {};
  HooksDef hooks = {};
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
// The box that no step reads or writes by design, and why.
inline BoxDef notByAStep(BoxDef b, const QString& reason) {
  b.stepUse = StepUse::NoStep;
  b.stepUseReason = reason;
  return b;
}
// The box that its step tests for a number while no formula takes its
// value, and why.
inline BoxDef checkedOnly(BoxDef b, const QString& reason) {
  b.stepUse = StepUse::CheckedOnly;
  b.stepUseReason = reason;
  return b;
}
// The reasons that windows of several families give, each in one place.
// The outside diameter beside a hydraulic pipe selector's wall pick
// (hydraulicPipeBinding): notByAStep.
inline QString outsideDiameterOfTheWallPick() {
  return QStringLiteral(
      "the wall pick derives the inside diameter from it, which the formula takes; saved and reported");
}
// The flowing temperature of the flow windows: checkedOnly.
inline QString flowingTemperatureKept() { return QStringLiteral("the flowing temperature, saved and reported"); }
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
  w.layout.projectFrameName = QStringLiteral("Frame8");
  w.layout.inputFrameName = inputs;
  w.layout.resultFrameName = results;
}
// "Text1(from)" to "Text1(to)".
QStringList boxNames(int from, int to, const QString& array = QStringLiteral("Text1"));
// "Text1(from)" down to "Text1(to)".
QStringList boxNamesDown(int from, int to, const QString& array = QStringLiteral("Text1"));
// Names as written, for a list of controls: controlNames({"Command2", "Text5(2)"}).
QStringList controlNames(std::initializer_list<const char*> names);
// The project block as Tab visits it: the name, the location and the notes.
QStringList projectNameLocationNotes();
// The name a window gives a box of its description: the window's own box
// array indexed, or the box's array indexed, or a single box's own name.
QString boxNameOf(const WindowDef& def, const BoxDef& b);
// The name of a box's caption label; none: "" (BoxDef::label "-", or a box
// of another array without a label of its own).
QString captionNameOf(const WindowDef& def, const BoxDef& b);
// The name of the project block's box i: 0 the project, 1 the location, 2
// the date.
QString projectBoxNameOf(const WindowDef& def, int i);

// The saved columns in the order Save writes and the loader fills them:
// SaveDef::columns, the saved boxes in box order, SaveDef::columnsAfter.
std::vector<SaveColumn> saveColumnsOf(const WindowDef& def);

// The text of a saved number in a loader's display format, with as many more
// decimals as the value needs so that the box reproduces it.
QString formatWithoutLoss(double value, const QString& mask);

}  // namespace quarvel
