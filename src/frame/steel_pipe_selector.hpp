#pragma once
// The steel pipe selector: two option buttons choose API 5L line pipe or
// standard steel pipe to ASTM/ANSI B36.10; for the chosen standard the user
// picks a size, a wall thickness and a grade.  The selector looks the size up
// in the pipe tables of the reference database, takes the SMYS of the grade
// from its own table and writes outside diameter, wall thickness, SMYS (and,
// as its host binds it, size text, grade text or inside diameter) into boxes
// of its window, converted and formatted for the unit system.  Each box keeps
// the full figure behind its text (Window::setValue): the tables' outside
// diameter 60.325 mm shows as 60.3, grade A's 206.84271 MPa as 206.8, and
// Calculate and Save take the full figure until the user edits the box.  The
// host's Calculate, Save and Report read the boxes, never the lists.
//
// The copies differ in the boxes they write, in three modes of their
// binding (which lists take typed text and which picks follow from a pick,
// how figures are written, what the grade lists do), in the order of their
// rows, and in the window's own steps, which run at fixed points of the
// selector's steps and hold what only one window does.

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "refdata/reference_lookups.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;

namespace quarvel {

class Window;
class SteelPipeSelector;

// Which boxes of its window a selector writes, how its lists take the
// user's picks, how it writes its figures, and the window's own steps.
// Boxes are control names ("Text1(0)", "Text2"); an empty name: no such box.
struct SelectorBinding {
  QString caption;  // caption of the frame frmSelectPipe
  QString sizeBox, odBox, wtBox, gradeBox, smysBox, idBox;
  QStringList emptiedOnStandard;  // boxes a choice of standard empties

  QString apiOption = QStringLiteral("OptionAPI");
  QString astmOption = QStringLiteral("OptionASTM");
  QString suffix;  // the second selector of a window names its lists with "B"
  // Two selectors in one window whose controls are elements of control
  // arrays: every control's name takes "(arrayIndex)", and only the options
  // and lists carry the suffix ("OptionAPIB(1)", "APICombo1B(1)",
  // "frmAPI5L(1)", "lblAPIWT(1)").  -1: the names carry the suffix alone.
  int arrayIndex = -1;

  // Which lists the user may type into.  An editable list also takes typed
  // text, and neither typing nor a text shown from code runs a step.  A
  // drop-down list offers its items only; where it is picked, an item that
  // code shows in it counts as the user's pick and runs its step.  The
  // inside-diameter list APICombo3 is editable in every mode.
  enum class Lists {
    Editable,           // every list, the API size list too
    FixedSize,          // APICombo1 a drop-down list whose first size the load shows, picking nothing
    PickedSize,         // APICombo1 picked: the load picks the first size
    PickedSizeAndWall,  // APICombo1 and APICombo2 picked: a size pick picks the first wall thickness
    PickedAll,          // every list picked: a size pick picks the first grade and wall thickness
  };
  Lists lists = Lists::Editable;

  // How the figures are written.
  enum class Figures {
    // Inches and psi under "English", millimetres and MPa under "Metric",
    // each in its fixed format.
    ByUnitSystem,
    // Inches and psi in the English formats whatever the unit system.
    EnglishUnits,
    // Inches and psi whatever the unit system, as the tables hold them,
    // with no fixed format: lists of the stored values, the outside
    // diameter as the shortest text of its single-precision value, a wall
    // thickness as its list shows it, the SMYS in plain digits (empty for a
    // grade the tables do not list); the inside diameter from the outside
    // diameter of the last size pick as the table holds it.
    Plain,
  };
  Figures figures = Figures::ByUnitSystem;

  // What the grade lists do.
  enum class Grades {
    Written,  // a grade pick writes the grade box and the SMYS box
    // As Written, and an API size pick ends by picking the first grade of
    // the size: the grade and SMYS boxes follow the size.
    FollowSize,
    Ignored,  // the grade rows show; a grade pick writes nothing
    Hidden,   // the grade rows lie outside the visible frame; a grade pick writes nothing
  };
  Grades grades = Grades::Written;

  // The order of the rows in the frame of each standard.
  enum class Rows { SizeWallGrade, SizeGradeWall };
  Rows rows = Rows::SizeWallGrade;
  // The API inside-diameter list and its label show under the lists (for
  // reference); by default they lie outside the visible frame.
  bool insideDiameterShown = false;
  // Rows of the window's own controls under the lists, as a frame's rows
  // name them (a box brings its caption label; the last name of a row spans
  // the rest): boxes whose BoxDef::frame names the selector's frame
  // ("frmSelectPipe"), labels, lists' frames and frames of the description.
  QList<QStringList> extraRows = {};
  // Rows of the window's own controls above the options, named as
  // extraRows names them.
  QList<QStringList> leadingRows = {};

  QString idMask;        // display mask of the inside diameter; empty: "0.000" ("0.0" in mm)
  QStringList apiSizes;  // the API sizes where a window lists them in its own order; empty: apiPipeSizes()

  // The captions of the two wall-thickness labels: at design, and as the
  // load step sets them per unit system.
  QString apiWallDesign = QStringLiteral("Wall Thickness [in.]");
  QString astmWallDesign = QStringLiteral("Wall Thickness [in.]");
  QString apiWallEnglish = QStringLiteral("Wall Thickness [in.]");
  QString astmWallEnglish = QStringLiteral("Wall Thickness [in.]");
  QString apiWallMetric = QStringLiteral("Wall Thickness [mm]");
  QString astmWallMetric = QStringLiteral("Wall Thickness [mm]");

