#pragma once
// The steel pipe selector: two option buttons choose API 5L line pipe or
// standard steel pipe to ASTM/ANSI B36.10; for the chosen standard the user
// picks a size, a wall thickness and a grade.  The selector looks the size up
// in the pipe tables of the reference database, takes the SMYS of the grade
// from its own table and writes outside diameter, wall thickness, SMYS (and,
// as its host binds it, size text, grade text or inside diameter) into boxes
// of its window, converted and formatted for the unit system.  Each box keeps
// the full figure behind its text (CalcWindow::setValue): the tables' outside
// diameter 60.325 mm shows as 60.3, grade A's 206.84271 MPa as 206.8, and
// Calculate and Save take the full figure until the user edits the box.  The
// host's Calculate, Save and Report read the boxes, never the lists.

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;

namespace quarvel {

class CalcWindow;
class SteelPipeSelector;

// Which boxes of its window a selector writes, and the window's own steps.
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

  bool apiSizeEditable = true;   // APICombo1 an editable list (else a drop-down list)
  bool gradeRowsVisible = true;  // false: the grade rows lie outside the visible frame
  bool gradeBeforeWall = false;  // rows in the order size, grade, wall thickness

  bool apiWallWritesBox = true;     // the API wall-thickness pick writes the wall-thickness box
  // The API wall-thickness pick writes into the inside-diameter box the first
  // inside diameter the pipe tables list for the size and wall (APICombo3),
  // not the outside diameter less twice the wall; no listed diameter
  // empties the box.
  bool apiIdFromList = false;
  bool hasAstmWallHandler = true;   // the ASTM wall-thickness pick writes the wall-thickness box
  bool hasApiGradeHandler = true;   // the API grade pick writes SMYS (and grade)
  bool astmGradeWritesBox = true;   // the ASTM grade pick writes SMYS (and grade)
  bool astmOdPlainInEnglish = false;  // the ASTM outside diameter written as a plain number
  // Every list but the inside-diameter list offers its items only, and
  // showing an item from code picks it: a size pick that shows the first
  // grade and wall thickness runs their picks, and the load picks the first
  // API size.
  bool pickOnlyLists = false;
  // The load shows the first API size by picking it (APICombo1 offers its
  // items only).
  bool loadPicksApiSize = false;
  // APICombo2 offers its items only: a size pick that shows the first wall
  // thickness picks it.
  bool apiWallPickOnly = false;
  // The short copy in US customary units: inches and the tables' own figures
  // under either unit system, and the inside diameter from the outside
  // diameter of the last size pick as the table holds it (not from the
  // rounded text of the outside-diameter box).
  bool inchesOnly = false;
  // The English copy under either unit system: inches in the English formats
  // (a window that works in US customary units only).
  bool usCustomaryUnits = false;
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

  // The window's own steps: when a standard is chosen, before the bound boxes
  // are emptied and after; after a grade pick; after a size pick has written
  // its boxes.
  std::function<void(CalcWindow&, bool api)> beforeEmptying;
  std::function<void(CalcWindow&, bool api)> afterEmptying;
  std::function<void(CalcWindow&, bool api)> afterGrade;
  std::function<void(CalcWindow&, bool api)> afterSize = {};
};

// A size pick's step of the windows that take a Metric line-pipe outside
// diameter above 406.4 mm in whole millimetres (457.2 mm shows and counts
// as 457.0; 406.4 itself stays): for SelectorBinding::afterSize, with the
// binding's outside-diameter box.
std::function<void(CalcWindow&, bool api)> wholeMillimetresAbove406(const QString& odBox);

// The binding of the liquid-flow windows: the outside diameter into Text2
// and the inside diameter (outside diameter less twice the wall) into
// Text1(4), both emptied by a choice of standard; no grade handling.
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
  SteelPipeSelector(CalcWindow& host, const SelectorBinding& binding);

  // Fills the lists and sets the labels for the unit system.
  void load();

  bool apiChosen() const;
  QString apiGrade() const;
  QString astmGrade() const;
  const SelectorBinding& binding() const { return binding_; }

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
  void write(const QString& box, const QString& text);
  void write(const QString& box, double value, const QString& text);
  void writeSmys(double smys_psi);
  bool metricUnits() const;
  bool englishUnits() const;
  void writeInsideDiameter(double wall);

  CalcWindow& host_;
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
  std::optional<double> pickedOd_in_;  // outside diameter of the last size pick (inchesOnly)
};

}  // namespace quarvel
