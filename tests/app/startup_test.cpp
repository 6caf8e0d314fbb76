#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <stdexcept>

#include "app/help.hpp"
#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/lock_waits.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

void setUnitsRows(const QStringList& rows) {
  Database db(databasePath(QStringLiteral("Units")));
  db.exec(QStringLiteral("DELETE FROM Units"));
  for (const QString& r : rows) db.exec(QStringLiteral("INSERT INTO Units (Units) VALUES (?)"), {r});
}

}  // namespace

TEST(LoadStep, TheLastUnitsRowWinsAndPicksTheLayout) {
  struct Case {
    QStringList rows;
    QString unitSystem;
    QString layout;
  } cases[] = {
      {{QStringLiteral("Metric"), QStringLiteral("English")}, QStringLiteral("English"),
       QStringLiteral("SolvaneLiquidEnglish.json")},
      {{QStringLiteral("Metric")}, QStringLiteral("Metric"), QStringLiteral("SolvaneLiquidMetric.json")},
      {{QStringLiteral("english")}, QStringLiteral("english"), QStringLiteral("stored")},
      {{}, QString(), QStringLiteral("stored")},
  };
  for (const Case& c : cases) {
    test::ProgramFolder folder;
    setUnitsRows(c.rows);
    UnitSystem.clear();
    Quarvel16Liquid w;
    Failure error;
    ASSERT_TRUE(w.load(&error)) << error.text.toStdString();
    EXPECT_EQ(UnitSystem, c.unitSystem);
    EXPECT_EQ(w.layoutName(), c.layout);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rezizuzi Quarvel - Edition for Liquid Service 2017 (Revision: 18.1.0)"));
    EXPECT_EQ(LogoPath, folder.file(QStringLiteral("logo.bmp")));
  }
}

TEST(LoadStep, UserNameFromTheLastRowAndEmptyWithoutOne) {
  test::ProgramFolder folder;
  {
    Database db(databasePath(QStringLiteral("Projects")));
    db.exec(QStringLiteral("DELETE FROM user_info"));
    db.exec(QStringLiteral("INSERT INTO user_info VALUES ('Ann', 'Lee'), ('Bob', 'Ray')"));
  }
  UserFirstName.clear();
  UserLastName.clear();
  {
    Quarvel16Liquid w;
    Failure error;
    ASSERT_TRUE(w.load(&error));
    EXPECT_EQ(UserFirstName, QStringLiteral("Bob"));
    EXPECT_EQ(UserLastName, QStringLiteral("Ray"));
  }
  {
    Database db(databasePath(QStringLiteral("Projects")));
    db.exec(QStringLiteral("DELETE FROM user_info"));
  }
  UserFirstName.clear();
  Quarvel16Liquid w;
  Failure error;
  ASSERT_TRUE(w.load(&error));
  EXPECT_EQ(UserFirstName, QString());
}

