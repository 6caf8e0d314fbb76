#include "common/text_routines.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "common/globals.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

TEST(ValidProjectName, RejectsEachCharacterThatCannotBeSaved) {
  const QString message = QStringLiteral(
      "message HDD Quarvel | Project name invalid. It can not contain these characters: ', \",% , *, ?, &. "
      "Please correct project name!       ");
  for (const char* name : {"a\"b", "R&D", "O'Brien", "line*", "why?", "50% line", "''"}) {
    test::services().log.clear();
    EXPECT_FALSE(ValidProjectName(QString::fromUtf8(name))) << name;
    EXPECT_EQ(test::services().log, QStringList{message}) << name;
  }
}

TEST(ValidProjectName, AcceptsOrdinaryNamesSilently) {
  test::services().log.clear();
  for (const char* name : {"", "Line 12 - Crossing/3", "Süd-Leitung", "A;B,C"})
    EXPECT_TRUE(ValidProjectName(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(test::services().log.isEmpty());
}

TEST(AppFolderPath, EndsWithOneSeparator) {
  setProgramFolder(QStringLiteral("/opt/quarvel"));
  EXPECT_EQ(AppFolderPath(), QStringLiteral("/opt/quarvel/"));
  setProgramFolder(QStringLiteral("/"));
  EXPECT_EQ(AppFolderPath(), QStringLiteral("/"));
  setProgramFolder(QString());
}

TEST(SelectAllText, SelectsTheWholeText) {
  QLineEdit box;
  SelectAllText(&box);
  EXPECT_EQ(box.selectionStart(), -1);  // nothing to select in an empty box
  EXPECT_EQ(box.selectedText(), QString());
  box.setText(QStringLiteral("35,000"));
  box.setCursorPosition(2);
  SelectAllText(&box);
  EXPECT_EQ(box.selectionStart(), 0);
  EXPECT_EQ(box.selectedText(), QStringLiteral("35,000"));
}

// A box that selects its text on focus selects all of it as the focus comes
// to it from another control (a click, Tab, the program), but keeps its
// caret and selection as a menu it left the focus for gives it back: the
// next key goes where it would have gone before the menu opened.  A line
// box and a box of notes alike.
TEST(SelectAllOnFocus, SelectsAsTheFocusComesButNotAsAMenuGivesItBack) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* other = new QLineEdit(&window);
  auto* line = new QLineEdit(QStringLiteral("12.75"), &window);
  auto* notes = new QTextEdit(&window);
  notes->setPlainText(QStringLiteral("12.75"));
  for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(line), static_cast<QWidget*>(notes)})
    column->addWidget(w);
  selectAllOnFocus(line);
  selectAllOnFocus(notes);
  window.show();
  QMenu menu;
  menu.addAction(QStringLiteral("Tile Vertically"));
  const auto selected = [](QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->selectedText();
    return static_cast<QTextEdit*>(box)->textCursor().selectedText();
  };
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  // Each way takes the focus from the box and gives it back to it.
  const struct Way {
    const char* what;
    std::function<void(QWidget* box)> focus;
    const char* selected;
  } ways[] = {
      {"a click",
       [&](QWidget* box) {
         other->setFocus();
         settle();
         box->setFocus(Qt::MouseFocusReason);
       },
       "12.75"},
      {"Tab",
       [&](QWidget* box) {
         other->setFocus();
         settle();
         box->setFocus(Qt::TabFocusReason);
       },
       "12.75"},
      {"the program",
       [&](QWidget* box) {
         other->setFocus();
         settle();
         box->setFocus();
       },
       "12.75"},
      {"a menu",
       [&](QWidget*) {
         menu.popup(window.mapToGlobal(QPoint(0, 0)));
         settle();
         menu.hide();
       },
       "2.7"},
  };
  for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(notes)}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(box->metaObject()->className()) + ", " + way.what);
      box->setFocus();
      settle();
      if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setSelection(1, 3);
      } else {
        QTextCursor c = notes->textCursor();
        c.setPosition(1);
        c.setPosition(4, QTextCursor::KeepAnchor);
        notes->setTextCursor(c);
      }
      way.focus(box);
      settle();
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(selected(box).toStdString(), way.selected);
    }
  }
}

TEST(TodayText, MonthAndDayWithoutLeadingZeros) {
  EXPECT_EQ(todayText(), QStringLiteral("3/7/2025"));
}
