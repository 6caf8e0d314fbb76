/*
 * Shows a laid-out document as scrollable pages and sends it to a printer or a PDF file. The
 * dialog holds the document and the page layout, and its view turns them into a page count, a zoom
 * and painted pages. Scrolling reports the current page back to the number box, and the box
 * scrolls the view in turn, with signals blocked where the two would chase each other. Layout is
 * state of the shared document, so after printing the view must lay it out again before it paints.
 */
#include "app/report_viewer.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QLocale>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <pwd.h>
#include <unistd.h>

#include "frame/page_printer.hpp"

namespace quarvel {

namespace {

// The name of a file as a message names it: without its folder, and with the
// middle of a long name left out.
QString shortName(const QString& file) {
  // Names of up to 81 characters stay whole. One of 100 keeps its first 40 and last 40 around the
  // ellipsis, 81 in all.
  constexpr qsizetype kHalf = 40;
  const QString name = QFileInfo(file).fileName();
  if (name.size() <= 2 * kHalf + 1) return name;
  qsizetype head = kHalf, tail = name.size() - kHalf;
  // A low surrogate at the cut means its pair would be split: the head then gives up the first
  // half, and the tail skips the second.
  if (name[head].isLowSurrogate()) --head;  // never half a character
  if (name[tail].isLowSurrogate()) ++tail;
  return name.left(head) + QChar(0x2026) + name.mid(tail);
}

// The folder Save as PDF proposes: the first that exists and may be written
// of the user's documents folder, the home folder, the home folder of the
// user's account and the folder of temporary files.  Without HOME, Qt takes
// the root folder for home, and the documents folder below it.
QString proposedFolder() {
  QStringList folders;
  if (!qEnvironmentVariableIsEmpty("HOME"))
    folders << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) << QDir::homePath();
  // The account entry lies in storage that the C library may reuse, so the folder is copied into
  // the list at once.
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
    folders << QFile::decodeName(account->pw_dir);
  for (const QString& folder : folders) {
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir() && info.isWritable()) return folder;
  }
  return QDir::tempPath();
}

}  // namespace

// The pages one under another on a grey ground, each drawn once at the
// current zoom and kept while it is near the view.
class PageView : public QAbstractScrollArea {
 public:
  enum class Fit { Width, Page, None };