TEST(LoadStep, RefusesToGoOnWithoutItsFiles) {
  for (const char* missing : {"Units.db", "Projects.db", "SolvaneLiquidEnglish.json"}) {
    test::ProgramFolder folder;
    QFile::remove(folder.file(QString::fromLatin1(missing)));
    Quarvel16Liquid w;
    Failure error;
    EXPECT_FALSE(w.load(&error)) << missing;
    EXPECT_TRUE(error.text.contains(QString::fromLatin1(missing))) << error.text.toStdString();
  }
  // A layout without the tools the load step switches is not a layout.
  test::ProgramFolder folder;
  QFile f(folder.file(QStringLiteral("SolvaneLiquidEnglish.json")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(R"({"tools": {"ID_Visio": {"caption": "Visio"}}})");
  f.close();
  Quarvel16Liquid w;
  Failure error;
  EXPECT_FALSE(w.load(&error));
  EXPECT_TRUE(error.text.contains(QStringLiteral("ID_EditionSelector"))) << error.text.toStdString();
}

TEST(Help, HelpFileBesideTheProgram) {
  EXPECT_EQ(helpFileFor(QStringLiteral("/")), QStringLiteral("/QuarvelLiquid.HLP"));
  EXPECT_EQ(helpFileFor(QStringLiteral("/opt/quarvel")), QStringLiteral("/opt/quarvel/QuarvelLiquid.HLP"));
}

TEST(Help, OpenHelpPdfAnswers) {
  test::ProgramFolder folder;
  auto& s = test::services();
  const QString pdf = folder.file(QStringLiteral("QRVL_Liquid_Help.pdf"));
  QFile::remove(pdf);
  s.log.clear();
  OpenHelpPdf();
  EXPECT_EQ(s.log, QStringList{QStringLiteral("message Rezizuzi Quarvel | Help file not found.")});

  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  s.log.clear();
  s.launchOk = false;
  OpenHelpPdf();
  EXPECT_EQ(s.log, (QStringList{QStringLiteral("launch ") + pdf,
                                QStringLiteral("message Rezizuzi Quarvel | Cannot open Pdf file. Please install Acrobat Reader.")}));
  s.log.clear();
  s.launchOk = true;
  OpenHelpPdf();
  EXPECT_EQ(s.log, QStringList{QStringLiteral("launch ") + pdf});
}

TEST(Startup, TheMainWindowFillsTheScreenAndTheSplashShowsWholeInItsMiddle) {
  for (const bool bothEditions : {false, true}) {
    test::ProgramFolder folder;
    if (bothEditions)
      for (const char* exe : {"Quarvel17L.exe", "Quarvel17G.exe"}) {
        QFile f(folder.file(QString::fromLatin1(exe)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      }
    std::unique_ptr<Quarvel16Liquid> w(Main());
    QApplication::processEvents();
    EXPECT_TRUE(w->isMaximized());
    QWidget* splash = findWindow(bothEditions ? QStringLiteral("frmSplash") : QStringLiteral("frmSplashLiquid"));
    ASSERT_NE(splash, nullptr);
    QWidget* frame = splash->parentWidget();
    // Whole and in the middle of the client area; on a screen too small
    // for it (a low or a narrow one, or one scaled up), from the area's top
    // or left edge.
    auto centred = [&] {
      const QRect client = w->area()->viewport()->rect();
      const QRect at = frame->geometry();
      const bool fitsAcross = at.width() <= client.width();
      const bool fitsDown = at.height() <= client.height();
      EXPECT_TRUE(client.contains(at) || !fitsAcross || !fitsDown) << "the splash is cut off";
      EXPECT_LE(std::abs(fitsAcross ? at.center().x() - client.center().x() : at.left() - client.left()), 1);
      EXPECT_LE(std::abs(fitsDown ? at.center().y() - client.center().y() : at.top() - client.top()), 1);
    };
    centred();
    // The window system may size the main window after the splash shows.
    w->showNormal();
    w->resize(760, 580);
    QApplication::processEvents();
    centred();

    // A child window larger than the client area opens within it, its
    // contents scrolling.
    w->resize(420, 320);
    QApplication::processEvents();
    QWidget* large = showWindow(QStringLiteral("frmCWD"));
    ASSERT_NE(large, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(w->area()->viewport()->rect().contains(large->parentWidget()->geometry()));
    auto* scroller = large->findChild<QScrollArea*>(QStringLiteral("windowScroller"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    w->area()->closeAllSubWindows();
    EditionFlag = false;
  }
}

// A store that another program holds is waited for and then named as in
// use, a folder whose path is too long and a folder in the store's place are
// named as such, and a change that a program left unfinished is undone: none
// is told as a broken installation.
TEST(Startup, AHeldStoreIsNamedAsInUseAndAnInterruptedChangeIsUndone) {
  auto& log = test::services().log;
  // The project store, and the reference database read after it.
  for (const char* stem : {"Projects", "Quarvel"}) {
    SCOPED_TRACE(stem);
    test::ProgramFolder folder;
    const test::HeldFile held(databasePath(QString::fromLatin1(stem)));
    log.clear();
    const std::int64_t waited = test::lockWaitMs();
    EXPECT_THROW(Main(), std::runtime_error);
    EXPECT_EQ(test::lockWaitMs() - waited, kBusyTimeoutMs);  // waited for once
    delete mainWindow();
    EXPECT_EQ(log, QStringList{QStringLiteral("message Rezizuzi Quarvel | %1.db is in use by another program; "
                                              "try again when it has finished")
                                   .arg(QLatin1String(stem))});
  }
  // A program folder whose path is too long for the database: the path is
  // what the user must change, not the installation.
  {
    test::ProgramFolder folder(600);
    log.clear();
    EXPECT_THROW(Main(), std::runtime_error);
    delete mainWindow();
    EXPECT_EQ(log, QStringList{QStringLiteral(
                       "message Rezizuzi Quarvel | Projects.db cannot be opened because the path of its folder is too "
                       "long: the file's path is 612 bytes long, of at most 504 that the database takes; move the "
                       "program into a folder with a shorter path and try again")});
  }
  // A folder where Projects.db should be is named as a folder, not as a
  // missing file.
  {
    test::ProgramFolder folder;
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Projects.db"))));
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("Projects.db"))));
    log.clear();
    EXPECT_THROW(Main(), std::runtime_error);
    delete mainWindow();
    EXPECT_EQ(log, QStringList{QStringLiteral("message Rezizuzi Quarvel | Projects.db is a folder, not the program's "
                                              "file; move the folder away and restore the file, then try again")});
  }
  test::ProgramFolder folder;
  test::execIn(QStringLiteral("Projects"), QStringLiteral("UPDATE user_info SET first_name = 'Ann'"));
  test::leaveInterruptedChange(databasePath(QStringLiteral("Projects")),
                               QStringLiteral("UPDATE user_info SET first_name = 'Interrupted'"));
  log.clear();
  UserFirstName.clear();
  std::unique_ptr<Quarvel16Liquid> w(Main());
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(UserFirstName, QStringLiteral("Ann"));
  w->area()->closeAllSubWindows();
}
