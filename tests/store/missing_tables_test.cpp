#include "store/missing_tables.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <QSqlRecord>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/every_window.hpp"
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
  QString error;
  ASSERT_TRUE(addMissingTables(&error)) << error.toStdString();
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
  std::thread other([&held, waveSpeed, path = databasePath(QStringLiteral("Projects"))] {
    Database db(path);
    db.transaction();
    for (const QString& statement : statementsOf(*waveSpeed)) db.exec(statement);
    db.exec(QStringLiteral("INSERT INTO wave_speed (project_name_form) VALUES ('Theirs')"));
    held.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    db.commit();
  });
  held.get_future().wait();
  QString error;
  EXPECT_TRUE(addMissingTables(&error)) << error.toStdString();
  other.join();
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM wave_speed")),
            QStringList{QStringLiteral("Theirs")});
  EXPECT_EQ(tablesOf(QStringLiteral("Projects")).value(QStringLiteral("wave_speed")).value(0),
            tablesIn(pristine(QStringLiteral("Projects"))).value(QStringLiteral("wave_speed")).value(0));
}

// A project file that another program holds past the wait, whether start-up
// only reads it or must add a table to it, is named as in use and nothing of
// it changes; a file that is no database is a broken installation.
TEST(MissingTables, AHeldStoreIsNamedAsInUseAtStart) {
  enum class Trouble { HeldWhileRead, HeldWhileAdding, Garbage };
  struct Case {
    Trouble trouble;
    const char* message;
  } cases[] = {
      {Trouble::HeldWhileRead,
       "message Rezizuzi Quarvel | MReports.db is in use by another program; try again when it has finished"},
      {Trouble::HeldWhileAdding,
       "message Rezizuzi Quarvel | MReports.db is in use by another program; try again when it has finished"},
      {Trouble::Garbage,
       "message Rezizuzi Quarvel | Rezizuzi Quarvel cannot start: a file it needs in the program folder is missing "
       "or cannot be read (MReports.db: file is not a database). Reinstall the program or restore the file, then "
       "start it again."},
  };
  auto& log = test::services().log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ProgramFolder folder;
    const QString path = databasePath(QStringLiteral("MReports"));
    std::unique_ptr<test::HeldFile> held;
    std::unique_ptr<Database> writer;
    switch (c.trouble) {
      case Trouble::HeldWhileRead:
        held = std::make_unique<test::HeldFile>(path);
        break;
      case Trouble::HeldWhileAdding:
        // Another copy in the middle of a save: the file can be read, not written.
        test::execIn(QStringLiteral("MReports"), QStringLiteral("DROP TABLE pump_horsepower"));
        writer = std::make_unique<Database>(path);
        ASSERT_TRUE(writer->transaction());
        break;
      case Trouble::Garbage: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("This is not what the program wrote.\n").repeated(200));
        break;
      }
    }
    log.clear();
    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(log, QStringList{QString::fromUtf8(c.message)});
    if (writer) {
      writer->rollback();
      EXPECT_FALSE(tablesOf(QStringLiteral("MReports")).contains(QStringLiteral("pump_horsepower")));
    }
  }
}
