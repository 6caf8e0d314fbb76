/*
 * Plays the user and the outside world for the tests, and reads back what the program did. Calls
 * on the program's services land in one shared recorder, whose log, queued answers and last report
 * stay from test to test until they are cleared. The database helpers open a connection of their
 * own for a single call, or hold a file locked for an object's lifetime. Printed pages are
 * examined through a paint device that stores shapes and texts instead of drawing them, or as a
 * PDF turned back into text.
 */
#include "support/test_support.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/database.hpp"
#include "common/globals.hpp"
#include "frame/page_printer.hpp"

namespace quarvel::test {

Answer RecordingServices::message(const QString& title, const QString& text, Icon, Buttons buttons) {
  log << QStringLiteral("message %1 | %2").arg(title.isEmpty() ? kAppTitle : title, text);
  // Queued answers go out first, in order and whatever buttons the box offers, so an answer left
  // over is given to the next message.
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

void RecordingServices::beep() { log << QStringLiteral("beep"); }

int RecordingServices::shellOpen(const QString& target) {
  log << QStringLiteral("launch ") + target;
  return launchOk ? 42 : 2;
}

// The arguments are not logged: a test sees only which program was asked for.
bool RecordingServices::runProgram(const QString& program, const QStringList&) {
  log << QStringLiteral("launch ") + program;
  return launchOk;
}

// The log gathers the title of each report, but lines, file name and document are those of the
// last one.
void RecordingServices::showReport(const ReportView& report) {
  log << QStringLiteral("report ") + report.title;
  reportLines = report.lines();
  reportFileName = report.fileName;
  document = report.document;
}

QString RecordingServices::saveFileName(QWidget*, const QString&, const QString& proposed, const QString&) {
  log << QStringLiteral("save dialog ") + proposed;
  // An answer serves one dialog: a second one without a new saveAnswer gets an empty name.
  const QString answer = saveAnswer;
  saveAnswer.clear();
  return answer;
}

void RecordingServices::endProcess(int exitCode) {
  // Thrown rather than ended, so that the test program lives on while the code after the call is
  // still not reached.
  throw std::runtime_error("the process would end with code " + std::to_string(exitCode));
}

// Gives one string for each row, its columns joined by a bar: 3 and abc read as "3|abc". A NULL
// reads as an empty column.
QStringList rowsOf(const QString& stem, const QString& sql) {
  Database db(databasePath(stem), Database::ReadOnly);
  QStringList out;
  QSqlQuery q = db.exec(sql);
  while (q.next()) {
    QStringList cols;
    for (int i = 0; i < q.record().count(); ++i) cols << q.value(i).toString();
    out << cols.join(QLatin1Char('|'));
  }
  return out;
}

void execIn(const QString& stem, const QString& sql) {
  Database db(databasePath(stem));
  db.exec(sql);
}

// BEGIN IMMEDIATE takes the write lock at once and still lets others read. A plain BEGIN locks
// nothing until the first read, so the shared lock needs the SELECT after it; the open transaction
// then keeps it.
HeldFile::HeldFile(const QString& path, Lock lock) : db_(std::make_unique<Database>(path)) {
  const bool held = lock == Lock::Exclusive ? db_->exec(QStringLiteral("BEGIN EXCLUSIVE")).isActive()
                    : lock == Lock::Write   ? db_->exec(QStringLiteral("BEGIN IMMEDIATE")).isActive()
                                            : db_->exec(QStringLiteral("BEGIN")).isActive() &&
                                                db_->exec(QStringLiteral("SELECT count(*) FROM sqlite_master")).isActive();
  // A constructor cannot use ASSERT_TRUE, which returns; the object exists even where the lock was
  // not had, with the test marked as failed.
  EXPECT_TRUE(held) << db_->error().toStdString();
}

HeldFile::~HeldFile() { db_->exec(QStringLiteral("ROLLBACK")); }

// Leaves the file as a program killed within a transaction would: partly changed, beside the
// journal from which the next connection to read it undoes the change. Both files are copied
// during a real transaction, which is then rolled back, and the copies take the originals' places.
// A failed assertion returns from this function only, so a caller has to check for it.
void leaveInterruptedChange(const QString& path, const QString& change) {
  const QString journal = path + QStringLiteral("-journal");
  const QString copy = path + QStringLiteral(".interrupted");
  {
    // A cache of one page writes the change into the file before the
    // commit, after the journal that undoes it is complete on disk.
    Database db(path);
    db.exec(QStringLiteral("PRAGMA cache_size = 1"));
    ASSERT_TRUE(db.transaction()) << db.error().toStdString();
    ASSERT_TRUE(db.exec(change).isActive()) << db.error().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE interrupted_change (x)")).isActive());
    // 200 rows of 3000 bytes make about 600,000 bytes, far more than the cache holds, so pages
    // must go to the file before any commit.
    ASSERT_TRUE(db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                       "INSERT INTO interrupted_change SELECT randomblob(3000) FROM n"))
                    .isActive());
    // The file and its journal as they stand in the middle of the change.
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::copy(journal, copy + QStringLiteral("-journal")));
    db.rollback();
  }
  // The connection has closed with its block. QFile::rename refuses a name that exists, so the
  // original goes first, and the journal's name is free only because the rollback deleted the
  // original's.
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(copy, path));
  ASSERT_TRUE(QFile::rename(copy + QStringLiteral("-journal"), journal));
  QFile f(journal);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A journal whose header is written in full is one to undo.
  ASSERT_EQ(f.read(8).toHex(), QByteArray("d9d505f920a163d7"));
}

