#pragma once
// One database file of the program folder, open for one operation: the
// connection opens in the constructor and closes in the destructor.  Every
// value that reaches SQL is bound as a parameter.
//
// Every connection, read-only ones included, waits the same few seconds for
// a file that another connection or program holds locked, and then fails
// as busy; failure() then names the file as in use instead of as damaged.
// Every failure is told by its trouble, in the words of failure().

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

class QFileInfo;
class QSqlError;

namespace quarvel {

// How long a connection waits for a file that another connection or
// program holds locked.
constexpr int kBusyTimeoutMs = 3000;

// The words of an error to show the user: the database's own ("database or
// disk is full"), without those Qt's driver adds ("Unable to fetch row");
// the driver's words only where the database gave none.
QString errorText(const QSqlError& error);

// What went wrong with a database file: told apart by what lies at its path
// and by SQLite's result code, never by the words of the error.
enum class Trouble {
  None,            // no trouble, or one the database words itself (a value a constraint refuses)
  Statement,       // the file refused a statement: it lacks a table or a column the statement names
  Missing,         // no file at the path
  Folder,          // a folder stands where the file should be
  PathTooLong,     // the path is longer than the database takes
  Busy,            // another program held the file past the wait
  ReadOnly,        // a write refused: the file or its folder may only be read
  ReadOnlyFolder,  // a change that was interrupted cannot be undone: the folder is read-only
  DiskFull,        // the disk had no room for what was written
  NotADatabase,    // the file is not a database, or not one of the program's
  Damaged,         // the file is a database whose pages are damaged
  Unreadable,      // the system refused to open, read or write the file
};
// The trouble a SQLite result code tells of (a primary code, or an extended
// one that carries it in its lowest byte), as far as the code alone tells
// it: Database sets a refused read or write right by the file's folder.
Trouble troubleOf(int resultCode);
// Whether the user can set the trouble right where the program lies (another
// program holds the file, a read-only folder or file, a path too long, a
// folder in the file's place, a full disk): no file of the program is
// damaged, and reinstalling is not what helps.
bool canBeSetRight(Trouble trouble);

// The words of a failure of the file at `path`, by its trouble: the one
// place every failure of a database file is worded (see Database::failure());
// `words` are the database's own, or the program's where it found the
// trouble itself, and stand where the trouble has no words of the program's.
QString failureText(Trouble trouble, const QString& path, const QString& words);

// A failure as the user is told it: what went wrong, and its words, which
// name the file.
struct Failure {
  Trouble trouble = Trouble::None;
  QString text;
};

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
  // The last error as the user is told it, naming the file, worded by its
  // trouble: "<file> is in use by another program; try again when it has
  // finished", "<file> cannot be written because the disk is full", a
  // sentence that says which folder or file is read-only, that the path of
  // the folder is too long, or that a folder stands in the file's place;
  // "<file>: <error>" where the database's own words tell it best ("file is
  // not a database").
  QString failure() const;
  // The same for a file attached to the connection (its path), whose
  // statement failed.
  QString failure(const QString& path) const;
  Trouble trouble() const { return trouble_; }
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
  QSqlQuery run(const QString& sql, const QVariantList& values);
  void noteAbsence(const QFileInfo& info);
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
