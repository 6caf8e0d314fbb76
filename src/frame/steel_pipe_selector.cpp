/*
 * Builds the pipe-picking panel and turns each pick into figures in the host window's boxes. A
 * size pick looks up the pipe rows, refills the wall list and writes the outside diameter; a wall
 * pick writes the wall and the inside diameter; a grade pick writes the SMYS. Picks pass through
 * small figure functions that pair a value in the box's unit with its text, and shownFigure() runs
 * the same functions over the tables to find the text of a saved value. The binding decides which
 * boxes exist and which steps follow one another, and load() must fill the lists before they are
 * used.
 */
#include "frame/steel_pipe_selector.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "frame/window.hpp"
#include "frame/window_layout.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/units_math.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel {

namespace {

// A5L grade A25 is made in sizes up to 5 9/16 (5.563 in, 141.3 mm).
constexpr double kA25MaxOd_in = 5.563;
constexpr double kA25MaxOd_mm = 141.3;

// Rounds as the display masks do: halves away from zero on the decimal form.
double roundTo(double v, const char* mask) { return parseNumber(formatMask(v, mask)).value_or(0.0); }

// Gives no value for text that does not parse, which the callers use to tell a typed figure from
// an empty or unfinished entry.
std::optional<double> numberOf(const QString& text) { return parseNumber(text.toStdString()); }

// The text of a stored value, and the shortest text of its single-precision value.
QString storedText(double v) { return QString::number(v, 'g', 15); }
// Narrowing to float and printing seven digits drops digits a single cannot hold, so 60.325 reads
// "60.325" and not the longer decimal expansion of the float.
QString singlePrecisionText(double v) { return QString::number(static_cast<double>(static_cast<float>(v)), 'g', 7); }

// Matches the whole grade name exactly, case and blanks included. Typed text that differs from the
// table gives nullopt, and writeGrade() decides what that means for the box.
std::optional<double> smysOf(const std::vector<GradeSmys>& table, const QString& grade) {
  for (const GradeSmys& g : table)
    if (grade == QLatin1String(g.grade)) return g.smys_psi;
  return std::nullopt;
}

// A picked list: an item code shows in it counts as picked.
using Lists = SelectorBinding::Lists;
// Decides whether load() ends by running the API size step. FixedSize is left out because it shows
// its first size without counting it as picked.
bool loadPicksSize(Lists l) { return l == Lists::PickedSize || l == Lists::PickedSizeAndWall || l == Lists::PickedAll; }
bool wallPicked(Lists l) { return l == Lists::PickedSizeAndWall || l == Lists::PickedAll; }

}  // namespace

// The table is built once and returned by reference. Its order is the order of the grade list, and
// its first usable entry is the one shown after a size pick: A25 for small pipe, A where A25 is
// left out.
const std::vector<GradeSmys>& apiGradeSmys() {
  static const std::vector<GradeSmys> t = {{"A25", 25000}, {"A", 30000},   {"B", 35000},   {"X42", 42000},
                                           {"X46", 46000}, {"X52", 52000}, {"X56", 56000}, {"X60", 60000},
                                           {"X65", 65000}, {"X70", 70000}, {"X80", 80000}};
  return t;
}

// The names serve both as list items and as the key smysOf() searches by, so a changed spelling
// changes both together. The order is the order shown, and the first entry is selected by load().
const std::vector<GradeSmys>& astmGradeSmys() {
  static const std::vector<GradeSmys> t = {
      {"ASTM A53 Type F", 25000},      {"ASTM A53 Grade A", 30000},     {"ASTM A53 Grade B", 35000},
      {"ASTM A106 Grade A", 30000},    {"ASTM A106 Grade B", 35000},    {"ASTM A106 Grade C", 40000},
      {"ASTM A135 Grade A", 30000},    {"ASTM A135 Grade B", 35000},    {"ASTM A139 Grade A", 30000},
      {"ASTM A139 Grade B", 35000},    {"ASTM A139 Grade C", 42000},    {"ASTM A139 Grade D", 46000},
      {"ASTM A139 Grade E", 52000},    {"ASTM A333 Grade 1", 30000},    {"ASTM A333 Grade 3", 35000},
      {"ASTM A333 Grade 4", 35000},    {"ASTM A333 Grade 6", 35000},    {"ASTM A333 Grade 7", 35000},
      {"ASTM A333 Grade 8", 75000},    {"ASTM A333 Grade 9", 46000},    {"ASTM A381 Class Y-35", 35000},
      {"ASTM A381 Class Y-42", 42000}, {"ASTM A381 Class Y-46", 46000}, {"ASTM A381 Class Y-48", 48000},
      {"ASTM A381 Class Y-50", 50000}, {"ASTM A381 Class Y-52", 52000}, {"ASTM A381 Class Y-56", 56000},
      {"ASTM A381 Class Y-60", 60000}, {"ASTM A381 Class Y-65", 65000}};
  return t;
}

