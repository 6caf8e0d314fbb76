// The widgets of a window built from its description: the project block,
// the selectors and lists, the frames of boxes, the parts, the pages and the
// rows of buttons.

#include "frame/window_builder.hpp"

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
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/text_routines.hpp"
#include "frame/control_names.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/property_chart.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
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

WindowBuilder::WindowBuilder(Window& window, LayoutHost& host, const std::vector<StepDef>& steps, BuiltLayout& built)
    : window_(window), host_(host), def_(window.def()), root_(window.widget()), steps_(steps), built_(built) {}

void WindowBuilder::placeBesideBox(QWidget* widget, const QString& name) {
  QLineEdit* e = window_.lineEdit(name);
  if (!widget || !e || !e->parentWidget()) return;
  auto* grid = qobject_cast<QGridLayout*>(e->parentWidget()->layout());
  const int at = grid ? grid->indexOf(e) : -1;
  if (at < 0) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  takeOut(root_, widget);
  grid->removeWidget(e);
  grid->addWidget(widget, row, 1);
  grid->addWidget(e, row, 2);
}

void WindowBuilder::arrangeRows(QWidget* window, QWidget* frame, const QList<QList<QWidget*>>& rows) {
  delete frame->layout();
  fillGrid(window, new QGridLayout(frame), rows);
}

// Each widget of the rows taken from where it stood into the grid; the
// last widget of a row spans the rest of it.
void WindowBuilder::fillGrid(QWidget* window, QGridLayout* grid, const QList<QList<QWidget*>>& rows) {
  qsizetype columns = 1;
  for (const QList<QWidget*>& row : rows) {
    columns = std::max(columns, row.size());
    for (QWidget* w : row)
      if (w) takeOut(window, w);
  }
  for (qsizetype r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c)
      if (QWidget* w = rows[r][c])
        grid->addWidget(w, static_cast<int>(r), static_cast<int>(c), 1,
                        c + 1 == rows[r].size() ? static_cast<int>(columns - c) : 1);
}

QGroupBox* WindowBuilder::addFrame(QVBoxLayout* column, const QString& name, const QString& caption) {
  auto* frame = new QGroupBox(caption, root_);
  frame->setObjectName(name);
  column->addWidget(frame);
  return frame;
}

QLineEdit* WindowBuilder::makeBox(const BoxDef& b, QWidget* parent) {
  // The load step writes every box (empty, or its default) before the
  // window shows: a box is made empty, its text laid out once, there.
  auto* e = new QLineEdit(parent);
  e->setObjectName(boxNameOf(def_, b));
  e->setReadOnly(b.readOnly || b.locked);
  if (b.disabled) e->setEnabled(false);
  if (b.width > 0) e->setFixedWidth(b.width);
  else if (b.width == 0 && def_.layout.boxWidth > 0) e->setFixedWidth(def_.layout.boxWidth);
  else if (b.width == 0) e->setMinimumWidth(110);
  if (b.locked) {
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
  }
  if (b.selectAll.value_or(def_.layout.selectAll != SelectAll::None)) selectAllOnFocus(e);
  return e;
}

