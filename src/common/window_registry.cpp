#include "common/window_registry.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "common/fit_to_contents.hpp"
#include "common/focus_chain.hpp"
#include "common/layout_holding.hpp"
#include "common/services.hpp"

namespace quarvel {

namespace {

struct Entry {
  WindowFactory factory;
  PlacementOf placement;
};

std::map<QString, Entry>& registry() {
  static std::map<QString, Entry> r;
  return r;
}

QPointer<QMdiArea>& area() {
  static QPointer<QMdiArea> a;
  return a;
}

QMdiSubWindow* subWindowOf(const QString& name) {
  if (!area()) return nullptr;
  for (QMdiSubWindow* s : area()->subWindowList())
    if (s->widget() && s->widget()->objectName() == name) return s;
  return nullptr;
}

constexpr int kTwipsPerPixel = 15;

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

// Whether a layout is one of the window's own rows (or stacks) of command
// buttons: buttons and the room between them, nothing else, laid out by the
// window itself or by one of its pages (a page's foot, which stands in the
// tab control's frame, among them).  A row that a frame or a part of the
// contents lays out belongs to the contents, even where it holds a button
// alone: a Graph button beside its factor, a button beside a box.
bool isCommandRow(QLayout* l, const QWidget* content) {
  auto* row = qobject_cast<QBoxLayout*>(l);
  if (!row) return false;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* item = row->itemAt(i);
    if (!item->spacerItem() && !qobject_cast<QPushButton*>(item->widget())) return false;
  }
  QWidget* owner = row->parentWidget();
  return owner && (owner == content || pageOf(owner) == owner || qobject_cast<QTabWidget*>(owner->parentWidget()));
}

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
    QWidget* content = widget();
    if (!content) return false;
    const QList<QPushButton*> buttons = content->findChildren<QPushButton*>();
    return std::any_of(buttons.cbegin(), buttons.cend(), [content](QPushButton* b) {
      return !b->objectName().isEmpty() && !b->isHidden() && isCommandRow(layoutHolding(b), content);
    });
  }

  // The size its frame opened at, or grew to with the contents, while the
  // user has not sized it (nor tiled, cascaded or maximised it).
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
      // bar comes and goes) sets its buttons anew.
      parentWidget()->installEventFilter(this);
      for (QTabWidget* t : widget()->findChildren<QTabWidget*>())
        connect(t, &QTabWidget::currentChanged, this, [this] {
          showPagesButtons();
          moveButtonsOutOfView();
        });
    }
    moveButtonsOutOfView();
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
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
      if (!moved_.empty() && !moving_) rearrangeButtons();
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
  // now need.
  void settleContents() {
    if (QLayout* l = widget()->layout()) l->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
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
    QWidget* content = widget();
    QList<QPushButton*> rows;
    for (QPushButton* b : content->findChildren<QPushButton*>()) {
      if (b->objectName().isEmpty() || !b->isVisibleTo(content) || rows.contains(b)) continue;
      if (seen.contains(QRect(b->mapTo(content, QPoint(0, 0)), b->size()))) continue;
      QLayout* holder = layoutHolding(b);
      if (!isCommandRow(holder, content)) continue;
      for (int i = 0; i < holder->count(); ++i)
        if (auto* other = qobject_cast<QPushButton*>(holder->itemAt(i)->widget()); other && other->isVisibleTo(content))
          rows << other;
    }
    return rows;
  }

  // Moves each row of command buttons that stands beyond the view to the
  // bar.  Where every one stands in the whole view no bar is needed; where
  // one does not, the view keeps only what the bar leaves of it.
  void moveButtonsOutOfView() {
    if (!bar_ || moving_) return;
    moving_ = true;
    if (QLayout* l = widget()->layout()) l->activate();
    QList<QPushButton*> rows;
    const QRect view(QPoint(0, 0), viewport()->size());
    if (!bar_->isHidden() || !rowsOutside(view).isEmpty())
      rows = rowsOutside(view.adjusted(0, 0, 0, bar_->isHidden() ? -barHeight() : 0));
    if (!rows.isEmpty()) {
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
    moving_ = false;
  }

  // Puts every button of the bar back where its row had it, and moves again
  // those that the frame's new size leaves beyond the view.
  void rearrangeButtons() {
    moving_ = true;
    {
      const KeptFocus focus(parentWidget());
      putButtonsBack();
    }
    moving_ = false;
    moveButtonsOutOfView();
  }

  void putButtonsBack() {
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
  bool moving_ = false;
};

// Moves the window's contents (its layout with its widgets, and the widgets
// placed by hand) into a scrolled area that fills the window, so that a frame
// smaller than the contents' size (tiled windows, a small main window) shows
// scroll bars instead of squeezing rows of controls over each other or
// cutting them off.  The window keeps its name, its place as the frame's
// widget and every control as a descendant; the contents keep the window's
// size limits and stand at its top left when the frame is larger.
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

// Every list of a window is as wide as its longest item needs, also after
// its items change (a least width that the window gives a list stays), so
// that a chosen item shows whole.
void sizeListsToItems(QWidget* window) {
  for (QComboBox* c : window->findChildren<QComboBox*>()) fitListWidth(c);
}

// The scrolled area of a shown window, or nullptr where it does not scroll.
WindowScroller* scrollerOf(const QWidget* window) {
  return window ? window->findChild<WindowScroller*>(QLatin1String(kScrollerName), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

QWidget* windowContent(QWidget* window) {
  const WindowScroller* scroller = scrollerOf(window);
  return scroller && scroller->widget() ? scroller->widget() : window;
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

void keepButtonsInView(QWidget* window) {
  if (WindowScroller* scroller = scrollerOf(window)) scroller->keepButtonsInView();
}

void registerWindow(const QString& name, WindowFactory factory, Placement placement) {
  registerWindow(name, std::move(factory), [placement] { return placement; });
}

void registerWindow(const QString& name, WindowFactory factory, PlacementOf placement) {
  registry()[name] = Entry{std::move(factory), std::move(placement)};
}

bool isWindowRegistered(const QString& name) { return registry().count(name) != 0; }

QStringList registeredWindows() {
  QStringList names;
  for (const auto& [name, entry] : registry()) names << name;
  return names;
}

void setWindowArea(QMdiArea* a) { area() = a; }
QMdiArea* windowArea() { return area(); }

QWidget* findWindow(const QString& name) {
  QMdiSubWindow* s = subWindowOf(name);
  return s ? s->widget() : nullptr;
}

QWidget* showWindow(const QString& name) { return showWindow(name, WindowFactory()); }

QWidget* showWindow(const QString& name, const WindowFactory& make) {
  if (!area()) return nullptr;
  if (QMdiSubWindow* s = subWindowOf(name)) {
    s->showNormal();
    area()->setActiveSubWindow(s);
    s->raise();
    return s->widget();
  }
  auto it = registry().find(name);
  if (it == registry().end()) return nullptr;
  QWidget* w = make ? make() : it->second.factory();
  if (!w) return nullptr;
  w->setObjectName(name);
  const Placement p = it->second.placement();
  Qt::WindowFlags flags = Qt::SubWindow;
  if (p.frameless) flags |= Qt::FramelessWindowHint;
  if (p.fixedBorder) flags |= Qt::CustomizeWindowHint;
  // A window the user can size scrolls its contents; the frameless and
  // fixed-border ones (menus, splash) keep their size.
  sizeListsToItems(w);
  // The window's parts change hands below; Tab goes on in the order the
  // window gave them.
  const KeptFocusChain chain(w);
  if (!p.frameless && !p.fixedBorder) makeScrollable(w);
  // The frame works out its title bar's shortened title at each change of
  // its size and place, laying the whole title out each time: the window
  // takes its title once it stands at its size and place.
  const QString title = w->windowTitle();
  w->setWindowTitle(QString());
  QMdiSubWindow* s = area()->addSubWindow(w, flags);
  s->setAttribute(Qt::WA_DeleteOnClose);
  s->setOption(QMdiSubWindow::RubberBandResize, false);
  chain.restore();
  // What the window's parts came to need while it was built and loaded
  // (lists filled, chart titles set) counts for the size it opens at: the
  // layouts forget the sizes they worked out before (a part not shown yet
  // tells no layout of its change itself).
  s->ensurePolished();
  for (QWidget* c : w->findChildren<QWidget*>()) c->updateGeometry();
  for (QLayout* l : w->findChildren<QLayout*>()) l->invalidate();
  s->adjustSize();
  const int screenWidth = Services::get().screenSize().width();
  // A window wider than the screen stands at its left edge, not with its
  // left part off the screen.
  const int left = p.centred ? std::max(0, (screenWidth - s->width()) / 2) : 0;
  s->move(left, p.topTwips / kTwipsPerPixel);
  WindowScroller* scroller = scrollerOf(w);
  // A window larger than the work area opens within it: moved up and left
  // as far as it must, and cut to the area where it is larger still, its
  // contents scrolling.
  // (An area not shown yet has no size of its own to keep to.)
  const QRect room = area()->viewport()->rect();
  const bool cut = scroller && area()->isVisible() && !room.contains(s->geometry());
  if (cut) {
    // The scroll bar of a direction that scrolls takes no room from the
    // other, as far as the area reaches.
    QRect at = s->geometry();
    if (at.height() > room.height()) at.setWidth(at.width() + scroller->verticalScrollBar()->sizeHint().width());
    if (at.width() > room.width()) at.setHeight(at.height() + scroller->horizontalScrollBar()->sizeHint().height());
    at.setSize(at.size().boundedTo(room.size()));
    at.moveLeft(std::clamp(at.x(), 0, room.width() - at.width()));
    at.moveTop(std::clamp(at.y(), 0, room.height() - at.height()));
    s->setGeometry(at);
  }
  if (scroller) scroller->ownFrameSize = s->size();
  s->show();
  area()->setActiveSubWindow(s);
  w->setFocus();
  // The frame works its size limits and grips out again at each layout
  // request that building, sizing and showing the window left waiting; it
  // does so before it has a title to lay out.
  QCoreApplication::sendPostedEvents(s, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
  if (cut) scroller->keepButtonsInView();
  w->setWindowTitle(title);
  return w;
}

QList<QWidget*> openWindows() {
  QList<QWidget*> out;
  if (!area()) return out;
  const QList<QMdiSubWindow*> subs = area()->subWindowList(QMdiArea::StackingOrder);
  for (auto it = subs.rbegin(); it != subs.rend(); ++it)
    if ((*it)->widget()) out << (*it)->widget();
  return out;
}

void closeWindow(const QString& name) {
  if (QMdiSubWindow* s = subWindowOf(name)) s->close();
}

namespace {
ProjectOpener& projectOpener() {
  static ProjectOpener o;
  return o;
}
}  // namespace

void setProjectOpener(ProjectOpener opener) { projectOpener() = std::move(opener); }

bool openProjectNamed(const QString& name, QString* error) {
  if (!projectOpener()) {
    *error = QStringLiteral("projects cannot be opened");
    return false;
  }
  return projectOpener()(name, error);
}

WindowRegistration::WindowRegistration(const char* name, WindowFactory factory, Placement placement) {
  registerWindow(QString::fromLatin1(name), std::move(factory), placement);
}

}  // namespace quarvel