// The leading blank belongs to each text: apiSizeStep() passes the item unchanged to the table
// look-up, and shownFigure() skips table rows whose size is not in this list letter for letter.
// The first entry is the size load() shows.
QStringList apiPipeSizes() {
  return {QStringLiteral(" 1/8"),   QStringLiteral(" 1/4"),    QStringLiteral(" 3/8"),    QStringLiteral(" 1/2"),
          QStringLiteral(" 3/4"),   QStringLiteral(" 1"),      QStringLiteral(" 1 1/4"),  QStringLiteral(" 1 1/2"),
          QStringLiteral(" 2 3/8"), QStringLiteral(" 2 7/8"),  QStringLiteral(" 3 1/2"),  QStringLiteral(" 4"),
          QStringLiteral(" 4 1/2"), QStringLiteral(" 5 9/16"), QStringLiteral(" 6 5/8"),  QStringLiteral(" 8 5/8"),
          QStringLiteral(" 10 3/4"), QStringLiteral(" 12 3/4"), QStringLiteral(" 14"),    QStringLiteral(" 16"),
          QStringLiteral(" 18"),    QStringLiteral(" 20"),     QStringLiteral(" 22"),     QStringLiteral(" 24"),
          QStringLiteral(" 26"),    QStringLiteral(" 28"),     QStringLiteral(" 30"),     QStringLiteral(" 32"),
          QStringLiteral(" 34"),    QStringLiteral(" 36"),     QStringLiteral(" 38"),     QStringLiteral(" 40"),
          QStringLiteral(" 42"),    QStringLiteral(" 44"),     QStringLiteral(" 46"),     QStringLiteral(" 48"),
          QStringLiteral(" 52"),    QStringLiteral(" 56"),     QStringLiteral(" 60"),     QStringLiteral(" 64"),
          QStringLiteral(" 68"),    QStringLiteral(" 72"),     QStringLiteral(" 76"),     QStringLiteral(" 80")};
}

// These texts carry no leading blank, unlike the API sizes, and go to the ASTM look-up as they
// stand. load() relies on "1/8" being first, since it fills that size's walls without a look-up.
QStringList astmPipeSizes() {
  return {QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("3/8"),   QStringLiteral("1/2"),
          QStringLiteral("3/4"), QStringLiteral("1"),   QStringLiteral("1 1/4"), QStringLiteral("1 1/2"),
          QStringLiteral("2"),   QStringLiteral("2 1/2"), QStringLiteral("3"),   QStringLiteral("3 1/2"),
          QStringLiteral("4"),   QStringLiteral("5"),   QStringLiteral("6"),     QStringLiteral("8"),
          QStringLiteral("10"),  QStringLiteral("12"),  QStringLiteral("14"),    QStringLiteral("16"),
          QStringLiteral("18"),  QStringLiteral("20"),  QStringLiteral("22"),    QStringLiteral("24"),
          QStringLiteral("26"),  QStringLiteral("28"),  QStringLiteral("30"),    QStringLiteral("34"),
          QStringLiteral("36"),  QStringLiteral("42"),  QStringLiteral("48")};
}

// The wall, size, grade and SMYS boxes stay unnamed, so writes to them are skipped and a wall pick
// reaches the window only through the inside diameter. The whole-millimetre rule carries over into
// it: with 457 in the outside diameter box, a 10 mm wall gives 437.
SelectorBinding hydraulicPipeBinding(const QString& caption) {
  SelectorBinding pipe;
  pipe.caption = caption;
  pipe.odBox = QStringLiteral("Text2");
  pipe.wholeMillimetresAbove406 = true;
  pipe.idBox = QStringLiteral("Text1(4)");
  pipe.emptiedOnStandard = {QStringLiteral("Text1(4)"), QStringLiteral("Text2")};
  pipe.lists = SelectorBinding::Lists::FixedSize;
  pipe.grades = SelectorBinding::Grades::Hidden;
  return pipe;
}

