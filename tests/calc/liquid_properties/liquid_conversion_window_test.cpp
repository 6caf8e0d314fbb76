#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>

#include "support/main_window_fixture.hpp"

using namespace quarvel;

namespace {

struct LiquidConversionWindow : test::MainWindowTest {};

}  // namespace

// The second temperature stands in the blank run of the caption "Kinematic
// Viscosity [SUS] at           [°F]", between "at" and "[" as the caption's
// font draws them, at load and after a temperature is typed and left.
TEST_F(LiquidConversionWindow, TheSecondTemperatureStandsInTheBlanksOfItsCaption) {
  main.resize(1600, 1000);
  main.show();
  QWidget* w = showWindow(QStringLiteral("frmLiquidConversion"));
  ASSERT_NE(w, nullptr);
  auto* caption = w->findChild<QLabel*>(QStringLiteral("Label1(3)"));
  auto* temperature = w->findChild<QLabel*>(QStringLiteral("Label3"));
  auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text1(5)"));
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(temperature, nullptr);
  ASSERT_NE(box, nullptr);
  for (const char* typed : {"", "-20.0", "100.0"}) {
    SCOPED_TRACE(typed);
    if (*typed) {
      box->setText(QString::fromLatin1(typed));
      QFocusEvent out(QEvent::FocusOut);
      QApplication::sendEvent(box, &out);
    }
    QApplication::processEvents();
    const QString shown = temperature->text();
    EXPECT_EQ(shown.toStdString(), *typed ? typed : "60.0");
    const QFontMetrics fm(caption->font());
    const QString text = caption->text();
    const int at = text.indexOf(QLatin1String(" at ")) + 3;
    const int bracket = text.indexOf(QLatin1Char('['), at);
    const int from = caption->contentsRect().left() + fm.horizontalAdvance(text.left(at));
    const int to = caption->contentsRect().left() + fm.horizontalAdvance(text.left(bracket));
    // Where the temperature's text is drawn, in the caption's coordinates.
    const QRect place(temperature->mapTo(w, QPoint(0, 0)) - caption->mapTo(w, QPoint(0, 0)), temperature->size());
    const int width = QFontMetrics(temperature->font()).horizontalAdvance(shown);
    const int left = place.center().x() - width / 2;
    EXPECT_GE(left, from);
    EXPECT_LE(left + width, to);
    EXPECT_LE(std::abs((left - from) - (to - left - width)), 2);
    EXPECT_EQ(place.center().y(), caption->contentsRect().center().y());
  }
}
