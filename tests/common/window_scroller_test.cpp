#include "common/window_scroller.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "common/text_routines.hpp"
#include "support/scrolled_frames.hpp"

using namespace quarvel;

namespace {

QPushButton* button(const char* name) {
  auto* b = new QPushButton(QString::fromLatin1(name));
  b->setObjectName(QLatin1String(name));
  return b;
}

// A row of two named buttons at the right.
QHBoxLayout* buttonRow(const char* first = "cmdCalculate", const char* second = "cmdSave") {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(button(first));
  row->addWidget(button(second));
  return row;
}

// A tab control of one page in the contents.
QTabWidget* tabsIn(QWidget* content) {
  auto* tabs = new QTabWidget;
  auto* page = new QWidget;
  new QVBoxLayout(page);
  tabs->addTab(page, QStringLiteral("Page"));
  content->layout()->addWidget(tabs);
  return tabs;
}

}  // namespace

// A command row is a row or stack of buttons alone that the window, one of
// its pages or a page's foot lays out; every other button stays in its row:
// one beside a box, one in a frame's row, one of a grid of buttons.  A
// button counts by what it is, not by its name.
TEST(CommandRow, IsARowOfButtonsAloneThatTheWindowAPageOrAPagesFootLaysOut) {
  struct Case {
    const char* what;
    std::function<QLayout*(QWidget* content)> lay;
    bool commandRow;
  };
  const Case cases[] = {
      {"a row of buttons in the window",
       [](QWidget* content) {
         QHBoxLayout* row = buttonRow();
         static_cast<QBoxLayout*>(content->layout())->addLayout(row);
         return row;
       },
       true},
      {"a stack of buttons in the window",
       [](QWidget* content) {
         auto* stack = new QVBoxLayout;
         stack->addWidget(button("Command1"));
         stack->addSpacing(6);
         stack->addWidget(button("Command2"));
         static_cast<QBoxLayout*>(content->layout())->addLayout(stack);
         return stack;
       },
       true},
      {"a row of buttons in a page",
       [](QWidget* content) {
         QTabWidget* tabs = tabsIn(content);
         QHBoxLayout* row = buttonRow("Command1", "Command2");
         static_cast<QBoxLayout*>(tabs->widget(0)->layout())->addLayout(row);
         return row;
       },
       true},
      {"a row of buttons in a page's foot",
       [](QWidget* content) {
         QTabWidget* tabs = tabsIn(content);
         auto* foot = new QWidget(tabs);
         QHBoxLayout* row = buttonRow();
         foot->setLayout(row);
         return row;
       },
       true},
      {"a row of buttons in a group box",
       [](QWidget* content) {
         auto* frame = new QGroupBox(QStringLiteral("Steps"));
         QHBoxLayout* row = buttonRow("Command1", "Command2");
         frame->setLayout(row);
         content->layout()->addWidget(frame);
         return row;
       },
       false},
      {"a button beside a box",
       [](QWidget* content) {
         auto* row = new QHBoxLayout;
         row->addWidget(new QLineEdit);
         row->addWidget(button("Command7(0)"));
         static_cast<QBoxLayout*>(content->layout())->addLayout(row);
         return row;
       },
       false},
      {"a grid of buttons",
       [](QWidget* content) {
         auto* grid = new QGridLayout;
         grid->addWidget(button("Command1"), 0, 0);
         grid->addWidget(button("Command2"), 0, 1);
         static_cast<QBoxLayout*>(content->layout())->addLayout(grid);
         return grid;
       },
       false},
      {"a row with an unnamed button",
       [](QWidget* content) {
         QHBoxLayout* row = buttonRow();
         row->addWidget(new QPushButton(QStringLiteral("?")));
         static_cast<QBoxLayout*>(content->layout())->addLayout(row);
         return row;
       },
       true},

      {"no row", [](QWidget*) -> QLayout* { return nullptr; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget content;
    new QVBoxLayout(&content);
    const QLayout* row = c.lay(&content);
    EXPECT_EQ(isCommandRow(row, &content), c.commandRow);
  }
}

namespace {

// A bare child area of 1000 x 700 with a window made by hand: a column of
// boxes above a tab control, the pages' own rows and the window's row of
// buttons under them.
class ScrolledFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(1000, 700);
    area.show();
    test::settle();
    window = test::handMadeWindow(QStringLiteral("frmHandMade"), 10);
    frame = test::showInArea(area, window);
    whole = test::layoutOf(window);
  }

  const QWidget* view() const { return area.viewport(); }
  QWidget* bar() const { return window->findChild<QWidget*>(QStringLiteral("windowButtonBar")); }

  QMdiArea area;
  QWidget* window = nullptr;
  QMdiSubWindow* frame = nullptr;
  QStringList whole;  // the layout of the window opened whole
};

}  // namespace

