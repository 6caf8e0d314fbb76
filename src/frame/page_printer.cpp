#include "frame/page_printer.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "common/globals.hpp"
#include "common/services.hpp"
#include "frame/calc_window.hpp"

namespace quarvel {

namespace {

// The rules of the title block, and its parts as fractions of its width:
// the logo's column from 0.658, the date's cell from 0.504.
constexpr double kRule = dotsOf(0.75);
constexpr double kLogoColumn = 0.658;
constexpr double kDateColumn = 0.504;
constexpr double kPad = dotsOf(4);
// The page frame: the contents inside the box, and the footer row under it
// with its cells as fractions of the width (the user's name from 0.111,
// Approved By from 0.538, the revision from 0.837).
constexpr double kBodyMargin = dotsOf(18);
constexpr double kFooterHeight = dotsOf(22);
constexpr double kNameColumn = 0.111;
constexpr double kApprovedColumn = 0.538;
constexpr double kRevisionColumn = 0.837;

double pageNumberHeight() { return QFontMetricsF(printFont(8)).height(); }

}  // namespace

QFont printFont(double points, bool bold, bool italic) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  // Sizes in dots, measured without hinting: the same layout on every device.
  f.setPixelSize(static_cast<int>(dotsOf(points) + 0.5));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

double TitleBlock::height() { return dotsOf(63); }

void TitleBlock::paint(QPainter& p, double width) const {
  const double h = height();
  const double logoX = width * kLogoColumn;
  const double dateX = width * kDateColumn;
  p.save();
  p.setPen(QPen(Qt::black, kRule));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0, 0, width, h));
  p.drawLine(QPointF(logoX, 0), QPointF(logoX, h));
  p.drawLine(QPointF(0, h / 2), QPointF(logoX, h / 2));
  p.drawLine(QPointF(dateX, h / 2), QPointF(dateX, h));
  const QFont label = printFont(8, true);
  const QFont value = printFont(10);
  const double labelHeight = QFontMetricsF(label).height();
  auto cell = [&](double x0, double x1, double y0, const QString& caption, const QString& text) {
    p.setFont(label);
    p.drawText(QRectF(x0 + kPad, y0 + kPad / 2, x1 - x0 - 2 * kPad, labelHeight), Qt::AlignLeft | Qt::AlignTop,
               caption);
    p.setFont(value);
    drawFitted(p, QRectF(x0 + kPad, y0 + kPad / 2 + labelHeight, x1 - x0 - 2 * kPad, h / 2 - labelHeight - kPad),
               Qt::AlignLeft | Qt::AlignVCenter, text);
  };
  cell(0, logoX, 0, QStringLiteral("Project"), projectName);
  cell(0, dateX, h / 2, QStringLiteral("Location"), location);
  cell(dateX, logoX, h / 2, QStringLiteral("Date"), date);
  if (!logo.isNull()) {
    const QRectF box(logoX + kPad, kPad, width - logoX - 2 * kPad, h - 2 * kPad);
    QSizeF size = QSizeF(logo.size()).scaled(box.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), logo);
  }
  p.restore();
}

namespace {

// The report logo as its file holds it: every report shows it, so it is
// read once, and again only when the file (or its path) changes.
QImage reportLogo() {
  struct Read {
    QString path;
    QDateTime modified;
    qint64 size = -1;
    QImage logo;
  };
  static Read read;
  const QFileInfo file(LogoPath);
  const QDateTime modified = file.lastModified();
  const qint64 size = file.size();
  if (LogoPath != read.path || modified != read.modified || size != read.size)
    read = Read{LogoPath, modified, size, LogoPath.isEmpty() ? QImage() : QImage(LogoPath)};
  return read.logo;
}

}  // namespace

TitleBlock titleBlock(const QString& projectName, const QString& location, const QString& date) {
  return TitleBlock{projectName, location, date, reportLogo()};
}

namespace {

const CalcWindow* calcWindowOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (const auto* window = dynamic_cast<const CalcWindow*>(w)) return window;
  return nullptr;
}

}  // namespace

TitleBlock titleBlockOf(const QWidget* widget) {
  const CalcWindow* window = calcWindowOf(widget);
  if (!window) return titleBlock({}, {}, {});
  auto box = [window](int i) {
    return window->text(QStringLiteral("Text5(%1)").arg(window->def().layout.projectBoxIndex[static_cast<std::size_t>(i)]));
  };
  return titleBlock(box(0), box(1), box(2));
}

