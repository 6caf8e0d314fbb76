#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Reading the profile graph of the API RP 1117 window, which the driver
// cannot click: a click on the curve marks the nearest point of the curve
// with a red horizontal and a red vertical line across the plot; a further
// click moves the same two lines, a new calculation takes them away.

namespace {

struct Api1117WindowTest : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  QWidget* w = nullptr;
  void SetUp() override {
    QString error;
    ASSERT_TRUE(main.load(&error)) << error.toStdString();
    UnitSystem = QStringLiteral("English");
    w = showWindow(QStringLiteral("frmAPI1117"));
    ASSERT_NE(w, nullptr);
    const char* worked[][2] = {{"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}, {"Text1(3)", "12.00"},
                               {"Text1(4)", "52,000"}, {"Text1(7)", "2"},     {"Text1(8)", "1,000"},
                               {"Text1(9)", "70"},     {"Text1(10)", "50"},   {"Text1(11)", "0.72"}};
    for (const auto& [box, text] : worked) w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
    w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  }
  void TearDown() override {
    for (QWidget* open : openWindows()) closeWindow(open->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QChart* chart() const { return w->findChild<QChartView*>(QStringLiteral("Graph1"))->chart(); }
  QLineSeries* series(const char* name) const {
    for (QAbstractSeries* s : chart()->series())
      if (s->name() == QLatin1String(name)) return qobject_cast<QLineSeries*>(s);
    return nullptr;
  }
};

TEST_F(Api1117WindowTest, AClickOnTheCurveMarksItsNearestPoint) {
  QLineSeries* curve = series("Profile");
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->count(), 44);
  EXPECT_EQ(series("Horizontal line"), nullptr);

  // Station 105 ft lies at the middle of the trench, 2 ft down.
  Q_EMIT curve->clicked(QPointF(104.2, -1.5));
  QLineSeries* h = series("Horizontal line");
  QLineSeries* v = series("Vertical line");
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  const QPointF p = curve->at(21);
  EXPECT_DOUBLE_EQ(p.x(), 105.0);
  auto* ax = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).front());
  auto* ay = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).front());
  EXPECT_EQ(h->points(), (QList<QPointF>{QPointF(ax->min(), p.y()), QPointF(ax->max(), p.y())}));
  EXPECT_EQ(v->points(), (QList<QPointF>{QPointF(105.0, ay->min()), QPointF(105.0, ay->max())}));
  EXPECT_EQ(h->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(v->pen().color(), QColor(255, 0, 0));

  // A further click moves the same two lines.
  Q_EMIT curve->clicked(QPointF(11, -0.1));
  EXPECT_EQ(chart()->series().size(), 3);
  EXPECT_DOUBLE_EQ(series("Vertical line")->at(0).x(), 10.0);

  // A new calculation draws a new curve without the old reading.
  w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(chart()->series().size(), 1);
}

}  // namespace
