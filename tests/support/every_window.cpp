#include "support/every_window.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"

namespace quarvel::test {

namespace {

// Where a control stands among a window's steps: the tab pages that hold
// it, outermost first, then its place from the top and the left.
std::vector<int> stepPlace(const QWidget* w, const QWidget* window) {
  std::vector<int> pages;
  for (const QWidget* p = w; p && p != window; p = p->parentWidget())
    if (auto* tabs = p->parentWidget() ? qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr;
        tabs && qobject_cast<const QStackedWidget*>(p->parentWidget()))
      pages.insert(pages.begin(), tabs->indexOf(const_cast<QWidget*>(p)));
  const QPoint at = w->mapTo(window, QPoint(0, 0));
  pages.push_back(at.y());
  pages.push_back(at.x());
  return pages;
}


bool isResultBox(const QWidget* window, const QLineEdit* e) {
  const auto* cw = dynamic_cast<const CalcWindow*>(window);
  if (!cw) return false;
  for (const BoxDef& b : cw->def().boxes)
    if (b.result && e->objectName() == QStringLiteral("%1(%2)").arg(cw->def().layout.boxArray).arg(b.index)) return true;
  return false;
}

}  // namespace

bool shownIn(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
    const bool tabPage = qobject_cast<const QStackedWidget*>(p->parentWidget()) &&
                         qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget());
    if (p->isHidden() && !tabPage) return false;
  }
  return true;
}

QStringList windowNames() {
  QStringList names = registeredWindows();
  names.removeIf([](const QString& n) { return n.startsWith(QLatin1String("frmSplash")); });
  return names;
}

QString plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

QList<QPushButton*> calculateButtons(QWidget* window) {
  const auto* cw = dynamic_cast<const CalcWindow*>(window);
  QList<QPushButton*> out;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (plain(b->text()) == QLatin1String("Calculate") || plain(b->text()) == QLatin1String("Convert") ||
        (cw && b->objectName() == cw->def().layout.calculateButton))
      out << b;
  if (window->layout()) window->layout()->activate();
  std::stable_sort(out.begin(), out.end(), [window](const QPushButton* a, const QPushButton* b) {
    return stepPlace(a, window) < stepPlace(b, window);
  });
  return out;
}

QPushButton* reportButton(QWidget* window) {
  if (auto* cw = dynamic_cast<CalcWindow*>(window))
    return cw->def().report.enabled ? window->findChild<QPushButton*>(cw->def().layout.reportButton) : nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (plain(b->text()) == QLatin1String("Report")) return b;
  return nullptr;
}

bool insideList(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p)) return true;
  return false;
}

QList<QLineEdit*> inputBoxes(QWidget* window) {
  QList<QLineEdit*> out;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    if (insideList(e) || e->isReadOnly() || !e->isEnabled() || !shownIn(e, window)) continue;
    if (e->objectName().startsWith(QLatin1String("Text5("))) continue;
    if (isResultBox(window, e)) continue;
    out << e;
  }
  return out;
}

void pressCalculate(QWidget* window) {
  for (QPushButton* b : calculateButtons(window))
    if (b->isEnabled()) b->click();
}

void pressCalculateFirstTime(QWidget* window, RecordingServices& services) {
  if (calculateButtons(window).size() > 1) pressCalculate(window);
  services.log.clear();
  pressCalculate(window);
}

const ValidInputs* validInputsOf(const QString& window, const QString& units) {
  const QByteArray own = units.toLatin1();
  for (const char* u : {own.constData(), "English"})
    for (const ValidInputs& v : kValidInputs)
      if (window == QLatin1String(v.window) && qstrcmp(u, v.units) == 0) return &v;
  return nullptr;
}

std::string validNote(const QString& window, const QString& units) {
  const ValidInputs* v = validInputsOf(window, units);
  return v ? v->note : "";
}

void enterValidInputs(QWidget* window, const QString& units) {
  const ValidInputs* v = validInputsOf(window->objectName(), units);
  if (!v) {
    for (QLineEdit* e : inputBoxes(window))
      if (e->text().isEmpty()) e->setText(QStringLiteral("1"));
    return;
  }
  for (const Entry& e : v->entries) {
    const QString control = QString::fromUtf8(e.control);
    const QString value = QString::fromUtf8(e.value);
    if (auto* c = window->findChild<QComboBox*>(control)) {
      const int i = value.startsWith(QLatin1Char('#')) ? value.mid(1).toInt() : c->findText(value);
      ASSERT_GE(i, 0) << window->objectName().toStdString() << " " << e.control << " has no " << e.value;
      c->setCurrentIndex(i);
      Q_EMIT c->activated(i);
    } else if (auto* b = window->findChild<QAbstractButton*>(control)) {
      b->click();
    } else if (auto* l = window->findChild<QLineEdit*>(control)) {
      l->setText(value);
    } else if (const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\w+)\\((\\d+),(\\d+)\\)$")).match(control);
               m.hasMatch() && window->findChild<QTableWidget*>(m.captured(1))) {
      // A cell of a sheet, counted from 1.
      auto* t = window->findChild<QTableWidget*>(m.captured(1));
      const int row = m.captured(2).toInt() - 1;
      const int column = m.captured(3).toInt() - 1;
      if (!t->item(row, column)) t->setItem(row, column, new QTableWidgetItem);
      t->item(row, column)->setText(value);
    } else {
      ADD_FAILURE() << window->objectName().toStdString() << " has no control " << e.control;
    }
  }
}

}  // namespace quarvel::test
