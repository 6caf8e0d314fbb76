#include "store/project_store.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "store/store_fixture.hpp"
#include "support/lock_waits.hpp"

using namespace quarvel;
using namespace quarvel::store;

namespace {

QList<Column> block(const QString& location, double d) {
  return {{QStringLiteral("project_location"), location},
          {QStringLiteral("project_date"), QStringLiteral("3/7/2025")},
          {QStringLiteral("project_notes"), QStringLiteral("line one\nline two")},
          {QStringLiteral("d"), d}};
}

// Saves and returns the outcome; a question asked counts in *asked.
SaveOutcome save(const char* formId, const QString& name, double d, bool answer = true, int* asked = nullptr) {
  QString error;
  const SaveOutcome o = saveProject(
      QString::fromLatin1(formId), name, block(QStringLiteral("Here"), d),
      [&] {
        if (asked) ++*asked;
        return answer;
      },
      &error);
  EXPECT_TRUE(o != SaveOutcome::Failed) << error.toStdString();
  return o;
}

// Saves d under the name as frmDWD with the texts it showed, Yes to a
// question.
void saveWith(const QString& name, double d, const QString& texts) {
  QString error;
  EXPECT_NE(saveProject(
                QStringLiteral("frmDWD"), name, block(QStringLiteral("Here"), d), [] { return true; }, &error, texts),
            SaveOutcome::Failed)
      << error.toStdString();
}

QStringList listed() {
  QStringList out;
  for (const IndexEntry& e : listProjects()) out << e.projectName + QLatin1Char('|') + e.formId;
  return out;
}

const IndexEntry* entryOf(const QList<IndexEntry>& entries, const QString& formId) {
  for (const IndexEntry& e : entries)
    if (e.formId == formId) return &e;
  return nullptr;
}

// Another copy of the program saving `name` as frmDWD into Projects.db:
// it holds the write lock with both rows written, and commits once this
// copy has begun to wait for the lock (or at the latest as it ends).
class OtherCopySaving {
 public:
  explicit OtherCopySaving(const QString& name) {
    thread_ = std::thread([this, path = databasePath(QStringLiteral("Projects")), name] {
      Database db(path);
      db.transaction();
      db.exec(QStringLiteral("INSERT INTO projects_liquid VALUES (?, 'darcy_weisbach', 'frmDWD')"), {name});
      db.exec(QStringLiteral("INSERT INTO darcy_weisbach (project_name_form, d) VALUES (?, 1)"), {name});
      const std::int64_t sleeps = test::lockWaitSleeps();
      held_.set_value();
      test::awaitLockWait(sleeps, done_);
      db.commit();
    });
    held_.get_future().wait();
  }
  ~OtherCopySaving() {
    done_ = true;
    thread_.join();
  }

