/*
 * Drives the reference data windows the way a user would, by typing into and clicking on widgets
 * found by object name, and then compares what the widgets show, what the Quarvel database holds
 * and what the services logged. The tests share a fixture whose helpers open a window, find its
 * children and read tables past the window. Messages, launches and beeps go to one running log, so
 * a test clears it before a step whose entries it wants alone. Answers to questions are set before
 * the click that asks them. A closed window goes by deferred deletion, so settle() comes before
 * the same window is opened again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/window_registry.hpp"
#include "refdata/bound_table.hpp"
#include "refdata/reference_lookups.hpp"
#include "store/store_fixture.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;

namespace {

// The helpers are static and keep no state of their own: windows are looked up by name each time,
// and the log and the answers live in test::services().
struct RefWindows : test::MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // rest of the set-up would go on after it.
    if (HasFatalFailure()) return;
    // Set for each test because one may leave it false: the launch loop in
    // RegistersLaunchAndDeleteTheCurrentEntry ends with a failing launch.
    test::services().launchOk = true;
  }
  // Returned by reference, so that log().clear() empties the recorder's own list and not a copy.
  static QStringList& log() { return test::services().log; }
  // Qt destroys an object given to deleteLater() only when its DeferredDelete event is delivered.
  // No event loop runs between the steps of a test, so the events are sent by hand; the null
  // receiver means those of all objects.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QWidget* open(const char* name) { return showWindow(QString::fromLatin1(name)); }
  // Settles first, so that a window closed a moment ago is not listed any more. Splash windows are
  // left out, and the names keep the order openWindows() gives.
  static QStringList windows() {
    settle();
    QStringList out;
    for (QWidget* w : openWindows())
      if (!w->objectName().startsWith(QLatin1String("frmSplash"))) out << w->objectName();
    return out;
  }
  // A missing name, or a child of another type, is a non-fatal failure and gives null. A test that
  // cannot go on without the widget follows with ASSERT_NE.
  template <typename T = QWidget>
  static T* child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  static QLineEdit* box(QWidget* w, const QString& name) { return child<QLineEdit>(w, name); }
  // Looks for the common button base class, so any kind of button matches. click() runs the
  // connected slots before it returns, which is why the checks can follow at once; on a disabled
  // button it does nothing.
  static void click(QWidget* w, const QString& name) { child<QAbstractButton>(w, name)->click(); }
  // setText() replaces the whole text and emits textChanged but not textEdited, and no key or
  // focus event takes place.
  static void type(QWidget* w, const QString& name, const QString& text) { box(w, name)->setText(text); }
  // Here c is a column of the model, not a position on screen; the two differ where a grid has its
  // columns moved.
  static QStringList column(QTableView* grid, int c) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, c).data().toString();
    return out;
  }
  // Reads the database itself, not the window's model, so it shows what has really been written.
  // Each row is one string with its columns joined by a bar, as in "0.862|0.862".
  static QStringList rows(const QString& sql) { return test::rowsOf(QStringLiteral("Quarvel"), sql); }
};

// Builds the log entry of a message box: the word message, the title, a bar and the text. Texts
// are compared to the last character, trailing blanks included.
QString msg(const QString& text) { return QStringLiteral("message Rezizuzi Quarvel | ") + text; }

}  // namespace

TEST_F(RefWindows, BrowsersShowTheirTablesAndRefuseEveryChange) {
  // The firstHeader is the caption of the leftmost column as shown, and table is the name used in
  // the SQL that reads the expected rows.
  struct Case {
    const char* window;
    const char* caption;
    const char* grid;
    const char* firstHeader;
    const char* table;
  } cases[] = {
      {"frmAPIDatabase", "Specification for Line Pipe - API 5L (Revision: 10.0.0)", "DBGrid3", "Nominal Size", "API"},
      {"frmAPIPEDatabase", "Polyethylene Line Pipe - API 15LE Specifications (Revision: 10.0.0)", "DBGrid1",
       "Nominal Size", "API5LE"},
      {"frmASTMDatabase", "Standard Steel Pipe ASTM - ANSI B36.10 (Revision: 10.0.0)", "DBGrid1", "NPS", "ASTM"},
      {"frmFluidDatabase", "Physical Properties of Fluids", "DBGrid1", "Type", "Fluid_Properties"},
      {"frmFiberGlassDatabase", "Specification for FiberGlas (Revision: 10.0.0)", "DBGrid4", "NPS (in.)",
       "FiberGlass_D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = open(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    auto* grid = child<QTableView>(w, QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);
    // Position 0 on screen is translated to the model's column, since the model may hold its
    // columns in another order than the grid shows them.
    const int first = grid->horizontalHeader()->logicalIndex(0);
    EXPECT_EQ(grid->model()->headerData(first, Qt::Horizontal).toString(), QString::fromLatin1(c.firstHeader));
    const QStringList stored = rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.table));
    // Two empty lists would agree in size and prove nothing, and the edit below needs a row 0 to
    // try.
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(grid->model()->rowCount(), stored.size());

    const QModelIndex i = grid->model()->index(0, first);
    // Both ways in are tried: the flag keeps the view from opening an editor, while setData() is
    // what code calling the model directly would use. Reading the table again then shows that
    // nothing got through.
    EXPECT_FALSE(grid->model()->flags(i) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->setData(i, QStringLiteral("changed")));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.table)), stored);
  }
  // The log is not cleared between the windows, so this covers all five of them, the refused edits
  // included.
  EXPECT_TRUE(log().isEmpty()) << log().join(QLatin1Char('\n')).toStdString();
}

// Captions are compared with their double and trailing blanks, so tidying the spacing of one
// counts as a change here. Columns are again addressed by their place on screen.
TEST_F(RefWindows, BrowserTabsAndHeadersAsTheTablesAreNamed) {
  QWidget* api = open("frmAPIDatabase");
  auto* tabs = child<QTabWidget>(api, QStringLiteral("SSTab1"));
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Steel Pipe - API 5L   Dimensions 1/8 - 1 1/2\""));
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("Steel Pipe - API 5L Dimensions 6 5/8 - 80\"   "));
  auto* api6b = child<QTableView>(api, QStringLiteral("DBGrid2"));
  EXPECT_EQ(api6b->model()->headerData(api6b->horizontalHeader()->logicalIndex(6), Qt::Horizontal).toString(),
            QStringLiteral("Inside  Diameter [in.]"));
  // The first API 5L size shows as stored, leading blank included.
  auto* api6a = child<QTableView>(api, QStringLiteral("DBGrid1"));
  EXPECT_EQ(api6a->model()->index(0, api6a->horizontalHeader()->logicalIndex(0)).data().toString(),
            QStringLiteral(" 1/8"));
  EXPECT_EQ(api6a->model()->index(0, api6a->horizontalHeader()->logicalIndex(3)).data().toString(),
            QStringLiteral("0.405"));

  QWidget* fluid = open("frmFluidDatabase");
  auto* grid = child<QTableView>(fluid, QStringLiteral("DBGrid1"));
  QStringList headers;
  // Collects the first twelve captions from left to right; the positions checked below count from
  // 0, so value(9) is the tenth column shown.
  for (int v = 0; v < 12; ++v)
    headers << grid->model()->headerData(grid->horizontalHeader()->logicalIndex(v), Qt::Horizontal).toString();
  EXPECT_EQ(headers.mid(0, 2), (QStringList{QStringLiteral("Type"), QStringLiteral("Long Name")}));
  EXPECT_EQ(headers.value(9), QStringLiteral("W-fact"));
  EXPECT_FALSE(grid->model()->index(0, grid->horizontalHeader()->logicalIndex(1)).data().toString().isEmpty());
}

// The grids' delegate measuring every cell afresh.
struct UnrememberedDelegate : refdata::StoredValueDelegate {
  // Naming QStyledItemDelegate skips the sizeHint() of StoredValueDelegate and with it the
  // remembered sizes. Virtual functions called from inside still reach StoredValueDelegate, so
  // both delegates measure the same text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index);
  }
};

// The browsers' grids remember the size of each cell text they measured;
// every remembered size must be the one the style gives the cell as it is
// laid out now, also in a grid of another font and after the window opened
// before.
TEST_F(RefWindows, BrowserCellsMeasureAsTheStyleMeasuresThem) {
  // The first pass measures in the grid's own font, the second in a newly opened window at one and
  // a half times the size, 10 points becoming 15 for instance. A size kept from the first pass
  // without regard to the font would be too small in the second.
  for (int pass = 0; pass < 2; ++pass) {
    QWidget* api = open("frmAPIDatabase");
    auto* grid = child<QTableView>(api, QStringLiteral("DBGrid3"));
    ASSERT_NE(grid, nullptr);
    if (pass == 1) {
      QFont bigger = grid->font();
      bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
      grid->setFont(bigger);
    }
    // Both delegates are given this same option, so a difference can come only from a remembered
    // size. initFrom() takes over the font metrics but not the font, which is a field of the view
    // item option and is therefore set separately.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.widget = grid;
    option.features = QStyleOptionViewItem::WrapText;
    const UnrememberedDelegate measured;
    // Rows 0, 7, 14 and so on are a sample that keeps the test short; within each of them every
    // column is measured.
    for (int row = 0; row < grid->model()->rowCount(); row += 7)
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QModelIndex index = grid->model()->index(row, c);
        EXPECT_EQ(grid->itemDelegate()->sizeHint(option, index), measured.sizeHint(option, index))
            << "pass " << pass << " row " << row << " column " << c;
      }
    // Closed and settled, so that the next pass does not meet the old window with its changed
    // font.
    closeWindow(QStringLiteral("frmAPIDatabase"));
    settle();
  }
}

// The cases between them spoil boxes 3, 4, 7, 8 and 11. Each one opens the editor anew, so it
// starts from the first liquid with its stored values.
TEST_F(RefWindows, TheLiquidEditorChecksTheFiveValuesTheCalculationsRead) {
  // The pairs in typed give the number of a box and its new text. Where two boxes are wrong, as 4
  // and 11 in the second case, only the first is reported. The text "1,2,3x" is refused for its
  // letter.
  struct Case {
    const char* button;
    QList<QPair<int, const char*>> typed;
    int reported;  // the box emptied and focused
  } cases[] = {
      {"Command1", {{3, ""}}, 3},
      {"Command1", {{4, "abc"}, {11, ""}}, 4},
      {"Command1", {{8, "1,2,3x"}}, 8},
      {"Command2", {{7, ""}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    QWidget* w = open("frmLiquidDB");
    for (const auto& [index, text] : c.typed)
      type(w, QStringLiteral("txtFields(%1)").arg(index), QString::fromLatin1(text));
    // Cleared after the typing, so that the entries compared below come from the click alone.
    log().clear();
    const QStringList before = rows(QStringLiteral("SELECT * FROM Liquid_Properties"));
    click(w, QString::fromLatin1(c.button));
    EXPECT_EQ(log(), (QStringList{QStringLiteral("beep"),
                                  msg(QStringLiteral("For this field in database value must be numeric!   "))}));
    QLineEdit* reported = box(w, QStringLiteral("txtFields(%1)").arg(c.reported));
    // The box is emptied even when it held something: in the second case "abc" is gone from box 4
    // afterwards.
    EXPECT_TRUE(reported->text().isEmpty());
    // focusWidget() of the window names the child that would have the focus, so the check holds
    // even if the window is not the active one.
    EXPECT_EQ(w->focusWidget(), reported);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Liquid_Properties")), before);
    // Matters most for Command2, which starts a new record and empties this box when the values
    // pass. The old name still being there shows that the check comes before the move.
    EXPECT_EQ(box(w, QStringLiteral("Text1"))->text(), QStringLiteral("Crude Oil 48 API"));
    closeWindow(QStringLiteral("frmLiquidDB"));
    settle();
  }
}

TEST_F(RefWindows, ALiquidSavedInTheEditorIsListedAtOnceAndDeletedAfterTheQuestion) {
  QWidget* browser = open("frmLiquidDatabase");
  // The browser's button opens the editor and leaves the browser open. Both then show the same
  // table, which lets the test see whether a change made in one reaches the other.
  click(browser, QStringLiteral("Command2"));
  QWidget* editor = findWindow(QStringLiteral("frmLiquidDB"));
  ASSERT_NE(editor, nullptr);

  click(editor, QStringLiteral("Command2"));  // Add New
  EXPECT_TRUE(box(editor, QStringLiteral("Text1"))->text().isEmpty());
  // The apostrophe would end an SQL string early and the percent sign is special in some patterns,
  // so the name shows that it is taken literally in the statements and in the questions.
  const QString name = QStringLiteral("Brine 10% (O'Neil)");
  type(editor, QStringLiteral("Text1"), name);
  // The null at index 0 only makes each index equal its box number, and the loop starts at 1 so as
  // not to read it. Boxes 5, 6, 9 and 10 stay empty, which the editor accepts.
  const char* values[12] = {nullptr, "1.05", "1.09", "1.07", "60", "", "", "1.3", "100", "", "", "0.8"};
  for (int i = 1; i <= 11; ++i) type(editor, QStringLiteral("txtFields(%1)").arg(i), QString::fromLatin1(values[i]));

  // No: nothing written, the edits stay in the boxes.
  test::services().answers = {Answer::No};
  click(editor, QStringLiteral("Command1"));
  // The log has not been cleared since the test began, so this also shows that opening the
  // windows, Add New and the typing asked and reported nothing.
  EXPECT_EQ(log(), QStringList{msg(QStringLiteral("Are you sure you want to save ") + name +
                                   QStringLiteral(" in the database? "))});
  EXPECT_FALSE(refdata::liquidNames().contains(name));
  EXPECT_EQ(box(editor, QStringLiteral("txtFields(3)"))->text(), QStringLiteral("1.07"));

  test::services().answers = {Answer::Yes};
  click(editor, QStringLiteral("Command1"));
  // The new row comes last because the names are listed in the order of the table, not of the
  // alphabet.
  EXPECT_EQ(refdata::liquidNames().last(), name);
  const auto sg = refdata::liquidGravityViscosity(name);
  ASSERT_TRUE(sg);
  EXPECT_EQ(sg->sg, 1.07);
  EXPECT_EQ(sg->cst1, 1.3);
  // A box left empty is stored as NULL, not as 0 or an empty text. The apostrophe of the name is
  // doubled here because it stands inside an SQL string.
  EXPECT_EQ(
      rows(QStringLiteral("SELECT cSt1_Min IS NULL FROM Liquid_Properties WHERE Liquid_Name = 'Brine 10% (O''Neil)'")),
      QStringList{QStringLiteral("1")});
  auto* grid = child<QTableView>(browser, QStringLiteral("DBGrid1"));
  // The grid belongs to the browser opened at the start, which has not been touched since, so the
  // editor's save must have refreshed it.
  EXPECT_EQ(column(grid, 0).last(), name);

  // Delete: the question, then the liquid leaves the table and the browser.
  click(editor, QStringLiteral("Data1Last"));
  // Command3 deletes the record being shown, so the test first makes sure that it is the new
  // liquid and not a stored one.
  EXPECT_EQ(box(editor, QStringLiteral("Text1"))->text(), name);
  log().clear();
  test::services().answers = {Answer::Yes};
  click(editor, QStringLiteral("Command3"));
  EXPECT_EQ(log(), QStringList{msg(QStringLiteral("Are you sure you want to delete ") + name +
                                   QStringLiteral(" from the database? "))});
  EXPECT_FALSE(refdata::liquidNames().contains(name));
  EXPECT_FALSE(column(grid, 0).contains(name));
}

TEST_F(RefWindows, AValueTypedIntoTheBrowserIsWrittenWhenAnotherLiquidBecomesCurrent) {
  QWidget* browser = open("frmLiquidDatabase");
  EXPECT_EQ(child<QLabel>(browser, QStringLiteral("Label1"))->text(), QStringLiteral("Crude Oil 48 API"));
  type(browser, QStringLiteral("txtFields(2)"), QStringLiteral("0.79"));
  // Typing alone writes nothing: the table still holds the old 0.788 while the box already shows
  // 0.79. Row 1 of the table is row 0 of the grid.
  EXPECT_EQ(rows(QStringLiteral("SELECT SG_Max FROM Liquid_Properties WHERE rowid = 1")),
            QStringList{QStringLiteral("0.788")});
  auto* grid = child<QTableView>(browser, QStringLiteral("DBGrid1"));
  // Choosing another row first writes the pending edit of the old one and then loads the new one,
  // here grid row 3, which is rowid 4.
  grid->setCurrentIndex(grid->model()->index(3, 0));
  EXPECT_EQ(child<QLabel>(browser, QStringLiteral("Label1"))->text(), QStringLiteral("Crude Oil 32.6 API"));
  EXPECT_EQ(rows(QStringLiteral("SELECT SG_Max FROM Liquid_Properties WHERE rowid = 1")),
            QStringList{QStringLiteral("0.79")});

  // A text in a numeric column is refused by the data source: the row is
  // not written and stays current until the value is put right.
  type(browser, QStringLiteral("txtFields(1)"), QStringLiteral("heavy"));
  type(browser, QStringLiteral("txtFields(2)"), QStringLiteral("0.9"));
  log().clear();
  // The move must first write rowid 4, and "heavy" stops that. The 0.9 typed beside it is valid
  // but is held back as well, since a row is written whole or not at all.
  grid->setCurrentIndex(grid->model()->index(4, 0));
  EXPECT_EQ(log(), QStringList{msg(QStringLiteral("Data type conversion error."))});
  EXPECT_EQ(child<QLabel>(browser, QStringLiteral("Label1"))->text(), QStringLiteral("Crude Oil 32.6 API"));
  // The grid was told to go to row 4 and has to come back to 3, or its marked row would differ
  // from the record in the boxes.
  EXPECT_EQ(grid->currentIndex().row(), 3);
  EXPECT_EQ(box(browser, QStringLiteral("txtFields(1)"))->text(), QStringLiteral("heavy"));
  EXPECT_EQ(rows(QStringLiteral("SELECT SG_Min, SG_Max FROM Liquid_Properties WHERE rowid = 4")),
            QStringList{QStringLiteral("0.862|0.862")});
  type(browser, QStringLiteral("txtFields(1)"), QStringLiteral("0.85"));
  grid->setCurrentIndex(grid->model()->index(4, 0));
  // Only the first box was typed again, yet 0.9 is stored too: the refused move kept the other
  // pending edit.
  EXPECT_EQ(rows(QStringLiteral("SELECT SG_Min, SG_Max FROM Liquid_Properties WHERE rowid = 4")),
            QStringList{QStringLiteral("0.85|0.9")});
}

TEST_F(RefWindows, CustomPipesAddUpdateAndDeleteWithoutAQuestion) {
  QWidget* w = open("frmCustom_Pipes");
  QWidget* navigator = child(w, QStringLiteral("datPrimaryRS"));
  EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Record: 0"));
  // One text for each box, 0 to 7. The numbers are typed with a trailing zero and a thousands
  // comma, and "0.280" and "42,000" must be read back as 0.28 and 42000.
  const char* values[] = {"6", "6.625", "6.065", "0.280", "42,000", "18.97", "Acme Tube", "Line 1\nLine 2"};
  // Enters two records that differ only in box 0, where the size takes the place of values[0].
  for (const char* size : {"6", "8"}) {
    click(w, QStringLiteral("cmdAdd"));
    for (int i = 0; i < 7; ++i)
      type(w, QStringLiteral("txtFields(%1)").arg(i), QString::fromLatin1(i ? values[i] : size));
    // Box 7 is a QTextEdit because its text may have several lines; type() looks for a QLineEdit
    // and would not find it.
    child<QTextEdit>(w, QStringLiteral("txtFields(7)"))->setPlainText(QString::fromLatin1(values[7]));
    click(w, QStringLiteral("cmdUpdate"));
  }
  EXPECT_EQ(rows(QStringLiteral(
                "SELECT Nominal_Pipe_Size, Wall_Thickness, SMYS, Manufacturer, Additional_Info FROM Custom_Pipes")),
            (QStringList{QStringLiteral("6|0.28|42000|Acme Tube|Line 1\nLine 2"),
                         QStringLiteral("8|0.28|42000|Acme Tube|Line 1\nLine 2")}));
  // The row updated last stays current; the grid shows it.
  EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Record: 2"));
  auto* grid = child<QTableView>(w, QStringLiteral("grdDataGrid"));
  // The grid holds the current record alone, so it has one row although the table has two by now.
  ASSERT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("8"));
  EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Wall  Thickness [in]"));
  EXPECT_EQ(box(w, QStringLiteral("txtFields(0)"))->maxLength(), 50);

  // A text in a numeric field: the data error, nothing of the row written.
  type(w, QStringLiteral("txtFields(4)"), QStringLiteral("strong"));
  type(w, QStringLiteral("txtFields(6)"), QStringLiteral("Other Mill"));
  click(w, QStringLiteral("cmdUpdate"));
  // This is the first entry since the test began, which also shows that adding and updating the
  // two records asked and reported nothing.
  EXPECT_EQ(log(), QStringList{msg(QStringLiteral("Data error event hit err:Data type conversion error."))});
  // The new manufacturer was valid, but it is not stored either: the update is refused as a whole
  // because of the one bad field.
  EXPECT_EQ(rows(QStringLiteral("SELECT SMYS, Manufacturer FROM Custom_Pipes WHERE ID = 2")),
            QStringList{QStringLiteral("42000|Acme Tube")});
  // The deleting below is to start from the last of the two records, the one of size 8, so that
  // the first delete has a record before it to fall back on.
  click(w, QStringLiteral("cmdRefresh"));
  click(w, QStringLiteral("datPrimaryRSLast"));

  // Deleting the last row makes the one before it current; then the table
  // empties and the editor stays usable.
  log().clear();
  click(w, QStringLiteral("cmdDelete"));
  EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Record: 1"));
  EXPECT_EQ(box(w, QStringLiteral("txtFields(0)"))->text(), QStringLiteral("6"));
  // The second delete empties the table. The third delete and the update then find no record, and
  // they must neither report anything nor leave a row behind.
  click(w, QStringLiteral("cmdDelete"));
  click(w, QStringLiteral("cmdDelete"));
  click(w, QStringLiteral("cmdUpdate"));
  EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Record: 0"));
  EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Custom_Pipes")).isEmpty());
  EXPECT_TRUE(log().isEmpty()) << log().join(QLatin1Char('\n')).toStdString();
}

// In the main window at 1600 x 1000, a figure typed into a box of the
// custom pipe editor shows whole, and the grid shows its eight columns whole,
// each caption in its section, with nothing to scroll across.
TEST_F(RefWindows, CustomPipesShowTheFiguresTypedAndEveryColumnWhole) {
  // Sized and shown before the editor opens, because Qt gives widgets their final geometry only
  // once they are laid out in a visible window.
  main.resize(1600, 1000);
  main.show();
  QWidget* w = open("frmCustom_Pipes");
  const char* figures[] = {"12 3/4", "12.750", "12.090", "0.330", "52,000", "43.77", "Acme Tube"};
  for (int i = 0; i < 7; ++i) type(w, QStringLiteral("txtFields(%1)").arg(i), QString::fromLatin1(figures[i]));
  click(w, QStringLiteral("cmdUpdate"));
  // Lets the posted layout and resize events run; measured before that, the boxes and columns
  // could still have provisional sizes.
  QCoreApplication::processEvents();
  for (int i = 0; i < 7; ++i) {
    QLineEdit* b = box(w, QStringLiteral("txtFields(%1)").arg(i));
    QStyleOptionFrame opt;
    opt.initFrom(b);
    // initFrom() does not fill in the line width, and the style needs it to take the frame off the
    // contents rectangle.
    opt.lineWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    const QRect room = b->style()->subElementRect(QStyle::SE_LineEditContents, &opt, b);
    // The line edit keeps two pixels each side of its text.
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, room.width()) << b->objectName().toStdString();
  }
  auto* grid = child<QTableView>(w, QStringLiteral("grdDataGrid"));
  const QHeaderView* h = grid->horizontalHeader();
  // length() is the sum of all section widths, so this means that the columns together fit in the
  // visible part of the grid.
  EXPECT_LE(h->length(), grid->viewport()->width());
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  const QFontMetrics fm(h->font());
  for (int c = 0; c < h->count(); ++c) {
    // A hidden section has no width, and its caption would fail the checks below without anyone
    // ever seeing it.
    if (h->isSectionHidden(c)) continue;
    const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.section = c;
    opt.text = caption;
    // Only the size of the section matters for the room its label gets, so the rectangle may start
    // at 0, 0 instead of the section's real place.
    opt.rect = QRect(0, 0, h->sectionSize(c), h->height());
    const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
    // The caption is wrapped at the width there is, in a height large enough never to limit it. A
    // single word that is too wide then fails the width check, and too many lines fail the height
    // check.
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, caption);
    EXPECT_LE(need.width(), room.width()) << caption.toStdString();
    EXPECT_LE(need.height(), room.height()) << caption.toStdString();
  }
}

namespace {

// The file dialog answers with a path of the test's choice.
struct PickingServices : test::RecordingServices {
  QString pick;
  QString openFileName(QWidget*, const QString&, const QString&, const QString& filter) override {
    log << QStringLiteral("file dialog ") + filter;
    // The path is handed out once and pick is left empty, so the next dialog answers like a
    // cancelled one unless the test sets pick again.
    return std::exchange(pick, QString());
  }
};

}  // namespace

TEST_F(RefWindows, FindPicksAFileNamesItAndTheRegisterOpensIt) {
  PickingServices services;
  // From here on the windows report to this object, so the test reads services.log; log() would
  // still return the list of test::services().
  Services::install(&services);
  // The destructor puts the usual services back even when an ASSERT leaves the test early. It is
  // declared after services and so destroyed before it, which means the installed pointer never
  // outlives its object.
  struct Restore {
    ~Restore() { Services::install(&test::services()); }
  } restore;

  QWidget* reg = open("frmDocumentDatabase");
  click(reg, QStringLiteral("Command2"));
  QWidget* find = findWindow(QStringLiteral("frmDocument"));
  ASSERT_NE(find, nullptr);

  services.pick = QStringLiteral("/data/manuals/Valve Manual.pdf");
  click(find, QStringLiteral("Command1"));
  EXPECT_EQ(find->windowTitle(), QStringLiteral("Rezizuzi Quarvel - Valve Manual.pdf"));
  EXPECT_EQ(box(find, QStringLiteral("Text1"))->text(), QStringLiteral("Valve Manual.pdf"));
  // Find again, dialog cancelled: the file picked before is set again.
  type(find, QStringLiteral("Text1"), QStringLiteral("renamed"));
  // The first Find used up the path, so this dialog returns an empty name. That must not lose the
  // file already picked, and it also undoes the "renamed" typed over it.
  click(find, QStringLiteral("Command1"));
  EXPECT_EQ(box(find, QStringLiteral("Text1"))->text(), QStringLiteral("Valve Manual.pdf"));
  // Only the entry of the first dialog is compared. value(0) gives an empty string on an empty
  // log, so a missing entry fails the check without stopping the program.
  EXPECT_EQ(
      services.log.value(0),
      QStringLiteral(
          "file dialog Word Files(*.doc,*.docx) (*.doc *.docx);;Adobe(*.pdf) (*.pdf);;HTML Files(*.htm) (*.htm)"));

  services.log.clear();
  // The file is still picked and only its name is missing, so the message can say which file it is
  // about.
  type(find, QStringLiteral("Text1"), QString());
  click(find, QStringLiteral("Command2"));
  EXPECT_EQ(services.log,
            (QStringList{QStringLiteral("beep"),
                         msg(QStringLiteral("You must give the name for selected document Valve Manual.pdf !"))}));
  type(find, QStringLiteral("Text1"), QStringLiteral("Valve manual"));
  click(find, QStringLiteral("Command2"));
  // Saving closes the Find window by itself, and the register below already shows the new entry as
  // its current one.
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmDocumentDatabase")});
  EXPECT_EQ(rows(QStringLiteral("SELECT Document_Name, Document_Path FROM Documents")),
            QStringList{QStringLiteral("Valve manual|/data/manuals/Valve Manual.pdf")});
  EXPECT_EQ(box(reg, QStringLiteral("Text1"))->text(), QStringLiteral("Valve manual"));

  // Open Document: the shell opens the path; the register stays open.
  services.log.clear();
  click(reg, QStringLiteral("Command3"));
  services.launchOk = false;
  click(reg, QStringLiteral("Command3"));
  // The path is launched both times; only the failed launch is followed by a message.
  EXPECT_EQ(services.log, (QStringList{QStringLiteral("launch /data/manuals/Valve Manual.pdf"),
                                       QStringLiteral("launch /data/manuals/Valve Manual.pdf"),
                                       msg(QStringLiteral("Error Loading Document. Document link is altered!"))}));
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmDocumentDatabase")});
}

TEST_F(RefWindows, FindRefusesToSaveOrPreviewWithoutAFileAndCancelStoresNothing) {
  QWidget* reg = open("frmAppDatabase");
  click(reg, QStringLiteral("Command2"));
  QWidget* find = findWindow(QStringLiteral("frmApplication"));
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->windowTitle(), QStringLiteral("Find Application"));
  // A name is typed, so the refusals below can only be about the file that was never picked.
  type(find, QStringLiteral("Text1"), QStringLiteral("Calculator"));
  click(find, QStringLiteral("Command2"));
  click(find, QStringLiteral("Command4"));
  EXPECT_EQ(
      log(),
      (QStringList{QStringLiteral("beep"),
                   msg(QStringLiteral("Please first retrieve/select document you would like to add to Rezizuzi "
                                      "Quarvel Document Managament System! ")),
                   QStringLiteral("beep"), msg(QStringLiteral("Please, first retrieve/find document for preview !"))}));
  // Command3 gives up: the Find window closes, and the name typed above has left no row in the
  // table.
  click(find, QStringLiteral("Command3"));
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmAppDatabase")});
  EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Applications")).isEmpty());
}

TEST_F(RefWindows, RegistersLaunchAndDeleteTheCurrentEntry) {
  {
    // The braces end this Database before the window opens and reads the rows.
    Database db(databasePath(QStringLiteral("Quarvel")));
    db.exec(QStringLiteral(
        "INSERT INTO Applications (App_Name, App_Path) VALUES ('Calc', '/opt/calc'), ('Sheet', '/opt/sheet.xls')"));
  }
  // Run: the shell opens the path and the applications register closes,
  // whether the launch succeeded or not.
  for (bool ok : {true, false}) {
    test::services().launchOk = ok;
    log().clear();
    // Opened anew in each round, because running an entry closes this register. The first row is
    // current after opening, hence the launch of /opt/calc.
    QWidget* reg = open("frmAppDatabase");
    click(reg, QStringLiteral("Command3"));
    QStringList expected{QStringLiteral("launch /opt/calc")};
    if (!ok)
      expected << msg(QStringLiteral(
          "Error Loading Application. Application link could be changed. Please, retrieve application again! "));
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(windows().isEmpty());
  }

  QWidget* reg = open("frmAppDatabase");
  click(reg, QStringLiteral("Data1Next"));
  EXPECT_EQ(child<QLabel>(reg, QStringLiteral("Label2"))->text(), QStringLiteral("/opt/sheet.xls"));
  const QString question = msg(QStringLiteral("Are you sure you want to delete link \"Sheet\" from My Application? "));
  // The answer No comes first and must keep the entry, or the second question could not name
  // "Sheet" again.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    log().clear();
    test::services().answers = {answer};
    click(reg, QStringLiteral("Command4"));
    EXPECT_EQ(log(), (QStringList{QStringLiteral("beep"), question}));
  }
  EXPECT_EQ(rows(QStringLiteral("SELECT App_Name FROM Applications")), QStringList{QStringLiteral("Calc")});
  auto* grid = child<QTableView>(reg, QStringLiteral("DBGrid1"));
  EXPECT_EQ(grid->model()->rowCount(), 1);

  // A name typed into the box renames the entry once another becomes current.
  {
    Database db(databasePath(QStringLiteral("Quarvel")));
    db.exec(QStringLiteral("INSERT INTO Applications (App_Name, App_Path) VALUES ('Notes', '/opt/notes')"));
  }
  // The row for Notes was inserted past the open window, so the window is closed, settled and
  // opened again to read it.
  click(reg, QStringLiteral("Command1"));
  settle();
  reg = open("frmAppDatabase");
  type(reg, QStringLiteral("Text1"), QStringLiteral("Calculator"));
  // As in the liquid browser, the typed name stays in the box for now and the table keeps the old
  // one until the move to the last record below.
  EXPECT_EQ(rows(QStringLiteral("SELECT App_Name FROM Applications")),
            (QStringList{QStringLiteral("Calc"), QStringLiteral("Notes")}));
  click(reg, QStringLiteral("Data1Last"));
  EXPECT_EQ(rows(QStringLiteral("SELECT App_Name FROM Applications")),
            (QStringList{QStringLiteral("Calculator"), QStringLiteral("Notes")}));
  closeWindow(QStringLiteral("frmAppDatabase"));
  settle();

  // An empty register: delete asks nothing and the window stays usable.
  {
    Database db(databasePath(QStringLiteral("Quarvel")));
    db.exec(QStringLiteral("DELETE FROM Applications"));
  }
  log().clear();
  reg = open("frmAppDatabase");
  click(reg, QStringLiteral("Command4"));
  // No question may appear here, since there is no entry it could name.
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmAppDatabase")});
}
