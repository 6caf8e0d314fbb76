#include "common/database.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include "common/globals.hpp"

namespace quarvel {

namespace {

int nextConnection = 0;

// SQLite's primary result codes of the troubles told apart.
constexpr int kSqliteError = 1;
constexpr int kSqlitePermission = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCannotOpen = 14;
constexpr int kSqliteNotADatabase = 26;

constexpr const char* kInUse = " is in use by another program; try again when it has finished";
constexpr const char* kReadOnlyFolder = " is read-only; make the folder writable and try again";
constexpr const char* kReadOnlyFile = " is read-only; make the file writable and try again";
constexpr const char* kShorterPath = "; move the program into a folder with a shorter path and try again";

// The longest path of a database file that SQLite opens: its paths hold
// 512 bytes at most, and the rollback journal's name adds "-journal".
constexpr qsizetype kMostPathBytes = 512 - 8;

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The rollback journal of a file: while it lies beside the file with no
// connection writing, it holds a change that was interrupted, which the
// next connection that may write undoes.
QString journalOf(const QString& path) { return path + QStringLiteral("-journal"); }

// Why the file at `path` cannot be written where its folder or the file is
// read-only; empty otherwise.
QString readOnlyReasonAt(const QString& path) {
  if (!QFileInfo(folderOf(path)).isWritable())
    return QStringLiteral("the folder ") + QDir::toNativeSeparators(folderOf(path)) + QLatin1String(kReadOnlyFolder);
  if (!QFileInfo(path).isWritable()) return QStringLiteral("the file ") + fileNameOf(path) + QLatin1String(kReadOnlyFile);
  return {};
}

}  // namespace

QString errorText(const QSqlError& error) {
  const QString own = error.databaseText().trimmed();
  if (!own.isEmpty()) return own;
  const QString driver = error.driverText().trimmed();
  return driver.isEmpty() ? error.text().trimmed() : driver;
}

Trouble troubleOf(int resultCode) {
  switch (resultCode & 0xff) {
    case kSqliteError: return Trouble::Statement;
    case kSqliteBusy:
    case kSqliteLocked: return Trouble::Busy;
    case kSqliteReadOnly: return Trouble::ReadOnly;
    case kSqliteFull: return Trouble::DiskFull;
    case kSqliteNotADatabase: return Trouble::NotADatabase;
    case kSqliteCorrupt: return Trouble::Damaged;
    case kSqlitePermission:
    case kSqliteIoError:
    case kSqliteCannotOpen: return Trouble::Unreadable;
    default: return Trouble::None;
  }
}

bool canBeSetRight(Trouble trouble) {
  switch (trouble) {
    case Trouble::Folder:
    case Trouble::PathTooLong:
    case Trouble::Busy:
    case Trouble::ReadOnly:
    case Trouble::ReadOnlyFolder:
    case Trouble::DiskFull: return true;
    case Trouble::None:
    case Trouble::Statement:
    case Trouble::Missing:
    case Trouble::NotADatabase:
    case Trouble::Damaged:
    case Trouble::Unreadable: return false;
  }
  return false;
}

QString inUseFailure(const QString& fileName) { return fileName + QLatin1String(kInUse); }

bool heldByAnother(const QString& path) {
  Database db(path);
  if (!db.ok()) return db.busy();
  db.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
  // The exclusive lock is granted only while no other connection reads or
  // writes the file.
  if (!db.exec(QStringLiteral("BEGIN EXCLUSIVE")).isActive()) return db.busy();
  db.rollback();
  return false;
}

QString databaseFileName(const QString& stem) { return stem + QStringLiteral(".db"); }

QString databasePath(const QString& stem) { return programFile(databaseFileName(stem)); }

Database::Database(const QString& path, Mode mode, int waitMs) : path_(path), mode_(mode) {
  name_ = QStringLiteral("quarvel-%1").arg(++nextConnection);
  const QFileInfo info(path);
  if (!info.isFile()) {
    noteAbsence(info);
    return;
  }
  // SQLite opens the file by its path with every link followed.
  const qsizetype pathBytes = QFile::encodeName(info.canonicalFilePath()).size();
  if (pathBytes > kMostPathBytes) {
    error_ = QStringLiteral("the file's path is %1 bytes long, of at most %2 that the database takes")
                 .arg(pathBytes)
                 .arg(kMostPathBytes);
    trouble_ = Trouble::PathTooLong;
    return;
  }
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db_.setDatabaseName(path);
  const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMs);
  db_.setConnectOptions(mode == ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + wait : wait);
  if (!db_.open()) {
    noteError(db_.lastError());
    return;
  }
  ok_ = true;
}

