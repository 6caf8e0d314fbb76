// The liquids of the pick lists (table Liquid_Properties): the browser
// frmLiquidDatabase and the editor frmLiquidDB.  The editor checks the five
// values the calculations read before it adds or saves a liquid, asks
// before saving and before deleting, and brings the browser up to date.

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "refdata/bound_table.hpp"

namespace quarvel::refdata {

namespace {

// The labels below carry the placeholder %deg, which valueFrames replaces with this sign; the
// caption of Frame1 appends it directly.
const QString kDegree = QString(QChar(0x00B0));

// Columns of the boxes txtFields(1) to txtFields(11).
const char* const kColumns[] = {nullptr,    "SG_Min",   "SG_Max", "SG_Avg",   "T1F",      "cSt1_Min",
                                "cSt1_Max", "cSt1_Avg", "T2F",    "cSt2_Min", "cSt2_Max", "cSt2_Avg"};

// The three frames of values, their boxes bound to the current row.
struct ValueBoxes {
  // Indexed by box number, so slot 0 stays null and a loop over the boxes has to start at 1.
  QLineEdit* box[12] = {};
  QWidget* frames = nullptr;
};

// Builds the same eleven boxes for the browser and the editor. The result is returned by value,
// but it only points at the widgets: they belong to the parent through Qt's parent chain and live
// on after the struct is gone. The caller still has to put v.frames into its own layout.
ValueBoxes valueFrames(QWidget* parent, DataSource* source) {
  ValueBoxes v;
  v.frames = new QWidget(parent);
  auto* column = new QVBoxLayout(v.frames);
  column->setContentsMargins(0, 0, 0, 0);
  struct Row {
    int index;
    const char* label;
    const char* name;
  };
  // One number ties a row together: index 7 names the box txtFields(7), fills v.box[7] and binds
  // to kColumns[7], which is cSt1_Avg. A wrong index would show a value under another value's
  // label and still compile.
  auto frame = [&](const char* name, const QString& caption, std::initializer_list<Row> rows) {
    auto* f = new QGroupBox(caption, v.frames);
    f->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(f);
    int r = 0;
    for (const Row& row : rows) {
      auto* label = new QLabel(QString::fromUtf8(row.label).replace(QStringLiteral("%deg"), kDegree), f);
      label->setObjectName(QString::fromLatin1(row.name));
      auto* box = new QLineEdit(f);
      box->setObjectName(QStringLiteral("txtFields(%1)").arg(row.index));
      label->setBuddy(box);
      grid->addWidget(label, r, 0);
      grid->addWidget(box, r, 1);
      ++r;
      v.box[row.index] = box;
      source->bind(box, QString::fromLatin1(kColumns[row.index]));
    }
    column->addWidget(f);
  };
  // The captions with a degree sign are built here, as the windows load.
  frame("Frame1", QStringLiteral("Specific Gravity at 60") + kDegree + QStringLiteral("F"),
        {{1, "Minimum", "Label2(1)"}, {2, "Maximum", "Label2(2)"}, {3, "AVERAGE", "Label2(3)"}});
  frame("Frame2", QStringLiteral("Kinematic Viscosity at T1"),
        {{4, "T1 - Temperature [%degF]", "Label4(4)"},
         {5, "Minimum [cSt]", "Label4(5)"},
         {6, "Maximum [cSt]", "Label4(6)"},
         {7, "AVERAGE [cSt]", "Label4(7)"}});
  frame("Frame3", QStringLiteral("Kinematic Viscosity at T2"),
        {{8, "T2 - Temperature [%degF]", "Label5(0)"},
         {9, "Minimum [cSt]", "Label5(1)"},
         {10, "Maximum [cSt]", "Label5(2)"},
         {11, "AVERAGE [cSt]", "Label5(3)"}});
  return v;
}

// Browsing side of the pair. It holds its own data source on Liquid_Properties, separate from the
// editor's, so a change made in the editor reaches this grid and these boxes through reread(). The
// two windows know each other only by their registered names.
class FrmLiquidDatabase : public BoundWindow {
 public:
  FrmLiquidDatabase() : BoundWindow(false) {
    setWindowTitle(QStringLiteral("Database of Liquids Commonly Transported by Rezizuzi"));
    setClientSize(7380, 6480);
    data1_ = addSource(QStringLiteral("Liquid_Properties"), QStringLiteral("Data1"));
    connect(data1_, &DataSource::dataError, this, &reportDataError);

    auto* caption = new QLabel(QStringLiteral("Liquid Name"), this);
    caption->setObjectName(QStringLiteral("DBGrid1Caption"));
    caption->setAlignment(Qt::AlignCenter);
    QTableView* grid = makeGrid(this, QStringLiteral("DBGrid1"), data1_, {QStringLiteral("Liquid_Name")}, {}, false);
    // The grid has a single column, so stretching the last one gives the liquid name the full
    // width.
    grid->horizontalHeader()->setStretchLastSection(true);
    auto* navigator = new RecordNavigator(this, data1_, QStringLiteral("Data1"), QStringLiteral("Data1"));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* label1 = new QLabel(frame);
    label1->setObjectName(QStringLiteral("Label1"));
    data1_->show(label1, QStringLiteral("Liquid_Name"));
    const ValueBoxes values = valueFrames(frame, data1_);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(label1);
    frameLayout->addWidget(values.frames);

    auto* command2 = new QPushButton(QStringLiteral("Add/Edit Database"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* command1 = new QPushButton(QStringLiteral("Close"), this);
    command1->setObjectName(QStringLiteral("Command1"));

    auto* strip = new QVBoxLayout;
    strip->addWidget(caption);
    strip->addWidget(grid, 1);
    strip->addWidget(navigator);
    auto* top = new QHBoxLayout;
    top->addLayout(strip, 2);
    top->addWidget(frame, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command2);
    buttons->addWidget(command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(command2, &QPushButton::clicked, this, [] { showWindow(QStringLiteral("frmLiquidDB")); });
    // The window sits inside a frame, its parent widget, and it is the frame that is closed.
    // Without a parent the click does nothing.
    connect(command1, &QPushButton::clicked, this, [this] {
      if (auto* f = parentWidget()) f->close();
    });
  }

  // Brings the grid and the boxes up to date after the editor changed the
  // table.
  void reread() { data1_->refresh(); }

 private:
  DataSource* data1_;
};

// Editing side of the pair. The boxes are bound to the current row of data1_, and the three
// buttons act on that row: Update checks, asks and writes; Add New checks and then starts a row;
// Delete asks and removes. After a save or a delete the source is refreshed first and the browser
// second.
class FrmLiquidDB : public BoundWindow {
 public:
  FrmLiquidDB() : BoundWindow(false) {
    setWindowTitle(QStringLiteral("Liquid Database Maintenance"));
    setClientSize(5100, 6780);
    placeAt(500, 100);
    data1_ = addSource(QStringLiteral("Liquid_Properties"), QStringLiteral("Data1"));
    connect(data1_, &DataSource::dataError, this, &reportDataError);

    auto* nameLabel = new QLabel(QStringLiteral("Liquid Name"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    nameLabel->setBuddy(text1_);
    data1_->bind(text1_, QStringLiteral("Liquid_Name"));
    const ValueBoxes values = valueFrames(this, data1_);
    // The box pointers are copied into the member array because the local struct ends with the
    // constructor, while valuesAreNumeric() needs them at each click.
    for (int i = 1; i <= 11; ++i) {
      boxes_[i] = values.box[i];
      selectAllOnFocus(boxes_[i]);  // FocusMe: a box that gains the focus has its whole text selected
    }

    auto* navigator = new RecordNavigator(this, data1_, QStringLiteral("Data1"), QStringLiteral("Liquid Database"));
    auto* command3 = new QPushButton(QStringLiteral("Delete"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    auto* command1 = new QPushButton(QStringLiteral("Update"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command2 = new QPushButton(QStringLiteral("Add New"), this);
    command2->setObjectName(QStringLiteral("Command2"));

    auto* name = new QHBoxLayout;
    name->addWidget(nameLabel);
    name->addWidget(text1_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator, 1);
    bottom->addWidget(command3);
    bottom->addWidget(command1);
    bottom->addWidget(command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(values.frames, 1);
    layout->addLayout(bottom);

    connect(command1, &QPushButton::clicked, this, [this] { update(); });
    connect(command2, &QPushButton::clicked, this, [this] { addNew(); });
    connect(command3, &QPushButton::clicked, this, [this] { remove(); });
  }

 private:
  // The values the calculations read must be numbers: the first box that
  // is not is emptied and focused.
  bool valuesAreNumeric() {
    // These are SG_Avg, T1F, cSt1_Avg, T2F and cSt2_Avg. The minimum and maximum boxes are not
    // checked, so text in them does not stop a save. The first bad box ends the loop: with words
    // in boxes 4 and 11, only box 4 is emptied, and box 11 is found at the next click.
    for (int i : {3, 4, 7, 8, 11}) {
      if (!parseNumber(boxes_[i]->text().toStdString())) {
        // The beep, and the box named with the reason once it is emptied:
        // the cue goes with any later change of its text.
        refused(boxes_[i]);
        boxes_[i]->clear();
        boxes_[i]->setFocus();
        showMessage(kAppTitle, QStringLiteral("For this field in database value must be numeric!   "), Icon::Critical);
        return false;
      }
    }
    return true;
  }

  // The browser may not be open. The cast then yields null, as it does for a window of another
  // type, and there is nothing to bring up to date.
  void rereadBrowser() {
    if (auto* browser = dynamic_cast<FrmLiquidDatabase*>(findWindow(QStringLiteral("frmLiquidDatabase"))))
      browser->reread();
  }

  // Saves the current row. The name hides QWidget::update(), so a repaint requested from inside
  // this class has to be written QWidget::update().
  void update() {
    if (!valuesAreNumeric()) return;
    // An answer other than Yes returns before the write and leaves what was typed in the boxes.
    if (showMessage(
            kAppTitle,
            QStringLiteral("Are you sure you want to save ") + text1_->text() + QStringLiteral(" in the database? "),
            Icon::Exclamation, Buttons::YesNo) != Answer::Yes)
      return;
    data1_->writePending();
    data1_->refresh();
    // Comes after the write, because the browser reads the table through its own source and would
    // otherwise fetch the old row.
    rereadBrowser();
  }

  // The check reads the boxes before the new row exists, so it applies to the row being left. The
  // values typed into the new row are checked at the next click on Update or Add New.
  void addNew() {
    if (!valuesAreNumeric()) return;
    // The focus moves to the name only when the source really started a row.
    if (data1_->addNew()) text1_->setFocus();
  }

  void remove() {
    // A negative row means there is no current record, so neither a question nor a delete makes
    // sense.
    if (data1_->currentRow() < 0) return;
    if (showMessage(kAppTitle,
                    QStringLiteral("Are you sure you want to delete ") + text1_->text() +
                        QStringLiteral(" from the database? "),
                    Icon::Exclamation, Buttons::YesNo) != Answer::Yes)
      return;
    data1_->removeCurrent();
    data1_->refresh();
    rereadBrowser();
  }

  DataSource* data1_;
  QLineEdit* text1_;
  QLineEdit* boxes_[12] = {};
};

// Creating this object at start-up ties the name to a factory that builds a new window. The name
// must stay equal to the string rereadBrowser() looks up, or saved changes no longer reach the
// browser.
const WindowRegistration browser(
    "frmLiquidDatabase", [] { return new FrmLiquidDatabase; }, Placement{true, 100});
// The browser's Add/Edit Database button opens the editor by this same string.
const WindowRegistration editor(
    "frmLiquidDB", [] { return new FrmLiquidDB; }, Placement{false, 100});

}  // namespace

}  // namespace quarvel::refdata
