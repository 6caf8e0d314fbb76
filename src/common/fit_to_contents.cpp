#include "common/fit_to_contents.hpp"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "common/recently_used.hpp"
#include "common/text_width.hpp"

namespace quarvel {

namespace {

// Fits a control to its model's items once after each run of changes.
class ContentsFollower : public QObject {
 public:
  using QObject::QObject;

 protected:
  void follow(QAbstractItemModel* m) {
    if (!m || m == followed_) return;
    if (followed_) disconnect(followed_, nullptr, this, nullptr);
    followed_ = m;
    connect(m, &QAbstractItemModel::modelReset, this, [this] { later(); });
    connect(m, &QAbstractItemModel::layoutChanged, this, [this] { later(); });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { later(); });
    connect(m, &QAbstractItemModel::headerDataChanged, this, [this] { later(); });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { later(); });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { later(); });
    connect(m, &QAbstractItemModel::columnsInserted, this, [this] { later(); });
  }
  // Fits once the changes under way are made.
  void later() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      fit();
    });
  }
  virtual void fit() = 0;

 private:
  QPointer<QAbstractItemModel> followed_;
  bool pending_ = false;
};

// The advances of the plain ASCII characters in each font met lately, each
// measured once (0 where not yet measured).
std::array<double, 128>& asciiAdvances(const QFont& font) {
  static RecentlyUsed<QFont, std::array<double, 128>, 8> fonts;
  return fonts[font];
}

class ColumnFitter : public ContentsFollower {
 public:
  ColumnFitter(QTableView* view, ColumnFit options) : ContentsFollower(view), view_(view), fit_(std::move(options)) {
    QHeaderView* h = view->horizontalHeader();
    if (fit_.wrapAt > 0) {
      h->setDefaultAlignment(Qt::Alignment(h->defaultAlignment() | Qt::TextWordWrap));
      h->setTextElideMode(Qt::ElideNone);
    }
    follow(view->model());
    viewport_ = view->viewport();
    viewport_->installEventFilter(this);
    fit();
  }

