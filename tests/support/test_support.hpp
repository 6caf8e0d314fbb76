#pragma once
// Support for the tests of the program's Qt parts: recording services and a
// fresh copy of the program folder per test.

#include <QColor>
#include <QDate>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "common/database.hpp"
#include "common/services.hpp"

class QPainter;

namespace quarvel::test {

// Services that record what the program shows and answer from a queue.
class RecordingServices : public Services {
 public:
  QStringList log;             // "message <title> | <text>", "beep", "launch <what>", "report <title>"
  std::deque<Answer> answers;  // next answers to message boxes
  QStringList reportLines;     // the text of the last report shown
  QString reportFileName;      // the name proposed for a PDF copy of it
  std::shared_ptr<PrintDocument> document;  // its document, kept until a test lets it go
  bool launchOk = true;
  QString saveAnswer;          // the path the next save dialog answers

  Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
  void beep() override;
  int shellOpen(const QString& target) override;
  bool runProgram(const QString& program, const QStringList& arguments) override;
  QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  // Logs "save dialog <proposed path>" and answers saveAnswer, once.
  QString saveFileName(QWidget*, const QString&, const QString& proposed, const QString&) override;
  QDate today() override { return QDate(2025, 3, 7); }
  QSize screenSize() override { return QSize(1280, 1024); }
  void showReport(const ReportView& report) override;
  [[noreturn]] void endProcess(int exitCode) override;
  void programClosed() override {}
};

// The rows of a query on a database of the program folder, each as its
// values joined by "|".
QStringList rowsOf(const QString& stem, const QString& sql);
// Runs a statement on a database of the program folder.
void execIn(const QString& stem, const QString& sql);

// Another connection holding a file locked for its lifetime.  Exclusive, as
// another program in a long write does: no other connection can read or
// write the file meanwhile.  Write, as one in the middle of a change: others
// read but cannot write.  Read, as one in a long read: others write into
// their transaction but cannot commit it.
class HeldFile {
 public:
  enum class Lock { Exclusive, Write, Read };
  explicit HeldFile(const QString& path, Lock lock = Lock::Exclusive);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

 private:
  std::unique_ptr<Database> db_;
};

// Leaves a database file as a program leaves it that ended in the middle of
// a change: `change` (a statement) and further pages written into the
// file, and the journal that undoes them beside it.
void leaveInterruptedChange(const QString& path, const QString& change);

// Chooses an item of a window's combo box as the user does: the list's
// choice event runs.
void pick(QWidget* window, const QString& list, const QString& item);

// A text drawn on a page: where it starts and how wide it is, in the
// page's coordinates, whether its font is bold, the colour of its pen and
// whether its font is italic.
struct PaintedText {
  QString text;
  QRectF box;
  bool bold = false;
  QColor colour = {};
  bool italic = false;
};
// What a painter draws on an area of `area` dots (1200 an inch), in the
// area's coordinates: its texts, its lines (with the edges of outlined
// rectangles) and its areas (filled rectangles, ellipses, polygons, paths)
// by their bounding boxes.
struct PaintedParts {
  std::vector<PaintedText> texts;
  std::vector<QLineF> lines;
  std::vector<QRectF> areas;
};
PaintedParts paintedParts(QSizeF area, const std::function<void(QPainter&)>& paint);
// The texts a page of a document paints, in the order it paints them, when
// it is laid out on `area` (dots).
std::vector<PaintedText> paintedTexts(PrintDocument& document, QSizeF area, int page);
// The same texts alone.
QStringList paintedStrings(PrintDocument& document, QSizeF area, int page);

// The text of each page of a PDF file as pdftotext reads it, with its
// columns laid out as on the page.  pdftotext is waited for as long as it
// takes; where it cannot be run or fails, the test fails saying so (its
// exit code and what it wrote to standard error) and no pages come back.
QStringList pdfPages(const QString& pdf);
// The same of a document written to a PDF file of its own.
QStringList pdfPages(PrintDocument& document);

// The services installed for the test binary.
RecordingServices& services();

// A fresh copy of the built program folder, set as the program folder for
// the fixture's lifetime; with pathBytes, in a folder whose path is that
// long (ASCII, below a temporary folder of a shorter path).
class ProgramFolder {
 public:
  explicit ProgramFolder(qsizetype pathBytes = 0);
  ~ProgramFolder();
  QString path() const { return path_; }
  QString file(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString path_;
};

}  // namespace quarvel::test
