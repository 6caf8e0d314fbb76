/*
 * Binds widgets and grids to database tables, one current row at a time. The table model selects
 * the table's columns with the rowid as key, keeps edits in its cache until they are submitted,
 * and writes, inserts and deletes by that key. The data source holds the current row, fills the
 * widgets through two mappers, and announces a new position with repositioned, which the grid
 * follows. Moving or adding first writes the pending row, and a refused value or failed write
 * stops the move. Rows are found again by key after a write, because submitting rereads the table.
 * The window holds the connection its sources use, so they must go before it.
 */
#include "refdata/bound_table.hpp"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QFont>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "common/database.hpp"
#include "common/recently_used.hpp"
#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/window_scroller.hpp"

namespace quarvel::refdata {

namespace {

// Column types whose typed text must read as a number before it is stored; text for a column of
// another type goes to the model as typed.
bool isNumeric(const QSqlField& f) {
  switch (f.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

bool isWhole(const QSqlField& f) {
  return isNumeric(f) && f.metaType().id() != QMetaType::Double && f.metaType().id() != QMetaType::Float;
}

}  // namespace

// ---------------------------------------------------------------------------

BoundTable::BoundTable(QObject* parent, const QSqlDatabase& db, const QString& table, bool readOnly)
    : QSqlTableModel(parent, db), readOnly_(readOnly) {
  // Edits wait in the model's cache until submitAll, so that DataSource can write a row as a whole
  // or drop it with revertAll.
  setEditStrategy(QSqlTableModel::OnManualSubmit);
  setTable(table);
  // Taken from the table itself, so the record has no row_key. selectStatement lists these columns
  // in this order, which lets one index serve both this record and the model.
  columns_ = database().record(table);
}

QString BoundTable::quoted(const QString& name) const {
  return database().driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

// Replaces the base class's statement, so a filter or sort set on the model has no effect here. A
// table T with columns A and B gives SELECT A, B, rowid AS row_key FROM T ORDER BY rowid, with the
// names quoted by the driver. The key comes after the table's own columns.
QString BoundTable::selectStatement() const {
  QStringList fields;
  for (int i = 0; i < columns_.count(); ++i) fields << quoted(columns_.fieldName(i));
  fields << QStringLiteral("rowid AS row_key");
  QString sql = QStringLiteral("SELECT %1 FROM %2")
                    .arg(fields.join(QStringLiteral(", ")),
                         database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName));
  return sql + QStringLiteral(" ORDER BY rowid");
}

// Reads the query's own value rather than the edit cache. A row outside the model or a null key
// gives -1, which rowOfKey in turn answers with -1, so a missing row can be passed along without a
// test.
qint64 BoundTable::keyOf(int row) const {
  if (row < 0 || row >= rowCount()) return -1;
  const QVariant v = QSqlQueryModel::data(index(row, keyColumn()));
  return v.isNull() ? -1 : v.toLongLong();
}

// A linear search over the rows fetched so far; call fetchAll first, or a row further down is not
// found.
int BoundTable::rowOfKey(qint64 key) const {
  if (key < 0) return -1;
  for (int r = 0; r < rowCount(); ++r)
    if (keyOf(r) == key) return r;
  return -1;
}

// Qt's SQL models fetch in batches when the driver does not report a result's size. Until the rest
// is fetched, rowCount gives the rows read so far and not the table's.
void BoundTable::fetchAll() {
  while (canFetchMore()) fetchMore();
}

Qt::ItemFlags BoundTable::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QSqlTableModel::flags(index);
  if (readOnly_ || index.column() >= keyColumn()) f &= ~Qt::ItemIsEditable;
  return f;
}

// A read-only table holds no edits, so a value is the query's own, read
// without the edit cache's mapping of rows (a grid that fits its columns
// reads every cell).
QVariant BoundTable::data(const QModelIndex& index, int role) const {
  if (!readOnly_ || (role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.model() != this)
    return QSqlTableModel::data(index, role);
  // The copy shares its result with the model's query, so seek moves the position in that same
  // result. A row that cannot be reached falls back to the base class.
  QSqlQuery q = query();
  if (!q.seek(index.row())) return QSqlTableModel::data(index, role);
  return q.value(index.column());
}

// Turns typed text into the column's type before it reaches the edit cache. Returning false leaves
// the cache as it was; a text that does not read as a fitting number also raises dataError, while
// a read-only table or the key column is refused silently.
bool BoundTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return QSqlTableModel::setData(index, value, role);
  if (readOnly_ || !index.isValid() || index.column() >= keyColumn()) return false;
  const QSqlField field = columns_.field(index.column());
  QVariant v = value;
  if (v.typeId() == QMetaType::QString) {
    const QString text = v.toString();
    if (text.isEmpty()) {
      // An emptied box stores a null of the column's type, in text columns as well, not an empty
      // string.
      v = QVariant(field.metaType());
    } else if (isNumeric(field)) {
      const NumberReading r = readNumberText(text.toStdString());
      const std::optional<double> n = r.value;
      // A whole-number column takes 12 but refuses 12.5: the cast gives 12, which differs from
      // 12.5. A floating column takes both.
      if (!n || (isWhole(field) && *n != static_cast<double>(static_cast<qint64>(*n)))) {
        // DataSource listens to this signal to set refused_, which is how writePending learns that
        // a box was turned down; it must be emitted before the return.
        Q_EMIT dataError(QStringLiteral("Data type conversion error.") + (r.otherNotation ? kDecimalPointTip : QString()));
        return false;
      }
      v = isWhole(field) ? QVariant(static_cast<qint64>(*n)) : QVariant(*n);
    }
  }
  // An unchanged value leaves the row as it is.
  const QVariant old = data(index, Qt::EditRole);
  if (old.isNull() && v.isNull()) return true;
  if (!old.isNull() && !v.isNull() && old == v) return true;
  return QSqlTableModel::setData(index, v, role);
}

// Binds the values to the statement's question marks in order. On failure the driver's error
// becomes the model's last error, which DataSource reports once submitAll returns false.
bool BoundTable::runWrite(const QString& sql, const QVariantList& values) {
  QSqlQuery q(database());
  if (!q.prepare(sql)) {
    setLastError(q.lastError());
    return false;
  }
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) {
    setLastError(q.lastError());
    return false;
  }
  return true;
}

// Called by submitAll for a changed row. Only the fields marked as generated, the changed ones,
// are set, and row_key is passed over because it is an alias of the query and no column of the
// table. A change to A in the row with key 7 gives UPDATE T SET A = ? WHERE rowid = ?, bound to
// the new value and then 7.
bool BoundTable::updateRowInTable(int row, const QSqlRecord& values) {
  QStringList sets;
  QVariantList binds;
  for (int i = 0; i < values.count(); ++i) {
    if (!values.isGenerated(i) || values.fieldName(i) == QLatin1String("row_key")) continue;
    sets << quoted(values.fieldName(i)) + QStringLiteral(" = ?");
    binds << values.value(i);
  }
  const qint64 key = keyOf(row);
  // With nothing to set, the row counts as written and lastKey_ keeps its earlier value.
  if (sets.isEmpty()) return true;
  binds << key;
  if (!runWrite(
          QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(tableName()), sets.join(QStringLiteral(", "))),
          binds))
    return false;
  lastKey_ = key;
  return true;
}