  explicit PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
    // The bar signals only when its value changes. A new document already at the top would go
    // unreported, which is why setDocument calls onPage itself.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
      if (onPage) onPage(currentPage());
    });
  }

  std::function<void(int)> onPage;  // the page at the top of the view changed

  // Lays the document out on the paper and shows it from its first page.
  void setDocument(PrintDocument* document, const QPageLayout& layout) {
    // The document is borrowed: the dialog's shared pointer keeps it alive. Paper and printable
    // area are measured in dots at kPrintDpi, and the zoom later turns them into screen pixels.
    document_ = document;
    paper_ = QSizeF(layout.fullRectPixels(static_cast<int>(kPrintDpi)).size());
    const QRect area = layout.paintRectPixels(static_cast<int>(kPrintDpi));
    area_ = area.topLeft();
    paintArea_ = area.size();
    pages_ = document_->layOut(QSizeF(area.size()));
    // Cached pages are keyed by page number alone, so a new layout must empty the cache or old
    // pages would show under the same numbers.
    cache_.clear();
    fitZoom();
    verticalScrollBar()->setValue(0);
    if (onPage) onPage(0);
  }
  // Lays the document out again on the same paper (after it was printed on
  // other paper), at the same page.
  void relayOut() {
    // Read before the page count changes, because currentPage clamps to that count.
    const int page = currentPage();
    pages_ = document_->layOut(QSizeF(paintArea_));
    cache_.clear();
    fitZoom();
    goToPage(page);
  }
  int pages() const { return pages_; }

  void setFit(Fit fit) {
    fit_ = fit;
    fitZoom();
  }
  // Leaves the fit mode, since otherwise the next resize would replace the zoom chosen here.
  void zoomBy(double factor) {
    fit_ = Fit::None;
    setZoom(std::clamp(zoom_ * factor, kLeastZoom, kMostZoom));
  }

  // Page index from 0. With a step of 900, a scroll value of 599 still gives page 0 and 600 gives
  // page 1, so the next page counts once two thirds of a step have passed. The step includes the
  // gap and is never zero, and a document without pages gives 0.
  int currentPage() const {
    const double step = pageStep();
    return std::clamp(static_cast<int>((verticalScrollBar()->value() + step / 3) / step), 0, std::max(0, pages_ - 1));
  }
  void goToPage(int page) {
    page = std::clamp(page, 0, std::max(0, pages_ - 1));
    // Scrolling to a whole number of steps leaves the gap visible above the page.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(page * pageStep())));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    // The fit depends on the size of the viewport, and so do the scroll ranges, even at a fixed
    // zoom.
    fitZoom();
  }

  void wheelEvent(QWheelEvent* event) override {
    if (event->modifiers() & Qt::ControlModifier) {
      zoomBy(event->angleDelta().y() > 0 ? 1.15 : 1 / 1.15);
      return;
    }
    QAbstractScrollArea::wheelEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    if (!document_) return;
    QPainter p(viewport());
    const QSize page = pageSize();
    // Centres the page, but keeps at least the gap at its left when it is wider than the view,
    // then shifts it by the horizontal scroll.
    const int x = std::max(kGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const double step = pageStep();
    const int top = verticalScrollBar()->value();
    // Pages above the view are skipped: with a step of 900 and a scroll value of 2000, (2000 - 14)
    // / 900 gives page 2 as the first.
    const int first = std::max(0, static_cast<int>((top - kGap) / step));
    for (int i = first; i < pages_; ++i) {
      const int y = static_cast<int>(std::lround(kGap + i * step)) - top;
      if (y > viewport()->height()) break;
      const QRect sheet(x, y, page.width(), page.height());
      p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 90));
      // The product is taken in 64 bits because a large zoom could overflow an int. A page of 2000
      // by 2000 is just small enough to keep. The limit counts logical pixels, so a screen with a
      // ratio of 2 stores four times as many.
      if (static_cast<qint64>(page.width()) * page.height() <= kMostKeptPixels) {
        p.drawPixmap(sheet.topLeft(), pagePixmap(i));
        continue;
      }
      // A page too large to keep is drawn where it shows.
      p.save();
      // Clipping confines the drawing to the visible part of the sheet, whatever the zoom.
      p.setClipRect(sheet.intersected(viewport()->rect()));
      p.fillRect(sheet, Qt::white);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
      // The order matters: first to the sheet's corner in screen pixels, then the scale, then the
      // printable area's offset, which is in dots and must be scaled with the page.
      p.translate(sheet.topLeft());
      p.scale(zoom_, zoom_);
      p.translate(area_);
      document_->paintPage(p, i);
      p.restore();
    }
    // Keep the drawn pages near the view, forget the others.
    for (auto it = cache_.begin(); it != cache_.end();)
      it = std::abs(it.key() - first) > 3 ? cache_.erase(it) : std::next(it);
  }

 private:
  static constexpr int kGap = 14;
  // From a twentieth of the paper's size to four times its size on a screen
  // of 96 dots an inch.
  static constexpr double kLeastZoom = 0.004;
  static constexpr double kMostZoom = 4 * 96 / kPrintDpi;
  static constexpr qint64 kMostKeptPixels = 4'000'000;

  // Rounds down to whole pixels. Painting, scrolling and page numbers all build on this size, so
  // they agree on where a page starts.
  QSize pageSize() const {
    return QSize(static_cast<int>(paper_.width() * zoom_), static_cast<int>(paper_.height() * zoom_));
  }
  // Returned as a double so that dividing by it keeps the fraction.
  double pageStep() const { return pageSize().height() + kGap; }

  // Draws a page on first use and returns the kept copy afterwards. It relies on setZoom and the
  // layout methods to empty the cache when its pictures no longer fit, and on paintEvent to drop
  // pages far from the view.
  QPixmap pagePixmap(int index) {
    auto it = cache_.find(index);
    if (it != cache_.end()) return *it;
    const double ratio = devicePixelRatioF();
    // The bitmap has the screen's physical pixels. Setting the ratio on it lets the painter go on
    // in logical ones, so the same zoom applies as for direct drawing.
    QPixmap pixmap(pageSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(zoom_, zoom_);
    p.translate(area_);
    document_->paintPage(p, index);
    // The painter must end before the pixmap is copied, so that the cache and the caller can share
    // its pixels.
    p.end();
    cache_.insert(index, pixmap);
    return pixmap;
  }

  void fitZoom() {
    // Resize events may come before a document is set, and the paper's size is a divisor below.
    if (paper_.isEmpty()) return;
    // Room is left for a gap on both sides and for the scroll bar. A viewport of 900 with a bar of
    // 16 leaves 856, so paper 10000 dots wide gets a zoom of 0.0856. The floor of 50 keeps the
    // zoom positive in a tiny window.
    const double w = std::max(50, viewport()->width() - 2 * kGap - verticalScrollBar()->sizeHint().width());
    const double h = std::max(50, viewport()->height() - 2 * kGap);
    if (fit_ == Fit::Width) setZoom(w / paper_.width());
    else if (fit_ == Fit::Page) setZoom(std::min(w / paper_.width(), h / paper_.height()));
    else setZoom(zoom_);
  }

  // Each zoom change passes through here, which keeps the scroll ranges in step with the page
  // size. An unchanged zoom is still useful: it renews the ranges after a resize or a new layout
  // and keeps the cached pages.
  void setZoom(double zoom) {
    // Taken before the zoom changes, since the same scroll value means another page once the step
    // differs.
    const int page = currentPage();
    if (zoom != zoom_) cache_.clear();
    zoom_ = zoom;
    const QSize size = pageSize();
    verticalScrollBar()->setPageStep(viewport()->height());
    // Three pages with a step of 900 make 14 + 2700 = 2714 pixels, so a view 800 high scrolls to
    // 1914. The ranges come before goToPage because a scroll bar clamps its value to them.
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(kGap + pages_ * pageStep()) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, size.width() + 2 * kGap - viewport()->width()));
    goToPage(page);
    viewport()->update();
  }

  PrintDocument* document_ = nullptr;
  QSizeF paper_;   // dots
  QPointF area_;   // the printable area's corner on the paper, dots
  QSize paintArea_;  // the printable area, dots
  int pages_ = 0;
  double zoom_ = 0.08;  // screen pixels per dot
  Fit fit_ = Fit::Width;
  QHash<int, QPixmap> cache_;
};