void pick(QWidget* window, const QString& list, const QString& item) {
  auto* c = window->findChild<QComboBox*>(list);
  ASSERT_NE(c, nullptr) << "no list " << list.toStdString();
  const int i = c->findText(item);
  ASSERT_GE(i, 0) << list.toStdString() << " has no " << item.toStdString();
  c->setCurrentIndex(i);
  // Qt emits activated for a user's choice only, not for setCurrentIndex, so it is sent by hand;
  // it also goes out when the item was already the current one.
  Q_EMIT c->activated(i);
}

namespace {

// A page of 1200 dots an inch that keeps what is drawn on it.
class RecordingEngine : public QPaintEngine {
 public:
  // With every feature claimed, QPainter hands shapes over with their transform instead of
  // emulating what an engine lacks.
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  // In device coordinates, the painter's transform applied, so that parts drawn under different
  // transforms can be compared.
  PaintedParts parts;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // QPainter reports only what has changed, so the last transform, pen and brush are kept for the
  // draw calls that follow.
  void updateState(const QPaintEngineState& change) override {
    if (change.state() & QPaintEngine::DirtyTransform) transform_ = change.transform();
    if (change.state() & QPaintEngine::DirtyPen) pen_ = change.pen();
    if (change.state() & QPaintEngine::DirtyBrush) filled_ = change.brush().style() != Qt::NoBrush;
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) parts.lines.push_back(transform_.map(lines[i]));
  }
  // A filled rectangle is an area; an outlined one, its four edges.
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QRectF b = transform_.mapRect(rects[i]);
      // A rectangle with both a brush and a pen counts as an area alone; its edges are not listed.
      if (filled_) {
        parts.areas.push_back(b);
        continue;
      }
      parts.lines.insert(parts.lines.end(), {{b.topLeft(), b.topRight()},
                                             {b.topRight(), b.bottomRight()},
                                             {b.bottomRight(), b.bottomLeft()},
                                             {b.bottomLeft(), b.topLeft()}});
    }
  }
  // Ellipses, paths and polygons are kept as their bounding rectangles, filled or not. Pixmaps
  // leave no trace.
  void drawEllipse(const QRectF& r) override { parts.areas.push_back(transform_.mapRect(r)); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath& path) override { parts.areas.push_back(transform_.map(path).boundingRect()); }
  // The mode is ignored, so an open polyline becomes an area too.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    parts.areas.push_back(transform_.map(polygon).boundingRect());
  }
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    // Text is placed by its baseline: at y 500, with an ascent of 120 and a descent of 30, the box
    // runs from 380 to 530.
    const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    parts.texts.push_back(
        {item.text(), transform_.mapRect(box), item.font().bold(), pen_.color(), item.font().italic()});
  }
  Type type() const override { return QPaintEngine::User; }

 private:
  QTransform transform_;
  QPen pen_;
  bool filled_ = false;
};