// Runs its own query instead of runWrite, since lastInsertId must be asked of the query that did
// the insert. The key it leaves in lastKey_ is how writePending finds the new row after the table
// is reread.
bool BoundTable::insertRowIntoTable(const QSqlRecord& values) {
  QStringList names;
  QStringList marks;
  QVariantList binds;
  for (int i = 0; i < values.count(); ++i) {
    if (!values.isGenerated(i) || values.fieldName(i) == QLatin1String("row_key")) continue;
    names << quoted(values.fieldName(i));
    marks << QStringLiteral("?");
    binds << values.value(i);
  }
  QSqlQuery q(database());
  // A new row in which nothing was entered names no columns, and SQLite takes no empty column
  // list, so the row is made from the table's defaults.
  const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(tableName()))
                                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(quoted(tableName()), names.join(QStringLiteral(", ")),
                                                 marks.join(QStringLiteral(", ")));
  if (!q.prepare(sql)) {
    setLastError(q.lastError());
    return false;
  }
  for (const QVariant& v : binds) q.addBindValue(v);
  if (!q.exec()) {
    setLastError(q.lastError());
    return false;
  }
  lastKey_ = q.lastInsertId().toLongLong();
  return true;
}

bool BoundTable::deleteRowFromTable(int row) {
  return runWrite(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(tableName())), {keyOf(row)});
}

