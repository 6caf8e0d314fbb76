// Save, and reopening a saved project into its window.

#include "frame/calc_window.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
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

void CalcWindow::fillFromRow(const QSqlRecord& row) {
  // The results of the inputs it replaces go; those it brings stay.
  engine_.load([this, &row] { writeRow(row); });
}

// The saved row's columns written into the window.  A saved value that the
// program itself writes into its box shows the program's text again (see
// programText): what the load step of a window opened for the project wrote
// (in a window already open, the figures its boxes hold) and what the lists
// the loader sets write are kept while the row is written.
void CalcWindow::writeRow(const QSqlRecord& row) {
  struct Reopening {
    explicit Reopening(BoxValues& v) : values(v) {
      if (!values.reopening()) values.beginReopening();
    }
    ~Reopening() { values.endReopening(); }
    BoxValues& values;
  } reopening(values_);
  for (const QString& name : boxNames_)
    if (const QLineEdit* e = lineEdit(name))
      if (const std::optional<double> v = values_.held(name, e->text())) values_.noteWritten(name, *v, e->text());
  setText(projectBox(0), row.value(QStringLiteral("project_name_form")).toString());
  setText(projectBox(1), row.value(QStringLiteral("project_location")).toString());
  setText(projectBox(2), row.value(QStringLiteral("project_date")).toString());
  built_.notes->setPlainText(row.value(QStringLiteral("project_notes")).toString());
  for (const SaveColumn& c : saveColumns_) {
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
  if (def_.save.afterLoad) def_.save.afterLoad(*this, row);
}

void CalcWindow::showSavedNumber(const QString& box, double value, const QString& loadMask) {
  const QString name = controlOf(box);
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
  const QList<QSqlRecord> rows = store::calculationRows(def.name, SelectedProject, &error);
  if (!error.isEmpty())
    showMessage(QStringLiteral("Rezizuzi Quarvel"), QStringLiteral("The project could not be opened: ") + error,
                Icon::Critical);
  for (const QSqlRecord& row : rows)
    if (auto* w = dynamic_cast<CalcWindow*>(showWindow(def.name))) w->fillFromRow(row);
  SelectedProject.clear();
}

}  // namespace quarvel