 private:
  std::promise<void> held_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace

TEST(CalculationTables, EachWindowSavesIntoTheFileAndIndexOfItsTable) {
  struct Case {
    const char* window;
    const char* table;  // nullptr: the window saves nothing
    StoreKind store;
    IndexTable index;
  } cases[] = {
      {"frmDWP2", "darcy_weisbach", StoreKind::ProjectsPair, IndexTable::ProjectsLiquid},
      {"frmShellMITB", "shell_mit", StoreKind::ProjectsPair, IndexTable::ProjectsLiquid},
      {"frmReliefValveLiquidOrifice2", "rv_liquid_orifice", StoreKind::ProjectsPair, IndexTable::ProjectsLiquid},
      {"frmHoopLongitudinal", "hoop_and_longitudinal_stress", StoreKind::ProjectsPair, IndexTable::Projects},
      {"frmEstimatedLife", "weight_of_magnesium_anode", StoreKind::ProjectsPair, IndexTable::Projects},
      {"frmPumpHorsepower", "pump_horsepower", StoreKind::ReportsPair, IndexTable::ProjectsLiquid},
      {"frmATL_PE_GasPipe", "hdd_atl", StoreKind::ReportsPair, IndexTable::Projects},
      {"frmThrustAtBlowOff", "thrust_at_blowoff", StoreKind::EnglishProjects, IndexTable::ProjectsLiquid},
      {"frmAccidentalRelease", "accidental_release_liquid", StoreKind::EnglishReports, IndexTable::ProjectsLiquid},
      {"frmPercentSMYS", nullptr, {}, {}},
      {"frmdwd", nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const CalculationTable* t = tableOfWindow(QString::fromLatin1(c.window));
    if (!c.table) {
      EXPECT_EQ(t, nullptr);
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->table, QString::fromLatin1(c.table));
    EXPECT_EQ(t->store, c.store);
    EXPECT_EQ(t->index, c.index);
    EXPECT_EQ(tableNamed(t->table), t);
  }
  EXPECT_EQ(tableNamed(QStringLiteral("DARCY_WEISBACH")), nullptr);
}

TEST(CalculationTables, NoWindowOrTableIsListedTwice) {
  QSet<QString> windows;
  QSet<QString> tables;
  for (const CalculationTable& t : calculationTables()) {
    EXPECT_FALSE(tables.contains(t.table)) << t.table.toStdString();
    tables.insert(t.table);
    for (const QString& w : t.windows) {
      EXPECT_FALSE(windows.contains(w)) << w.toStdString();
      windows.insert(w);
    }
  }
}

TEST(StoreFiles, ThePairFollowsTheUnitSystemAndTheEnglishFilesStay) {
  test::ProgramFolder folder;
  struct Case {
    const char* units;
    StoreKind kind;
    const char* file;
  } cases[] = {
      {"English", StoreKind::ProjectsPair, "Projects.db"},   {"Metric", StoreKind::ProjectsPair, "MProjects.db"},
      {"English", StoreKind::ReportsPair, "Reports.db"},     {"Metric", StoreKind::ReportsPair, "MReports.db"},
      {"Metric", StoreKind::EnglishProjects, "Projects.db"}, {"Metric", StoreKind::EnglishReports, "Reports.db"},
  };
  for (const Case& c : cases) {
    UnitSystem = QString::fromLatin1(c.units);
    EXPECT_EQ(storeFile(c.kind), folder.file(QString::fromLatin1(c.file))) << c.units << " " << c.file;
  }
  UnitSystem = QStringLiteral("English");
}

TEST(SaveProject, AddsTheIndexRowAndTheCalculationRowTogether) {
  test::StoreFolder store;
  EXPECT_EQ(save("frmDWD", QStringLiteral("Line 7"), 12.5), SaveOutcome::Added);
  EXPECT_EQ(test::indexRows(QStringLiteral("Projects")),
            QStringList{QStringLiteral("projects_liquid|Line 7|darcy_weisbach|frmDWD")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM darcy_weisbach")),
            QStringList{QStringLiteral("1|Line 7|Here|3/7/2025|line one\nline two|12.5")});
  EXPECT_TRUE(test::indexRows(QStringLiteral("MProjects")).isEmpty());
}

TEST(SaveProject, ASameNameInAnyLetterCaseAsksBeforeItOverwrites) {
  test::StoreFolder store;
  save("frmDWD", QStringLiteral("Line 7"), 1.0);
  int asked = 0;
  // Declined: nothing changes.
  EXPECT_EQ(save("frmDWP1", QStringLiteral("LINE 7"), 2.0, false, &asked), SaveOutcome::Declined);
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form, d FROM darcy_weisbach")),
            QStringList{QStringLiteral("Line 7|1")});
  // Yes: the row is rewritten, the index keeps the window that saved first.
  EXPECT_EQ(save("frmDWP1", QStringLiteral("line 7"), 3.0, true, &asked), SaveOutcome::Overwritten);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form, d FROM darcy_weisbach")),
            QStringList{QStringLiteral("Line 7|3")});
  EXPECT_EQ(test::indexRows(QStringLiteral("Projects")),
            QStringList{QStringLiteral("projects_liquid|Line 7|darcy_weisbach|frmDWD")});
  // Another table is no duplicate: a further index row.
  EXPECT_EQ(save("frmHWD", QStringLiteral("Line 7"), 4.0, true, &asked), SaveOutcome::Added);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(listed(), (QStringList{QStringLiteral("Line 7|frmDWD"), QStringLiteral("Line 7|frmHWD")}));
}

// Another copy of the program saves the same name while this save waits
// for the write lock: the save then finds that row and asks, as for a row
// it found at once, instead of adding the name a second time.  No lock is
// held while it asks.
TEST(SaveProject, ANameAnotherCopySavedWhileThisSaveWaitedIsAskedAbout) {
  struct Case {
    bool answer;
    SaveOutcome outcome;
    const char* row;
  } cases[] = {
      {false, SaveOutcome::Declined, "Line 7|1"},
      {true, SaveOutcome::Overwritten, "Line 7|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? "Yes" : "No");
    test::StoreFolder store;
    int asked = 0;
    bool lockFree = false;
    QString error;
    SaveOutcome outcome;
    {
      const OtherCopySaving other(QStringLiteral("Line 7"));
      outcome = saveProject(
          QStringLiteral("frmDWP1"), QStringLiteral("line 7"), block(QStringLiteral("Here"), 2.0),
          [&] {
            ++asked;
            // A connection that does not wait gets the write lock only if
            // no one holds it.
            Database writer(databasePath(QStringLiteral("Projects")), Database::ReadWrite, 0);
            lockFree = writer.transaction();
            writer.rollback();
            return c.answer;
          },
          &error);
    }
    EXPECT_EQ(outcome, c.outcome) << error.toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(lockFree) << "a lock was held while the question was asked";
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                           QStringLiteral("SELECT project_name_form, d FROM darcy_weisbach")),
              QStringList{QString::fromLatin1(c.row)});
    EXPECT_EQ(test::indexRows(QStringLiteral("Projects")),
              QStringList{QStringLiteral("projects_liquid|Line 7|darcy_weisbach|frmDWD")});
  }
}

// Two copies of the program save the same names into one program folder at
// the same moment: each name is added once, and for each the other copy
// asks its question instead of adding the name again.
TEST(SaveProject, TwoCopiesSavingTheSameNamesAtOnceAddEachNameOnce) {
  test::StoreFolder store;
  constexpr int kNames = 50;
  // The copies are waited for as long as they take: only the suite's own
  // time limit ends a test.  A copy tries a Save again that the other kept
  // waiting past the program's wait, so what each copy did does not depend
  // on the machine's load.
  std::array<QProcess, 2> copies;
  for (QProcess& copy : copies) {
    copy.start(QStringLiteral(QUARVEL_SAVE_COPY), {store.folder.path(), QString::number(kNames)});
    ASSERT_TRUE(copy.waitForReadyRead(-1)) << copy.errorString().toStdString() << "; "
                                           << copy.readAllStandardError().toStdString();
    ASSERT_EQ(copy.readLine().trimmed(), QByteArray("ready"));
  }
  // Both begin together.
  for (QProcess& copy : copies) copy.write("go\n");
  for (QProcess& copy : copies) copy.waitForBytesWritten(-1);
  QHash<QString, QStringList> outcomes;  // name: what each copy did
  for (QProcess& copy : copies) {
    if (!copy.waitForFinished(-1) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
      FAIL() << "a copy did not finish its saves: " << copy.errorString().toStdString() << ", exit code "
             << copy.exitCode() << "; " << copy.readAllStandardError().toStdString();
    for (const QByteArray& line : copy.readAllStandardOutput().split('\n')) {
      const QString text = QString::fromUtf8(line);
      const qsizetype blank = text.indexOf(QLatin1Char(' '), 5);
      if (blank > 0) outcomes[text.left(blank)] << text.mid(blank + 1);
    }
  }
  ASSERT_EQ(outcomes.size(), kNames);
  for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
    QStringList what = it.value();
    what.sort();
    EXPECT_EQ(what.join(QStringLiteral(", ")).toStdString(), "added, asked") << it.key().toStdString();
  }
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name FROM projects_liquid "
                                                                      "GROUP BY project_name HAVING count(*) > 1"))
                  .isEmpty());
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM darcy_weisbach "
                                                                      "GROUP BY project_name_form HAVING count(*) > 1"))
                  .isEmpty());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT count(*) FROM darcy_weisbach")),
            QStringList{QString::number(kNames)});
}

