#pragma once
// What the tests of scrolled frames look at: the layout of a window, page by
// page, and the buttons a cut window does not keep in view; and a window
// made by hand, shown in a bare child area as the program shows a window.

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include "common/layout_holding.hpp"
#include "common/window_scroller.hpp"
#include "support/screen.hpp"

namespace quarvel::test {

// Lets the posted layout requests, resizes and moves settle.
inline void settle() {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// The window's frame size and the place of each named part it shows, in
// the coordinates of its contents, with each page of its tab controls in
// front in turn (the page in front put back afterwards): "frame w x h" and
// "page name: x,y w x h", sorted.
inline QStringList layoutOf(QWidget* window) {
  QStringList out;
  const QWidget* frame = window->parentWidget();
  out << QStringLiteral("frame %1 x %2").arg(frame->width()).arg(frame->height());
  QWidget* content = windowContent(window);
  const auto parts = [&](const QString& page) {
    for (const QWidget* w : content->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(content))
        continue;
      const QRect r = rectIn(content, w);
      out << QStringLiteral("%1 %2: %3,%4 %5 x %6")
                 .arg(page, w->objectName())
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height());
    }
  };
  const QList<QTabWidget*> tabs = content->findChildren<QTabWidget*>();
  if (tabs.isEmpty()) parts(QStringLiteral("-"));
  for (QTabWidget* t : tabs) {
    const int front = t->currentIndex();
    for (int k = 0; k < t->count(); ++k) {
      t->setCurrentIndex(k);
      settle();
      parts(t->objectName() + QLatin1Char('(') + QString::number(k) + QLatin1Char(')'));
    }
    t->setCurrentIndex(front);
    settle();
  }
  out.sort();
  return out;
}

// The buttons of a shown window that a user cannot click as he should, as
// "window button what": a button shown without a width or a height; a
// button of a command row (in the contents or in the bar under them) that
// does not stand whole in `view`.  A button of any other row of the
// contents stays in its row and scrolls with it.
inline QStringList buttonFaults(QWidget* window, const QWidget* view) {
  QStringList faults;
  const QWidget* content = windowContent(window);
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->objectName().isEmpty() || !b->isVisibleTo(window)) continue;
    const QString name = window->objectName() + QLatin1Char(' ') + b->objectName();
    if (b->width() <= 0 || b->height() <= 0) {
      faults << name + QStringLiteral(" %1 x %2").arg(b->width()).arg(b->height());
      continue;
    }
    const bool command = !content->isAncestorOf(b) || isCommandRow(layoutHolding(b), content);
    if (command && !wholeInView(view, b)) {
      const QRect r = rectIn(view, b);
      faults << name + QStringLiteral(" at %1,%2 out of view").arg(r.x()).arg(r.y());
    }
  }
  return faults;
}

// Where a shown window stands in `view` (its child area's) and where each
// button it shows stands there, whole in view or not: "frame x,y w x h",
// then "name x,y w x h in|out" for each button, sorted.
inline QStringList placesOf(QWidget* window, const QWidget* view) {
  const auto place = [view](const QWidget* w) {
    const QRect r = rectIn(view, w);
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  QStringList buttons;
  for (const QPushButton* b : window->findChildren<QPushButton*>())
    if (!b->objectName().isEmpty() && b->isVisible())
      buttons << b->objectName() + QLatin1Char(' ') + place(b) +
                     (wholeInView(view, b) ? QStringLiteral(" in") : QStringLiteral(" out"));
  buttons.sort();
  return QStringList{QStringLiteral("frame ") + place(window->parentWidget())} + buttons;
}

// What a user typing into a box (a line box or a box of notes) sees of it:
// its text, where its caret stands and what of it is selected.
inline QString typingIn(const QWidget* box) {
  const auto shown = [](const QString& text, int caret, const QString& selected) {
    return QStringLiteral("\"%1\" caret %2 selected \"%3\"").arg(text).arg(caret).arg(selected);
  };
  if (const auto* e = qobject_cast<const QLineEdit*>(box))
    return shown(e->text(), e->cursorPosition(), e->selectedText());
  const auto* notes = qobject_cast<const QTextEdit*>(box);
  if (!notes) return QStringLiteral("no box");
  const QTextCursor c = notes->textCursor();
  return shown(notes->toPlainText(), c.position(), c.selectedText());
}

// A window made by hand: a column of `boxes` boxes, a tab control of two
// pages (each a frame of boxes, one of them with a button beside it, and
// the page's own row of buttons) and the window's own row of buttons.
inline QWidget* handMadeWindow(const QString& name, int boxes) {
  auto* window = new QWidget;
  window->setObjectName(name);
  auto* column = new QVBoxLayout(window);
  for (int i = 0; i < boxes; ++i) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Input %1").arg(i));
    label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    row->addWidget(label);
    row->addWidget(box);
    column->addLayout(row);
  }
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("SSTab1"));
  for (int k = 0; k < 2; ++k) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1(%1)").arg(k));
    auto* v = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Frame %1").arg(k));
    frame->setObjectName(QStringLiteral("Frame%1").arg(k));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 3; ++i) {
      auto* box = new QLineEdit;
      box->setObjectName(QStringLiteral("Text%1(%2)").arg(k + 2).arg(i));
      grid->addWidget(box, i, 0);
    }
    auto* graph = new QPushButton(QStringLiteral("Graph"));
    graph->setObjectName(QStringLiteral("Graph%1").arg(k));
    grid->addWidget(graph, 0, 1);
    v->addWidget(frame);
    auto* own = new QHBoxLayout;
    own->addStretch();
    auto* next = new QPushButton(QStringLiteral("Next"));
    next->setObjectName(QStringLiteral("Command%1").arg(k));
    own->addWidget(next);
    v->addLayout(own);
    tabs->addTab(page, QStringLiteral("Page %1").arg(k));
  }
  column->addWidget(tabs);
  auto* commands = new QHBoxLayout;
  commands->addStretch();
  for (const char* b : {"cmdCalculate", "cmdSave", "cmdReport"}) {
    auto* button = new QPushButton(QString::fromLatin1(b).mid(3));
    button->setObjectName(QLatin1String(b));
    commands->addWidget(button);
  }
  column->addLayout(commands);
  return window;
}

// Shows a window in the area at `at` as the program shows one: scrolling,
// at the size that shows it whole, kept within the area with its command
// rows in view.
inline QMdiSubWindow* showInArea(QMdiArea& area, QWidget* window, QPoint at = QPoint(0, 0)) {
  makeScrollable(window);
  QMdiSubWindow* frame = addFramed(&area, window, Qt::SubWindow);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  sizeToShowWhole(frame);
  frame->move(at);
  const bool cut = keepWithin(frame, area.viewport()->rect());
  frame->show();
  if (cut) keepButtonsInView(window);
  settle();
  return frame;
}

}  // namespace quarvel::test
