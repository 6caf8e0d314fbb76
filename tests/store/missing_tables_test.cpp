#include "store/missing_tables.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <QSqlRecord>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/every_window.hpp"
#include "support/lock_waits.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::store;

namespace {

const QStringList kProjectFiles{QStringLiteral("Projects"), QStringLiteral("MProjects"), QStringLiteral("Reports"),
                                QStringLiteral("MReports")};

QString pristine(const QString& stem) { return QStringLiteral(QUARVEL_PRISTINE_FOLDER "/") + stem + QStringLiteral(".db"); }

// Every table of a database file: its CREATE statement, then its rows in
// table order, each as its values joined by "|" (a Null as "<null>").
using Tables = QMap<QString, QStringList>;
Tables tablesIn(const QString& path) {
  Tables out;
  Database db(path, Database::ReadOnly);
  QSqlQuery names = db.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
  EXPECT_TRUE(names.isActive()) << db.failure().toStdString();
  while (names.next()) out.insert(names.value(0).toString(), {names.value(1).toString()});
  for (auto t = out.begin(); t != out.end(); ++t) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.key()));
    while (q.next()) {
      QStringList values;
      for (int i = 0; i < q.record().count(); ++i)
        values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
      t.value() << values.join(QLatin1Char('|'));
    }
  }
  return out;
}
Tables tablesOf(const QString& stem) { return tablesIn(databasePath(stem)); }

// The program started as the user starts it; nullptr when it ended.
std::unique_ptr<Quarvel16Liquid> start() {
  try {
    return std::unique_ptr<Quarvel16Liquid>(Main());
  } catch (const std::runtime_error&) {
    delete mainWindow();
    return nullptr;
  }
}