TEST(SaveProject, AFailureAfterTheIndexRowLeavesNeitherRow) {
  struct Case {
    const char* why;
    const char* valueColumn;  // the test table's value column
    QList<Column> columns;
    const char* error;  // the file, and the database's own words without the driver's
  } cases[] = {
      {"a column the table lacks",
       "d REAL",
       {{QStringLiteral("project_location"), QStringLiteral("x")}, {QStringLiteral("no_such_column"), 1.0}},
       "Projects.db holds the table darcy_weisbach of another version of the program, which has no column "
       "no_such_column"},
      {"a value the table refuses",
       "d REAL NOT NULL",
       {{QStringLiteral("project_location"), QStringLiteral("x")}},
       "Projects.db: NOT NULL constraint failed: darcy_weisbach.d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    test::StoreFolder store;
    test::makeCalculationTables(QStringLiteral("Projects"), {QStringLiteral("darcy_weisbach")},
                                QString::fromLatin1(c.valueColumn));
    QString error;
    EXPECT_EQ(saveProject(
                  QStringLiteral("frmDWD"), QStringLiteral("P"), c.columns, [] { return true; }, &error),
              SaveOutcome::Failed);
    EXPECT_EQ(error.toStdString(), c.error);
    EXPECT_TRUE(test::indexRows(QStringLiteral("Projects")).isEmpty());
    EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM darcy_weisbach")).isEmpty());
  }
}

// What a window showed at Save stands with its row: a Save keeps it, a Save
// over the row replaces it (an empty one leaves the row with none), a
// Delete removes it, and a row never shows the texts of another.
TEST(ShownTexts, StandWithTheirRowAndNoOther) {
  test::StoreFolder store;
  auto textsOf = [](const QString& name) {
    QStringList out;
    QString error;
    for (const SavedRow& r : savedRows(QStringLiteral("frmDWD"), name, &error))
      out << r.row.value(QStringLiteral("d")).toString() + QLatin1Char(':') + r.shownTexts;
    return out;
  };
  auto keptRows = [] {
    return test::rowsOf(QStringLiteral("Projects"),
                        QStringLiteral("SELECT table_name, row_id, project_name, texts FROM shown_texts ORDER BY row_id"));
  };
  saveWith(QStringLiteral("A"), 1, QStringLiteral("a1"));
  saveWith(QStringLiteral("B"), 2, QStringLiteral("b1"));
  EXPECT_EQ(textsOf(QStringLiteral("a")), QStringList{QStringLiteral("1:a1")});
  // The row's name and table stand beside its texts.
  EXPECT_EQ(keptRows(),
            (QStringList{QStringLiteral("darcy_weisbach|1|A|a1"), QStringLiteral("darcy_weisbach|2|B|b1")}));
  saveWith(QStringLiteral("a"), 3, QStringLiteral("a2"));
  EXPECT_EQ(textsOf(QStringLiteral("A")), QStringList{QStringLiteral("3:a2")});
  EXPECT_EQ(textsOf(QStringLiteral("B")), QStringList{QStringLiteral("2:b1")});
  saveWith(QStringLiteral("A"), 4, QString());
  EXPECT_EQ(textsOf(QStringLiteral("A")), QStringList{QStringLiteral("4:")});
  saveWith(QStringLiteral("A"), 5, QStringLiteral("a3"));
  QString error;
  ASSERT_TRUE(deleteProject(*entryOf(listProjects(), QStringLiteral("frmDWD")), &error)) << error.toStdString();
  EXPECT_EQ(keptRows(), QStringList{QStringLiteral("darcy_weisbach|2|B|b1")});

  // Another program deletes a row and leaves its texts; a table that reuses
  // rowids gives the next row that rowid: the row shows none of them.
  test::makeCalculationTables(QStringLiteral("Projects"), {QStringLiteral("darcy_weisbach")});
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM shown_texts"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM projects_liquid"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE darcy_weisbach"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("CREATE TABLE darcy_weisbach (project_name_form TEXT, project_location TEXT, "
                              "project_date TEXT, project_notes TEXT, d REAL)"));
  saveWith(QStringLiteral("Old"), 6, QStringLiteral("old"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM darcy_weisbach"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("INSERT INTO darcy_weisbach (rowid, project_name_form, d) "
                                                          "VALUES (1, 'Other', 7)"));
  EXPECT_EQ(textsOf(QStringLiteral("Other")), QStringList{QStringLiteral("7:")});
  // A Save whose row takes that rowid again removes them.
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM darcy_weisbach"));
  saveWith(QStringLiteral("New"), 8, QString());
  EXPECT_EQ(textsOf(QStringLiteral("New")), QStringList{QStringLiteral("8:")});
  EXPECT_EQ(keptRows(), QStringList{});
}

