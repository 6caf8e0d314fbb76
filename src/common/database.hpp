#pragma once
// One database file of the program folder, open for one operation: the
// connection opens in the constructor and closes in the destructor.  Every
// value that reaches SQL is bound as a parameter.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

class QSqlError;

namespace quarvel {

// The words of an error to show the user: the database's own ("database or
// disk is full"), without those Qt's driver adds ("Unable to fetch row");
// the driver's words only where the database gave none.
QString errorText(const QSqlError& error);

class Database {
 public:
  enum Mode { ReadOnly, ReadWrite };

  // path: a full path; a missing file is not created but reported by ok().
  explicit Database(const QString& path, Mode mode = ReadWrite);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  const QString& path() const { return path_; }

  // Prepares sql, binds the values in order and runs it.  On failure the
  // returned query is inactive and error() tells why.
  QSqlQuery exec(const QString& sql, std::initializer_list<QVariant> values = {});

  // Attaches another database file to the connection under the schema name
  // `schema` (one of the program's own, never a user's text), so that one
  // transaction spans both files.  A missing file is not created: false,
  // and error() tells why, as for a file that is no database.
  bool attach(const QString& path, const QString& schema);

  // On failure error() tells why.
  bool transaction();
  bool commit();
  bool rollback();

  QSqlDatabase& connection() { return db_; }

 private:
  QString name_;
  QString path_;
  QSqlDatabase db_;
  bool ok_ = false;
  QString error_;
};

// The path of a database of the program folder by its stem, e.g. "Units".
QString databasePath(const QString& stem);

}  // namespace quarvel
