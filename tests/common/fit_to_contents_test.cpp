#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>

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

// A fitted list is as wide as its items ask, from the items it holds when
// its window is laid out before it first shows, and after that through
// every change of its items, wider and narrower.
TEST(ListWidth, FollowsItsItemsBeforeAndAfterItFirstShows) {
  const QStringList shortItems = {QStringLiteral("ft"), QStringLiteral("m")};
  const QStringList longItems = {QStringLiteral("ft"), QStringLiteral("Rel. to H2O 60/60\u00b0F (long item)")};
  for (const bool editable : {false, true}) {
    SCOPED_TRACE(editable ? "editable" : "fixed");
    QWidget window;
    auto* list = new QComboBox(&window);
    list->setEditable(editable);
    (new QVBoxLayout(&window))->addWidget(list);
    fitListWidth(list);
    // Laid out while empty, then filled.
    window.layout()->activate();
    list->addItems(longItems);
    QApplication::processEvents();
    EXPECT_GE(list->minimumWidth(), followingWidth(longItems, editable));
    window.show();
    QApplication::processEvents();
    EXPECT_GE(list->width(), followingWidth(longItems, editable));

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
