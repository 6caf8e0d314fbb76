#include "frame/calc_window.hpp"

#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/property_chart.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/verdict.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"

namespace quarvel {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");
// The number a result box holds while its mask shows it as nothing.
const char* const kShownEmpty = "quarvelShownEmpty";
// The number the program wrote into a box, and the text it wrote with it.
const char* const kValue = "quarvelValue";
const char* const kValueText = "quarvelValueText";

// The number the program wrote while the box shows its text, else the text's.
std::optional<double> heldNumber(const QLineEdit* e) {
  if (const QVariant v = e->property(kValue); v.isValid() && e->property(kValueText).toString() == e->text())
    return v.toDouble();
  return parseNumber(e->text().toStdString());
}

void forgetValue(QLineEdit* e) {
  e->setProperty(kValue, QVariant());
  e->setProperty(kValueText, QVariant());
}

QString indexed(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Selects a box's whole text when it gains the focus.
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (auto* e = qobject_cast<QLineEdit*>(watched))
        QTimer::singleShot(0, e, [e] { SelectAllText(e); });
      else if (auto* t = qobject_cast<QTextEdit*>(watched))
        QTimer::singleShot(0, t, [t] { SelectAllText(t); });
    }
    return false;
  }
};

std::optional<double> numberOf(const QString& text) { return parseNumber(text.toStdString()); }

int captionIndex(const BoxDef& b) { return b.labelIndex >= 0 ? b.labelIndex : b.index; }

// "F1Book1(3,2)" or "F1Book1(2)(3,2)": the grid's name, row and column.
struct CellAddress {
  QString grid;
  int row = 0;
  int column = 0;
};
std::optional<CellAddress> cellAddress(const QString& name) {
  if (!name.contains(QLatin1Char(','))) return std::nullopt;
  static const QRegularExpression re(QStringLiteral("^(.+)\\((\\d+),(\\d+)\\)$"));
  const QRegularExpressionMatch m = re.match(name);
  if (!m.hasMatch()) return std::nullopt;
  return CellAddress{m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
}

// Takes a widget out of every layout of the window it stood in.
void takeOut(QWidget* window, QWidget* w) {
  for (QLayout* l : window->findChildren<QLayout*>()) l->removeWidget(w);
}

// A column of widgets, top to bottom, with the rest of the height below
// (or, filling, given to what grows); in a column of charts the charts share
// it, so that they grow with the window.  True for a column of charts.
bool fillColumn(QWidget* window, QVBoxLayout* column, const QList<QWidget*>& widgets, bool fill) {
  bool charts = false;
  for (QWidget* w : widgets) {
    takeOut(window, w);
    const bool chart = qobject_cast<QChartView*>(w) != nullptr;
    column->addWidget(w, chart ? 1 : 0);
    charts = charts || chart;
  }
  if (!fill && !charts) column->addStretch();
  return charts;
}

// Keeps the controls of a row under a table in line with the table: the
// first under its row header, the others each under its column, as wide as
// what they stand under, as the columns move and change their widths.
class ColumnFooter : public QObject {
 public:
  ColumnFooter(QTableWidget* table, QWidget* row, QList<QWidget*> cells)
      : QObject(row), table_(table), row_(row), cells_(std::move(cells)) {
    int height = 0;
    for (QWidget* w : cells_)
      if (w) {
        w->setParent(row);
        w->setMinimumWidth(0);
        w->show();
        height = std::max(height, w->sizeHint().height());
      }
    row->setFixedHeight(height);
    row->installEventFilter(this);
    table->installEventFilter(this);
    QHeaderView* header = table->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &ColumnFooter::align);
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnFooter::align);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnFooter::align);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show) align();
    return false;
  }

 private:
  void align() {
    QWidget* top = row_->window();
    const int origin = row_->mapTo(top, QPoint(0, 0)).x();
    QHeaderView* rows = table_->verticalHeader();
    QHeaderView* columns = table_->horizontalHeader();
    for (qsizetype i = 0; i < cells_.size(); ++i) {
      QWidget* w = cells_[i];
      if (!w) continue;
      int left = 0, width = 0;
      if (i == 0) {
        left = rows->mapTo(top, QPoint(0, 0)).x();
        width = rows->isHidden() ? 0 : rows->width();
      } else {
        const int c = static_cast<int>(i - 1);
        left = columns->mapTo(top, QPoint(columns->sectionViewportPosition(c), 0)).x();
        width = columns->sectionSize(c);
      }
      w->setGeometry(left - origin, 0, width, row_->height());
    }
  }

  QTableWidget* table_;
  QWidget* row_;
  QList<QWidget*> cells_;
};

// A stack of buttons at the right, the first on top.
QHBoxLayout* buttonStack(QWidget* window, const QList<QWidget*>& buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* stack = new QVBoxLayout;
  row->addLayout(stack);
  for (QWidget* b : buttons) {
    takeOut(window, b);
    stack->addWidget(b);
  }
  return row;
}

// A caption in the corner of a table, over its row header, painted as a
// section of the header.
class CornerCaption : public QObject {
 public:
  CornerCaption(QAbstractButton* corner, QString caption) : QObject(corner), caption_(std::move(caption)) {
    corner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* corner = static_cast<QAbstractButton*>(watched);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.state |= QStyle::State_Raised;
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = caption_;
    option.textAlignment = Qt::AlignCenter;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, option);
    return true;
  }

 private:
  QString caption_;
};

// A row of buttons at the right.
QHBoxLayout* buttonRow(QWidget* window, const QList<QWidget*>& buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* b : buttons) {
    takeOut(window, b);
    row->addWidget(b);
  }
  return row;
}

// The columns at the same place on the pages of a tab control take the
// width of the widest of them; the last column takes what the pages have
// beyond that.
void steadyColumns(QTabWidget* tabs) {
  std::vector<int> widths;
  std::vector<QBoxLayout*> rows;
  for (int k = 0; k < tabs->count(); ++k) {
    auto* page = qobject_cast<QBoxLayout*>(tabs->widget(k)->layout());
    auto* columns = page && page->count() > 0 ? qobject_cast<QBoxLayout*>(page->itemAt(0)->layout()) : nullptr;
    if (!columns) continue;
    rows.push_back(columns);
    if (widths.size() < static_cast<std::size_t>(columns->count()))
      widths.resize(static_cast<std::size_t>(columns->count()), 0);
    for (int i = 0; i < columns->count(); ++i)
      widths[static_cast<std::size_t>(i)] =
          std::max(widths[static_cast<std::size_t>(i)], columns->itemAt(i)->sizeHint().width());
  }
  for (QBoxLayout* columns : rows) {
    for (int i = 0; i < columns->count(); ++i)
      if (QLayout* column = columns->itemAt(i)->layout())
        column->addItem(new QSpacerItem(widths[static_cast<std::size_t>(i)], 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    if (columns->count() > 0) columns->setStretch(columns->count() - 1, 1);
  }
}

// A row of buttons in a tab control's frame, at the foot of every page: it
// stands over the bottom of the pages' area, which each page keeps free.
class PageFoot : public QWidget {
 public:
  PageFoot(QTabWidget* tabs, QHBoxLayout* row)
      : QWidget(tabs), stack_(tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    setObjectName(QStringLiteral("pageFoot"));
    // The row keeps the pages' margins, as their own rows do.
    const QMargins page = tabs->count() > 0 && tabs->widget(0)->layout()
                              ? tabs->widget(0)->layout()->contentsMargins()
                              : QMargins(9, 9, 9, 9);
    row->setContentsMargins(page.left(), 0, page.right(), page.bottom());
    setLayout(row);
    for (int k = 0; k < tabs->count(); ++k)
      if (QLayout* l = tabs->widget(k)->layout()) {
        QMargins m = l->contentsMargins();
        m.setBottom(m.bottom() + sizeHint().height());
        l->setContentsMargins(m);
      }
    if (stack_) stack_->installEventFilter(this);
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == stack_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
      const int height = sizeHint().height();
      const QRect pages = stack_->geometry();
      setGeometry(pages.left(), pages.bottom() + 1 - height, pages.width(), height);
      raise();
    }
    return false;
  }

 private:
  QWidget* stack_;
};

// The layout that holds a widget directly, among the layouts of its parent,
// with the widget's column where that layout is a grid.
QPair<QLayout*, int> placeOf(QWidget* w) {
  QWidget* parent = w->parentWidget();
  QList<QLayout*> open;
  if (parent && parent->layout()) open << parent->layout();
  while (!open.isEmpty()) {
    QLayout* l = open.takeFirst();
    if (const int at = l->indexOf(w); at >= 0) {
      int row = 0, column = 0, rows = 0, columns = 0;
      if (auto* g = qobject_cast<QGridLayout*>(l)) g->getItemPosition(at, &row, &column, &rows, &columns);
      return {l, column};
    }
    for (int i = 0; i < l->count(); ++i)
      if (QLayout* inner = l->itemAt(i)->layout()) open << inner;
  }
  return {nullptr, 0};
}

// The width of the captions in the first column of a frame's grid that
// stand before boxes of the window (0: the frame holds no such row).
int boxCaptionsWidth(const QGridLayout* g, const QSet<QString>& boxes) {
  int widest = 0;
  for (int r = 0; r < g->rowCount(); ++r) {
    const QLayoutItem* first = g->itemAtPosition(r, 0);
    auto* caption = first ? qobject_cast<QLabel*>(first->widget()) : nullptr;
    if (!caption || caption->isHidden()) continue;
    int at = g->indexOf(caption), row = 0, column = 0, rows = 0, columns = 0;
    g->getItemPosition(at, &row, &column, &rows, &columns);
    if (columns > 1) continue;
    bool box = false;
    for (int c = 1; c < g->columnCount() && !box; ++c)
      if (const QLayoutItem* item = g->itemAtPosition(r, c); item && item->widget())
        box = qobject_cast<QLineEdit*>(item->widget()) && boxes.contains(item->widget()->objectName());
    if (box) widest = std::max(widest, caption->sizeHint().width());
  }
  return widest;
}

// Frames of boxes that stand one under another in a column (of the window,
// of a page, of a frame) put their boxes at one x: the captions before the
// boxes take the width of the widest of them.
void alignBoxColumns(QWidget* window, const QSet<QString>& boxes) {
  QHash<QPair<QLayout*, int>, QList<QPair<QGridLayout*, int>>> columns;
  for (QGroupBox* f : window->findChildren<QGroupBox*>()) {
    auto* g = qobject_cast<QGridLayout*>(f->layout());
    const int width = g ? boxCaptionsWidth(g, boxes) : 0;
    if (width == 0) continue;
    const QPair<QLayout*, int> place = placeOf(f);
    auto* box = qobject_cast<QBoxLayout*>(place.first);
    const bool column =
        qobject_cast<QGridLayout*>(place.first) ||
        (box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop));
    if (column) columns[place] << qMakePair(g, width);
  }
  for (const QList<QPair<QGridLayout*, int>>& frames : columns) {
    int widest = 0;
    for (const auto& [g, width] : frames) widest = std::max(widest, width);
    for (const auto& [g, width] : frames) g->setColumnMinimumWidth(0, widest);
  }
}

