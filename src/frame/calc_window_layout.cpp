// The window's side of its layout once built: a change of page with the
// pages' hooks, the focus chain laid when the window shows, and a frame laid
// out anew by a build hook.

#include "frame/calc_window.hpp"

#include <QChartView>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/focus_chain.hpp"
#include "frame/window_builder.hpp"

namespace quarvel {

void CalcWindow::arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows) {
  WindowBuilder::arrangeRows(this, frame, rows);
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
    QWidget* w = name == QLatin1String("RichTextBox1") ? built_.notes : control(name);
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
