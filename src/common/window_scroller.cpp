#include "common/window_scroller.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/focus_chain.hpp"
#include "common/layout_holding.hpp"

namespace quarvel {

namespace {

const char* const kScrollerName = "windowScroller";
const char* const kBarName = "windowButtonBar";

// The tab page that w stands on, or nullptr.
QWidget* pageOf(QWidget* w) {
  for (; w && w->parentWidget(); w = w->parentWidget())
    if (qobject_cast<QStackedWidget*>(w->parentWidget()) &&
        qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
      return w;
  return nullptr;
}

// While buttons change hands, Tab goes on in the window's order and a
// button that had the focus keeps it.
class KeptFocus {
 public:
  explicit KeptFocus(QWidget* window) : chain_(window), focused_(QApplication::focusWidget()) {}
  ~KeptFocus() {
    chain_.restore();
    if (focused_ && focused_ != QApplication::focusWidget()) focused_->setFocus();
  }
  KeptFocus(const KeptFocus&) = delete;
  KeptFocus& operator=(const KeptFocus&) = delete;

 private:
  KeptFocusChain chain_;
  QPointer<QWidget> focused_;
};

// The scrolled area of a child window: as large as its contents want, yet
// willing to shrink to a small frame, where its scroll bars show.  The keys
// stay the window's own (no scrolling by arrows or page keys).
class WindowScroller : public QScrollArea {
 public:
  explicit WindowScroller(QWidget* window) : QScrollArea(window) {
    setObjectName(QLatin1String(kScrollerName));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
  }
  QSize sizeHint() const override {
    const QWidget* c = widget();
    if (!c) return QScrollArea::sizeHint();
    const QSize hint = c->sizeHint();
    return (hint.isValid() ? hint : c->size()).expandedTo(c->minimumSize()).boundedTo(c->maximumSize());
  }
  QSize minimumSizeHint() const override { return QSize(kSmallest, kSmallest); }

  // The height a bar of buttons under the view takes from it: a button's
  // and the bar's margins, worked out once.
  int barHeight() const {
    if (barHeight_ == 0) {
      const QMargins m = barMargins();
      barHeight_ = QPushButton().sizeHint().height() + m.top() + m.bottom();
    }
    return barHeight_;
  }
  bool barShows() const { return bar_ && !bar_->isHidden(); }
  // Whether the contents hold a command button, on any page: a cut window
  // keeps its buttons in view in a bar.
  bool holdsCommandButtons() const {
    const QWidget* content = widget();
    if (!content) return false;
    const QList<QPushButton*> buttons = content->findChildren<QPushButton*>();
    return std::any_of(buttons.cbegin(), buttons.cend(), [content](const QPushButton* b) {
      return !b->isHidden() && isCommandRow(layoutHolding(b), content);
    });
  }

  // The size its frame opened at, or grew to with the contents, while the
  // user has not sized it (nor tiled or maximised it).
  QSize ownFrameSize;

  // A window cut to the work area (at its opening, as its contents grew, or
  // by its tile) keeps its command buttons in view while its contents
  // scroll: a row of them that would stand beyond the scrolled view moves
  // to a bar under it, at its right.  There the buttons of a page stand in
  // a group of that page, shown while the page is in front and enabled
  // while the page is, so that each button shows and greys as it does on
  // its page.  From then on, each change of the window's size puts the
  // buttons back in their rows and moves again only those that the new
  // size leaves beyond the view: a window whole again has no bar.
  void keepButtonsInView() {
    auto* windowLayout = parentWidget() ? qobject_cast<QVBoxLayout*>(parentWidget()->layout()) : nullptr;
    if (!windowLayout) return;
    if (!bar_) {
      bar_ = new QWidget(parentWidget());
      bar_->setObjectName(QLatin1String(kBarName));
      // What the bar gathers never widens the window's least frame: a frame
      // narrower than the bar's buttons cuts the bar, not the other way.
      bar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      barRow_ = new QHBoxLayout(bar_);
      const QMargins m = barMargins();
      barRow_->setContentsMargins(m);
      barRow_->addStretch();
      windowLayout->addWidget(bar_);
      bar_->hide();
      // Each change of the window's size (its frame's, not the view's as the
      // bar comes and goes) sets its buttons anew, whether the bar held any
      // before or not; a frame that hid itself on its way to another state
      // (maximised, restored) sets them as it shows again, once its parts
      // stand at their new sizes.
      parentWidget()->installEventFilter(this);
      for (QTabWidget* t : widget()->findChildren<QTabWidget*>())
        connect(t, &QTabWidget::currentChanged, this, [this] {
          showPagesButtons();
          moveButtonsOutOfView();
        });
    }
    moveButtonsOutOfView();
  }

  // Puts every button of the bar back where its row had it and hides the
  // bar, with the Tab order and the focus kept: the window as laid out
  // before any moved.
  void putButtonsBack() {
    if (moved_.empty()) return;
    const QScopedValueRollback<bool> moving(moving_, true);
    const KeptFocus focus(parentWidget());
    // The last moved goes back first, so that each takes its own place.
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
      if (!it->button || !it->from) continue;
      const bool hidden = it->button->isHidden();
      it->from->insertWidget(it->index, it->button, it->stretch, it->alignment);
      it->button->setVisible(!hidden);
    }
    moved_.clear();
    bar_->hide();
    // The view takes the bar's room back, and the contents the size their
    // rows now need, before what stands beyond the view is looked at.
    if (QLayout* l = parentWidget()->layout()) {
      l->invalidate();
      l->activate();
    }
    settleContents();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  // Contents that come to need more room after the window opened (a
  // longer chart title, a list with longer items, a result's longer text)
  // get it at once: a frame at its own size grows with them as far as the
  // child area reaches, and scroll bars show where the frame is smaller.
  // A page whose buttons stand in the bar passes its enabled state on to
  // their group.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      // A hidden window's parts take their new sizes only as it shows.
      if (!moving_ && isVisible()) {
        putButtonsBack();
        moveButtonsOutOfView();
      }
    } else if (watched == widget() && event->type() == QEvent::LayoutRequest) {
      settleContents();
      growFrame();
      moveButtonsOutOfView();
    } else if (event->type() == QEvent::EnabledChange) {
      for (const PageButtons& g : groups_)
        if (g.page == watched && g.group) g.group->setEnabled(g.page->isEnabled());
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  // The contents laid out at once, and the scrolled area at the size they
  // now need: its scroll bars as its size and theirs ask, and the contents
  // sized to the view they leave (the area sizes the contents to the view
  // it had, then lays the view out: a view that changed takes a second
  // pass).
  void settleContents() {
    if (QLayout* l = widget()->layout()) l->activate();
    const QSize view = viewport()->size();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
    if (viewport()->size() != view) QCoreApplication::sendEvent(this, &request);
  }

  void growFrame() {
    auto* frame = parentWidget() ? qobject_cast<QMdiSubWindow*>(parentWidget()->parentWidget()) : nullptr;
    if (!frame || !frame->mdiArea() || frame->size() != ownFrameSize) return;
    const QSize more = (widget()->minimumSizeHint() - viewport()->size()).expandedTo(QSize(0, 0));
    if (more.isNull()) return;
    const QRect room = frame->mdiArea()->viewport()->rect();
    const QSize reach(room.right() + 1 - frame->x(), room.bottom() + 1 - frame->y());
    QSize wanted = frame->size() + more;
    // Contents that come to scroll down keep the width they ask for: their
    // scroll bar takes none of it.
    if (wanted.height() > reach.height()) {
      const int bar = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
      wanted.setWidth(std::max(wanted.width(), frame->width() + widget()->sizeHint().width() + bar - viewport()->width()));
    }
    const QSize grown = wanted.boundedTo(reach).expandedTo(frame->size());
    frame->resize(grown);
    ownFrameSize = frame->size();
    if (grown != wanted && frame->mdiArea()->isVisible()) keepButtonsInView();
  }

  // The bar's group of the buttons of a page (none: the window's own row),
  // made at its first button.
  QWidget* groupOf(QWidget* page) {
    for (const PageButtons& g : groups_)
      if (g.page == page && g.group) return g.group;
    auto* group = new QWidget(bar_);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    barRow_->addWidget(group);
    if (page) {
      group->setEnabled(page->isEnabled());
      group->setVisible(page->isVisibleTo(widget()));
      page->installEventFilter(this);
    }
    groups_.push_back({page, group});
    return group;
  }

  // The command buttons of the contents (of the page in front) that stand,
  // in part or whole, outside `seen` (the contents scrolled to their top
  // left), each with the other buttons of its row.
  QList<QPushButton*> rowsOutside(const QRect& seen) const {
    const QWidget* content = widget();
    QList<QPushButton*> rows;
    for (QPushButton* b : content->findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(content) || rows.contains(b)) continue;
      if (seen.contains(QRect(b->mapTo(content, QPoint(0, 0)), b->size()))) continue;
      const QLayout* holder = layoutHolding(b);
      if (!isCommandRow(holder, content)) continue;
      for (int i = 0; i < holder->count(); ++i)
        if (auto* other = qobject_cast<QPushButton*>(holder->itemAt(i)->widget()); other && other->isVisibleTo(content))
          rows << other;
    }
    return rows;
  }

  // Moves each row of command buttons that stands beyond the view to the
  // bar.  Where every one stands in the whole view no bar is needed; where
  // one does not, the view keeps only what the bar leaves of it.  The view
  // is the one the frame's size gives, as a shown window lays it out.
  void moveButtonsOutOfView() {
    if (!bar_ || moving_ || !isVisible()) return;
    const QScopedValueRollback<bool> moving(moving_, true);
    settleContents();
    QList<QPushButton*> rows;
    const QRect view(QPoint(0, 0), viewport()->size());
    if (!bar_->isHidden() || !rowsOutside(view).isEmpty())
      rows = rowsOutside(view.adjusted(0, 0, 0, bar_->isHidden() ? -barHeight() : 0));
    if (rows.isEmpty()) return;
    const KeptFocus focus(parentWidget());
    for (QPushButton* b : rows) {
      auto* from = static_cast<QBoxLayout*>(layoutHolding(b));
      const int at = from->indexOf(b);
      moved_.push_back({b, from, at, from->stretch(at), from->itemAt(at)->alignment()});
      from->removeWidget(b);
      groupOf(pageOf(b))->layout()->addWidget(b);
      b->show();
    }
    bar_->show();
  }

  // The bar shows the buttons of the page in front.
  void showPagesButtons() {
    for (const PageButtons& g : groups_)
      if (g.page && g.group) g.group->setVisible(g.page->isVisibleTo(widget()));
  }

  // The bar's margins: the contents' own at its sides, half of them above
  // and below.
  QMargins barMargins() const {
    const QMargins m = widget() && widget()->layout() ? widget()->layout()->contentsMargins() : QMargins(9, 9, 9, 9);
    return QMargins(m.left(), m.top() / 2, m.right(), m.bottom() / 2);
  }

  static constexpr int kSmallest = 60;
  QWidget* bar_ = nullptr;
  QHBoxLayout* barRow_ = nullptr;
  mutable int barHeight_ = 0;
  struct PageButtons {
    QPointer<QWidget> page;  // null: the buttons of no page
    QPointer<QWidget> group;
  };
  std::vector<PageButtons> groups_;
  // Each button in the bar, in the order it moved, with its place in its row.
  struct Moved {
    QPointer<QPushButton> button;
    QPointer<QBoxLayout> from;
    int index = 0;
    int stretch = 0;
    Qt::Alignment alignment;
  };
  std::vector<Moved> moved_;
  // Set while buttons change hands, when the layouts' own changes of size
  // move none.
  bool moving_ = false;
};

// The scrolled area of a shown window, or nullptr where it does not scroll.
WindowScroller* scrollerOf(const QWidget* window) {
  return window ? window->findChild<WindowScroller*>(QLatin1String(kScrollerName), Qt::FindDirectChildrenOnly) : nullptr;
}

// The frame of a child window.  A frame that changes its state (maximised,
// restored) hides and shows itself on the way.  The focus stays in its
// control meanwhile, rather than passing on to the next control and coming
// back: the control keeps its text's caret and selection, and a box that
// selects its whole text as the focus comes to it has no focus coming.
// Where the focus went on all the same (the window's contents hidden as it
// is minimised), the control that had it gets it back, where the focus has
// not gone to another window.
class WindowFrame : public QMdiSubWindow {
 public:
  WindowFrame(QWidget* parent, QWidget* window, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags) {
    setWidget(window);
    // A click on the frame (its title bar, its buttons, its border) gives
    // the frame the focus, which passes it on to the control that last had
    // it: a frame that has its control holding the focus takes none by a
    // click, so that the control keeps it.  A frame behind another takes
    // the focus by a click, which brings it to the front.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      setFocusPolicy(now && isAncestorOf(now) ? Qt::TabFocus : Qt::StrongFocus);
    });
  }

