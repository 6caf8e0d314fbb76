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

namespace quarvel {
class Database;
struct Failure;
}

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
// second finds the tables the first has added; a kill on the way leaves a
// file with none of them or all.  A file that lacks nothing is only read.
//
// Only a file that is this program's store gains tables: one with an index
// table of the program and, where this build gives the file one, its
// settings table `user_info`.  A file without any table (an empty file) is
// made anew and named in madeAnew.  A file that is no project file of the
// program is left byte for byte.
//
// The start needs only the files of `readAtStart` (by file name, e.g.
// "Projects.db"): only they are waited for while another program holds
// them, and only their troubles end the start: false, with the reason, when
// one of them cannot be read, is not this program's store, or is empty and
// cannot be made anew (a table it lacks where the folder is read-only does
// not end it).  Every other file that is missing, cannot be read, is held,
// cannot be written or is not the program's is left as it is, to be named
// by the operation that uses it (storeFailure).
bool addMissingTables(const QStringList& readAtStart, QStringList* madeAnew, Failure* error);

// The columns of an index table (projects, projects_liquid): the name, the
// calculation table and the window that saved it.
const QStringList& indexColumns();

// A table that an operation's statement uses, and the columns of it that
// the statement names.
struct TableUse {
  QString table;
  QStringList columns = {};
};

// Why a statement on a project file failed, as the user is told it, for the
// operation that uses the tables of `uses` (a calculation table, an index
// table): the file is not a project file of the program, is empty, lacks one
// of the tables (and whether a read-only folder or file or a full disk keeps
// it from being added), or holds one of another version, without a column
// that the statement names; otherwise Database::failure().
QString storeFailure(Database& db, const QList<TableUse>& uses);

// The columns of a table, in their order, as the connection's file holds it
// (none where the file has no such table).
QStringList columnsOf(Database& db, const QString& table);

// The words for a table of the file that another version of the program
// made, without a column this one reads or writes.
QString anotherVersionFailure(const Database& db, const QString& table, const QString& column);

}  // namespace quarvel::store
