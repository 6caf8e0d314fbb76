// The window's layout, built from its description: the project block, the
// selectors and lists, the frames of boxes, the parts, the pages and the
// focus chain.

#include "frame/calc_window.hpp"

#include <QAbstractButton>
#include <QChart>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QSet>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/fit_to_contents.hpp"
#include "common/focus_chain.hpp"
#include "common/globals.hpp"
#include "common/text_routines.hpp"
#include "frame/control_names.hpp"
#include "frame/property_chart.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/verdict.hpp"
#include "frame/window_layout.hpp"

namespace quarvel {

namespace {

// Shows a part placed while its window is built.  The window is not shown
// yet, so the part's own layout is left to be laid out when it is, once,
// rather than at once and again when the window opens.
void showWhenShown(QWidget* w) {
  QLayout* l = w->layout();
  const bool laysOut = l && l->isEnabled() && !w->window()->isVisible();
  if (laysOut) l->setEnabled(false);
  w->show();
  if (laysOut) l->setEnabled(true);
}

}  // namespace

using namespace layout;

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
  auto* e = new QLineEdit(def_.layout.boxArray, parent);
  e->setObjectName(nameOf(b));
  e->setReadOnly(b.readOnly || b.locked);
  if (b.disabled) e->setEnabled(false);
  if (b.width > 0) e->setFixedWidth(b.width);
  else if (def_.layout.boxWidth > 0) e->setFixedWidth(def_.layout.boxWidth);
  else e->setMinimumWidth(110);
  if (b.locked) {
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
  }
  if (b.selectAll.value_or(def_.layout.selectAll != SelectAll::None)) e->installEventFilter(selectAllFilter());
  return e;
}