// ---------------------------------------------------------------------------

DataSource::DataSource(QObject* parent, const QSqlDatabase& db, const QString& table, bool readOnly,
                       const QString& name)
    : QObject(parent) {
  setObjectName(name);
  model_ = new BoundTable(this, db, table, readOnly);
  model_->setObjectName(name);
  // Two mappers follow the same row: writePending submits the boxes of edit_ alone, while those of
  // shown_ are filled from the row and not read back.
  edit_ = new QDataWidgetMapper(this);
  edit_->setModel(model_);
  edit_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
  shown_ = new QDataWidgetMapper(this);
  shown_->setModel(model_);
  shown_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
  // The flag is set before the signal is passed on, within the submit that writePending started,
  // so writePending can test it as soon as submit returns.
  connect(model_, &BoundTable::dataError, this, [this](const QString& description) {
    refused_ = true;
    Q_EMIT dataError(description);
  });
  // Selects the rows and emits repositioned before anything outside can have connected to it;
  // makeGrid therefore asks for the current row itself.
  refresh();
}

int DataSource::column(const QString& name) const { return model_->fieldIndex(name); }

// Fetches the remaining rows first, so the count covers the whole result and its last row can be
// reached.
int DataSource::rowCount() const {
  model_->fetchAll();
  return model_->rowCount();
}

// Maps a box that is read back on writing. Without a property name the widget's user property is
// used, the text of a line edit for example.
void DataSource::bind(QWidget* widget, const QString& col, const QByteArray& property) {
  if (property.isEmpty())
    edit_->addMapping(widget, column(col));
  else
    edit_->addMapping(widget, column(col), property);
  // Keeps the property's name beside the widget, because setCurrent blanks the boxes itself when
  // there is no current row.
  widgets_ << qMakePair(widget,
                        property.isEmpty() ? QByteArray(widget->metaObject()->userProperty().name()) : property);
  // Shows the current row in the new box, but also refills those bound before; text typed and not
  // yet submitted is lost, so bind before editing starts.
  setCurrent(current_);
}

void DataSource::show(QWidget* widget, const QString& col, const QByteArray& property) {
  shown_->addMapping(widget, column(col), property);
  widgets_ << qMakePair(widget, property);
  setCurrent(current_);
}

// Makes a row current and refills the boxes from the model. A row outside the table, such as row 0
// of an empty one, becomes -1 and blanks the boxes. It writes nothing, so pending edits must be
// written or dropped beforehand.
void DataSource::setCurrent(int row) {
  const int count = rowCount();
  current_ = row >= 0 && row < count ? row : -1;
  if (current_ < 0) {
    for (const auto& [w, property] : widgets_) w->setProperty(property.constData(), QString());
  } else {
    edit_->setCurrentIndex(current_);
    shown_->setCurrentIndex(current_);
    edit_->revert();
    shown_->revert();
  }
  // Emitted even when the row is the same as before, and with -1 when there is none; listeners
  // have to cope with both.
  Q_EMIT repositioned(current_);
}