ReportViewer::ReportViewer(const ReportView& report, QWidget* parent)
    : QDialog(parent),
      document_(report.document),
      fileName_(report.fileName),
      layout_(defaultPageLayout()),
      view_(new PageView(this)),
      page_(new QSpinBox(this)),
      pages_(new QLabel(this)) {
  // Closing deletes the dialog, so it has to be created with new and not used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(report.title);
  setSizeGripEnabled(true);

  auto* bar = new QToolBar(this);
  bar->addAction(QStringLiteral("Print"), this, &ReportViewer::print);
  bar->addAction(QStringLiteral("Save as PDF"), this, &ReportViewer::saveAsPdf);
  bar->addSeparator();
  bar->addAction(QStringLiteral("Fit Width"), this, [this] { view_->setFit(PageView::Fit::Width); });
  bar->addAction(QStringLiteral("Fit Page"), this, [this] { view_->setFit(PageView::Fit::Page); });
  bar->addAction(QStringLiteral("Zoom In"), this, [this] { view_->zoomBy(1.25); });
  bar->addAction(QStringLiteral("Zoom Out"), this, [this] { view_->zoomBy(0.8); });
  bar->addSeparator();
  // The group is exclusive, so checking one orientation unchecks the other.
  auto* orientation = new QActionGroup(this);
  for (const auto& [caption, o] : {std::pair{QStringLiteral("Portrait"), QPageLayout::Portrait},
                                   std::pair{QStringLiteral("Landscape"), QPageLayout::Landscape}}) {
    QAction* a = bar->addAction(caption, this, [this, o] { setOrientation(o); });
    a->setCheckable(true);
    a->setChecked(o == layout_.orientation());
    orientation->addAction(a);
  }
  bar->addSeparator();
  bar->addAction(QStringLiteral("First Page"), this, [this] { view_->goToPage(0); });
  bar->addAction(QStringLiteral("Previous Page"), this, [this] { view_->goToPage(view_->currentPage() - 1); });
  bar->addWidget(page_);
  bar->addWidget(pages_);
  bar->addAction(QStringLiteral("Next Page"), this, [this] { view_->goToPage(view_->currentPage() + 1); });
  bar->addAction(QStringLiteral("Last Page"), this, [this] { view_->goToPage(view_->pages() - 1); });
  // Without this, typing 12 would jump to page 1 before the 2 is typed.
  page_->setKeyboardTracking(false);
  // A page number as the program writes numbers, whatever the desktop's locale.
  page_->setLocale(QLocale::c());
  // The box counts from 1 and the view from 0. The test leaves the scroll position alone when the
  // page is already current, instead of pulling it back to the page's top.
  connect(page_, &QSpinBox::valueChanged, this, [this](int n) {
    if (n - 1 != view_->currentPage()) view_->goToPage(n - 1);
  });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(view_, 1);

  // Set before setDocument, which reports the first page through it.
  view_->onPage = [this](int page) { showPageNumber(page); };
  view_->setDocument(document_.get(), layout_);
  showPageNumber(0);
}

