#include "store/project_store.hpp"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <charconv>
#include <initializer_list>

#include "common/database.hpp"
#include "common/globals.hpp"
#include "store/missing_tables.hpp"

namespace quarvel::store {

namespace {

using K = StoreKind;
using I = IndexTable;

QList<CalculationTable> buildTables() {
  QList<CalculationTable> t;
  auto add = [&t](const char* table, K store, I index, std::initializer_list<const char*> windows) {
    CalculationTable c{QString::fromLatin1(table), store, index, {}};
    for (const char* w : windows) c.windows << QString::fromLatin1(w);
    t << c;
  };
  // Projects file of the unit system, index projects_liquid.
  add("api_1102_liquid_highway", K::ProjectsPair, I::ProjectsLiquid, {"frmLiquid_Highway"});
  add("api_1102_liquid_railroad", K::ProjectsPair, I::ProjectsLiquid, {"frmLiquid_Railroad"});
  add("api_compressibility_factor", K::ProjectsPair, I::ProjectsLiquid, {"frmAPICompressibilityFactor"});
  add("aude", K::ProjectsPair, I::ProjectsLiquid, {"frmAudeB", "frmAudeD", "frmAudeP1", "frmAudeP2"});
  add("b31g_c", K::ProjectsPair, I::ProjectsLiquid, {"frmB31GC"});
  add("b31g_p", K::ProjectsPair, I::ProjectsLiquid, {"frmB31GP"});
  add("cw_liquid", K::ProjectsPair, I::ProjectsLiquid, {"frmCWD", "frmCWP1", "frmCWP2", "frmCWQ"});
  add("darcy_weisbach", K::ProjectsPair, I::ProjectsLiquid, {"frmDWD", "frmDWP1", "frmDWP2", "frmDWQ"});
  add("design_pressure_liquid", K::ProjectsPair, I::ProjectsLiquid, {"frmDesignPressureLiquid"});
  add("dw_pressure_drop", K::ProjectsPair, I::ProjectsLiquid, {"frmDWPressureDrop"});
  add("hazen_williams", K::ProjectsPair, I::ProjectsLiquid, {"frmHWB", "frmHWD", "frmHWP1", "frmHWP2"});
  add("heltzel", K::ProjectsPair, I::ProjectsLiquid, {"frmHeltzelB", "frmHeltzelD", "frmHeltzelP1", "frmHeltzelP2"});
  add("reinforcement_liquid", K::ProjectsPair, I::ProjectsLiquid, {"frmReinforcementLiquid"});
  add("rv_liquid_flowrate", K::ProjectsPair, I::ProjectsLiquid,
      {"frmReliefValveLiquidFlow", "frmReliefValveLiquidFlow2"});
  add("rv_liquid_orifice", K::ProjectsPair, I::ProjectsLiquid,
      {"frmReliefValveLiquidOrifice", "frmReliefValveLiquidOrifice2"});
  add("shell_mit", K::ProjectsPair, I::ProjectsLiquid,
      {"frmShellMITB", "frmShellMITD", "frmShellMITP1", "frmShellMITP2"});
  add("surge_analysis", K::ProjectsPair, I::ProjectsLiquid, {"frmSurgeAnalysis"});
  add("track_load_analysis", K::ProjectsPair, I::ProjectsLiquid, {"frmTrackLoad"});
  add("volume_correction_factors", K::ProjectsPair, I::ProjectsLiquid, {"frmVolumeCorrectionFactors"});
  add("wall_thickness_liquid", K::ProjectsPair, I::ProjectsLiquid, {"frmWallThicknessLiquid"});
  add("wave_speed", K::ProjectsPair, I::ProjectsLiquid, {"frmWaveSpeed"});
  add("wheel_load_analysis", K::ProjectsPair, I::ProjectsLiquid, {"frmWheelLoad"});
  // Projects file of the unit system, index projects.
  add("anchor_force_analysis", K::ProjectsPair, I::Projects, {"frmAnchorForceAnalysis"});
  add("api_1117", K::ProjectsPair, I::Projects, {"frmAPI1117"});
  add("bending_stress_2", K::ProjectsPair, I::Projects, {"frmBendingStress2"});
  add("bending_stress_and_deflection", K::ProjectsPair, I::Projects, {"frmBendingStressAndDeflection"});
  add("blowdown_time", K::ProjectsPair, I::Projects, {"frmBlowdownTime"});
  add("buoyancy_and_concrete_coating", K::ProjectsPair, I::Projects, {"frmBuoyancyAndConcreteCoating"});
  add("design_pressure_pe", K::ProjectsPair, I::Projects, {"frmDesignPressurePE"});
  add("electrical_resistance_of_conductor", K::ProjectsPair, I::Projects, {"frmElectricalResistanceOfConductor"});
  add("electrolyte_resistance", K::ProjectsPair, I::Projects, {"frmElectrolyteResistance"});
  add("hdd_operating_stresses", K::ProjectsPair, I::Projects, {"frmHDDOperatingStresses"});
  add("hoop_and_longitudinal_stress", K::ProjectsPair, I::Projects, {"frmHoopLongitudinal"});
  add("impressed_anode", K::ProjectsPair, I::Projects, {"frmImpressedAnode"});
  add("max_pipe_span", K::ProjectsPair, I::Projects, {"frmMaxPipeSpan"});
  add("multiple_vertical_anodes", K::ProjectsPair, I::Projects, {"frmMultipleVerticalAnode"});
  add("ohms_law", K::ProjectsPair, I::Projects, {"frmOhmsLaw"});
  add("pipe_hdd", K::ProjectsPair, I::Projects, {"frmHDD"});
  add("rezizuzi_hydrotesting", K::ProjectsPair, I::Projects, {"frmRezizuziHydrotesting"});
  add("power_consumption", K::ProjectsPair, I::Projects, {"frmPowerConsumption"});
  add("purging", K::ProjectsPair, I::Projects, {"frmPurgingCalculations"});
  add("rate_of_electrical_current", K::ProjectsPair, I::Projects, {"frmRateOfElectricalCurrent"});
  add("required_number_of_anodes", K::ProjectsPair, I::Projects, {"frmReqNrAnodes"});
  add("resistance_and_resistivity", K::ProjectsPair, I::Projects, {"frmRelationshipRR"});
  add("rudenberg", K::ProjectsPair, I::Projects, {"frmRudenberg"});
  add("single_horizontal_anode", K::ProjectsPair, I::Projects, {"frmSingleHorizontalAnode"});
  add("single_vertical_anode", K::ProjectsPair, I::Projects, {"frmSingleVerticalAnode"});
  add("test_pressure_drop", K::ProjectsPair, I::Projects, {"frmTestPDrop"});
  add("thermal_expansion", K::ProjectsPair, I::Projects, {"frmLinearTExpansion"});
  add("wall_thickness_pe", K::ProjectsPair, I::Projects, {"frmWallThicknessPE"});
  add("weight_of_magnesium_anode", K::ProjectsPair, I::Projects, {"frmEstimatedLife"});
  // Reports file of the unit system, index projects_liquid.
  add("affinity_laws_diameter", K::ReportsPair, I::ProjectsLiquid, {"frmAffinityLawsDiameter"});
  add("affinity_laws_diameter_speed", K::ReportsPair, I::ProjectsLiquid, {"frmAffinityLawsDiameterSpeed"});
  add("affinity_laws_speed", K::ReportsPair, I::ProjectsLiquid, {"frmAffinityLawsSpeed"});
  add("piston_rod_load", K::ReportsPair, I::ProjectsLiquid, {"frmPistonRodLoad"});
  add("pump_horsepower", K::ReportsPair, I::ProjectsLiquid, {"frmPumpHorsepower"});
  add("pump_specific_speed", K::ReportsPair, I::ProjectsLiquid, {"frmPumpSpecificSpeed"});
  add("pump_station_diameter", K::ReportsPair, I::ProjectsLiquid, {"frmPumpStationDiameter"});
  add("pump_station_velocity", K::ReportsPair, I::ProjectsLiquid, {"frmPumpStationVelocity"});
  add("pump_temperature_rise", K::ReportsPair, I::ProjectsLiquid, {"frmPumpTemperatureRise"});
  add("reactive_force", K::ReportsPair, I::ProjectsLiquid, {"frmReactiveForce"});
  add("restrained_liquid_rezizuzi", K::ReportsPair, I::ProjectsLiquid, {"frmRestrainedLiquidRezizuzi"});
  add("rp_acceleration_head", K::ReportsPair, I::ProjectsLiquid, {"frmRPAccelerationHead"});
  add("rp_displacement", K::ReportsPair, I::ProjectsLiquid, {"frmRPDisplacement"});
  add("suction_specific_speed", K::ReportsPair, I::ProjectsLiquid, {"frmSuctionSpecificSpeed"});
  add("unrestrained_liquid_rezizuzi", K::ReportsPair, I::ProjectsLiquid, {"frmUnrestrainedLiquidRezizuzi"});
  // Reports file of the unit system, index projects.
  add("api_1104", K::ReportsPair, I::Projects, {"frmAPI_1104"});
  add("buoyancy_and_concrete_weights", K::ReportsPair, I::Projects, {"frmBuoyancyAndConcreteWeights"});
  add("cp_attenuation", K::ReportsPair, I::Projects, {"frmCPAttenuation"});
  add("gptc_appendix_g_192_15", K::ReportsPair, I::Projects, {"frmGPTC_Appendix_G_192_15"});
  add("hdd_atl", K::ReportsPair, I::Projects, {"frmATL_PE_GasPipe"});
  add("hdd_pe_collapse", K::ReportsPair, I::Projects, {"frmPE_Collapse"});
  add("hdd_pe_pipe_pull_force", K::ReportsPair, I::Projects, {"frmPE_PullForce"});
  add("pe_aahsto_no_pavement", K::ReportsPair, I::Projects, {"frmLiveLoad_H20_NoPavement"});
  add("pe_aahsto_thick_pavement", K::ReportsPair, I::Projects, {"frmLiveLoad_H20_ThickPavement"});
  add("pe_aircraft_load", K::ReportsPair, I::Projects, {"frmLiveLoad_AircraftLoading"});
  add("pe_e80_railroad", K::ReportsPair, I::Projects, {"frmLiveLoad_E80_Railroad"});
  add("pe_multiple_wheel_not_over_pipe", K::ReportsPair, I::Projects, {"frmLiveLoad_MultipleWheelNotOverPipe"});
  add("pe_multiple_wheel_over_pipe", K::ReportsPair, I::Projects, {"frmLiveLoad_MultipleWheelOverPipe"});
  add("pe_single_wheel", K::ReportsPair, I::Projects, {"frmLiveLoad_SingleWheel"});
  add("pe_static_load_not_over_pipe", K::ReportsPair, I::Projects, {"frmDistributedStaticLoad_NotOverPipe"});
  add("pe_static_load_over_pipe", K::ReportsPair, I::Projects, {"frmDistributedStaticLoad_OverPipe"});
  add("pe_timoshenko_equation", K::ReportsPair, I::Projects, {"frmLiveLoad_TimoshenkoEquation"});
  add("surface_impact_load", K::ReportsPair, I::Projects, {"frmSurfaceImpactLoad"});
  // Projects.db whatever the unit system, index projects_liquid.
  add("flume_design", K::EnglishProjects, I::ProjectsLiquid, {"frmFlumeDesign"});
  add("move_pipe", K::EnglishProjects, I::ProjectsLiquid, {"frmMovePipe"});
  add("pack_in_rezizuzi", K::EnglishProjects, I::ProjectsLiquid, {"frmPackInRezizuzi"});
  add("test_time", K::EnglishProjects, I::ProjectsLiquid, {"frmTestTime"});
  add("thrust_at_blowoff", K::EnglishProjects, I::ProjectsLiquid, {"frmThrustAtBlowOff"});
  // Reports.db whatever the unit system, index projects_liquid.
  add("accidental_release_liquid", K::EnglishReports, I::ProjectsLiquid, {"frmAccidentalRelease"});
  return t;
}

const QHash<QString, const CalculationTable*>& windowIndex() {
  static const QHash<QString, const CalculationTable*> index = [] {
    QHash<QString, const CalculationTable*> h;
    for (const CalculationTable& t : calculationTables())
      for (const QString& w : t.windows) h.insert(w, &t);
    return h;
  }();
  return index;
}

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Table names come from the program's own list and column names from the
// calculations' descriptions; both are checked and quoted all the same.
bool isIdentifier(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(name).hasMatch();
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QVariant nameValue(const QString& name) {
  return name.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(name);
}

// The tables an operation on a calculation table uses: the table and its
// index table, which a failure names where the file lacks one, each with
// the columns of it that the operation's statement names.
QList<TableUse> tablesOf(const CalculationTable& t, const QStringList& tableColumns = {},
                         const QStringList& indexColumns = {}) {
  return {{t.table, tableColumns}, {indexTableName(t.index), indexColumns}};
}

// The name column of every calculation table.
const QString kNameColumn = QStringLiteral("project_name_form");

// A row of a calculation table holding a name: its rowid and the name as
// it stands in the row.
struct NamedRow {
  qint64 rowId;
  QString name;
};

// The rows of a calculation table holding the name, in table order; false
// (with the reason) when the table cannot be read.
bool rowsOfName(Database& db, const CalculationTable& t, const QString& name, QList<NamedRow>* rows, QString* error) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT rowid, project_name_form FROM %1 ORDER BY rowid").arg(quoted(t.table)));
  if (!q.isActive()) {
    setError(error, storeFailure(db, tablesOf(t, {kNameColumn})));
    return false;
  }
  while (q.next())
    if (!q.value(1).isNull() && sameProjectName(q.value(1).toString(), name))
      rows->append({q.value(0).toLongLong(), q.value(1).toString()});
  return true;
}

// Runs one statement of a transaction on the tables of `uses`; false with
// the reason as the user is told it.
bool run(Database& db, const QList<TableUse>& uses, const QString& sql, const QVariantList& values, QString* error,
         int* changed = nullptr, qint64* insertedRowId = nullptr) {
  QSqlQuery q = db.exec(sql, values);
  if (!q.isActive()) {
    setError(error, storeFailure(db, uses));
    return false;
  }
  if (changed) *changed = q.numRowsAffected();
  if (insertedRowId) *insertedRowId = q.lastInsertId().toLongLong();
  return true;
}

// Whether the index table of `t` holds a row of the name for the table,
// whichever of the table's windows wrote it.
bool indexed(Database& db, const CalculationTable& t, const QString& name, bool* found, QString* error) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT project_name FROM %1 WHERE table_name = ?").arg(indexTableName(t.index)),
                        {t.table});
  if (!q.isActive()) {
    setError(error, storeFailure(db, tablesOf(t, {}, indexColumns())));
    return false;
  }
  *found = false;
  while (!*found && q.next()) *found = !q.value(0).isNull() && sameProjectName(q.value(0).toString(), name);
  return true;
}