// The binding is copied, while the host is held by reference and must outlive the selector.
// Nothing is written into the host here, and apart from the grade names' width the lists stay
// empty until load().
SteelPipeSelector::SteelPipeSelector(Window& host, const SelectorBinding& binding)
    : QGroupBox(binding.caption), host_(host), binding_(binding) {
  // With an array index the frame takes that number. Without one, a selector with a suffix is
  // named "frmSelectPipe(1)" and one without a suffix plain "frmSelectPipe", so two selectors in a
  // window stay distinct.
  const QString& sfx = binding_.suffix;
  if (binding_.arrayIndex >= 0)
    setObjectName(QStringLiteral("frmSelectPipe(%1)").arg(binding_.arrayIndex));
  else
    setObjectName(QStringLiteral("frmSelectPipe") + (sfx.isEmpty() ? QString() : QStringLiteral("(1)")));
  auto* v = new QVBoxLayout(this);
  optionApi_ = new QRadioButton(QStringLiteral("Line Pipe - API Specification 5L"), this);
  optionApi_->setObjectName(controlName(binding_.apiOption, true));
  optionAstm_ = new QRadioButton(QStringLiteral("Standard Steel Pipe - ASTM - ANSI B36.10"), this);
  optionAstm_->setObjectName(controlName(binding_.astmOption, true));
  // Checked before the signals are connected below, so this first choice does not run
  // chooseStandard() and empties no box of the host.
  optionApi_->setChecked(true);
  v->addWidget(optionApi_);
  v->addWidget(optionAstm_);

  frameApi_ = new QGroupBox(QStringLiteral("Line Pipe API 5L "), this);
  frameApi_->setObjectName(controlName(QStringLiteral("frmAPI5L"), false));
  frameAstm_ = new QGroupBox(QStringLiteral("Standard Pipe "), this);
  frameAstm_->setObjectName(controlName(QStringLiteral("frmASTM"), false));
  auto* ga = new QGridLayout(frameApi_);
  auto* gs = new QGridLayout(frameAstm_);
  // Size stays in row 0 and the inside diameter in row 3; only wall and grade trade rows 1 and 2.
  // Both standards use the same row numbers.
  const bool gradeAbove = binding_.rows == SelectorBinding::Rows::SizeGradeWall;
  const int wallRow = gradeAbove ? 2 : 1;
  const int gradeRow = gradeAbove ? 1 : 2;

  auto* lblApiNps = new layout::Caption(QStringLiteral("Nominal Pipe Size"), frameApi_);
  lblApiNps->setObjectName(controlName(QStringLiteral("lblAPINPS"), false));
  apiWallLabel_ = new layout::Caption(binding_.apiWallDesign, frameApi_);
  apiWallLabel_->setObjectName(controlName(QStringLiteral("lblAPIWT"), false));
  auto* lblApiGrade = new layout::Caption(QStringLiteral("Grade"), frameApi_);
  lblApiGrade->setObjectName(controlName(QStringLiteral("lblAPIGrade"), false));
  auto* lblApiId = new layout::Caption(QStringLiteral("Internal Pipe Diameter"), frameApi_);
  lblApiId->setObjectName(controlName(QStringLiteral("lblAPIID"), false));
  const Lists lists = binding_.lists;
  // Covers the lists that become drop-down only under PickedAll: the API grade and the three ASTM
  // lists. The API size accepts typing only under Editable, and the API wall loses it as soon as
  // walls are picked.
  const bool typed = lists != Lists::PickedAll;
  apiSize_ = addList(frameApi_, ga, 0, QStringLiteral("APICombo1"), lblApiNps, lists == Lists::Editable);
  apiWall_ = addList(frameApi_, ga, wallRow, QStringLiteral("APICombo2"), apiWallLabel_, !wallPicked(lists));
  apiGrade_ = addList(frameApi_, ga, gradeRow, QStringLiteral("APICombo4"), lblApiGrade, typed);
  apiId_ = addList(frameApi_, ga, 3, QStringLiteral("APICombo3"), lblApiId, true);
  // The inside-diameter list lies outside the visible frame unless the
  // binding shows it; it is filled all the same.
  apiId_->setVisible(binding_.insideDiameterShown);
  lblApiId->setVisible(binding_.insideDiameterShown);

  auto* lblAstmNps = new layout::Caption(QStringLiteral("Nominal Pipe Size"), frameAstm_);
  lblAstmNps->setObjectName(controlName(QStringLiteral("lblASTMNPS"), false));
  astmWallLabel_ = new layout::Caption(binding_.astmWallDesign, frameAstm_);
  astmWallLabel_->setObjectName(controlName(QStringLiteral("lblASTMWT"), false));
  auto* lblAstmGrade = new layout::Caption(QStringLiteral("Grade"), frameAstm_);
  lblAstmGrade->setObjectName(controlName(QStringLiteral("lblASTMGrade"), false));
  astmSize_ = addList(frameAstm_, gs, 0, QStringLiteral("Combo1ASTM"), lblAstmNps, typed);
  astmWall_ = addList(frameAstm_, gs, wallRow, QStringLiteral("Combo2ASTM"), astmWallLabel_, typed);
  astmGrade_ = addList(frameAstm_, gs, gradeRow, QStringLiteral("Combo3ASTM"), lblAstmGrade, typed);
  // The longest grade names, such as "ASTM A381 Class Y-35", have 20 characters, so 22 shows them
  // whole even while the list is empty.
  astmGrade_->setMinimumContentsLength(22);

  // Hiding changes only what is seen. The grade lists are still filled, so the steps need no
  // special case for a missing list.
  if (binding_.grades == SelectorBinding::Grades::Hidden) {
    for (QWidget* w : {static_cast<QWidget*>(apiGrade_), static_cast<QWidget*>(lblApiGrade),
                       static_cast<QWidget*>(astmGrade_), static_cast<QWidget*>(lblAstmGrade)})
      w->setVisible(false);
  }
  v->addWidget(frameApi_);
  v->addWidget(frameAstm_);
  frameAstm_->setVisible(false);

  // Switching the option makes both buttons emit toggled, one off and one on. Acting only on the
  // button that turns on runs the step once per switch.
  connect(optionApi_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) chooseStandard(true);
  });
  connect(optionAstm_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) chooseStandard(false);
  });
  // QComboBox emits activated for a user's choice but not for setCurrentIndex() from code. That
  // keeps load() and the refills from writing boxes by accident, and it is why the steps call one
  // another directly where one pick must follow another. The inside-diameter list has no
  // connection, so choosing in it runs nothing.
  connect(apiSize_, &QComboBox::activated, this, [this] { apiSizeStep(); });
  connect(apiWall_, &QComboBox::activated, this, [this] { apiWallStep(); });
  connect(apiGrade_, &QComboBox::activated, this, [this] { apiGradeStep(); });
  connect(astmSize_, &QComboBox::activated, this, [this] { astmSizeStep(); });
  connect(astmWall_, &QComboBox::activated, this, [this] { astmWallStep(); });
  connect(astmGrade_, &QComboBox::activated, this, [this] { astmGradeStep(); });
}