// Moves the boxes' texts into the model's cache and from there into the table. True means nothing
// is left to write; false means a value was refused or the database reported an error, and the
// edits stay in place for correction.
bool DataSource::writePending() {
  // With no current row the boxes are blank but the mapper may still point to an earlier row,
  // which submitting would overwrite with blanks.
  if (current_ < 0) return true;
  // A refused value keeps the whole row from being written; the boxes keep
  // what was typed, so that it can be put right.
  refused_ = false;
  edit_->submit();
  if (refused_) return false;
  if (!model_->isDirty()) {
    adding_ = false;
    return true;
  }
  // Both are noted before submitAll, which rereads the table and may renumber the rows. A row
  // being added has no key of its own yet, so after the write it is found by the key its INSERT
  // returned, and an existing row by the key it had.
  const bool wasAdding = adding_;
  const qint64 key = model_->keyOf(current_);
  if (!model_->submitAll()) {
    Q_EMIT dataError(errorText(model_->lastError()));
    return false;
  }
  adding_ = false;
  // The reread has fetched only its first batch, and rowOfKey searches no further than the fetched
  // rows.
  model_->fetchAll();
  setCurrent(wasAdding ? model_->rowOfKey(model_->lastWrittenKey()) : model_->rowOfKey(key));
  return true;
}

// Writes the pending row and then goes to the given one; false if that row does not exist or the
// write failed, in which case the current row stays.
bool DataSource::moveTo(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // The target is found again by its key once the pending row is written.
  const qint64 target = model_->keyOf(row);
  if (!writePending()) return false;
  const int r = model_->rowOfKey(target);
  // If the target is no longer there, the same row number is used, held to the last row: asking
  // for row 5 when five rows remain gives row 4.
  setCurrent(r >= 0 ? r : std::min(row, rowCount() - 1));
  return true;
}

// The pending row is written first, so that one new row at a time waits in the cache. The new one
// stands after the last stored row and exists in the model alone until writePending inserts it.
bool DataSource::addNew() {
  if (!writePending()) return false;
  const int r = rowCount();
  if (!model_->insertRow(r)) return false;
  adding_ = true;
  setCurrent(r);
  return true;
}

// Deletes the current row and moves to the one that followed it, or to the last row if none did.
bool DataSource::removeCurrent() {
  if (current_ < 0) return false;
  // A row still being added is not in the table yet: reverting drops it, and the last stored row
  // becomes current.
  if (adding_) {
    adding_ = false;
    model_->revertAll();
    setCurrent(rowCount() - 1);
    return true;
  }
  // Drops the row's own edits, so that the submit below carries nothing but the deletion.
  model_->revertAll();
  // Taken before the deletion shifts the rows. With keys 3, 5 and 9, deleting 5 finds 9 again at
  // row 1; deleting 9 gives -1 here, and the last remaining row, 1, is used.
  const qint64 next = model_->keyOf(current_ + 1);
  const int row = current_;
  if (!model_->removeRow(row) || !model_->submitAll()) {
    Q_EMIT dataError(errorText(model_->lastError()));
    // Takes the deletion mark off the row again, so that it can be shown and edited as before.
    model_->revertAll();
    setCurrent(row);
    return false;
  }
  model_->fetchAll();
  const int r = model_->rowOfKey(next);
  setCurrent(r >= 0 ? r : rowCount() - 1);
  return true;
}

// Drops edits not yet written, reads the table again and returns to the first row, or to none if
// the table is empty.
void DataSource::refresh() {
  adding_ = false;
  model_->revertAll();
  model_->select();
  model_->fetchAll();
  setCurrent(0);
}

// Drops the edits and refills the boxes with the stored values. A new row disappears with them:
// with ten stored rows it stood at row 10, and the smaller of 10 and 9 makes the last stored row
// current.
void DataSource::abandon() {
  const int row = current_;
  adding_ = false;
  model_->revertAll();
  setCurrent(std::min(row, rowCount() - 1));
}