void WindowBuilder::build() {
  auto* top = new QHBoxLayout(root_);
  built_.left = new QVBoxLayout;
  built_.right = new QVBoxLayout;
  top->addLayout(built_.left);
  top->addLayout(built_.right);

  if (def_.layout.projectBlock) {
    auto* block = new QGroupBox(root_);
    block->setObjectName(def_.layout.projectFrameName);
    auto* g = new QGridLayout(block);
    int gridRow = -1;
    bool besideUsed = false;  // a box stands beside the box above it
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
        auto* e = new QLineEdit(block);
        e->setObjectName(projectBoxNameOf(def_, row));
        if (def_.layout.selectAll == SelectAll::AllBoxes || def_.layout.selectAll == SelectAll::AllButNotes)
          selectAllOnFocus(e);
        if (row == 2 && def_.layout.dateReadOnly) e->setReadOnly(true);
        g->addWidget(e, gridRow, beside ? 2 : 1);
        besideUsed = besideUsed || beside;
      } else {
        built_.notes = new QTextEdit(block);
        built_.notes->setObjectName(QStringLiteral("RichTextBox1"));
        built_.notes->setAcceptRichText(false);
        built_.notes->setTabChangesFocus(true);  // Tab goes on to the next control
        built_.notes->setFixedHeight(60);
        wrapLongWordsAnywhere(built_.notes);
        if (def_.layout.selectAll == SelectAll::AllBoxes) selectAllOnFocus(built_.notes);
        // As wide as the boxes above it, and framed as they are: one line all
        // round in their outline's colour, whatever the scale and the font (a
        // panel's light edge goes at some scales).
        // The frame is the box's own plain line, drawn in the frame's colour
        // role: a style sheet would give every window's notes a style of
        // its own to build at each opening.
        g->addWidget(built_.notes, gridRow, 1, 1, besideUsed ? 2 : 1);
        built_.notes->setFrameStyle(QFrame::Box | QFrame::Plain);
        built_.notes->setLineWidth(1);
        QPalette framed = built_.notes->palette();
        framed.setColor(built_.notes->foregroundRole(), block->palette().color(QPalette::Window).darker(140));
        built_.notes->setPalette(framed);
      }
    }
    built_.left->addWidget(block);
  }

  for (const SelectorBinding& b : def_.layout.selectors) {
    auto* s = new SteelPipeSelector(window_, b);
    built_.selectors << s;
    built_.left->addWidget(s);
  }

  for (const ListDef& ls : def_.layout.lists) {
    QWidget* parent = root_;
    QVBoxLayout* into = built_.left;
    if (!ls.frameCaption.isEmpty() || !ls.frameName.isEmpty()) {
      QGroupBox* f = addFrame(built_.left, ls.frameName, ls.frameCaption);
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
      QObject::connect(c, &QComboBox::activated, root_, [&window = window_, c, list](int i) {
        const QStringList* values = list->metricValues.isEmpty() ? &list->values
                                    : isMetric()                 ? &list->metricValues
                                    : isEnglish()                ? &list->values
                                                                 : nullptr;
        if (values && !list->valueBox.isEmpty() && i >= 0 && i < values->size() && !values->at(i).isEmpty())
          window.setText(list->valueBox, values->at(i));
        if (list->onPick) list->onPick(window, i, c->itemText(i));
      });
    }
  }
  built_.left->addStretch();

  // The boxes of the window's input and result frames; boxes that name a
  // frame of the description wait for it.
  auto makeFrame = [this](const QString& caption, bool results) {
    auto* frame = new QGroupBox(caption, root_);
    frame->setObjectName(results ? def_.layout.resultFrameName : def_.layout.inputFrameName);
    auto* g = new QGridLayout(frame);
    int row = 0;
    for (const BoxDef& b : def_.boxes) {
      if (b.result != results || !b.frame.isEmpty()) continue;
      const QString labelName = captionNameOf(def_, b);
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
    built_.right->addWidget(makeFrame(def_.layout.inputFrame, false));
  if (std::any_of(def_.boxes.begin(), def_.boxes.end(), inFrame(true)))
    built_.right->addWidget(makeFrame(def_.layout.resultFrame, true));
  for (const BoxDef& b : def_.boxes) {
    if (b.frame.isEmpty()) continue;
    const QString labelName = captionNameOf(def_, b);
    if (!labelName.isEmpty()) {
      auto* l = new Caption(def_.layout.labelArray, root_);
      l->setObjectName(labelName);
      l->hide();
    }
    makeBox(b, root_)->hide();
  }

  auto* buttons = new QHBoxLayout;
  auto addButton = [this, buttons](const QString& name, const QString& caption, std::function<void()> action) {
    auto* b = new QPushButton(caption, root_);
    b->setObjectName(name);
    buttons->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, root_, std::move(action));
  };
  if (def_.save.enabled)
    addButton(def_.layout.saveButton, QStringLiteral("Save"), [&window = window_] {
      window.def().save.step ? window.def().save.step(window) : window.save();
    });
  if (def_.report.enabled)
    addButton(def_.layout.reportButton, QStringLiteral("Report"), [&window = window_] {
      window.def().report.step ? window.def().report.step(window) : window.report();
    });
  for (const ReportDef& r : def_.moreReports)
    if (r.enabled)
      addButton(r.button, QStringLiteral("Report"),
                [&window = window_, &r] { r.step ? r.step(window) : window.report(r); });
  if (!def_.layout.clearButton.isEmpty())
    addButton(def_.layout.clearButton, QStringLiteral("Clear"), [&window = window_] { window.clear(); });
  if (def_.steps.calculate || def_.steps.own.empty())
    addButton(def_.layout.calculateButton, QStringLiteral("Calculate"), [&window = window_] { window.calculate(); });
  for (const StepDef& st : steps_) addButton(st.button, st.caption, [&host = host_, &st] { host.runStep(st); });
  built_.right->addLayout(buttons);
  built_.right->addStretch();

  buildParts();
  // Without pages, the row begins with the buttons the description names.
  if (def_.layout.pages.empty()) {
    int at = 0;
    for (const QString& name : def_.layout.buttonRow) {
      QWidget* b = window_.control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      takeOut(root_, b);
      buttons->insertWidget(at++, b);
      showWhenShown(b);
    }
  }
  layOutFrames();
  if (built_.liquid && built_.liquid->basisList()) placeBesideBox(built_.liquid->basisList(), def_.layout.liquid->gravityBox);
  for (const ListDef& ls : def_.layout.lists)
    if (!ls.besideBox.isEmpty()) placeBesideBox(window_.combo(ls.name), ls.besideBox);
  buildPages();
  // On a tabbed window the boxes stand in the frames of the pages: the
  // window's own input and result frames go where they stay empty.
  if (!def_.layout.pages.empty())
    for (const QString& name : {def_.layout.inputFrameName, def_.layout.resultFrameName})
      if (auto* f = root_->findChild<QGroupBox*>(name); f && f->findChildren<QLineEdit*>().isEmpty()) delete f;
  placeAtTop(built_.left, def_.layout.leftColumn);
  placeAtTop(built_.right, def_.layout.rightColumn);
  if (!def_.layout.middleColumn.isEmpty()) {
    auto* middle = new QVBoxLayout;
    static_cast<QBoxLayout*>(root_->layout())->insertLayout(1, middle);
    placeAtTop(middle, def_.layout.middleColumn);
    middle->addStretch();
  }
  // What stands hidden from the start (a window drawn as it stands under a
  // unit system of neither name hides nothing), and the bold captions.
  const bool asDrawn = underOtherUnitSystem(def_.steps, OtherUnitSystem::AsDrawn);
  for (const QString& name : asDrawn ? QStringList() : def_.layout.hidden) {
    QWidget* w = window_.control(name);
    if (!w) throw std::invalid_argument("no control " + name.toStdString() + " to hide");
    w->hide();
    if (const BoxDef* b = host_.boxDef(name))
      if (QLabel* caption = host_.captionOf(*b)) caption->hide();
  }
  for (const BoxDef& b : def_.boxes)
    if (QLabel* caption = host_.captionOf(b); caption && b.boldCaption) {
      QFont bold = caption->font();
      bold.setBold(true);
      caption->setFont(bold);
    }
}