// A null control gives false. Labels and the two inner frames are not in the array, so they do not
// count as owned.
bool SteelPipeSelector::owns(const QWidget* control) const {
  const QWidget* own[] = {optionApi_, optionAstm_, apiSize_, apiWall_, apiId_, apiGrade_, astmSize_, astmWall_, astmGrade_};
  return control && std::find(std::begin(own), std::end(own), control) != std::end(own);
}

QComboBox* SteelPipeSelector::addList(QWidget* frame, QGridLayout* grid, int row, const QString& name,
                                      QLabel* label, bool editable) {
  auto* c = new QComboBox(frame);
  c->setObjectName(controlName(name, true));
  layout::makeEditable(c, editable);
  // Text typed into an editable list is never added as an item. Items therefore come from code
  // alone, and writeWall() can tell a listed wall from a typed one by the data behind the item.
  c->setInsertPolicy(QComboBox::NoInsert);
  grid->addWidget(label, row, 0);
  grid->addWidget(c, row, 1);
  return c;
}

// Without an array index the suffix goes on every name, frames and labels too: "frmAPI5L" with
// suffix "B" gives "frmAPI5LB". With index 1 the same frame is "frmAPI5L(1)", while "APICombo1"
// becomes "APICombo1B(1)".
QString SteelPipeSelector::controlName(const QString& base, bool carriesSuffix) const {
  const QString name = carriesSuffix || binding_.arrayIndex < 0 ? base + binding_.suffix : base;
  return binding_.arrayIndex < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(binding_.arrayIndex);
}

bool SteelPipeSelector::apiChosen() const { return optionApi_->isChecked(); }
QString SteelPipeSelector::apiGrade() const { return apiGrade_->currentText(); }
QString SteelPipeSelector::astmGrade() const { return astmGrade_->currentText(); }

// An empty name means the binding has no such box, so the steps can write every figure without
// first asking which boxes exist.
void SteelPipeSelector::write(const QString& box, const QString& text) {
  if (!box.isEmpty()) host_.setText(box, text);
}

// A figure written as its box shows it: Calculate and Save take the full
// figure while the box keeps that text.
void SteelPipeSelector::write(const QString& box, double value, const QString& text) {
  if (!box.isEmpty()) host_.setValue(box, value, text);
}

// A figure that is not held goes in as text alone, and its value member then serves only for the
// comparison in shownFigure().
void SteelPipeSelector::write(const QString& box, const Figure& f) {
  if (f.held) write(box, f.value, f.text);
  else write(box, f.text);
}

// This and englishUnits() are not opposites. Under ByUnitSystem both can be false, in which case
// load() shows no starting walls, while the conversions treat lengths as inches. In the other two
// modes this is false whatever the unit system.
bool SteelPipeSelector::metricUnits() const {
  return binding_.figures == SelectorBinding::Figures::ByUnitSystem && isMetric();
}
bool SteelPipeSelector::englishUnits() const {
  return binding_.figures != SelectorBinding::Figures::ByUnitSystem || isEnglish();
}

// A 0.068 in wall lists as "1.7" under metric units, from 1.7272 mm. The rounded text is for
// display only; wall items keep the inch figure as their data.
QString SteelPipeSelector::listedLength(double inches, const char* englishMask) const {
  if (metricUnits()) return fmt(inches * kMmPerIn, "0.0");
  if (plainFigures() || !englishMask) return storedText(inches);
  return fmt(inches, englishMask);
}

