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
#include <vector>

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
// reads its deflections as the table lists them; Print Graph and Print
// Table print in the window's page frame.

namespace {

struct Api1117WindowTest : test::MainWindowTest {
  QWidget* w = nullptr;
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    w = showWindow(QStringLiteral("frmAPI1117"));
    ASSERT_NE(w, nullptr);
    const char* worked[][2] = {{"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}, {"Text1(3)", "12.00"},
                               {"Text1(4)", "52,000"}, {"Text1(7)", "2"},     {"Text1(8)", "1,000"},
                               {"Text1(9)", "70"},     {"Text1(10)", "50"},   {"Text1(11)", "0.72"}};
    for (const auto& [box, text] : worked) w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
    w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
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
// tick labels are text of the PDF, no picture of the screen), Print Table
// the table under its name with "Page n" on every page; both in the page
// frame of the window's reports: its project block over the footer of
// Prepared By, Approved By and the report's revision.
TEST_F(Api1117WindowTest, PrintGraphAndPrintTableStandInTheReportsPageFrame) {
  const char* project[][2] = {{"Text5(0)", "Route 9 lowering"}, {"Text5(1)", "Mile 14"}, {"Text5(2)", "4/1/2025"}};
  for (const auto& [box, text] : project) w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
  // A long profile: a table of several pages.
  const QString savedFirst = UserFirstName, savedLast = UserLastName;
  UserFirstName = QStringLiteral("Ada");
  UserLastName = QStringLiteral("Lovelace");
  w->findChild<QLineEdit*>(QStringLiteral("Text1(7)"))->setText(QStringLiteral("40"));
  w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  struct Case {
    const char* button;
    std::vector<const char*> texts;  // (the text extraction reads "fi" and "fl" as ligatures: "Proﬁle")
    bool numbered;                   // "Page n" on every page
  } cases[] = {{"Command4", {"Preferred Trench Pro", "Trench Length [ft]"}, false},
               {"Command5", {"Lowering Pro", "Station-x [ft]"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    test::services().document.reset();
    w->findChild<QAbstractButton*>(QLatin1String(c.button))->click();
    ASSERT_NE(test::services().document, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    ASSERT_TRUE(writePdf(*test::services().document, pdf));
    const QStringList pages = test::pdfPages(pdf);
    ASSERT_EQ(pages.size() > 1, c.numbered);
    for (int page = 0; page < pages.size(); ++page) {
      SCOPED_TRACE(page + 1);
      std::vector<const char*> texts = c.texts;
      for (const char* frame : {"Project", "Route 9 lowering", "Location", "Mile 14", "Date", "4/1/2025",
                                "Prepared By", "Ada Lovelace", "Approved By", "Revision:10.0.0"})
        texts.push_back(frame);
      for (const char* text : texts)
        EXPECT_TRUE(pages[page].contains(QLatin1String(text))) << text << "\n" << pages[page].toStdString();
      if (c.numbered) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page %1\n").arg(page + 1)));
      }
    }
  }
  UserFirstName = savedFirst;
  UserLastName = savedLast;

  // The graph of the worked case, its only picture the logo of the title
  // block; the preview keeps its copy when the window goes.
  w->findChild<QLineEdit*>(QStringLiteral("Text1(7)"))->setText(QStringLiteral("2"));
  w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  w->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
  std::shared_ptr<PrintDocument> graph = test::services().document;
  ASSERT_NE(graph, nullptr);
  closeAll();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
  ASSERT_TRUE(writePdf(*graph, pdf));
  const QStringList pages = test::pdfPages(pdf);
  ASSERT_EQ(pages.size(), 1);
  for (const char* text : {"Route 9 lowering", "Preferred Trench Pro", "250", "2.0"})
    EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_LE(file.readAll().count("/Subtype /Image"), 1);
}

}  // namespace
