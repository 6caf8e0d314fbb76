#pragma once
// Every window of the program is known by its name ("frmDWD") and created
// by a factory registered with that name.  Showing a window creates it at
// its first use (its load step runs in its constructor), shows it inside the
// main window and gives it the focus; a window already open keeps its state
// and comes to the front.  Each window exists at most once.  A window the
// user can size scrolls its contents inside its frame (window_scroller.hpp):
// one larger than the main window's child area opens within it, its
// contents scrolling and its command rows in view.

#include <QString>
#include <QStringList>
#include <functional>

class QMdiArea;
class QWidget;

namespace quarvel {

using WindowFactory = std::function<QWidget*()>;

// Where a child window sits when it first shows.
struct Placement {
  bool centred = true;  // left = (screen width - window width) / 2, else 0
  int topTwips = 200;
  bool frameless = false;  // no border and no title bar
  bool fixedBorder = false;  // thin fixed border, no title, no buttons
};

void registerWindow(const QString& name, WindowFactory factory, Placement placement = {});
// A placement known only when the window is first shown (a description's).
using PlacementOf = std::function<Placement()>;
void registerWindow(const QString& name, WindowFactory factory, PlacementOf placement);
bool isWindowRegistered(const QString& name);
QStringList registeredWindows();

// The main window's child area; set by the main window.
void setWindowArea(QMdiArea* area);
QMdiArea* windowArea();

// Shows the window of that name; nullptr when no window of that name is
// registered (the caller does nothing visible then).
QWidget* showWindow(const QString& name);
// The same, but a window not open yet is made by `make` instead of its
// registered factory: a window made for one purpose (a calculation window
// made with the saved row it reopens), placed and shown as any other.
QWidget* showWindow(const QString& name, const WindowFactory& make);
// The open window of that name, or nullptr.
QWidget* findWindow(const QString& name);
// The open windows, front first.
QList<QWidget*> openWindows();
// Closes the window of that name if it is open.
void closeWindow(const QString& name);

// Opens a saved project by its name as the user does through the Open
// Project window; set by that window's module.  Returns false with the
// reason when there is no such entry.
using ProjectOpener = std::function<bool(const QString& name, QString* error)>;
void setProjectOpener(ProjectOpener opener);
bool openProjectNamed(const QString& name, QString* error);

// Registers a window from a translation unit's static initialisation:
//   static const WindowRegistration reg("frmX", [] { return new FrmX; });
struct WindowRegistration {
  WindowRegistration(const char* name, WindowFactory factory, Placement placement = {});
};

}  // namespace quarvel
