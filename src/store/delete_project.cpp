// frmDeleteProject: lists the saved projects of the unit system, one entry
// per index row, and deletes the chosen one after a question; it stays
// open with its list rebuilt.

#include <QLineEdit>

#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "store/project_list_window.hpp"

namespace quarvel::store {

namespace {

class FrmDeleteProject : public ProjectListWindow {
 public:
  FrmDeleteProject() : ProjectListWindow(QStringLiteral("Delete Project"), QStringLiteral("Delete")) {
    nameBox()->clear();
    buildList();
  }

 protected:
  void command1Clicked() override {
    if (!choiceIsValid(QStringLiteral("Please first select project you want to delete!      "))) return;
    beep();
    const Answer a = showMessage(kAppTitle,
                                 QStringLiteral("Do you really want to delete project: ") + QLatin1Char('"') +
                                     chosenName() + QLatin1Char('"') + QStringLiteral(" from the database?"),
                                 Icon::Exclamation, Buttons::YesNo);
    if (a == Answer::Yes) {
      // Only the chosen entry: its index row and its calculation rows.
      QString error;
      if (!deleteProject(*chosenEntry(), &error)) {
        showMessage(kAppTitle, QStringLiteral("The project could not be deleted: ") + error, Icon::Critical);
        // Nothing was deleted, so the list still holds; a file that another
        // program holds is not waited for a second time.
        nameBox()->clear();
        return;
      }
    }
    nameBox()->clear();
    buildList();
  }
};

const WindowRegistration reg(
    "frmDeleteProject", [] { return new FrmDeleteProject; }, Placement{true, 400});

}  // namespace

}  // namespace quarvel::store