// The table of what the windows showed at Save, one row per calculation
// row (shown_texts in data/store/index_tables.sql).
const QString kShownTexts = QStringLiteral("shown_texts");
const QString kRowDigest = QStringLiteral("row_digest");
const QStringList kShownTextsColumns{QStringLiteral("table_name"), QStringLiteral("row_id"),
                                     QStringLiteral("project_name"), QStringLiteral("texts"), kRowDigest};

bool hasShownTexts(Database& db, const CalculationTable& t, bool* has, QString* error) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {kShownTexts});
  if (!q.isActive()) {
    setError(error, storeFailure(db, tablesOf(t)));
    return false;
  }
  *has = q.next();
  return true;
}

// A digest of a calculation row exactly as the file holds it: every column
// by name, with the kind of value SQLite keeps (a Null, an integer, a real,
// a text, a blob) and the value itself, in the table's order.  Texts kept
// for a row count only while the row's digest is the one kept with them: a
// row that an earlier build or another program changed since reopens as a
// row without them.
QString rowDigest(const QSqlRecord& row) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  auto add = [&hash](char kind, const QByteArray& bytes) {
    hash.addData(QByteArray(1, kind));
    hash.addData(QByteArray::number(bytes.size()) + ':');
    hash.addData(bytes);
  };
  for (int i = 0; i < row.count(); ++i) {
    add('c', row.fieldName(i).toUtf8());
    const QVariant v = row.value(i);
    if (v.isNull()) {
      add('N', {});
      continue;
    }
    switch (v.typeId()) {
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::UInt:
      case QMetaType::ULongLong: add('I', QByteArray::number(v.toLongLong())); break;
      case QMetaType::Double: {
        // The shortest text that reads back as exactly this double.
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        add('R', QByteArray(buf, static_cast<int>(r.ptr - buf)));
        break;
      }
      case QMetaType::QByteArray: add('B', v.toByteArray()); break;
      default: add('T', v.toString().toUtf8()); break;
    }
  }
  return QString::fromLatin1(hash.result().toHex());
}

