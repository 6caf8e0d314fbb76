#include "app/startup.hpp"

#include <QFileInfo>
#include <QScreen>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "refdata/reference_lookups.hpp"
#include "store/missing_tables.hpp"

namespace quarvel {

Quarvel16Liquid* Main() {
  EditionFlag = false;
  if (QFileInfo(programFile(QStringLiteral("Quarvel17L.exe"))).isFile() &&
      QFileInfo(programFile(QStringLiteral("Quarvel17G.exe"))).isFile())
    EditionFlag = true;

  auto* window = new Quarvel16Liquid;
  Failure error;
  // Project files of an earlier build first gain the tables of this one,
  // before the load step reads them.  Of the project files the start reads
  // only Projects.db (the user's name); a trouble of another is told when
  // it is used.
  QStringList madeAnew;
  if (!store::addMissingTables({databaseFileName(QStringLiteral("Projects"))}, &madeAnew, &error) ||
      !window->load(&error) || !refdata::referenceDatabaseReadable(&error)) {
    // A trouble the user can set right (a file that another program holds
    // after the wait, a read-only folder, a folder's path too long for the
    // database, a full disk) is said as it is: nothing of the installation
    // is broken.
    if (canBeSetRight(error.trouble))
      showMessage(kAppTitle, error.text, Icon::Exclamation);
    else
      showMessage(kAppTitle,
                  QStringLiteral("Rezizuzi Quarvel cannot start: a file it needs in the program folder "
                                 "is missing or cannot be read (%1). Reinstall the program or restore the "
                                 "file, then start it again.")
                      .arg(error.text),
                  Icon::Critical);
    Services::get().endProcess(1);
  }
  // The main window fills the available screen, so that the larger
  // calculation windows fit inside it; its restored size fills it as well.
  if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
  window->showMaximized();
  showWindow(EditionFlag ? QStringLiteral("frmSplash") : QStringLiteral("frmSplashLiquid"));
  // A project file cut to nothing held no projects any more when it was
  // made anew: the user learns it once, from the start that made it, over
  // the program that has come up.
  if (!madeAnew.isEmpty()) {
    const QString text =
        madeAnew.size() == 1
            ? QStringLiteral("%1 in the program folder was empty, without any table, and has been made anew with no "
                             "saved project. If projects were saved in it, restore the file from a backup.")
            : QStringLiteral("%1 in the program folder were empty, without any table, and have been made anew with no "
                             "saved project. If projects were saved in them, restore the files from a backup.");
    const QString last = madeAnew.takeLast();
    const QString files = madeAnew.isEmpty() ? last : madeAnew.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    showMessage(kAppTitle, text.arg(files), Icon::Exclamation);
  }
  return window;
}

}  // namespace quarvel