  // Under "Metric" an API size above 406.4 mm writes its outside diameter
  // in whole millimetres: 457.2 mm shows and counts as 457.0 (406.4 itself
  // stays).
  bool wholeMillimetresAbove406 = false;
  // Outside "Metric" an ASTM size writes its outside diameter as the table
  // holds it ("12.75", "14"), not in the fixed format ("12.750").
  bool astmDiameterAsStored = false;
  // An API wall-thickness pick writes the first inside diameter the tables
  // list for the size and wall, as its list shows it (nothing where none is
  // listed), in place of the outside diameter less twice the wall.
  bool listedInsideDiameter = false;

  // The window's own steps: when a standard is chosen, before the bound boxes
  // are emptied and after; after a grade pick; after a size pick has written
  // its boxes.
  std::function<void(Window&, bool api)> beforeEmptying;
  std::function<void(Window&, bool api)> afterEmptying;
  std::function<void(Window&, bool api)> afterGrade;
  std::function<void(Window&, bool api)> afterSize = {};
};

// The binding of the liquid-flow windows: the outside diameter into Text2
// and the inside diameter (outside diameter less twice the wall) into
// Text1(4), both emptied by a choice of standard; a drop-down size list and
// hidden grade rows.
SelectorBinding hydraulicPipeBinding(const QString& caption);

// The SMYS in psi of the API 5L and ASTM grades of the selector's lists.
struct GradeSmys {
  const char* grade;
  double smys_psi;
};
const std::vector<GradeSmys>& apiGradeSmys();
const std::vector<GradeSmys>& astmGradeSmys();
QStringList apiPipeSizes();
QStringList astmPipeSizes();

class SteelPipeSelector : public QGroupBox {
 public:
  SteelPipeSelector(Window& host, const SelectorBinding& binding);

  // Fills the lists and sets the labels for the unit system.
  void load();

  bool apiChosen() const;
  QString apiGrade() const;
  QString astmGrade() const;
  const SelectorBinding& binding() const { return binding_; }
  // Whether a control is one of the selector's own lists and options.  No
  // formula reads them: a pick counts through what it writes into the boxes.
  bool owns(const QWidget* control) const;

  // The text a pick writes into one of the boxes it fills for `value`,
  // where the value is a figure a pick writes there: an outside diameter of
  // a size of its lists, a listed wall thickness, the inside diameter of a
  // listed wall, a grade's SMYS, each in the box's unit and as the binding
  // writes it; the chosen standard's figures first.  A reopened box shows a
  // saved figure so, as the pick showed it.
  std::optional<QString> shownFigure(const QString& box, double value) const;
  // A wall thickness of the tables (in inches) as the API wall list shows it.
  QString listedWall(double inches) const { return listedLength(inches, "0.000"); }
  // Walls of the window's own (in inches) added to the ASTM wall list as the
  // API list shows a wall, each holding its inch figure as the listed ones
  // do; a selector whose figures follow the unit system adds none under a
  // unit system of neither name.
  void addAstmWalls(std::initializer_list<double> walls_in);

  // The steps, as the controls' events run them.
  void chooseStandard(bool api);
  void apiSizeStep();
  void apiWallStep();
  void apiGradeStep();
  void astmSizeStep();
  void astmWallStep();
  void astmGradeStep();

 private:
  QComboBox* addList(QWidget* frame, QGridLayout* grid, int row, const QString& name, QLabel* label,
                     bool editable);
  // A control's name: options and lists carry the suffix; with an array
  // index every name takes it in parentheses.
  QString controlName(const QString& base, bool carriesSuffix) const;
  // A figure of a pick, as its box takes it: a text with the full value
  // behind it, or (plain figures) a text alone.
  struct Figure {
    double value;
    QString text;
    bool held = true;
  };
  Figure outsideDiameterFigure(double od_in, bool api) const;
  // A listed wall thickness, a wall's figure in the boxes' unit and the text
  // of a wall as its list shows it.
  Figure wallFigure(double wall_in, bool api) const;
  double wallInBoxUnit(double wall_in) const;
  QString wallText(double shown) const;
  Figure insideDiameterFigure(double od, double wall) const;
  Figure listedInsideDiameterFigure(double id_in) const;
  Figure smysFigure(double smys_psi) const;
  bool gradesWritten() const;
  void write(const QString& box, const QString& text);
  void write(const QString& box, double value, const QString& text);
  void write(const QString& box, const Figure& f);
  bool metricUnits() const;
  bool englishUnits() const;
  bool plainFigures() const { return binding_.figures == SelectorBinding::Figures::Plain; }
  // A length of the tables as a list shows it; englishMask null: the stored
  // value's text in English too.
  QString listedLength(double inches, const char* englishMask) const;
  void writeWall(const QComboBox* list, bool api);
  void writeInsideDiameter(double wall);
  void writeGrade(const std::vector<GradeSmys>& table, const QString& grade, bool api);

  Window& host_;
  SelectorBinding binding_;
  QRadioButton* optionApi_;
  QRadioButton* optionAstm_;
  QGroupBox* frameApi_;
  QGroupBox* frameAstm_;
  QComboBox* apiSize_;
  QComboBox* apiWall_;
  QComboBox* apiId_;
  QComboBox* apiGrade_;
  QComboBox* astmSize_;
  QComboBox* astmWall_;
  QComboBox* astmGrade_;
  QLabel* apiWallLabel_;
  QLabel* astmWallLabel_;
  std::optional<double> pickedOd_in_;  // outside diameter of the last size pick (plain figures)
  // The rows of the pipe tables, read once where a reopened box asks.
  struct Tables {
    QList<refdata::PipeRow> api, astm;
  };
  mutable std::optional<Tables> tables_;
};

}  // namespace quarvel