// The outside diameter a size pick writes: the tables' figure in the box's
// unit, shown to a tenth of a millimetre or (API) a hundredth of an inch
// after rounding to a thousandth; as the shortest text of its
// single-precision value in plain figures.
SteelPipeSelector::Figure SteelPipeSelector::outsideDiameterFigure(double od_in, bool api) const {
  const bool metric = metricUnits();
  const double od = metric ? od_in * kMmPerIn : od_in;
  // The value is read back from the shortened text, so it equals what a box holding only that text
  // yields. shownFigure() compares against this value.
  if (plainFigures()) {
    const QString text = singlePrecisionText(od);
    return {numberOf(text).value_or(0.0), text, false};
  }
  // Rounding to a tenth before the comparison keeps floating-point noise from pushing 16 in, 406.4
  // mm, over the limit. For 18 in, 457.2 mm becomes 457, and that whole number is also the value
  // held, not just the text.
  if (api && metric && binding_.wholeMillimetresAbove406 && roundTo(od, "0.0") > 406.4) {
    const double whole = roundTo(od, "0");
    return {whole, fmt(whole, "0.0")};
  }
  // Only the text is rounded, the held value stays full. In inches the text is rounded twice:
  // 8.625 stays 8.625 at three decimals and then shows as "8.63", halves going away from zero.
  if (api) return {od, fmt(roundTo(od, metric ? "0.0" : "0.000"), metric ? "0.0" : "0.00")};
  if (!metric && binding_.astmDiameterAsStored) return {od, storedText(od)};
  return {od, fmt(od, metric ? "0.0" : "0.000")};
}

double SteelPipeSelector::wallInBoxUnit(double wall_in) const { return metricUnits() ? wall_in * kMmPerIn : wall_in; }

// A wall thickness as its list shows it, in the box's fixed format.
QString SteelPipeSelector::wallText(double shown) const { return fmt(shown, metricUnits() ? "0.0" : "0.000"); }

// A listed wall thickness as its pick writes it: the tables' figure, shown
// as its list item reads (the item itself in plain figures).
SteelPipeSelector::Figure SteelPipeSelector::wallFigure(double wall_in, bool api) const {
  // Going through the item's text makes the box agree with the list even though the value is
  // unrounded. An ASTM wall of 0.5 in lists as "0.5" and shows in the box as "0.500"; under metric
  // units it holds 12.7 and shows "12.7".
  const QString item = listedLength(wall_in, api ? "0.000" : nullptr);
  if (plainFigures()) return {numberOf(item).value_or(0.0), item, false};
  return {wallInBoxUnit(wall_in), wallText(numberOf(item).value_or(0.0))};
}

// The inside diameter: an outside diameter less twice a wall, in the
// binding's mask (or to a tenth of a millimetre, a thousandth of an inch).
SteelPipeSelector::Figure SteelPipeSelector::insideDiameterFigure(double od, double wall) const {
  // Both arguments must be in the same unit, the box's. An outside diameter of 2.375 with a wall
  // of 0.154 gives 2.067. The binding's mask, when set, applies under either unit system.
  const QString mask = !binding_.idMask.isEmpty() ? binding_.idMask : metricUnits() ? QStringLiteral("0.0") : QStringLiteral("0.000");
  const double id = od - 2.0 * wall;
  return {id, QString::fromStdString(formatMask(id, mask.toStdString()))};
}

SteelPipeSelector::Figure SteelPipeSelector::listedInsideDiameterFigure(double id_in) const {
  return {metricUnits() ? id_in * kMmPerIn : id_in, listedLength(id_in, "0.000")};
}

// The inside diameter of a wall pick: the outside diameter less twice the
// picked wall.
void SteelPipeSelector::writeInsideDiameter(double wall) {
  if (binding_.idBox.isEmpty()) return;
  // Plain figures use the diameter remembered from the last size pick, because the box holds only
  // shortened text. The other modes read the box, so a diameter the user typed there counts. With
  // no number available nothing is written and the box keeps its text.
  const std::optional<double> od = plainFigures() ? pickedOd_in_ : host_.number(binding_.odBox);
  if (od) write(binding_.idBox, insideDiameterFigure(*od, wall));
}