// A grid that shows every one of its rows: as tall as its header and rows,
// so that no band stands under its last row.
class WholeRowsGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  QSize sizeHint() const override { return QSize(QTableWidget::sizeHint().width(), rowsHeight()); }
  QSize minimumSizeHint() const override { return QSize(QTableWidget::minimumSizeHint().width(), rowsHeight()); }

 private:
  int rowsHeight() const {
    int height = verticalHeader()->length() + 2 * frameWidth();
    if (const QHeaderView* h = horizontalHeader(); !h->isHidden())
      height += std::max(h->sizeHint().height(), h->minimumHeight());
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && horizontalScrollBar()->isVisibleTo(this))
      height += horizontalScrollBar()->sizeHint().height();
    return height;
  }
};

// Gives a control the focus, bringing the tab pages that hold it to the front.
void focusInView(QWidget* w) {
  if (!w) return;
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
        tabs && qobject_cast<QStackedWidget*>(p->parentWidget()))
      tabs->setCurrentWidget(p);
  w->setFocus();
}

}  // namespace

QStringList boxNames(int from, int to, const QString& array) {
  QStringList names;
  for (int i = from; i <= to; ++i) names << indexed(array, i);
  return names;
}

double Inputs::operator[](const QString& box) const {
  const auto it = named_.constFind(box);
  if (it == named_.constEnd()) throw std::out_of_range("a box the step does not read: " + box.toStdString());
  return *it;
}

namespace {
BoxDef namedBox(const QString& name, const QString& english, const QString& metric) {
  static const QRegularExpression re(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
  BoxDef b;
  if (const QRegularExpressionMatch m = re.match(name); m.hasMatch()) {
    b.array = m.captured(1);
    b.index = m.captured(2).toInt();
  } else {
    b.array = name;
    b.index = -1;
  }
  b.english = english;
  b.metric = metric;
  return b;
}
}  // namespace

BoxDef inputBox(const QString& name, const QString& english, const QString& metric, const QString& defaultText) {
  BoxDef b = namedBox(name, english, metric);
  b.defaultText = defaultText;
  return b;
}

BoxDef resultBox(const QString& name, const QString& english, const QString& metric, const QString& mask) {
  BoxDef b = namedBox(name, english, metric);
  b.result = true;
  b.mask = mask;
  return b;
}

void Inputs::set(int index, double v) {
  if (static_cast<std::size_t>(index) >= values_.size())
    values_.resize(static_cast<std::size_t>(index) + 1, std::nan(""));
  values_[static_cast<std::size_t>(index)] = v;
}

QString formatWithoutLoss(double value, const QString& mask) {
  std::string m = mask.toStdString();
  std::string s = formatMask(value, m);
  const double tolerance = 1e-12 * std::max(1.0, std::fabs(value));
  if (m.find('.') == std::string::npos) m.push_back('.');
  for (int extra = 0; extra < 15; ++extra) {
    const std::optional<double> back = parseNumber(s);
    if (!back || std::fabs(*back - value) <= tolerance) break;
    m.push_back('#');
    s = formatMask(value, m);
  }
  // A mask that ends in its point shows no stray point after a whole number.
  if (!mask.contains(QLatin1Char('.')) && !s.empty() && s.back() == '.') s.pop_back();
  return QString::fromStdString(s);
}

CalcWindow::CalcWindow(const WindowDef& def) : def_(def) {
  setObjectName(def.name);
  setProperty("topTwips", def.topTwips);
  setProperty("centred", def.centred);
  setWindowTitle(def.caption);
  // The window's own Calculate is a step like the pages' steps: it reads its
  // read order (or every input box of the box array) and empties the results
  // that no other step owns.
  if (def.state) state_ = def.state();
  mainStep_.button = def.calculateButton;
  mainStep_.calculate = def.calculate;
  mainStep_.opensPage = def.calculateOpensPage;
  mainStep_.first = def.calculateFirst;
  for (int index : def.readOrder) mainStep_.reads << boxName(index);
  if (def.readOrder.empty())
    for (const BoxDef& b : def.boxes)
      if (!b.result && b.array.isEmpty()) mainStep_.reads << boxName(b.index);
  QSet<QString> owned;
  for (const StepDef& st : def.steps)
    for (const QString& r : st.results) owned.insert(r);
  for (const BoxDef& b : def.boxes)
    if (b.result && !owned.contains(nameOf(b))) mainStep_.results << nameOf(b);
  buildWindow();
  if (!def.focus.isEmpty()) setFocusProxy(control(def.focus));
  if (def.build) def.build(*this);
  // A failing verdict stands out in every grid of the window, whoever writes it.
  for (QTableWidget* t : findChildren<QTableWidget*>())
    connect(t, &QTableWidget::itemChanged, this, [t](QTableWidgetItem* item) {
      const QSignalBlocker quiet(t);
      styleVerdict(item);
    });
  // What the build hook put into parts already placed counts in the size
  // the window opens with: no size kept from before it stands.
  for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
  applyTabOrder();
  if (def.helpTopic > 0) setHelpTopic(this, def.helpTopic);
  runLoadStep();
  // Once the captions stand, the pages' columns can be measured.
  QSet<QString> boxes;
  for (const BoxDef& b : def.boxes) boxes.insert(nameOf(b));
  alignBoxColumns(this, boxes);
  if (def.steadyPageColumns && tabs()) steadyColumns(tabs());
  watchInputs();
  quiet_ = 0;
}

QString CalcWindow::boxName(int index) const { return indexed(def_.boxArray, index); }

QString CalcWindow::nameOf(const BoxDef& b) const {
  if (b.array.isEmpty()) return boxName(b.index);
  return b.index < 0 ? b.array : indexed(b.array, b.index);
}

QString CalcWindow::labelNameOf(const BoxDef& b) const {
  if (b.label == QLatin1String("-")) return {};
  if (!b.label.isEmpty()) return b.label;
  if (!b.array.isEmpty()) return {};
  return indexed(def_.labelArray, captionIndex(b));
}

const BoxDef* CalcWindow::boxDef(const QString& name) const {
  for (const BoxDef& b : def_.boxes)
    if (nameOf(b) == name) return &b;
  return nullptr;
}

QLabel* CalcWindow::captionOf(const BoxDef& b) const {
  const QString name = labelNameOf(b);
  return name.isEmpty() ? nullptr : findChild<QLabel*>(name);
}

QString CalcWindow::projectBox(int i) const {
  return indexed(QStringLiteral("Text5"), def_.projectBoxIndex[static_cast<std::size_t>(i)]);
}

QLineEdit* CalcWindow::box(int index) const { return lineEdit(boxName(index)); }

QLabel* CalcWindow::label(int index) const {
  return findChild<QLabel*>(indexed(def_.labelArray, index));
}

// An empty name names no control (Qt's look-up would take it for any child).
QLineEdit* CalcWindow::lineEdit(const QString& name) const {
  return name.isEmpty() ? nullptr : findChild<QLineEdit*>(name);
}

QComboBox* CalcWindow::combo(const QString& name) const {
  return name.isEmpty() ? nullptr : findChild<QComboBox*>(name);
}

QWidget* CalcWindow::control(const QString& name) const {
  return name.isEmpty() ? nullptr : findChild<QWidget*>(name);
}

QString CalcWindow::text(const QString& name) const {
  if (const std::optional<CellAddress> a = cellAddress(name); a && grid(a->grid))
    return cell(a->grid, a->row, a->column);
  if (QLineEdit* e = lineEdit(name)) {
    // An input box a running step looks at is one of its inputs.
    if (!running_.empty() && isInput(name, e))
      for (const StepDef* r : running_)
        for (const StepState& st : states_)
          if (st.step == r) st.read.insert(name);
    return e->text();
  }
  if (QComboBox* c = combo(name)) return c->currentText();
  if (auto* l = findChild<QLabel*>(name)) return l->text();
  if (auto* t = findChild<QTextEdit*>(name)) return t->toPlainText();
  return {};
}

void CalcWindow::setText(const QString& name, const QString& value) {
  // What a running step writes is one of its results (or its own input),
  // also where the text stays the same.
  noteWritten(name);
  if (const std::optional<CellAddress> a = cellAddress(name); a && grid(a->grid)) {
    setCell(a->grid, a->row, a->column, value);
  } else if (QLineEdit* e = lineEdit(name)) {
    e->setProperty(kShownEmpty, QVariant());
    forgetValue(e);
    e->setText(value);
  } else if (QComboBox* c = combo(name)) {
    c->setEditText(value);
  } else if (auto* l = findChild<QLabel*>(name)) {
    l->setText(value);
    styleVerdict(l);
  } else if (auto* t = findChild<QTextEdit*>(name)) {
    t->setPlainText(value);
  }
}

void CalcWindow::setBoxText(int index, const QString& value) {
  if (QLineEdit* e = box(index)) {
    e->setProperty(kShownEmpty, QVariant());
    forgetValue(e);
    e->setText(value);
  }
}

void CalcWindow::setValue(const QString& name, double value, const QString& shown) {
  setText(name, shown);
  // An empty box holds no number, whatever the mask made of one.
  if (QLineEdit* e = lineEdit(name); e && std::isfinite(value) && !shown.isEmpty()) {
    e->setProperty(kValue, value);
    e->setProperty(kValueText, shown);
  }
}

std::optional<double> CalcWindow::number(const QString& name) const {
  const QLineEdit* e = lineEdit(name);
  if (!e) return numberOf(text(name));  // a cell of a sheet, a list's text
  // A box a running step reads is one of its inputs.
  for (const StepDef* r : running_)
    for (const StepState& st : states_)
      if (st.step == r) st.read.insert(name);
  return heldNumber(e);
}

void CalcWindow::setResultText(const QString& name, const QString& shown, double value) {
  setText(name, shown);
  // Only a number that rounds to nothing at the mask's places shows empty:
  // it is kept as the 0 it shows.
  if (QLineEdit* e = lineEdit(name); e && shown.isEmpty() && std::isfinite(value)) e->setProperty(kShownEmpty, 0.0);
}

void CalcWindow::setResult(const QString& name, double value) {
  const BoxDef* b = boxDef(name);
  setResultText(name, QString::fromStdString(formatMask(value, (b ? maskOf(*b) : QString()).toStdString())), value);
}

void CalcWindow::setNumber(const QString& name, double value) {
  QString mask;
  if (const std::optional<CellAddress> a = cellAddress(name)) {
    for (const GridDef& g : def_.grids)
      if (g.name == a->grid && a->column >= 1 && a->column <= g.masks.size()) mask = g.masks[a->column - 1];
  } else if (const BoxDef* b = boxDef(name)) {
    mask = maskOf(*b);
  }
  setValue(name, value, QString::fromStdString(formatMask(value, mask.toStdString())));
}

// The source is not read as an input of a running step: it is what the
// step copies.
void CalcWindow::copyBox(const QString& from, const QString& to) {
  const QLineEdit* e = lineEdit(from);
  const QString shown = e ? e->text() : text(from);
  if (const std::optional<double> v = e ? heldNumber(e) : std::nullopt) setValue(to, *v, shown);
  else setText(to, shown);
}

double CalcWindow::readNumber(const QString& name) {
  const std::optional<double> v = number(name);
  if (!v) {
    refuse(name);
    throw CalcStop{};
  }
  return *v;
}

void CalcWindow::refuse(const QString& name, const QString& why) {
  QLineEdit* e = lineEdit(name);
  refused(e, why);
  if (!e) return;
  e->clear();
  if (def_.calculateRefusal == RefusalView::PageOfBox) showPageOf(e);
  if (def_.calculateRefusal != RefusalView::Stays) e->setFocus();
}

void CalcWindow::emptyResult(const QString& r) {
  if (QChartView* v = chart(r)) {
    for (QAbstractSeries* s : v->chart()->series())
      if (auto* xy = qobject_cast<QXYSeries*>(s)) xy->clear();
  } else if (!combo(r) && !findChild<QAbstractButton*>(r)) {
    setText(r, QString());
  }
}

void CalcWindow::outOfRange(const QStringList& results) {
  for (const QString& r : results) emptyResult(r);
  showMessage(def_.domainErrorTitle, kOutOfRange, Icon::Critical);
}

void CalcWindow::emptyBoxes(int from, int to) {
  for (int i = from; i <= to; ++i) setBoxText(i, QString());
}

QTabWidget* CalcWindow::tabs() const { return findChild<QTabWidget*>(def_.tabControl); }

QWidget* CalcWindow::page(int k) const { return findChild<QWidget*>(indexed(def_.tabControl, k)); }

void CalcWindow::openPage(int k) {
  QTabWidget* t = tabs();
  if (!t) return;
  t->setTabEnabled(k, true);
  t->setCurrentIndex(k);
  t->setFocus();
}

void CalcWindow::showPageOf(QWidget* w) {
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
        t && qobject_cast<QStackedWidget*>(p->parentWidget()))
      t->setCurrentWidget(p);
}