class RecordingPage : public QPaintDevice {
 public:
  explicit RecordingPage(QSizeF area) : area_(area) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  // Mutable because paintEngine() is const but has to hand out an engine that can be changed.
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return static_cast<int>(area_.width());
      case PdmHeight: return static_cast<int>(area_.height());
      // Fonts sized in points follow this resolution: 12 points become 12 / 72 * 1200 = 200 dots.
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 1200;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      // Dots to whole millimetres, cut off: 9600 dots are 8 inches, 203.2 mm, given as 203.
      case PdmWidthMM: return static_cast<int>(area_.width() / 1200 * 25.4);
      case PdmHeightMM: return static_cast<int>(area_.height() / 1200 * 25.4);
      case PdmDevicePixelRatio: return 1;
      // The ratio of 1 again, in Qt's fixed-point scale; the two have to agree.
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  QSizeF area_;
};

}  // namespace

PaintedParts paintedParts(QSizeF area, const std::function<void(QPainter&)>& paint) {
  RecordingPage device(area);
  QPainter painter(&device);
  paint(painter);
  painter.end();
  return device.engine.parts;
}

std::vector<PaintedText> paintedTexts(PrintDocument& document, QSizeF area, int page) {
  // The layout comes before the painting on each call, as the document may have been laid out for
  // another area.
  document.layOut(area);
  return paintedParts(area, [&document, page](QPainter& p) { document.paintPage(p, page); }).texts;
}

QStringList paintedStrings(PrintDocument& document, QSizeF area, int page) {
  QStringList out;
  for (const PaintedText& t : paintedTexts(document, area, page)) out << t.text;
  return out;
}

QStringList pdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral(QUARVEL_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // Waited for as long as it takes: on a loaded machine pdftotext may take
  // minutes, and only the suite's own time limit ends a test.
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    // The caller goes on with an empty list, so it should check the size before it takes a page.
    // UnknownError is also what QProcess holds when it ran without an error, and then the exit
    // code tells more.
    ADD_FAILURE() << "pdftotext did not read " << pdf.toStdString() << ": "
                  << (p.error() != QProcess::UnknownError ? p.errorString().toStdString()
                                                          : "exit code " + std::to_string(p.exitCode()))
                  << "; " << p.readAllStandardError().toStdString();
    return {};
  }
  // pdftotext ends each page with a form feed, so two pages split into three pieces, the last one
  // empty. Only that one is dropped: a blank last page stays in the list.
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QStringList pdfPages(PrintDocument& document) {
  // Has to outlive the reading below, since the PDF goes with it.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
  if (!writePdf(document, pdf)) {
    ADD_FAILURE() << "the document was not written to " << pdf.toStdString();
    return {};
  }
  return pdfPages(pdf);
}

RecordingServices& services() {
  // Made at the first call and alive after main's QApplication is gone, which is why main resets
  // the document it holds.
  static RecordingServices s;
  return s;
}

namespace {
void copyTree(const QString& from, const QString& to) {
  // Makes missing parents too, which the nested folders of a long program path rely on. The
  // listing below leaves out hidden entries.
  QDir().mkpath(to);
  for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString dst = to + QLatin1Char('/') + fi.fileName();
    if (fi.isDir()) copyTree(fi.filePath(), dst);
    else QFile::copy(fi.filePath(), dst);
  }
}
}  // namespace

// dir_ has to be initialised before path_, which starts from it. From 20 characters to 300, the
// first name gets 200, making 221 with its slash, and the second 300 - 221 - 1 = 78. A length
// already reached adds no folder.
ProgramFolder::ProgramFolder(qsizetype pathBytes) : path_(dir_.path()) {
  // Folders of at most 200 bytes each below the temporary folder, down to
  // the length asked for.
  while (path_.size() < pathBytes)
    path_ += QLatin1Char('/') + QString(std::min<qsizetype>(200, pathBytes - path_.size() - 1), QLatin1Char('f'));
  copyTree(QStringLiteral(QUARVEL_PRISTINE_FOLDER), path_);
  setProgramFolder(path_);
}

// Runs before the members are destroyed, so the program's folder is reset while dir_ still exists.
ProgramFolder::~ProgramFolder() { setProgramFolder(QString()); }

QString ProgramFolder::file(const QString& name) const { return path_ + QLatin1Char('/') + name; }

}  // namespace quarvel::test
