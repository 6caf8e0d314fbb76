#include "frame/page_printer.hpp"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

TitleBlock titleBlock(const QString& projectName, const QString& location, const QString& date) {
  return TitleBlock{projectName, location, date, LogoPath.isEmpty() ? QImage() : QImage(LogoPath)};
}

TitleBlock titleBlockOf(const QWidget* widget) {
  const CalcWindow* window = nullptr;
  for (const QWidget* w = widget; w && !window; w = w->parentWidget()) window = dynamic_cast<const CalcWindow*>(w);
  if (!window) return titleBlock({}, {}, {});
  auto box = [window](int i) {
    return window->text(QStringLiteral("Text5(%1)").arg(window->def().projectBoxIndex[static_cast<std::size_t>(i)]));
  };
  return titleBlock(box(0), box(1), box(2));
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

void paintPageNumber(QPainter& p, QSizeF area, int index, int count) {
  if (count < 2) return;
  p.save();
  p.setFont(printFont(8));
  p.setPen(Qt::black);
  const double h = QFontMetricsF(p.font()).height();
  p.drawText(QRectF(0, area.height() - h, area.width(), h), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("Page %1 of %2").arg(index + 1).arg(count));
  p.restore();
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

bool writePdf(PrintDocument& document, const QString& file, const QPageLayout& layout) {
  QPdfWriter pdf(file);
  pdf.setResolution(static_cast<int>(kPrintDpi));
  pdf.setPageLayout(layout);
  pdf.setCreator(kAppTitle);
  return printDocument(document, pdf);
}

QString proposedFileName(const QString& projectName, const QString& windowCaption) {
  QString caption = windowCaption;
  caption.remove(QRegularExpression(QStringLiteral("\\s*\\(Revision:[^)]*\\)\\s*$")));
  QString name = projectName.trimmed().isEmpty() ? caption.trimmed()
                                                  : projectName.trimmed() + QStringLiteral(" - ") + caption.trimmed();
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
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
