#pragma once
// The project store: the saved calculations of the program in the project
// files of the program folder (Projects.db and Reports.db for English,
// MProjects.db and MReports.db for Metric), their index tables `projects`
// and `projects_liquid`, and the program's own list of calculation tables
// with the file and index table each one uses.
//
// Every operation opens the one file it needs and closes it before it
// returns.  Project names always travel as bound parameters; table names
// come only from the program's own list, also when read back from an
// index row.  Project names compare without regard to letter case
// everywhere, and a save or a deletion is one transaction.

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace quarvel::store {

// Which file a calculation table lies in: a pair chosen by the unit system,
// or a fixed English file whatever the unit system.
enum class StoreKind { ProjectsPair, ReportsPair, EnglishProjects, EnglishReports };
enum class IndexTable { Projects, ProjectsLiquid };  // tables `projects`, `projects_liquid`

struct CalculationTable {
  QString table;
  StoreKind store;
  IndexTable index;
  QStringList windows;  // the windows that save into the table
};

// The program's own list: all 90 calculation tables and their 110 windows.
const QList<CalculationTable>& calculationTables();
// The table a window saves into; nullptr if the window saves nothing.
const CalculationTable* tableOfWindow(const QString& formId);
// The table of that exact name from the program's own list; nullptr otherwise.
const CalculationTable* tableNamed(const QString& name);

// Full path of the file of a kind for the current UnitSystem.
QString storeFile(StoreKind kind);
QString indexTableName(IndexTable t);  // "projects" / "projects_liquid"

// The store's comparison of project names: without regard to letter case.
// A null name (a Null in the file) equals nothing.
bool sameProjectName(const QString& a, const QString& b);

// One column of a calculation row after `project_name_form`; value is a
// QString, a double, or an int (list index, option flag).
struct Column {
  QString name;
  QVariant value;
};
enum class SaveOutcome { Added, Overwritten, Declined, Failed };

// The database half of saving: in the window's file, looks in its table
// for the project name; on a match asks confirmOverwrite() (true = Yes) and
// rewrites that row's columns, adding its index row where the index table
// has none of the name for the table (a file changed outside the program),
// so that the project is listed again; otherwise adds the index row
// (project_name, table_name, form_id) and the calculation row
// (project_name_form = name, then the columns in order).  The test and the write are one
// write-locking transaction, so that of two copies of the program saving
// one name at the same moment the second finds the first's row and asks;
// no lock is held while the question is asked.  `columns` are all columns
// after project_name_form: project_location, project_date, project_notes,
// then the calculation's own, by name.  Failed (with the reason in error as
// storeFailure words it: the file named, a file that another program holds
// as in use) leaves the file unchanged.
//
// `shownTexts` is what the window showed (the frame's own text, opaque
// here): it is kept for the row in the file's table `shown_texts`, in the
// same transaction, replacing what the row had, with a digest of the row
// as written; an empty one leaves the row with none.  A file of an earlier
// build without that table (or without its digest column) gains it there.
SaveOutcome saveProject(const QString& formId, const QString& projectName, const QList<Column>& columns,
                        const std::function<bool()>& confirmOverwrite, QString* error,
                        const QString& shownTexts = QString());

// Every row of the window's table whose project_name_form equals the name,
// in table order, from the file the window saves into for the current unit
// system (a window saving into a fixed English file reads that file).
// Empty, with the reason in error, when the file or table cannot be read.
QList<QSqlRecord> calculationRows(const QString& formId, const QString& projectName, QString* error);

// A calculation row with what the window showed when it was saved (empty:
// none is kept for it, as for a row of an earlier build or another program,
// or the row changed since those texts were kept).
struct SavedRow {
  QSqlRecord row;
  QString shownTexts;
};
// calculationRows, each row with its shown texts.
QList<SavedRow> savedRows(const QString& formId, const QString& projectName, QString* error);

// One index row of a project file, told apart from the others by its rowid.
struct IndexEntry {
  QString file;
  IndexTable index;
  qint64 rowId;
  QString projectName, tableName, formId;
};

// What Open Project and Delete Project list, in this order: every row of
// `projects` and `projects_liquid` of the Projects file, then of the
// Reports file, of the current unit system; under Metric then the rows of
// the windows that save into a fixed English file, from those files.
// A file that cannot be read adds nothing, is not read again for its other
// index table (so that a file another program holds is waited for once)
// and, when error is given, gives its reason.
QList<IndexEntry> listProjects(QString* error = nullptr);

// Deletes one entry, in one write-locking transaction that also holds the
// checks: its index row and the rows of its name in the calculation table
// it names, with their shown texts.  A table name that is not one of the program's own is refused
// (false, error) and nothing is deleted.  An entry whose index row is gone
// already deletes nothing and succeeds.
bool deleteProject(const IndexEntry& entry, QString* error);

}  // namespace quarvel::store
