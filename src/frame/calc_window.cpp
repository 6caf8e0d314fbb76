#include "frame/calc_window.hpp"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"

namespace quarvel {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");
// The number a result box holds while its mask shows it as nothing.
const char* const kShownEmpty = "quarvelShownEmpty";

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
  buildWindow();
  if (def.build) def.build(*this);
  runLoadStep();
}

QString CalcWindow::boxName(int index) const { return indexed(def_.boxArray, index); }

QLineEdit* CalcWindow::box(int index) const { return lineEdit(boxName(index)); }

QLabel* CalcWindow::label(int index) const {
  return findChild<QLabel*>(indexed(def_.labelArray, index));
}

QLineEdit* CalcWindow::lineEdit(const QString& name) const { return findChild<QLineEdit*>(name); }

QComboBox* CalcWindow::combo(const QString& name) const { return findChild<QComboBox*>(name); }

QWidget* CalcWindow::control(const QString& name) const { return findChild<QWidget*>(name); }

QString CalcWindow::text(const QString& name) const {
  if (QLineEdit* e = lineEdit(name)) return e->text();
  if (QComboBox* c = combo(name)) return c->currentText();
  if (auto* l = findChild<QLabel*>(name)) return l->text();
  if (auto* t = findChild<QTextEdit*>(name)) return t->toPlainText();
  return {};
}

void CalcWindow::setText(const QString& name, const QString& value) {
  if (QLineEdit* e = lineEdit(name)) {
    e->setProperty(kShownEmpty, QVariant());
    e->setText(value);
  }
  else if (QComboBox* c = combo(name)) c->setEditText(value);
  else if (auto* l = findChild<QLabel*>(name)) l->setText(value);
}

void CalcWindow::setBoxText(int index, const QString& value) {
  if (QLineEdit* e = box(index)) {
    e->setProperty(kShownEmpty, QVariant());
    e->setText(value);
  }
}

void CalcWindow::setResultText(const QString& name, const QString& shown, double value) {
  setText(name, shown);
  // Only a number that rounds to nothing at the mask's places shows empty:
  // it is kept as the 0 it shows.
  if (QLineEdit* e = lineEdit(name); e && shown.isEmpty() && std::isfinite(value)) e->setProperty(kShownEmpty, 0.0);
}

double CalcWindow::readNumber(const QString& name) {
  QLineEdit* e = lineEdit(name);
  const std::optional<double> v = e ? numberOf(e->text()) : std::nullopt;
  if (!v) {
    beep();
    if (e) {
      e->clear();
      e->setFocus();
    }
    throw CalcStop{};
  }
  return *v;
}