// The digest of the row of `t` at `rowId`, read back inside the Save's
// transaction, so that it is taken from what the file holds.
bool digestOfRow(Database& db, const CalculationTable& t, qint64 rowId, QString* digest, QString* error) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(t.table)), {rowId});
  if (!q.isActive() || !q.next()) {
    setError(error, storeFailure(db, tablesOf(t)));
    return false;
  }
  *digest = rowDigest(q.record());
  return true;
}

// Replaces what a calculation row showed at Save: whatever it had goes, and
// `texts` (if any) is kept for it with the row's digest, in one statement.
// A file of an earlier build that lacks the table gains it here, from the
// SQL that makes it in a new file; one whose table lacks the digest's column
// gains the column.
bool keepShownTexts(Database& db, const CalculationTable& t, qint64 rowId, const QString& name, const QString& texts,
                    QString* error) {
  QString digest;
  if (!texts.isEmpty() && !digestOfRow(db, t, rowId, &digest, error)) return false;
  const QString sql = texts.isEmpty()
                          ? QStringLiteral("DELETE FROM shown_texts WHERE table_name = ? AND row_id = ?")
                          : QStringLiteral("INSERT OR REPLACE INTO shown_texts (table_name, row_id, project_name, "
                                           "texts, row_digest) VALUES (?, ?, ?, ?, ?)");
  const QVariantList values = texts.isEmpty() ? QVariantList{t.table, rowId}
                                              : QVariantList{t.table, rowId, nameValue(name), texts, digest};
  if (db.exec(sql, values).isActive()) return true;
  const QList<TableUse> uses{{kShownTexts, kShownTextsColumns}};
  const QString why = storeFailure(db, uses);
  bool has = false;
  if (!hasShownTexts(db, t, &has, error)) return false;
  if (has) {
    // The table as the build that first kept texts made it, without the
    // digest's column: it gains it, and its texts of then (with no digest)
    // count for no row.
    if (texts.isEmpty() || columnsOf(db, kShownTexts).contains(kRowDigest)) {
      setError(error, why);
      return false;
    }
    return run(db, uses, QStringLiteral("ALTER TABLE shown_texts ADD COLUMN row_digest TEXT"), {}, error) &&
           run(db, uses, sql, values, error);
  }
  if (texts.isEmpty()) return true;
  for (const StoreFileTables& file : storeFileTables())
    for (const StoreTable& table : file.tables)
      if (table.name == kShownTexts) {
        for (const QString& statement : statementsOf(table))
          if (!run(db, tablesOf(t), statement, {}, error)) return false;
        return run(db, uses, sql, values, error);
      }
  return true;  // a build without the table's SQL keeps no texts
}

