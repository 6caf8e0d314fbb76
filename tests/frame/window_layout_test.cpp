#include "frame/window_layout.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace quarvel;

// A page's foot stands over the foot of the pages' area at the height its
// row of buttons needs, also where its buttons left the row and came back
// while the pages changed their size (a cut window's bar took them and gave
// them back): each button shows at its size.
TEST(PageFootTest, StandsAtItsRowsHeightOnceItsButtonsComeBack) {
  QWidget window;
  auto* tabs = new QTabWidget;
  for (int k = 0; k < 2; ++k) {
    auto* page = new QWidget;
    (new QVBoxLayout(page))->addStretch();
    tabs->addTab(page, QStringLiteral("Page %1").arg(k));
  }
  (new QVBoxLayout(&window))->addWidget(tabs);
  auto* row = new QHBoxLayout;
  row->addStretch();
  QList<QPushButton*> buttons;
  for (const char* name : {"Command1", "Command5"}) {
    buttons << new QPushButton(QString::fromLatin1(name));
    buttons.last()->setObjectName(QLatin1String(name));
    row->addWidget(buttons.last());
  }
  auto* foot = new layout::PageFoot(tabs, row);
  window.resize(500, 300);
  window.show();
  QApplication::processEvents();
  const int height = foot->height();
  ASSERT_GE(height, buttons.first()->sizeHint().height());
  auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  EXPECT_EQ(foot->geometry().bottom(), stack->geometry().bottom());

  QWidget elsewhere;
  new QHBoxLayout(&elsewhere);
  for (QPushButton* b : buttons) elsewhere.layout()->addWidget(b);
  window.resize(560, 320);
  QApplication::processEvents();
  for (int i = 0; i < buttons.size(); ++i) row->insertWidget(i + 1, buttons[i]);
  for (QPushButton* b : buttons) b->show();
  QApplication::processEvents();
  EXPECT_EQ(foot->height(), height);
  EXPECT_EQ(foot->geometry().bottom(), stack->geometry().bottom());
  for (QPushButton* b : buttons) EXPECT_EQ(b->height(), b->sizeHint().height()) << b->objectName().toStdString();
}
