#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QFile>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/page_printer.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The profile graph of the API RP 1117 window beyond what the driver
// reads: a click on the curve marks the nearest point of the curve with a
// red horizontal and a red vertical line across the plot (a further click
// moves the same two lines, a new calculation takes them away); the graph
// reads its deflections as the table lists them; Print Graph prints it as
// lines and texts under the window's title block.

namespace {

// Services that keep the document of the last print preview.
struct PreviewServices : test::RecordingServices {
  std::shared_ptr<PrintDocument> document;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    document = report.document;
  }
};

struct Api1117WindowTest : test::MainWindowTest {
  PreviewServices services;
  QWidget* w = nullptr;
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Services::install(&services);
    w = showWindow(QStringLiteral("frmAPI1117"));
    ASSERT_NE(w, nullptr);
    const char* worked[][2] = {{"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}, {"Text1(3)", "12.00"},
                               {"Text1(4)", "52,000"}, {"Text1(7)", "2"},     {"Text1(8)", "1,000"},
                               {"Text1(9)", "70"},     {"Text1(10)", "50"},   {"Text1(11)", "0.72"}};
    for (const auto& [box, text] : worked) w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
    w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    services.document.reset();
    Services::install(&test::services());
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

// The table lists a deflection as a depth below the pipe's level; the graph
// draws it downward and its axis reads the same depth: 2.00 ft in the middle
// of the trench lies on the tick that reads 2.0.
TEST_F(Api1117WindowTest, TheGraphReadsTheDeflectionsAsTheTableListsThem) {
  auto* table = w->findChild<QTableWidget*>(QStringLiteral("F1Book1"));
  ASSERT_EQ(table->item(21, 0)->text(), QStringLiteral("105.0"));
  ASSERT_EQ(table->item(21, 1)->text(), QStringLiteral("2.00"));
  EXPECT_EQ(QString::number(-series("Profile")->at(21).y(), 'f', 2), QStringLiteral("2.00"));
  auto* depth = qobject_cast<QCategoryAxis*>(chart()->axes(Qt::Vertical).front());
  ASSERT_NE(depth, nullptr);
  const QStringList labels = depth->categoriesLabels();
  ASSERT_FALSE(labels.isEmpty());
  for (const QString& label : labels) {
    SCOPED_TRACE(label.toStdString());
    bool number = false;
    EXPECT_DOUBLE_EQ(label.toDouble(&number), -depth->endValue(label));
    EXPECT_TRUE(number);
    EXPECT_FALSE(label.startsWith(QLatin1Char('-')));
  }
  EXPECT_TRUE(labels.contains(QStringLiteral("2.0")));
  EXPECT_DOUBLE_EQ(depth->endValue(QStringLiteral("2.0")), -2.0);
  // The axis holds the whole curve: from the trench's bottom to the first
  // point just above ground.
  EXPECT_DOUBLE_EQ(depth->min(), -2.0);
  EXPECT_NEAR(depth->max(), 0.01, 1e-6);
}

// Print Graph previews the chart drawn as lines and texts (its titles and
// tick labels are text of the PDF, no picture of the screen), under the
// title block of the window's project.
TEST_F(Api1117WindowTest, PrintGraphDrawsTheChartAsLinesAndTextsUnderTheTitleBlock) {
  w->findChild<QLineEdit*>(QStringLiteral("Text5(0)"))->setText(QStringLiteral("Route 9 lowering"));
  w->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
  ASSERT_NE(services.document, nullptr);
  // The preview keeps its copy when the window goes.
  for (QWidget* open : openWindows()) closeWindow(open->objectName());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
  ASSERT_TRUE(writePdf(*services.document, pdf));
  const QStringList pages = test::pdfPages(pdf);
  ASSERT_EQ(pages.size(), 1);
  // (The text extraction reads some letter pairs as ligatures: "Proﬁle".)
  for (const char* text : {"Route 9 lowering", "Preferred Trench Pro", "Trench Length [ft]", "250", "2.0"})
    EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();
  // Its only picture is the logo of the title block.
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_LE(file.readAll().count("/Subtype /Image"), 1);
}

}  // namespace
