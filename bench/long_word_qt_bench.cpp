// Notes of 100,000 characters laid out in the notes box and in the report:
// one word of that length against ordinary text of six-letter words.  The
// word is broken anywhere and should take about as long as the text (broken
// at word boundaries it took seconds, growing with the square of its
// length).  Runs in the Qt benchmarks' application, offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>

#include "common/text_routines.hpp"
#include "frame/report_builder.hpp"

namespace {

// The printable area of a Letter page with half-inch margins, in dots.
const QSizeF kArea(9000, 12000);

QString notesOf(bool oneWord) {
  QString text(100000, QLatin1Char('x'));
  if (!oneWord)
    for (qsizetype i = 6; i < text.size(); i += 7) text[i] = QLatin1Char(' ');
  return text;
}

// The notes box as a window builds it: plain text, its long words broken
// anywhere, at the width of a window's notes.
void BM_NotesBox(benchmark::State& state) {
  const QString notes = notesOf(state.range(0) != 0);
  QTextEdit box;
  box.setAcceptRichText(false);
  box.setFixedSize(600, 60);
  quarvel::wrapLongWordsAnywhere(&box);
  box.show();  // its text laid out to the width of its viewport
  QCoreApplication::processEvents();
  for (auto _ : state) {
    box.setPlainText(notes);
    benchmark::DoNotOptimize(box.document()->size());
  }
}
BENCHMARK(BM_NotesBox)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReportNotes(benchmark::State& state) {
  quarvel::ReportContent content;
  content.title = QStringLiteral("Flume Design");
  content.notes = notesOf(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(quarvel::reportDocument(content)->layOut(kArea));
}
BENCHMARK(BM_ReportNotes)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