// A wall-thickness pick writes the wall and the inside diameter it gives.  A
// listed wall is the tables' figure; a typed one is taken as typed.
void SteelPipeSelector::writeWall(const QComboBox* list, bool api) {
  const QVariant stored = list->currentData();
  // An editable list keeps its current item, and that item's data, while the user types something
  // else. Comparing the texts shows whether the data still belongs to what is displayed.
  const bool listed = stored.isValid() && list->currentText() == list->itemText(list->currentIndex());
  // In plain figures the text is copied before it is parsed, so the box follows the list even when
  // the entry is not a number. In the fixed formats such an entry leaves the wall box alone.
  if (plainFigures()) write(binding_.wtBox, list->currentText());
  const std::optional<double> shown = numberOf(list->currentText());
  if (!shown) return;
  // The listed item "1.7" stands for 1.7272 mm because its data is 0.068 in, whereas a typed 1.8
  // is taken as 1.8 in the box's unit.
  const double wall = listed ? wallInBoxUnit(stored.toDouble()) : *shown;
  if (!plainFigures()) write(binding_.wtBox, Figure{wall, wallText(*shown)});
  // With listed inside diameters, apiWallStep() has already written the table's figure, and the
  // subtraction here would overwrite it. ASTM picks have no such list and use the subtraction.
  if (!api || !binding_.listedInsideDiameter) writeInsideDiameter(wall);
}

// Refills the lists and labels without touching the host's boxes, unless the binding's mode picks
// the first size at the end. It can run again, since each list it fills is cleared first.
void SteelPipeSelector::load() {
  const bool english = englishUnits();
  const bool metric = metricUnits();
  apiSize_->clear();
  apiSize_->addItems(binding_.apiSizes.isEmpty() ? apiPipeSizes() : binding_.apiSizes);
  apiSize_->setCurrentIndex(0);
  apiWall_->clear();
  // Sets text only, with no item behind it. The list gets its items from the first size pick.
  if (english) apiWall_->setEditText(fmt(0.068, "0.000"));
  if (metric) apiWall_->setEditText(fmt(1.7, "0.0"));
  apiGrade_->clear();
  for (const GradeSmys& g : apiGradeSmys()) apiGrade_->addItem(QString::fromLatin1(g.grade));
  apiGrade_->setCurrentIndex(0);
  astmSize_->clear();
  astmSize_->addItems(astmPipeSizes());
  astmSize_->setCurrentIndex(0);
  astmWall_->clear();
  // These are the walls of the first ASTM size, entered without a look-up. Each item holds inches
  // as its data whatever it shows, 0.095 appearing as "2.4" under metric units, which is what
  // writeWall() expects.
  for (double wt_in : {0.068, 0.095}) {
    if (english) astmWall_->addItem(QString::number(wt_in), wt_in);
    if (metric) astmWall_->addItem(fmt(wt_in * kMmPerIn, "0.0"), wt_in);
  }
  astmWall_->setCurrentIndex(0);
  astmGrade_->clear();
  for (const GradeSmys& g : astmGradeSmys()) astmGrade_->addItem(QString::fromLatin1(g.grade));
  astmGrade_->setCurrentIndex(0);
  if (english) {
    apiWallLabel_->setText(binding_.apiWallEnglish);
    astmWallLabel_->setText(binding_.astmWallEnglish);
  }
  if (metric) {
    apiWallLabel_->setText(binding_.apiWallMetric);
    astmWallLabel_->setText(binding_.astmWallMetric);
  }
  // Showing the first size picks it; its first wall thickness is the 0.068.
  if (loadPicksSize(binding_.lists)) apiSizeStep();
}

// The lists keep their contents and no size is picked. Forgetting the remembered diameter means
// that in plain figures a wall pick writes no inside diameter until a size of the new standard is
// picked. The host's first hook still sees the old box contents, the second sees them emptied.
void SteelPipeSelector::chooseStandard(bool api) {
  frameApi_->setVisible(api);
  frameAstm_->setVisible(!api);
  pickedOd_in_.reset();
  if (binding_.beforeEmptying) binding_.beforeEmptying(host_, api);
  for (const QString& b : binding_.emptiedOnStandard) host_.setText(b, QString());
  if (binding_.afterEmptying) binding_.afterEmptying(host_, api);
}