QString preparerName() { return UserFirstName + QLatin1Char(' ') + UserLastName; }

QRectF PageFrame::body(QSizeF area) const {
  const double top = TitleBlock::height() + kPad;
  const double bottom = area.height() - kFooterHeight - kPad - pageNumberHeight();
  return QRectF(kBodyMargin, top, area.width() - 2 * kBodyMargin, bottom - top);
}

void PageFrame::paint(QPainter& p, QSizeF area, int index, int count) const {
  const double w = area.width();
  const double frameBottom = area.height() - kFooterHeight;
  titleBlock.paint(p, w);
  p.save();
  p.setPen(QPen(Qt::black, kRule));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0, 0, w, frameBottom));
  const QFont bold = printFont(9, true), plain = printFont(9);
  // The label before the preparer's name keeps its size: the name starts
  // where the label ends if the label is wider than its share.
  const double labelEnd = QFontMetricsF(bold, p.device()).horizontalAdvance(preparedByLabel) + 3 * kPad;
  const double nameX = std::max(w * kNameColumn, labelEnd), approvedX = w * kApprovedColumn,
               revisionX = w * kRevisionColumn;
  p.drawLine(QPointF(approvedX, frameBottom), QPointF(approvedX, area.height()));
  p.drawLine(QPointF(revisionX, frameBottom), QPointF(revisionX, area.height()));
  auto cell = [&p, frameBottom](double x0, double x1, const QFont& f, const QString& t) {
    p.setFont(f);
    drawFitted(p, QRectF(x0 + kPad, frameBottom, x1 - x0 - 2 * kPad, kFooterHeight), Qt::AlignLeft | Qt::AlignVCenter, t);
  };
  cell(0, nameX, bold, preparedByLabel);
  cell(nameX, approvedX, plain, preparerName());
  cell(approvedX, revisionX, bold, QStringLiteral("Approved By"));
  cell(revisionX, w, plain, revisionLabel);
  // The page number at the foot of the box, at its right.
  const QString number = !pageNumber.isEmpty() ? pageNumber.arg(index + 1)
                         : count > 1           ? QStringLiteral("Page %1 of %2").arg(index + 1).arg(count)
                                               : QString();
  if (!number.isEmpty()) {
    p.setFont(printFont(8));
    const double h = pageNumberHeight();
    p.drawText(QRectF(0, frameBottom - kPad - h, w - kPad, h), Qt::AlignRight | Qt::AlignBottom, number);
  }
  p.restore();
}

QStringList PageFrame::headLines() const {
  return {QStringLiteral("Project = ") + titleBlock.projectName, QStringLiteral("Location = ") + titleBlock.location,
          QStringLiteral("Date = ") + titleBlock.date};
}

QStringList PageFrame::footLines() const {
  return {preparedByLabel + QStringLiteral(" = ") + preparerName(), QStringLiteral("Approved By = "), revisionLabel};
}

PageFrame pageFrameOf(const QWidget* widget) {
  PageFrame frame;
  frame.titleBlock = titleBlockOf(widget);
  if (const CalcWindow* window = calcWindowOf(widget)) {
    frame.preparedByLabel = window->def().report.preparedByLabel;
    frame.revisionLabel = window->def().report.revisionLabel;
  }
  return frame;
}

void drawFitted(QPainter& p, const QRectF& rect, int flags, const QString& text) {
  const QFont font = p.font();
  const double wide = QFontMetricsF(font).horizontalAdvance(text);
  if (wide <= rect.width() || wide <= 0) {
    p.drawText(rect, flags, text);
    return;
  }
  QFont smaller = font;
  smaller.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * std::max(2.0 / 3.0, rect.width() / wide))));
  p.setFont(smaller);
  p.drawText(rect, flags, QFontMetricsF(smaller).elidedText(text, Qt::ElideRight, rect.width()));
  p.setFont(font);
}

QPageLayout defaultPageLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5),
                     QPageLayout::Inch);
}

bool printDocument(PrintDocument& document, QPagedPaintDevice& device, int first, int last) {
  // Device pixels per dot.
  const double scale = device.logicalDpiX() / kPrintDpi;
  const int pages = document.layOut(QSizeF(device.width() / scale, device.height() / scale));
  first = first < 1 ? 1 : first;
  last = last < 1 || last > pages ? pages : last;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  for (int page = first; page <= last; ++page) {
    if (page > first) device.newPage();
    painter.save();
    painter.scale(scale, scale);
    document.paintPage(painter, page - 1);
    painter.restore();
  }
  return painter.end();
}

