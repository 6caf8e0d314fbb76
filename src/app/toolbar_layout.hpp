#pragma once
// Toolbars and the menu bar of the main window, built at run time from a
// layout file in JSON:
//
//   { "tools":    { "ID_x": { "caption": "...", "tooltip": "...", "icon": ":/icons/x.svg",
//                             "type": "button" | "combo" | "label",
//                             "items": [...], "enabled": true, "visible": true } },
//     "toolbars": [ { "title": "...", "tools": ["ID_x", "-", ...] } ],
//     "menubar":  { "title": "...", "menus": [ { "caption": "&File",
//                   "tools": ["ID_x", "-", { "caption": "...", "tools": [...] }] } ] } }
//
// Each tool is one action whose objectName is its id; a combo tool holds a
// combo box of the same name.  In a caption "&&" shows one ampersand and a
// single "&" marks the access key.  A tool with an icon shows only its
// picture on a toolbar (its caption, as shown, is its tooltip unless the
// layout gives one) and picture and caption in a menu.  Loading a layout
// replaces every tool, toolbar and menu.

#include <QByteArray>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;

namespace quarvel {

struct ToolHandlers {
  std::function<void(const QString& id)> clicked;
  std::function<void(const QString& id, int index)> comboChanged;
};

// Replaces the window's tools with those of the layout text.  On a text that
// is not a valid layout nothing changes and error tells why.
bool applyToolbarLayout(QMainWindow* window, const QByteArray& layout, const ToolHandlers& handlers,
                        QString* error);
// The same from a file; a missing or unreadable file is an error.
bool loadToolbarLayoutFile(QMainWindow* window, const QString& path, const ToolHandlers& handlers,
                           QString* error);

// The tool of that id in the window's current layout, or nullptr.
QAction* findTool(QMainWindow* window, const QString& id);
// Every tool id of the current layout.
QStringList toolIds(QMainWindow* window);

// A caption as it shows: "&&" as one ampersand, the access-key "&" dropped.
QString shownCaption(const QString& caption);

}  // namespace quarvel
