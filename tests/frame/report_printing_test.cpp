#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QChartView>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "frame/page_printer.hpp"
#include "frame/property_chart.hpp"
#include "frame/report_builder.hpp"
#include "frame/sheet_printer.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The printable area of a Letter page with half-inch margins, in dots.
const QSizeF kArea(9000, 12000);

ReportContent form(int inputs, int calculations) {
  ReportContent c;
  c.previewCaption = QStringLiteral("Rezizuzi Quarvel - Flume Design (Revision: 10.0.0)");
  c.title = QStringLiteral("Flume Design");
  c.projectName = QStringLiteral("Creek Crossing");
  c.location = QStringLiteral("Mile 12");
  c.date = QStringLiteral("3/7/2025");
  c.reference = QStringLiteral("Reference: a handbook");
  c.revisionLabel = QStringLiteral("Revision: 10.0.0");
  ReportBlock in{QStringLiteral("INPUT DATA:"), {}};
  for (int i = 1; i <= inputs; ++i) in.pairs << ReportPair{QStringLiteral("Input %1 [ft]").arg(i), QString::number(i)};
  ReportBlock design{QStringLiteral("DESIGN CALCULATION:"), {}};
  for (int i = 1; i <= calculations; ++i)
    design.pairs << ReportPair{QStringLiteral("Design value %1").arg(i), QString::number(i * 10)};
  c.blocks = {in, design};
  return c;
}

int pageCount(PrintDocument& d) { return d.layOut(kArea); }

// Notes of `lines` lines, "Note line 0001" and on.
QString noteLines(int lines) {
  QStringList l;
  for (int i = 1; i <= lines; ++i) l << QStringLiteral("Note line %1").arg(i, 4, 10, QLatin1Char('0'));
  return l.join(QLatin1Char('\n'));
}

// Every page of a long report, on the screen and in its PDF, begins with the
// project block and ends with the footer row, and its pages are numbered.
TEST(ReportPages, EveryPageOfALongReportCarriesTheHeaderAndTheFooter) {
  const auto document = reportDocument(form(150, 40));
  const int pages = pageCount(*document);
  ASSERT_GE(pages, 3);
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
  ASSERT_TRUE(writePdf(*document, pdf));
  const QStringList pdfPages = test::pdfPages(pdf);
  ASSERT_EQ(pdfPages.size(), pages);
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE(page + 1);
    const QStringList painted = test::paintedStrings(*document, kArea, page);
    for (const char* expected : {"Project", "Creek Crossing", "Location", "Mile 12", "Date", "3/7/2025", "Prepared By",
                                 "Approved By", "Revision: 10.0.0"}) {
      EXPECT_TRUE(painted.contains(QLatin1String(expected))) << expected;
      EXPECT_TRUE(pdfPages[page].contains(QLatin1String(expected))) << expected;
    }
    EXPECT_TRUE(painted.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)));
  }
  // The body runs on from page to page: every pair once, in order.
  QStringList labels;
  for (int page = 0; page < pages; ++page)
    for (const QString& t : test::paintedStrings(*document, kArea, page))
      if (t.startsWith(QLatin1String("Input ")) || t.startsWith(QLatin1String("Design value "))) labels << t;
  ASSERT_EQ(labels.size(), 190);
  EXPECT_EQ(labels.first(), QStringLiteral("Input 1 [ft]"));
  EXPECT_EQ(labels[150], QStringLiteral("Design value 1"));
  EXPECT_EQ(labels.last(), QStringLiteral("Design value 40"));
}

// Whatever the length of the block before it, a heading stands on the page
// of the first pair under it.
TEST(ReportPages, AHeadingStaysWithItsBlock) {
  int broken = 0;
  for (int inputs = 30; inputs <= 75; ++inputs) {
    const auto document = reportDocument(form(inputs, 6));
    const int pages = pageCount(*document);
    for (int page = 0; page < pages; ++page) {
      const QStringList painted = test::paintedStrings(*document, kArea, page);
      if (!painted.contains(QStringLiteral("DESIGN CALCULATION:"))) continue;
      if (pages > 1) ++broken;  // the case this test is about was met
      EXPECT_TRUE(painted.contains(QStringLiteral("Design value 1"))) << inputs << " inputs, page " << page + 1;
    }
  }
  EXPECT_GT(broken, 0) << "no length put the heading near the foot of a page";
}