// Moves the named controls to the top of a column, row by row: a row of
// several side by side.
void WindowBuilder::placeAtTop(QVBoxLayout* column, const QList<QStringList>& rows) {
  int at = 0;
  for (const QStringList& names : rows) {
    QHBoxLayout* side = names.size() > 1 ? new QHBoxLayout : nullptr;
    if (side) column->insertLayout(at++, side);
    for (const QString& name : names) {
      QWidget* w = window_.control(name);
      if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for a column");
      takeOut(root_, w);
      if (side) side->addWidget(w);
      else column->insertWidget(at++, w);
      if (w->isHidden()) showWhenShown(w);
    }
  }
}

// The parts of a larger window: labels, option buttons, buttons, pictures,
// grids, charts and frames, made before anything is placed.
void WindowBuilder::buildParts() {
  if (def_.layout.liquid) built_.liquid = LiquidSelector::attach(window_, *def_.layout.liquid);
  for (const PartDef& d : def_.layout.parts) {
    QWidget* w = d.make(window_);
    w->setObjectName(d.name);
    w->hide();
  }
  for (const LabelDef& l : def_.layout.labels) {
    auto* label = new Caption(l.caption, root_);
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
    auto* b = new QRadioButton(o.caption, root_);
    b->setObjectName(o.name);
    b->setAutoExclusive(false);  // exclusive within its frame once placed
    b->hide();
    if (o.onClick) {
      const OptionDef* option = &o;
      QObject::connect(b, &QRadioButton::clicked, root_, [&window = window_, option] {
        if (option->onClick) option->onClick(window);
      });
    }
  }
  for (const ButtonDef& d : def_.layout.buttons) {
    auto* b = new QPushButton(d.caption, root_);
    b->setObjectName(d.name);
    b->hide();
    const ButtonDef* button = &d;
    QObject::connect(b, &QPushButton::clicked, root_, [&window = window_, button] {
      if (button->onClick) button->onClick(window);
    });
  }
  for (const PictureDef& d : def_.layout.pictures) {
    auto* l = new QLabel(root_);
    l->setObjectName(d.name);
    l->setPixmap(QPixmap::fromImage(d.image()));
    l->hide();
  }
  for (const GridDef& d : def_.layout.grids) {
    // A grid of fixed rows, none of them scrolled out of view, is as tall as
    // its rows.
    const bool wholeRows = d.visibleRows == 0 && d.rows > 0;
    auto* t = wholeRows ? new WholeRowsGrid(root_) : new QTableWidget(root_);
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
      auto* row = new QWidget(root_);
      row->setObjectName(d.footerName);
      row->hide();
      QList<QWidget*> cells;
      for (const QString& name : d.footer) cells << (name.isEmpty() ? nullptr : window_.control(name));
      new ColumnFooter(t, row, cells);
    }
    if (d.onEdit) {
      const GridDef* grid = &d;
      QObject::connect(t, &QTableWidget::itemChanged, root_,
                       [&window = window_, &host = host_, grid](QTableWidgetItem* item) {
                         if (!host.writingCells()) grid->onEdit(window, item->row() + 1, item->column() + 1);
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
    makeChartView(c, root_, d.name, QSize(d.width, d.height))->hide();
    if (!d.printButton.isEmpty()) {
      auto* b = new QPushButton(QStringLiteral("Print"), root_);
      b->setObjectName(d.printButton);
      b->hide();
      const QString name = d.name;
      QObject::connect(b, &QPushButton::clicked, root_, [&window = window_, name] { window.printChart(name); });
    }
  }
  // A frame the window makes itself (its input or result frame, a list's
  // frame) is laid out anew by its rows.
  for (const FrameDef& d : def_.layout.frames) {
    if (window_.control(d.name)) continue;
    QWidget* f = d.plain ? new QWidget(root_) : new QGroupBox(d.caption, root_);
    f->setObjectName(d.name);
    f->hide();
  }
}

// The widgets of rows by name: "" an empty cell, a box with its caption
// label before it unless the rows place the label.
QList<QList<QWidget*>> WindowBuilder::rowsOf(const Window& window, const LayoutHost& host,
                                             const QList<QStringList>& names, const QString& owner) {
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
      QWidget* w = window.control(name);
      if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for " + owner.toStdString());
      if (const BoxDef* b = host.boxDef(name))
        if (QLabel* l = host.captionOf(*b); l && !named.contains(l->objectName())) row << l;
      row << w;
    }
    rows << row;
  }
  return rows;
}

