#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "common/fit_to_contents.hpp"

using namespace quarvel;

namespace {

// The width Qt asks for a list that follows its items.
int followingWidth(const QStringList& items, bool editable) {
  QComboBox reference;
  reference.setEditable(editable);
  reference.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  reference.addItems(items);
  return reference.sizeHint().width();
}

}  // namespace

// A fitted list asks for the width its items ask for: for the items it
// holds when its window is sized before it first shows, also where it was
// laid out with others before, and after that through every change of its
// items, wider and narrower.
TEST(ListWidth, FollowsItsItemsBeforeAndAfterItFirstShows) {
  const QStringList none;
  const QStringList shortItems = {QStringLiteral("ft"), QStringLiteral("m")};
  const QStringList longItems = {QStringLiteral("ft"), QStringLiteral("Rel. to H2O 60/60\u00b0F (long item)")};
  struct Case {
    const char* what;
    QStringList laidOutWith, sizedWith;
  };
  const Case cases[] = {{"laid out empty, then filled", none, longItems},
                        {"laid out with long items, then short ones", longItems, shortItems},
                        {"laid out with short items, then long ones", shortItems, longItems}};
  for (const Case& c : cases)
    for (const bool editable : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (editable ? ", editable" : ", fixed"));
      QWidget window;
      auto* list = new QComboBox(&window);
      list->setEditable(editable);
      list->addItems(c.laidOutWith);
      (new QVBoxLayout(&window))->addWidget(list);
      window.layout()->activate();
      list->clear();
      list->addItems(c.sizedWith);
      fitListWidth(list);
      QApplication::processEvents();
      EXPECT_EQ(list->sizeHint().width(), followingWidth(c.sizedWith, editable));
      window.show();
      QApplication::processEvents();
      EXPECT_GE(list->width(), followingWidth(c.sizedWith, editable));

      list->clear();
      list->addItems(shortItems);
      QApplication::processEvents();
      EXPECT_EQ(list->sizeHint().width(), followingWidth(shortItems, editable));
      list->addItems(longItems);
      QApplication::processEvents();
      EXPECT_EQ(list->sizeHint().width(), followingWidth(shortItems + longItems, editable));
      EXPECT_GE(list->width(), followingWidth(longItems, editable));
    }
}