// A row of one text prints across the row in the print of its kind: a
// heading in bold, on the page of the row under it wherever the rows before
// it end; a note in italics; a label alone as the labels print.  Each
// starts where the labels start.
TEST(ReportPages, RowsOfOneTextPrintAsTheirKind) {
  const QString caption = QStringLiteral("Straight Section \"B - C\":");
  struct Case {
    ReportPair row;
    bool bold, italic;
  } cases[] = {
      {ReportPair::heading(caption), true, false},
      {ReportPair::remark(QStringLiteral("Note: the stress should not exceed 100% of SMYS.")), false, true},
      {ReportPair::labelAlone(QStringLiteral("Method: 10 Year Storm Flow")), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.label.toStdString());
    ReportContent content = form(3, 0);
    content.blocks[0].pairs << c.row << ReportPair{QStringLiteral("Length [ft]"), QStringLiteral("120")};
    const auto document = reportDocument(content);
    std::map<QString, test::PaintedText> painted;
    for (const test::PaintedText& t : test::paintedTexts(*document, kArea, 0)) painted[t.text] = t;
    ASSERT_EQ(painted.count(c.row.label), 1u);
    const test::PaintedText& row = painted[c.row.label];
    EXPECT_EQ(row.bold, c.bold);
    EXPECT_EQ(row.italic, c.italic);
    EXPECT_DOUBLE_EQ(row.box.left(), painted[QStringLiteral("Input 1 [ft]")].box.left());
    EXPECT_GT(painted[QStringLiteral("Length [ft]")].box.top(), row.box.bottom() - 1);
  }
  int moved = 0;
  for (int inputs = 30; inputs <= 75; ++inputs) {
    ReportContent content = form(inputs, 0);
    content.blocks[0].pairs << ReportPair::heading(caption)
                            << ReportPair{QStringLiteral("Length [ft]"), QStringLiteral("120")};
    const auto document = reportDocument(content);
    const int pages = pageCount(*document);
    for (int page = 0; page < pages; ++page) {
      const QStringList painted = test::paintedStrings(*document, kArea, page);
      if (!painted.contains(caption)) continue;
      if (!painted.contains(QStringLiteral("Input %1 [ft]").arg(inputs))) ++moved;  // the case this is about
      EXPECT_TRUE(painted.contains(QStringLiteral("Length [ft]"))) << inputs << " inputs, page " << page + 1;
    }
  }
  EXPECT_GT(moved, 0) << "no length put the heading at the foot of a page";
}

// Notes that fit on a page stand whole with the reference line under them
// near the foot of the last page, above the footer row, as the form has
// them: on a page of their own where the pairs leave too little room.
TEST(ReportPages, NotesAndReferenceStandAtTheFootOfTheLastPage) {
  struct Case {
    int inputs, noteLines;
  } cases[] = {{3, 0}, {80, 0}, {3, 30}, {60, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inputs << " inputs, " << c.noteLines << " lines of notes");
    ReportContent content = form(c.inputs, 3);
    content.notes = noteLines(c.noteLines);
    const auto document = reportDocument(content);
    const int last = pageCount(*document) - 1;
    double notes = -1, reference = -1, pairs = 0, footer = -1;
    int lines = 0;
    for (const test::PaintedText& t : test::paintedTexts(*document, kArea, last)) {
      if (t.text.startsWith(QLatin1String("Notes:"))) notes = t.box.top();
      if (t.text.contains(QLatin1String("Note line "))) ++lines;
      if (t.text == QLatin1String("Reference: a handbook")) reference = t.box.bottom();
      if (t.text.startsWith(QLatin1String("Design value "))) pairs = std::max(pairs, t.box.bottom());
      if (t.text == QLatin1String("Prepared By")) footer = t.box.top();
    }
    EXPECT_EQ(lines, c.noteLines);
    EXPECT_GT(notes, pairs);
    EXPECT_GT(reference, notes);
    EXPECT_LT(reference, footer);
    EXPECT_GT(reference, kArea.height() * 0.85);
  }
}