// The rows a frame names, or else the boxes that name the frame, one a row.
QList<QList<QWidget*>> WindowBuilder::frameRows(const Window& window, const LayoutHost& host, const FrameDef& d) {
  if (!d.rows.isEmpty()) return rowsOf(window, host, d.rows, d.name);
  QList<QList<QWidget*>> rows;
  for (const BoxDef& b : window.def().boxes) {
    if (b.frame != d.name) continue;
    QList<QWidget*> row;
    if (QLabel* l = host.captionOf(b)) row << l;
    row << window.lineEdit(boxNameOf(window.def(), b));
    rows << row;
  }
  return rows;
}

// Fills every frame of the description with its rows, and the selectors'
// rows of the window's own controls above their options and under their
// lists.
void WindowBuilder::layOutFrames() {
  // Every part stands by now; the rows name them one by one.
  host_.rememberNames();
  auto showAll = [](const QList<QList<QWidget*>>& rows) {
    for (const QList<QWidget*>& row : rows)
      for (QWidget* w : row)
        if (w) showWhenShown(w);
  };
  for (const FrameDef& d : def_.layout.frames) {
    const QList<QList<QWidget*>> rows = frameRows(window_, host_, d);
    arrangeRows(root_, root_->findChild<QWidget*>(d.name), rows);
    showAll(rows);
  }
  for (SteelPipeSelector* s : built_.selectors) {
    auto addRows = [&](const QList<QStringList>& names, int at) {
      if (names.isEmpty()) return;
      const QList<QList<QWidget*>> rows = rowsOf(window_, host_, names, s->objectName());
      auto* grid = new QGridLayout;
      qobject_cast<QBoxLayout*>(s->layout())->insertLayout(at, grid);
      fillGrid(root_, grid, rows);
      showAll(rows);
    };
    addRows(s->binding().leadingRows, 0);
    addRows(s->binding().extraRows, -1);
  }
  // Option buttons are exclusive among the buttons of their frame; what an
  // option's setting starts runs from now on.
  for (const OptionDef& o : def_.layout.options)
    if (auto* b = root_->findChild<QRadioButton*>(o.name)) {
      b->setAutoExclusive(true);
      b->setChecked(o.checked);
      if (o.onSet || !o.unitTexts.empty()) {
        const OptionDef* option = &o;
        QObject::connect(b, &QRadioButton::toggled, root_, [&window = window_, &host = host_, option](bool on) {
          if (!on) return;
          if (option->onSet) option->onSet(window);
          host.writeUnitTexts(option->unitTexts);
        });
      }
    }
}