// The bytes of a file of the program folder.
QByteArray bytesOf(const QString& name) {
  QFile f(programFile(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeFile(const QString& name, const QByteArray& bytes) {
  QFile f(programFile(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}
const QByteArray kGarbage = QByteArray("This is not what the program wrote.\n").repeated(200);

// Marks a database file as one that no program may write (the file
// format's write version above 2), as a read-only file system does: this
// test's user may write any file whatever its permissions.
void makeReadOnly(const QString& name) {
  QFile f(programFile(name));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(18));
  ASSERT_EQ(f.write("\x03", 1), 1);
}

// Saves the wave speed window's valid inputs and results under a name, as
// the user does; what the save showed is in the services' log.
void saveWaveSpeed(const QString& name) {
  QWidget* window = showWindow(QStringLiteral("frmWaveSpeed"));
  ASSERT_NE(window, nullptr);
  test::enterValidInputs(window, QStringLiteral("English"));
  test::pressCalculate(window);
  const std::pair<const char*, QString> block[] = {
      {"Text5(0)", name}, {"Text5(1)", QStringLiteral("Midland")}, {"Text5(2)", QStringLiteral("3/7/2025")}};
  for (const auto& [box, text] : block) window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
  test::services().log.clear();
  window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

const StoreTable* storeTable(const char* file, const char* table) {
  for (const StoreFileTables& f : storeFileTables())
    if (f.file == QLatin1String(file))
      for (const StoreTable& t : f.tables)
        if (t.name == QLatin1String(table)) return &t;
  return nullptr;
}

}  // namespace

TEST(SqlStatements, SplitsAtSemicolonsOutsideQuotesAndComments) {
  struct Case {
    const char* text;
    QStringList statements;
  } cases[] = {
      {"-- a table\nCREATE TABLE a (x);\n\n-- its row\nINSERT INTO a VALUES (1);\n",
       {"CREATE TABLE a (x)", "INSERT INTO a VALUES (1)"}},
      {"INSERT INTO a VALUES ('x;y', 'it''s; so');", {"INSERT INTO a VALUES ('x;y', 'it''s; so')"}},
      {"CREATE TABLE \"b;c\" ([d;e] TEXT, `f;g` REAL)", {"CREATE TABLE \"b;c\" ([d;e] TEXT, `f;g` REAL)"}},
      {"CREATE TABLE a (x -- the x; a note\n);", {"CREATE TABLE a (x -- the x; a note\n)"}},
      {"/* first; */ SELECT 1; /* last; */", {"SELECT 1"}},
      {";; SELECT 1 ;\n-- the end; nothing after", {"SELECT 1"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sqlStatements(QString::fromUtf8(c.text)), c.statements);
  }
}

// A file with no tables at all gains every table of this build, exactly as
// a fresh installation has it: the SQL text and the list of each file's SQL
// files built into the program are those the build makes the files from.
TEST(MissingTables, AnEmptyProjectFileGainsEveryTableOfAFreshOne) {
  test::ProgramFolder folder;
  for (const QString& stem : kProjectFiles) {
    QFile f(databasePath(stem));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  }
  Failure error;
  QStringList madeAnew;
  ASSERT_TRUE(addMissingTables({}, &madeAnew, &error)) << error.text.toStdString();
  EXPECT_EQ(madeAnew, (QStringList{QStringLiteral("Projects.db"), QStringLiteral("MProjects.db"),
                                   QStringLiteral("Reports.db"), QStringLiteral("MReports.db")}));
  for (const QString& stem : kProjectFiles) {
    SCOPED_TRACE(stem.toStdString());
    EXPECT_EQ(tablesOf(stem), tablesIn(pristine(stem)));
  }
}

// A Projects.db of an earlier build without a window's table (and other
// files without an index table or a table with rows of its own): the start
// adds them and changes nothing else, and a Save in that window works.
TEST(MissingTables, AStoreOfAnEarlierBuildGainsItsTablesAtStartAndKeepsEveryRow) {
  test::ProgramFolder folder;
  auto& log = test::services().log;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("UPDATE user_info SET first_name = 'Ann'"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Line 1', 'darcy_weisbach', 'frmDWD')"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO darcy_weisbach (project_name_form, project_location, flowrate) "
                              "VALUES ('Line 1', 'Here', 1458.33)"));
  test::execIn(QStringLiteral("MReports"),
               QStringLiteral("INSERT INTO projects VALUES ('Pad 2', 'api_1104', 'frmAPI_1104')"));
  test::execIn(QStringLiteral("MReports"),
               QStringLiteral("INSERT INTO api_1104 (project_name_form) VALUES ('Pad 2')"));
  struct Dropped {
    const char* file;
    const char* table;
  } dropped[] = {{"Projects", "wave_speed"}, {"Projects", "f_wt"}, {"MReports", "projects_liquid"}};
  for (const Dropped& d : dropped)
    test::execIn(QString::fromLatin1(d.file), QStringLiteral("DROP TABLE ") + QString::fromLatin1(d.table));

  QMap<QString, Tables> expected;
  for (const QString& stem : kProjectFiles) expected.insert(stem, tablesOf(stem));
  for (const Dropped& d : dropped) {
    const QString stem = QString::fromLatin1(d.file);
    const QString table = QString::fromLatin1(d.table);
    ASSERT_FALSE(expected[stem].contains(table));
    expected[stem].insert(table, tablesIn(pristine(stem)).value(table));
  }

  log.clear();
  std::unique_ptr<Quarvel16Liquid> w = start();
  ASSERT_NE(w, nullptr) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  for (const QString& stem : kProjectFiles) {
    SCOPED_TRACE(stem.toStdString());
    EXPECT_EQ(tablesOf(stem), expected[stem]);
  }

  QWidget* window = showWindow(QStringLiteral("frmWaveSpeed"));
  ASSERT_NE(window, nullptr);
  test::enterValidInputs(window, QStringLiteral("English"));
  test::pressCalculate(window);
  const std::pair<const char*, const char*> block[] = {
      {"Text5(0)", "Line 9"}, {"Text5(1)", "Midland"}, {"Text5(2)", "3/7/2025"}};
  for (const auto& [box, text] : block)
    window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
  log.clear();
  window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT project_name_form, project_location, project_date FROM wave_speed")),
            QStringList{QStringLiteral("Line 9|Midland|3/7/2025")});
  Tables saved = tablesOf(QStringLiteral("Projects"));
  EXPECT_EQ(saved.take(QStringLiteral("projects_liquid")),
            expected[QStringLiteral("Projects")].take(QStringLiteral("projects_liquid")) +
                QStringList{QStringLiteral("Line 9|wave_speed|frmWaveSpeed")});
  // The Save keeps what the window showed beside its row.
  EXPECT_EQ(saved.take(QStringLiteral("shown_texts")).size(),
            expected[QStringLiteral("Projects")].take(QStringLiteral("shown_texts")).size() + 1);
  saved.remove(QStringLiteral("wave_speed"));
  saved.remove(QStringLiteral("sqlite_sequence"));  // the counter of the new row
  expected[QStringLiteral("Projects")].remove(QStringLiteral("wave_speed"));
  expected[QStringLiteral("Projects")].remove(QStringLiteral("sqlite_sequence"));
  EXPECT_EQ(saved, expected[QStringLiteral("Projects")]);
  w->area()->closeAllSubWindows();
}

// Two copies of the program starting at once: while this copy looks, the
// other adds the table under its write lock; this copy waits for the lock,
// finds the table there and adds nothing.
TEST(MissingTables, TheSecondOfTwoCopiesStartingAtOnceFindsTheTablesTheFirstAdded) {
  test::ProgramFolder folder;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE wave_speed"));
  const StoreTable* waveSpeed = storeTable("Projects.db", "wave_speed");
  ASSERT_NE(waveSpeed, nullptr);
  std::promise<void> held;
  std::atomic<bool> looked{false};
  // The other copy commits once this one has begun to wait for its lock.
  std::thread other([&held, &looked, waveSpeed, path = databasePath(QStringLiteral("Projects"))] {
    Database db(path);
    db.transaction();
    for (const QString& statement : statementsOf(*waveSpeed)) db.exec(statement);
    db.exec(QStringLiteral("INSERT INTO wave_speed (project_name_form) VALUES ('Theirs')"));
    const std::int64_t sleeps = test::lockWaitSleeps();
    held.set_value();
    test::awaitLockWait(sleeps, looked);
    db.commit();
  });
  held.get_future().wait();
  Failure error;
  QStringList madeAnew;
  EXPECT_TRUE(addMissingTables({QStringLiteral("Projects.db")}, &madeAnew, &error)) << error.text.toStdString();
  EXPECT_TRUE(madeAnew.isEmpty());
  looked = true;
  other.join();
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM wave_speed")),
            QStringList{QStringLiteral("Theirs")});
  EXPECT_EQ(tablesOf(QStringLiteral("Projects")).value(QStringLiteral("wave_speed")).value(0),
            tablesIn(pristine(QStringLiteral("Projects"))).value(QStringLiteral("wave_speed")).value(0));
}

// A project file that the start does not read (the other unit system's,
// a Reports file) never stops it, whatever is wrong with it, and is not
// waited for while another program holds it: the start leaves it as it is,
// and the operation that uses it names it.
TEST(MissingTables, AFileTheStartDoesNotReadNeverStopsIt) {
  enum class Trouble { Garbage, Absent, Held, HeldWhileAdding };
  struct Case {
    const char* file;
    Trouble trouble;
    const char* listed;  // what Open Project says under English, or ""
  } cases[] = {
      {"MProjects.db", Trouble::Garbage, ""},
      {"MProjects.db", Trouble::Absent, ""},
      {"MReports.db", Trouble::Absent, ""},
      {"MReports.db", Trouble::Held, ""},
      {"MReports.db", Trouble::HeldWhileAdding, ""},
      {"Reports.db", Trouble::Garbage,
       "message Rezizuzi Quarvel | The saved projects could not all be read: Reports.db: file is not a database"},
  };
  auto& log = test::services().log;
  for (const Case& c : cases) {
    const QString file = QString::fromLatin1(c.file);
    SCOPED_TRACE(testing::Message() << c.file << " " << static_cast<int>(c.trouble));
    test::ProgramFolder folder;
    UnitSystem = QStringLiteral("English");
    test::execIn(QStringLiteral("Projects"),
                 QStringLiteral("INSERT INTO projects_liquid VALUES ('Line 1', 'darcy_weisbach', 'frmDWD')"));
    const QString path = programFile(file);
    std::unique_ptr<test::HeldFile> held;
    switch (c.trouble) {
      case Trouble::Garbage: writeFile(file, kGarbage); break;
      case Trouble::Absent: ASSERT_TRUE(QFile::remove(path)); break;
      case Trouble::Held: held = std::make_unique<test::HeldFile>(path); break;
      case Trouble::HeldWhileAdding:
        // Another copy in the middle of a save: the file can be read, not written.
        test::execIn(QStringLiteral("MReports"), QStringLiteral("DROP TABLE pump_horsepower"));
        held = std::make_unique<test::HeldFile>(path, test::HeldFile::Lock::Write);
        break;
    }
    const QByteArray before = bytesOf(file);
    log.clear();
    const std::int64_t waited = test::lockWaitMs();
    std::unique_ptr<Quarvel16Liquid> w = start();
    EXPECT_EQ(test::lockWaitMs() - waited, 0);  // not waited for
    ASSERT_NE(w, nullptr) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    held.reset();
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(QFileInfo::exists(path), c.trouble != Trouble::Absent);
    showWindow(QStringLiteral("frmOpenProject"));
    EXPECT_EQ(log, c.listed[0] ? QStringList{QString::fromLatin1(c.listed)} : QStringList{});
    auto* list = findWindow(QStringLiteral("frmOpenProject"))->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Line 1"));
    w->area()->closeAllSubWindows();
  }
}

// Projects.db, which the start reads, ends the start when another program
// holds it past the wait (once) or when it is no project file of the
// program; another program's file is left byte for byte, and named.
TEST(MissingTables, AProjectsFileTheStartCannotUseEndsItAndIsLeftAsItIs) {
  enum class Trouble { Held, HeldWhileAdding, AnotherProgramsFile };
  struct Case {
    Trouble trouble;
    const char* message;
  } cases[] = {
      {Trouble::Held,
       "message Rezizuzi Quarvel | Projects.db is in use by another program; try again when it has finished"},
      {Trouble::HeldWhileAdding,
       "message Rezizuzi Quarvel | Projects.db is in use by another program; try again when it has finished"},
      {Trouble::AnotherProgramsFile,
       "message Rezizuzi Quarvel | Rezizuzi Quarvel cannot start: a file it needs in the program folder is missing "
       "or cannot be read (Projects.db is not a project file of Rezizuzi Quarvel: it has no index table of the "
       "program (projects, projects_liquid) and no table user_info. It is left as it is). Reinstall the program or "
       "restore the file, then start it again."},
  };
  auto& log = test::services().log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ProgramFolder folder;
    const QString path = databasePath(QStringLiteral("Projects"));
    std::unique_ptr<test::HeldFile> held;
    switch (c.trouble) {
      case Trouble::Held: held = std::make_unique<test::HeldFile>(path); break;
      case Trouble::HeldWhileAdding:
        test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE wave_speed"));
        held = std::make_unique<test::HeldFile>(path, test::HeldFile::Lock::Write);
        break;
      case Trouble::AnotherProgramsFile:
        writeFile(QStringLiteral("Projects.db"), {});
        test::execIn(QStringLiteral("Projects"), QStringLiteral("CREATE TABLE projects (id INTEGER, title TEXT)"));
        test::execIn(QStringLiteral("Projects"), QStringLiteral("INSERT INTO projects VALUES (1, 'Kitchen')"));
        break;
    }
    const QByteArray before = bytesOf(QStringLiteral("Projects.db"));
    log.clear();
    const std::int64_t waited = test::lockWaitMs();
    EXPECT_EQ(start(), nullptr);
    // A held file is waited for once; another program's file not at all.
    EXPECT_EQ(test::lockWaitMs() - waited, c.trouble == Trouble::AnotherProgramsFile ? 0 : kBusyTimeoutMs);
    EXPECT_EQ(log.join(QLatin1Char('\n')).toStdString(), c.message);
    held.reset();
    EXPECT_EQ(bytesOf(QStringLiteral("Projects.db")), before);
  }
}

// Another program's file under the name of a file the start does not read
// is left byte for byte, and the operation that uses it names it.
TEST(MissingTables, AnotherProgramsFileIsLeftAsItIsAndNamedWhereItIsUsed) {
  test::ProgramFolder folder;
  writeFile(QStringLiteral("MProjects.db"), {});
  test::execIn(QStringLiteral("MProjects"), QStringLiteral("CREATE TABLE user_info (name TEXT)"));
  test::execIn(QStringLiteral("MProjects"), QStringLiteral("INSERT INTO user_info VALUES ('Ann')"));
  const QByteArray before = bytesOf(QStringLiteral("MProjects.db"));
  auto& log = test::services().log;
  log.clear();
  std::unique_ptr<Quarvel16Liquid> w = start();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(bytesOf(QStringLiteral("MProjects.db")), before);
  UnitSystem = QStringLiteral("Metric");
  showWindow(QStringLiteral("frmOpenProject"));
  EXPECT_EQ(log.join(QLatin1Char('\n')).toStdString(),
            "message Rezizuzi Quarvel | The saved projects could not all be read: MProjects.db is not a project file "
            "of Rezizuzi Quarvel: it has no index table of the program (projects, projects_liquid). It is left as it "
            "is");
  w->area()->closeAllSubWindows();
  UnitSystem = QStringLiteral("English");
  EXPECT_EQ(bytesOf(QStringLiteral("MProjects.db")), before);
}

// A project file cut to nothing is made anew, and the start that made it
// says so, once: the projects it held are gone.
TEST(MissingTables, AnEmptyFileIsMadeAnewAndTheUserToldOnce) {
  struct Case {
    QStringList emptied;
    const char* message;
  } cases[] = {
      {{QStringLiteral("Reports")},
       "message Rezizuzi Quarvel | Reports.db in the program folder was empty, without any table, and has been made "
       "anew with no saved project. If projects were saved in it, restore the file from a backup."},
      {{QStringLiteral("Projects"), QStringLiteral("MReports")},
       "message Rezizuzi Quarvel | Projects.db and MReports.db in the program folder were empty, without any table, "
       "and have been made anew with no saved project. If projects were saved in them, restore the files from a "
       "backup."},
  };
  auto& log = test::services().log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ProgramFolder folder;
    for (const QString& stem : c.emptied) writeFile(databaseFileName(stem), {});
    log.clear();
    std::unique_ptr<Quarvel16Liquid> w = start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(log, QStringList{QString::fromUtf8(c.message)});
    for (const QString& stem : c.emptied) EXPECT_EQ(tablesOf(stem), tablesIn(pristine(stem)));
    w.reset();
    log.clear();
    w = start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  }
}