QTableWidget* CalcWindow::grid(const QString& name) const { return findChild<QTableWidget*>(name); }

QString CalcWindow::cell(const QString& name, int row, int column) const {
  QTableWidget* g = grid(name);
  const QTableWidgetItem* item = g ? g->item(row - 1, column - 1) : nullptr;
  return item ? item->text() : QString();
}

void CalcWindow::setCell(const QString& name, int row, int column, const QString& text) {
  if (!running_.empty()) noteWritten(QStringLiteral("%1(%2,%3)").arg(name).arg(row).arg(column));
  QTableWidget* g = grid(name);
  QTableWidgetItem* item = g ? g->item(row - 1, column - 1) : nullptr;
  if (!item) return;
  const bool was = writingCells_;
  writingCells_ = true;
  item->setText(text);
  writingCells_ = was;
}

QChartView* CalcWindow::chart(const QString& name) const { return findChild<QChartView*>(name); }

namespace {

void replaceSeries(QChart* c, const QString& series, const QList<QPointF>& points) {
  for (QAbstractSeries* s : c->series())
    if (auto* xy = qobject_cast<QXYSeries*>(s); xy && s->name() == series) xy->replace(points);
}

}  // namespace

void CalcWindow::setSeries(const QString& name, const QString& series, const QList<QPointF>& points) {
  QChartView* view = chart(name);
  if (!view) return;
  noteWritten(name);
  replaceSeries(view->chart(), series, points);
  fitAxes(view->chart());
}

// What a running step writes (a box, a cell, a chart) is among that step's
// results, and the step holds results from then on.
void CalcWindow::noteWritten(const QString& name) {
  if (quiet_) return;
  for (const StepDef* r : running_)
    if (StepState* st = stateOf(*r)) {
      st->written.insert(name);
      st->fresh.insert(name);
      st->holding = true;
    }
}

void CalcWindow::printChart(const QString& name) {
  if (QChartView* view = chart(name)) quarvel::printChart(view, QStringLiteral("Rezizuzi Quarvel - ") + windowTitle());
}

void CalcWindow::placeBesideBox(QWidget* widget, const QString& name) {
  QLineEdit* e = lineEdit(name);
  if (!widget || !e || !e->parentWidget()) return;
  auto* grid = qobject_cast<QGridLayout*>(e->parentWidget()->layout());
  const int at = grid ? grid->indexOf(e) : -1;
  if (at < 0) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  for (QLayout* l : findChildren<QLayout*>()) l->removeWidget(widget);
  grid->removeWidget(e);
  grid->addWidget(widget, row, 1);
  grid->addWidget(e, row, 2);
}

void CalcWindow::arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows) {
  delete frame->layout();
  fillGrid(new QGridLayout(frame), rows);
}

// Each widget of the rows taken from where it stood into the grid; the
// last widget of a row spans the rest of it.
void CalcWindow::fillGrid(QGridLayout* grid, const QList<QList<QWidget*>>& rows) {
  const QList<QLayout*> layouts = findChildren<QLayout*>();
  qsizetype columns = 1;
  for (const QList<QWidget*>& row : rows) {
    columns = std::max(columns, row.size());
    for (QWidget* w : row)
      if (w)
        for (QLayout* l : layouts)
          if (l != grid) l->removeWidget(w);
  }
  for (qsizetype r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c)
      if (QWidget* w = rows[r][c])
        grid->addWidget(w, static_cast<int>(r), static_cast<int>(c), 1,
                        c + 1 == rows[r].size() ? static_cast<int>(columns - c) : 1);
}

QGroupBox* CalcWindow::addFrame(QVBoxLayout* column, const QString& name, const QString& caption) {
  auto* frame = new QGroupBox(caption, this);
  frame->setObjectName(name);
  column->addWidget(frame);
  return frame;
}

QObject* CalcWindow::selectAllFilter() {
  if (!selectAll_) selectAll_ = new SelectAllOnFocus(this);
  return selectAll_;
}

