#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <vector>

#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The report of the GPTC crossing window: the crossing condition and the
// soil type, both inputs, stand with the inputs; under the results the note
// on the combined stress spans its row as a note.

namespace {

struct GptcReportTest : test::MainWindowTest {};

TEST_F(GptcReportTest, TheChoicesStandWithTheInputsAndTheNoteSpansItsRow) {
  const QString note = QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS.");
  for (const char* units : {"English", "Metric"}) {
    SCOPED_TRACE(units);
    UnitSystem = QLatin1String(units);
    QWidget* w = showWindow(QStringLiteral("frmGPTC_Appendix_G_192_15"));
    ASSERT_NE(w, nullptr);
    test::pick(w, QStringLiteral("cboCrossingConditions"), QString::fromUtf8(" 90\u00B0 - Bored"));
    test::pick(w, QStringLiteral("cboSoilType"), QStringLiteral("Ordinary maximum for clay."));
    test::services().document.reset();
    w->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
    ASSERT_NE(test::services().document, nullptr);
    PrintDocument& report = *test::services().document;
    const QString text = test::pdfPages(report).join(QLatin1Char('\f'));
    const qsizetype inputs = text.indexOf(QStringLiteral("PIPE AND CROSSING DATA:"));
    const qsizetype results = text.indexOf(QStringLiteral("RESULTS OF CALCULATION:"));
    ASSERT_GE(inputs, 0);
    for (const char* input : {"Height of Soil over Pipe", "Crossing Conditions:", "Bored", "Soil Type:",
                              "Ordinary maximum for clay."}) {
      const qsizetype at = text.indexOf(QString::fromUtf8(input));
      EXPECT_GT(at, inputs) << input;
      EXPECT_LT(at, results) << input << "\n" << text.toStdString();
    }
    EXPECT_GT(text.indexOf(note), text.indexOf(QStringLiteral("Total Calculated Combined Stress")));

    // The note is one text from where the labels start, in the notes' print.
    const std::vector<test::PaintedText> painted = test::paintedTexts(report, QSizeF(9000, 12000), 0);
    auto find = [&painted](const QString& t) {
      return std::find_if(painted.begin(), painted.end(), [&t](const test::PaintedText& p) { return p.text.startsWith(t); });
    };
    const auto noteText = find(note), label = find(QStringLiteral("Load Coefficient"));
    ASSERT_NE(noteText, painted.end());
    ASSERT_NE(label, painted.end());
    EXPECT_EQ(noteText->text, note);
    EXPECT_TRUE(noteText->italic);
    EXPECT_DOUBLE_EQ(noteText->box.left(), label->box.left());
    closeAll();
  }
}

}  // namespace