 protected:
  // A frame that hides itself passes the focus on from its controls; while
  // it changes its state the focus stays where it is.
  bool focusNextPrevChild(bool next) override { return changing_ || QMdiSubWindow::focusNextPrevChild(next); }
  void changeEvent(QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || changing_) {
      QMdiSubWindow::changeEvent(event);
      return;
    }
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && !isAncestorOf(focused)) focused = nullptr;
    {
      const QScopedValueRollback<bool> changing(changing_, true);
      QMdiSubWindow::changeEvent(event);
    }
    const QWidget* now = QApplication::focusWidget();
    if (focused && focused != now && (!now || isAncestorOf(now)) && focused->isVisible() && focused->isEnabled())
      focused->setFocus();
  }

 private:
  bool changing_ = false;
};

}  // namespace

bool isCommandRow(const QLayout* layout, const QWidget* content) {
  const auto* row = qobject_cast<const QBoxLayout*>(layout);
  if (!row) return false;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* item = row->itemAt(i);
    if (!item->spacerItem() && !qobject_cast<const QPushButton*>(item->widget())) return false;
  }
  QWidget* owner = row->parentWidget();
  return owner && (owner == content || pageOf(owner) == owner || qobject_cast<QTabWidget*>(owner->parentWidget()));
}

