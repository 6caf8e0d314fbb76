#pragma once
// The data-bound windows of the reference database: each keeps a
// connection of its own to Quarvel.db while it is open and binds grids and
// boxes to tables through data sources.  A data source holds the current
// row; a change typed into a bound box is written to its row when another
// row becomes current (or when the window writes it), as bound fields are.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <memory>

#include "common/database.hpp"

class QDataWidgetMapper;
class QLabel;
class QTableView;
class QToolButton;

namespace quarvel::refdata {

// One table in a window's connection.  Rows are told apart by their rowid
// (a hidden last column), so that two rows with equal values stay two
// rows.  A text typed for a numeric column is read with the locale's
// number reader, an empty text is stored as Null, and a text that is no
// number is refused through dataError().
class BoundTable : public QSqlTableModel {
  Q_OBJECT
 public:
  BoundTable(QObject* parent, const QSqlDatabase& db, const QString& table, bool readOnly);

  int keyColumn() const { return static_cast<int>(columns_.count()); }
  qint64 keyOf(int row) const;
  int rowOfKey(qint64 key) const;
  // The rowid of the row written last by this model (updated or added).
  qint64 lastWrittenKey() const { return lastKey_; }
  // Fetches every row, so that rowCount() is the table's.
  void fetchAll();

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 Q_SIGNALS:
  void dataError(const QString& description);

 protected:
  QString selectStatement() const override;
  bool updateRowInTable(int row, const QSqlRecord& values) override;
  bool insertRowIntoTable(const QSqlRecord& values) override;
  bool deleteRowFromTable(int row) override;

 private:
  QString quoted(const QString& name) const;
  bool runWrite(const QString& sql, const QVariantList& values);

  QSqlRecord columns_;
  bool readOnly_;
  qint64 lastKey_ = -1;
};

// The data source of a window on one table: the current row, the boxes
// bound to it and the moves between rows.
class DataSource : public QObject {
  Q_OBJECT
 public:
  DataSource(QObject* parent, const QSqlDatabase& db, const QString& table, bool readOnly, const QString& name);

  BoundTable* model() const { return model_; }
  int column(const QString& name) const;

  // An editable box, its text written back to the row (property: the
  // widget's user property unless named).
  void bind(QWidget* widget, const QString& column, const QByteArray& property = {});
  // A widget that only shows the column of the current row.
  void show(QWidget* widget, const QString& column, const QByteArray& property = "text");

  int currentRow() const { return current_; }
  int rowCount() const;
  bool isAdding() const { return adding_; }

  // Makes a row current, writing the pending edits of the row left; false
  // (the row kept) when they cannot be written.
  bool moveTo(int row);
  void moveFirst() { moveTo(0); }
  void movePrevious() { moveTo(current_ - 1); }
  void moveNext() { moveTo(current_ + 1); }
  void moveLast() { moveTo(rowCount() - 1); }
  // Writes the pending edits, then starts a new empty row at the end.
  bool addNew();
  // Writes the bound boxes into the current row and the row into the
  // table; the row written stays (or, when new, becomes) current.  False,
  // with nothing written, when a value is refused or the table refuses
  // the row.
  bool writePending();
  // Deletes the current row (a new row not yet written is dropped); the
  // next row becomes current, past the end the last one.
  bool removeCurrent();
  // Reads the table afresh, dropping pending edits; the first row current.
  void refresh();
  // Drops the pending edits and a new row not yet written.
  void abandon();

 Q_SIGNALS:
  void repositioned(int row);
  void dataError(const QString& description);

 private:
  void setCurrent(int row);

  BoundTable* model_;
  QDataWidgetMapper* edit_;
  QDataWidgetMapper* shown_;
  QList<QPair<QWidget*, QByteArray>> widgets_;
  int current_ = -1;
  bool adding_ = false;
  bool refused_ = false;
};

// The record navigator of a data source: first, previous, next and last,
// around its caption.  Its buttons are named after it ("Data1First", ...).
class RecordNavigator : public QWidget {
 public:
  RecordNavigator(QWidget* parent, DataSource* source, const QString& name, const QString& caption);
  void setCaption(const QString& caption);

 private:
  QLabel* caption_;
};

// Shows values as the database stores them: numbers in their shortest
// exact form, without digit grouping.
//
// A grid measures every cell of a column to fit it to its widest one, each
// time a window of the reference tables opens; those tables repeat their
// texts over hundreds of rows and across windows, so the size a plain text
// cell needs (no icon or check box) is worked out once per text and
// remembered for every grid that lays its cells out alike (font,
// alignment, the width a wrapped text has, style).
class StoredValueDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A grid over a data source showing the given columns in that order,
// headed as given (no header line when `headers` is empty), with record
// selectors; choosing a row in it makes that row current.
QTableView* makeGrid(QWidget* parent, const QString& name, DataSource* source, const QStringList& columns,
                     const QStringList& headers, bool editable);

// A window with its own connection to the reference database, held from
// its load to its close; its data sources close before the connection.
class BoundWindow : public QWidget {
 public:
  ~BoundWindow() override;

 protected:
  explicit BoundWindow(bool readOnly);
  DataSource* addSource(const QString& table, const QString& name);
  QSqlDatabase& connection() { return db_->connection(); }
  // Left and top edges in twips, as the window is shown the first time.
  void placeAt(int leftTwips, int topTwips);
  // The client size in twips.
  void setClientSize(int widthTwips, int heightTwips);
  // The window opens at its client size, larger where its controls need
  // more room than that to show without scrolling.
  QSize sizeHint() const override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Database> db_;
  bool readOnly_;
  QList<DataSource*> sources_;
  QSize clientSize_{600, 400};
  int leftTwips_ = -1;
  int topTwips_ = -1;
  bool placed_ = false;
};

// Shows a refused value or a failed write the way a data source does.
void reportDataError(const QString& description);

constexpr int kTwipsPerPixel = 15;

}  // namespace quarvel::refdata