// A file of an earlier build has no table of shown texts: its rows reopen
// without them, and the first Save that keeps texts gives the file the table.
TEST(ShownTexts, AFileWithoutTheirTableGainsItAtTheFirstSave) {
  test::StoreFolder store;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE shown_texts"));
  save("frmDWD", QStringLiteral("Earlier"), 1.0);
  QString error;
  const QList<SavedRow> rows = savedRows(QStringLiteral("frmDWD"), QStringLiteral("Earlier"), &error);
  ASSERT_EQ(rows.size(), 1) << error.toStdString();
  EXPECT_TRUE(rows[0].shownTexts.isEmpty());
  EXPECT_EQ(saveProject(
                QStringLiteral("frmDWD"), QStringLiteral("Later"), block(QStringLiteral("Here"), 2.0),
                [] { return true; }, &error, QStringLiteral("later")),
            SaveOutcome::Added)
      << error.toStdString();
  EXPECT_EQ(savedRows(QStringLiteral("frmDWD"), QStringLiteral("Later"), &error).value(0).shownTexts,
            QStringLiteral("later"));
}

// Texts count only for their row exactly as it was written: a row that
// another program (or an earlier build's Save over it) changed since, in any
// column, reopens without them, as does one whose texts an earlier build
// kept without the row's digest; a Save over the row with what it holds
// keeps them, and the first Save into a table of texts without digests
// gives it the column.
TEST(ShownTexts, CountOnlyForTheRowAsItWasWritten) {
  test::StoreFolder store;
  auto textsOf = [](const QString& name) {
    QString error;
    const QList<SavedRow> rows = savedRows(QStringLiteral("frmDWD"), name, &error);
    EXPECT_EQ(rows.size(), 1) << error.toStdString();
    return rows.value(0).shownTexts;
  };
  const struct {
    const char* what;
    const char* change;
  } changes[] = {
      {"a number", "UPDATE darcy_weisbach SET d = 8.625"},
      {"a number by its last digit", "UPDATE darcy_weisbach SET d = 12.750000000000002"},
      {"a number made a Null", "UPDATE darcy_weisbach SET d = NULL"},
      {"the notes", "UPDATE darcy_weisbach SET project_notes = 'line one'"},
      {"the location, another program's Save over", "UPDATE darcy_weisbach SET project_location = 'There'"},
      {"the name's letter case", "UPDATE darcy_weisbach SET project_name_form = 'line'"},
      {"a column added", "ALTER TABLE darcy_weisbach ADD COLUMN later REAL"},
      {"the texts of another row", "UPDATE shown_texts SET row_id = row_id + 1"},
      {"texts kept without a digest", "UPDATE shown_texts SET row_digest = NULL"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    test::makeCalculationTables(QStringLiteral("Projects"), {QStringLiteral("darcy_weisbach")});
    test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM projects_liquid"));
    test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM shown_texts"));
    saveWith(QStringLiteral("Line"), 12.75, QStringLiteral("texts of 12.75"));
    if (QString::fromLatin1(c.what) == QLatin1String("the texts of another row"))
      saveWith(QStringLiteral("Other"), 2, QString());
    ASSERT_EQ(textsOf(QStringLiteral("Line")), QStringLiteral("texts of 12.75"));
    test::execIn(QStringLiteral("Projects"), QString::fromLatin1(c.change));
    EXPECT_EQ(textsOf(QStringLiteral("Line")), QString());
    // A Save over it writes its texts for the row as it is now.
    saveWith(QStringLiteral("Line"), 12.75, QStringLiteral("again"));
    EXPECT_EQ(textsOf(QStringLiteral("Line")), QStringLiteral("again"));
  }
  // A Save over the row that writes what it holds leaves it as it was.
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("UPDATE darcy_weisbach SET project_location = 'Here', d = 12.75"));
  EXPECT_EQ(textsOf(QStringLiteral("Line")), QStringLiteral("again"));

  // The table of texts as the build that first kept them made it.
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE shown_texts"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("CREATE TABLE shown_texts (table_name TEXT NOT NULL, row_id INTEGER NOT NULL, "
                              "project_name TEXT, texts TEXT NOT NULL, PRIMARY KEY (table_name, row_id))"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("INSERT INTO shown_texts SELECT 'darcy_weisbach', rowid, "
                                                          "project_name_form, 'earlier' FROM darcy_weisbach"));
  EXPECT_EQ(textsOf(QStringLiteral("Line")), QString());
  saveWith(QStringLiteral("Line"), 12.75, QStringLiteral("now"));
  EXPECT_EQ(textsOf(QStringLiteral("Line")), QStringLiteral("now"));
  saveWith(QStringLiteral("Second"), 3, QStringLiteral("second"));
  EXPECT_EQ(textsOf(QStringLiteral("Second")), QStringLiteral("second"));
}

