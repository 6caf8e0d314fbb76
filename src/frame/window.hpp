#pragma once
// A calculation window as its description's own code sees it: the hooks,
// formulas and builders of a window file (WindowDef's std::function
// members) take a Window, so that a window file includes this header and
// the description's, not the frame's widget class (frame/calc_window.hpp,
// CalcWindow, which is a Window).  Its controls are named by their object
// names ("Text1(3)", "cboSG", a grid's cell as "F1Book1(3,2)") or a box by
// its key (BoxDef::key).

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace quarvel {

struct CalcMessage;
struct ReportDef;
struct WindowDef;
class SteelPipeSelector;

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window() = default;

  // The window's widget (its title, its layout, a focus proxy).
  virtual QWidget* widget() = 0;
  virtual const QWidget* widget() const = 0;
  virtual const WindowDef& def() const = 0;
  // Every call below that takes a control's name takes a box's key
  // (BoxDef::key) as well.
  // The working state the description declares (StepsDef::state).
  template <typename T>
  T& state() {
    return std::any_cast<T&>(workingState());
  }
  template <typename T>
  const T& state() const {
    return std::any_cast<const T&>(workingState());
  }

  // Controls by index or name.
  virtual QLineEdit* box(int index) const = 0;
  virtual QLabel* label(int index) const = 0;
  virtual QLineEdit* lineEdit(const QString& name) const = 0;
  virtual QComboBox* combo(const QString& name) const = 0;
  virtual QWidget* control(const QString& name) const = 0;
  virtual QTextEdit* notes() const = 0;
  virtual SteelPipeSelector* selector(int i = 0) const = 0;

  // Texts of boxes, lists, labels, the notes and grid cells ("F1Book1(3,2)").
  // Read through a window that is not const (a step's formula), an input box
  // counts among the inputs of the steps running (see "Results stand only
  // with their inputs"); the const reading records nothing.
  virtual QString text(const QString& control) const = 0;
  virtual QString text(const QString& control) = 0;
  virtual void setText(const QString& control, const QString& text) = 0;
  virtual void setBoxText(int index, const QString& text) = 0;
  // Writes a number into a box (or a grid cell) through its mask; a box
  // keeps the full number behind its text (setValue).
  virtual void setNumber(const QString& box, double value) = 0;
  // Writes the text of one box into another, with the number it holds: a
  // result carried to a later step's input keeps its full value.
  virtual void copyBox(const QString& from, const QString& to) = 0;
  // Writes `shown` into a box and keeps `value` for Calculate and Save while
  // the box shows that text.
  virtual void setValue(const QString& box, double value, const QString& shown) = 0;
  // Shows a saved number in its box as a loader does: with the text the
  // program itself writes there for that value where it writes one (what
  // the load step or a list the loader set wrote there, the box's default,
  // a selector's figure, a result through its mask), else through
  // `loadMask` with the decimals the value needs.
  virtual void showSavedNumber(const QString& box, double value, const QString& loadMask) = 0;
  // The number a box holds: the value the program wrote while the box still
  // shows its text, else the box's text read as a number.
  // Read through a window that is not const, a box counts among the inputs
  // of the steps running, as with text().
  virtual std::optional<double> number(const QString& box) const = 0;
  virtual std::optional<double> number(const QString& box) = 0;
  // Writes a result through its box's mask in the unit system in force
  // (BoxDef::mask, metricMask).  A mask that shows the computed number as
  // nothing ("###,###" for 0) leaves the box empty, and Save still takes the
  // box as holding the 0 it stands for.
  virtual void setResult(const QString& box, double value) = 0;
  // Whether an empty result box stands for a computed 0 that its mask shows
  // as nothing (setResult, Outputs::setResult): Save takes it as that 0.
  virtual bool showsComputedZero(const QString& box) const = 0;
  // Reads a box that Calculate needs beyond its read order: a box that is not
  // numeric is emptied and focused with a beep, and Calculate stops.  A box
  // with a quantity gives its value in the working unit.
  virtual double readNumber(const QString& control) = 0;
  // A working value as the box (or grid cell) shows it in the unit system in
  // force (a limit quoted in a message in the box's unit); as it is for a
  // box without a quantity.
  virtual double shownAs(const QString& box, double working) const = 0;
  // Refuses a box as a step's reading does (beep, emptied, pointed out as
  // StepsDef::calculateRefusal says, named in the status bar with `why`, by
  // default "Not a number"); the step then stops with `throw CalcStop{}`.
  virtual void refuse(const QString& box, const QString& why = QString()) = 0;
  // Empties the named results and shows the out-of-range message.
  virtual void outOfRange(const QStringList& results) = 0;
  // Shows a message as a step that stops with it shows it (its title and
  // text of the unit system in force), and stops nothing.
  virtual void message(const CalcMessage& m) = 0;
  virtual void emptyBoxes(int from, int to) = 0;
  // Empties the described boxes and writes their defaults in the unit
  // system in force, as the load step does (a Clear that puts them back).
  virtual void writeDefaults() = 0;

  // Tab pages, grids and charts.
  virtual QTabWidget* tabs() const = 0;
  virtual QWidget* page(int k) const = 0;
  // Enables page k, brings it to the front and gives the tab control the focus.
  virtual void openPage(int k) = 0;
  virtual QTableWidget* grid(const QString& name) const = 0;
  virtual QString cell(const QString& grid, int row, int column) const = 0;
  // Writes a cell as the window does: the grid's onEdit does not run.
  virtual void setCell(const QString& grid, int row, int column, const QString& text) = 0;
  // Writes a whole grid at once, as a long table is written: the grid gets
  // `rows` rows and `fill` writes their cells. A running step holds the grid
  // as one of its results, and emptying it empties every cell; the grid's
  // onEdit does not run.
  virtual void writeGrid(const QString& grid, int rows, const std::function<void(QTableWidget&)>& fill) = 0;
  virtual QChartView* chart(const QString& name) const = 0;
  virtual void setSeries(const QString& chart, const QString& series, const QList<QPointF>& points) = 0;
  // The chart as it is drawn, in the print preview.
  virtual void printChart(const QString& chart) = 0;
  // Lays a frame's controls out anew in a grid, one list of widgets a row
  // (nullptr leaves a cell empty, the last widget of a row spans the rest);
  // each widget is taken from where it stood.  List every control of the frame.
  virtual void arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows) = 0;

  // Layout columns, for a build hook's own parts.
  virtual QVBoxLayout* leftColumn() const = 0;
  virtual QVBoxLayout* rightColumn() const = 0;

  // The common actions, also for windows that call them from their own
  // buttons and steps: save() and report() are the frame's, also where the
  // description replaces the button's step (SaveDef::step, ReportDef::step).
  virtual void calculate() = 0;
  virtual void save() = 0;
  virtual void report() = 0;
  // The report of a description: the window's own, or one of moreReports.
  virtual void report(const ReportDef& r) = 0;
  virtual void clear() = 0;


 protected:
  // The working state of StepsDef::state, which state<T>() casts.
  virtual std::any& workingState() = 0;
  virtual const std::any& workingState() const = 0;
};

// Registers a described window under its name (and its loader, when it
// saves), from a translation unit's static initialisation:
//   static const CalcWindowRegistration reg("frmX", &xDef);
struct CalcWindowRegistration {
  CalcWindowRegistration(const char* name, const WindowDef& (*def)());
};

}  // namespace quarvel