QString CalcWindow::maskOf(const BoxDef& b) const {
  return isMetric() && !b.metricMask.isEmpty() ? b.metricMask : b.mask;
}

QLineEdit* CalcWindow::makeBox(const BoxDef& b, QWidget* parent) {
  auto* e = new QLineEdit(def_.boxArray, parent);
  e->setObjectName(nameOf(b));
  e->setReadOnly(b.readOnly || b.locked);
  if (b.disabled) e->setEnabled(false);
  if (b.width > 0) e->setFixedWidth(b.width);
  else if (def_.boxWidth > 0) e->setFixedWidth(def_.boxWidth);
  else e->setMinimumWidth(110);
  if (b.locked) {
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
  }
  if (b.selectAll.value_or(def_.selectAll != SelectAll::None)) e->installEventFilter(selectAllFilter());
  return e;
}

void CalcWindow::buildWindow() {
  auto* top = new QHBoxLayout(this);
  left_ = new QVBoxLayout;
  right_ = new QVBoxLayout;
  top->addLayout(left_);
  top->addLayout(right_);

  if (def_.projectBlock) {
    auto* block = new QGroupBox(this);
    block->setObjectName(def_.projectFrameName);
    auto* g = new QGridLayout(block);
    int gridRow = -1;
    for (int row = 0; row < 4; ++row) {
      const int labelIndex = def_.projectLabelIndex[static_cast<std::size_t>(row)];
      // A row without a caption stands beside the row above.
      const bool beside = labelIndex < 0 && gridRow >= 0;
      if (!beside) ++gridRow;
      if (labelIndex >= 0) {
        auto* l = new QLabel(def_.projectLabels, block);
        l->setObjectName(indexed(def_.projectLabels, labelIndex));
        g->addWidget(l, gridRow, 0);
      }
      if (row < 3) {
        auto* e = new QLineEdit(QStringLiteral("Text5"), block);
        e->setObjectName(projectBox(row));
        if (def_.selectAll == SelectAll::AllBoxes || def_.selectAll == SelectAll::AllButNotes)
          e->installEventFilter(selectAllFilter());
        if (row == 2 && def_.dateReadOnly) e->setReadOnly(true);
        g->addWidget(e, gridRow, beside ? 2 : 1);
      } else {
        notes_ = new QTextEdit(block);
        notes_->setObjectName(QStringLiteral("RichTextBox1"));
        notes_->setAcceptRichText(false);
        notes_->setFixedHeight(60);
        wrapLongWordsAnywhere(notes_);
        if (def_.selectAll == SelectAll::AllBoxes) notes_->installEventFilter(selectAllFilter());
        g->addWidget(notes_, gridRow, 1, 1, 2);
      }
    }
    left_->addWidget(block);
  }

  for (const SelectorBinding& b : def_.selectors) {
    auto* s = new SteelPipeSelector(*this, b);
    selectors_ << s;
    left_->addWidget(s);
  }

  for (const ListDef& ls : def_.lists) {
    QWidget* parent = this;
    QVBoxLayout* into = left_;
    if (!ls.frameCaption.isEmpty() || !ls.frameName.isEmpty()) {
      QGroupBox* f = addFrame(left_, ls.frameName, ls.frameCaption);
      parent = f;
      into = new QVBoxLayout(f);
    }
    auto* c = new QComboBox(parent);
    c->setObjectName(ls.name);
    c->setEditable(ls.editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (ls.width > 0) {
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      c->setMinimumContentsLength(ls.width);
    }
    into->addWidget(c);
    if (ls.onPick || !ls.valueBox.isEmpty()) {
      const ListDef* list = &ls;
      connect(c, &QComboBox::activated, this, [this, c, list](int i) {
        if (!list->valueBox.isEmpty() && i >= 0 && i < list->values.size() && !list->values[i].isEmpty())
          setText(list->valueBox, list->values[i]);
        if (list->onPick) list->onPick(*this, i, c->itemText(i));
      });
    }
  }
  left_->addStretch();

  // The boxes of the window's input and result frames; boxes that name a
  // frame of the description wait for it.
  auto makeFrame = [this](const QString& caption, bool results) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(results ? def_.resultFrameName : def_.inputFrameName);
    auto* g = new QGridLayout(frame);
    int row = 0;
    for (const BoxDef& b : def_.boxes) {
      if (b.result != results || !b.frame.isEmpty()) continue;
      const QString labelName = labelNameOf(b);
      if (!labelName.isEmpty()) {
        auto* l = new QLabel(def_.labelArray, frame);
        l->setObjectName(labelName);
        g->addWidget(l, row, 0);
      }
      g->addWidget(makeBox(b, frame), row, 1);
      ++row;
    }
    return frame;
  };
  auto inFrame = [](bool results) {
    return [results](const BoxDef& b) { return b.result == results && b.frame.isEmpty(); };
  };
  if (def_.pages.empty() || std::any_of(def_.boxes.begin(), def_.boxes.end(), inFrame(false)))
    right_->addWidget(makeFrame(def_.inputFrame, false));
  if (std::any_of(def_.boxes.begin(), def_.boxes.end(), inFrame(true)))
    right_->addWidget(makeFrame(def_.resultFrame, true));
  for (const BoxDef& b : def_.boxes) {
    if (b.frame.isEmpty()) continue;
    const QString labelName = labelNameOf(b);
    if (!labelName.isEmpty()) {
      auto* l = new QLabel(def_.labelArray, this);
      l->setObjectName(labelName);
      l->hide();
    }
    makeBox(b, this)->hide();
  }

  auto* buttons = new QHBoxLayout;
  auto addButton = [this, buttons](const QString& name, const QString& caption, std::function<void()> action) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(action));
  };
  if (def_.save.enabled)
    addButton(def_.saveButton, QStringLiteral("Save"), [this] { def_.save.step ? def_.save.step(*this) : save(); });
  if (def_.report.enabled)
    addButton(def_.reportButton, QStringLiteral("Report"),
              [this] { def_.report.step ? def_.report.step(*this) : report(); });
  if (!def_.clearButton.isEmpty()) addButton(def_.clearButton, QStringLiteral("Clear"), [this] { clear(); });
  if (def_.calculate || def_.steps.empty())
    addButton(def_.calculateButton, QStringLiteral("Calculate"), [this] { calculate(); });
  for (const StepDef& st : def_.steps) addButton(st.button, st.caption, [this, &st] { runStep(st); });
  right_->addLayout(buttons);
  right_->addStretch();

  buildParts();
  // Without pages, the row begins with the buttons the description names.
  if (def_.pages.empty()) {
    int at = 0;
    for (const QString& name : def_.buttonRow) {
      QWidget* b = control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      takeOut(this, b);
      buttons->insertWidget(at++, b);
      b->show();
    }
  }
  layOutFrames();
  if (liquid_ && liquid_->basisList()) placeBesideBox(liquid_->basisList(), def_.liquid->gravityBox);
  for (const ListDef& ls : def_.lists)
    if (!ls.besideBox.isEmpty()) placeBesideBox(combo(ls.name), ls.besideBox);
  buildPages();
  // On a tabbed window the boxes stand in the frames of the pages: the
  // window's own input and result frames go where they stay empty.
  if (!def_.pages.empty())
    for (const QString& name : {def_.inputFrameName, def_.resultFrameName})
      if (auto* f = findChild<QGroupBox*>(name); f && f->findChildren<QLineEdit*>().isEmpty()) delete f;
  placeAtTop(left_, def_.leftColumn);
  placeAtTop(right_, def_.rightColumn);
  if (!def_.middleColumn.isEmpty()) {
    auto* middle = new QVBoxLayout;
    static_cast<QBoxLayout*>(layout())->insertLayout(1, middle);
    placeAtTop(middle, def_.middleColumn);
    middle->addStretch();
  }
  // What stands hidden from the start, and the bold captions.
  for (const QString& name : def_.hidden) {
    QWidget* w = control(name);
    if (!w) throw std::invalid_argument("no control " + name.toStdString() + " to hide");
    w->hide();
    if (const BoxDef* b = boxDef(name))
      if (QLabel* caption = captionOf(*b)) caption->hide();
  }
  for (const BoxDef& b : def_.boxes)
    if (QLabel* caption = captionOf(b); caption && b.boldCaption) {
      QFont bold = caption->font();
      bold.setBold(true);
      caption->setFont(bold);
    }
}

// Moves the named controls to the top of a column, row by row: a row of
// several side by side.
void CalcWindow::placeAtTop(QVBoxLayout* column, const QList<QStringList>& rows) {
  int at = 0;
  for (const QStringList& names : rows) {
    QHBoxLayout* side = names.size() > 1 ? new QHBoxLayout : nullptr;
    if (side) column->insertLayout(at++, side);
    for (const QString& name : names) {
      QWidget* w = control(name);
      if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for a column");
      takeOut(this, w);
      if (side) side->addWidget(w);
      else column->insertWidget(at++, w);
      if (w->isHidden()) w->show();
    }
  }
}