// The tab control: each page's columns and its row of buttons.  Whatever no
// page or frame holds stands in the window's right column.
void WindowBuilder::buildPages() {
  QSet<QWidget*> placed;
  if (!def_.layout.pages.empty()) {
    auto* t = new QTabWidget(root_);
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
          QWidget* w = window_.control(name);
          if (!w) throw std::invalid_argument("no control " + name.toStdString() + " for a page");
          widgets << w;
        }
        auto* column = new QVBoxLayout;
        columns->addLayout(column);
        const ColumnGrowth growth = fillColumn(root_, column, widgets, p.fill);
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
        if (QWidget* b = window_.control(name)) buttons << b;
      if (grows || spreads) v->setStretchFactor(columns, 1);
      if (!p.fill) v->addStretch();
      if (!buttons.isEmpty()) v->addLayout(p.stackButtons ? buttonStack(root_, buttons) : buttonRow(root_, buttons));
      for (QWidget* b : buttons) {
        placed.insert(b);
        showWhenShown(b);
      }
      // The first page added shows at once, and a page shown lays itself
      // out: with its lists empty and its captions unset, every part of it
      // measured for nothing (and each list then measured anew at each later
      // fill).  The page is laid out once, when the window opens.  Its lists
      // keep the least size they have as the page is made (an empty list's:
      // room for seven characters), which the page's look is made with.
      if (k == 0)
        for (QComboBox* c : page->findChildren<QComboBox*>())
          if (c->isVisibleTo(page)) c->minimumSizeHint();
      v->setEnabled(false);
      t->addTab(page, p.caption);
      v->setEnabled(true);
    }
    // Charts on the pages grow with the window.
    const bool charts = !root_->findChildren<QChartView*>().isEmpty();
    built_.left->insertWidget(0, t, charts ? 1 : 0);
    if (charts) static_cast<QBoxLayout*>(root_->layout())->setStretchFactor(built_.left, 1);
    built_.tabs = t;
    QObject::connect(t, &QTabWidget::currentChanged, root_, [&host = host_](int k) { host.pageChanged(k); });
    // The window's own row of buttons under the pages.
    QList<QWidget*> row;
    for (const QString& name : def_.layout.buttonRow) {
      QWidget* b = window_.control(name);
      if (!b) throw std::invalid_argument("no button " + name.toStdString() + " for the button row");
      row << b;
    }
    // It stands in the tab control's frame, under every page, at the right
    // as a page's own row does.
    if (!row.isEmpty()) new PageFoot(t, buttonRow(root_, row));
    for (QWidget* b : row) {
      placed.insert(b);
      showWhenShown(b);
    }
  }
  // The parts that stand nowhere yet.
  auto unplaced = [this, &placed](const QString& name) {
    QWidget* w = window_.control(name);
    if (!w || placed.contains(w) || w->parentWidget() != root_ || !w->isHidden()) return;
    takeOut(root_, w);
    built_.right->insertWidget(built_.right->count() - 1, w);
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
      if (QLabel* l = host_.captionOf(b)) unplaced(l->objectName());
      unplaced(boxNameOf(def_, b));
    }
}

// The load step has written the captions: the box columns are aligned and
// the pages' columns measured.
void WindowBuilder::fitToCaptions() {
  QSet<QString> boxes;
  for (const BoxDef& b : def_.boxes) boxes.insert(boxNameOf(def_, b));
  alignBoxColumns(root_, boxes);
  // The frames of a page's columns share the height it has beyond them:
  // the pages stand as tall as the fullest.
  int pagesHeight = 0;
  for (std::size_t k = 0; k < def_.layout.pages.size(); ++k)
    pagesHeight = std::max(pagesHeight, window_.page(static_cast<int>(k))->sizeHint().height());
  for (std::size_t k = 0; k < def_.layout.pages.size(); ++k) {
    QWidget* p = window_.page(static_cast<int>(k));
    QLayout* v = def_.layout.pages[k].fill ? nullptr : p->layout();
    if (auto* columns = v && v->count() > 0 ? qobject_cast<QBoxLayout*>(v->itemAt(0)->layout()) : nullptr)
      spreadFrames(columns, pagesHeight - p->sizeHint().height() + columns->sizeHint().height());
  }
  if (def_.layout.steadyPageColumns && window_.tabs()) steadyColumns(window_.tabs());
}

}  // namespace quarvel