// ---------------------------------------------------------------------------

RecordNavigator::RecordNavigator(QWidget* parent, DataSource* source, const QString& name, const QString& caption)
    : QWidget(parent) {
  setObjectName(name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The buttons are named after the navigator: one called Data1 has Data1First, Data1Previous,
  // Data1Next and Data1Last.
  auto button = [this, name, layout](const char* part, const QString& text) {
    auto* b = new QToolButton(this);
    b->setObjectName(name + QLatin1String(part));
    b->setText(text);
    b->setAutoRaise(false);
    layout->addWidget(b);
    return b;
  };
  QToolButton* first = button("First", QStringLiteral("|<"));
  QToolButton* previous = button("Previous", QStringLiteral("<"));
  caption_ = new QLabel(this);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setFrameShape(QFrame::Panel);
  caption_->setFrameShadow(QFrame::Sunken);
  layout->addWidget(caption_, 1);
  QToolButton* next = button("Next", QStringLiteral(">"));
  QToolButton* last = button("Last", QStringLiteral(">|"));
  // The buttons act on the source directly and the navigator keeps no position of its own; a grid
  // on the same source follows through repositioned.
  connect(first, &QToolButton::clicked, source, &DataSource::moveFirst);
  connect(previous, &QToolButton::clicked, source, &DataSource::movePrevious);
  connect(next, &QToolButton::clicked, source, &DataSource::moveNext);
  connect(last, &QToolButton::clicked, source, &DataSource::moveLast);
  setCaption(caption);
}

void RecordNavigator::setCaption(const QString& caption) {
  caption_->setText(caption);
  setWindowTitle(caption);
}

// ---------------------------------------------------------------------------

namespace {

// A stored figure in the fewest digits that give it back.  The tables hold
// the same figures row after row and each cell is measured and drawn: each
// figure's text is worked out once (by its bits, so that -0 and 0 stay apart).
QString shortestText(double value) {
  static QHash<quint64, QString> texts;
  // The shortest form that reads back to the same double: 0.1 gives 0.1, not its long binary
  // expansion.
  return remembered(texts, std::bit_cast<quint64>(value), 50000,
                    [value] { return QString::number(value, 'g', QLocale::FloatingPointShortest); });
}

}  // namespace

QString StoredValueDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  // Numbers in the program's own convention, whatever the desktop's locale.
  switch (value.typeId()) {
    // The base class would format by the view's locale, where a German one turns 1234.5 into
    // 1.234,5.
    case QMetaType::Double: return shortestText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    default: return QStyledItemDelegate::displayText(value, locale);
  }
}

namespace {

// What a text cell's size depends on besides its text.
struct CellLayout {
  QFont font;
  QStyleOptionViewItem::ViewItemFeatures features;
  Qt::Alignment displayAlignment;
  Qt::Alignment decorationAlignment;
  QStyleOptionViewItem::Position decorationPosition = QStyleOptionViewItem::Left;
  QSize decorationSize;
  Qt::TextElideMode textElideMode = Qt::ElideNone;
  QSize rectSize;
  QStyle::State state;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  // Compared by address, so sizes measured under one style object are not used for another.
  const QStyle* style = nullptr;
  // Compares all members, so anything else a size comes to depend on must be added as a member to
  // keep unlike cells apart.
  bool operator==(const CellLayout&) const = default;
};

// The sizes of the texts measured in each cell layout met lately (an
// empty cell has a layout of its own).
QHash<QString, QSize>& sizesIn(const CellLayout& layout) {
  // One static cache serves all delegates, so grids whose cells have equal layouts share their
  // measured sizes.
  static RecentlyUsed<CellLayout, QHash<QString, QSize>, 8> layouts;
  return layouts[layout];
}

}  // namespace

