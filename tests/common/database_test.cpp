#include "common/database.hpp"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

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
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(db.exec(QString::fromLatin1(c.sql)).isActive());
    EXPECT_GE(clock.elapsed(), kBusyTimeoutMs - 100);
    EXPECT_LT(clock.elapsed(), kBusyTimeoutMs + 1500);
    EXPECT_TRUE(db.busy());
    EXPECT_EQ(db.failure(), QStringLiteral("Projects.db is in use by another program; try again when it has finished"));
    EXPECT_TRUE(isInUseOrReadOnly(db.failure()));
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
    EXPECT_TRUE(isInUseOrReadOnly(db.failure()));
  }
}

// The failures the user can set right, told apart from a damaged file.
TEST(Database, InUseOrReadOnlyKnowsTheWordsOfEachTrouble) {
  struct Case {
    const char* failure;
    bool canBeSetRight;
  } cases[] = {
      {"Projects.db is in use by another program; try again when it has finished", true},
      {"Projects.db cannot be written because the folder /opt/q is read-only; make the folder writable and try again",
       true},
      {"Projects.db cannot be written because the file Projects.db is read-only; make the file writable and try again",
       true},
      {"Projects.db: attempt to write a readonly database", true},
      {"Projects.db: file is not a database", false},
      {"Projects.db: the file is missing", false},
      {"Projects.db: database disk image is malformed", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isInUseOrReadOnly(QString::fromLatin1(c.failure)), c.canBeSetRight) << c.failure;
}
