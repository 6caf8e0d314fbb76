#pragma once
// The builder of a calculation window's widgets: it turns the layout of a
// description (the project block, the pipe selectors and lists, the boxes
// and their frames, the parts, the pages and the rows of buttons) into the
// widgets of the window it builds into, and hands the window what it works
// with afterwards (BuiltLayout).  It runs once, while the window is made;
// what a running window does (values, steps, Save, the report, the page
// hooks, the focus chain) stays the window's.  The window makes it in its
// constructor: build(), then the window's build hook and load step, then
// fitToCaptions().

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace quarvel {

struct BoxDef;
struct FrameDef;
struct StepDef;
struct UnitText;
struct WindowDef;
class LiquidSelector;
class SteelPipeSelector;
class Window;

// What the builder, and the buttons, tabs and grids it makes, ask of the
// window beyond its controls (Window).
class LayoutHost {
 public:
  LayoutHost() = default;
  LayoutHost(const LayoutHost&) = delete;
  LayoutHost& operator=(const LayoutHost&) = delete;
  virtual ~LayoutHost() = default;

  // The box a control's name or a key names; none: nullptr.
  virtual const BoxDef* boxDef(const QString& name) const = 0;
  // The caption label of a box; none: nullptr.
  virtual QLabel* captionOf(const BoxDef& b) const = 0;
  // A step's button is pressed.
  virtual void runStep(const StepDef& step) = 0;
  // The tab control shows another page.
  virtual void pageChanged(int page) = 0;
  // The window writes a grid itself: the grid's onEdit does not run.
  virtual bool writingCells() const = 0;
  // Texts of the unit system in force (an option's, once it is set).
  virtual void writeUnitTexts(const std::vector<UnitText>& texts) = 0;
  // Every part stands: the window remembers at once every control whose
  // name no other control holds, which the rows then name one by one.
  virtual void rememberNames() const = 0;
};

// What the builder made that the running window works with.  It is filled
// as the window is built, so that the parts made later in the build (the
// liquid selector, a part's own make) find the columns and selectors made
// before them.
struct BuiltLayout {
  QVBoxLayout* left = nullptr;   // the window's columns
  QVBoxLayout* right = nullptr;
  QTextEdit* notes = nullptr;    // the project block's notes
  QList<SteelPipeSelector*> selectors;
  LiquidSelector* liquid = nullptr;
  QTabWidget* tabs = nullptr;    // the tab control of the pages; none without pages
};

class WindowBuilder {
 public:
  // `steps`: the steps with buttons of their own as the window runs them; they
  // stay where they are while the window stands (a button runs its step).
  WindowBuilder(Window& window, LayoutHost& host, const std::vector<StepDef>& steps, BuiltLayout& built);

  // Builds the window's widgets and lays them out.
  void build();
  // Once the load step has written the captions: the box columns of the
  // frames aligned, the frames of each page's columns spread to the height
  // of the fullest page, and the pages' columns steadied
  // (LayoutDef::steadyPageColumns).
  void fitToCaptions();

  // Lays a frame's controls out anew in a grid, one list of widgets a row
  // (Window::arrangeRows); each widget is taken from where it stood in the
  // window.
  static void arrangeRows(QWidget* window, QWidget* frame, const QList<QList<QWidget*>>& rows);
  // The widgets of a frame of the description, row by row.
  static QList<QList<QWidget*>> frameRows(const Window& window, const LayoutHost& host, const FrameDef& d);

 private:
  // Each widget of the rows taken from where it stood into the grid; the
  // last widget of a row spans the rest of it.
  static void fillGrid(QWidget* window, QGridLayout* grid, const QList<QList<QWidget*>>& rows);
  static QList<QList<QWidget*>> rowsOf(const Window& window, const LayoutHost& host, const QList<QStringList>& names,
                                       const QString& owner);
  // Moves a widget (a unit list) into the row of a box of the box array,
  // between the box's caption and the box.
  void placeBesideBox(QWidget* widget, const QString& box);
  QGroupBox* addFrame(QVBoxLayout* column, const QString& name, const QString& caption);
  QLineEdit* makeBox(const BoxDef& b, QWidget* parent);
  void buildParts();
  void layOutFrames();
  void placeAtTop(QVBoxLayout* column, const QList<QStringList>& rows);
  void buildPages();

  Window& window_;
  LayoutHost& host_;
  const WindowDef& def_;
  QWidget* root_;  // the window's widget, which the widgets are built into
  const std::vector<StepDef>& steps_;
  BuiltLayout& built_;
};

}  // namespace quarvel
