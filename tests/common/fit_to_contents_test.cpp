#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <algorithm>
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

// A fitted column is as wide as its widest cell needs, over every row of a
// long sheet, and keeps its least width where its cells fit in it; a cell in
// its own font or with a character beyond plain ASCII counts as Qt lays it
// out.
TEST(ColumnFit, EveryCellShowsWholeAndTheLeastWidthStandsWhereTheCellsFit) {
  struct Case {
    const char* what;
    int rows;
    int longRow;  // the row of the cell that is wider than the others, or -1
    QString longText;
    bool bold;
  };
  const Case cases[] = {
      {"short figures", 300, -1, QString(), false},
      {"a long figure far down a long sheet", 2400, 2399, QStringLiteral("11687.0969575048"), false},
      {"a long figure in the first rows", 300, 3, QStringLiteral("-1,234,567.891"), false},
      {"a cell in bold", 300, 10, QStringLiteral("88888.88"), true},
      {"a degree sign", 300, 20, QStringLiteral("60/60\u00b0F 60/60\u00b0F"), false},
  };
  constexpr int kLeast = 84;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTableWidget sheet(c.rows, 1);
    // Narrower than its column, so that no spare room widens it.
    sheet.resize(40, 400);
    sheet.show();
    for (int r = 0; r < c.rows; ++r)
      sheet.setItem(r, 0, new QTableWidgetItem(QString::number(r * 5.0, 'f', 1)));
    if (c.longRow >= 0) {
      sheet.item(c.longRow, 0)->setText(c.longText);
      if (c.bold) {
        QFont bold = sheet.font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.6);
        sheet.item(c.longRow, 0)->setFont(bold);
      }
    }
    fitColumns(&sheet, ColumnFit{.least = {kLeast}});
    QApplication::processEvents();
    const int width = sheet.columnWidth(0);
    int widest = 0;
    for (int r = 0; r < c.rows; ++r) widest = std::max(widest, sheet.sizeHintForIndex(sheet.model()->index(r, 0)).width());
    EXPECT_GE(width, widest + 1);
    if (widest + 1 <= kLeast) EXPECT_EQ(width, kLeast);
    else EXPECT_EQ(width, widest + 1);
  }
}
