#include "store/missing_tables.hpp"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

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

// The index tables every project file holds (their columns: indexColumns()),
// and the settings table of the files that hold the user's name: by these a file is
// told to be the program's.
const QStringList kIndexTables{QStringLiteral("projects"), QStringLiteral("projects_liquid")};
const QString kSettingsTable = QStringLiteral("user_info");

// What a project file holds: its tables (by their names in lower case, as
// SQLite compares them; SQLite's own left out) and whether one of them is
// an index table with the index columns.
struct Contents {
  QSet<QString> tables;
  bool indexed = false;
};

bool readContents(Database& db, Contents* contents) {
  *contents = {};
  {
    QSqlQuery q = db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!q.isActive()) return false;
    while (q.next()) {
      const QString name = q.value(0).toString().toLower();
      if (!name.startsWith(QLatin1String("sqlite_"))) contents->tables.insert(name);
    }
  }
  for (const QString& index : kIndexTables) {
    if (!contents->tables.contains(index)) continue;
    QSqlQuery q = db.exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {index});
    if (!q.isActive()) return false;
    QSet<QString> columns;
    while (q.next()) columns.insert(q.value(0).toString().toLower());
    bool all = true;
    for (const QString& c : indexColumns()) all = all && columns.contains(c);
    contents->indexed = contents->indexed || all;
  }
  return true;
}

bool holdsSettings(const StoreFileTables& file) {
  for (const StoreTable& t : file.tables)
    if (t.name == kSettingsTable) return true;
  return false;
}

enum class Kind { Empty, Store, Foreign };

Kind kindOf(const Contents& contents, const StoreFileTables& file) {
  if (contents.tables.isEmpty()) return Kind::Empty;
  if (contents.indexed && (!holdsSettings(file) || contents.tables.contains(kSettingsTable))) return Kind::Store;
  return Kind::Foreign;
}

// The tables of `file` that it lacks.
QList<const StoreTable*> lackingTables(const Contents& contents, const StoreFileTables& file) {
  QList<const StoreTable*> lacking;
  for (const StoreTable& t : file.tables)
    if (!contents.tables.contains(t.name.toLower())) lacking.append(&t);
  return lacking;
}

const StoreFileTables* storeFileNamed(const QString& fileName) {
  for (const StoreFileTables& f : storeFileTables())
    if (f.file == fileName) return &f;
  return nullptr;
}

QString foreignFailure(const QString& fileName, const Contents& contents, const StoreFileTables& file) {
  QStringList lacks;
  if (!contents.indexed) lacks << QStringLiteral("no index table of the program (projects, projects_liquid)");
  if (holdsSettings(file) && !contents.tables.contains(kSettingsTable))
    lacks << QStringLiteral("no table ") + kSettingsTable;
  return fileName + QStringLiteral(" is not a project file of Rezizuzi Quarvel: it has ") +
         lacks.join(QStringLiteral(" and ")) + QStringLiteral(". It is left as it is");
}

// Why the file cannot take a new table, in words that follow "cannot be
// added because" / "made anew because": a read-only folder or file, a
// write the database refused, or a full disk (`trouble`, that of the failed
// statement); empty where nothing says it cannot.
QString unwritableReason(const Database& db, Trouble trouble) {
  const QString reason = db.readOnlyReason();
  if (!reason.isEmpty()) return reason;
  if (trouble == Trouble::DiskFull) return QStringLiteral("the disk is full");
  return trouble == Trouble::ReadOnly || trouble == Trouble::ReadOnlyFolder
             ? QStringLiteral("the file may only be read (attempt to write a readonly database)")
             : QString();
}

// How long the commit of a file that the start does not read waits for
// the connections reading it: another copy of the program starting at the
// same moment reads the file's tables for a few milliseconds, and a commit
// that gave up at once would leave the tables to no copy.
constexpr int kCommitWaitMs = 500;

// Makes the lacking tables of `file` in one write-locking transaction.
// The outcome: true when nothing was lacking under the lock or the tables
// were added; `contents` as read under the lock.
bool addTables(Database& db, int wait, const StoreFileTables& file, Contents* contents, Kind* kind, bool* added) {
  *added = false;
  if (!db.ok() || !db.transaction()) return false;
  // Looked for again under the write lock: another copy of the program
  // starting at the same moment may have added them meanwhile.
  bool ok = readContents(db, contents);
  if (ok) *kind = kindOf(*contents, file);
  if (ok && *kind == Kind::Foreign) {
    db.rollback();
    return true;
  }
  const QList<const StoreTable*> lacking = ok ? lackingTables(*contents, file) : QList<const StoreTable*>();
  for (const StoreTable* t : lacking)
    for (const QString& statement : statementsOf(*t))
      if (ok) ok = db.exec(statement).isActive();
  if (ok && !lacking.isEmpty()) db.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max(wait, kCommitWaitMs)));
  if (ok) ok = db.commit();
  if (!ok) {
    db.rollback();
    return false;
  }
  *added = !lacking.isEmpty();
  return true;
}