void CalcWindow::emptyBoxes(int from, int to) {
  for (int i = from; i <= to; ++i) setBoxText(i, QString());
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

void CalcWindow::arrangeRows(QGroupBox* frame, const QList<QList<QWidget*>>& rows) {
  const QList<QLayout*> layouts = findChildren<QLayout*>();
  qsizetype columns = 1;
  for (const QList<QWidget*>& row : rows) {
    columns = std::max(columns, row.size());
    for (QWidget* w : row)
      if (w)
        for (QLayout* l : layouts) l->removeWidget(w);
  }
  delete frame->layout();
  auto* grid = new QGridLayout(frame);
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

void CalcWindow::buildWindow() {
  auto* top = new QHBoxLayout(this);
  left_ = new QVBoxLayout;
  right_ = new QVBoxLayout;
  top->addLayout(left_);
  top->addLayout(right_);
  auto* selectAll = def_.selectAll == SelectAll::None ? nullptr : new SelectAllOnFocus(this);

  if (def_.projectBlock) {
    auto* block = new QGroupBox(this);
    block->setObjectName(QStringLiteral("frmProject"));
    auto* g = new QGridLayout(block);
    for (int row = 0; row < 4; ++row) {
      auto* l = new QLabel(def_.projectLabels, block);
      l->setObjectName(indexed(def_.projectLabels, def_.projectLabelIndex[static_cast<std::size_t>(row)]));
      g->addWidget(l, row, 0);
      if (row < 3) {
        auto* e = new QLineEdit(QStringLiteral("Text5"), block);
        e->setObjectName(indexed(QStringLiteral("Text5"), row));
        if (def_.selectAll == SelectAll::AllBoxes) e->installEventFilter(selectAll);
        g->addWidget(e, row, 1);
      } else {
        notes_ = new QTextEdit(block);
        notes_->setObjectName(QStringLiteral("RichTextBox1"));
        notes_->setAcceptRichText(false);
        notes_->setFixedHeight(60);
        if (def_.selectAll == SelectAll::AllBoxes) notes_->installEventFilter(selectAll);
        g->addWidget(notes_, row, 1);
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
    into->addWidget(c);
    if (ls.onPick) {
      const auto handler = ls.onPick;
      connect(c, &QComboBox::activated, this, [this, c, handler](int i) { handler(*this, i, c->itemText(i)); });
    }
  }
  left_->addStretch();

  auto makeFrame = [this, selectAll](const QString& caption, bool results) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(results ? QStringLiteral("frmResults") : QStringLiteral("frmInput"));
    auto* g = new QGridLayout(frame);
    int row = 0;
    for (const BoxDef& b : def_.boxes) {
      if (b.result != results) continue;
      auto* l = new QLabel(def_.labelArray, frame);
      l->setObjectName(indexed(def_.labelArray, captionIndex(b)));
      auto* e = new QLineEdit(def_.boxArray, frame);
      e->setObjectName(boxName(b.index));
      e->setReadOnly(b.readOnly);
      e->setMinimumWidth(110);
      if (selectAll) e->installEventFilter(selectAll);
      g->addWidget(l, row, 0);
      g->addWidget(e, row, 1);
      ++row;
    }
    return frame;
  };
  right_->addWidget(makeFrame(def_.inputFrame, false));
  if (std::any_of(def_.boxes.begin(), def_.boxes.end(), [](const BoxDef& b) { return b.result; }))
    right_->addWidget(makeFrame(def_.resultFrame, true));
  for (const ListDef& ls : def_.lists)
    if (!ls.besideBox.isEmpty()) placeBesideBox(combo(ls.name), ls.besideBox);

  auto* buttons = new QHBoxLayout;
  auto addButton = [this, buttons](const QString& name, const QString& caption, void (CalcWindow::*action)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
  };
  if (def_.save.enabled) addButton(def_.saveButton, QStringLiteral("Save"), &CalcWindow::save);
  if (def_.report.enabled) addButton(def_.reportButton, QStringLiteral("Report"), &CalcWindow::report);
  if (!def_.clearButton.isEmpty()) addButton(def_.clearButton, QStringLiteral("Clear"), &CalcWindow::clear);
  addButton(def_.calculateButton, QStringLiteral("Calculate"), &CalcWindow::calculate);
  right_->addLayout(buttons);
  right_->addStretch();
}

void CalcWindow::runLoadStep() {
  // 1 and 2: position (by the window registry) and the revision.
  setWindowTitle(def_.caption + def_.revision);
  // 3 and 4: today's date, the project captions.
  const QString today = todayText();
  if (def_.projectBlock) {
    static const char* const captions[] = {"Project:", "Location:", "Date:", "Notes:"};
    for (std::size_t i = 0; i < 4; ++i)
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
  }
  if (def_.load) def_.load(*this);
  // 6: the captions of the unit system; any other value keeps the design texts.
  if (isEnglish())
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = label(captionIndex(b))) l->setText(b.english);
  if (isMetric())
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = label(captionIndex(b))) l->setText(b.metric);
  // 7 and 8: the boxes emptied, the defaults written.
  for (const BoxDef& b : def_.boxes) setBoxText(b.index, QString());
  for (const BoxDef& b : def_.boxes)
    if (!b.defaultText.isEmpty()) setBoxText(b.index, b.defaultText);
  // 9 and 10: the project block, and today's date unless a project is being opened.
  if (def_.projectBlock) {
    for (int i = 0; i < 3; ++i) setText(indexed(QStringLiteral("Text5"), i), QString());
    notes_->clear();
    if (SelectedProject.isEmpty()) setText(QStringLiteral("Text5(2)"), today);
  }
  if (def_.afterLoad) def_.afterLoad(*this);
}

void CalcWindow::calculate() {
  std::vector<int> order = def_.readOrder;
  if (order.empty())
    for (const BoxDef& b : def_.boxes)
      if (!b.result) order.push_back(b.index);
  Inputs in;
  for (int index : order) {
    QLineEdit* e = box(index);
    const std::optional<double> v = numberOf(e->text());
    if (!v) {
      beep();
      e->clear();
      e->setFocus();
      return;
    }
    in.set(index, *v);
  }
  Outputs out;
  auto emptyResults = [this] {
    for (const BoxDef& b : def_.boxes)
      if (b.result) setBoxText(b.index, QString());
  };
  try {
    def_.calculate(*this, in, out);
    for (const auto& [index, value] : out.numbers()) finite(value);
  } catch (const DomainError&) {
    emptyResults();
    showMessage(def_.domainErrorTitle, kOutOfRange, Icon::Critical);
    return;
  } catch (const CalcStop&) {
    return;
  } catch (const CalcMessage& m) {
    if (m.emptyResults) emptyResults();
    showMessage(m.title, m.text, m.icon);
    return;
  }
  for (const auto& [index, value] : out.numbers()) {
    QString mask;
    for (const BoxDef& b : def_.boxes)
      if (b.index == index) mask = b.mask;
    setBoxText(index, QString::fromStdString(formatMask(value, mask.toStdString())));
  }
  for (const auto& [name, text] : out.texts()) setText(name, text);
}

void CalcWindow::clear() {
  if (def_.onClear) {
    def_.onClear(*this);
    return;
  }
  for (const BoxDef& b : def_.boxes) setBoxText(b.index, QString());
  if (QLineEdit* first = box(0)) first->setFocus();
}

void CalcWindow::save() {
  const SaveDef& s = def_.save;
  for (int i = 0; i < 3; ++i) {
    if (text(indexed(QStringLiteral("Text5"), i)).isEmpty()) {
      beep();
      showMessage(s.messageTitle,
                  QStringLiteral("Please first complete project details. Project name and location are required.    "),
                  Icon::Exclamation);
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
      return;
    }
  }
  const QString projectName = text(QStringLiteral("Text5(0)"));
  if (s.checkProjectName && !ValidProjectName(projectName)) {
    beep();
    focusInView(lineEdit(QStringLiteral("Text5(0)")));
    return;
  }

  QList<store::Column> columns;
  columns << store::Column{QStringLiteral("project_location"), text(QStringLiteral("Text5(1)"))}
          << store::Column{QStringLiteral("project_date"), text(QStringLiteral("Text5(2)"))}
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
        const std::optional<double> v = numberOf(t);
        if (!v) {
          // A box edited into a non-number after Calculate: nothing is saved;
          // the box is pointed out as Calculate does it.
          beep();
          focusInView(control(c.control));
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
  c.projectName = text(QStringLiteral("Text5(0)"));
  c.location = text(QStringLiteral("Text5(1)"));
  c.date = text(QStringLiteral("Text5(2)"));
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
      const ReportPair p{label(captionIndex(b))->text(), box(b.index)->text()};
      (b.result ? results : inputs).pairs << p;
    }
    c.blocks << inputs;
    if (!results.pairs.isEmpty()) c.blocks << results;
  }
  if (r.picture) {
    c.picture = r.picture(*this);
    c.pictureTitle = r.pictureTitle;
  }
  showReport(c);
}