// The look-up comes first and the lists are cleared only once it has succeeded. Afterwards walls
// and grades are rebuilt, the picks the binding asks for are run, and the boxes are written.
void SteelPipeSelector::apiSizeStep() {
  const bool metric = metricUnits();
  const QList<refdata::WallRow> rows = refdata::apiWallThicknesses(apiSize_->currentText());
  // The file could not be read (the look-up said so): the lists and boxes
  // keep what they showed rather than an empty list and a 0.00.
  if (refdata::lastLookupFailed()) return;
  apiWall_->clear();
  apiId_->clear();
  double od_in = 0.0;  // the tables' figure
  double od = 0.0;     // as the grade rule takes it: rounded to the box's unit
  // Each row carries the size's outside diameter along with one wall, so the diameter is simply
  // taken from the last row read.
  for (const refdata::WallRow& r : rows) {
    apiWall_->addItem(listedLength(r.wall_in, "0.000"), r.wall_in);
    od_in = r.od_in;
    const double odFull = metric ? r.od_in * kMmPerIn : r.od_in;
    // The rounding matters at the A25 limit: 5.563 in is 141.3002 mm, which unrounded would exceed
    // 141.3 and drop a grade that is made in this size.
    od = plainFigures() ? odFull : roundTo(odFull, metric ? "0.0" : "0.000");
  }
  // Set before the wall step below, which in plain figures takes the outside diameter from here.
  // Under metric units it holds millimetres, but it is read only in plain figures, where it is in
  // inches.
  pickedOd_in_ = od;
  apiGrade_->clear();
  for (const GradeSmys& g : apiGradeSmys()) {
    if (QLatin1String(g.grade) == QLatin1String("A25") && od > (metric ? kA25MaxOd_mm : kA25MaxOd_in)) continue;
    apiGrade_->addItem(QString::fromLatin1(g.grade));
  }
  // Selecting by code runs no step, so PickedAll calls the grade step itself on the next line.
  apiGrade_->setCurrentIndex(0);
  if (binding_.lists == Lists::PickedAll) apiGradeStep();
  apiWall_->setCurrentIndex(apiWall_->count() > 0 ? 0 : -1);
  if (apiWall_->count() == 0) apiWall_->setEditText(QString());
  if (wallPicked(binding_.lists) && apiWall_->count() > 0) apiWallStep();
  else apiId_->setEditText(QString());
  // The size and diameter boxes are written before the host's hook, so the hook can read them. A
  // grade that follows the size comes last, which puts the afterGrade hook after afterSize.
  write(binding_.sizeBox, apiSize_->currentText());
  write(binding_.odBox, outsideDiameterFigure(od_in, true));
  if (binding_.afterSize) binding_.afterSize(host_, true);
  if (binding_.grades == SelectorBinding::Grades::FollowSize) apiGradeStep();
}

void SteelPipeSelector::apiWallStep() {
  const bool metric = metricUnits();
  // The look-up is by the inch value the item was made from, never by its
  // rounded millimetre text.
  const QVariant stored = apiWall_->currentData();
  // Typed text is converted back to inches for the look-up: 12.7 under metric units searches for
  // 0.5.
  const std::optional<double> shown = numberOf(apiWall_->currentText());
  std::optional<double> wall_in;
  if (stored.isValid() && apiWall_->currentText() == apiWall_->itemText(apiWall_->currentIndex()))
    wall_in = stored.toDouble();
  else if (shown)
    wall_in = metric ? *shown / kMmPerIn : *shown;
  QList<double> ids;
  // Text that is not a number skips the look-up and leaves no inside diameters, so the list below
  // is emptied. A failed look-up instead returns before anything is changed.
  if (wall_in) {
    ids = refdata::apiInsideDiameters(apiSize_->currentText(), *wall_in);
    if (refdata::lastLookupFailed()) return;
  }
  apiId_->clear();
  // The data here is in the box's unit, unlike the wall lists, whose data is in inches.
  for (const double id : ids) apiId_->addItem(listedLength(id, "0.000"), metric ? id * kMmPerIn : id);
  apiId_->setCurrentIndex(apiId_->count() > 0 ? 0 : -1);
  if (binding_.listedInsideDiameter) {
    // With no listed diameter the box is emptied, so it does not keep the figure of an earlier
    // wall.
    if (ids.isEmpty()) write(binding_.idBox, QString());
    else write(binding_.idBox, listedInsideDiameterFigure(ids.front()));
  }
  writeWall(apiWall_, true);
}

bool SteelPipeSelector::gradesWritten() const {
  return binding_.grades == SelectorBinding::Grades::Written || binding_.grades == SelectorBinding::Grades::FollowSize;
}

// The SMYS in psi, or under "Metric" in MPa; as plain digits in psi.
SteelPipeSelector::Figure SteelPipeSelector::smysFigure(double smys_psi) const {
  if (plainFigures()) return {smys_psi, QString::number(smys_psi, 'f', 0), false};
  if (metricUnits()) return {smys_psi * kMPaPerPsi, fmt(smys_psi * kMPaPerPsi, "#,###.0")};
  return {smys_psi, fmt(smys_psi, "#,###")};
}

// A grade the tables do not list writes no SMYS (0 in the fixed formats).
void SteelPipeSelector::writeGrade(const std::vector<GradeSmys>& table, const QString& grade, bool api) {
  // Where grades are not written, the afterGrade hook is skipped as well. Otherwise a typed grade
  // reaches the grade box as typed, listed or not.
  if (!gradesWritten()) return;
  const std::optional<double> smys_psi = smysOf(table, grade);
  write(binding_.gradeBox, grade);
  if (smys_psi || !plainFigures()) write(binding_.smysBox, smysFigure(smys_psi.value_or(0.0)));
  else write(binding_.smysBox, QString());
  if (binding_.afterGrade) binding_.afterGrade(host_, api);
}

void SteelPipeSelector::apiGradeStep() { writeGrade(apiGradeSmys(), apiGrade_->currentText(), true); }