void makeScrollable(QWidget* window) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("windowContent"));
  const QList<QWidget*> placed = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (QLayout* own = window->layout()) {
    content->setLayout(own);  // takes the layout and the widgets it arranges
  } else {
    content->setMinimumSize(window->size());
  }
  for (QWidget* w : placed) {
    if (w->isWindow() || w->parentWidget() != window) continue;
    const bool hidden = w->isHidden();
    const QPoint at = w->pos();
    w->setParent(content);
    w->move(at);
    if (!hidden) w->show();
  }
  content->setMinimumSize(content->minimumSize().expandedTo(window->minimumSize()));
  content->setMaximumSize(window->maximumSize());
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* scroller = new WindowScroller(window);
  scroller->setWidget(content);
  auto* fill = new QVBoxLayout(window);
  fill->setContentsMargins(0, 0, 0, 0);
  // A bar of buttons under the view (keepButtonsInView) takes its own
  // height and no room between.
  fill->setSpacing(0);
  fill->addWidget(scroller);
}

QWidget* windowContent(QWidget* window) {
  const WindowScroller* scroller = scrollerOf(window);
  return scroller && scroller->widget() ? scroller->widget() : window;
}

void keepButtonsInView(QWidget* window) {
  if (WindowScroller* scroller = scrollerOf(window)) scroller->keepButtonsInView();
}

