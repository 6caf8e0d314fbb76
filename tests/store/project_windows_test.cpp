#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/main_window.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"
#include "store/store_fixture.hpp"
#include "support/lock_waits.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;
using namespace quarvel::store;

namespace {

// Two saving windows of the test's own, with loaders that note what they
// were asked to open.  The first loads as a calculation's loader does: its
// window shows only when its table holds a row of the project.
QStringList& loaded() {
  static QStringList l;
  return l;
}

const WindowRegistration saverA("frmTestSaverA", [] { return new QWidget; });
const WindowRegistration saverB("frmTestSaverB", [] { return new QWidget; });
const bool loaders = [] {
  registerLoader(QStringLiteral("frmTestSaverA"), [] {
    loaded() << QStringLiteral("A:") + SelectedProject;
    QString error;
    if (!calculationRows(QStringLiteral("frmDWD"), SelectedProject, &error).isEmpty())
      showWindow(QStringLiteral("frmTestSaverA"));
    SelectedProject.clear();
  });
  registerLoader(
      QStringLiteral("frmTestSaverB"),
      [] {
        loaded() << QStringLiteral("B:") + SelectedProject;
        showWindow(QStringLiteral("frmTestSaverB"));
        SelectedProject.clear();
      },
      [] { return QStringLiteral("Saver B"); });
  return true;
}();

// The main window on a store folder, with its own calculation tables.
struct ProjectWindows : test::MainWindowTestIn<test::StoreFolder> {
  void SetUp() override {
    MainWindowTestIn::SetUp();
    if (HasFatalFailure()) return;
    loaded().clear();
  }
  void TearDown() override {
    MainWindowTestIn::TearDown();
    SelectedProject.clear();
  }
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  static void index(const char* stem, const char* table, const QString& name, const char* tableName,
                    const char* formId) {
    Database db(databasePath(QString::fromLatin1(stem)));
    db.exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QString::fromLatin1(table)),
            {name, QString::fromLatin1(tableName), QString::fromLatin1(formId)});
  }
  static void calculationRow(const QString& name) {
    Database db(databasePath(QStringLiteral("Projects")));
    db.exec(QStringLiteral("INSERT INTO darcy_weisbach (project_name_form) VALUES (?)"), {name});
  }

  static QWidget* open(const char* window) { return showWindow(QString::fromLatin1(window)); }
  static QListWidget* list(QWidget* w) { return w->findChild<QListWidget*>(QStringLiteral("List1")); }
  static QLineEdit* text1(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("Text1")); }
  static void click(QWidget* w, const char* button) {
    w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  static QStringList items(QWidget* w) {
    QStringList out;
    for (int i = 0; i < list(w)->count(); ++i) out << list(w)->item(i)->text();
    return out;
  }
  static QStringList windows() {
    settle();
    QStringList out;
    for (QWidget* w : openWindows())
      if (!w->objectName().startsWith(QLatin1String("frmSplash"))) out << w->objectName();
    return out;
  }
};

}  // namespace

