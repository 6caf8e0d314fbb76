#include "refdata/reference_lookups.hpp"

#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <initializer_list>

#include "common/database.hpp"
#include "common/services.hpp"

namespace quarvel::refdata {

namespace {

// The three API 5L tables, in the order every look-up reads them.
constexpr const char* kApiTables[] = {"API", "API6a", "API6b"};

QString referenceFile() { return databasePath(QStringLiteral("Quarvel")); }

bool lastFailed = false;

// One look-up: the file open for its selections.  The first failure (the
// file missing, not a database, damaged, a table gone) is told to the user
// once, naming the file and the reason; later selections of the look-up
// read nothing.
class Lookup {
 public:
  Lookup() : db_(referenceFile(), Database::ReadOnly) {
    lastFailed = false;
    if (!db_.ok()) fail(db_.error());
  }
  bool failed() const { return failed_; }
  QSqlQuery exec(const QString& sql, std::initializer_list<QVariant> keys) { return db_.exec(sql, keys); }
  void fail(const QString& reason) {
    if (failed_) return;
    failed_ = lastFailed = true;
    showMessage(kAppTitle, lookupFailureText(reason), Icon::Critical);
  }

 private:
  Database db_;
  bool failed_ = false;
};

QString reasonOf(const QSqlQuery& q) { return errorText(q.lastError()); }

// Runs one selection and hands every row to `row`, in stored order.
template <typename RowFn>
void eachRow(Lookup& db, const QString& sql, std::initializer_list<QVariant> keys, RowFn row) {
  if (db.failed()) return;
  QSqlQuery q = db.exec(sql, keys);
  if (!q.isActive()) {
    db.fail(reasonOf(q));
    return;
  }
  while (q.next()) row(q);
  // A page that cannot be read ends the rows early with an error.
  if (q.lastError().isValid()) db.fail(reasonOf(q));
}

// A number read from a column; no value for a Null or a text that is no
// number (a row typed into a bound grid by hand).
std::optional<double> number(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

QList<WallRow> wallRows(Lookup& db, const QString& sql, const QString& key) {
  QList<WallRow> rows;
  eachRow(db, sql, {key}, [&rows](QSqlQuery& q) {
    const auto wall = number(q.value(0));
    const auto od = number(q.value(1));
    if (wall && od) rows << WallRow{*wall, *od};
  });
  return rows;
}

}  // namespace

QString lookupFailureText(const QString& reason) {
  return QStringLiteral("Quarvel.db: the reference database cannot be read (") + reason + QStringLiteral(").");
}

bool lastLookupFailed() { return lastFailed; }

QList<WallRow> apiWallThicknesses(const QString& nominalSize) {
  Lookup db;
  QList<WallRow> rows;
  for (const char* table : kApiTables)
    rows << wallRows(
        db,
        QStringLiteral("SELECT Wall_Thickness, Outside_Diameter FROM %1 WHERE Nominal_Size = ? ORDER BY rowid")
            .arg(QLatin1String(table)),
        nominalSize);
  return rows;
}

QList<double> apiInsideDiameters(const QString& nominalSize, double wall_in) {
  Lookup db;
  QList<double> ids;
  for (const char* table : kApiTables)
    eachRow(
        db,
        QStringLiteral("SELECT Inside_Diameter FROM %1 WHERE Nominal_Size = ? AND Wall_Thickness = ? ORDER BY rowid")
            .arg(QLatin1String(table)),
        {nominalSize, wall_in}, [&ids](QSqlQuery& q) {
          if (const auto id = number(q.value(0))) ids << *id;
        });
  return ids;
}

std::optional<double> apiInsideDiameter(const QString& nominalSize, double wall_in) {
  const QList<double> ids = apiInsideDiameters(nominalSize, wall_in);
  if (ids.isEmpty()) return std::nullopt;
  return ids.last();
}

QList<WallRow> astmWallThicknesses(const QString& nps) {
  Lookup db;
  return wallRows(db, QStringLiteral("SELECT Wall_Thickness, Outside_Diameter FROM ASTM WHERE NPS = ? ORDER BY rowid"),
                  nps);
}

QList<PipeRow> apiPipeRows() {
  Lookup db;
  QList<PipeRow> rows;
  for (const char* table : kApiTables)
    eachRow(db,
            QStringLiteral("SELECT Nominal_Size, Wall_Thickness, Outside_Diameter, Inside_Diameter FROM %1 ORDER BY rowid")
                .arg(QLatin1String(table)),
            {}, [&rows](QSqlQuery& q) {
              const auto wall = number(q.value(1));
              const auto od = number(q.value(2));
              if (wall && od) rows << PipeRow{q.value(0).toString(), *wall, *od, number(q.value(3))};
            });
  return rows;
}

QList<PipeRow> astmPipeRows() {
  Lookup db;
  QList<PipeRow> rows;
  eachRow(db, QStringLiteral("SELECT NPS, Wall_Thickness, Outside_Diameter FROM ASTM ORDER BY rowid"), {},
          [&rows](QSqlQuery& q) {
            const auto wall = number(q.value(1));
            const auto od = number(q.value(2));
            if (wall && od) rows << PipeRow{q.value(0).toString(), *wall, *od, std::nullopt};
          });
  return rows;
}

QList<WallRow> peWallThicknesses(const QString& nominalSize) {
  Lookup db;
  return wallRows(db, QStringLiteral("SELECT WT_in, OD_in FROM API5LE WHERE Nominal_Size = ? ORDER BY rowid"),
                  nominalSize);
}

std::optional<double> peDimensionRatio(const QString& nominalSize, double wt_in) {
  Lookup db;
  std::optional<double> sdr;
  eachRow(db, QStringLiteral("SELECT SDR FROM API5LE WHERE Nominal_Size = ? AND WT_in = ? ORDER BY rowid"),
          {nominalSize, wt_in}, [&sdr](QSqlQuery& q) { sdr = number(q.value(0)); });
  return sdr;
}

std::optional<double> peHydrostaticDesignBasis(const QString& material, int temperature_F) {
  Lookup db;
  std::optional<double> hdb;
  eachRow(db, QStringLiteral("SELECT HDB FROM PE_HDB WHERE PE_Material = ? AND Temperature_F = ? ORDER BY rowid"),
          {material, temperature_F}, [&hdb](QSqlQuery& q) { hdb = number(q.value(0)); });
  return hdb;
}

QStringList liquidNames() {
  Lookup db;
  QStringList names;
  eachRow(db, QStringLiteral("SELECT Liquid_Name FROM Liquid_Properties ORDER BY rowid"), {},
          [&names](QSqlQuery& q) { names << q.value(0).toString(); });
  return names;
}

std::optional<LiquidSgViscosity> liquidGravityViscosity(const QString& name) {
  Lookup db;
  std::optional<LiquidSgViscosity> out;
  eachRow(db, QStringLiteral("SELECT SG_Avg, cSt1_Avg FROM Liquid_Properties WHERE Liquid_Name = ? ORDER BY rowid"),
          {name}, [&out](QSqlQuery& q) {
            const auto sg = number(q.value(0));
            const auto cst1 = number(q.value(1));
            out = sg && cst1 ? std::optional<LiquidSgViscosity>(LiquidSgViscosity{*sg, *cst1}) : std::nullopt;
          });
  return out;
}

QList<LiquidSgViscosity> liquidGravitiesAndViscosities() {
  Lookup db;
  QList<LiquidSgViscosity> out;
  eachRow(db, QStringLiteral("SELECT SG_Avg, cSt1_Avg FROM Liquid_Properties ORDER BY rowid"), {}, [&out](QSqlQuery& q) {
    const auto sg = number(q.value(0));
    const auto cst1 = number(q.value(1));
    if (sg && cst1) out << LiquidSgViscosity{*sg, *cst1};
  });
  return out;
}

std::optional<double> liquidGravity(const QString& name) {
  Lookup db;
  std::optional<double> sg;
  eachRow(db, QStringLiteral("SELECT SG_Avg FROM Liquid_Properties WHERE Liquid_Name = ? ORDER BY rowid"), {name},
          [&sg](QSqlQuery& q) { sg = number(q.value(0)); });
  return sg;
}

std::optional<LiquidViscosityPairs> liquidViscosityPairs(const QString& name) {
  Lookup db;
  std::optional<LiquidViscosityPairs> out;
  eachRow(
      db,
      QStringLiteral("SELECT T1F, cSt1_Avg, T2F, cSt2_Avg FROM Liquid_Properties WHERE Liquid_Name = ? ORDER BY rowid"),
      {name}, [&out](QSqlQuery& q) {
        const auto t1 = number(q.value(0));
        const auto c1 = number(q.value(1));
        const auto t2 = number(q.value(2));
        const auto c2 = number(q.value(3));
        out = t1 && c1 && t2 && c2 ? std::optional<LiquidViscosityPairs>(LiquidViscosityPairs{*t1, *c1, *t2, *c2})
                                   : std::nullopt;
      });
  return out;
}

}  // namespace quarvel::refdata

namespace quarvel::refdata {

namespace {

// Whether the file holds every page its header counts: a file cut short
// shows it in its size, without a read of its pages.  Unknown (no SQLite
// header, or a page count that an old writer left unkept) is not a finding.
enum class Length { Whole, Short, Unknown };
Length fileLength(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return Length::Unknown;
  const QByteArray h = f.read(100);
  if (h.size() < 100 || !h.startsWith(QByteArray("SQLite format 3\0", 16))) return Length::Unknown;
  auto be32 = [&h](int at) {
    return (quint32(quint8(h[at])) << 24) | (quint32(quint8(h[at + 1])) << 16) | (quint32(quint8(h[at + 2])) << 8) |
           quint32(quint8(h[at + 3]));
  };
  const quint32 pageSizeField = (quint32(quint8(h[16])) << 8) | quint32(quint8(h[17]));
  const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
  const quint32 pages = be32(28);
  if (pageSize < 512 || pages == 0 || be32(24) != be32(92)) return Length::Unknown;
  return f.size() < pageSize * qint64(pages) ? Length::Short : Length::Whole;
}

}  // namespace

bool referenceDatabaseReadable(Failure* failure) {
  // The tables of the look-ups, the browsers, the editors and the registers.
  static const char* const kTables[] = {"API6a",         "API6b",         "API",           "ASTM",
                                        "API5LE",        "PE_HDB",        "Liquid_Properties",
                                        "Fluid_Properties", "FiberGlass_A", "FiberGlass_B",
                                        "FiberGlass_C",  "FiberGlass_D",  "Custom_Pipes",  "Applications",
                                        "Documents"};
  Database db(referenceFile(), Database::ReadOnly);
  auto failed = [&db, failure] {
    *failure = {db.trouble(), db.failure()};
    return false;
  };
  // A trouble the program finds itself in the file's pages or tables.
  auto damaged = [failure](const QString& reason) {
    *failure = {Trouble::Damaged, failureText(Trouble::Damaged, referenceFile(), reason)};
    return false;
  };
  if (!db.ok()) return failed();
  // A file cut short fails here rather than in the middle of a look-up: by
  // its size where its header tells the length, else by a check that reads
  // every page.
  const Length length = fileLength(referenceFile());
  if (length == Length::Short) return damaged(QStringLiteral("database disk image is malformed"));
  if (length == Length::Unknown) {
    QSqlQuery check = db.exec(QStringLiteral("PRAGMA quick_check"));
    if (!check.isActive()) return failed();
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
      return damaged(check.lastError().isValid() ? reasonOf(check) : QStringLiteral("the file is damaged"));
  }
  // An overwritten file is not a database: its list of tables cannot be read.
  QSqlQuery q = db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  if (!q.isActive()) return failed();
  QSet<QString> tables;
  while (q.next()) tables.insert(q.value(0).toString());
  for (const char* table : kTables)
    if (!tables.contains(QLatin1String(table)))
      return damaged(QStringLiteral("the table %1 is missing").arg(QLatin1String(table)));
  return true;
}

}  // namespace quarvel::refdata