// A frame that cuts the window by fewer pixels than a bar of buttons takes
// keeps every button at its size and each command row in view, in its row
// or in a bar as high as its buttons.
TEST_F(ScrolledFrame, ACutOfAFewPixelsKeepsEveryButtonAtItsSizeAndInView) {
  ASSERT_TRUE(showsContentsWhole(window));
  const QSize size = frame->size();
  for (const int cut : {1, 3, 9, 20, 29, 30, 31, 60}) {
    SCOPED_TRACE(cut);
    frame->resize(size - QSize(0, cut));
    test::settle();
    if (!showsContentsWhole(window)) keepButtonsInView(window);
    test::settle();
    EXPECT_EQ(test::buttonFaults(window, view()).join(QLatin1Char('\n')).toStdString(), "");
    QStringList squeezed;
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->isVisibleTo(window) && b->height() != b->sizeHint().height()) squeezed << b->objectName();
    EXPECT_EQ(squeezed.join(QLatin1Char(' ')).toStdString(), "");
    if (bar() && bar()->isVisible()) {
      EXPECT_EQ(bar()->height(), bar()->sizeHint().height());
    }
  }
}

// Once its frame shows it whole again, by whatever way it came to be cut
// (its height, its width, both, on another page), the window lays out
// exactly as it opened: no bar, each part in its place; and sized to show
// it whole, the frame takes the size it opened at.
TEST_F(ScrolledFrame, AWindowWholeAgainLaysOutAsItOpenedWhole) {
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  const QSize size = frame->size();
  const struct Way {
    const char* what;
    QSize cut;
    int page;
  } ways[] = {{"lower", {0, 120}, 0}, {"narrower", {300, 0}, 0}, {"both", {300, 200}, 1}, {"a few pixels", {0, 5}, 1}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    tabs->setCurrentIndex(way.page);
    frame->resize(size - way.cut);
    test::settle();
    keepButtonsInView(window);
    test::settle();
    ASSERT_FALSE(showsContentsWhole(window));
    tabs->setCurrentIndex(0);
    frame->resize(size);
    test::settle();
    EXPECT_FALSE(bar() && bar()->isVisible());
    EXPECT_EQ(test::layoutOf(window).join(QLatin1Char('\n')).toStdString(), whole.join(QLatin1Char('\n')).toStdString())
        << "resized to its size";
    frame->resize(size - way.cut);
    test::settle();
    keepButtonsInView(window);
    test::settle();
    sizeToShowWhole(frame);
    test::settle();
    EXPECT_EQ(test::layoutOf(window).join(QLatin1Char('\n')).toStdString(), whole.join(QLatin1Char('\n')).toStdString())
        << "sized to show it whole";
  }
}

