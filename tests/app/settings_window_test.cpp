/*
 * Drives the settings window through its own widgets and checks what a save leaves behind: the
 * rows of the Projects, Reports and Units databases, the globals UnitSystem, UserFirstName and
 * UserLastName, and the main window's layout. Tests that save go through save(), which queues the
 * answer to the question before it clicks, and compare stored() with what was there before. The
 * services' log tells how it went: the question comes first, and a failure adds a second message.
 * Globals and log outlive a single save, so tests that loop over failing files clear the log and
 * put UnitSystem back for each case.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/main_window.hpp"
#include "app/toolbar_layout.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// Gives one entry per row, the columns joined by '|', in the fixed order Projects, Reports, Units.
// Empty names in both user tables and English units thus read "|", "|", "English", and an added or
// lost row changes the list as much as an edited one does.
QStringList stored() {
  return test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT first_name, last_name FROM user_info")) +
         test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT first_name, last_name FROM user_info")) +
         test::rowsOf(QStringLiteral("Units"), QStringLiteral("SELECT Units FROM Units"));
}

struct SettingsFixture : test::MainWindowTest {
  // Opens the window, chooses a system (nullptr: neither), types the names
  // and saves with the given answer.
  void save(const char* option, const QString& first, const QString& last, Answer answer) {
    QWidget* w = showWindow(QStringLiteral("frmUserInfo"));
    // A failed ASSERT returns from this helper only, not from the test that called it, and it
    // compiles only because the helper returns void.
    ASSERT_NE(w, nullptr);
    if (option) w->findChild<QRadioButton*>(QString::fromLatin1(option))->setChecked(true);
    w->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->setText(first);
    w->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(last);
    // The answer has to be in place before the click, since click() runs the button's handler
    // before it returns and the question is asked in there.
    test::services().answers = {answer};
    w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    // No event loop runs in the test, so a window closed with deleteLater() would linger; this
    // carries out the pending deletions, and findWindow() can then report the window as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

TEST_F(SettingsFixture, OpensWithTheSettingsInForce) {
  struct Case {
    const char* system;
    bool english;
    bool metric;
  } cases[] = {{"English", true, false}, {"Metric", false, true}, {"english", false, false}};
  for (const Case& c : cases) {
    // The globals are set before the window opens because it fills its fields from them. The match
    // is case-sensitive: "english" checks neither button.
    UnitSystem = QString::fromLatin1(c.system);
    UserFirstName = QStringLiteral("Ann");
    UserLastName = QStringLiteral("Lee");
    QWidget* w = showWindow(QStringLiteral("frmUserInfo"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked(), c.english) << c.system;
    EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked(), c.metric) << c.system;
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("Ann"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->text(), QStringLiteral("Lee"));
    // Ends the case by hand so that the next one opens a fresh window. The framework calls
    // TearDown() once more after the body, so it must bear repeated calls.
    TearDown();
  }
}

TEST_F(SettingsFixture, YesStoresNoDoesNotAndBothTakeEffectForTheRun) {
  const QStringList before = stored();
  ASSERT_EQ(before, (QStringList{QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("English")}));

  save("Option2", QStringLiteral("Ann"), QStringLiteral("Lee"), Answer::No);
  // Comparing the whole log also shows that no second message followed the question.
  EXPECT_EQ(test::services().log,
            QStringList{QStringLiteral("message Rezizuzi Quarvel | Would you like to save changes? ")});
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(UnitSystem, QStringLiteral("Metric"));
  EXPECT_EQ(UserFirstName, QStringLiteral("Ann"));
  EXPECT_EQ(UserLastName, QStringLiteral("Lee"));
  EXPECT_EQ(main.layoutName(), QStringLiteral("SolvaneLiquidMetric.json"));
  EXPECT_EQ(findWindow(QStringLiteral("frmUserInfo")), nullptr);

  // The No above kept Metric out of the Units file, so its row reads English before and after this
  // save; the changed names are what prove the write. The empty last name is stored as typed,
  // giving "Bob|".
  save("Option1", QStringLiteral("Bob"), QString(), Answer::Yes);
  EXPECT_EQ(stored(), (QStringList{QStringLiteral("Bob|"), QStringLiteral("Bob|"), QStringLiteral("English")}));
  EXPECT_EQ(UnitSystem, QStringLiteral("English"));
  EXPECT_EQ(main.layoutName(), QStringLiteral("SolvaneLiquidEnglish.json"));
  // The reloaded toolbar: the Visio tool hidden, the selector greyed.
  EXPECT_FALSE(findTool(&main, QStringLiteral("ID_Visio"))->isVisible());
  EXPECT_FALSE(findTool(&main, QStringLiteral("ID_EditionSelector"))->isEnabled());
}

TEST_F(SettingsFixture, AnUnknownSystemSavedWithoutAChoiceIsStoredEmpty) {
  UnitSystem = QStringLiteral("english");
  // With nullptr the window keeps its opening state, in which "english" checks neither button. The
  // save then replaces that text with an empty one, and the table still holds one row rather than
  // none.
  save(nullptr, QString(), QString(), Answer::Yes);
  EXPECT_EQ(UnitSystem, QString());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Units"), QStringLiteral("SELECT Units FROM Units")), QStringList{QString()});
}

TEST_F(SettingsFixture, OnlyTheFirstRowIsWrittenAndAnEmptyTableGetsOne) {
  {
    // Projects gets a second row behind its empty first one and Reports loses its only row, so one
    // save meets both an update and an insert. The block ends both Database objects before the
    // save begins.
    Database db(databasePath(QStringLiteral("Projects")));
    db.exec(QStringLiteral("INSERT INTO user_info VALUES ('Old', 'Second')"));
    Database r(databasePath(QStringLiteral("Reports")));
    r.exec(QStringLiteral("DELETE FROM user_info"));
  }
  save("Option2", QStringLiteral("New"), QStringLiteral("Name"), Answer::Yes);
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT first_name, last_name FROM user_info")),
            (QStringList{QStringLiteral("New|Name"), QStringLiteral("Old|Second")}));
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT first_name, last_name FROM user_info")),
            QStringList{QStringLiteral("New|Name")});
}

TEST_F(SettingsFixture, AFailedStoreIsReportedAndTheChoiceStillTakesEffect) {
  // Only Reports is missing, and the message has to name that file and not the other two.
  QFile::remove(folder.file(QStringLiteral("Reports.db")));
  save("Option2", QStringLiteral("Ann"), QStringLiteral("Lee"), Answer::Yes);
  ASSERT_EQ(test::services().log.size(), 2);
  EXPECT_EQ(test::services().log[1],
            QStringLiteral("message Rezizuzi Quarvel | The changes could not be saved (Reports.db: the file is "
                           "missing). They apply until the program ends."));
  EXPECT_EQ(UnitSystem, QStringLiteral("Metric"));
  EXPECT_EQ(main.layoutName(), QStringLiteral("SolvaneLiquidMetric.json"));
}

// A file another program holds is waited for and then named as in use,
// also where it is one of the files attached to the first, and whether the
// wait was for the start of the change (a writer) or for its commit (a
// reader); nothing of the three files changes.
TEST_F(SettingsFixture, AFileHeldByAnotherProgramIsNamedAsInUse) {
  using Lock = test::HeldFile::Lock;
  struct Case {
    const char* file;
    Lock lock;
  } cases[] = {
      {"Projects.db", Lock::Exclusive}, {"Units.db", Lock::Exclusive}, {"Reports.db", Lock::Write},
      {"Units.db", Lock::Write},        {"Projects.db", Lock::Read},
  };
  const QStringList before = stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " locked " << static_cast<int>(c.lock));
    {
      // The lock lives only as long as this inner block: it must cover the save, yet be gone
      // before stored() reads the files, which an exclusive lock would prevent.
      const test::HeldFile held(folder.file(QString::fromLatin1(c.file)), c.lock);
      test::services().log.clear();
      save("Option2", QStringLiteral("Ann"), QStringLiteral("Lee"), Answer::Yes);
    }
    ASSERT_EQ(test::services().log.size(), 2);
    EXPECT_EQ(test::services().log[1].toStdString(),
              "message Rezizuzi Quarvel | The changes could not be saved (" + std::string(c.file) +
                  " is in use by another program; try again when it has finished). They apply until the program ends.");
    EXPECT_EQ(stored(), before);
    // A failed save still switches the run to Metric, so each case is set back to English.
    UnitSystem = QStringLiteral("English");
  }
}

// The three files change together or not at all: a file that cannot be
// written leaves the others as they were, so that the next start does not
// pair the new name with the old unit system.  A read-only file is one whose
// header forbids writing (the file system would let this test's user write
// anything).
TEST_F(SettingsFixture, AFileThatCannotBeWrittenLeavesAllThreeAsTheyWere) {
  enum class Damage { ReadOnly, Garbage };
  struct Case {
    const char* file;
    Damage damage;
    const char* reason;
  } cases[] = {
      {"Units.db", Damage::ReadOnly, "Units.db: attempt to write a readonly database"},
      {"Reports.db", Damage::ReadOnly, "Reports.db: attempt to write a readonly database"},
      {"Units.db", Damage::Garbage, "Units.db: file is not a database"},
      {"Projects.db", Damage::Garbage, "Projects.db: file is not a database"},
  };
  const QStringList before = stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const QString path = folder.file(QString::fromLatin1(c.file));
    const QString pristine = QStringLiteral(QUARVEL_PRISTINE_FOLDER "/") + QString::fromLatin1(c.file);
    {
      QFile f(path);
      // ReadWrite does not truncate, so the read-only case changes a single byte and leaves the
      // rest of the database readable.
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      if (c.damage == Damage::ReadOnly) {
        // The file format's write version: above 2, no program may write.
        ASSERT_TRUE(f.seek(18));
        ASSERT_EQ(f.write("\x03", 1), 1);
      } else {
        f.resize(0);
        // 200 copies of a 36-byte line make 7200 bytes, more than the 100-byte header of an SQLite
        // file, so the header is there in length but not in content. The file is closed at the end
        // of the block, which flushes it before the save.
        f.write(QByteArray("This is not what the program wrote.\n").repeated(200));
      }
    }
    test::services().log.clear();
    save("Option2", QStringLiteral("Ann"), QStringLiteral("Lee"), Answer::Yes);
    ASSERT_EQ(test::services().log.size(), 2);
    EXPECT_EQ(test::services().log[1].toStdString(),
              "message Rezizuzi Quarvel | The changes could not be saved (" + std::string(c.reason) +
                  "). They apply until the program ends.");
    EXPECT_EQ(UnitSystem, QStringLiteral("Metric"));
    // A damaged file is read again once it is whole; a read-only one as it is.
    auto restore = [&] {
      // QFile::copy() refuses to overwrite, so the damaged file goes first. The copy takes over
      // the permissions of its source, hence the explicit owner read and write afterwards.
      ASSERT_TRUE(QFile::remove(path));
      ASSERT_TRUE(QFile::copy(pristine, path));
      QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    // A garbage file cannot be queried, so it is replaced first and the comparison then speaks for
    // the other two files. A read-only file is compared before it is replaced, which shows that
    // the save left that very file alone.
    if (c.damage == Damage::Garbage) restore();
    EXPECT_EQ(stored(), before);
    if (c.damage == Damage::ReadOnly) restore();
    UnitSystem = QStringLiteral("English");
  }
}

TEST_F(SettingsFixture, CancelChangesNothing) {
  UnitSystem = QStringLiteral("English");
  QWidget* w = showWindow(QStringLiteral("frmUserInfo"));
  // The other system is chosen but not saved, so a window that applied choices at once would show
  // up as Metric below. The empty log means that cancelling does not even ask the question.
  w->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
  w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(UnitSystem, QStringLiteral("English"));
  EXPECT_EQ(main.layoutName(), QStringLiteral("SolvaneLiquidEnglish.json"));
  EXPECT_TRUE(test::services().log.isEmpty());
  EXPECT_EQ(findWindow(QStringLiteral("frmUserInfo")), nullptr);
}
