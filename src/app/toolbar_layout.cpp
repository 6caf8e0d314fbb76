/*
 * Turns a JSON layout into a main window's actions, toolbars and menu bar. applyToolbarLayout
 * checks the text before it touches the window, then drops the old toolbars and tools, creates the
 * new actions under one named root object, and lets addEntries place them by id. Toolbars and
 * menus share one QAction per tool, so disabling a tool through findTool takes effect wherever it
 * stands. Clicks and combo choices reach the caller through copies of its ToolHandlers.
 */
#include "app/toolbar_layout.hpp"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace quarvel {

namespace {

const char* const kRootName = "ToolbarLayoutRoot";
// The tools' pictures are drawn on a grid of this many pixels.
constexpr int kToolIconSize = 32;

// The root is a plain child object of the window that owns the tool actions, so deleting it
// deletes them together. It is null until a first layout has been applied, and callers must allow
// for that.
QObject* layoutRoot(QMainWindow* w) { return w->findChild<QObject*>(QLatin1String(kRootName), Qt::FindDirectChildrenOnly); }

// A combo or label tool shows a widget; each toolbar that shows it needs its
// own, so the action creates one per container.
class WidgetTool : public QWidgetAction {
 public:
  WidgetTool(QObject* parent, QString id, QString type, QStringList items, ToolHandlers handlers)
      : QWidgetAction(parent), id_(std::move(id)), type_(std::move(type)), items_(std::move(items)),
        handlers_(std::move(handlers)) {}

 protected:
  // Qt calls this when the action is added to a toolbar or menu, so caption and tooltip must be
  // set before that. The label copies the caption here; a later setText on the action does not
  // reach it.
  QWidget* createWidget(QWidget* parent) override {
    if (type_ == QLatin1String("label")) {
      auto* l = new QLabel(text(), parent);
      l->setObjectName(id_);
      return l;
    }
    auto* c = new QComboBox(parent);
    c->setObjectName(id_);
    c->addItems(items_);
    c->setToolTip(toolTip());
    // activated fires on the user's choice and not on setCurrentIndex, so code can preset the
    // index without calling the handler. It also fires when the user picks the current item again.
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
      if (handlers_.comboChanged) handlers_.comboChanged(id_, index);
    });
    return c;
  }

 private:
  QString id_;
  QString type_;
  QStringList items_;
  ToolHandlers handlers_;
};

// Works through one list of entries: a string is a tool id or the separator "-", and an object is
// a submenu whose own list is filled by recursion.
void addEntries(QWidget* container, const QJsonArray& entries, const QHash<QString, QAction*>& tools,
                QObject* root) {
  for (const QJsonValue& e : entries) {
    if (e.isString()) {
      const QString id = e.toString();
      if (id == QLatin1String("-")) {
        if (auto* tb = qobject_cast<QToolBar*>(container)) tb->addSeparator();
        if (auto* m = qobject_cast<QMenu*>(container)) m->addSeparator();
        continue;
      }
      // An id that has no definition gives null here and is skipped; the rest of the layout still
      // loads.
      if (QAction* a = tools.value(id)) container->addAction(a);
    } else if (e.isObject()) {
      const QJsonObject sub = e.toObject();
      auto* menu = new QMenu(sub.value(QLatin1String("caption")).toString(), container);
      Q_UNUSED(root);
      addEntries(menu, sub.value(QLatin1String("tools")).toArray(), tools, root);
      if (auto* m = qobject_cast<QMenu*>(container)) m->addMenu(menu);
      if (auto* mb = qobject_cast<QMenuBar*>(container)) mb->addMenu(menu);
    }
  }
}

}  // namespace