// Finds a cell's size by its layout and text, and lets the style measure it when that pair is new.
// Cells of a BoundTable are looked up before their style options are gathered; those of other
// models afterwards, since such a model may set a font or alignment for a cell.
QSize StoredValueDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.isValid()) return QStyledItemDelegate::sizeHint(option, index);
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  auto layoutOf = [style](const QStyleOptionViewItem& o) {
    return CellLayout{o.font,  o.features,           o.displayAlignment, o.decorationAlignment, o.decorationPosition,
                      o.decorationSize, o.textElideMode, o.rect.size(), o.state, o.direction, style};
  };
  constexpr qsizetype kMostRemembered = 50000;
  auto remember = [](QHash<QString, QSize>& known, const QString& text, QSize size) {
    // A full store is emptied as a whole before the next size goes in, which bounds its memory at
    // the cost of measuring again.
    if (known.size() >= kMostRemembered) known.clear();
    known.insert(text, size);
    return size;
  };
  // A stored table gives its cells their values alone (no size, font,
  // alignment, icon or check of their own), so the view's options and the
  // value's text settle a cell's size: a text met before is not laid out,
  // nor are the cell's options gathered, again.
  if (qobject_cast<const BoundTable*>(index.model())) {
    const QVariant value = index.data(Qt::DisplayRole);
    // The same test by which initStyleOption decides whether a cell has text, so the key built
    // here agrees with the options measured below.
    const bool shown = value.isValid() && !value.isNull();
    const QString text = shown ? displayText(value, option.locale) : QString();
    QStyleOptionViewItem::ViewItemFeatures features = option.features;
    // A null cell and one holding an empty text both have an empty string as key; this flag puts
    // them into separate layouts.
    if (shown) features |= QStyleOptionViewItem::HasDisplay;
    CellLayout layout = layoutOf(option);
    layout.features = features;
    QHash<QString, QSize>& known = sizesIn(layout);
    if (auto it = known.constFind(text); it != known.constEnd()) return *it;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    return remember(known, text, style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget));
  }
  // A size given by the model itself takes precedence over measuring.
  if (index.data(Qt::SizeHintRole).isValid()) return QStyledItemDelegate::sizeHint(option, index);
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // A cell with an icon or a check box is measured as it is.
  constexpr auto kOwnLayout = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  // The icon and the check state are not part of CellLayout, so a remembered size could belong to
  // another icon.
  if ((opt.features & kOwnLayout) || !opt.icon.isNull())
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
  QHash<QString, QSize>& known = sizesIn(layoutOf(opt));
  if (auto it = known.constFind(opt.text); it != known.constEnd()) return *it;
  return remember(known, opt.text, style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget));
}