Database::~Database() {
  if (db_.isValid()) {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
}

QString Database::failure() const { return failure(path_); }

QString failureText(Trouble trouble, const QString& path, const QString& words) {
  const QString file = fileNameOf(path);
  switch (trouble) {
    case Trouble::Folder:
      return file + QStringLiteral(" is a folder, not the program's file; move the folder away and restore the file, "
                                   "then try again");
    case Trouble::Busy: return inUseFailure(file);
    case Trouble::ReadOnlyFolder:
      return file + QStringLiteral(" holds a change that was interrupted and cannot be undone because ") +
             readOnlyReasonAt(path);
    case Trouble::ReadOnly: {
      const QString reason = readOnlyReasonAt(path);
      if (!reason.isEmpty()) return file + QStringLiteral(" cannot be written because ") + reason;
      break;
    }
    case Trouble::DiskFull: return file + QStringLiteral(" cannot be written because the disk is full");
    case Trouble::PathTooLong:
      return file + QStringLiteral(" cannot be opened because the path of its folder is too long: ") + words +
             QLatin1String(kShorterPath);
    case Trouble::None:
    case Trouble::Statement:
    case Trouble::Missing:
    case Trouble::NotADatabase:
    case Trouble::Damaged:
    case Trouble::Unreadable: break;
  }
  return file + QStringLiteral(": ") + words;
}

QString Database::failure(const QString& path) const { return failureText(trouble_, path, error_); }

QString Database::readOnlyReason() const { return readOnlyReasonAt(path_); }

void Database::noteAbsence(const QFileInfo& info) {
  if (info.isDir()) {
    error_ = QStringLiteral("a folder stands where the file should be");
    trouble_ = Trouble::Folder;
  } else {
    error_ = QStringLiteral("the file is missing");
    trouble_ = Trouble::Missing;
  }
}

void Database::noteError(const QSqlError& error) {
  error_ = errorText(error);
  trouble_ = troubleOf(error.nativeErrorCode().toInt());
  // A refused write or open: the folder or the file may only be read, or
  // a folder where the journal cannot be made keeps an interrupted change.
  const bool refused = trouble_ == Trouble::ReadOnly || trouble_ == Trouble::Unreadable;
  if (refused && QFileInfo::exists(journalOf(path_)) && !QFileInfo(folderOf(path_)).isWritable())
    trouble_ = Trouble::ReadOnlyFolder;
  else if (refused && !readOnlyReason().isEmpty())
    trouble_ = Trouble::ReadOnly;
}

QSqlQuery Database::run(const QString& sql, const QVariantList& values) {
  QSqlQuery q(db_);
  if (!ok_) return q;
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    noteError(q.lastError());
    return q;
  }
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) noteError(q.lastError());
  return q;
}

QSqlQuery Database::exec(const QString& sql, std::initializer_list<QVariant> values) {
  return exec(sql, QVariantList(values));
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& values) {
  QSqlQuery q = run(sql, values);
  // A read-only connection cannot undo an interrupted change and refuses
  // to read past it; a connection that may write undoes it on its first
  // read, and the statement runs again.
  if (!q.isActive() && trouble_ == Trouble::ReadOnly && mode_ == ReadOnly && QFileInfo::exists(journalOf(path_)) &&
      undoInterruptedChange())
    q = run(sql, values);
  return q;
}

bool Database::undoInterruptedChange() {
  Database writer(path_, ReadWrite);
  if (writer.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")).isActive()) return true;
  error_ = writer.error_;
  trouble_ = writer.trouble_;
  return false;
}

bool Database::attach(const QString& path, const QString& schema) {
  if (!ok_) return false;
  const QFileInfo info(path);
  if (!info.isFile()) {
    noteAbsence(info);
    return false;
  }
  QSqlQuery q = exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {path});
  return q.isActive();
}

bool Database::transaction() { return exec(QStringLiteral("BEGIN IMMEDIATE")).isActive(); }
bool Database::commit() { return exec(QStringLiteral("COMMIT")).isActive(); }
bool Database::rollback() {
  // The error that ended the transaction stays the one told: SQLite may have
  // rolled the transaction back itself (a full disk), and then this one fails.
  const QString error = error_;
  const Trouble trouble = trouble_;
  if (exec(QStringLiteral("ROLLBACK")).isActive()) return true;
  error_ = error;
  trouble_ = trouble;
  return false;
}

}  // namespace quarvel