// Notes longer than a page flow on over the pages like any long text: in
// the PDF every line stands once and in order, every page has the header
// and the footer, the reference line follows the last line, and the pages
// are as many as the lines need (some fifty lines a page).
TEST(ReportPages, LongNotesFlowOverThePages) {
  const QRegularExpression noteLine(QStringLiteral("Note line (\\d+)"));
  for (int lines : {200, 2000}) {
    SCOPED_TRACE(lines);
    ReportContent c = form(3, 3);
    c.notes = noteLines(lines);
    const auto document = reportDocument(c);
    const int pages = pageCount(*document);
    EXPECT_LE(pages, lines / 40 + 2);
    EXPECT_GE(pages, lines / 60 + 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("notes.pdf"));
    ASSERT_TRUE(writePdf(*document, pdf));
    const QStringList pdfPages = test::pdfPages(pdf);
    ASSERT_EQ(pdfPages.size(), pages);
    QList<int> numbers;
    for (int page = 0; page < pages; ++page) {
      SCOPED_TRACE(page + 1);
      for (const char* expected : {"Creek Crossing", "Mile 12", "3/7/2025", "Prepared By", "Approved By",
                                   "Revision: 10.0.0"})
        EXPECT_TRUE(pdfPages[page].contains(QLatin1String(expected))) << expected;
      for (auto m = noteLine.globalMatch(pdfPages[page]); m.hasNext();) numbers << m.next().captured(1).toInt();
    }
    QList<int> expected;
    for (int i = 1; i <= lines; ++i) expected << i;
    EXPECT_EQ(numbers, expected);
    EXPECT_GT(pdfPages.back().indexOf(QStringLiteral("Reference: a handbook")),
              pdfPages.back().indexOf(QStringLiteral("Note line %1").arg(lines)));
  }
}

// Wherever long notes begin, their first line, with "Notes:", stands on
// the page of the line after it.
TEST(ReportPages, TheFirstLineOfLongNotesStaysWithTheNext) {
  int nearFoot = 0;
  for (int inputs = 30; inputs <= 75; ++inputs) {
    ReportContent c = form(inputs, 3);
    c.notes = noteLines(200);
    const auto document = reportDocument(c);
    const int pages = pageCount(*document);
    for (int page = 0; page < pages; ++page) {
      const QStringList painted = test::paintedStrings(*document, kArea, page);
      if (!painted.contains(QStringLiteral("Notes: Note line 0001"))) continue;
      EXPECT_TRUE(painted.contains(QStringLiteral("Note line 0002"))) << inputs << " inputs, page " << page + 1;
      const auto lines = std::count_if(painted.begin(), painted.end(),
                                       [](const QString& t) { return t.contains(QLatin1String("Note line ")); });
      if (lines <= 3) ++nearFoot;  // the case this test is about was met
    }
  }
  EXPECT_GT(nearFoot, 0) << "no length put the notes' beginning near the foot of a page";
}

// A report's picture goes on a page of its own under the header.
TEST(ReportPages, APictureFollowsOnAPageOfItsOwn) {
  ReportContent c = form(5, 5);
  c.picture = QImage(400, 300, QImage::Format_RGB32);
  c.picture.fill(Qt::blue);
  c.pictureTitle = QStringLiteral("Sketch of the flume");
  const auto document = reportDocument(c);
  ASSERT_EQ(pageCount(*document), 2);
  const QStringList first = test::paintedStrings(*document, kArea, 0);
  const QStringList second = test::paintedStrings(*document, kArea, 1);
  EXPECT_FALSE(first.contains(QStringLiteral("Sketch of the flume")));
  EXPECT_TRUE(second.contains(QStringLiteral("Sketch of the flume")));
  EXPECT_TRUE(second.contains(QStringLiteral("Creek Crossing")));
  EXPECT_FALSE(second.contains(QStringLiteral("Input 1 [ft]")));
}

