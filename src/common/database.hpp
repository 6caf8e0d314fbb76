#pragma once
// One database file of the program folder, open for one operation: the
// connection opens in the constructor and closes in the destructor.  Every
// value that reaches SQL is bound as a parameter.
//
// Every connection, read-only ones included, waits the same few seconds for
// a file that another connection or program holds locked, and then fails
// as busy; failure() then names the file as in use instead of as damaged.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

class QSqlError;

namespace quarvel {

// How long a connection waits for a file that another connection or
// program holds locked.
constexpr int kBusyTimeoutMs = 3000;

// The words of an error to show the user: the database's own ("database or
// disk is full"), without those Qt's driver adds ("Unable to fetch row");
// the driver's words only where the database gave none.
QString errorText(const QSqlError& error);

// Whether a failure (Database::failure(), or the database's own words)
// tells of a file that another program holds, that a read-only folder or
// file keeps from being written or repaired, or that the database cannot
// open because the path of its folder is too long: the user can set those
// right, and no file of the program is damaged.
bool isInUseOrReadOnly(const QString& failure);
// "<file> is in use by another program; try again when it has finished".
QString inUseFailure(const QString& fileName);

// Whether another connection or program holds the file locked at this
// moment, for reading or for writing; it looks without waiting.
bool heldByAnother(const QString& path);

class Database {
 public:
  enum Mode { ReadOnly, ReadWrite };

  // path: a full path; a missing file is not created but reported by ok().
  // waitMs: how long a statement waits for a file that another connection
  // or program holds locked (0: not at all).
  explicit Database(const QString& path, Mode mode = ReadWrite, int waitMs = kBusyTimeoutMs);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool ok() const { return ok_; }
  // The last error in the database's own words ("file is not a database").
  const QString& error() const { return error_; }
  // The last error as the user is told it, naming the file: "<file>:
  // <error>"; "<file> is in use by another program; try again when it has
  // finished" when another program held it past the wait; when a write was
  // refused because the folder or the file is read-only, or a change that
  // was interrupted cannot be undone because the folder is read-only, a
  // sentence that says so; when the path of the file is longer than the
  // database takes, a sentence that says the folder's path is too long.
  QString failure() const;
  // Whether the last error was the wait for another program's lock running out.
  bool busy() const { return trouble_ == Trouble::Busy; }
  // Whether the last error was a write refused to a file that can only be read.
  bool readOnly() const { return trouble_ == Trouble::ReadOnly || trouble_ == Trouble::ReadOnlyFolder; }
  // Why the file cannot be written, where the folder or the file is
  // read-only: "the folder <folder> is read-only; make the folder writable
  // and try again", or the file's like words; empty otherwise.
  QString readOnlyReason() const;
  const QString& path() const { return path_; }

  // Prepares sql, binds the values in order and runs it.  On failure the
  // returned query is inactive and error() tells why.  A change that a
  // program left unfinished when it ended is undone first where the folder
  // allows it, also for a read-only connection.
  QSqlQuery exec(const QString& sql, std::initializer_list<QVariant> values = {});
  QSqlQuery exec(const QString& sql, const QVariantList& values);

  // Attaches another database file to the connection under the schema name
  // `schema` (one of the program's own, never a user's text), so that one
  // transaction spans both files.  A missing file is not created: false,
  // and error() tells why, as for a file that is no database.
  bool attach(const QString& path, const QString& schema);

  // Every transaction of the program writes: it takes the write lock of its
  // files at its start (BEGIN IMMEDIATE), so that what it reads stays as it
  // read it until it commits, and another copy of the program saving at the
  // same moment waits for it.  On failure error() tells why.
  bool transaction();
  bool commit();
  // Keeps error() and failure() as they were: they tell why the transaction
  // ends, not that nothing was left to roll back.
  bool rollback();

  QSqlDatabase& connection() { return db_; }

 private:
  enum class Trouble { None, Busy, ReadOnly, ReadOnlyFolder, PathTooLong };

  QSqlQuery run(const QString& sql, const QVariantList& values);
  void noteError(const QSqlError& error);
  bool undoInterruptedChange();

  QString name_;
  QString path_;
  Mode mode_;
  QSqlDatabase db_;
  bool ok_ = false;
  QString error_;
  Trouble trouble_ = Trouble::None;
};

// The file name of a database of the program folder by its stem, e.g.
// "Units.db" of "Units", and its path.
QString databaseFileName(const QString& stem);
QString databasePath(const QString& stem);

}  // namespace quarvel