// A Projects.db that lacks a window's table and may not be written (a
// read-only folder or file): the program starts, lists and reopens its
// projects, and the window's Save says why it cannot save.
TEST(MissingTables, AReadOnlyFileLackingATableStartsAndSaveSaysWhy) {
  test::ProgramFolder folder;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE wave_speed"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Line 1', 'darcy_weisbach', 'frmDWD')"));
  makeReadOnly(QStringLiteral("Projects.db"));
  const QByteArray before = bytesOf(QStringLiteral("Projects.db"));
  auto& log = test::services().log;
  log.clear();
  std::unique_ptr<Quarvel16Liquid> w = start();
  ASSERT_NE(w, nullptr) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  showWindow(QStringLiteral("frmOpenProject"));
  auto* list = findWindow(QStringLiteral("frmOpenProject"))->findChild<QListWidget*>();
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Line 1"));
  w->area()->closeAllSubWindows();
  saveWaveSpeed(QStringLiteral("Line 9"));
  EXPECT_EQ(log, QStringList{QStringLiteral(
                     "message Rezizuzi Quarvel | The project could not be saved: Projects.db lacks the table "
                     "wave_speed of this version of the program, which cannot be added because the file may only "
                     "be read (attempt to write a readonly database)")});
  w->area()->closeAllSubWindows();
  EXPECT_EQ(bytesOf(QStringLiteral("Projects.db")), before);
}

