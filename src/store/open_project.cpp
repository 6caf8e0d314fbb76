// frmOpenProject: lists the saved projects of the unit system, one entry
// per index row, and opens the chosen one through the loader of the window
// that saved it.

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "store/project_list_window.hpp"

namespace quarvel::store {

namespace {

class FrmOpenProject : public ProjectListWindow {
 public:
  FrmOpenProject() : ProjectListWindow(QStringLiteral("Open Project"), QStringLiteral("Continue")) { load(); }

  // The load step: the choice forgotten, the name box emptied, the list
  // built afresh.
  void load() {
    SelectedProject.clear();
    nameBox()->clear();
    buildList();
  }

  // Closed without loading (its close box, Cancel, or a choice without a
  // loader): the choice is forgotten, so that windows opened afterwards
  // take today's date again.  After a load the loader has emptied it already.
  ~FrmOpenProject() override { SelectedProject.clear(); }

 protected:
  void entryChosen() override { SelectedProject = chosenName(); }

  void closeEvent(QCloseEvent* event) override {
    SelectedProject.clear();
    ProjectListWindow::closeEvent(event);
  }

  void command1Clicked() override {
    if (!choiceIsValid(QStringLiteral("Please first select project from the list!      "))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The entry opens the window of its own index row.
    if (const ProjectLoader* loader = loaderFor(chosenEntry()->formId)) (*loader)();
    QApplication::restoreOverrideCursor();
    closeSelf();
  }
};

const WindowRegistration reg(
    "frmOpenProject", [] { return new FrmOpenProject; }, Placement{true, 400});

// The driver's `project NAME`: the first entry of that text (or, where a
// name that stands more than once carries its window's caption, the first
// entry of that project name), chosen and continued as the user does.
bool openThroughWindow(const QString& name, QString* error) {
  const bool wasOpen = findWindow(QStringLiteral("frmOpenProject")) != nullptr;
  auto* w = dynamic_cast<FrmOpenProject*>(showWindow(QStringLiteral("frmOpenProject")));
  if (!w) {
    *error = QStringLiteral("Open Project cannot be shown");
    return false;
  }
  if (wasOpen) w->load();
  QListWidget* list = w->list();
  int chosen = -1;
  for (int row = 0; row < list->count() && chosen < 0; ++row)
    if (list->item(row)->text() == name) chosen = row;
  for (int row = 0; row < w->entries().size() && chosen < 0; ++row)
    if (w->entries()[row].projectName == name) chosen = row;
  if (chosen < 0) {
    *error = QStringLiteral("no such project in the list");
    return false;
  }
  list->setCurrentRow(chosen);
  Q_EMIT list->itemClicked(list->item(chosen));
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  return true;
}

const bool hooked = (setProjectOpener(openThroughWindow), true);

}  // namespace

}  // namespace quarvel::store