// The parts of a larger window: labels, option buttons, buttons, pictures,
// grids, charts and frames, made before anything is placed.
void CalcWindow::buildParts() {
  if (def_.liquid) liquid_ = LiquidSelector::attach(*this, *def_.liquid);
  for (const PartDef& d : def_.parts) {
    QWidget* w = d.make(*this);
    w->setObjectName(d.name);
    w->hide();
  }
  for (const LabelDef& l : def_.labels) {
    auto* label = new QLabel(l.caption, this);
    label->setObjectName(l.name);
    if (l.bold) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    if (l.wrapLines > 0) {
      label->setWordWrap(true);
      label->setMinimumHeight(l.wrapLines * label->fontMetrics().lineSpacing());
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    label->hide();
  }
  for (const OptionDef& o : def_.options) {
    auto* b = new QRadioButton(o.caption, this);
    b->setObjectName(o.name);
    b->setAutoExclusive(false);  // exclusive within its frame once placed
    b->hide();
    if (o.onClick) {
      const OptionDef* option = &o;
      connect(b, &QRadioButton::clicked, this, [this, option] {
        if (option->onClick) option->onClick(*this);
      });
    }
  }
  for (const ButtonDef& d : def_.buttons) {
    auto* b = new QPushButton(d.caption, this);
    b->setObjectName(d.name);
    b->hide();
    const ButtonDef* button = &d;
    connect(b, &QPushButton::clicked, this, [this, button] {
      if (button->onClick) button->onClick(*this);
    });
  }
  for (const PictureDef& d : def_.pictures) {
    auto* l = new QLabel(this);
    l->setObjectName(d.name);
    l->setPixmap(QPixmap::fromImage(d.image()));
    l->hide();
  }
  for (const GridDef& d : def_.grids) {
    // A grid of fixed rows, none of them scrolled out of view, is as tall as
    // its rows.
    const bool wholeRows = d.visibleRows == 0 && d.rows > 0;
    auto* t = wholeRows ? new WholeRowsGrid(d.rows, d.columns, this) : new QTableWidget(d.rows, d.columns, this);
    t->setObjectName(d.name);
    if (d.columnCaptions.isEmpty()) t->horizontalHeader()->hide();
    else t->setHorizontalHeaderLabels(d.columnCaptions);
    if (!d.rowCaptions.isEmpty()) t->setVerticalHeaderLabels(d.rowCaptions);
    else if (!d.numberedRows) t->verticalHeader()->hide();
    if (!d.cornerCaption.isEmpty())
      if (auto* corner = t->findChild<QAbstractButton*>()) {
        new CornerCaption(corner, d.cornerCaption);
        t->verticalHeader()->setMinimumWidth(t->fontMetrics().horizontalAdvance(d.cornerCaption) +
                                             2 * t->fontMetrics().averageCharWidth());
      }
    if (!d.editable) t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int ch = t->fontMetrics().averageCharWidth();
    int width = 0;
    ColumnFit fit;
    for (std::size_t c = 0; c < d.widths.size(); ++c) {
      fit.least.push_back(d.widths[c] * ch);
      width += d.widths[c] * ch;
    }
    for (int r = 0; r < d.rows; ++r)
      for (int c = 0; c < d.columns; ++c) {
        auto* item = new QTableWidgetItem;
        if (!d.editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        t->setItem(r, c, item);
      }
    for (const GridCell& c : d.cells)
      if (QTableWidgetItem* item = t->item(c.row - 1, c.column - 1)) item->setText(c.text);
    for (const GridCell& c : d.locked)
      if (QTableWidgetItem* item = t->item(c.row - 1, c.column - 1))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (wholeRows) {
      t->setSizePolicy(t->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
      const int shown = d.visibleRows > 0 ? d.visibleRows : d.rows;
      t->setMinimumHeight(t->verticalHeader()->defaultSectionSize() * (shown + 1) + 4);
    }
    if (width > 0) {
      t->setMinimumWidth(width + (t->verticalHeader()->isHidden() ? 0 : t->verticalHeader()->sizeHint().width()) + 8);
      if (d.visibleRows == 0) t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The columns fit their captions and cells, wider than designed where
    // they must be; a long caption wraps.
    fit.wrapAt = 24 * ch;
    fit.wholeWidth = true;
    fitColumns(t, fit);
    t->hide();
    if (!d.footerName.isEmpty()) {
      auto* row = new QWidget(this);
      row->setObjectName(d.footerName);
      row->hide();
      QList<QWidget*> cells;
      for (const QString& name : d.footer) cells << (name.isEmpty() ? nullptr : control(name));
      new ColumnFooter(t, row, cells);
    }
    if (d.onEdit) {
      const GridDef* grid = &d;
      connect(t, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
        if (!writingCells_) grid->onEdit(*this, item->row() + 1, item->column() + 1);
      });
    }
  }
  for (const ChartDef& d : def_.charts) {
    auto* c = new QChart;
    c->setTitle(d.title);
    QCategoryAxis* x = addValueAxis(c, Qt::AlignBottom, d.xTitle);
    QCategoryAxis* y = addValueAxis(c, Qt::AlignLeft, d.yTitle);
    for (const QString& name : d.series) {
      auto* s = new QLineSeries(c);
      s->setName(name);
      c->addSeries(s);
      s->attachAxis(x);
      s->attachAxis(y);
      if (const auto i = static_cast<std::size_t>(c->series().size() - 1); i < d.pens.size()) s->setPen(d.pens[i]);
    }
    c->legend()->setVisible(d.legend);
    makeChartView(c, this, d.name, QSize(d.width, d.height))->hide();
    if (!d.printButton.isEmpty()) {
      auto* b = new QPushButton(QStringLiteral("Print"), this);
      b->setObjectName(d.printButton);
      b->hide();
      const QString name = d.name;
      connect(b, &QPushButton::clicked, this, [this, name] { printChart(name); });
    }
  }
  // A frame the window makes itself (its input or result frame, a list's
  // frame) is laid out anew by its rows.
  for (const FrameDef& d : def_.frames) {
    if (control(d.name)) continue;
    QWidget* f = d.plain ? new QWidget(this) : new QGroupBox(d.caption, this);
    f->setObjectName(d.name);
    f->hide();
  }
}

// The widgets of rows by name: "" an empty cell, a box with its caption
// label before it unless the rows place the label.
QList<QList<QWidget*>> CalcWindow::rowsOf(const QList<QStringList>& names, const QString& owner) const {
  QSet<QString> named;
  for (const QStringList& row : names)
    for (const QString& n : row) named.insert(n);
  QList<QList<QWidget*>> rows;
  for (const QStringList& rowNames : names) {
    QList<QWidget*> row;
    for (const QString& name : rowNames) {
      if (name.isEmpty()) {
        row << nullptr;
        continue;
      }
      QWidget* w = control(name);
      if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for " + owner.toStdString());
      if (const BoxDef* b = boxDef(name))
        if (QLabel* l = captionOf(*b); l && !named.contains(l->objectName())) row << l;
      row << w;
    }
    rows << row;
  }
  return rows;
}

// Fills every frame of the description with its rows, and the selectors'
// own rows under their lists.
void CalcWindow::layOutFrames() {
  auto showAll = [](const QList<QList<QWidget*>>& rows) {
    for (const QList<QWidget*>& row : rows)
      for (QWidget* w : row)
        if (w) w->show();
  };
  for (const FrameDef& d : def_.frames) {
    auto* frame = findChild<QWidget*>(d.name);
    QList<QList<QWidget*>> rows;
    if (d.rows.isEmpty()) {
      for (const BoxDef& b : def_.boxes) {
        if (b.frame != d.name) continue;
        QList<QWidget*> row;
        if (QLabel* l = captionOf(b)) row << l;
        row << lineEdit(nameOf(b));
        rows << row;
      }
    } else {
      rows = rowsOf(d.rows, d.name);
    }
    arrangeRows(frame, rows);
    showAll(rows);
  }
  for (SteelPipeSelector* s : selectors_) {
    if (s->binding().extraRows.isEmpty()) continue;
    const QList<QList<QWidget*>> rows = rowsOf(s->binding().extraRows, s->objectName());
    auto* grid = new QGridLayout;
    qobject_cast<QBoxLayout*>(s->layout())->addLayout(grid);
    fillGrid(grid, rows);
    showAll(rows);
  }
  // Option buttons are exclusive among the buttons of their frame; what an
  // option's setting starts runs from now on.
  for (const OptionDef& o : def_.options)
    if (auto* b = findChild<QRadioButton*>(o.name)) {
      b->setAutoExclusive(true);
      b->setChecked(o.checked);
      if (o.onSet) {
        const OptionDef* option = &o;
        connect(b, &QRadioButton::toggled, this, [this, option](bool on) {
          if (on) option->onSet(*this);
        });
      }
    }
}

// The tab control: each page's columns and its row of buttons.  Whatever no
// page or frame holds stands in the window's right column.
void CalcWindow::buildPages() {
  QSet<QWidget*> placed;
  if (!def_.pages.empty()) {
    auto* t = new QTabWidget(this);
    t->setObjectName(def_.tabControl);
    t->setUsesScrollButtons(false);
    t->setElideMode(Qt::ElideNone);
    for (std::size_t k = 0; k < def_.pages.size(); ++k) {
      const PageDef& p = def_.pages[k];
      bool grows = false;  // the page holds a chart, which takes the room the window gives it
      auto* page = new QWidget;
      page->setObjectName(indexed(def_.tabControl, static_cast<int>(k)));
      auto* v = new QVBoxLayout(page);
      auto* columns = new QHBoxLayout;
      v->addLayout(columns, p.fill ? 1 : 0);
      for (const QStringList& names : p.columns) {
        QList<QWidget*> widgets;
        for (const QString& name : names) {
          QWidget* w = control(name);
          if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for a page");
          widgets << w;
        }
        auto* column = new QVBoxLayout;
        columns->addLayout(column);
        if (fillColumn(this, column, widgets, p.fill)) {
          columns->setStretchFactor(column, 1);
          grows = true;
        }
        for (QWidget* w : widgets) {
          placed.insert(w);
          w->show();
        }
      }
      QList<QWidget*> buttons;
      for (const QString& name : p.buttons)
        if (QWidget* b = control(name)) buttons << b;
      if (grows) v->setStretchFactor(columns, 1);
      if (!p.fill) v->addStretch();
      if (!buttons.isEmpty()) v->addLayout(p.stackButtons ? buttonStack(this, buttons) : buttonRow(this, buttons));
      for (QWidget* b : buttons) {
        placed.insert(b);
        b->show();
      }
      t->addTab(page, p.caption);
    }
    // Charts on the pages grow with the window.
    const bool charts = !findChildren<QChartView*>().isEmpty();
    left_->insertWidget(0, t, charts ? 1 : 0);
    if (charts) static_cast<QBoxLayout*>(layout())->setStretchFactor(left_, 1);
    shownPage_ = t->currentIndex();
    connect(t, &QTabWidget::currentChanged, this, [this](int k) { pageChanged(k); });
    // The window's own row of buttons under the pages.
    QList<QWidget*> row;
    for (const QString& name : def_.buttonRow) {
      QWidget* b = control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      row << b;
    }
    // It stands in the tab control's frame, under every page, at the right
    // as a page's own row does.
    if (!row.isEmpty()) new PageFoot(t, buttonRow(this, row));
    for (QWidget* b : row) {
      placed.insert(b);
      b->show();
    }
  }
  // The parts that stand nowhere yet.
  auto unplaced = [this, &placed](const QString& name) {
    QWidget* w = control(name);
    if (!w || placed.contains(w) || w->parentWidget() != this || !w->isHidden()) return;
    takeOut(this, w);
    right_->insertWidget(right_->count() - 1, w);
    w->show();
  };
  for (const FrameDef& d : def_.frames) unplaced(d.name);
  for (const GridDef& d : def_.grids) {
    unplaced(d.name);
    if (!d.footerName.isEmpty()) unplaced(d.footerName);
  }
  for (const ChartDef& d : def_.charts) unplaced(d.name);
  for (const PictureDef& d : def_.pictures) unplaced(d.name);
  for (const PartDef& d : def_.parts) unplaced(d.name);
  for (const LabelDef& d : def_.labels) unplaced(d.name);
  for (const OptionDef& d : def_.options) unplaced(d.name);
  for (const ButtonDef& d : def_.buttons) unplaced(d.name);
  for (const BoxDef& b : def_.boxes)
    if (!b.frame.isEmpty()) {
      if (QLabel* l = captionOf(b)) unplaced(l->objectName());
      unplaced(nameOf(b));
    }
}

// A change of page: the hooks of the page left and of the page shown, which
// may refuse it; then the focus of the page that stands.
void CalcWindow::pageChanged(int k) {
  if (inPageHook_) return;
  const int from = shownPage_;
  const auto count = static_cast<int>(def_.pages.size());
  auto pageDef = [this](int i) -> const PageDef& { return def_.pages[static_cast<std::size_t>(i)]; };
  bool stands = true;
  if (from != k && k >= 0 && k < count) {
    inPageHook_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{inPageHook_};
    if (from >= 0 && from < count && pageDef(from).onLeave) stands = pageDef(from).onLeave(*this, k);
    if (stands && pageDef(k).onShow) stands = pageDef(k).onShow(*this, from);
    QTabWidget* t = tabs();
    if (!stands && t->currentIndex() == k) t->setCurrentIndex(from);
  }
  shownPage_ = tabs()->currentIndex();
  if (!stands || k < 0 || k >= count) return;
  if (QWidget* w = control(pageDef(k).focus)) w->setFocus();
}

void CalcWindow::applyTabOrder() {
  QWidget* before = nullptr;
  for (const QString& name : def_.tabOrder) {
    QWidget* w = name == QLatin1String("RichTextBox1") ? notes_ : control(name);
    if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for the tab order");
    if (before) setTabOrder(before, w);
    before = w;
  }
}

void CalcWindow::runLoadStep() {
  // 1 and 2: position (by the window registry) and the revision.
  setWindowTitle(def_.caption + def_.revision);
  // 3 and 4: today's date, the project captions.
  const QString today = todayText();
  if (def_.projectBlock) {
    static const char* const captions[] = {"Project:", "Location:", "Date:", "Notes:"};
    for (std::size_t i = 0; i < 4; ++i)
      if (def_.projectLabelIndex[i] >= 0)
        if (auto* l = findChild<QLabel*>(indexed(def_.projectLabels, def_.projectLabelIndex[i])))
          l->setText(QString::fromLatin1(captions[i]));
  }
  // 5: the pick lists, each showing its first item.
  for (SteelPipeSelector* s : selectors_) s->load();
  for (const ListDef& ls : def_.lists) {
    QComboBox* c = combo(ls.name);
    c->clear();
    if (!ls.metricItems || isEnglish()) c->addItems(ls.items);
    if (ls.metricItems && isMetric()) c->addItems(*ls.metricItems);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    if (c->isEditable()) c->lineEdit()->setCursorPosition(0);
  }
  if (liquid_) liquid_->load();
  if (def_.load) def_.load(*this);
  // 6: the captions of the unit system; any other value keeps the design texts.
  if (isEnglish() || def_.englishCaptions)
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = captionOf(b)) l->setText(b.english);
  if (isMetric() && !def_.englishCaptions)
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = captionOf(b)) l->setText(b.metric);
  // 7 and 8: the boxes emptied, the defaults written.
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  for (const BoxDef& b : def_.boxes) {
    const bool metric = !b.metricDefault.isEmpty() && isMetric();
    const QString shown = b.metricDefault.isEmpty() ? b.defaultText
                          : metric                  ? b.metricDefault
                          : isEnglish()             ? b.defaultText
                                                    : QString();
    const double value = metric ? b.metricDefaultValue : b.defaultValue;
    if (shown.isEmpty()) continue;
    if (std::isnan(value)) setText(nameOf(b), shown);
    else setValue(nameOf(b), value, shown);
  }
  // 9 and 10: the project block, and today's date unless a project is being opened.
  if (def_.projectBlock) {
    for (int i = 0; i < 3; ++i) setText(projectBox(i), QString());
    notes_->clear();
    if (SelectedProject.isEmpty()) setText(projectBox(2), today);
  }
  // The pages: the first in front, the later ones enabled as their steps pass.
  if (QTabWidget* t = tabs(); t && !def_.pages.empty()) {
    for (std::size_t k = 0; k < def_.pages.size(); ++k) t->setTabEnabled(static_cast<int>(k), def_.pages[k].enabled);
    t->setCurrentIndex(0);
  }
  if (def_.afterLoad) def_.afterLoad(*this);
}

void CalcWindow::calculate() { runStep(mainStep_); }

// --- Results that stand only with their inputs ---------------------------------

CalcWindow::StepState* CalcWindow::stateOf(const StepDef& step) {
  for (StepState& s : states_)
    if (s.step == &step) return &s;
  return nullptr;
}

int CalcWindow::pageOf(const QWidget* w) const {
  const QTabWidget* t = tabs();
  if (!t) return -1;
  for (const QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (p->parentWidget()->parentWidget() == t && qobject_cast<const QStackedWidget*>(p->parentWidget()))
      return t->indexOf(const_cast<QWidget*>(p));
  return -1;
}

// Every control a user changes, and every box a selector or a step fills,
// tells the steps that depend on it.
void CalcWindow::watchInputs() {
  for (const StepDef* st : {&mainStep_}) {
    if (!def_.calculate && !def_.steps.empty()) break;
    states_.push_back(StepState{st});
  }
  for (const StepDef& st : def_.steps) states_.push_back(StepState{&st});
  for (StepState& s : states_) {
    s.button = control(s.step->button);
    const int page = pageOf(s.button);
    s.page = page < 0 ? std::numeric_limits<int>::max() : page;
  }
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      // A result shown as nothing holds its 0 only until its text changes:
      // the program's own writes mark it again after the change.
      e->setProperty(kShownEmpty, QVariant());
      changed(e->objectName(), e);
    });
    // What the user types is the box's value, also where it reads as the
    // program's text did.
    connect(e, &QLineEdit::textEdited, this, [e] { forgetValue(e); });
  }
  for (QComboBox* c : findChildren<QComboBox*>()) {
    if (c->objectName().isEmpty()) continue;
    connect(c, &QComboBox::currentIndexChanged, this, [this, c] { changed(c->objectName(), c); });
    // A text typed into an editable list runs no handler and feeds no step,
    // unless a step names the list among what it depends on.
    if (c->isEditable() && typedTextIsRead(c->objectName()))
      connect(c, &QComboBox::editTextChanged, this, [this, c] { changed(c->objectName(), c); });
  }
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isCheckable() && !b->objectName().isEmpty())
      connect(b, &QAbstractButton::toggled, this, [this, b] { changed(b->objectName(), b); });
  for (QTableWidget* t : findChildren<QTableWidget*>())
    connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
      changed(QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(item->row() + 1).arg(item->column() + 1), t);
    });
}