TEST(ReportPages, ProposedFileNameIsTheProjectAndTheWindowCaption) {
  struct Case {
    const char* project;
    const char* caption;
    const char* name;
  } cases[] = {
      {"Creek Crossing", "Flume Design (Revision: 10.0.0)", "Creek Crossing - Flume Design"},
      {"", "Surge Analysis - Water Hammer (Revision: 10.0.0)", "Surge Analysis - Water Hammer"},
      {"  Line 5  ", "Lowering Profile Table", "Line 5 - Lowering Profile Table"},
      {"A/B: \"C\"", "API RP 1102", "A_B_ _C_ - API RP 1102"},
      // The controls of the writing direction go as the unsafe characters
      // do; right-to-left letters stay.
      {"invoice\xE2\x80\xAE" "fdp.exe", "Design Pressure (Revision: 10.0.0)", "invoice_fdp.exe - Design Pressure"},
      {"\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8"
       "\xE2\x81\xA9",
       "Flume Design", "___________ - Flume Design"},
      {"\xD8\xAE\xD8\xB7 1", "Flume Design", "\xD8\xAE\xD8\xB7 1 - Flume Design"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(proposedFileName(QString::fromUtf8(c.project), QString::fromUtf8(c.caption)), QString::fromUtf8(c.name));
  // A name too long for a file name is cut between two characters, as
  // near its limit as they fall, so that with ".pdf" it takes 255 bytes of
  // UTF-8 at most; it never ends on the blanks or the dash between the
  // project and the caption.
  const QString caption = QStringLiteral("Allowable Length of Corrosion - ASME B31G");
  const QString longProjects[] = {
      QString(210, QLatin1Char('P')),
      QString(105, QChar(0x0416)),                            // Cyrillic, two bytes each
      QString::fromUtf8("\xF0\x9F\x9B\xA2").repeated(70),    // four bytes, two halves each
      QString::fromUtf8("e\xCC\x81").repeated(150),           // a letter with its accent
      QString(249, QLatin1Char('P')),                         // the cut falls on " - "
      QString(32767, QLatin1Char('x')),
  };
  for (const QString& project : longProjects) {
    SCOPED_TRACE(testing::Message() << project.size() << " characters of " << project.left(1).toStdString());
    const QString whole = project + QStringLiteral(" - ") + caption;
    const QString name = proposedFileName(project, caption + QStringLiteral(" (Revision: 10.0.0)"));
    const qsizetype bytes = name.toUtf8().size();
    EXPECT_LE(bytes, 255 - 4);
    EXPECT_GT(bytes, 255 - 4 - 4);
    EXPECT_TRUE(whole.startsWith(name));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    characters.setPosition(name.size());
    EXPECT_TRUE(characters.isAtBoundary());
    EXPECT_FALSE(name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('-')));
  }
  test::services().reportFileName.clear();
  showReport(form(2, 2));
  EXPECT_EQ(test::services().reportFileName, QStringLiteral("Creek Crossing - Flume Design"));
  // Only the file name is changed: the report prints the project's name as
  // it was typed.
  ReportContent reversed = form(2, 2);
  reversed.projectName = QStringLiteral("invoice") + QChar(0x202E) + QStringLiteral("fdp.exe");
  showReport(reversed);
  EXPECT_EQ(test::services().reportFileName, QStringLiteral("invoice_fdp.exe - Flume Design"));
  EXPECT_TRUE(test::services().reportLines.contains(QStringLiteral("Project = ") + reversed.projectName));
}

// A sheet too wide for the paper is printed smaller, whole; its footer of
// its own is on every page and in its text.
TEST(SheetPages, AWideSheetFitsThePageAndCarriesItsFooter) {
  PrintedSheet s;
  s.heading = QStringLiteral("Wide Table");
  for (int c = 1; c <= 24; ++c) s.columnHeadings << QStringLiteral("Heading of column %1").arg(c);
  s.rows = 400;
  s.cell = [](int row, int column) { return QStringLiteral("%1,%2.25").arg(row * 1000 + column).arg(column); };
  s.frame.pageNumber = QStringLiteral("Page %1");
  const auto document = sheetDocument(s);
  const int pages = document->layOut(kArea);
  ASSERT_GE(pages, 2);
  QStringList cells;
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE(page + 1);
    const std::vector<test::PaintedText> texts = test::paintedTexts(*document, kArea, page);
    bool footer = false;
    for (const test::PaintedText& t : texts) {
      EXPECT_LE(t.box.right(), kArea.width() + 1) << t.text.toStdString();
      footer = footer || t.text == QStringLiteral("Page %1").arg(page + 1);
      if (t.text.endsWith(QLatin1String(".25"))) cells << t.text;
    }
    EXPECT_TRUE(footer);
  }
  EXPECT_EQ(cells.size(), 400 * 24);
  EXPECT_EQ(cells.first(), s.cell(0, 0));
  EXPECT_EQ(cells.last(), s.cell(399, 23));
  const QStringList lines = document->lines();
  EXPECT_EQ(lines.size(), 2 + 400 + 1);
  EXPECT_EQ(lines.last(), QStringLiteral("Page 1"));
}

