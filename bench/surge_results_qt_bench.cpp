// Where the time of a maximum-length surge run goes in the window: the
// solve (9,734 steps of the 2,100 ft line), filling the two sheets from its
// history, charting a sheet column, printing the pressure sheet to the
// preview (laid out, its first page painted as the viewer shows it) and
// the whole sheet into a PDF file.  Runs offscreen; the print preview is
// replaced by a service that lays the document out and paints its first
// page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QDate>
#include <QSize>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "calc/surge_release/surge_analysis_math.hpp"
#include "calc/surge_release/surge_results.hpp"
#include "common/services.hpp"
#include "frame/page_printer.hpp"
#include "frame/property_chart.hpp"

namespace sr = quarvel::surge_release;
using quarvel::Units;

namespace {

class QuietServices : public quarvel::Services {
 public:
  quarvel::Answer message(const QString&, const QString&, quarvel::Icon, quarvel::Buttons) override {
    return quarvel::Answer::Ok;
  }
  void beep() override {}
  int shellOpen(const QString&) override { return 33; }
  bool runProgram(const QString&, const QStringList&) override { return true; }
  QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QDate today() override { return QDate(2025, 3, 7); }
  QSize screenSize() override { return {1600, 1000}; }
  // As the viewer does: the document laid out on its paper and the first
  // page painted at the width of a preview of three quarters of the screen.
  void showReport(const quarvel::ReportView& report) override {
    const QPageLayout layout = quarvel::defaultPageLayout();
    const QRect area = layout.paintRectPixels(static_cast<int>(quarvel::kPrintDpi));
    benchmark::DoNotOptimize(report.document->layOut(QSizeF(area.size())));
    const double zoom = 1150.0 / layout.fullRectPixels(static_cast<int>(quarvel::kPrintDpi)).width();
    QImage page(static_cast<int>(area.width() * zoom), static_cast<int>(area.height() * zoom), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(zoom, zoom);
    report.document->paintPage(p, 0);
  }
  [[noreturn]] void endProcess(int) override { std::abort(); }
  void programClosed() override {}
};

struct FullRun {
  sr::SurgeLine line{};
  sr::SurgeGrid grid{};
  sr::UnitFactors factors;
  sr::SurgeHistory history;

  FullRun() {
    sr::setFactorsForCalculate(factors, Units::English, "bbl (US,petrol)/h", "feet", "cSt");
    line = sr::surgeLine(Units::English, {60, 0.85, 500, 2000, 12.0, 0.0018, 2100, 9.7, 10, 1000}, factors);
    const double f = sr::frictionFactor(line);
    grid = sr::surgeGrid(line, f, sr::waveSpeed_ft_s(line, sr::bulkModulus_psi(line), 0.375));
    sr::simulateSurge(grid, line.tc_s, line.d_in, history);
  }
};

const FullRun& fullRun() {
  static const FullRun run;
  return run;
}

// The window's fill: the rows handed to the two sheets, every node value
// turned into the unit shown.
void fillSheets(sr::SurgeSheet& flows, sr::SurgeSheet& pressures, const FullRun& run) {
  const sr::SurgeHistory& h = run.history;
  const double flowFactor = run.factors.FlowFactor;
  const double sg = run.line.sg;
  flows.setRows(h.t_s, h.q_m3_s, [flowFactor](double q) { return sr::flowShown(q, flowFactor); });
  pressures.setRows(h.t_s, h.h_m, [sg](double hd) { return sr::pressureShown(Units::English, hd, sg); });
}

}  // namespace

static void BM_FullRunSolve(benchmark::State& state) {
  const FullRun& run = fullRun();
  sr::SurgeHistory history;
  for (auto _ : state) {
    sr::simulateSurge(run.grid, run.line.tc_s, run.line.d_in, history);
    benchmark::DoNotOptimize(history.hmax_m);
  }
  state.counters["node_steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * run.grid.steps * sr::kNodes, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRunSolve)->Unit(benchmark::kMillisecond);

static void BM_FullRunSheetFill(benchmark::State& state) {
  const FullRun& run = fullRun();
  QTableView* flowView = sr::makeSheet(nullptr, QStringLiteral("F1WH(0)"), QStringLiteral("Q"), "##0.000");
  QTableView* pressureView = sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00");
  for (auto _ : state) fillSheets(*sr::sheetOf(flowView), *sr::sheetOf(pressureView), run);
  delete flowView;
  delete pressureView;
}
BENCHMARK(BM_FullRunSheetFill)->Unit(benchmark::kMillisecond);

static void BM_FullRunChart(benchmark::State& state) {
  const FullRun& run = fullRun();
  QTableView* flowView = sr::makeSheet(nullptr, QStringLiteral("F1WH(0)"), QStringLiteral("Q"), "##0.000");
  QTableView* pressureView = sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00");
  fillSheets(*sr::sheetOf(flowView), *sr::sheetOf(pressureView), run);
  QChartView* chart = quarvel::makePropertyChart(nullptr, QStringLiteral("Graph1(0)"),
                                                                   QStringLiteral("Pressure"));
  for (auto _ : state) sr::chartFromSheet(chart, *sr::sheetOf(pressureView), 12);
  delete chart;
  delete flowView;
  delete pressureView;
}
BENCHMARK(BM_FullRunChart)->Unit(benchmark::kMillisecond);

// Print on the pressure page: the sheet from the run's history, shown in
// the preview with its first page painted.
static void BM_FullRunPrintSheet(benchmark::State& state) {
  const FullRun& run = fullRun();
  QTableView* flowView = sr::makeSheet(nullptr, QStringLiteral("F1WH(0)"), QStringLiteral("Q"), "##0.000");
  QTableView* pressureView = sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00");
  for (auto _ : state) {
    fillSheets(*sr::sheetOf(flowView), *sr::sheetOf(pressureView), run);
    sr::printSheet(*sr::sheetOf(pressureView), QStringLiteral("SURGE ANALYSIS: H(i) - NODE PRESSURES "), nullptr);
  }
  delete flowView;
  delete pressureView;
}
BENCHMARK(BM_FullRunPrintSheet)->Unit(benchmark::kMillisecond);

// The whole pressure sheet, every page, into a PDF file.
static void BM_FullRunSheetToPdf(benchmark::State& state) {
  const FullRun& run = fullRun();
  QTableView* flowView = sr::makeSheet(nullptr, QStringLiteral("F1WH(0)"), QStringLiteral("Q"), "##0.000");
  QTableView* pressureView = sr::makeSheet(nullptr, QStringLiteral("F1WH(1)"), QStringLiteral("P"), "##0.00");
  fillSheets(*sr::sheetOf(flowView), *sr::sheetOf(pressureView), run);
  QTemporaryDir folder;
  for (auto _ : state) {
    auto document = quarvel::sheetDocument(
        sr::sheetOf(pressureView)->printed(QStringLiteral("SURGE ANALYSIS: H(i) - NODE PRESSURES ")));
    if (!quarvel::writePdf(*document, folder.filePath(QStringLiteral("sheet.pdf")))) state.SkipWithError("no PDF");
  }
  state.counters["pages"] = quarvel::sheetDocument(sr::sheetOf(pressureView)->printed(QString()))
                                ->layOut(QSizeF(quarvel::defaultPageLayout().paintRectPixels(1200).size()));
  delete flowView;
  delete pressureView;
}
BENCHMARK(BM_FullRunSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QuietServices services;
  quarvel::Services::install(&services);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
