#pragma once
// What every printed page of the program shares, and printing a document on
// paper or into a PDF file.  Reports, sheets and charts are documents that
// lay themselves out page by page (common/print_document.hpp); each page
// stands in the same page frame: the title block of the window's project at
// its top, the footer row (prepared by, approved by, revision) at its foot
// and the page number.  Sizes are in dots of 1/1200 inch.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/print_document.hpp"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace quarvel {

// Dots of a length in points, and a font of printed pages `points` high.
constexpr double dotsOf(double points) { return points * kPrintDpi / 72.0; }
QFont printFont(double points, bool bold = false, bool italic = false);

// The box at the top of every page: "Project" over the project name in its
// upper row, "Location" and "Date" over theirs in its lower row, and the
// logo at its right end over both rows.
struct TitleBlock {
  QString projectName;
  QString location;
  QString date;
  QImage logo;

  static double height();
  // Paints the block across `width` from the painter's origin.
  void paint(QPainter& painter, double width) const;
};

// A title block with the report logo (an unreadable logo leaves its place
// empty).
TitleBlock titleBlock(const QString& projectName, const QString& location, const QString& date);
// The title block of the calculation window that holds `widget`: its
// project, location and date boxes; empty outside a calculation window.
TitleBlock titleBlockOf(const QWidget* widget);

// The user's name as a printed page names the preparer.
QString preparerName();

// The frame of every printed page: a box round the page with the title
// block at its top, the footer row under it (the preparer's label and the
// user's name, "Approved By" with nothing beside it, the revision), and the
// page number at the foot of the box.
struct PageFrame {
  TitleBlock titleBlock;
  QString preparedByLabel = QStringLiteral("Prepared By");
  QString revisionLabel = QStringLiteral("Revision: 10.0.0");
  // The page number with %1 for the number ("Page %1"), on every page; by
  // default "Page n of N" on a document of more than one page.
  QString pageNumber = {};

  // The room for the page's contents: inside the box, under the title block
  // and above the page number.
  QRectF body(QSizeF area) const;
  // Paints the frame of page `index` (from 0) of `count` on an area of `area`.
  void paint(QPainter& painter, QSizeF area, int index, int count) const;
  // The frame's texts as a document's lines read them: "Project = name",
  // "Location = ...", "Date = ..." before the contents, and
  // "Prepared By = First Last", "Approved By = ", the revision after them.
  QStringList headLines() const;
  QStringList footLines() const;
};

// The page frame of the calculation window that holds `widget`: its title
// block, and the footer of its reports (their preparer's label and
// revision).  Outside a calculation window, an empty title block over the
// common footer.
PageFrame pageFrameOf(const QWidget* widget);

// Draws `text` in `rect` with `flags`, in a smaller size of the painter's
// font where it is too wide (down to two thirds), elided beyond that.
void drawFitted(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// The paper of the preview and of saved PDF files: Letter, portrait, with
// margins of half an inch.
QPageLayout defaultPageLayout();

// Paints the pages `first` to `last` (counted from 1; 0 and 0 for all) of a
// document laid out for the device's printable area.  False when the device
// cannot be painted on (a file that cannot be written).
bool printDocument(PrintDocument& document, QPagedPaintDevice& device, int first = 0, int last = 0);
// Writes a document into a PDF file on pages of `layout`.  False when the
// file could not take every byte; the file is then as it was before (absent,
// or an earlier file of that name unchanged), and `why` says why in words
// that follow "could not be saved as <file>: ": "the disk is full", "the
// folder cannot be written", "the file is read-only", with the system's
// own words in parentheses where it gave them.
bool writePdf(PrintDocument& document, const QString& file, const QPageLayout& layout = defaultPageLayout(),
              QString* why = nullptr);

// The name proposed for a PDF copy of a report: the project name and the
// window's caption (without its revision), joined by " - ", with the
// characters that file names cannot hold and the controls of the writing
// direction replaced by "_", and cut short (between
// two characters) so that with ".pdf" after it the file system takes it:
// kMostProposedNameBytes of UTF-8 at most.
inline constexpr qsizetype kMostProposedNameBytes = 255 - 4;
QString proposedFileName(const QString& projectName, const QString& windowCaption);

// Shows a document in the report viewer under `previewCaption`; `fileName`
// is the name proposed for a PDF copy.
void showDocument(std::shared_ptr<PrintDocument> document, const QString& previewCaption, const QString& fileName);

}  // namespace quarvel
