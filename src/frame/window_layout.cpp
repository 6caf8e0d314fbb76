#include "frame/window_layout.hpp"

#include <QApplication>
#include <QChartView>
#include <QGridLayout>
#include <QCompleter>
#include <QGroupBox>
#include <QHash>
#include <QPair>
#include <QPicture>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/layout_holding.hpp"
#include "common/text_width.hpp"

namespace quarvel::layout {

namespace {

// The layout that holds a widget directly, among the layouts of its parent,
// with the widget's column where that layout is a grid.
QPair<QLayout*, int> placeOf(QWidget* w) {
  QLayout* l = layoutHolding(w);
  int row = 0, column = 0, rows = 0, columns = 0;
  if (auto* g = qobject_cast<QGridLayout*>(l)) g->getItemPosition(g->indexOf(w), &row, &column, &rows, &columns);
  return {l, column};
}

// The width of the captions in the first column of a frame's grid that
// stand before boxes of the window (0: the frame holds no such row).  A
// label followed by another label is a symbol before its caption, not a
// caption.
int boxCaptionsWidth(const QGridLayout* g, const QSet<QString>& boxes) {
  int widest = 0;
  for (int r = 0; r < g->rowCount(); ++r) {
    const QLayoutItem* first = g->itemAtPosition(r, 0);
    auto* caption = first ? qobject_cast<QLabel*>(first->widget()) : nullptr;
    if (!caption || caption->isHidden()) continue;
    if (const QLayoutItem* next = g->itemAtPosition(r, 1); next && next != first && qobject_cast<QLabel*>(next->widget()))
      continue;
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

}  // namespace

namespace {

void removeFrom(QLayout* l, QWidget* w) {
  for (int i = 0; i < l->count(); ++i)
    if (QLayout* inner = l->itemAt(i)->layout()) removeFrom(inner, w);
  l->removeWidget(w);
}

}  // namespace

// A widget stands only in layouts of its parent: one it is added to takes
// it as its child, and a parent's layouts let go of a child it gives up.
void takeOut(QWidget* window, QWidget* w) {
  QWidget* parent = w->parentWidget();
  if (parent && parent->layout() && (parent == window || window->isAncestorOf(parent)))
    removeFrom(parent->layout(), w);
}

namespace {

// A widget of a page's column that lays out rows of its own: a frame, the
// project block, a selector.
bool isFrame(const QWidget* w) { return w->layout() && !qobject_cast<const QChartView*>(w); }

}  // namespace

ColumnGrowth fillColumn(QWidget* window, QVBoxLayout* column, const QList<QWidget*>& widgets, bool fill) {
  bool charts = false;
  for (const QWidget* w : widgets) charts = charts || qobject_cast<const QChartView*>(w);
  const bool spread = !fill && !charts && std::any_of(widgets.begin(), widgets.end(), isFrame);
  for (QWidget* w : widgets) {
    takeOut(window, w);
    const bool chart = qobject_cast<QChartView*>(w) != nullptr;
    column->addWidget(w, chart || (spread && isFrame(w)) ? 1 : 0);
  }
  if (!fill && !charts && !spread) column->addStretch();
  return charts ? ColumnGrowth::Charts : spread ? ColumnGrowth::Frames : ColumnGrowth::None;
}

namespace {

// The rows of a grown frame that hold controls (boxes, lists, buttons,
// frames) grow alike, in proportion to their heights: a row of a box that
// keeps its height grows all the same, the box in its middle.  A row of
// labels alone (a heading, a drawing and its dimensions) keeps its height,
// so that it stays by what it names.
void spreadRows(QWidget* frame) {
  for (QGridLayout* g : frame->findChildren<QGridLayout*>()) {
    std::vector<int> heights(static_cast<std::size_t>(g->rowCount()), 0);
    std::vector<bool> controls(static_cast<std::size_t>(g->rowCount()), false);
    for (int at = 0; at < g->count(); ++at) {
      QLayoutItem* item = g->itemAt(at);
      int row = 0, col = 0, rows = 0, cols = 0;
      g->getItemPosition(at, &row, &col, &rows, &cols);
      const auto r = static_cast<std::size_t>(row);
      const QWidget* inner = item->widget();
      if (rows == 1) heights[r] = std::max(heights[r], item->sizeHint().height());
      if (!qobject_cast<const QLabel*>(inner)) controls[r] = true;
      if (inner && !(inner->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag))
        item->setAlignment(item->alignment() | Qt::AlignVCenter);
    }
    for (int r = 0; r < g->rowCount(); ++r) {
      const auto k = static_cast<std::size_t>(r);
      g->setRowStretch(r, controls[k] ? std::max(1, heights[k]) : 0);
    }
  }
}

// The frame at place i of a column, where it takes a share of the
// column's height (fillColumn); else nullptr.
QWidget* growingFrame(QBoxLayout* column, int i) {
  QWidget* w = column->itemAt(i)->widget();
  return w && column->stretch(i) > 0 && isFrame(w) ? w : nullptr;
}

}  // namespace

void spreadFrames(QBoxLayout* columns, int height) {
  struct Column {
    QBoxLayout* layout;
    int frames;  // the heights of the frames that grow
    int whole;   // and of the whole column
  };
  std::vector<Column> all;
  for (int c = 0; c < columns->count(); ++c)
    if (auto* column = qobject_cast<QBoxLayout*>(columns->itemAt(c)->layout())) {
      int frames = 0;
      for (int i = 0; i < column->count(); ++i)
        if (QWidget* w = growingFrame(column, i)) frames += w->sizeHint().height();
      all.push_back({column, frames, column->sizeHint().height()});
    }
  if (all.empty()) return;
  // How much the frames of a column grow for it to reach the foot.
  auto fills = [height](const Column& c) {
    return c.frames > 0 ? static_cast<double>(height - (c.whole - c.frames)) / c.frames
                        : static_cast<double>(height) / std::max(1, c.whole);
  };
  const Column& tallest =
      *std::max_element(all.begin(), all.end(), [](const Column& a, const Column& b) { return a.whole < b.whole; });
  // The tallest column reaches the foot; another one too, unless its rows
  // would then stand more than twice as far apart as they do packed and
  // further than the tallest column's: then they grow as far as that, and
  // the rest stays below them.
  const double most = std::max(2.0, fills(tallest));
  for (const Column& c : all) {
    if (c.frames == 0) continue;
    const double factor = std::max(1.0, std::min(fills(c), most));
    int grown = 0;
    for (int i = 0; i < c.layout->count(); ++i)
      if (QWidget* w = growingFrame(c.layout, i)) {
        const int share = std::max(1, static_cast<int>(std::lround(factor * w->sizeHint().height())));
        c.layout->setStretch(i, share);
        grown += share;
        spreadRows(w);
      }
    if (const int rest = height - (c.whole - c.frames) - grown; rest > 0) c.layout->addStretch(rest);
  }
}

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

QHBoxLayout* buttonRow(QWidget* window, const QList<QWidget*>& buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* b : buttons) {
    takeOut(window, b);
    row->addWidget(b);
  }
  return row;
}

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

bool Caption::measuresOnce() const {
  // A label shows a text or a picture (a pixmap, a picture, a movie): each
  // set clears the other, so that a label with a text has none of them.
  const QString t = text();
  if (t.isEmpty()) return false;
  if (wordWrap() || margin() != 0 || frameWidth() != 0 || indent() > 0 || !contentsMargins().isNull()) return false;
  if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
    return false;
  if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText ||
      (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
    return false;
  // A mnemonic, a tab or a second line is measured as Qt measures it.
  if (t.contains(QLatin1Char('&')) || t.contains(QLatin1Char('\t')) || t.contains(QLatin1Char('\n'))) return false;
  const Qt::Alignment a = QStyle::visualAlignment(t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
  return !(a & (Qt::AlignRight | Qt::AlignBottom));
}

QSize Caption::lineSize() const {
  const QString t = text();
  const QFont f = font();
  if (measured_.isValid() && measuredText_ == t && measuredFont_ == f && measuredAlignment_ == alignment() &&
      measuredMinimum_ == minimumSize())
    return measured_;
  const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  const QRect line = textBounds(f, std::max(minimumWidth(), 2000), 2000, flags, t);
  measuredText_ = t;
  measuredFont_ = f;
  measuredAlignment_ = alignment();
  measuredMinimum_ = minimumSize();
  measured_ = line.size().expandedTo(minimumSize());
  return measured_;
}

QSize Caption::sizeHint() const {
  ensurePolished();
  return measuresOnce() ? lineSize() : QLabel::sizeHint();
}

QSize Caption::minimumSizeHint() const {
  ensurePolished();
  return measuresOnce() ? lineSize() : QLabel::minimumSizeHint();
}

void makeEditable(QComboBox* c, bool editable) {
  if (!editable || c->isEditable()) return;
  auto* edit = new QLineEdit(c);
  edit->setPalette(c->palette());
  // What is typed into a list stands as typed: the combo box would complete
  // it to the first item it begins (an "8" left as 8.625).  A line edit that
  // already has a completer keeps the combo box from making its own; the one
  // lent here is taken back at once.
  static QPointer<QCompleter> lent;
  if (!lent) lent = new QCompleter(qApp);
  edit->setCompleter(lent);
  c->setLineEdit(edit);
  edit->setCompleter(nullptr);
}

namespace {

// Holds the sheets until the window it watches is placed.
class PlacedStyles : public QObject {
 public:
  static PlacedStyles* of(QWidget* window) {
    for (QObject* c : window->children())
      if (auto* p = dynamic_cast<PlacedStyles*>(c)) return p;
    return new PlacedStyles(window);
  }
  void add(QWidget* part, const QString& sheet) { sheets_.push_back({part, sheet}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* window = static_cast<QWidget*>(watched);
    if ((event->type() == QEvent::ParentChange && window->parentWidget()) || event->type() == QEvent::Polish) {
      watched->removeEventFilter(this);
      for (const auto& [part, sheet] : sheets_)
        if (part) part->setStyleSheet(sheet);
      sheets_.clear();
      deleteLater();
    }
    return false;
  }

 private:
  explicit PlacedStyles(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  std::vector<std::pair<QPointer<QWidget>, QString>> sheets_;
};

}  // namespace

void styleOncePlaced(QWidget* window, QWidget* part, const QString& sheet) {
  if (window->parentWidget() || window->testAttribute(Qt::WA_WState_Polished)) {
    part->setStyleSheet(sheet);
    return;
  }
  PlacedStyles::of(window)->add(part, sheet);
}

void focusInView(QWidget* w) {
  if (!w) return;
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
        tabs && qobject_cast<QStackedWidget*>(p->parentWidget()))
      tabs->setCurrentWidget(p);
  w->setFocus();
}

}  // namespace quarvel::layout
