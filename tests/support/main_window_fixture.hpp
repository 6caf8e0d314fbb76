#pragma once
// The fixture of the tests that start the program's main window: a fresh
// program folder, the main window loaded from it in English units with the
// recording services' log and answers empty, and every window closed and
// deleted again afterwards, the unit system put back to English.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

namespace quarvel::test {

// `Folder` is the fresh program folder for the fixture's lifetime, made
// before the main window: ProgramFolder, or one that also prepares files.
// A fixture that adds steps to SetUp calls this SetUp first and returns at
// once when it failed (HasFatalFailure()).
template <typename Folder>
struct MainWindowTestIn : ::testing::Test {
  Folder folder;
  Quarvel16Liquid main;

  void SetUp() override {
    Failure error;
    ASSERT_TRUE(main.load(&error)) << error.text.toStdString();
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
    test::services().answers.clear();
  }
  void TearDown() override {
    closeAll();
    UnitSystem = QStringLiteral("English");
    test::services().document.reset();
  }

  // Closes every open window and delivers the deletes the closing posted.
  static void closeAll() {
    for (QWidget* w : openWindows()) closeWindow(w->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

struct MainWindowTest : MainWindowTestIn<ProgramFolder> {};

// The same with services of the fixture's own (`S`: a screen of a size,
// reports kept, a log of its own) installed once the main window has loaded
// and the recording services put back after the windows are closed.
template <typename S>
struct MainWindowTestWith : MainWindowTest {
  S services;

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Services::install(&services);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Services::install(&test::services());
  }
};

}  // namespace quarvel::test