// A copy killed at any moment of its Saves, Saves over a row and Deletes
// leaves every row with the texts of its own Save (d=i for d = i) or, where
// a Save kept none, without; no texts stay whose row is gone.
TEST(ShownTexts, AKillDuringSavesLeavesEachRowWithItsOwnTexts) {
  test::StoreFolder store;
  std::mt19937 random(48);
  std::uniform_int_distribution<int> after(1, 60);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    QProcess copy;
    copy.start(QStringLiteral(QUARVEL_SAVE_COPY),
               {store.folder.path(), QString::number(100000), QStringLiteral("over")});
    ASSERT_TRUE(copy.waitForReadyRead(-1)) << copy.errorString().toStdString() << "; "
                                           << copy.readAllStandardError().toStdString();
    ASSERT_EQ(copy.readLine().trimmed(), QByteArray("ready"));
    copy.write("go\n");
    copy.waitForBytesWritten(-1);
    std::this_thread::sleep_for(std::chrono::milliseconds(after(random)));
    copy.kill();
    ASSERT_TRUE(copy.waitForFinished(-1)) << copy.errorString().toStdString();
    EXPECT_EQ(
        test::rowsOf(QStringLiteral("Projects"),
                     QStringLiteral("SELECT d.project_name_form, d.d, t.texts FROM darcy_weisbach d "
                                    "JOIN shown_texts t ON t.table_name = 'darcy_weisbach' AND t.row_id = d.rowid "
                                    "WHERE t.texts IS NOT 'd=' || CAST(d.d AS INTEGER) OR t.project_name IS NOT "
                                    "d.project_name_form")),
        QStringList{});
    EXPECT_EQ(
        test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT row_id FROM shown_texts WHERE row_id NOT IN "
                                                                "(SELECT rowid FROM darcy_weisbach)")),
        QStringList{});
    EXPECT_EQ(
        test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT rowid FROM darcy_weisbach WHERE rowid NOT IN "
                                                                "(SELECT row_id FROM shown_texts)")),
        QStringList{});
  }
  // The copies got through Saves and Deletes before they were killed.
  EXPECT_FALSE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM shown_texts")).isEmpty());
}