QStringList CalcWindow::boxesReadBy(const StepDef& step) const {
  QStringList out = step.reads;
  for (const StepState& s : states_)
    if (s.step == &step)
      for (const QString& box : s.read)
        if (!out.contains(box)) out << box;
  return out;
}

QStringList CalcWindow::boxesWrittenBy(const StepDef& step) const {
  QStringList out;
  for (const StepState& s : states_)
    if (s.step == &step) out = QStringList(s.written.begin(), s.written.end());
  out.sort();
  return out;
}

bool CalcWindow::typedTextIsRead(const QString& list) const {
  for (const StepState& s : states_)
    if (s.step->dependsOn.contains(list) || s.step->reads.contains(list)) return true;
  return false;
}

// A control the user sets: an editable box that is no result, a list, an
// option or check box, an editable cell.
bool CalcWindow::isInput(const QString& name, QWidget* w) const {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const BoxDef* b = boxDef(name);
    return !e->isReadOnly() && !(b && b->result);
  }
  if (qobject_cast<QComboBox*>(w)) return true;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isCheckable();
  if (auto* t = qobject_cast<QTableWidget*>(w)) {
    const std::optional<CellAddress> a = cellAddress(name);
    const QTableWidgetItem* item = a ? t->item(a->row - 1, a->column - 1) : nullptr;
    return item && t->editTriggers() != QAbstractItemView::NoEditTriggers && (item->flags() & Qt::ItemIsEditable);
  }
  return false;
}

