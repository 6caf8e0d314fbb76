#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <ostream>
#include <vector>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "frame/report_builder.hpp"
#include "frame/verdict.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::test;

// A failing verdict stands out: bold and red in the grid cell or label of
// the window that shows it and in the report that prints it, while a
// passing verdict, a caption and an emptied result look as the control was
// made.

namespace {

const QSizeF kArea(9000, 12000);

// Services that keep the last report's document.
struct DocumentServices : RecordingServices {
  std::shared_ptr<PrintDocument> document;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    document = report.document;
  }
};

// How a control shows its text.
struct Look {
  bool bold = false;
  QColor colour;
  bool operator==(const Look& o) const { return bold == o.bold && colour == o.colour; }
};
void PrintTo(const Look& l, std::ostream* os) { *os << (l.bold ? "bold " : "") << l.colour.name().toStdString(); }

Look lookOf(CalcWindow& w, const QString& control) {
  const qsizetype paren = control.lastIndexOf(QLatin1Char('('));
  if (control.indexOf(QLatin1Char(','), paren) > 0) {
    const QStringList rc = control.mid(paren + 1).chopped(1).split(QLatin1Char(','));
    QTableWidget* g = w.grid(control.left(paren));
    QTableWidgetItem* item = g ? g->item(rc[0].toInt() - 1, rc[1].toInt() - 1) : nullptr;
    if (!item) return {};
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : g->font();
    const QColor colour = item->data(Qt::ForegroundRole).isValid() ? item->foreground().color()
                                                                   : g->palette().color(QPalette::Active, QPalette::Text);
    return {font.bold(), colour};
  }
  auto* l = w.findChild<QLabel*>(control);
  if (!l) return {};
  return {l->font().bold(), l->palette().color(QPalette::Active, QPalette::WindowText)};
}

struct VerdictCase {
  const char* window;
  std::vector<Entry> pass;  // inputs under which `control` passes
  std::vector<Entry> fail;  // and fails
  const char* control;
  const char* passing;
  const char* failing;
  const char* report = nullptr;  // the report button that prints it, where not the window's own
};

// The windows whose checks print a verdict.
const std::vector<VerdictCase> kCases = {
    {"frmLiquid_Railroad", {{"Text1(2)", "0.5"}}, {{"Text1(2)", "0.25"}}, "F1Book1(3,4)", "PASS", "FAIL"},
    {"frmLiquid_Highway",
     {{"Text1(2)", "0.375"}, {"Text1(4)", "42000"}, {"Text1(5)", "0.72"}},
     {{"Text1(2)", "0.375"}, {"Text1(4)", "34000"}, {"Text1(5)", "0.5"}},
     "F1Book1(2,4)", "PASS", "FAIL"},
    {"frmHDD", {{"Text1(2)", "35,000"}}, {{"Text1(2)", "5,000"}}, "F1Book1(4)(2,4)", "Pass", "Fail", "Command10"},
    {"frmPE_PullForce", {{"Text1(7)", "1,150"}}, {{"Text1(7)", "300"}}, "Label2(2)", "PASS", "FAIL"},
    {"frmHDDOperatingStresses",
     {{"Text1(0)", "1000"}, {"Text1(1)", "16"}, {"Text1(2)", "0.5"}, {"Text1(3)", "52000"}, {"Text1(4)", "60"},
      {"Text1(5)", "120"}, {"Text1(6)", "50"}, {"Text1(7)", "10"}, {"Text1(8)", "1600"}},
     {{"Text1(3)", "30000"}},
     "Label2", "ACCEPTABLE", "NOT ACCEPTABLE"},
};

struct VerdictTest : MainWindowTestWith<DocumentServices> {
  static void enter(CalcWindow& w, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) w.lineEdit(QLatin1String(e.control))->setText(QString::fromUtf8(e.value));
  }
};