int ReportViewer::pageCount() const { return view_->pages(); }

void ReportViewer::showPageNumber(int page) {
  // Both setRange and setValue can change the value. Unblocked, either would scroll the view while
  // the view is reporting its own position.
  page_->blockSignals(true);
  page_->setRange(1, std::max(1, view_->pages()));
  page_->setValue(page + 1);
  page_->blockSignals(false);
  pages_->setText(QStringLiteral(" of %1 ").arg(view_->pages()));
}

// Turning the paper lays the document out anew and returns to the first page, as page numbers need
// not match between layouts. Choosing the current orientation again keeps the place.
void ReportViewer::setOrientation(QPageLayout::Orientation orientation) {
  if (orientation == layout_.orientation()) return;
  layout_.setOrientation(orientation);
  view_->setDocument(document_.get(), layout_);
}

void ReportViewer::print() {
  QPrinter printer(QPrinter::HighResolution);
  // The printer starts from the viewer's layout, but the user may choose other paper in the
  // dialog, and that choice does not come back into layout_.
  printer.setPageLayout(layout_);
  printer.setDocName(fileName_);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, view_->pages());
  if (dialog.exec() != QDialog::Accepted) return;
  // The from and to numbers count only when a page range was chosen, otherwise 0 is passed for
  // both.
  const bool range = printer.printRange() == QPrinter::PageRange;
  const bool printed = printDocument(*document_, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
  // Printing laid the document out for the printer's paper.
  view_->relayOut();
  if (!printed) showMessage(windowTitle(), QStringLiteral("The report could not be printed."), Icon::Exclamation);
}

void ReportViewer::saveAsPdf() {
  const QString proposed = QDir(proposedFolder()).filePath((fileName_.isEmpty() ? QStringLiteral("Report") : fileName_) +
                                                 QStringLiteral(".pdf"));
  QString file = Services::get().saveFileName(this, QStringLiteral("Save Report as PDF"), proposed,
                                              QStringLiteral("PDF files (*.pdf)"));
  if (file.isEmpty()) return;
  // The test ignores case: "a.PDF" stays as it is, while "a.txt" becomes "a.txt.pdf".
  if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) file += QStringLiteral(".pdf");
  // Asked before writing, because afterwards a file of that name could be the new one.
  const bool replacing = QFileInfo::exists(file);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString why;
  const bool saved = writePdf(*document_, file, layout_, &why);
  QApplication::restoreOverrideCursor();
  // The three texts are filled in by a single arg call, so a percent sign with a digit in the file
  // name is not taken for a placeholder.
  if (!saved)
    showMessage(windowTitle(),
                QStringLiteral("The report could not be saved as %1: %2.%3")
                    .arg(shortName(file), why,
                         replacing ? QStringLiteral(" The earlier file of that name was kept.") : QString()),
                Icon::Exclamation);
}

}  // namespace quarvel