// Each entry of a name that stands twice says which window saved it: the
// caption registered with its loader, else the window's name; the name box
// and the loader get the bare project name.  A name standing once shows alone.
TEST_F(ProjectWindows, ANameSavedByTwoCalculationsIsListedTwiceAndEachEntryOpensItsOwnWindow) {
  index("Projects", "projects_liquid", QStringLiteral("Alpha"), "darcy_weisbach", "frmTestSaverA");
  index("Projects", "projects_liquid", QStringLiteral("Beta"), "darcy_weisbach", "frmTestSaverA");
  index("Reports", "projects_liquid", QStringLiteral("Alpha"), "pump_horsepower", "frmTestSaverB");
  index("Reports", "projects_liquid", QStringLiteral("alpha"), "pump_horsepower", "frmTestSaverB");
  calculationRow(QStringLiteral("Alpha"));

  for (int entry : {0, 2}) {
    SCOPED_TRACE(entry);
    QWidget* w = open("frmOpenProject");
    ASSERT_EQ(items(w), (QStringList{QStringLiteral("Alpha (frmTestSaverA)"), QStringLiteral("Beta"),
                                     QStringLiteral("Alpha (Saver B)"), QStringLiteral("alpha")}));
    list(w)->setCurrentRow(entry);
    EXPECT_EQ(text1(w)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(SelectedProject, QStringLiteral("Alpha"));
    click(w, "Command1");
    EXPECT_EQ(windows(), QStringList{entry == 0 ? QStringLiteral("frmTestSaverA") : QStringLiteral("frmTestSaverB")});
    closeWindow(windows().value(0));
    settle();
  }
  EXPECT_EQ(loaded(), (QStringList{QStringLiteral("A:Alpha"), QStringLiteral("B:Alpha")}));
  EXPECT_TRUE(SelectedProject.isEmpty());
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProjectWindows, ContinueWithoutAChoiceOrWithAnEditedNameOpensNothing) {
  index("Projects", "projects_liquid", QStringLiteral("Alpha"), "darcy_weisbach", "frmTestSaverA");
  struct Case {
    bool choose;
    const char* typed;  // nullptr: the name box as the choice left it
    const char* message;
    const char* boxAfter;
  } cases[] = {
      {false, nullptr, "Please first select project from the list!      ", ""},
      {true, "Alpha2", "Selected project name can not be changed at this stage!     ", "Alpha"},
      {false, "Alpha", "Selected project name can not be changed at this stage!     ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::services().log.clear();
    QWidget* w = open("frmOpenProject");
    if (c.choose) list(w)->setCurrentRow(0);
    if (c.typed) text1(w)->setText(QString::fromLatin1(c.typed));
    click(w, "Command1");
    EXPECT_EQ(test::services().log, (QStringList{QStringLiteral("beep"), QStringLiteral("message Rezizuzi Quarvel | ") +
                                                                             QLatin1String(c.message)}));
    EXPECT_EQ(text1(w)->text(), QString::fromLatin1(c.boxAfter));
    EXPECT_EQ(windows(), QStringList{QStringLiteral("frmOpenProject")});
    closeWindow(QStringLiteral("frmOpenProject"));
    settle();
  }
  EXPECT_TRUE(loaded().isEmpty());
}

// On a real display the list takes the focus as the window shows, and a
// list that takes the focus makes its first row current: that is no choice,
// so the name box stays empty and the button asks for one.  A key the user
// presses in the list chooses the entry it moves to.
TEST_F(ProjectWindows, TheListTakingTheFocusChoosesNothingAndAKeyChooses) {
  index("Projects", "projects_liquid", QStringLiteral("Alpha"), "darcy_weisbach", "frmTestSaverA");
  index("Projects", "projects_liquid", QStringLiteral("Beta"), "darcy_weisbach", "frmTestSaverA");
  const struct {
    const char* window;
    const char* message;
  } cases[] = {
      {"frmOpenProject", "Please first select project from the list!      "},
      {"frmDeleteProject", "Please first select project you want to delete!      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = open(c.window);
    QApplication::setActiveWindow(w->window());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list(w), &focusIn);
    ASSERT_EQ(list(w)->currentRow(), 0);  // what the list does on its own
    EXPECT_TRUE(text1(w)->text().isEmpty());
    test::services().log.clear();
    click(w, "Command1");
    EXPECT_EQ(test::services().log, (QStringList{QStringLiteral("beep"), QStringLiteral("message Rezizuzi Quarvel | ") +
                                                                             QLatin1String(c.message)}));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list(w), &down);
    EXPECT_EQ(text1(w)->text(), QStringLiteral("Beta"));
    closeWindow(QString::fromLatin1(c.window));
    settle();
  }
  EXPECT_TRUE(loaded().isEmpty());
}

TEST_F(ProjectWindows, AnEntryWithoutItsRowOrItsLoaderClosesTheWindowAndOpensNothing) {
  index("Projects", "projects_liquid", QStringLiteral("Orphan"), "darcy_weisbach", "frmTestSaverA");
  index("Projects", "projects_liquid", QStringLiteral("Stranger"), "darcy_weisbach", "frmNoSuchWindow");
  for (int entry : {0, 1}) {
    QWidget* w = open("frmOpenProject");
    list(w)->setCurrentRow(entry);
    click(w, "Command1");
    EXPECT_TRUE(windows().isEmpty());
  }
  EXPECT_EQ(loaded(), QStringList{QStringLiteral("A:Orphan")});
  EXPECT_TRUE(test::services().log.isEmpty());
}

// A choice left behind would make every window opened later leave its date
// empty for a loader that never comes: Open Project forgets it as it opens
// and as it closes without loading, by Cancel or by its close box.
TEST_F(ProjectWindows, OpenProjectForgetsTheChoiceAsItOpensAndAsItClosesWithoutLoading) {
  index("Projects", "projects_liquid", QStringLiteral("Alpha"), "darcy_weisbach", "frmTestSaverA");
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel" : "close box");
    SelectedProject = QStringLiteral("stale");
    QWidget* w = open("frmOpenProject");
    EXPECT_TRUE(SelectedProject.isEmpty());
    list(w)->setCurrentRow(0);
    EXPECT_EQ(SelectedProject, QStringLiteral("Alpha"));
    if (cancel)
      click(w, "Command2");
    else
      closeWindow(QStringLiteral("frmOpenProject"));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(SelectedProject.isEmpty());
  }
  EXPECT_TRUE(loaded().isEmpty());
}