void CalcWindow::buildWindow() {
  auto* top = new QHBoxLayout(this);
  left_ = new QVBoxLayout;
  right_ = new QVBoxLayout;
  top->addLayout(left_);
  top->addLayout(right_);

  if (def_.layout.projectBlock) {
    auto* block = new QGroupBox(this);
    block->setObjectName(def_.layout.projectFrameName);
    auto* g = new QGridLayout(block);
    int gridRow = -1;
    for (int row = 0; row < 4; ++row) {
      const int labelIndex = def_.layout.projectLabelIndex[static_cast<std::size_t>(row)];
      // A row without a caption stands beside the row above.
      const bool beside = labelIndex < 0 && gridRow >= 0;
      if (!beside) ++gridRow;
      if (labelIndex >= 0) {
        auto* l = new Caption(def_.layout.projectLabels, block);
        l->setObjectName(indexed(def_.layout.projectLabels, labelIndex));
        g->addWidget(l, gridRow, 0);
      }
      if (row < 3) {
        auto* e = new QLineEdit(QStringLiteral("Text5"), block);
        e->setObjectName(projectBox(row));
        if (def_.layout.selectAll == SelectAll::AllBoxes || def_.layout.selectAll == SelectAll::AllButNotes)
          e->installEventFilter(selectAllFilter());
        if (row == 2 && def_.layout.dateReadOnly) e->setReadOnly(true);
        g->addWidget(e, gridRow, beside ? 2 : 1);
      } else {
        notes_ = new QTextEdit(block);
        notes_->setObjectName(QStringLiteral("RichTextBox1"));
        notes_->setAcceptRichText(false);
        notes_->setTabChangesFocus(true);  // Tab goes on to the next control
        notes_->setFixedHeight(60);
        wrapLongWordsAnywhere(notes_);
        if (def_.layout.selectAll == SelectAll::AllBoxes) notes_->installEventFilter(selectAllFilter());
        g->addWidget(notes_, gridRow, 1, 1, 2);
      }
    }
    left_->addWidget(block);
  }

  for (const SelectorBinding& b : def_.layout.selectors) {
    auto* s = new SteelPipeSelector(*this, b);
    selectors_ << s;
    left_->addWidget(s);
  }

  for (const ListDef& ls : def_.layout.lists) {
    QWidget* parent = this;
    QVBoxLayout* into = left_;
    if (!ls.frameCaption.isEmpty() || !ls.frameName.isEmpty()) {
      QGroupBox* f = addFrame(left_, ls.frameName, ls.frameCaption);
      parent = f;
      into = new QVBoxLayout(f);
    }
    auto* c = new QComboBox(parent);
    c->setObjectName(ls.name);
    layout::makeEditable(c, ls.editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (ls.width > 0) {
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      c->setMinimumContentsLength(ls.width);
    }
    into->addWidget(c);
    if (ls.onPick || !ls.valueBox.isEmpty()) {
      const ListDef* list = &ls;
      connect(c, &QComboBox::activated, this, [this, c, list](int i) {
        const QStringList* values = list->metricValues.isEmpty() ? &list->values
                                    : isMetric()                 ? &list->metricValues
                                    : isEnglish()                ? &list->values
                                                                 : nullptr;
        if (values && !list->valueBox.isEmpty() && i >= 0 && i < values->size() && !values->at(i).isEmpty())
          setText(list->valueBox, values->at(i));
        if (list->onPick) list->onPick(*this, i, c->itemText(i));
      });
    }
  }
  left_->addStretch();

  // The boxes of the window's input and result frames; boxes that name a
  // frame of the description wait for it.
  auto makeFrame = [this](const QString& caption, bool results) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(results ? def_.layout.resultFrameName : def_.layout.inputFrameName);
    auto* g = new QGridLayout(frame);
    int row = 0;
    for (const BoxDef& b : def_.boxes) {
      if (b.result != results || !b.frame.isEmpty()) continue;
      const QString labelName = labelNameOf(b);
      if (!labelName.isEmpty()) {
        auto* l = new Caption(def_.layout.labelArray, frame);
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
  if (def_.layout.pages.empty() || std::any_of(def_.boxes.begin(), def_.boxes.end(), inFrame(false)))
    right_->addWidget(makeFrame(def_.layout.inputFrame, false));
  if (std::any_of(def_.boxes.begin(), def_.boxes.end(), inFrame(true)))
    right_->addWidget(makeFrame(def_.layout.resultFrame, true));
  for (const BoxDef& b : def_.boxes) {
    if (b.frame.isEmpty()) continue;
    const QString labelName = labelNameOf(b);
    if (!labelName.isEmpty()) {
      auto* l = new Caption(def_.layout.labelArray, this);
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
    addButton(def_.layout.saveButton, QStringLiteral("Save"), [this] { def_.save.step ? def_.save.step(*this) : save(); });
  if (def_.report.enabled)
    addButton(def_.layout.reportButton, QStringLiteral("Report"),
              [this] { def_.report.step ? def_.report.step(*this) : report(); });
  for (const ReportDef& r : def_.moreReports)
    if (r.enabled)
      addButton(r.button, QStringLiteral("Report"), [this, &r] { r.step ? r.step(*this) : report(r); });
  if (!def_.layout.clearButton.isEmpty()) addButton(def_.layout.clearButton, QStringLiteral("Clear"), [this] { clear(); });
  if (def_.steps.calculate || def_.steps.own.empty())
    addButton(def_.layout.calculateButton, QStringLiteral("Calculate"), [this] { calculate(); });
  for (const StepDef& st : steps_) addButton(st.button, st.caption, [this, &st] { runStep(st); });
  right_->addLayout(buttons);
  right_->addStretch();

  buildParts();
  // Without pages, the row begins with the buttons the description names.
  if (def_.layout.pages.empty()) {
    int at = 0;
    for (const QString& name : def_.layout.buttonRow) {
      QWidget* b = control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      takeOut(this, b);
      buttons->insertWidget(at++, b);
      showWhenShown(b);
    }
  }
  layOutFrames();
  if (liquid_ && liquid_->basisList()) placeBesideBox(liquid_->basisList(), def_.layout.liquid->gravityBox);
  for (const ListDef& ls : def_.layout.lists)
    if (!ls.besideBox.isEmpty()) placeBesideBox(combo(ls.name), ls.besideBox);
  buildPages();
  // On a tabbed window the boxes stand in the frames of the pages: the
  // window's own input and result frames go where they stay empty.
  if (!def_.layout.pages.empty())
    for (const QString& name : {def_.layout.inputFrameName, def_.layout.resultFrameName})
      if (auto* f = findChild<QGroupBox*>(name); f && f->findChildren<QLineEdit*>().isEmpty()) delete f;
  placeAtTop(left_, def_.layout.leftColumn);
  placeAtTop(right_, def_.layout.rightColumn);
  if (!def_.layout.middleColumn.isEmpty()) {
    auto* middle = new QVBoxLayout;
    static_cast<QBoxLayout*>(layout())->insertLayout(1, middle);
    placeAtTop(middle, def_.layout.middleColumn);
    middle->addStretch();
  }
  // What stands hidden from the start (a window drawn as it stands under a
  // unit system of neither name hides nothing), and the bold captions.
  const bool asDrawn = def_.steps.otherUnitSystem == OtherUnitSystem::AsDrawn && !isEnglish() && !isMetric();
  for (const QString& name : asDrawn ? QStringList() : def_.layout.hidden) {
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
      if (w->isHidden()) showWhenShown(w);
    }
  }
}

// The parts of a larger window: labels, option buttons, buttons, pictures,
// grids, charts and frames, made before anything is placed.
void CalcWindow::buildParts() {
  if (def_.layout.liquid) liquid_ = LiquidSelector::attach(*this, *def_.layout.liquid);
  for (const PartDef& d : def_.layout.parts) {
    QWidget* w = d.make(*this);
    w->setObjectName(d.name);
    w->hide();
  }
  for (const LabelDef& l : def_.layout.labels) {
    auto* label = new Caption(l.caption, this);
    label->setObjectName(l.name);
    if (l.bold) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    if (!l.widest.isEmpty()) label->setMinimumWidth(label->fontMetrics().horizontalAdvance(l.widest));
    if (l.wrapLines > 0) {
      label->setWordWrap(true);
      label->setMinimumHeight(l.wrapLines * label->fontMetrics().lineSpacing());
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    label->hide();
  }
  for (const OptionDef& o : def_.layout.options) {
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
  for (const ButtonDef& d : def_.layout.buttons) {
    auto* b = new QPushButton(d.caption, this);
    b->setObjectName(d.name);
    b->hide();
    const ButtonDef* button = &d;
    connect(b, &QPushButton::clicked, this, [this, button] {
      if (button->onClick) button->onClick(*this);
    });
  }
  for (const PictureDef& d : def_.layout.pictures) {
    auto* l = new QLabel(this);
    l->setObjectName(d.name);
    l->setPixmap(QPixmap::fromImage(d.image()));
    l->hide();
  }
  for (const GridDef& d : def_.layout.grids) {
    // A grid of fixed rows, none of them scrolled out of view, is as tall as
    // its rows.
    const bool wholeRows = d.visibleRows == 0 && d.rows > 0;
    auto* t = wholeRows ? new WholeRowsGrid(this) : new QTableWidget(this);
    t->setObjectName(d.name);
    // The headers show once the rows and columns stand: a shown header
    // measures its sections again at each change of their number.
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setRowCount(d.rows);
    t->setColumnCount(d.columns);
    if (!d.columnCaptions.isEmpty()) t->setHorizontalHeaderLabels(d.columnCaptions);
    if (!d.rowCaptions.isEmpty()) t->setVerticalHeaderLabels(d.rowCaptions);
    t->horizontalHeader()->setVisible(!d.columnCaptions.isEmpty());
    t->verticalHeader()->setVisible(!d.rowCaptions.isEmpty() || d.numberedRows);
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
  for (const ChartDef& d : def_.layout.charts) {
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
  for (const FrameDef& d : def_.layout.frames) {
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

// The rows a frame names, or else the boxes that name the frame, one a row.
QList<QList<QWidget*>> CalcWindow::frameRows(const FrameDef& d) const {
  if (!d.rows.isEmpty()) return rowsOf(d.rows, d.name);
  QList<QList<QWidget*>> rows;
  for (const BoxDef& b : def_.boxes) {
    if (b.frame != d.name) continue;
    QList<QWidget*> row;
    if (QLabel* l = captionOf(b)) row << l;
    row << lineEdit(nameOf(b));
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
        if (w) showWhenShown(w);
  };
  for (const FrameDef& d : def_.layout.frames) {
    const QList<QList<QWidget*>> rows = frameRows(d);
    arrangeRows(findChild<QWidget*>(d.name), rows);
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
  for (const OptionDef& o : def_.layout.options)
    if (auto* b = findChild<QRadioButton*>(o.name)) {
      b->setAutoExclusive(true);
      b->setChecked(o.checked);
      if (o.onSet || !o.unitTexts.empty()) {
        const OptionDef* option = &o;
        connect(b, &QRadioButton::toggled, this, [this, option](bool on) {
          if (!on) return;
          if (option->onSet) option->onSet(*this);
          writeUnitTexts(option->unitTexts);
        });
      }
    }
}

// The tab control: each page's columns and its row of buttons.  Whatever no
// page or frame holds stands in the window's right column.
void CalcWindow::buildPages() {
  QSet<QWidget*> placed;
  if (!def_.layout.pages.empty()) {
    auto* t = new QTabWidget(this);
    t->setObjectName(def_.layout.tabControl);
    t->setUsesScrollButtons(false);
    t->setElideMode(Qt::ElideNone);
    for (std::size_t k = 0; k < def_.layout.pages.size(); ++k) {
      const PageDef& p = def_.layout.pages[k];
      bool grows = false;  // the page holds a chart, which takes the room the window gives it
      bool spreads = false;  // its frames take the height the page has beyond them
      auto* page = new QWidget;
      page->setObjectName(indexed(def_.layout.tabControl, static_cast<int>(k)));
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
        const ColumnGrowth growth = fillColumn(this, column, widgets, p.fill);
        if (growth == ColumnGrowth::Charts) {
          columns->setStretchFactor(column, 1);
          grows = true;
        }
        spreads = spreads || growth == ColumnGrowth::Frames;
        for (QWidget* w : widgets) {
          placed.insert(w);
          showWhenShown(w);
        }
      }
      QList<QWidget*> buttons;
      for (const QString& name : p.buttons)
        if (QWidget* b = control(name)) buttons << b;
      if (grows || spreads) v->setStretchFactor(columns, 1);
      if (!p.fill) v->addStretch();
      if (!buttons.isEmpty()) v->addLayout(p.stackButtons ? buttonStack(this, buttons) : buttonRow(this, buttons));
      for (QWidget* b : buttons) {
        placed.insert(b);
        showWhenShown(b);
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
    for (const QString& name : def_.layout.buttonRow) {
      QWidget* b = control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      row << b;
    }
    // It stands in the tab control's frame, under every page, at the right
    // as a page's own row does.
    if (!row.isEmpty()) new PageFoot(t, buttonRow(this, row));
    for (QWidget* b : row) {
      placed.insert(b);
      showWhenShown(b);
    }
  }
  // The parts that stand nowhere yet.
  auto unplaced = [this, &placed](const QString& name) {
    QWidget* w = control(name);
    if (!w || placed.contains(w) || w->parentWidget() != this || !w->isHidden()) return;
    takeOut(this, w);
    right_->insertWidget(right_->count() - 1, w);
    showWhenShown(w);
  };
  for (const FrameDef& d : def_.layout.frames) unplaced(d.name);
  for (const GridDef& d : def_.layout.grids) {
    unplaced(d.name);
    if (!d.footerName.isEmpty()) unplaced(d.footerName);
  }
  for (const ChartDef& d : def_.layout.charts) unplaced(d.name);
  for (const PictureDef& d : def_.layout.pictures) unplaced(d.name);
  for (const PartDef& d : def_.layout.parts) unplaced(d.name);
  for (const LabelDef& d : def_.layout.labels) unplaced(d.name);
  for (const OptionDef& d : def_.layout.options) unplaced(d.name);
  for (const ButtonDef& d : def_.layout.buttons) unplaced(d.name);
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
  const auto count = static_cast<int>(def_.layout.pages.size());
  auto pageDef = [this](int i) -> const PageDef& { return def_.layout.pages[static_cast<std::size_t>(i)]; };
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

// The focus chain: the description's order first (a frame or a tab control
// named there brings its controls as its layout stands them), then every
// other control as the layout stands it, each page's inputs before its
// buttons, Calculate first, and the buttons before the results and the
// boxes that take no typing.  Of the parts placed outside the pages, the
// inputs come before the first page, a Calculate with the page of the last
// box it reads, the other buttons and the results after the last page.  The
// window's focus goes to the first control of the chain that can take it,
// unless the description names another.
void CalcWindow::applyTabOrder() {
  QList<QWidget*> order;
  for (const QString& name : def_.layout.tabOrder) {
    QWidget* w = name == QLatin1String("RichTextBox1") ? notes_ : control(name);
    if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for the tab order");
    if (takesTabFocus(w)) {
      if (!order.contains(w)) order << w;
    } else
      for (QWidget* c : controlsInLayoutOrder(w))
        if (!order.contains(c)) order << c;
  }
  // The Calculate buttons, each with the page of the last box it reads: one
  // that stands outside the pages goes with that page.
  QHash<QString, int> calculating;
  std::vector<const StepDef*> steps{&mainStep_};
  for (const StepDef& st : steps_) steps.push_back(&st);
  for (const StepDef* st : steps) {
    const QWidget* last = st->reads.isEmpty() ? nullptr : control(st->reads.back());
    calculating.insert(st->button, last ? pageOf(last) : -1);
  }
  auto takesNoTyping = [this](QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      const BoxDef* b = boxDef(e->objectName());
      return e->isReadOnly() || (b && b->result) || e->objectName() == projectBox(2);
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) return t->editTriggers() == QAbstractItemView::NoEditTriggers;
    return qobject_cast<QChartView*>(w) != nullptr;
  };
  auto place = [&](QWidget* w) {
    int rank = 0;
    int page = pageOf(w);
    if (qobject_cast<QPushButton*>(w)) {
      rank = calculating.contains(w->objectName()) ? 1 : 2;
      if (page < 0 && rank == 1) page = calculating.value(w->objectName());
    } else if (takesNoTyping(w)) {
      rank = 3;
    }
    const int scope = page >= 0 ? page : (rank == 0 ? -1 : std::numeric_limits<int>::max());
    return std::make_pair(scope, rank);
  };
  // Each control's place is worked out once, not at each comparison.
  const QSet<QWidget*> given(order.cbegin(), order.cend());
  std::vector<std::pair<std::pair<int, int>, QWidget*>> rest;
  for (QWidget* w : controlsInLayoutOrder(this))
    if (!given.contains(w)) rest.emplace_back(place(w), w);
  std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& r : rest) order << r.second;
  chainFocus(order);
  if (!def_.layout.focus.isEmpty()) return;
  for (QWidget* w : std::as_const(order))
    if (w->isEnabled() && w->isVisibleTo(this)) {
      setFocusProxy(w);
      break;
    }
}

// The focus chain stands once the window stands open: after the frame that
// holds it has taken its parts and everything that places them has run.
void CalcWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (e->spontaneous() || chainStands_) return;
  chainStands_ = true;
  applyTabOrder();
}

}  // namespace quarvel