// Adds the index row of a name saved by the window `formId`.
bool addIndexRow(Database& db, const CalculationTable& t, const QString& name, const QString& formId, QString* error) {
  return run(db, tablesOf(t, {}, indexColumns()),
             QStringLiteral("INSERT INTO %1 (project_name, table_name, form_id) VALUES (?, ?, ?)")
                 .arg(indexTableName(t.index)),
             {nameValue(name), t.table, formId}, error);
}

}  // namespace

const QList<CalculationTable>& calculationTables() {
  static const QList<CalculationTable> tables = buildTables();
  return tables;
}

const CalculationTable* tableOfWindow(const QString& formId) { return windowIndex().value(formId, nullptr); }

const CalculationTable* tableNamed(const QString& name) {
  for (const CalculationTable& t : calculationTables())
    if (t.table == name) return &t;
  return nullptr;
}

QString storeFile(StoreKind kind) {
  switch (kind) {
    case StoreKind::ProjectsPair:
      return databasePath(isMetric() ? QStringLiteral("MProjects") : QStringLiteral("Projects"));
    case StoreKind::ReportsPair:
      return databasePath(isMetric() ? QStringLiteral("MReports") : QStringLiteral("Reports"));
    case StoreKind::EnglishProjects: return databasePath(QStringLiteral("Projects"));
    case StoreKind::EnglishReports: return databasePath(QStringLiteral("Reports"));
  }
  return {};
}