// error must point to a string; it is written on failure and left alone on success.
bool applyToolbarLayout(QMainWindow* window, const QByteArray& text, const ToolHandlers& handlers,
                        QString* error) {
  QJsonParseError pe;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
  if (doc.isNull() || !doc.isObject()) {
    *error = QStringLiteral("it is not a valid layout (%1)").arg(pe.errorString());
    return false;
  }
  const QJsonObject top = doc.object();
  const QJsonObject toolDefs = top.value(QLatin1String("tools")).toObject();
  // Checked while the old layout is still whole, so a refusal leaves the window as it was.
  for (const char* required : {"ID_EditionSelector", "ID_Visio"}) {
    if (!toolDefs.contains(QLatin1String(required))) {
      *error = QStringLiteral("it lacks the tool %1").arg(QLatin1String(required));
      return false;
    }
  }

  // Replace the previous layout.
  for (QToolBar* tb : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    // findChildren returned its own list, so deleting toolbars does not disturb the loop.
    window->removeToolBar(tb);
    delete tb;
  }
  // Ends the old actions, and with them the pointers that findTool gave out earlier. This must
  // precede the new root, because layoutRoot searches by name and could otherwise find the old
  // one. On the first load it deletes null, which does nothing.
  delete layoutRoot(window);
  auto* root = new QObject(window);
  root->setObjectName(QLatin1String(kRootName));

  QHash<QString, QAction*> tools;
  for (auto it = toolDefs.begin(); it != toolDefs.end(); ++it) {
    const QString id = it.key();
    const QJsonObject def = it.value().toObject();
    const QString type = def.value(QLatin1String("type")).toString(QStringLiteral("button"));
    QAction* a = nullptr;
    // Any other type text, not just "button", ends up as a plain clickable action.
    if (type == QLatin1String("combo") || type == QLatin1String("label")) {
      QStringList items;
      for (const QJsonValue& v : def.value(QLatin1String("items")).toArray()) items << v.toString();
      a = new WidgetTool(root, id, type, items, handlers);
    } else {
      a = new QAction(root);
      // The lambda holds a copy of the handler, so the caller's ToolHandlers need not outlive this
      // call. With root as context the connection ends with the layout.
      QObject::connect(a, &QAction::triggered, root, [id, h = handlers.clicked] {
        if (h) h(id);
      });
    }
    a->setObjectName(id);
    a->setText(def.value(QLatin1String("caption")).toString());
    // Needs the caption set just before: without a tooltip of its own, "&Open" gets "Open".
    a->setToolTip(def.value(QLatin1String("tooltip")).toString(shownCaption(a->text())));
    if (const QString icon = def.value(QLatin1String("icon")).toString(); !icon.isEmpty()) a->setIcon(QIcon(icon));
    a->setEnabled(def.value(QLatin1String("enabled")).toBool(true));
    a->setVisible(def.value(QLatin1String("visible")).toBool(true));
    tools.insert(id, a);
  }

  for (const QJsonValue& tbv : top.value(QLatin1String("toolbars")).toArray()) {
    const QJsonObject tbo = tbv.toObject();
    auto* tb = new QToolBar(tbo.value(QLatin1String("title")).toString(), window);
    tb->setObjectName(tbo.value(QLatin1String("title")).toString());
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tb->setIconSize(QSize(kToolIconSize, kToolIconSize));
    addEntries(tb, tbo.value(QLatin1String("tools")).toArray(), tools, root);
    // A tool without a picture shows its caption.
    for (QAction* a : tb->actions())
      if (auto* b = qobject_cast<QToolButton*>(tb->widgetForAction(a)); b && a->icon().isNull())
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    window->addToolBar(tb);
  }

  auto* mb = new QMenuBar(window);
  const QJsonObject mbo = top.value(QLatin1String("menubar")).toObject();
  mb->setObjectName(mbo.value(QLatin1String("title")).toString());
  addEntries(mb, mbo.value(QLatin1String("menus")).toArray(), tools, root);
  window->setMenuBar(mb);  // deletes the previous menu bar
  return true;
}

bool loadToolbarLayoutFile(QMainWindow* window, const QString& path, const ToolHandlers& handlers,
                           QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("the file cannot be read");
    return false;
  }
  return applyToolbarLayout(window, f.readAll(), handlers, error);
}

QAction* findTool(QMainWindow* window, const QString& id) {
  QObject* root = layoutRoot(window);
  if (!root) return nullptr;
  return root->findChild<QAction*>(id, Qt::FindDirectChildrenOnly);
}

QString shownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "Save && E&xit" becomes "Save & Exit"; an "&" in last place has no character after it and is
    // kept.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&&" -> "&"; "&x" -> "x"
    shown += caption[i];
  }
  return shown;
}

QStringList toolIds(QMainWindow* window) {
  QStringList ids;
  if (QObject* root = layoutRoot(window))
    for (QAction* a : root->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) ids << a->objectName();
  return ids;
}

}  // namespace quarvel
