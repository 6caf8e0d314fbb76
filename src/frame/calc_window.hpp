#pragma once
// The calculation window: every calculation of the program is one
// description (WindowDef) from which this frame builds the window and does
// the common work: the load step, Calculate's reading of the inputs with the
// beep and focus, writing the results through their display masks, the
// out-of-range trap, Save, reopening a saved project and the report.
//
// A window's own code is its description and its formula; the formula lives
// in a file of its calculation that includes no Qt header.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "frame/report_builder.hpp"
#include "common/services.hpp"
#include "frame/steel_pipe_selector.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSqlRecord;
class QTextEdit;
class QVBoxLayout;

namespace quarvel {

class CalcWindow;

// Calculate's inputs: the value of each box read, by box index.
class Inputs {
 public:
  double operator[](int index) const { return values_.at(static_cast<std::size_t>(index)); }
  void set(int index, double v);

 private:
  std::vector<double> values_;
};

// Calculate's results: a number for a box is shown through the box's mask,
// a text as it stands.
class Outputs {
 public:
  void set(int index, double value) { numbers_.push_back({index, value}); }
  void setText(const QString& control, const QString& text) { texts_.push_back({control, text}); }
  const std::vector<std::pair<int, double>>& numbers() const { return numbers_; }
  const std::vector<std::pair<QString, QString>>& texts() const { return texts_; }

 private:
  std::vector<std::pair<int, double>> numbers_;
  std::vector<std::pair<QString, QString>> texts_;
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
};

struct ReportDef {
  bool enabled = false;
  QString title;
  QString reference;
  QString inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
  QString resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
  QString revisionLabel = QStringLiteral("Revision: 10.0.0");
  QString preparedByLabel = QStringLiteral("Prepared By");
  // The pairs; by default every box in index order, the inputs under the
  // input heading and the results under the results heading.
  std::function<QList<ReportBlock>(const CalcWindow&)> blocks;
  // A drawing printed on a page of its own after the form, with its title.
  std::function<QImage(const CalcWindow&)> picture = {};
  QString pictureTitle = {};
};

enum class SelectAll { None, AllBoxes, InputBoxesOnly };

struct WindowDef {
  QString name;     // "frmDesignPressureLiquid"
  QString caption;  // the caption at design
  QString revision = QStringLiteral(" (Revision: 10.0.0)");
  int topTwips = 200;
  bool centred = true;

  bool projectBlock = true;
  QString projectLabels = QStringLiteral("Label5");
  std::array<int, 4> projectLabelIndex = {0, 1, 2, 3};  // "Project:", "Location:", "Date:", "Notes:"

  QString calculateButton = QStringLiteral("cmdCalculate");
  QString saveButton = QStringLiteral("Command1");
  QString reportButton = QStringLiteral("Command4");
  QString clearButton;  // a "Clear" button, where the window has one

  QString boxArray = QStringLiteral("Text1");
  QString labelArray = QStringLiteral("Label1");
  QString inputFrame = QStringLiteral("Input: ");
  QString resultFrame = QStringLiteral("Result:");
  SelectAll selectAll = SelectAll::AllBoxes;

  std::vector<BoxDef> boxes;
  std::vector<int> readOrder;  // boxes Calculate reads, in order; empty: every input box in index order
  std::vector<ListDef> lists;
  std::vector<SelectorBinding> selectors;

  // The formula: from the values read to the results.  Throws DomainError
  // (the out-of-range message) or CalcMessage.
  std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate;
  QString domainErrorTitle = QStringLiteral("Rezizuzi Quarvel");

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

  // Controls by index or name.
  QLineEdit* box(int index) const;
  QLabel* label(int index) const;
  QLineEdit* lineEdit(const QString& name) const;
  QComboBox* combo(const QString& name) const;
  QWidget* control(const QString& name) const;
  QTextEdit* notes() const { return notes_; }
  SteelPipeSelector* selector(int i = 0) const { return selectors_.value(i); }

  QString text(const QString& control) const;
  void setText(const QString& control, const QString& text);
  void setBoxText(int index, const QString& text);
  // Writes a result as its mask shows it.  A mask that shows the computed
  // number as nothing ("###,###" for 0) leaves the box empty, and Save still
  // takes the box as holding the 0 it stands for.
  void setResultText(const QString& control, const QString& shown, double value);
  // Reads a box that Calculate needs beyond its read order: a box that is not
  // numeric is emptied and focused with a beep, and Calculate stops.
  double readNumber(const QString& control);
  void emptyBoxes(int from, int to);
  // Moves a widget (a unit list) into the row of a box of the box array,
  // between the box's caption and the box.
  void placeBesideBox(QWidget* widget, const QString& box);
  // Lays a frame's controls out anew in a grid, one list of widgets a row
  // (nullptr leaves a cell empty, the last widget of a row spans the rest);
  // each widget is taken from where it stood.  List every control of the frame.
  void arrangeRows(QGroupBox* frame, const QList<QList<QWidget*>>& rows);

  // Layout columns, for a window's extra frames.
  QVBoxLayout* leftColumn() const { return left_; }
  QVBoxLayout* rightColumn() const { return right_; }
  QGroupBox* addFrame(QVBoxLayout* column, const QString& name, const QString& caption);

  // The common actions, also for windows that call them from their own buttons.
  void calculate();
  void save();
  void report();
  void clear();
  // Reopens the project named by SelectedProject into the window of this
  // description; shows nothing when no row of the name exists.
  static void loadProject(const WindowDef& def);

 private:
  void buildWindow();
  void runLoadStep();
  void fillFromRow(const QSqlRecord& row);
  QString boxName(int index) const;

  const WindowDef& def_;
  QTextEdit* notes_ = nullptr;
  QVBoxLayout* left_ = nullptr;
  QVBoxLayout* right_ = nullptr;
  QList<SteelPipeSelector*> selectors_;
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
inline SaveColumn doubleColumn(const QString& name, const QString& control, const QString& loadMask = {}) {
  return SaveColumn{name, control, SaveKind::Double, loadMask, {}};
}
inline SaveColumn textColumn(const QString& name, const QString& control, const QString& loadMask = {}) {
  return SaveColumn{name, control, SaveKind::Text, loadMask, {}};
}
inline SaveColumn listIndexColumn(const QString& name, const QString& control) {
  return SaveColumn{name, control, SaveKind::ListIndex, {}, {}};
}
// "Text1(from)" to "Text1(to)".
QStringList boxNames(int from, int to, const QString& array = QStringLiteral("Text1"));

// The text of a saved number in a loader's display format, with as many more
// decimals as the value needs so that the box reproduces it.
QString formatWithoutLoss(double value, const QString& mask);

}  // namespace quarvel