namespace {

// Writes `bytes` into `file` whole or not at all: into a new file beside it
// that takes its name only once every byte is in it, so that a disk that
// fills up or goes away on the way leaves no cut-off file and an earlier
// file of that name as it was.  False with the reason (see writePdf).
bool writeWholeFile(const QString& file, const QByteArray& bytes, QString* why) {
  const QFileInfo target(file);
  const bool replacing = target.exists();
  const bool folderWritable = QFileInfo(target.absolutePath()).isWritable();
  // The new file would take the name of a file that may not be changed.
  if (replacing && folderWritable && !target.isWritable()) {
    *why = QStringLiteral("the file is read-only");
    return false;
  }
  // Unbuffered, every byte reaches the file within write() and a failure
  // shows there: a buffered file writes its last bytes inside commit(),
  // which does not report that write's failure on every Qt version.
  QSaveFile out(file);
  // The system's words where it gave them, not Qt's own for a file it
  // found read-only before it asked the system.
  auto withSystemsWords = [&out, &target](const QString& words) {
    const QString system = target.exists() && !target.isWritable() ? QString() : out.errorString().trimmed();
    return system.isEmpty() ? words : words + QStringLiteral(" (") + system + QLatin1Char(')');
  };
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (!folderWritable)
      // A file that could be written in place is still not: a failure on
      // the way would leave it cut short.
      *why = withSystemsWords(replacing && target.isWritable()
                                  ? QStringLiteral("the folder cannot be written, so no new file can be made beside "
                                                   "the earlier one to replace it")
                                  : QStringLiteral("the folder cannot be written"));
    else
      *why = withSystemsWords(QStringLiteral("the file could not be made"));
    return false;
  }
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 n = out.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) break;
    written += n;
  }
  if (written < bytes.size() || out.error() != QFileDevice::NoError) {
    // Qt tells a full disk apart from the other refusals of a write.
    *why = withSystemsWords(out.error() == QFileDevice::ResourceError ? QStringLiteral("the disk is full")
                                                                       : QStringLiteral("the file could not be "
                                                                                        "written whole"));
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    *why = withSystemsWords(QStringLiteral("the file could not be made"));
    return false;
  }
  return true;
}

}  // namespace

bool writePdf(PrintDocument& document, const QString& file, const QPageLayout& layout, QString* why) {
  QString reason;
  if (!why) why = &reason;
  // The pages are made in memory first: a report is a few hundred
  // kilobytes at most, and the file is then written in one go.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(static_cast<int>(kPrintDpi));
    pdf.setPageLayout(layout);
    pdf.setCreator(kAppTitle);
    if (!printDocument(document, pdf)) {
      *why = QStringLiteral("its pages could not be drawn");
      return false;
    }
  }
  return writeWholeFile(file, bytes, why);
}

QString proposedFileName(const QString& projectName, const QString& windowCaption) {
  QString caption = windowCaption;
  caption.remove(QRegularExpression(QStringLiteral("\\s*\\(Revision:[^)]*\\)\\s*$")));
  QString name = projectName.trimmed().isEmpty() ? caption.trimmed()
                                                  : projectName.trimmed() + QStringLiteral(" - ") + caption.trimmed();
  // The characters a file name cannot hold, and the controls of the writing
  // direction, which make a file manager show part of a name in reverse.
  name.replace(QRegularExpression(QStringLiteral(
                   "[/\\\\:*?\"<>|\\x00-\\x1f\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")),
               QStringLiteral("_"));
  if (name.toUtf8().size() <= kMostProposedNameBytes) return name;
  // A file name takes 255 bytes at most: as many whole characters as fit,
  // without the blanks or the dash of " - " they end on.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
  qsizetype cut = 0, bytes = 0;
  for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
    bytes += QStringView(name).sliced(cut, next - cut).toUtf8().size();
    if (bytes > kMostProposedNameBytes) break;
    cut = next;
  }
  name.truncate(cut);
  name.remove(QRegularExpression(QStringLiteral("(\\s+-)?\\s*$")));
  return name;
}

void showDocument(std::shared_ptr<PrintDocument> document, const QString& previewCaption, const QString& fileName) {
  ReportView view;
  view.title = previewCaption;
  view.fileName = fileName;
  view.document = std::move(document);
  Services::get().showReport(view);
}

}  // namespace quarvel
