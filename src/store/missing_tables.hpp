#pragma once
// Bringing the project files of an earlier build up to this build: a file
// that lacks a table of this build (a calculation table, an index table)
// gains it at start-up, made from the same SQL text that builds the files
// of a fresh installation, so that a Save in a window that is newer than
// the file finds its table.  Tables the file has already are left exactly
// as they are, rows and all, whatever their columns.
//
// The SQL text is built into the program with the list of the SQL files
// each project file is made of (cmake/ProgramData.cmake writes both).

#include <QString>
#include <QStringList>

namespace quarvel::store {

// The tables of each project file, by the file's name ("Projects.db"), in
// the order their SQL builds them.
struct StoreTable {
  QString name;
  QString sqlFile;  // the SQL file that makes it, below data/store
};
struct StoreFileTables {
  QString file;
  QList<StoreTable> tables;
};
const QList<StoreFileTables>& storeFileTables();
// The statements that make a table: its CREATE TABLE and the statements
// after it up to the next CREATE TABLE (its rows, its indexes).
QStringList statementsOf(const StoreTable& table);

// The statements of SQL text, each without its terminating semicolon and
// without the comments and blanks before it; a semicolon inside a quoted
// text, a quoted name or a comment ends nothing.
QStringList sqlStatements(const QString& text);

// Gives every project file of the program folder the tables it lacks, in
// one write-locking transaction per file that looks for them again under
// the lock, so that of two copies of the program starting at once the
// second finds the tables the first has added.  A file that lacks nothing
// is only read.  False at the first file that cannot be read or completed,
// with its reason as Database::failure() words it (a file that another
// program holds past the wait is named as in use); what the transaction
// of that file had added is undone.
bool addMissingTables(QString* error);

}  // namespace quarvel::store
