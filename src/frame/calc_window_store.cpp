// Save, and reopening a saved project into its window.

#include "frame/calc_window.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "frame/control_names.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/property_chart.hpp"
#include "frame/remembered_text.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/window_layout.hpp"
#include "store/project_store.hpp"

namespace quarvel {

using namespace layout;

void CalcWindow::save() {
  const SaveDef& s = def_.save;
  // With pages, a refusal brings the page of the missing control to the front.
  auto missing = [this](const QString& name, bool focus) {
    if (def_.layout.pages.empty()) return;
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
  auto shownEmpty = [this](const QString& name) { return showsComputedZero(name); };
  for (const QString& name : s.requiredNow ? s.requiredNow(*this) : s.required) {
    if (text(name).isEmpty() && !shownEmpty(name)) {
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
          << store::Column{QStringLiteral("project_notes"), built_.notes->toPlainText()};
  for (const SaveColumn& c : saveColumns_) {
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
          columns << store::Column{c.name, shownEmpty(c.control) ? QVariant(0.0) : QVariant()};
          break;
        }
        // An input is stored with the full value it holds, a result as its
        // mask shows it.
        const BoxDef* b = boxDef(c.control);
        const std::optional<double> v = b && b->result ? parseNumber(t.toStdString()) : number(c.control);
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
  QHash<QString, QVariant> values;
  for (const store::Column& c : columns) values.insert(c.name, c.value);
  QString error;
  const store::SaveOutcome outcome = store::saveProject(
      def_.name, projectName, columns,
      [&s] {
        return showMessage(s.overwriteTitle.isEmpty() ? s.messageTitle : s.overwriteTitle,
                           QStringLiteral("Project with same name already exists in the database. Would you like to "
                                          "save changes? "),
                           Icon::Question, Buttons::YesNo) == Answer::Yes;
      },
      &error, shownTexts(values));
  if (outcome == store::SaveOutcome::Failed)
    showMessage(s.messageTitle, QStringLiteral("The project could not be saved: ") + error, Icon::Critical);
}

QString CalcWindow::shownTexts(const QHash<QString, QVariant>& values) const {
  // Each box and sheet cell the row keeps, by its column, where its text
  // shows what the row keeps; then each other box, and each input cell that
  // no column keeps, with the number it holds.
  ShownTexts shown;
  shown.window = def_.name;
  QSet<QString> kept;
  for (const SaveColumn& c : saveColumns_) {
    const QString name = controlOf(c.control);
    const bool box = lineEdit(name) != nullptr;
    if (c.control.isEmpty() || !values.contains(c.name) || (!box && !cellAddress(name))) continue;
    const QVariant v = values.value(c.name);
    const QString text = this->text(name);
    const std::optional<double> held = box ? number(name) : std::nullopt;
    if (c.kind == SaveKind::Text) {
      shown.columns.insert(c.name, {text, ShownTexts::Kept::Text, held, {}});
      kept.insert(name);
      continue;
    }
    if (v.isNull()) {
      shown.columns.insert(c.name, {text, ShownTexts::Kept::Null, {}, {}});
      kept.insert(name);
      continue;
    }
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    // The text must be one for the number kept: what the box holds behind
    // it, what it reads as, or nothing for a computed 0.  A window that
    // keeps another number for a box than it shows (a hidden box kept as 0)
    // reopens it as the number reads.
    const bool forIt = isNumber && (held == d || parseNumber(text.toStdString()) == d ||
                                    (box && text.isEmpty() && values_.shownEmpty(name) && d == 0));
    if (!forIt) continue;
    // A result kept as its mask shows it holds its full figure behind the
    // text, which a later step takes.
    shown.columns.insert(c.name, {text, ShownTexts::Kept::Number, d, held && *held != d ? held : std::nullopt});
    kept.insert(name);
  }
  for (const QString& name : boxNames_)
    if (lineEdit(name) && !kept.contains(name)) shown.held.insert(name, {text(name), number(name)});
  for (const QString& cell : inputCells())
    if (!kept.contains(cell)) {
      const QString t = text(cell);
      shown.held.insert(cell, {t, parseNumber(t.toStdString())});
    }
  for (const QComboBox* c : findChildren<QComboBox*>()) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    shown.lists.push_back({name, c->currentText(), c->currentIndex()});
  }
  return shown.write();
}

void CalcWindow::fillFromRow(const Reopening& reopening) {
  const QScopedValueRollback<const ShownTexts*> texts(shown_, reopening.shown());
  const QSqlRecord& row = reopening.row();
  // The results of the inputs it replaces go; those it brings stay.
  engine_.load([this, &row] {
    const QSet<QString> rowsOwn = writeRow(row);
    if (shown_) {
      restoreLists(false);
      restoreBoxTexts(row, rowsOwn);
    }
  });
}

void CalcWindow::restoreLists(bool choose) {
  // The lists the row's own columns set.
  QSet<QString> ofRow;
  for (const SaveColumn& c : saveColumns_)
    if (combo(controlOf(c.control))) ofRow.insert(controlOf(c.control));
  for (const ShownTexts::List& l : shown_->lists) {
    QComboBox* c = combo(l.name);
    if (!c || ofRow.contains(l.name) || c->currentText() == l.text) continue;
    const int k =
        l.index >= 0 && l.index < c->count() && c->itemText(l.index) == l.text ? l.index : c->findText(l.text);
    if (k < 0) {
      // A text typed into an editable list.
      if (!choose && c->isEditable()) c->setEditText(l.text);
      continue;
    }
    c->setCurrentIndex(k);
    if (choose) Q_EMIT c->activated(k);  // runs the list's step, as a choice by the user does
  }
}

bool CalcWindow::shownAsText(const QString& box, const QString& text, double value) const {
  const BoxDef* b = boxDef(box);
  return textShowsValue(text, value, b ? maskOf(*b) : QString());
}

void CalcWindow::restoreBoxTexts(const QSqlRecord& row, const QSet<QString>& rowsOwn) {
  // In the window that saved them, each box and input cell the row does not
  // keep shows its text of then by rememberedTextComesBack.  Another window
  // of the family holds other boxes under those names.
  const bool own = shown_->window == def_.name;
  if (own) {
    QSet<QString> ofRow = rowsOwn;
    for (const SaveColumn& c : saveColumns_)
      if (c.kind == SaveKind::Double || c.kind == SaveKind::Text) ofRow.insert(controlOf(c.control));
    const QStringList inputs = inputCells();
    const QSet<QString> cells(inputs.cbegin(), inputs.cend());
    for (auto it = shown_->held.cbegin(); it != shown_->held.cend(); ++it) {
      const QString& name = it.key();
      const BoxDef* b = boxDef(name);
      const bool cell = cells.contains(name);
      if (!cell && (!b || !lineEdit(name))) continue;
      // An input cell is the user's; a box is a result, the row's own, or an input.
      ReopenedRole role = ReopenedRole::Input;
      if (!cell && b->result) role = ReopenedRole::Result;
      else if (!cell && ofRow.contains(name)) role = ReopenedRole::RowsOwn;
      const QString now = text(name);
      const BoxShown shownNow{now, cell ? parseNumber(now.toStdString()) : std::as_const(*this).number(name)};
      if (!rememberedTextComesBack(role, {it->text, it->number}, shownNow, b ? maskOf(*b) : QString())) continue;
      if (cell || !it->number) setText(name, it->text);
      else setValue(name, *it->number, it->text);
    }
  }
  for (const SaveColumn& c : saveColumns_) {
    const QString name = controlOf(c.control);
    const auto it = shown_->columns.constFind(c.name);
    if (c.control.isEmpty() || it == shown_->columns.constEnd()) continue;
    const ShownTexts::Column& b = *it;
    // The text comes back only where the row holds what was kept with it.
    const QVariant v = row.value(c.name);
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    const bool kept = b.kept == ShownTexts::Kept::Text     ? !v.isNull() && v.toString() == b.text
                      : b.kept == ShownTexts::Kept::Number ? !v.isNull() && isNumber && d == *b.number
                                                           : v.isNull();
    if (!kept) continue;
    if (!lineEdit(name)) {
      // A cell holds what it shows.
      if (b.kept != ShownTexts::Kept::Number || parseNumber(b.text.toStdString()) == d) setText(name, b.text);
    } else if (b.kept == ShownTexts::Kept::Null) {
      // A Null shows as nothing, as the row writes it.
    } else if (b.kept == ShownTexts::Kept::Text) {
      // The text is the row's own value; a number behind it comes back only
      // with a text that reads as it.
      if (b.number && shownAsText(name, b.text, *b.number)) setValue(name, *b.number, b.text);
      else setText(name, b.text);
    } else if (shownAsText(name, b.text, d)) {
      // The window that saved the row holds its full figure behind a
      // rounded result again; a sibling takes the number the row keeps.
      const double full = own && b.held && shownAsText(name, b.text, *b.held) ? *b.held : d;
      if (b.text.isEmpty()) setResultText(name, b.text, full);
      else setValue(name, full, b.text);
    }
  }
}

// The saved row's columns written into the window.  With the row's shown
// texts, the lists are first put back at their items; the texts follow once
// every column is written (fillFromRow).  Without them, a saved value that
// the program itself writes into its box shows the program's text again
// (see programText): the row's reopening keeps account of what the load
// step of a window made for the row wrote (in a window already open, the
// figures its boxes hold) and of what the lists the loader sets write.
QSet<QString> CalcWindow::writeRow(const QSqlRecord& row) {
  // What the row's own loaders write, the boxes they show the row's values in.
  QSet<QString> rowsOwn;
  const auto byLoader = [this, &rowsOwn](const auto& load) {
    const QScopedValueRollback<QSet<QString>*> writes(loaderWrites_, &rowsOwn);
    return load();
  };
  if (!shown_) {
    for (const QString& name : boxNames_)
      if (const QLineEdit* e = lineEdit(name))
        if (const std::optional<double> v = values_.held(name, e->text())) values_.noteWritten(name, *v, e->text());
  }
  setText(projectBox(0), row.value(QStringLiteral("project_name_form")).toString());
  setText(projectBox(1), row.value(QStringLiteral("project_location")).toString());
  setText(projectBox(2), row.value(QStringLiteral("project_date")).toString());
  built_.notes->setPlainText(row.value(QStringLiteral("project_notes")).toString());
  if (shown_) {
    // What a list's step said to the user's choice is not said again; an
    // error (a reference table that cannot be read) still is.
    const QuietMessages quiet;
    restoreLists(true);
  }
  for (const SaveColumn& c : saveColumns_) {
    const QVariant v = row.value(c.name);
    if (c.loadValue && byLoader([&] { return c.loadValue(*this, v); })) continue;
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
        else showSavedNumber(c.control, d, c.loadMask);
        break;
      }
      case SaveKind::Text: {
        // A text the program wrote with a number behind it keeps the number.
        const QString t = v.toString();
        const std::optional<double> number = parseNumber(t.toStdString());
        if (const std::optional<double> written = values_.writtenWith(controlOf(c.control), t))
          setValue(c.control, *written, t);
        else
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
  if (def_.save.afterLoad) byLoader([&] { def_.save.afterLoad(*this, row); });
  return rowsOwn;
}

void CalcWindow::showSavedNumber(const QString& box, double value, const QString& loadMask) {
  const QString name = controlOf(box);
  // A row with its shown texts gets them once every column is written; a
  // box without one shows the value with the decimals it needs, with no
  // guessing, and holds the value exactly behind that text.
  if (shown_) {
    const QString shown = loadMask.isEmpty() ? QString::number(value, 'g', 15) : formatWithoutLoss(value, loadMask);
    if (shown.isEmpty()) setText(name, shown);
    else setValue(name, value, shown);
    return;
  }
  if (const std::optional<QString> shown = programText(name, value)) {
    if (shown->isEmpty()) setResultText(name, QString(), value);
    else setValue(name, value, *shown);
    return;
  }
  setText(name, loadMask.isEmpty() ? QString::number(value, 'g', 15) : formatWithoutLoss(value, loadMask));
}

std::optional<QString> CalcWindow::programText(const QString& box, double value) const {
  if (const std::optional<QString> written = values_.writtenFor(box, value)) return written;
  const BoxDef* b = boxDef(box);
  if (b && !b->result)
    if (const auto d = defaultOf(*b)) {
      const double held = std::isnan(d->first) ? parseNumber(d->second.toStdString()).value_or(d->first) : d->first;
      if (held == value) return d->second;
    }
  for (const SteelPipeSelector* s : built_.selectors)
    if (const std::optional<QString> figure = s->shownFigure(box, value)) return figure;
  // A liquid list the row restores has written its liquid's figures: a saved
  // value that is none of them was typed.  One the row leaves as the load
  // step set it tells nothing, and any liquid's figure counts.
  const auto restored = [this](const QString& list) {
    return std::any_of(saveColumns_.cbegin(), saveColumns_.cend(), [this, &list](const SaveColumn& c) {
      return c.kind == SaveKind::ListIndex && controlOf(c.control) == list;
    });
  };
  if (built_.liquid && !restored(built_.liquid->list()->objectName()))
    if (const std::optional<QString> figure = built_.liquid->shownFigure(box, value)) return figure;
  // A result is saved as its mask shows it: the mask shows it so again.
  if (b && b->result) {
    const QString shown = QString::fromStdString(formatMask(value, maskOf(*b).toStdString()));
    const std::optional<double> read = parseNumber(shown.toStdString());
    if ((read && *read == value) || (shown.isEmpty() && value == 0)) return shown;
  }
  return std::nullopt;
}

void CalcWindow::loadProject(const WindowDef& def) {
  QString error;
  const QList<store::SavedRow> rows = store::savedRows(def.name, SelectedProject, &error);
  if (!error.isEmpty())
    showMessage(QStringLiteral("Rezizuzi Quarvel"), QStringLiteral("The project could not be opened: ") + error,
                Icon::Critical);
  else if (rows.isEmpty())
    // Listed by its index row, but its calculation row is gone (a file
    // changed outside the program).
    showMessage(
        QStringLiteral("Rezizuzi Quarvel"),
        QStringLiteral("The project %1 could not be opened: its saved calculation is missing").arg(SelectedProject),
        Icon::Critical);
  for (const store::SavedRow& saved : rows) {
    // The row goes into the window of the description: a window not open
    // yet is made with it, so that its load step is part of the reopening
    // and no other window takes the row; a window already open takes it
    // now.  The row's account ends with the reopening, once the row is in.
    auto* open = dynamic_cast<CalcWindow*>(findWindow(def.name));
    const auto make = [&def, &saved] { return new CalcWindow(def, &saved); };
    auto* w = dynamic_cast<CalcWindow*>(showWindow(def.name, make));
    if (!w) continue;
    const std::unique_ptr<Reopening> reopening =
        w == open ? Reopening::make(saved.row, saved.shownTexts, w->values_) : std::move(w->madeFor_);
    if (reopening) w->fillFromRow(*reopening);
  }
  SelectedProject.clear();
}

}  // namespace quarvel