TEST(SaveProject, RefusesWindowsOutsideTheListAndColumnsThatAreNoNames) {
  test::StoreFolder store;
  QString error;
  EXPECT_EQ(saveProject(QStringLiteral("frmNobody"), QStringLiteral("P"), {}, {}, &error), SaveOutcome::Failed);
  EXPECT_EQ(saveProject(QStringLiteral("frmDWD"), QStringLiteral("P"),
                        {{QStringLiteral("d = 1; DROP TABLE projects; --"), 1.0}}, {}, &error),
            SaveOutcome::Failed);
  EXPECT_TRUE(test::indexRows(QStringLiteral("Projects")).isEmpty());
}

TEST(ProjectNames, AnyTextIsStoredListedReadAndDeletedVerbatim) {
  const QString names[] = {
      QStringLiteral("O'Brien \"North\" crossing"),
      QStringLiteral("100% _done_"),
      QStringLiteral("x'); DROP TABLE projects_liquid; --"),
      QStringLiteral("Überführung Ödland ÆØÅ"),
      QStringLiteral("  blanks  "),
  };
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    test::StoreFolder store;
    save("frmDWD", QStringLiteral("Other"), 1.0);
    ASSERT_EQ(save("frmDWD", name, 2.0), SaveOutcome::Added);

    const QList<IndexEntry> entries = listProjects();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].projectName, name);

    QString error;
    const QList<QSqlRecord> rows = calculationRows(QStringLiteral("frmDWD"), name.toUpper(), &error);
    ASSERT_EQ(rows.size(), 1) << error.toStdString();
    EXPECT_EQ(rows[0].value(QStringLiteral("project_name_form")).toString(), name);
    EXPECT_EQ(rows[0].value(QStringLiteral("d")).toDouble(), 2.0);

    ASSERT_TRUE(deleteProject(entries[1], &error)) << error.toStdString();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Other|frmDWD")});
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM darcy_weisbach")),
              QStringList{QStringLiteral("Other")});
  }
}

