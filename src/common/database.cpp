#include "common/database.hpp"

#include <QFileInfo>
#include <QSqlError>

#include "common/globals.hpp"

namespace quarvel {

namespace {
int nextConnection = 0;
}

QString errorText(const QSqlError& error) {
  const QString own = error.databaseText().trimmed();
  if (!own.isEmpty()) return own;
  const QString driver = error.driverText().trimmed();
  return driver.isEmpty() ? error.text().trimmed() : driver;
}

QString databasePath(const QString& stem) { return programFile(stem + QStringLiteral(".db")); }

Database::Database(const QString& path, Mode mode) : path_(path) {
  name_ = QStringLiteral("quarvel-%1").arg(++nextConnection);
  const QFileInfo info(path);
  if (!info.isFile()) {
    error_ = QStringLiteral("the file is missing");
    return;
  }
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db_.setDatabaseName(path);
  db_.setConnectOptions(mode == ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                         : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
  if (!db_.open()) {
    error_ = errorText(db_.lastError());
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

QSqlQuery Database::exec(const QString& sql, std::initializer_list<QVariant> values) {
  QSqlQuery q(db_);
  if (!ok_) return q;
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    error_ = errorText(q.lastError());
    return q;
  }
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) error_ = errorText(q.lastError());
  return q;
}

bool Database::attach(const QString& path, const QString& schema) {
  if (!ok_) return false;
  if (!QFileInfo(path).isFile()) {
    error_ = QStringLiteral("the file is missing");
    return false;
  }
  QSqlQuery q = exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {path});
  return q.isActive();
}

namespace {
bool done(bool ok, const QSqlDatabase& db, QString* error) {
  if (!ok) *error = errorText(db.lastError());
  return ok;
}
}  // namespace

bool Database::transaction() { return ok_ && done(db_.transaction(), db_, &error_); }
bool Database::commit() { return ok_ && done(db_.commit(), db_, &error_); }
bool Database::rollback() { return ok_ && done(db_.rollback(), db_, &error_); }

}  // namespace quarvel