bool completeFile(const StoreFileTables& file, bool needed, QStringList* madeAnew, Failure* error) {
  const QString path = databasePath(QFileInfo(file.file).completeBaseName());
  // A file the start does not read is not waited for (but for its commit,
  // above): it is completed at a later start if another program holds it now.
  const int wait = needed ? kBusyTimeoutMs : 0;
  Contents contents;
  {
    // A file that has every table is only read: a read-only installation
    // that is up to date starts as before, and no write lock is taken.
    Database reader(path, Database::ReadOnly, wait);
    if (!reader.ok() || !readContents(reader, &contents)) {
      if (!needed) return true;
      *error = {reader.trouble(), reader.failure()};
      return false;
    }
  }
  Kind kind = kindOf(contents, file);
  // Another program's file is named by the start where the start reads it,
  // and by the operation that uses it otherwise; nothing writes to it.
  auto foreign = [&] {
    if (needed) *error = {Trouble::NotADatabase, foreignFailure(file.file, contents, file)};
    return !needed;
  };
  if (kind == Kind::Foreign) return foreign();
  if (kind == Kind::Store && lackingTables(contents, file).isEmpty()) return true;
  bool added = false;
  Database db(path, Database::ReadWrite, wait);
  if (!addTables(db, wait, file, &contents, &kind, &added)) {
    // A table that cannot be added now (a read-only folder or file, a file
    // that another program holds) is named when a window needs it; a file
    // that the start reads must be there whole, and the wait for another
    // program is not repeated by the start.
    if (!needed || (kind == Kind::Store && !db.busy())) return true;
    *error = {db.trouble(), storeFailure(db, {})};
    return false;
  }
  if (kind == Kind::Foreign) return foreign();
  if (kind == Kind::Empty && added) madeAnew->append(file.file);
  return true;
}

}  // namespace

QStringList columnsOf(Database& db, const QString& table) {
  QStringList columns;
  QSqlQuery q = db.exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
  while (q.next()) columns << q.value(0).toString();
  return columns;
}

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

bool addMissingTables(const QStringList& readAtStart, QStringList* madeAnew, Failure* error) {
  for (const StoreFileTables& file : storeFileTables())
    if (!completeFile(file, readAtStart.contains(file.file), madeAnew, error)) return false;
  return true;
}

const QStringList& indexColumns() {
  static const QStringList columns{QStringLiteral("project_name"), QStringLiteral("table_name"),
                                   QStringLiteral("form_id")};
  return columns;
}

QString anotherVersionFailure(const Database& db, const QString& table, const QString& column) {
  return QFileInfo(db.path()).fileName() + QStringLiteral(" holds the table ") + table +
         QStringLiteral(" of another version of the program, which has no column ") + column;
}

QString storeFailure(Database& db, const QList<TableUse>& uses) {
  const QString failure = db.failure();
  // A file held past the wait is not read once more; one that cannot be
  // opened tells why itself.
  if (db.busy() || !db.ok()) return failure;
  const StoreFileTables* file = storeFileNamed(QFileInfo(db.path()).fileName());
  const Trouble trouble = db.trouble();
  Contents contents;
  if (!file || !readContents(db, &contents)) return failure;
  const QString name = file->file;
  switch (kindOf(contents, *file)) {
    case Kind::Foreign: return foreignFailure(name, contents, *file);
    case Kind::Empty: {
      const QString reason = unwritableReason(db, trouble);
      return name + QStringLiteral(" is empty: it holds no table") +
             (reason.isEmpty() ? QStringLiteral("; start the program again to make it anew")
                               : QStringLiteral(", and it cannot be made anew because ") + reason);
    }
    case Kind::Store: break;
  }
  for (const TableUse& use : uses) {
    const QString& table = use.table;
    if (contents.tables.contains(table.toLower())) continue;
    const QString reason = unwritableReason(db, trouble);
    return name + QStringLiteral(" lacks the table ") + table + QStringLiteral(" of this version of the program") +
           (reason.isEmpty() ? QStringLiteral("; start the program again to add it")
                             : QStringLiteral(", which cannot be added because ") + reason);
  }
  // A statement the file refused, on a file with every table: where one of
  // its tables, as the file holds it, lacks a column the statement names,
  // the table is one of another version.
  if (trouble == Trouble::Statement) {
    for (const TableUse& use : uses) {
      if (use.columns.isEmpty()) continue;
      const QStringList held = columnsOf(db, use.table);
      for (const QString& column : use.columns)
        if (!held.contains(column, Qt::CaseInsensitive))
          return anotherVersionFailure(db, use.table, column);
    }
  }
  return failure;
}

}  // namespace quarvel::store
