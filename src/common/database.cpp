#include "common/database.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include "common/globals.hpp"

namespace quarvel {

namespace {

int nextConnection = 0;

// SQLite's primary result codes of the troubles that the user can set right.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCannotOpen = 14;

constexpr const char* kInUse = " is in use by another program; try again when it has finished";
constexpr const char* kReadOnlyFolder = " is read-only; make the folder writable and try again";
constexpr const char* kReadOnlyFile = " is read-only; make the file writable and try again";
// SQLite's own words for a write to a file it may only read.
constexpr const char* kReadOnlyDatabase = "attempt to write a readonly database";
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

}  // namespace

QString errorText(const QSqlError& error) {
  const QString own = error.databaseText().trimmed();
  if (!own.isEmpty()) return own;
  const QString driver = error.driverText().trimmed();
  return driver.isEmpty() ? error.text().trimmed() : driver;
}

bool isInUseOrReadOnly(const QString& failure) {
  for (const char* words : {kInUse, kReadOnlyFolder, kReadOnlyFile, kReadOnlyDatabase, kShorterPath})
    if (failure.contains(QLatin1String(words))) return true;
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
    error_ = QStringLiteral("the file is missing");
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

QString Database::failure() const {
  switch (trouble_) {
    case Trouble::Busy: return inUseFailure(fileNameOf(path_));
    case Trouble::ReadOnlyFolder:
      return fileNameOf(path_) + QStringLiteral(" holds a change that was interrupted and cannot be undone because ") +
             readOnlyReason();
    case Trouble::ReadOnly: {
      const QString reason = readOnlyReason();
      if (!reason.isEmpty()) return fileNameOf(path_) + QStringLiteral(" cannot be written because ") + reason;
      break;
    }
    case Trouble::PathTooLong:
      return fileNameOf(path_) + QStringLiteral(" cannot be opened because the path of its folder is too long: ") +
             error_ + QLatin1String(kShorterPath);
    case Trouble::None: break;
  }
  return fileNameOf(path_) + QStringLiteral(": ") + error_;
}

QString Database::readOnlyReason() const {
  if (!QFileInfo(folderOf(path_)).isWritable())
    return QStringLiteral("the folder ") + QDir::toNativeSeparators(folderOf(path_)) + QLatin1String(kReadOnlyFolder);
  if (!QFileInfo(path_).isWritable()) return QStringLiteral("the file ") + fileNameOf(path_) + QLatin1String(kReadOnlyFile);
  return {};
}

void Database::noteError(const QSqlError& error) {
  error_ = errorText(error);
  const int code = error.nativeErrorCode().toInt() & 0xff;
  const bool refused = code == kSqliteReadOnly || code == kSqliteIoError || code == kSqliteCannotOpen;
  if (code == kSqliteBusy)
    trouble_ = Trouble::Busy;
  else if (refused && QFileInfo::exists(journalOf(path_)) && !QFileInfo(folderOf(path_)).isWritable())
    trouble_ = Trouble::ReadOnlyFolder;
  else if (code == kSqliteReadOnly || (refused && !readOnlyReason().isEmpty()))
    // A file that may only be read, or a folder where its journal cannot
    // be made.
    trouble_ = Trouble::ReadOnly;
  else
    trouble_ = Trouble::None;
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
  if (!QFileInfo(path).isFile()) {
    error_ = QStringLiteral("the file is missing");
    trouble_ = Trouble::None;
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