QString indexTableName(IndexTable t) {
  return t == IndexTable::Projects ? QStringLiteral("projects") : QStringLiteral("projects_liquid");
}

bool sameProjectName(const QString& a, const QString& b) {
  if (a.isNull() || b.isNull()) return false;
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

SaveOutcome saveProject(const QString& formId, const QString& projectName, const QList<Column>& columns,
                        const std::function<bool()>& confirmOverwrite, QString* error, const QString& shownTexts) {
  const CalculationTable* t = tableOfWindow(formId);
  if (!t) {
    setError(error, QStringLiteral("the window %1 saves no project").arg(formId));
    return SaveOutcome::Failed;
  }
  QStringList columnNames;  // as the statements name them, for a failure's words
  for (const Column& c : columns) {
    if (!isIdentifier(c.name) || c.name == kNameColumn) {
      setError(error, QStringLiteral("not a column of a calculation: %1").arg(c.name));
      return SaveOutcome::Failed;
    }
    columnNames << c.name;
  }
  Database db(storeFile(t->store), Database::ReadWrite);
  if (!db.ok()) {
    setError(error, storeFailure(db, tablesOf(*t)));
    return SaveOutcome::Failed;
  }

  // The duplicate test and the write are one write-locking transaction:
  // another copy of the program saving the same name at the same moment
  // waits, and then finds this save's row, or this save finds its row.  A
  // name found ends the transaction before the question, so that no lock is
  // held while the user answers; a Yes looks for the row again in a new
  // transaction and writes there (a row that another copy deleted
  // meanwhile is saved afresh).
  bool confirmed = false;
  for (;;) {
    if (!db.transaction()) {
      setError(error, storeFailure(db, tablesOf(*t)));
      return SaveOutcome::Failed;
    }
    QList<NamedRow> same;
    if (!rowsOfName(db, *t, projectName, &same, error)) {
      db.rollback();
      return SaveOutcome::Failed;
    }
    if (!same.isEmpty() && !confirmed) {
      db.rollback();
      if (!confirmOverwrite || !confirmOverwrite()) return SaveOutcome::Declined;
      confirmed = true;
      continue;
    }

    bool ok = true;
    if (!same.isEmpty()) {
      // Over the first row of the name: every column but the name.
      QStringList sets;
      QVariantList values;
      for (const Column& c : columns) {
        sets << quoted(c.name) + QStringLiteral(" = ?");
        values << c.value;
      }
      values << same.first().rowId;
      const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?");
      if (!columns.isEmpty())
        ok = run(db, tablesOf(*t, columnNames), sql.arg(quoted(t->table), sets.join(QStringLiteral(", "))), values, error);
      // A row whose index row is gone (a file changed outside the program)
      // is saved over, and listed again: its index row is written with it.
      bool listed = true;
      if (ok) ok = indexed(db, *t, same.first().name, &listed, error);
      if (ok && !listed) ok = addIndexRow(db, *t, same.first().name, formId, error);
      if (ok) ok = keepShownTexts(db, *t, same.first().rowId, same.first().name, shownTexts, error);
    } else {
      // A new project: the index row and the calculation row together.
      ok = addIndexRow(db, *t, projectName, formId, error);
      if (ok) {
        QStringList names{kNameColumn};
        QStringList marks{QStringLiteral("?")};
        QVariantList values{nameValue(projectName)};
        for (const Column& c : columns) {
          names << quoted(c.name);
          marks << QStringLiteral("?");
          values << c.value;
        }
        qint64 rowId = 0;
        ok = run(db, tablesOf(*t, QStringList{kNameColumn} + columnNames),
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(t->table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values, error, nullptr, &rowId);
        // A rowid that a row deleted by another program left behind may
        // still have texts: they go, whether or not this Save keeps any.
        if (ok) ok = keepShownTexts(db, *t, rowId, projectName, shownTexts, error);
      }
    }
    if (ok && !db.commit()) {
      setError(error, storeFailure(db, tablesOf(*t)));
      ok = false;
    }
    if (!ok) {
      db.rollback();
      return SaveOutcome::Failed;
    }
    return same.isEmpty() ? SaveOutcome::Added : SaveOutcome::Overwritten;
  }
}

QList<QSqlRecord> calculationRows(const QString& formId, const QString& projectName, QString* error) {
  QList<QSqlRecord> rows;
  for (const SavedRow& r : savedRows(formId, projectName, error)) rows << r.row;
  return rows;
}

QList<SavedRow> savedRows(const QString& formId, const QString& projectName, QString* error) {
  QList<SavedRow> rows;
  const CalculationTable* t = tableOfWindow(formId);
  if (!t) {
    setError(error, QStringLiteral("the window %1 saves no project").arg(formId));
    return rows;
  }
  Database db(storeFile(t->store), Database::ReadOnly);
  // The rowid comes under a name no column of a calculation has, and leaves
  // the record before it is handed on.
  const QString rowIdField = QStringLiteral("quarvel_row_id");
  QSqlQuery q =
      db.exec(QStringLiteral("SELECT rowid AS %1, * FROM %2 ORDER BY rowid").arg(rowIdField, quoted(t->table)));
  if (!q.isActive()) {
    setError(error, storeFailure(db, {{t->table, {kNameColumn}}}));
    return rows;
  }
  // A table of another version without the name column holds no row of
  // any name this version can find.
  if (q.record().indexOf(kNameColumn) < 0) {
    setError(error, anotherVersionFailure(db, t->table, kNameColumn));
    return rows;
  }
  QList<qint64> rowIds;
  while (q.next()) {
    QSqlRecord r = q.record();
    const QVariant name = r.value(QStringLiteral("project_name_form"));
    if (name.isNull() || !sameProjectName(name.toString(), projectName)) continue;
    rowIds << r.value(rowIdField).toLongLong();
    r.remove(r.indexOf(rowIdField));
    rows << SavedRow{r, {}};
  }
  // The texts of those rows, where the file keeps them and each was kept
  // for the row exactly as it stands: of that name (not for a row another
  // program deleted) and with the row's digest (not changed since by an
  // earlier build or another program).  A file without the table (an
  // earlier build's, read-only) has none, nor one whose table has no
  // digests.
  if (rows.isEmpty()) return rows;
  QSqlQuery texts = db.exec(
      QStringLiteral("SELECT row_id, project_name, texts, row_digest FROM shown_texts WHERE table_name = ?"),
      {t->table});
  while (texts.isActive() && texts.next()) {
    const int i = rowIds.indexOf(texts.value(0).toLongLong());
    if (i >= 0 && texts.value(1).toString() == rows[i].row.value(QStringLiteral("project_name_form")).toString() &&
        !texts.value(3).isNull() && texts.value(3).toString() == rowDigest(rows[i].row))
      rows[i].shownTexts = texts.value(2).toString();
  }
  return rows;
}

QList<IndexEntry> listProjects(QString* error) {
  QList<IndexEntry> entries;
  // A file that could not be read once is not read again for its other
  // index table: one wait for a file that another program holds, then one
  // reason.
  QSet<QString> unreadable;
  // Reads one index table of one file; `keep` says which rows are listed.
  auto read = [&entries, &unreadable, error](const QString& path, IndexTable index,
                                             const std::function<bool(const QString& table)>& keep) {
    if (unreadable.contains(path)) return;
    Database db(path, Database::ReadOnly);
    QSqlQuery q = db.exec(QStringLiteral("SELECT rowid, project_name, table_name, form_id FROM %1 ORDER BY rowid")
                              .arg(indexTableName(index)));
    if (!q.isActive()) {
      unreadable.insert(path);
      if (error && error->isEmpty()) *error = storeFailure(db, {{indexTableName(index), indexColumns()}});
      return;
    }
    while (q.next()) {
      IndexEntry e{
          path, index, q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
      if (!keep || keep(e.tableName)) entries << e;
    }
  };
  const QString projects = storeFile(StoreKind::ProjectsPair);
  const QString reports = storeFile(StoreKind::ReportsPair);
  for (const QString& file : {projects, reports}) {
    read(file, IndexTable::Projects, {});
    read(file, IndexTable::ProjectsLiquid, {});
  }
  if (isMetric()) {
    // The windows that always save into an English file are listed from it.
    for (StoreKind kind : {StoreKind::EnglishProjects, StoreKind::EnglishReports}) {
      for (IndexTable index : {IndexTable::Projects, IndexTable::ProjectsLiquid}) {
        read(storeFile(kind), index, [kind, index](const QString& table) {
          const CalculationTable* t = tableNamed(table);
          return t && t->store == kind && t->index == index;
        });
      }
    }
  }
  return entries;
}

bool deleteProject(const IndexEntry& entry, QString* error) {
  const CalculationTable* t = tableNamed(entry.tableName);
  if (!t) {
    setError(error, QStringLiteral("\"%1\" is not a calculation table of the program").arg(entry.tableName));
    return false;
  }
  // The index table of the entry and the calculation table it names.
  const QList<TableUse> tables{{indexTableName(entry.index), indexColumns()}, {t->table}};
  Database db(entry.file, Database::ReadWrite);
  if (!db.ok()) {
    setError(error, storeFailure(db, tables));
    return false;
  }
  // The checks and the deletion are one write-locking transaction: the
  // index row is still there, and the rows of its name are those that stand
  // when they are deleted.
  if (!db.transaction()) {
    setError(error, storeFailure(db, tables));
    return false;
  }
  int removed = 0;
  const QString sql =
      QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND project_name IS ? AND table_name IS ? AND form_id IS ?");
  bool ok = run(db, tables, sql.arg(indexTableName(entry.index)),
                {entry.rowId, nameValue(entry.projectName), entry.tableName, nameValue(entry.formId)}, error, &removed);
  if (ok && removed > 0) {
    QList<NamedRow> rows;
    ok = rowsOfName(db, *t, entry.projectName, &rows, error);
    for (const NamedRow& row : std::as_const(rows)) {
      if (!ok) break;
      ok = run(db, tablesOf(*t), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(t->table)), {row.rowId},
               error);
      if (ok) ok = keepShownTexts(db, *t, row.rowId, row.name, QString(), error);
    }
  }
  if (ok && !db.commit()) {
    setError(error, storeFailure(db, tables));
    ok = false;
  }
  if (!ok) db.rollback();
  return ok;
}

}  // namespace quarvel::store