  // A wider view shares its room among the columns. The filter compares with
  // the viewport it was installed on and never calls into the view: events
  // still reach it while the view is being destroyed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == viewport_ && event->type() == QEvent::Resize) later();
    return false;
  }

 protected:
  void fit() override {
    follow(view_->model());
    QAbstractItemModel* m = view_->model();
    QHeaderView* h = view_->horizontalHeader();
    if (!m) return;
    const QFontMetrics fm(h->font());
    int lines = 1;
    std::vector<int> widths(static_cast<std::size_t>(m->columnCount()), 0);
    int captions = 0;  // what the captions and designed widths need
    for (int c = 0; c < m->columnCount(); ++c) {
      if (view_->isColumnHidden(c)) continue;
      int width = c < static_cast<int>(fit_.least.size()) ? fit_.least[static_cast<std::size_t>(c)] : 0;
      const int designed = width;
      if (m->rowCount() > 0) width = cellsWidth(c, width);
      int caption = designed;
      if (!h->isHidden()) {
        const QString text = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The header's hint holds the caption on one line with its padding.
        const int whole = h->sectionSizeHint(c);
        const int margin = whole - textWidth(h->font(), text);
        if (fit_.wrapAt <= 0 || whole <= std::max(width, fit_.wrapAt)) {
          width = std::max(width, whole);
          caption = std::max(caption, whole);
        } else {
          width = std::max(width, fit_.wrapAt);
          int widestWord = 0;
          for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, textWidth(h->font(), word) + margin);
          width = std::max(width, widestWord);
          caption = std::max({caption, fit_.wrapAt, widestWord});
          const QRect wrapped = textBounds(h->font(), width - margin, 10000, Qt::TextWordWrap, text);
          lines = std::max(lines, (wrapped.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
        }
      }
      widths[static_cast<std::size_t>(c)] = width;
      captions += caption;
    }
    int natural = 0, shown = 0;
    for (int c = 0; c < m->columnCount(); ++c)
      if (!view_->isColumnHidden(c)) natural += widths[static_cast<std::size_t>(c)], ++shown;
    // Room the view has beyond its columns goes to them in equal parts.
    const int spare = shown > 0 ? std::max(0, view_->viewport()->width() - natural) : 0;
    for (int c = 0, k = 0; c < m->columnCount(); ++c) {
      if (view_->isColumnHidden(c)) continue;
      const int width = widths[static_cast<std::size_t>(c)] + spare / shown + (++k == shown ? spare % shown : 0);
      if (h->sectionSize(c) != width) h->resizeSection(c, width);
    }
    if (fit_.wrapAt > 0) h->setMinimumHeight(lines > 1 ? (lines - 1) * fm.lineSpacing() + h->sizeHint().height() : 0);
    if (fit_.wholeWidth || fit_.wholeCaptions) {
      int width = (fit_.wholeWidth ? natural : captions) + 2 * view_->frameWidth();
      if (!view_->verticalHeader()->isHidden()) width += view_->verticalHeader()->sizeHint().width();
      // Room for the vertical scroll bar of a view that may scroll its rows.
      if (view_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view_->verticalScrollBar()->sizeHint().width();
      if (view_->minimumWidth() < width) view_->setMinimumWidth(width);
    }
  }

  // The width a column needs for its cells, at least `least`: measured on
  // every row (Qt's own measure stops at its first thousand), yet without
  // laying out each text. A text's width is bounded by its characters' own
  // advances, with a pixel of kerning each way between them, and only the
  // texts whose bound may reach beyond the width found so far are laid out.
  // Cells other than plain one-line text drawn by the plain delegate are
  // measured as Qt measures them.
  int cellsWidth(int column, int least) const {
    const QAbstractItemModel* m = view_->model();
    const QAbstractItemDelegate* delegate = view_->itemDelegate();
    auto qtMeasure = [this, column, least] {
      return std::max(least, static_cast<const QAbstractItemView*>(view_)->sizeHintForColumn(column));
    };
    // An editor or a widget in a cell counts in Qt's measure.
    if (view_->itemDelegateForColumn(column) || !delegate || typeid(*delegate) != typeid(QStyledItemDelegate) ||
        !view_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
      return qtMeasure();
    struct Bound {
      double advances;  // of the characters each on its own
      int characters;
      int row;
    };
    std::vector<Bound> bounds;
    for (int r = 0; r < m->rowCount(); ++r) {
      if (view_->isRowHidden(r)) continue;
      const QModelIndex cell = m->index(r, column);
      if (cell.data(Qt::DecorationRole).isValid() || cell.data(Qt::CheckStateRole).isValid()) return qtMeasure();
      const QVariant value = cell.data(Qt::DisplayRole);
      if (!value.isNull() && value.typeId() != QMetaType::QString) return qtMeasure();
      const QVariant ownFont = cell.data(Qt::FontRole);
      const QFont font = ownFont.isValid() ? qvariant_cast<QFont>(ownFont).resolve(view_->font()) : view_->font();
      std::array<double, 128>& advances = asciiAdvances(font);
      const QString text = value.toString();
      double w = 0;
      for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7e) return qtMeasure();
        if (advances[u] == 0) advances[u] = QFontMetricsF(font).horizontalAdvance(ch);
        w += advances[u];
      }
      bounds.push_back({w, static_cast<int>(text.size()), r});
    }
    if (bounds.empty()) return qtMeasure();
    auto most = [](const Bound& b) { return static_cast<int>(std::ceil(b.advances + b.characters)); };
    std::sort(bounds.begin(), bounds.end(), [&most](const Bound& a, const Bound& b) { return most(a) > most(b); });
    // The style's margins, at most what the first text laid out leaves
    // beside the least its characters may take; and the grid's line.
    const int grid = view_->showGrid() ? 1 : 0;
    int widest = least, margins = 0;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      const Bound& b = bounds[i];
      if (i > 0 && most(b) + margins + grid <= widest) break;
      const int exact = view_->sizeHintForIndex(m->index(b.row, column)).width();
      if (i == 0) margins = exact - static_cast<int>(std::floor(b.advances - b.characters));
      widest = std::max(widest, exact + grid);
    }
    return widest;
  }

  QTableView* view_;
  QObject* viewport_ = nullptr;
  ColumnFit fit_;
};