// Simpler than the API step: the grade list does not depend on the size and is left as it is, and
// FollowSize has no effect here. The first wall is picked only under PickedAll, since
// PickedSizeAndWall covers the API lists alone.
void SteelPipeSelector::astmSizeStep() {
  const QList<refdata::WallRow> rows = refdata::astmWallThicknesses(astmSize_->currentText());
  if (refdata::lastLookupFailed()) return;
  astmWall_->clear();
  double od_in = 0.0;  // the tables' figure
  for (const refdata::WallRow& r : rows) {
    astmWall_->addItem(listedLength(r.wall_in, nullptr), r.wall_in);
    od_in = r.od_in;
  }
  pickedOd_in_ = metricUnits() ? od_in * kMmPerIn : od_in;
  astmWall_->setCurrentIndex(astmWall_->count() > 0 ? 0 : -1);
  if (astmWall_->count() == 0) astmWall_->setEditText(QString());
  if (binding_.lists == Lists::PickedAll && astmWall_->count() > 0) astmWallStep();
  write(binding_.sizeBox, astmSize_->currentText());
  write(binding_.odBox, outsideDiameterFigure(od_in, false));
  if (binding_.afterSize) binding_.afterSize(host_, false);
}

// Compares with exact equality, which works because the candidates come from the same figure
// functions the picks use. A pick that computed its value in another way would no longer be found
// here. The first match wins, and nullopt means no pick writes this value into the box.
std::optional<QString> SteelPipeSelector::shownFigure(const QString& box, double value) const {
  const SelectorBinding& b = binding_;
  if (box.isEmpty() || (box != b.odBox && box != b.wtBox && box != b.idBox && box != b.smysBox)) return std::nullopt;
  if (box == b.smysBox) {
    if (!gradesWritten()) return std::nullopt;
    for (const bool api : {apiChosen(), !apiChosen()})
      for (const GradeSmys& g : api ? apiGradeSmys() : astmGradeSmys())
        if (const Figure f = smysFigure(g.smys_psi); f.value == value) return f.text;
    return std::nullopt;
  }
  // The rows are read on the first request for a length and kept for later calls. SMYS requests
  // return above and need no tables.
  if (!tables_) tables_ = Tables{refdata::apiPipeRows(), refdata::astmPipeRows()};
  const QStringList apiSizes = b.apiSizes.isEmpty() ? apiPipeSizes() : b.apiSizes;
  const QStringList astmSizes = astmPipeSizes();
  for (const bool api : {apiChosen(), !apiChosen()}) {
    const QStringList& sizes = api ? apiSizes : astmSizes;
    // A wall pick lists the inside diameters of its size and wall and writes the first.
    QSet<QPair<QString, double>> listed;
    for (const refdata::PipeRow& r : api ? tables_->api : tables_->astm) {
      // Rows of sizes the lists do not offer are passed over, since no pick from the lists could
      // have written their figures.
      if (!sizes.contains(r.size)) continue;
      const Figure od = outsideDiameterFigure(r.od_in, api);
      std::optional<Figure> f;
      if (box == b.odBox) {
        f = od;
      } else if (box == b.wtBox) {
        f = wallFigure(r.wall_in, api);
      } else if (api && b.listedInsideDiameter) {
        // Only the first inside diameter of a size and wall counts, because the wall step writes
        // the front of its list. Later rows of the same pair are skipped, and rows without an
        // inside diameter offer no candidate.
        if (r.id_in && !listed.contains({r.size, r.wall_in})) f = listedInsideDiameterFigure(*r.id_in);
        if (r.id_in) listed.insert({r.size, r.wall_in});
      } else {
        // Starts from the diameter as the box holds it, so the whole-millimetre rule is included:
        // 18 in enters as 457, not 457.2. Plain figures start from the table's own inches, as the
        // wall pick does.
        f = insideDiameterFigure(plainFigures() ? r.od_in : od.value, wallInBoxUnit(r.wall_in));
      }
      if (f && f->value == value) return f->text;
    }
  }
  return std::nullopt;
}

// The items last only until the list is next cleared, by load() or by an ASTM size pick, and must
// then be added again. The afterSize hook runs once the list has been refilled. Walls already
// listed are not checked for.
void SteelPipeSelector::addAstmWalls(std::initializer_list<double> walls_in) {
  if (!englishUnits() && !metricUnits()) return;
  for (const double wall : walls_in) astmWall_->addItem(listedWall(wall), wall);
}

// No inside diameters are looked up for ASTM pipe, so the figure comes from the outside diameter
// less twice the wall even when the binding asks for listed ones.
void SteelPipeSelector::astmWallStep() { writeWall(astmWall_, false); }

void SteelPipeSelector::astmGradeStep() { writeGrade(astmGradeSmys(), astmGrade_->currentText(), false); }

}  // namespace quarvel