bool showsContentsWhole(QWidget* window) {
  const WindowScroller* scroller = scrollerOf(window);
  if (!scroller || !scroller->widget()) return true;
  QWidget* content = scroller->widget();
  // The contents' least size follows the width they were given (a chart's
  // title on more lines in a narrower window): it is read once their layout
  // has taken the new width.
  if (QLayout* l = content->layout()) {
    l->invalidate();
    l->activate();
  }
  const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
  return least.boundedTo(scroller->maximumViewportSize()) == least;
}

QSize leastFrame(const QMdiSubWindow* frame) {
  QSize least = frame->minimumSizeHint().expandedTo(frame->minimumSize());
  // A window that holds command buttons has room for their bar, whether
  // one shows now or not.
  const WindowScroller* scroller = scrollerOf(frame->widget());
  if (scroller && !scroller->barShows() && scroller->holdsCommandButtons()) least.rheight() += scroller->barHeight();
  return least;
}

void sizeToShowWhole(QMdiSubWindow* frame) {
  QWidget* window = frame->widget();
  if (WindowScroller* scroller = scrollerOf(window)) scroller->putButtonsBack();
  // What the window's parts came to need (lists filled, chart titles set,
  // buttons back in their rows) counts for its size: the layouts forget the
  // sizes they worked out before (a part not shown yet tells no layout of
  // its change itself).
  frame->ensurePolished();
  if (window) {
    for (QWidget* c : window->findChildren<QWidget*>()) c->updateGeometry();
    for (QLayout* l : window->findChildren<QLayout*>()) l->invalidate();
  }
  frame->adjustSize();
}

bool keepWithin(QMdiSubWindow* frame, const QRect& room) {
  WindowScroller* scroller = scrollerOf(frame->widget());
  if (!scroller) return false;
  const bool cut = !room.isEmpty() && !room.contains(frame->geometry());
  if (cut) {
    // The scroll bar of a direction that scrolls takes no room from the
    // other, as far as the room reaches.
    QRect at = frame->geometry();
    if (at.height() > room.height()) at.setWidth(at.width() + scroller->verticalScrollBar()->sizeHint().width());
    if (at.width() > room.width()) at.setHeight(at.height() + scroller->horizontalScrollBar()->sizeHint().height());
    at.setSize(at.size().boundedTo(room.size()));
    at.moveLeft(std::clamp(at.x(), room.left(), room.right() + 1 - at.width()));
    at.moveTop(std::clamp(at.y(), room.top(), room.bottom() + 1 - at.height()));
    frame->setGeometry(at);
  }
  scroller->ownFrameSize = frame->size();
  return cut;
}

QMdiSubWindow* addFramed(QMdiArea* area, QWidget* window, Qt::WindowFlags flags) {
  return area->addSubWindow(new WindowFrame(area->viewport(), window, flags));
}

}  // namespace quarvel
