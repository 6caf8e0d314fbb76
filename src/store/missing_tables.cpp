#include "store/missing_tables.hpp"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "common/database.hpp"

namespace quarvel::store {

namespace {

// Where the build puts the SQL text of the project files: every SQL file
// under its path below data/store, and the list of the SQL files of each
// project file, one "<file> <SQL file>" a line in build order.
const QString kSqlRoot = QStringLiteral(":/store_sql/");
const QString kFileList = QStringLiteral("files.txt");

QString resourceText(const QString& name) {
  QFile f(kSqlRoot + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

const QRegularExpression& createTable() {
  static const QRegularExpression create(
      QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"`\\[]?(\\w+)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  return create;
}

// The names of the tables one SQL file makes, read off the lines that begin
// a CREATE TABLE: at start-up only the names are needed, and the statements
// only of a table that a file lacks.
QList<StoreTable> tablesOf(const QString& sqlFile) {
  QList<StoreTable> tables;
  QRegularExpressionMatchIterator it = createTable().globalMatch(resourceText(sqlFile));
  while (it.hasNext()) tables.append({it.next().captured(1), sqlFile});
  return tables;
}

QList<StoreFileTables> readStoreFileTables() {
  QList<StoreFileTables> files;
  QHash<QString, QList<StoreTable>> bySqlFile;  // the common SQL files serve several project files
  const QStringList lines = resourceText(kFileList).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QString file = line.section(QLatin1Char(' '), 0, 0);
    const QString sqlFile = line.section(QLatin1Char(' '), 1);
    if (files.isEmpty() || files.last().file != file) files.append({file, {}});
    auto known = bySqlFile.constFind(sqlFile);
    if (known == bySqlFile.constEnd()) known = bySqlFile.insert(sqlFile, tablesOf(sqlFile));
    files.last().tables += *known;
  }
  return files;
}

// The tables of `file` that the open database lacks, compared as SQLite
// compares names (without regard to letter case); false when the database
// cannot be read.
bool lackingTables(Database& db, const StoreFileTables& file, QList<const StoreTable*>* lacking) {
  QSet<QString> present;
  {
    QSqlQuery q = db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!q.isActive()) return false;
    while (q.next()) present.insert(q.value(0).toString().toLower());
  }
  lacking->clear();
  for (const StoreTable& t : file.tables)
    if (!present.contains(t.name.toLower())) lacking->append(&t);
  return true;
}

bool completeFile(const StoreFileTables& file, QString* error) {
  const QString path = databasePath(QFileInfo(file.file).completeBaseName());
  QList<const StoreTable*> lacking;
  {
    // A file that has every table is only read: a read-only installation
    // that is up to date starts as before, and no write lock is taken.
    Database reader(path, Database::ReadOnly);
    if (!reader.ok() || !lackingTables(reader, file, &lacking)) {
      *error = reader.failure();
      return false;
    }
    if (lacking.isEmpty()) return true;
  }
  Database db(path, Database::ReadWrite);
  if (!db.ok() || !db.transaction()) {
    *error = db.failure();
    return false;
  }
  // Looked for again under the write lock: another copy of the program
  // starting at the same moment may have added them meanwhile.
  bool ok = lackingTables(db, file, &lacking);
  for (const StoreTable* t : std::as_const(lacking))
    for (const QString& statement : statementsOf(*t))
      if (ok) ok = db.exec(statement).isActive();
  if (ok) ok = db.commit();
  if (!ok) {
    *error = db.failure();
    db.rollback();
  }
  return ok;
}

}  // namespace

QStringList statementsOf(const StoreTable& table) {
  QStringList statements;
  bool within = false;
  for (const QString& statement : sqlStatements(resourceText(table.sqlFile))) {
    const QRegularExpressionMatch m = createTable().match(statement);
    if (m.hasMatch() && m.capturedStart() == 0) within = m.captured(1) == table.name;
    if (within) statements << statement;
  }
  return statements;
}

const QList<StoreFileTables>& storeFileTables() {
  static const QList<StoreFileTables> files = readStoreFileTables();
  return files;
}

QStringList sqlStatements(const QString& text) {
  QStringList statements;
  qsizetype start = -1;  // where the statement being read begins
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < n ? text[i + 1] : QChar();
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
      const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
      i = end < 0 ? n : end;
      continue;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? n : end + 1;
      continue;
    }
    if (start < 0) {
      if (c.isSpace()) continue;
      start = i;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      // A doubled quote inside a text reads as two texts back to back.
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      const qsizetype end = text.indexOf(close, i + 1);
      i = end < 0 ? n : end;
      continue;
    }
    if (c == QLatin1Char(';')) {
      const QString statement = text.mid(start, i - start).trimmed();
      if (!statement.isEmpty()) statements << statement;
      start = -1;
    }
  }
  if (start >= 0) {
    const QString rest = text.mid(start).trimmed();
    if (!rest.isEmpty()) statements << rest;
  }
  return statements;
}

bool addMissingTables(QString* error) {
  for (const StoreFileTables& file : storeFileTables())
    if (!completeFile(file, error)) return false;
  return true;
}

}  // namespace quarvel::store