// Kept within a room that does not hold it, the frame moves up and left as
// far as it must and is cut where it is larger still, its scroll bar taking
// no room from the contents' width; within one that holds it, it stays.
TEST_F(ScrolledFrame, KeptWithinARoomAFrameMovesAsFarAsItMustAndIsCutWhereLarger) {
  const QSize size = frame->size();
  struct Case {
    const char* what;
    QRect room;
    QPoint at;
    bool cut;
    QRect expected;
  };
  const Case cases[] = {
      {"holds it", QRect(0, 0, 1000, 700), {10, 10}, false, QRect(QPoint(10, 10), size)},
      {"moved up and left", QRect(0, 0, size.width() + 20, size.height() + 20), {50, 40}, true,
       QRect(QPoint(20, 20), size)},
      {"no room to keep to", QRect(), {50, 40}, false, QRect(QPoint(50, 40), size)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame->setGeometry(QRect(c.at, size));
    EXPECT_EQ(keepWithin(frame, c.room), c.cut);
    EXPECT_EQ(frame->geometry(), c.expected);
  }
  // Lower than the window: as high as the room, at its top, and wider by
  // the scroll bar, so that the contents keep their width.
  frame->setGeometry(QRect(QPoint(0, 30), size));
  const QRect low(0, 0, 1000, size.height() - 100);
  EXPECT_TRUE(keepWithin(frame, low));
  EXPECT_EQ(frame->y(), 0);
  EXPECT_EQ(frame->height(), low.height());
  EXPECT_GT(frame->width(), size.width());
  frame->show();
  keepButtonsInView(window);
  test::settle();
  EXPECT_EQ(test::buttonFaults(window, view()).join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_GE(windowContent(window)->width(), windowContent(window)->sizeHint().width());
}

namespace {

// Gives the box the focus with a click, selects its part from `anchor` to
// `caret` (none where they are one) as the user does with Shift and the
// arrow keys.
void typeInto(QWidget* box, int anchor, int caret) {
  box->setFocus(Qt::MouseFocusReason);
  test::settle();
  if (auto* e = qobject_cast<QLineEdit*>(box)) {
    e->setCursorPosition(anchor);
    e->cursorForward(true, caret - anchor);
  } else {
    auto* t = static_cast<QTextEdit*>(box);
    QTextCursor c = t->textCursor();
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    t->setTextCursor(c);
  }
}

void pressKey(QWidget* w, Qt::Key key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
  test::settle();
}

}  // namespace

// The box with the focus keeps its text, caret and selection through each
// change of its frame (maximised, restored, cut and whole again), though it
// selects its whole text when a user moves the focus to it: the next key
// goes where it would have gone before.  A line box and a box of notes,
// with the caret inside the text, a part selected either way, all of it
// selected.
TEST_F(ScrolledFrame, TheBoxWithTheFocusKeepsItsTypingThroughEachChangeOfTheFrame) {
  auto* notes = new QTextEdit;
  notes->setObjectName(QStringLiteral("RichTextBox1"));
  notes->setTabChangesFocus(true);
  windowContent(window)->layout()->addWidget(notes);
  QList<QWidget*> boxes;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    selectAllOnFocus(e);
    e->setText(QStringLiteral("12.75"));
    boxes << e;
  }
  selectAllOnFocus(notes);
  notes->setPlainText(QStringLiteral("12.75"));
  test::settle();
  const QSize size = frame->size();
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"maximised", [this] { frame->showMaximized(); }},
      {"restored", [this] { frame->showNormal(); }},
      {"cut",
       [this, size] {
         frame->resize(size - QSize(100, 200));
         test::settle();
         keepButtonsInView(window);
       }},
      {"maximised cut", [this] { frame->showMaximized(); }},
      {"restored cut", [this] { frame->showNormal(); }},
      {"whole again", [this, size] { frame->resize(size); }},
  };
  const struct Typed {
    const char* what;
    int anchor, caret;
    const char* next;  // the text once a 9 is typed
  } typed[] = {{"caret inside", 2, 2, "129.75"},
               {"a part selected", 1, 4, "195"},
               {"a part selected backwards", 4, 1, "195"},
               {"all selected", 0, 5, "9"}};
  for (QWidget* box : {static_cast<QWidget*>(window->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))),
                       static_cast<QWidget*>(notes)}) {
    for (const Typed& t : typed) {
      SCOPED_TRACE(box->objectName().toStdString() + ", " + t.what);
      if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(QStringLiteral("12.75"));
      else
        notes->setPlainText(QStringLiteral("12.75"));
      typeInto(box, t.anchor, t.caret);
      const QString before = test::typingIn(box);
      for (const auto& [what, change] : changes) {
        change();
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), box) << what;
        EXPECT_EQ(test::typingIn(box).toStdString(), before.toStdString()) << what;
      }
      pressKey(box, Qt::Key_9, QStringLiteral("9"));
      EXPECT_EQ(
          (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text() : notes->toPlainText()).toStdString(),
          t.next);
    }
  }
  // A focus the user moves still selects the whole text: by Tab, and by a
  // click (whose press gives the focus, then places the caret).
  auto* first = window->findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
  auto* second = window->findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
  first->setFocus(Qt::MouseFocusReason);
  test::settle();
  first->deselect();
  second->deselect();
  pressKey(first, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second);
  EXPECT_EQ(second->selectedText(), second->text()) << "tabbed to";
  first->deselect();
  first->setFocus(Qt::MouseFocusReason);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(first, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(first, &release);
  test::settle();
  EXPECT_EQ(first->selectedText(), first->text()) << "clicked into";
}