// Builds a grid with the named columns in the given order and ties its current row to the
// source's. Names the table does not have are skipped.
QTableView* makeGrid(QWidget* parent, const QString& name, DataSource* source, const QStringList& columns,
                     const QStringList& headers, bool editable) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(name);
  BoundTable* model = source->model();
  // The headers are shown once the columns are set up: a shown header
  // measures every section again at each change of the model's columns.
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setModel(model);
  // The view does not take ownership of its delegate, so the grid is made its parent.
  grid->setItemDelegate(new StoredValueDelegate(grid));
  // Hides all columns first, row_key among them; the loop below brings back the named ones.
  for (int c = 0; c < model->columnCount(); ++c) grid->setColumnHidden(c, true);
  for (int i = 0; i < columns.size(); ++i) {
    const int c = model->fieldIndex(columns[i]);
    if (c < 0) continue;
    grid->setColumnHidden(c, false);
    // Changes the visual place alone; the model's column numbers stay. As i rises, a section moves
    // left to its place and those already placed before it do not shift.
    grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(c), i);
    // The header texts are stored in the model, so grids on the same source share them.
    if (i < headers.size()) model->setHeaderData(c, Qt::Horizontal, headers[i]);
  }
  grid->horizontalHeader()->setVisible(!headers.isEmpty());
  grid->verticalHeader()->setVisible(true);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  fitColumns(grid);

  // The grid's row and the data source's current row follow each other.
  auto following = std::make_shared<bool>(false);
  // Moves the grid to the source's row. The shared flag is set meanwhile, so that the grid's own
  // currentRowChanged does not call moveTo in return; it is held by shared pointer because both
  // connections outlive this function.
  auto follow = [grid, source, following](int row) {
    if (row < 0 || row >= source->model()->rowCount()) return;
    const QModelIndex cur = grid->currentIndex();
    if (cur.isValid() && cur.row() == row) return;
    *following = true;
    // Keeps the column the user was in; without a current cell it takes the leftmost one, whose
    // model number differs from 0 once sections have been moved.
    const int column = cur.isValid() ? cur.column() : grid->horizontalHeader()->logicalIndex(0);
    grid->setCurrentIndex(source->model()->index(row, column));
    grid->selectRow(row);
    *following = false;
  };
  QObject::connect(source, &DataSource::repositioned, grid, follow);
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, source,
                   [source, following](const QModelIndex& current) {
                     // Passes over changes that came from the source itself and rows the source
                     // already stands on, so neither leads to a write.
                     if (*following || !current.isValid() || current.row() == source->currentRow()) return;
                     // A row whose edits cannot be written stays current.
                     if (!source->moveTo(current.row())) Q_EMIT source->repositioned(source->currentRow());
                   });
  // The source took its first position before this grid was connected.
  follow(source->currentRow());
  return grid;
}

// ---------------------------------------------------------------------------

BoundWindow::BoundWindow(bool readOnly)
    : db_(std::make_unique<Database>(databasePath(QStringLiteral("Quarvel")),
                                     readOnly ? Database::ReadOnly : Database::ReadWrite)),
      readOnly_(readOnly) {
  // The message does not end the construction: the window is still built after a failed opening.
  if (!db_->ok()) showMessage(kAppTitle, QStringLiteral("Quarvel.db: ") + db_->error(), Icon::Critical);
}

// The sources are children of the window, and QObject deletes children after the members are gone;
// left to that, they would outlive db_.
BoundWindow::~BoundWindow() {
  // The models and their queries go before the connection closes.
  qDeleteAll(sources_);
  sources_.clear();
  db_.reset();
}

// The sources of a window share its connection and its read-only setting. The window owns the
// returned source, so callers must not delete it.
DataSource* BoundWindow::addSource(const QString& table, const QString& name) {
  auto* s = new DataSource(this, db_->connection(), table, readOnly_, name);
  sources_ << s;
  return s;
}

// Only noted here, since the frame to be moved may not exist yet; showEvent applies it. A negative
// left leaves the placing to the frame.
void BoundWindow::placeAt(int leftTwips, int topTwips) {
  leftTwips_ = leftTwips;
  topTwips_ = topTwips;
}

void BoundWindow::setClientSize(int widthTwips, int heightTwips) {
  clientSize_ = QSize(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
  resize(clientSize_);
}

// The set client size, enlarged where the contents need more in either direction: 400 by 300 with
// contents of at least 420 by 250 gives 420 by 300.
QSize BoundWindow::sizeHint() const {
  const QWidget* content = windowContent(const_cast<BoundWindow*>(this));
  if (content == this) return layout() ? clientSize_.expandedTo(layout()->minimumSize()) : clientSize_;
  return clientSize_.expandedTo(content->minimumSizeHint());
}

void BoundWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window is placed at its first showing alone, so that hiding and showing it again leaves it
  // where the user moved it.
  if (placed_ || leftTwips_ < 0) return;
  placed_ = true;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->move(leftTwips_ / kTwipsPerPixel, topTwips_ / kTwipsPerPixel);
}

void reportDataError(const QString& description) { showMessage(QString(), description, Icon::Critical); }

}  // namespace quarvel::refdata