TEST_F(VerdictTest, AFailingVerdictStandsOutInTheWindowAndInItsReport) {
  for (const VerdictCase& c : kCases) {
    SCOPED_TRACE(c.window);
    auto* w = dynamic_cast<CalcWindow*>(showWindow(QLatin1String(c.window)));
    ASSERT_NE(w, nullptr);
    const QString control = QLatin1String(c.control);
    const Look made = lookOf(*w, control);
    EXPECT_NE(made.colour, failingVerdictColour());
    enterValidInputs(w, QStringLiteral("English"));
    enter(*w, c.pass);
    pressCalculate(w);
    ASSERT_EQ(w->text(control), QLatin1String(c.passing)) << services.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lookOf(*w, control), made);

    enter(*w, c.fail);
    pressCalculate(w);
    ASSERT_EQ(w->text(control), QLatin1String(c.failing)) << services.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lookOf(*w, control).bold);
    EXPECT_EQ(lookOf(*w, control).colour, failingVerdictColour());

    // The report prints every failing verdict in bold red, and nothing else.
    services.document.reset();
    auto* report = c.report ? w->findChild<QPushButton*>(QLatin1String(c.report)) : reportButton(w);
    ASSERT_NE(report, nullptr);
    report->click();
    ASSERT_TRUE(services.document);
    int failing = 0;
    for (int page = 0; page < services.document->layOut(kArea); ++page)
      for (const PaintedText& t : paintedTexts(*services.document, kArea, page)) {
        const bool verdict = t.text == QLatin1String(c.failing);
        failing += verdict;
        EXPECT_EQ(t.colour == failingVerdictColour(), verdict) << t.text.toStdString();
        if (verdict) {
          EXPECT_TRUE(t.bold);
        }
      }
    EXPECT_GT(failing, 0);

    // The verdict of old inputs is emptied, and the control looks as made
    // again; so it does with a passing verdict.
    enter(*w, c.pass);
    EXPECT_EQ(w->text(control), QString());
    EXPECT_EQ(lookOf(*w, control), made);
    pressCalculate(w);
    EXPECT_EQ(w->text(control), QLatin1String(c.passing));
    EXPECT_EQ(lookOf(*w, control), made);
    closeWindow(QLatin1String(c.window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Only the texts of a failed check print in bold red, as a field, as the
// note beside a field (bold by design) and as a cell of a table.
TEST(ReportVerdicts, OnlyAFailingVerdictPrintsInBoldRed) {
  const struct {
    const char* text;
    bool failing;
  } texts[] = {{"FAIL", true},           {"Fail", true},       {"NOT ACCEPTABLE", true},
               {"PASS", false},          {"Pass", false},      {"ACCEPTABLE", false},
               {"PASS/FAIL", false},     {"Failure", false},   {"NOT SAFE TO CROSS REZIZUZI", false},
               {"SAFE TO CROSS REZIZUZI", false}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    const QString text = QLatin1String(t.text);
    ReportContent c;
    c.title = QStringLiteral("Checks");
    ReportBlock block{QStringLiteral("RESULTS:"), {}};
    block.pairs << ReportPair{QStringLiteral("As a field"), text}
                << ReportPair{QStringLiteral("With a note"), QStringLiteral("1,234"), ReportRow::Pair, text};
    block.table << QStringList{QStringLiteral("Check"), QStringLiteral("Verdict")} << QStringList{QStringLiteral("Hoop"), text};
    c.blocks << block;
    const auto document = reportDocument(c);
    int shown = 0;
    for (const PaintedText& p : paintedTexts(*document, kArea, 0)) {
      if (p.text == QLatin1String("1,234") || p.text == QLatin1String("Hoop")) {
        EXPECT_NE(p.colour, failingVerdictColour());
      }
      if (p.text != text) continue;
      ++shown;
      EXPECT_EQ(p.colour == failingVerdictColour(), t.failing);
      if (t.failing) {
        EXPECT_TRUE(p.bold);
      }
    }
    EXPECT_EQ(shown, 3);
  }
}

}  // namespace
