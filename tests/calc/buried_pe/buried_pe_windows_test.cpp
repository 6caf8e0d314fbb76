#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The windows of the buried-PE load family: the figure of each
// multiple-wheel window, and projects saved before the windows became
// descriptions on the family's builder.

namespace {

struct BuriedPEWindowsTest : test::MainWindowTest {};

// The figure of each multiple-wheel window: the size its layout gives it,
// and the pipe drawn whole inside it.
TEST_F(BuriedPEWindowsTest, TheFigureShowsThePipeWholeWithinItsEdges) {
  const struct {
    const char* window;
    QSize size;
  } cases[] = {{"frmLiveLoad_MultipleWheelOverPipe", {304, 296}}, {"frmLiveLoad_MultipleWheelNotOverPipe", {296, 327}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = showWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    auto* picture = w->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    const QImage figure = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(figure.size(), c.size);
    // Nothing is drawn on the outermost pixels: no line or area runs out of
    // the picture.
    QStringList touched;
    for (int x = 0; x < figure.width(); ++x)
      for (int y : {0, figure.height() - 1})
        if (figure.pixel(x, y) != qRgb(255, 255, 255)) touched << QStringLiteral("%1,%2").arg(x).arg(y);
    for (int y = 0; y < figure.height(); ++y)
      for (int x : {0, figure.width() - 1})
        if (figure.pixel(x, y) != qRgb(255, 255, 255)) touched << QStringLiteral("%1,%2").arg(x).arg(y);
    EXPECT_TRUE(touched.isEmpty()) << touched.mid(0, 5).join(QLatin1Char(' ')).toStdString();
    // The pipe, in its own colour, ends above the foot of the picture.
    int lowest = -1;
    for (int y = 0; y < figure.height(); ++y)
      for (int x = 0; x < figure.width(); ++x)
        if (figure.pixel(x, y) == qRgb(200, 220, 255)) lowest = y;
    EXPECT_GT(lowest, figure.height() / 2) << "no pipe below the ground";
    EXPECT_LT(lowest, figure.height() - 8);
  }
}

// Projects that the ten buried-PE load windows saved before they became
// descriptions on the family's window builder: each row as those windows
// wrote it into the Reports file, and every box as they showed it when they
// reopened it.  A change of a window's table, of its columns, of the
// loader's formats or of the order in which the loader fills the boxes (the
// soil list before the saved coefficient) shows here.
struct SavedProject {
  const char* window;
  const char* table;
  // The row after its id.
  const char* row;
  const char* method;  // the earth-load option set
  const char* soil;    // the soil list's item
  // Text1(0) on, "|" between the boxes' texts; the results are empty.
  const char* boxes;
};

// Saved as "Old n" at "Site n" with the notes "saved before the move n", n
// the case's place in the table.
const SavedProject kSaved[] = {
    {"frmLiveLoad_AircraftLoading", "pe_aircraft_load",
     "'Old 0', 'Site 0', '3/7/2025', 'saved before the move 0', 2, 120.0, 0.5, 3.0, 1, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0",
     "Option4", "Ordinary Clay", "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||||||||"},
    {"frmLiveLoad_E80_Railroad", "pe_e80_railroad",
     "'Old 1', 'Site 1', '3/7/2025', 'saved before the move 1', 3, 120.0, 0.5, 3.0, 3, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0",
     "Option5", "Sand and Gravel", "120.0|.5|3.0|0.170|0.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||||||||"},
    {"frmLiveLoad_H20_NoPavement", "pe_aahsto_no_pavement",
     "'Old 2', 'Site 2', '3/7/2025', 'saved before the move 2', 2, 120.0, 0.5, 3.0, 5, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 1.3",
     "Option4", "Other", "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150|1.30|||||||"},
    {"frmLiveLoad_H20_ThickPavement", "pe_aahsto_thick_pavement",
     "'Old 3', 'Site 3', '3/7/2025', 'saved before the move 3', 1, 120.0, 0.5, 3.0, 4, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0",
     "Option3", "Clean Granular Soil",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||||||||"},
    {"frmLiveLoad_MultipleWheelOverPipe", "pe_multiple_wheel_over_pipe",
     "'Old 4', 'Site 4', '3/7/2025', 'saved before the move 4', 3, 120.0, 0.5, 3.0, 2, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35",
     "Option5", "Saturated Top Soil",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35||||||||"},
    {"frmLiveLoad_MultipleWheelNotOverPipe", "pe_multiple_wheel_not_over_pipe",
     "'Old 5', 'Site 5', '3/7/2025', 'saved before the move 5', 2, 120.0, 0.5, 3.0, 5, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35",
     "Option4", "Other",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35||||||||"},
    {"frmLiveLoad_SingleWheel", "pe_single_wheel",
     "'Old 6', 'Site 6', '3/7/2025', 'saved before the move 6', 3, 120.0, 0.5, 3.0, 1, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35",
     "Option5", "Ordinary Clay",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35||||||||||"},
    {"frmLiveLoad_TimoshenkoEquation", "pe_timoshenko_equation",
     "'Old 7', 'Site 7', '3/7/2025', 'saved before the move 7', 2, 120.0, 0.5, 3.0, 3, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35",
     "Option4", "Sand and Gravel",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35||||||||"},
    {"frmDistributedStaticLoad_OverPipe", "pe_static_load_over_pipe",
     "'Old 8', 'Site 8', '3/7/2025', 'saved before the move 8', 3, 120.0, 0.5, 3.0, 5, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35, 2.0",
     "Option5", "Other",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35|2.0||||||||||||"},
    {"frmDistributedStaticLoad_NotOverPipe", "pe_static_load_not_over_pipe",
     "'Old 9', 'Site 9', '3/7/2025', 'saved before the move 9', 1, 120.0, 0.5, 3.0, 0, 0.17, 0.5, 1000.0, 1.0, 0.1, "
     "12.755, 17.0, 28250.4, 5.0, 1150.0, 16000.0, 3.125, 1.35, 2.0",
     "Option3", "Saturated Clay",
     "120.0|.5|3.0|0.170|.5|1000.0|1.0|0.1|12.755|17.0|28,250.4|5.00|1,150||16,000.0|3.125|1.35|2.0||||||||||||"},
};

TEST_F(BuriedPEWindowsTest, ProjectsSavedBeforeTheWindowsMovedReopenWithEveryBoxAsBefore) {
  const QString reports = QStringLiteral("Reports");
  for (std::size_t n = 0; n < std::size(kSaved); ++n) {
    const SavedProject& s = kSaved[n];
    test::execIn(reports, QStringLiteral("INSERT INTO projects VALUES ('Old %1', '%2', '%3')")
                              .arg(n)
                              .arg(QLatin1String(s.table), QLatin1String(s.window)));
    test::execIn(reports,
                 QStringLiteral("INSERT INTO %1 VALUES (NULL, %2)").arg(QLatin1String(s.table), QLatin1String(s.row)));
  }
  for (std::size_t n = 0; n < std::size(kSaved); ++n) {
    const SavedProject& s = kSaved[n];
    SCOPED_TRACE(s.window);
    QString error;
    ASSERT_TRUE(openProjectNamed(QStringLiteral("Old %1").arg(n), &error)) << error.toStdString();
    auto* w = dynamic_cast<CalcWindow*>(findWindow(QLatin1String(s.window)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(QStringLiteral("Text5(0)")), QStringLiteral("Old %1").arg(n));
    EXPECT_EQ(w->text(QStringLiteral("Text5(1)")), QStringLiteral("Site %1").arg(n));
    EXPECT_EQ(w->text(QStringLiteral("Text5(2)")), QStringLiteral("3/7/2025"));
    EXPECT_EQ(w->text(QStringLiteral("RichTextBox1")), QStringLiteral("saved before the move %1").arg(n));
    for (const char* option : {"Option3", "Option4", "Option5"})
      EXPECT_EQ(w->findChild<QRadioButton*>(QLatin1String(option))->isChecked(), qstrcmp(option, s.method) == 0)
          << option;
    EXPECT_EQ(w->text(QStringLiteral("cboSoil")), QLatin1String(s.soil));
    const qsizetype count = QString::fromUtf8(s.boxes).count(QLatin1Char('|')) + 1;
    QStringList shown;
    for (qsizetype i = 0; i < count; ++i) shown << w->text(QStringLiteral("Text1(%1)").arg(i));
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), s.boxes);
    EXPECT_EQ(w->control(QStringLiteral("Text1(%1)").arg(count)), nullptr) << "a box beyond the last";
  }
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