void CalcWindow::fillFromRow(const QSqlRecord& row) {
  setText(QStringLiteral("Text5(0)"), row.value(QStringLiteral("project_name_form")).toString());
  setText(QStringLiteral("Text5(1)"), row.value(QStringLiteral("project_location")).toString());
  setText(QStringLiteral("Text5(2)"), row.value(QStringLiteral("project_date")).toString());
  notes_->setPlainText(row.value(QStringLiteral("project_notes")).toString());
  for (const SaveColumn& c : def_.save.columns) {
    const QVariant v = row.value(c.name);
    if (c.loadValue && c.loadValue(*this, v)) continue;
    switch (c.kind) {
      case SaveKind::ListIndex: {
        QComboBox* cb = combo(c.control);
        bool ok = false;
        const int i = v.toInt(&ok);
        if (cb && ok && i >= 0 && i < cb->count()) {
          cb->setCurrentIndex(i);
          Q_EMIT cb->activated(i);  // runs the list's step, as a choice by the user does
        }
        break;
      }
      case SaveKind::Double:
        if (v.isNull()) setText(c.control, QString());
        else if (c.loadMask.isEmpty()) setText(c.control, QString::number(v.toDouble(), 'g', 15));
        else setText(c.control, formatWithoutLoss(v.toDouble(), c.loadMask));
        break;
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
  store::registerLoader(QString::fromLatin1(name), [def] { CalcWindow::loadProject(def()); });
}

}  // namespace quarvel
