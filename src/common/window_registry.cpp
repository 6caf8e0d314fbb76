#include "common/window_registry.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <map>

#include "common/fit_to_contents.hpp"
#include "common/focus_chain.hpp"
#include "common/services.hpp"
#include "common/window_scroller.hpp"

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

// Every list of a window is as wide as its longest item needs, also after
// its items change (a least width that the window gives a list stays), so
// that a chosen item shows whole.
void sizeListsToItems(QWidget* window) {
  for (QComboBox* c : window->findChildren<QComboBox*>()) fitListWidth(c);
}

}  // namespace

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
  QMdiSubWindow* s = addFramed(area(), w, flags);
  s->setAttribute(Qt::WA_DeleteOnClose);
  s->setOption(QMdiSubWindow::RubberBandResize, false);
  chain.restore();
  // It opens at the size that shows it whole, with what its parts came to
  // need while it was built and loaded (lists filled, chart titles set).
  sizeToShowWhole(s);
  const int screenWidth = Services::get().screenSize().width();
  // A window wider than the screen stands at its left edge, not with its
  // left part off the screen.
  const int left = p.centred ? std::max(0, (screenWidth - s->width()) / 2) : 0;
  s->move(left, p.topTwips / kTwipsPerPixel);
  // A window larger than the work area opens within it, its contents
  // scrolling.  (An area not shown yet has no size of its own to keep to.)
  const bool cut = keepWithin(s, area()->isVisible() ? area()->viewport()->rect() : QRect());
  s->show();
  area()->setActiveSubWindow(s);
  w->setFocus();
  // The frame works its size limits and grips out again at each layout
  // request that building, sizing and showing the window left waiting; it
  // does so before it has a title to lay out.
  QCoreApplication::sendPostedEvents(s, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
  if (cut) keepButtonsInView(w);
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