// A calculation row whose index row is gone (a file changed outside the
// program): Save asks before it writes over the row, and writes the index
// row with it, so that the project is listed again; a row that is listed
// gains no second index row.
TEST(MissingTables, SavingOverARowWithoutItsIndexRowListsItAgain) {
  test::ProgramFolder folder;
  std::unique_ptr<Quarvel16Liquid> w = start();
  ASSERT_NE(w, nullptr);
  auto& services = test::services();
  saveWaveSpeed(QStringLiteral("Line 9"));
  ASSERT_TRUE(services.log.isEmpty()) << services.log.join(QLatin1Char('\n')).toStdString();
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM projects_liquid"));
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    services.answers.push_back(Answer::Yes);
    saveWaveSpeed(QStringLiteral("LINE 9"));
    EXPECT_EQ(services.log, QStringList{QStringLiteral(
                                "message Rezizuzi Quarvel | Project with same name already exists in the database. "
                                "Would you like to save changes? ")});
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM projects_liquid")),
              QStringList{QStringLiteral("Line 9|wave_speed|frmWaveSpeed")});
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM wave_speed")),
              QStringList{QStringLiteral("Line 9")});
  }
  w->area()->closeAllSubWindows();
}

// A table of another version, without a column this version saves: the
// file is left as it is, and every Save of the window names the file and
// says so in one form, over a saved row as for a new one.
TEST(MissingTables, ATableOfAnotherVersionIsNamedAsSuchInOneForm) {
  test::ProgramFolder folder;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE wave_speed"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("CREATE TABLE wave_speed (id INTEGER PRIMARY KEY, project_name_form TEXT, "
                              "project_location TEXT, project_date TEXT)"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("INSERT INTO wave_speed (project_name_form) VALUES ('Old')"));
  std::unique_ptr<Quarvel16Liquid> w = start();
  ASSERT_NE(w, nullptr);
  const Tables before = tablesOf(QStringLiteral("Projects"));
  auto& services = test::services();
  for (const char* name : {"Line 9", "Old"}) {
    SCOPED_TRACE(name);
    services.answers.push_back(Answer::Yes);
    saveWaveSpeed(QString::fromLatin1(name));
    ASSERT_FALSE(services.log.isEmpty());
    EXPECT_EQ(services.log.back(),
              QStringLiteral("message Rezizuzi Quarvel | The project could not be saved: Projects.db holds the table "
                             "wave_speed of another version of the program, which has no column project_notes"));
    services.answers.clear();
  }
  EXPECT_EQ(tablesOf(QStringLiteral("Projects")), before);
  w->area()->closeAllSubWindows();
}