// What a step wrote counts among its results unless it is one of its own
// inputs (a capped or looked-up value written back into its box).
// What a step wrote, or names among its results, is a result of it unless
// the step reads it too: a capped or looked-up value written back into its
// box, the found depth that is the next trial depth.  Lists and options it
// fills stay its inputs.
bool CalcWindow::isResultOf(const StepState& s, const QString& name, QWidget* w) const {
  if (s.step->reads.contains(name) || s.read.contains(name)) return false;
  if (s.step->results.contains(name)) return true;
  if (!s.written.contains(name)) return false;
  return !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractButton*>(w);
}

// An input belongs to the steps of its own page and of the pages after it.
// On its own page, the innermost frame around it that holds a step's button
// tells whose input it is (a page of two Calculates, each in its frame).
bool CalcWindow::ownInput(const StepState& s, QWidget* w) const {
  const int page = pageOf(w);
  if (page >= 0 && s.page != std::numeric_limits<int>::max()) {
    if (page > s.page) return false;
    if (page < s.page) return true;
  }
  for (const QWidget* a = w ? w->parentWidget() : nullptr; a && a != this; a = a->parentWidget()) {
    bool holdsAny = false;
    for (const StepState& other : states_)
      if (other.button && a->isAncestorOf(other.button)) {
        if (other.step == s.step) return true;
        holdsAny = true;
      }
    if (holdsAny) return false;
  }
  return true;
}

bool CalcWindow::dependsOn(const StepState& s, const QString& name, QWidget* w) const {
  if (isResultOf(s, name, w)) return false;
  if (s.step->reads.contains(name) || s.read.contains(name) || s.step->dependsOn.contains(name)) return true;
  // A control that no step reads (a reference list, an option that only
  // shows figures in labels) is no input; what its handler writes into a
  // box a step reads still empties that step, as the box's own change.
  if (def_.notRead.contains(name)) return false;
  // Nor is a pipe selector's list or option: what a pick writes into the
  // boxes is the input.
  for (const SteelPipeSelector* selector : selectors_)
    if (selector->owns(w)) return false;
  // The project block names and dates the calculation; it is no input of it.
  if (def_.projectBlock)
    for (int i = 0; i < 3; ++i)
      if (name == projectBox(i)) return false;
  if (!isInput(name, w) || !ownInput(s, w)) return false;
  // Once the step has run, the boxes it reads are known: a box of its page
  // that it never read (a reference figure, another formula's input) is no
  // input of it.  Lists, options and cells count as they stand.
  return !qobject_cast<QLineEdit*>(w) || s.read.isEmpty();
}

void CalcWindow::emptyResults(StepState& s, bool keepFresh) {
  if (s.emptying) return;
  s.emptying = true;
  QStringList targets;
  auto widgetOf = [this](const QString& name) -> QWidget* {
    if (const std::optional<CellAddress> a = cellAddress(name))
      if (QTableWidget* g = grid(a->grid)) return g;
    return control(name);
  };
  for (const QString& name : s.step->results)
    if (isResultOf(s, name, widgetOf(name))) targets << name;
  for (const QString& name : std::as_const(s.written))
    if (!targets.contains(name) && isResultOf(s, name, widgetOf(name))) targets << name;
  if (keepFresh) {
    targets.removeIf([&s](const QString& r) { return s.fresh.contains(r); });
    s.written = s.fresh;
    s.holding = !s.fresh.isEmpty();
  } else {
    s.written.clear();
    s.holding = false;
  }
  for (const QString& r : targets) emptyResult(r);
  s.emptying = false;
}

void CalcWindow::changed(const QString& name, QWidget* w) {
  if (quiet_) return;
  // A running step that empties one of its own inputs (a refused box) has
  // no results of the old inputs any more, only those it wrote in this run;
  // what else it writes is its own.
  auto* box = qobject_cast<QLineEdit*>(w);
  for (const StepDef* r : running_)
    if (StepState* s = stateOf(*r)) {
      if (box && box->text().isEmpty() &&
          (s->step->reads.contains(name) || s->read.contains(name) || (isInput(name, w) && ownInput(*s, w))))
        emptyResults(*s, true);
      else {
        s->written.insert(name);
        s->fresh.insert(name);
        s->holding = true;
      }
    }
  for (StepState& s : states_) {
    if (std::find(running_.begin(), running_.end(), s.step) != running_.end()) continue;
    // A result of the step typed over by the user is still no input of it.
    if (isResultOf(s, name, w)) continue;
    s.written.remove(name);
    // A step that holds no results (it has not run since the window loaded,
    // or its results are gone) has nothing to empty: what the user typed
    // into its result boxes stays.
    if (s.holding && dependsOn(s, name, w)) emptyResults(s);
  }
}

void CalcWindow::runStep(const StepDef& step) {
  if (step.first) {
    running_.push_back(&step);
    step.first(*this);
    running_.pop_back();
  }
  if (StepState* s = stateOf(step)) s->fresh.clear();
  running_.push_back(&step);
  struct Done {
    std::vector<const StepDef*>& running;
    ~Done() { running.pop_back(); }
  } done{running_};
  auto stopped = [this, &step] {
    if (StepState* s = stateOf(step)) emptyResults(*s);
  };
  Inputs in;
  Outputs out;
  try {
    for (const QString& name : step.reads) {
      if (step.checkReads) step.checkReads(*this, in, name);
      const std::optional<double> v = number(name);
      if (!v) {
        refuse(name);
        return;
      }
      in.set(name, *v);
      if (const BoxDef* b = boxDef(name); b && b->array.isEmpty() && b->index >= 0) in.set(b->index, *v);
    }
    if (step.checkReads) step.checkReads(*this, in, QString());
    step.calculate(*this, in, out);
    for (const auto& [index, value] : out.numbers()) finite(value);
    for (const auto& [name, value] : out.namedNumbers()) finite(value);
  } catch (const DomainError&) {
    stopped();
    outOfRange(step.results);
    return;
  } catch (const CalcStop&) {
    return;
  } catch (const CalcMessage& m) {
    if (m.emptyResults) {
      stopped();
      for (const QString& r : step.results) setText(r, QString());
    }
    showMessage(m.title, m.text, m.icon);
    return;
  }
  writeOutputs(out);
  if (StepState* s = stateOf(step)) s->holding = true;
  if (step.opensPage >= 0) openPage(step.opensPage);
}

void CalcWindow::writeOutputs(const Outputs& out) {
  for (const auto& [index, value] : out.numbers()) setNumber(boxName(index), value);
  for (const auto& [name, value] : out.namedNumbers()) setNumber(name, value);
  for (const auto& [name, text] : out.texts()) setText(name, text);
  QList<QChart*> drawn;
  for (const Outputs::Series& s : out.series())
    if (QChartView* view = chart(s.chart)) {
      noteWritten(s.chart);
      replaceSeries(view->chart(), s.series, s.points);
      if (!drawn.contains(view->chart())) drawn << view->chart();
    }
  for (QChart* c : drawn) fitAxes(c);
}

void CalcWindow::clear() {
  if (def_.onClear) {
    def_.onClear(*this);
    return;
  }
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  if (QLineEdit* first = box(0)) first->setFocus();
}

// A value Save cannot take: beep, and the control (its page in front, a
// grid's cell chosen) focused and named in the status bar.
void CalcWindow::pointOut(const QString& name) {
  refused(control(name));
  if (const std::optional<CellAddress> a = cellAddress(name))
    if (QTableWidget* g = grid(a->grid)) {
      showPageOf(g);
      g->setCurrentCell(a->row - 1, a->column - 1);
      g->setFocus();
      return;
    }
  focusInView(control(name));
}