// The width at which a list shows its longest item whole in its field.
int widthOfItems(const QComboBox* c) {
  const QFont font = c->font();
  int text = 0;
  for (int i = 0; i < c->count(); ++i) {
    // The glyphs of an item may reach past its advance (the last digit of
    // "0.062").
    const QRect glyphs = textBounds(font, c->itemText(i));
    int w = std::max(textWidth(font, c->itemText(i)), glyphs.x() + glyphs.width());
    if (!c->itemIcon(i).isNull()) w += c->iconSize().width() + 4;
    text = std::max(text, w);
  }
  // An editable list shows its text in a line edit, inside margins of its
  // own; a closed list draws its chosen item a pixel inside its field, and
  // the smoothed edge of the last glyph a pixel past its measure.
  text += c->isEditable() ? 6 : 2;
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  constexpr int kTrial = 1000;
  opt.rect = QRect(0, 0, kTrial, std::max(c->height(), 20));
  const int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
  return text + kTrial - field;
}

// The width a list that follows its items asks for: its widest item's
// drawn text (an icon beside it), at least its least contents length, in
// the style's frame and arrow.
int hintOfItems(const QComboBox* c) {
  const QFontMetrics fm = c->fontMetrics();
  const QFont font = c->font();
  bool icons = false;
  int text = c->count() == 0 ? 7 * fm.horizontalAdvance(QLatin1Char('x')) : 0;
  for (int i = 0; i < c->count(); ++i) {
    int w = textBounds(font, c->itemText(i)).width();
    if (!c->itemIcon(i).isNull()) {
      icons = true;
      w += c->iconSize().width() + 4;
    }
    text = std::max(text, w);
  }
  if (c->minimumContentsLength() > 0)
    text = std::max(text, c->minimumContentsLength() * fm.horizontalAdvance(QLatin1Char('X')) +
                              (icons ? c->iconSize().width() + 4 : 0));
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  opt.iconSize = c->iconSize();
  opt.currentText = c->currentText();
  const QSize contents(text, std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2);
  return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, c).width();
}

class ListWidth : public ContentsFollower {
 public:
  explicit ListWidth(QComboBox* list) : ContentsFollower(list), list_(list), least_(list->minimumWidth()) {
    // A list sized by some other rule follows its items from the start.
    if (list->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
      list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    follow(list->model());
    list->installEventFilter(this);
    fit();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::Show) shown_ = true;
    return false;
  }

 protected:
  void fit() override {
    // The list's own size hint follows its items too. A list told to follow
    // its items builds its drop-down at once, so it is told so only when its
    // items change after it first shows (Qt measures them when it shows) or
    // when the size it asks for was measured on other items.
    if (list_->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow &&
        (shown_ || list_->sizeHint().width() != hintOfItems(list_)))
      list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int width = std::max(least_, widthOfItems(list_));
    if (list_->minimumWidth() != width && width <= list_->maximumWidth()) list_->setMinimumWidth(width);
  }

 private:
  QComboBox* list_;
  int least_;
  bool shown_ = false;
};

}  // namespace

void fitColumns(QTableView* view, ColumnFit fit) {
  if (view) new ColumnFitter(view, std::move(fit));
}

void fitListWidth(QComboBox* list) {
  if (list) new ListWidth(list);
}

}  // namespace quarvel