TEST_F(ProjectWindows, TheDriversProjectCommandOpensTheFirstEntryOfThatText) {
  const QString name = QStringLiteral("O'Neil \"A\" 5% ümlaut");
  index("Projects", "projects_liquid", name, "pump_horsepower", "frmTestSaverB");
  index("Reports", "projects_liquid", name, "darcy_weisbach", "frmTestSaverA");
  QString error;
  EXPECT_TRUE(openProjectNamed(name, &error)) << error.toStdString();
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmTestSaverB")});
  closeWindow(QStringLiteral("frmTestSaverB"));
  // The entry's own text, caption and all, picks that entry.
  EXPECT_TRUE(openProjectNamed(name + QStringLiteral(" (frmTestSaverA)"), &error)) << error.toStdString();
  EXPECT_EQ(loaded(), (QStringList{QStringLiteral("B:") + name, QStringLiteral("A:") + name}));
  EXPECT_FALSE(openProjectNamed(name.toUpper(), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProjectWindows, DeleteProjectAsksThenDeletesTheChosenEntryAndStaysOpen) {
  QString error;
  const auto save = [&error](const char* formId, const char* name) {
    saveProject(QString::fromLatin1(formId), QString::fromLatin1(name),
                {{QStringLiteral("project_location"), QStringLiteral("x")}}, {}, &error);
  };
  save("frmDWD", "Shared");
  save("frmPumpHorsepower", "Shared");
  save("frmHWD", "Other");
  const QString question =
      QStringLiteral("message Rezizuzi Quarvel | Do you really want to delete project: \"Shared\" from the database?");

  QWidget* w = open("frmDeleteProject");
  ASSERT_EQ(items(w), (QStringList{QStringLiteral("Shared (Darcy-Weisbach [Internal Pipe Diameter])"),
                                   QStringLiteral("Other"), QStringLiteral("Shared (Required Pump Horsepower)")}));
  for (Answer answer : {Answer::No, Answer::Yes}) {
    test::services().log.clear();
    test::services().answers = {answer};
    list(w)->setCurrentRow(2);
    click(w, "Command1");
    EXPECT_EQ(test::services().log, (QStringList{QStringLiteral("beep"), question}));
    EXPECT_TRUE(text1(w)->text().isEmpty());
  }
  EXPECT_EQ(items(w), (QStringList{QStringLiteral("Shared"), QStringLiteral("Other")}));
  EXPECT_EQ(windows(), QStringList{QStringLiteral("frmDeleteProject")});
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT * FROM pump_horsepower")).isEmpty());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM darcy_weisbach")),
            QStringList{QStringLiteral("Shared")});

  // The name box emptied after the answer: Delete asks for a choice.
  test::services().log.clear();
  click(w, "Command1");
  EXPECT_EQ(test::services().log,
            (QStringList{
                QStringLiteral("beep"),
                QStringLiteral("message Rezizuzi Quarvel | Please first select project you want to delete!      ")}));
}

// Projects.db held by another program when Delete is clicked: one wait,
// one message naming the file as in use, and the list stays as it was
// without a second wait for the same file.
TEST_F(ProjectWindows, ADeletionThatFindsTheFileInUseSaysSoOnceAndKeepsTheList) {
  index("Projects", "projects_liquid", QStringLiteral("Alpha"), "darcy_weisbach", "frmDWD");
  calculationRow(QStringLiteral("Alpha"));
  QWidget* w = open("frmDeleteProject");
  ASSERT_EQ(items(w), QStringList{QStringLiteral("Alpha")});
  list(w)->setCurrentRow(0);
  test::services().log.clear();
  test::services().answers = {Answer::Yes};
  {
    const test::HeldFile held(databasePath(QStringLiteral("Projects")));
    const std::int64_t waited = test::lockWaitMs();
    click(w, "Command1");
    EXPECT_EQ(test::lockWaitMs() - waited, kBusyTimeoutMs);  // waited for once
  }
  EXPECT_EQ(test::services().log,
            (QStringList{QStringLiteral("beep"),
                         QStringLiteral("message Rezizuzi Quarvel | Do you really want to delete project: \"Alpha\" "
                                        "from the database?"),
                         QStringLiteral("message Rezizuzi Quarvel | The project could not be deleted: Projects.db is in "
                                        "use by another program; try again when it has finished")}));
  EXPECT_EQ(items(w), QStringList{QStringLiteral("Alpha")});
  EXPECT_TRUE(text1(w)->text().isEmpty());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM darcy_weisbach")),
            QStringList{QStringLiteral("Alpha")});
}