void CalcWindow::save() {
  const SaveDef& s = def_.save;
  // With pages, a refusal brings the page of the missing control to the front.
  auto missing = [this](const QString& name, bool focus) {
    if (def_.pages.empty()) return;
    if (name != projectBox(0) && name != projectBox(1) && name != projectBox(2) &&
        def_.save.calculationRefusal == RefusalView::Stays)
      return;
    const std::optional<CellAddress> a = cellAddress(name);
    QWidget* w = a ? static_cast<QWidget*>(grid(a->grid)) : control(name);
    showPageOf(w);
    if (w && focus) w->setFocus();
  };
  for (int i = 0; i < s.requiredDetails; ++i) {
    if (text(projectBox(i)).isEmpty()) {
      beep();
      showMessage(s.messageTitle,
                  QStringLiteral("Please first complete project details. Project name and location are required.    "),
                  Icon::Exclamation);
      missing(projectBox(i), true);
      return;
    }
  }
  // A result whose mask shows it as nothing counts as filled.
  auto shownEmpty = [this](const QString& name) {
    QLineEdit* e = lineEdit(name);
    return e && e->text().isEmpty() ? e->property(kShownEmpty) : QVariant();
  };
  for (const QString& name : s.requiredNow ? s.requiredNow(*this) : s.required) {
    if (text(name).isEmpty() && !shownEmpty(name).isValid()) {
      beep();
      showMessage(s.messageTitle, QStringLiteral("Please first complete calculation procedure. "), Icon::Exclamation);
      missing(name, true);
      return;
    }
  }
  const QString projectName = text(projectBox(0));
  if (s.checkProjectName && !ValidProjectName(projectName)) {
    beep();
    focusInView(lineEdit(projectBox(0)));
    return;
  }

  QList<store::Column> columns;
  columns << store::Column{QStringLiteral("project_location"), text(projectBox(1))}
          << store::Column{QStringLiteral("project_date"), text(projectBox(2))}
          << store::Column{QStringLiteral("project_notes"), notes_->toPlainText()};
  for (const SaveColumn& c : s.columns) {
    if (c.savedWhen && !c.savedWhen(*this)) continue;
    if (c.saveValue) {
      const QVariant own = c.saveValue(*this);
      if (own.isValid()) {
        columns << store::Column{c.name, own};
        continue;
      }
    }
    switch (c.kind) {
      case SaveKind::Double: {
        const QString t = text(c.control);
        if (t.isEmpty()) {
          columns << store::Column{c.name, shownEmpty(c.control).isValid() ? shownEmpty(c.control) : QVariant()};
          break;
        }
        // An input is stored with the full value it holds, a result as its
        // mask shows it.
        const BoxDef* b = boxDef(c.control);
        const std::optional<double> v = b && b->result ? numberOf(t) : number(c.control);
        if (!v) {
          // A box edited into a non-number after Calculate: nothing is saved;
          // the box is pointed out as Calculate does it.
          pointOut(c.control);
          return;
        }
        columns << store::Column{c.name, *v};
        break;
      }
      case SaveKind::Text: columns << store::Column{c.name, text(c.control)}; break;
      case SaveKind::ListIndex: {
        QComboBox* cb = combo(c.control);
        columns << store::Column{c.name, cb ? cb->currentIndex() : -1};
        break;
      }
      case SaveKind::OptionFlag: {
        int flag = 0;
        for (const auto& [option, value] : c.options)
          if (auto* o = findChild<QRadioButton*>(option); o && o->isChecked()) flag = value;
        columns << store::Column{c.name, flag};
        break;
      }
    }
  }
  QString error;
  const store::SaveOutcome outcome = store::saveProject(
      def_.name, projectName, columns,
      [&s] {
        return showMessage(s.overwriteTitle.isEmpty() ? s.messageTitle : s.overwriteTitle,
                           QStringLiteral("Project with same name already exists in the database. Would you like to "
                                          "save changes? "),
                           Icon::Question, Buttons::YesNo) == Answer::Yes;
      },
      &error);
  if (outcome == store::SaveOutcome::Failed)
    showMessage(s.messageTitle, QStringLiteral("The project could not be saved: ") + error, Icon::Critical);
}

void CalcWindow::report() {
  const ReportDef& r = def_.report;
  ReportContent c;
  c.previewCaption = QStringLiteral("Rezizuzi Quarvel - ") + windowTitle();
  c.title = r.title;
  c.projectName = text(projectBox(0));
  c.location = text(projectBox(1));
  c.date = text(projectBox(2));
  c.notes = notes_ ? notes_->toPlainText() : QString();
  c.reference = r.reference;
  c.revisionLabel = r.revisionLabel;
  c.preparedByLabel = r.preparedByLabel;
  if (r.blocks) {
    c.blocks = r.blocks(*this);
  } else {
    ReportBlock inputs{r.inputHeading, {}};
    ReportBlock results{r.resultsHeading, {}};
    for (const BoxDef& b : def_.boxes) {
      if (!b.reported) continue;
      const QLabel* l = captionOf(b);
      const ReportPair p{l ? l->text() : QString(), text(nameOf(b))};
      (b.result ? results : inputs).pairs << p;
    }
    c.blocks << inputs;
    if (!results.pairs.isEmpty()) c.blocks << results;
  }
  for (const QString& name : r.grids) {
    const QTableWidget* g = grid(name);
    if (!g) continue;
    ReportBlock b;
    for (const GridDef& d : def_.grids)
      if (d.name == name) b.heading = d.reportHeading;
    QStringList header;
    for (int col = 0; col < g->columnCount(); ++col)
      if (const QTableWidgetItem* h = g->horizontalHeaderItem(col); h && !g->horizontalHeader()->isHidden())
        header << h->text();
    if (!header.isEmpty()) b.table << header;
    for (int row = 0; row < g->rowCount(); ++row) {
      QStringList cells;
      for (int col = 0; col < g->columnCount(); ++col) cells << cell(name, row + 1, col + 1);
      b.table << cells;
    }
    c.blocks << b;
  }
  if (r.picture) {
    c.picture = r.picture(*this);
    c.pictureTitle = r.pictureTitle;
  } else if (QChartView* v = r.chart.isEmpty() ? nullptr : chart(r.chart)) {
    c.picture = v->grab().toImage();
    c.pictureTitle = r.pictureTitle.isEmpty() ? wholeTitle(v->chart()) : r.pictureTitle;
  }
  showReport(c);
}

void CalcWindow::fillFromRow(const QSqlRecord& row) {
  // The results of the inputs it replaces go; those it brings stay.
  for (StepState& s : states_) emptyResults(s);
  ++quiet_;
  struct Loud {
    int& quiet;
    ~Loud() { --quiet; }
  } loud{quiet_};
  setText(projectBox(0), row.value(QStringLiteral("project_name_form")).toString());
  setText(projectBox(1), row.value(QStringLiteral("project_location")).toString());
  setText(projectBox(2), row.value(QStringLiteral("project_date")).toString());
  notes_->setPlainText(row.value(QStringLiteral("project_notes")).toString());
  for (const SaveColumn& c : def_.save.columns) {
    const QVariant v = row.value(c.name);
    if (c.loadValue && c.loadValue(*this, v)) continue;
    switch (c.kind) {
      case SaveKind::ListIndex: {
        QComboBox* cb = combo(c.control);
        bool ok = false;
        const int i = v.toInt(&ok);
        // -1 was saved where nothing was chosen; an index outside the list
        // or none leaves the list as the load step left it.
        if (cb && ok && !v.isNull() && i >= -1 && i < cb->count()) {
          cb->setCurrentIndex(i);
          if (i >= 0) Q_EMIT cb->activated(i);  // runs the list's step, as a choice by the user does
        }
        break;
      }
      case SaveKind::Double: {
        // A Null, or a text that is no number (as another program may
        // write), leaves the box empty rather than showing 0.
        bool isNumber = false;
        const double d = v.toDouble(&isNumber);
        if (v.isNull() || !isNumber) setText(c.control, QString());
        else if (c.loadMask.isEmpty()) setText(c.control, QString::number(d, 'g', 15));
        else setText(c.control, formatWithoutLoss(d, c.loadMask));
        break;
      }
      case SaveKind::Text: {
        const QString t = v.toString();
        const std::optional<double> number = numberOf(t);
        setText(c.control, c.loadMask.isEmpty() || !number ? t : formatWithoutLoss(*number, c.loadMask));
        break;
      }
      case SaveKind::OptionFlag:
        for (const auto& [option, value] : c.options)
          if (value == v.toInt())
            if (auto* o = findChild<QRadioButton*>(option)) o->setChecked(true);
        break;
    }
  }
  if (def_.save.afterLoad) def_.save.afterLoad(*this, row);
  // The results the row brought stand with the inputs it brought.
  for (StepState& s : states_) s.holding = true;
}

void CalcWindow::loadProject(const WindowDef& def) {
  QString error;
  const QList<QSqlRecord> rows = store::calculationRows(def.name, SelectedProject, &error);
  if (!error.isEmpty())
    showMessage(QStringLiteral("Rezizuzi Quarvel"), QStringLiteral("The project could not be opened: ") + error,
                Icon::Critical);
  for (const QSqlRecord& row : rows)
    if (auto* w = dynamic_cast<CalcWindow*>(showWindow(def.name))) w->fillFromRow(row);
  SelectedProject.clear();
}

CalcWindowRegistration::CalcWindowRegistration(const char* name, const WindowDef& (*def)()) {
  registerWindow(QString::fromLatin1(name), [def] { return new CalcWindow(def()); });
  store::registerLoader(
      QString::fromLatin1(name), [def] { CalcWindow::loadProject(def()); }, [def] { return def().caption; });
}

}  // namespace quarvel
