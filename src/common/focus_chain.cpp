#include "common/focus_chain.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QSet>
#include <algorithm>

namespace quarvel {

namespace {

bool insideControl(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p)) return true;
  return false;
}

class LayoutOrder {
 public:
  QList<QWidget*> out;

  void widget(QWidget* w) {
    if (!w || seen_.contains(w) || w->isWindow()) return;
    seen_.insert(w);
    if (takesTabFocus(w)) {
      out << w;
      return;
    }
    if (!qobject_cast<QComboBox*>(w)) parts(w);
  }

  // The parts of a widget: those of its layout, then the others.
  void parts(QWidget* w) {
    if (QLayout* l = w->layout()) layout(l);
    // What no layout places: by its place, top to bottom, then left to right.
    QList<QWidget*> rest;
    for (QObject* o : w->children())
      if (auto* c = qobject_cast<QWidget*>(o); c && !seen_.contains(c)) rest << c;
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* c : rest) widget(c);
  }

 private:
  QSet<const QWidget*> seen_;

  void item(QLayoutItem* i) {
    if (!i) return;
    if (QWidget* w = i->widget()) widget(w);
    else if (QLayout* l = i->layout()) layout(l);
  }

  void layout(QLayout* l) {
    QList<int> items;
    for (int i = 0; i < l->count(); ++i) items << i;
    if (auto* grid = qobject_cast<QGridLayout*>(l)) {
      auto cell = [grid](int i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        return std::make_pair(row, column);
      };
      std::stable_sort(items.begin(), items.end(), [&cell](int a, int b) { return cell(a) < cell(b); });
    }
    for (int i : items) item(l->itemAt(i));
  }
};

}  // namespace

bool takesTabFocus(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && !insideControl(w);
}

QList<QWidget*> controlsInLayoutOrder(QWidget* window) {
  LayoutOrder order;
  order.parts(window);
  return order.out;
}

void chainFocus(const QList<QWidget*>& order) {
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

KeptFocusChain::KeptFocusChain(QWidget* window) {
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && takesTabFocus(w)) order_ << w;
}

void KeptFocusChain::restore() const {
  QList<QWidget*> order;
  for (const QPointer<QWidget>& w : order_)
    if (w) order << w.data();
  chainFocus(order);
}

}  // namespace quarvel