TEST(ListProjects, EveryIndexRowOfTheUnitSystemInFileAndTableOrder) {
  test::StoreFolder store;
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    const QString tag = QString::fromLatin1(units);
    save("frmPumpHorsepower", tag + QStringLiteral(" pump"), 1.0);
    save("frmHoopLongitudinal", tag + QStringLiteral(" hoop"), 1.0);
    save("frmDWD", tag + QStringLiteral(" line"), 1.0);
    save("frmFlumeDesign", tag + QStringLiteral(" flume"), 1.0);
    save("frmAccidentalRelease", tag + QStringLiteral(" release"), 1.0);
  }
  struct Case {
    const char* units;
    QStringList expected;
  } cases[] = {
      // Projects file: projects, projects_liquid; Reports file: projects, projects_liquid.
      {"English",
       {"English hoop|frmHoopLongitudinal", "English line|frmDWD", "English flume|frmFlumeDesign",
        "Metric flume|frmFlumeDesign", "English pump|frmPumpHorsepower", "English release|frmAccidentalRelease",
        "Metric release|frmAccidentalRelease"}},
      // The windows that always save into the English files come last.
      {"Metric",
       {"Metric hoop|frmHoopLongitudinal", "Metric line|frmDWD", "Metric pump|frmPumpHorsepower",
        "English flume|frmFlumeDesign", "Metric flume|frmFlumeDesign", "English release|frmAccidentalRelease",
        "Metric release|frmAccidentalRelease"}},
  };
  for (const Case& c : cases) {
    UnitSystem = QString::fromLatin1(c.units);
    EXPECT_EQ(listed(), c.expected) << c.units;
  }
  // A saved row of a fixed English window reads back under Metric.
  QString error;
  EXPECT_EQ(calculationRows(QStringLiteral("frmAccidentalRelease"), QStringLiteral("metric release"), &error).size(),
            1);
}

TEST(DeleteProject, RemovesOnlyTheChosenEntryAndItsRows) {
  test::StoreFolder store;
  save("frmDWD", QStringLiteral("Shared"), 1.0);
  save("frmPumpHorsepower", QStringLiteral("Shared"), 2.0);
  const QList<IndexEntry> entries = listProjects();
  QString error;
  ASSERT_TRUE(deleteProject(*entryOf(entries, QStringLiteral("frmDWD")), &error)) << error.toStdString();
  EXPECT_EQ(listed(), QStringList{QStringLiteral("Shared|frmPumpHorsepower")});
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM darcy_weisbach")).isEmpty());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT project_name_form, d FROM pump_horsepower")),
            QStringList{QStringLiteral("Shared|2")});
  // The same entry again: its index row is gone, nothing more happens.
  EXPECT_TRUE(deleteProject(*entryOf(entries, QStringLiteral("frmDWD")), &error));
  EXPECT_EQ(listed(), QStringList{QStringLiteral("Shared|frmPumpHorsepower")});
}

TEST(DeleteProject, AnIndexRowWithoutItsCalculationRowGoesQuietly) {
  test::StoreFolder store;
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Orphan', 'darcy_weisbach', 'frmDWD')"));
  QString error;
  EXPECT_TRUE(calculationRows(QStringLiteral("frmDWD"), QStringLiteral("Orphan"), &error).isEmpty());
  EXPECT_TRUE(error.isEmpty());
  const QList<IndexEntry> entries = listProjects();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(deleteProject(entries[0], &error)) << error.toStdString();
  EXPECT_TRUE(listProjects().isEmpty());
}