// Every printed page of the program stands in one page frame: each page of
// a chart print and of a long sheet carries, in its PDF, the project block
// and the footer row of a report (Prepared By with the user's name,
// Approved By, the revision) and its number, painted where a report paints
// them; a chart print names what it plots under the chart.
TEST(PageFrames, ChartsAndLongSheetsStandInTheFrameOfTheReports) {
  const QString savedFirst = UserFirstName, savedLast = UserLastName;
  UserFirstName = QStringLiteral("Ada");
  UserLastName = QStringLiteral("Lovelace");
  const PageFrame frame{titleBlock(QStringLiteral("Creek Crossing"), QStringLiteral("Mile 12"), QStringLiteral("3/7/2025")),
                        QStringLiteral("Prepared By"), QStringLiteral("Revision: 10.0.0")};
  PrintedSheet sheet;
  sheet.heading = QStringLiteral("Stations");
  sheet.columnHeadings = {QStringLiteral("Station [ft]"), QStringLiteral("Depth [ft]")};
  sheet.rows = 400;
  sheet.cell = [](int row, int column) { return QString::number(row * 5 + column * 0.25, 'f', 2); };
  sheet.frame = frame;
  std::unique_ptr<QChartView> view(makePropertyChart(nullptr, QStringLiteral("Graph1"), QStringLiteral("Pressure")));
  setChartTitles(view.get(), QStringLiteral("Time v.s. Pressure"), QStringLiteral("Time [sec]"), QStringLiteral("Pressure [psig]"));
  const std::array<float, 3> x{0, 300, 601.9f}, y{390, 660, 515};
  setChartPoints(view.get(), x, y);
  printChart(view.get(), QStringLiteral("Rezizuzi Quarvel - Surge Analysis - Water Hammer (Revision: 10.0.0)"), frame,
             QStringLiteral("Node 11 (valve)"));
  const std::shared_ptr<PrintDocument> chart = test::services().document;
  test::services().document.reset();
  ASSERT_NE(chart, nullptr);

  const QStringList frameTexts{QStringLiteral("Project"),     QStringLiteral("Creek Crossing"), QStringLiteral("Location"),
                               QStringLiteral("Mile 12"),     QStringLiteral("Date"),           QStringLiteral("3/7/2025"),
                               QStringLiteral("Prepared By"), QStringLiteral("Ada Lovelace"),   QStringLiteral("Approved By"),
                               QStringLiteral("Revision: 10.0.0")};
  auto framePlaces = [&frameTexts](PrintDocument& d, int page) {
    std::map<QString, QRectF> places;
    for (const test::PaintedText& t : test::paintedTexts(d, kArea, page))
      if (frameTexts.contains(t.text)) places[t.text] = t.box;
    return places;
  };
  const auto report = reportDocument(form(150, 40));
  const std::map<QString, QRectF> reportPlaces = framePlaces(*report, 0);
  ASSERT_EQ(static_cast<qsizetype>(reportPlaces.size()), frameTexts.size());
  // The footer's two labels are printed in one size: neither is shrunk to
  // a cell too narrow for it.
  EXPECT_NEAR(reportPlaces.at(QStringLiteral("Prepared By")).height(),
              reportPlaces.at(QStringLiteral("Approved By")).height(), 1.0);
  EXPECT_LE(reportPlaces.at(QStringLiteral("Prepared By")).right(), reportPlaces.at(QStringLiteral("Ada Lovelace")).left());

  struct Case {
    const char* what;
    std::shared_ptr<PrintDocument> document;
    int leastPages;
    const char* plotted;
  } cases[] = {{"report", report, 3, nullptr}, {"sheet", sheetDocument(sheet), 5, nullptr}, {"chart", chart, 1, "Node 11 (valve)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int pages = c.document->layOut(kArea);
    ASSERT_GE(pages, c.leastPages);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    ASSERT_TRUE(writePdf(*c.document, pdf));
    const QStringList texts = test::pdfPages(pdf);
    ASSERT_EQ(texts.size(), pages);
    for (int page = 0; page < pages; ++page) {
      SCOPED_TRACE(page + 1);
      for (const QString& t : frameTexts) EXPECT_TRUE(texts[page].contains(t)) << t.toStdString();
      if (pages > 1) {
        EXPECT_TRUE(texts[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)));
      }
      if (c.plotted) {
        EXPECT_TRUE(texts[page].contains(QLatin1String(c.plotted)));
      }
      EXPECT_EQ(framePlaces(*c.document, page), reportPlaces);
    }
  }
  UserFirstName = savedFirst;
  UserLastName = savedLast;
}

