#include "common/layout_holding.hpp"

#include <QLayout>
#include <QWidget>

namespace quarvel {

namespace {
QLayout* holding(QLayout* l, const QWidget* w) {
  if (!l) return nullptr;
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* item = l->itemAt(i);
    if (item->widget() == w) return l;
    if (QLayout* found = holding(item->layout(), w)) return found;
  }
  return nullptr;
}
}  // namespace

QLayout* layoutHolding(const QWidget* w) {
  const QWidget* parent = w ? w->parentWidget() : nullptr;
  return parent ? holding(parent->layout(), w) : nullptr;
}

}  // namespace quarvel