// A calculation table of another version, without the name column: the
// reopening and the deletion of a listed name say so, naming that table
// (not the index table beside it), and leave the file as it is.
TEST(DeleteProject, ATableWithoutTheNameColumnIsNamedAsOneOfAnotherVersion) {
  test::StoreFolder store;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DROP TABLE darcy_weisbach"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("CREATE TABLE darcy_weisbach (d REAL)"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Old', 'darcy_weisbach', 'frmDWD')"));
  const std::string why =
      "Projects.db holds the table darcy_weisbach of another version of the program, which has no column "
      "project_name_form";
  QString error;
  EXPECT_TRUE(calculationRows(QStringLiteral("frmDWD"), QStringLiteral("Old"), &error).isEmpty());
  EXPECT_EQ(error.toStdString(), why);
  const QList<IndexEntry> entries = listProjects();
  ASSERT_EQ(entries.size(), 1);
  error.clear();
  EXPECT_FALSE(deleteProject(entries[0], &error));
  EXPECT_EQ(error.toStdString(), why);
  EXPECT_EQ(listProjects().size(), 1);
}

TEST(DeleteProject, RefusesATableNameThatIsNotOneOfTheProgramsOwn) {
  for (const char* table : {"projects", "sqlite_master", "darcy_weisbach; DROP TABLE projects", "Darcy_Weisbach"}) {
    SCOPED_TRACE(table);
    test::StoreFolder store;
    save("frmDWD", QStringLiteral("Kept"), 1.0);
    Database db(databasePath(QStringLiteral("Projects")));
    db.exec(QStringLiteral("INSERT INTO projects VALUES ('Kept', ?, 'frmDWD')"), {QString::fromLatin1(table)});
    const QList<IndexEntry> entries = listProjects();
    ASSERT_EQ(entries.size(), 2);
    QString error;
    EXPECT_FALSE(deleteProject(entries[0], &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(listProjects().size(), 2);
    EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form FROM darcy_weisbach")),
              QStringList{QStringLiteral("Kept")});
  }
}

TEST(ListProjects, AMissingFileIsReportedAndTheOthersStillListed) {
  test::StoreFolder store;
  save("frmDWD", QStringLiteral("Line"), 1.0);
  QFile::remove(store.folder.file(QStringLiteral("Reports.db")));
  QString error;
  const QList<IndexEntry> entries = listProjects(&error);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(error.startsWith(QStringLiteral("Reports.db"))) << error.toStdString();
}

// A project file that another program holds: each operation waits once,
// for the one busy timeout, and names the file as in use; nothing changes,
// and a listing still lists the other file.
TEST(ProjectStore, AFileHeldByAnotherProgramIsWaitedForOnceAndNamedAsInUse) {
  test::StoreFolder store;
  save("frmDWD", QStringLiteral("Line"), 1.0);
  save("frmPumpHorsepower", QStringLiteral("Pump"), 2.0);
  const QList<IndexEntry> entries = listProjects();
  struct Case {
    const char* what;
    std::function<void(QString* error)> run;
  } cases[] = {
      {"save",
       [](QString* error) {
         EXPECT_EQ(saveProject(QStringLiteral("frmDWD"), QStringLiteral("New"), block(QStringLiteral("There"), 3.0),
                               [] { return true; }, error),
                   SaveOutcome::Failed);
       }},
      {"reopen",
       [](QString* error) {
         EXPECT_TRUE(calculationRows(QStringLiteral("frmDWD"), QStringLiteral("Line"), error).isEmpty());
       }},
      // Both index tables of the file: one wait.
      {"list",
       [](QString* error) {
         QStringList out;
         for (const IndexEntry& e : listProjects(error)) out << e.projectName + QLatin1Char('|') + e.formId;
         EXPECT_EQ(out, QStringList{QStringLiteral("Pump|frmPumpHorsepower")});
       }},
      {"delete",
       [&entries](QString* error) {
         EXPECT_FALSE(deleteProject(*entryOf(entries, QStringLiteral("frmDWD")), error));
       }},
  };
  {
    const test::HeldFile held(databasePath(QStringLiteral("Projects")));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      QString error;
      const std::int64_t waited = test::lockWaitMs();
      c.run(&error);
      EXPECT_EQ(test::lockWaitMs() - waited, kBusyTimeoutMs);  // waited once, the whole wait
      EXPECT_EQ(error, QStringLiteral("Projects.db is in use by another program; try again when it has finished"));
    }
  }
  EXPECT_EQ(listed(), (QStringList{QStringLiteral("Line|frmDWD"), QStringLiteral("Pump|frmPumpHorsepower")}));
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name_form, d FROM darcy_weisbach")),
            QStringList{QStringLiteral("Line|1")});
}