// Ordinary notes of `length` characters: words of six letters.
QString ordinaryText(int length) {
  QString text(length, QLatin1Char('x'));
  for (int i = 6; i < length; i += 7) text[i] = QLatin1Char(' ');
  return text;
}

struct LongWordTest : test::MainWindowTest {};

// A word of 100,000 characters in the notes is broken anywhere, in the notes
// box and in the report: broken at word boundaries, each line looks for its
// last boundary through the whole rest of the word, which took seconds for
// such a word and grows with the square of its length (bench/ times both
// against ordinary text).  The box never lays such a text out in the other
// mode on its way, not even once: each pass over it is as long as that.
// The report breaks the word over lines within the page, every character
// once; ordinary notes still break at word boundaries.
TEST_F(LongWordTest, ALongWordIsBrokenAnywhereAndOrdinaryTextAtWordBoundaries) {
  main.resize(1600, 1000);
  main.show();
  auto* window = dynamic_cast<CalcWindow*>(showWindow(QStringLiteral("frmDesignPressureLiquid")));
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  QTextEdit* box = window->notes();
  auto report = [](const QString& notes) {
    ReportContent c = form(3, 3);
    c.notes = notes;
    return reportDocument(c);
  };
  // The word after two short ones: broken anywhere, the first line runs on
  // into it; broken at word boundaries, the line would end before it.
  const QString word = QStringLiteral("ab cd ") + QString(100000, QLatin1Char('x'));
  const QString text = ordinaryText(100000);

  // The box's layout passes (each a change of its document's size) in
  // either mode, while it takes the text.
  auto passes = [box](const QString& t) {
    std::map<QTextOption::WrapMode, int> count;
    const QMetaObject::Connection counting = QObject::connect(
        box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, box,
        [box, &count] { ++count[box->wordWrapMode()]; });
    box->setPlainText(t);
    box->document()->size();  // laid out whole
    QObject::disconnect(counting);
    return count;
  };
  std::map<QTextOption::WrapMode, int> laidOut = passes(word);
  EXPECT_EQ(laidOut[QTextOption::WrapAtWordBoundaryOrAnywhere], 0);
  EXPECT_GT(laidOut[QTextOption::WrapAnywhere], 0);
  const QTextLayout* layout = box->document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 100);
  EXPECT_GT(layout->lineAt(0).textLength(), 6);
  laidOut = passes(text);
  EXPECT_EQ(laidOut[QTextOption::WrapAnywhere], 0);
  layout = box->document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 10);
  for (int i = 1; i < layout->lineCount(); ++i) EXPECT_EQ(text[layout->lineAt(i).textStart() - 1], QLatin1Char(' ')) << i;

  for (const QString& notes : {word, text}) {
    SCOPED_TRACE(notes == word ? "the word" : "ordinary text");
    const auto document = report(notes);
    const int pages = document->layOut(kArea);
    QStringList lines;
    double right = 0;
    for (int page = 0; page < pages; ++page)
      for (const test::PaintedText& t : test::paintedTexts(*document, kArea, page))
        if (t.text.startsWith(QLatin1String("Notes: ")) || t.text.startsWith(QLatin1Char('x'))) {
          right = std::max(right, t.box.right());
          lines << t.text;
        }
    EXPECT_LE(right, kArea.width() + 1);
    ASSERT_GT(lines.size(), 100);
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Notes: ") + notes);
    if (notes == word) {
      EXPECT_GT(lines[0].size(), QStringLiteral("Notes: ab cd ").size());
    } else {
      for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' '))) << i;
    }
  }
}

}  // namespace
