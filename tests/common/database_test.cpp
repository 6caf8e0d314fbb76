#include "common/database.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/lock_waits.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// A file that another program holds: every connection, read-only ones as
// well, waits the one busy timeout and then names the file as in use.
TEST(Database, AFileHeldByAnotherProgramIsWaitedForOnceAndNamedAsInUse) {
  struct Case {
    const char* what;
    Database::Mode mode;
    const char* sql;
  } cases[] = {
      {"a read", Database::ReadOnly, "SELECT first_name FROM user_info"},
      {"a write", Database::ReadWrite, "UPDATE user_info SET first_name = 'Ann'"},
      {"a transaction", Database::ReadWrite, "BEGIN IMMEDIATE"},
  };
  test::ProgramFolder folder;
  const test::HeldFile held(databasePath(QStringLiteral("Projects")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Database db(databasePath(QStringLiteral("Projects")), c.mode);
    ASSERT_TRUE(db.ok());
    const std::int64_t waited = test::lockWaitMs();
    EXPECT_FALSE(db.exec(QString::fromLatin1(c.sql)).isActive());
    EXPECT_EQ(test::lockWaitMs() - waited, kBusyTimeoutMs);  // waited once, the whole wait
    EXPECT_TRUE(db.busy());
    EXPECT_EQ(db.failure(), QStringLiteral("Projects.db is in use by another program; try again when it has finished"));
    EXPECT_TRUE(canBeSetRight(db.trouble()));
  }
}

// A program that ended in the middle of a change leaves its journal beside
// the file.  A read-only connection cannot undo the change and used to
// refuse the file ("attempt to write a readonly database"); in a folder
// that may be written the change is undone and the file reads as before it.
TEST(Database, AnInterruptedChangeIsUndoneAlsoForAReadOnlyConnection) {
  test::ProgramFolder folder;
  const QString path = databasePath(QStringLiteral("Projects"));
  const QStringList before = test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM user_info"));
  test::leaveInterruptedChange(path, QStringLiteral("UPDATE user_info SET first_name = 'Interrupted'"));
  {
    Database db(path, Database::ReadOnly);
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM user_info"));
    ASSERT_TRUE(q.isActive()) << db.failure().toStdString();
  }
  EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT * FROM user_info")), before);
  EXPECT_TRUE(test::rowsOf(QStringLiteral("Projects"),
                           QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'interrupted_change'"))
                  .isEmpty());
}

// SQLite opens a file by a path of 504 bytes at most (512 with its
// journal's "-journal"): a longer one is named as a path too long, which the
// user can set right, not as a missing or damaged file.
TEST(Database, APathTooLongForTheDatabaseIsNamedAsSuch) {
  const qsizetype name = QStringLiteral("/Projects.db").size();
  for (const qsizetype pathBytes : {qsizetype(504), qsizetype(505)}) {
    SCOPED_TRACE(pathBytes);
    test::ProgramFolder folder(pathBytes - name);
    const QString path = databasePath(QStringLiteral("Projects"));
    ASSERT_EQ(QFileInfo(path).canonicalFilePath().toUtf8().size(), pathBytes);
    Database db(path, Database::ReadOnly);
    const bool read = db.exec(QStringLiteral("SELECT first_name FROM user_info")).isActive();
    EXPECT_EQ(read, pathBytes == 504);
    if (read) continue;
    EXPECT_EQ(db.failure(), QStringLiteral("Projects.db cannot be opened because the path of its folder is too long: "
                                           "the file's path is 505 bytes long, of at most 504 that the database "
                                           "takes; move the program into a folder with a shorter path and try again"));
    EXPECT_TRUE(canBeSetRight(db.trouble()));
  }
}

// A failure is told by SQLite's result code, primary or extended, never by
// its words: the user can set right a file held, read-only or on a full
// disk, and reads the program's own words for each; a damaged file, a
// statement the file refused or a value a constraint refused is told in
// the database's words.
TEST(Database, EachResultCodeIsToldByItsTroubleInTheProgramsWords) {
  struct Case {
    int code;
    const char* words;  // the database's
    const char* told;
    bool canBeSetRight;
  } cases[] = {
      {5, "database is locked", "Projects.db is in use by another program; try again when it has finished", true},
      {517, "database is locked", "Projects.db is in use by another program; try again when it has finished", true},
      {6, "database table is locked", "Projects.db is in use by another program; try again when it has finished",
       true},
      {13, "database or disk is full", "Projects.db cannot be written because the disk is full", true},
      {8, "attempt to write a readonly database", "Projects.db: attempt to write a readonly database", true},
      {776, "attempt to write a readonly database", "Projects.db: attempt to write a readonly database", true},
      {26, "file is not a database", "Projects.db: file is not a database", false},
      {11, "database disk image is malformed", "Projects.db: database disk image is malformed", false},
      {10, "disk I/O error", "Projects.db: disk I/O error", false},
      {778, "disk I/O error", "Projects.db: disk I/O error", false},
      {14, "unable to open database file", "Projects.db: unable to open database file", false},
      {3, "access permission denied", "Projects.db: access permission denied", false},
      {1, "no such table: projects", "Projects.db: no such table: projects", false},
      {19, "UNIQUE constraint failed: projects.id", "Projects.db: UNIQUE constraint failed: projects.id", false},
  };
  test::ProgramFolder folder;  // a folder and a file that may be written
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Trouble trouble = troubleOf(c.code);
    EXPECT_EQ(failureText(trouble, databasePath(QStringLiteral("Projects")), QString::fromLatin1(c.words)),
              QString::fromLatin1(c.told));
    EXPECT_EQ(canBeSetRight(trouble), c.canBeSetRight);
  }
}

// A path without a file, or with a folder in the file's place, is named as
// such, by the connection as by an attached file.
TEST(Database, AMissingFileAndAFolderInItsPlaceAreToldApart) {
  test::ProgramFolder folder;
  const QString reports = databasePath(QStringLiteral("Reports"));
  ASSERT_TRUE(QFile::remove(reports));
  ASSERT_TRUE(QDir().mkdir(reports));
  const QString folderWords =
      QStringLiteral(" is a folder, not the program's file; move the folder away and restore the file, then try again");
  {
    Database db(reports, Database::ReadOnly);
    EXPECT_FALSE(db.ok());
    EXPECT_EQ(db.trouble(), Trouble::Folder);
    EXPECT_EQ(db.failure(), QStringLiteral("Reports.db") + folderWords);
    EXPECT_TRUE(canBeSetRight(db.trouble()));
  }
  Database db(databasePath(QStringLiteral("Projects")));
  ASSERT_TRUE(db.ok());
  EXPECT_FALSE(db.attach(reports, QStringLiteral("reports")));
  EXPECT_EQ(db.failure(reports), QStringLiteral("Reports.db") + folderWords);
  const QString units = databasePath(QStringLiteral("Units"));
  ASSERT_TRUE(QFile::remove(units));
  EXPECT_FALSE(db.attach(units, QStringLiteral("units")));
  EXPECT_EQ(db.trouble(), Trouble::Missing);
  EXPECT_EQ(db.failure(units), QStringLiteral("Units.db: the file is missing"));
  EXPECT_FALSE(canBeSetRight(db.trouble()));
}
