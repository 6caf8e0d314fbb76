#pragma once
// The widgets and layout steps the calculation window is built from: the
// pieces of layout that know nothing of a description.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QString>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>

namespace quarvel::layout {

// Takes a widget out of every layout of the window that holds it.
void takeOut(QWidget* window, QWidget* w);

// A column of widgets, top to bottom.  Filling, the rest of the height goes
// to what grows (a sheet); in a column of charts the charts share it, so
// that they grow with the window; else the frames of the column (the
// widgets that lay out rows of their own) share it, so that a page shorter
// than its fullest sister still reaches its foot (spreadFrames gives the
// shares), and a column without frames has the rest below.  What takes the
// height: the charts, the frames, or nothing of the column (filling, or the
// rest below).
enum class ColumnGrowth { None, Charts, Frames };
ColumnGrowth fillColumn(QWidget* window, QVBoxLayout* column, const QList<QWidget*>& widgets, bool fill);

// The frames that share the height of a page's columns (fillColumn) grow
// in proportion to their own heights, their rows alike, so that the
// columns reach the page's foot, `height` below their top; a column whose
// rows would stand more than twice as far apart as packed, and further
// than those of the tallest column, grows as far as that, and what it then
// lacks stays below it.
// Called once their contents stand, with the row of the page's columns.
void spreadFrames(QBoxLayout* columns, int height);

// A stack of buttons at the right, the first on top.
QHBoxLayout* buttonStack(QWidget* window, const QList<QWidget*>& buttons);

// A row of buttons at the right.
QHBoxLayout* buttonRow(QWidget* window, const QList<QWidget*>& buttons);

// The columns at the same place on the pages of a tab control take the
// width of the widest of them; the last column takes what the pages have
// beyond that.
void steadyColumns(QTabWidget* tabs);

// Frames of boxes that stand one under another in a column (of the window,
// of a page, of a frame) put their boxes at one x: the captions before the
// boxes take the width of the widest of them.
void alignBoxColumns(QWidget* window, const QSet<QString>& boxes);

// Makes a new list editable, or leaves it fixed. The list's drop-down is
// built when it first opens, as a fixed list's is: turning a list editable
// builds it at once, with a view that every item added then updates.
void makeEditable(QComboBox* c, bool editable = true);

// Gives a control the focus, bringing the tab pages that hold it to the front.
void focusInView(QWidget* w);

// Gives a part of a window its style sheet once the window stands in its
// frame (or is first polished, shown on its own). Qt polishes a part with a
// sheet of its own anew, with all it holds, each time the part moves, and a
// window's contents move into its scroller and its frame after it is built.
void styleOncePlaced(QWidget* window, QWidget* part, const QString& sheet);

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
  // It stands at the foot of the pages' area at the height its row needs,
  // also after its buttons left it (for a bar under a cut window's
  // contents) and came back while the pages kept their size.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == stack_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) place();
    return false;
  }
  bool event(QEvent* event) override {
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) place();
    return done;
  }

 private:
  void place() {
    if (!stack_) return;
    const int height = sizeHint().height();
    const QRect pages = stack_->geometry();
    setGeometry(pages.left(), pages.bottom() + 1 - height, pages.width(), height);
    raise();
  }

  QWidget* stack_;
};

// A label that measures a line of plain text once for both its size hints,
// where Qt's label lays the text out three times over (each at another
// width, which a line that breaks nowhere and starts at the left does not
// feel). Any other label is measured as Qt's is.
class Caption : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  bool measuresOnce() const;
  QSize lineSize() const;

  mutable QString measuredText_;
  mutable QFont measuredFont_;
  mutable Qt::Alignment measuredAlignment_;
  mutable QSize measuredMinimum_, measured_;
};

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

}  // namespace quarvel::layout
