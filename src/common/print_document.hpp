#pragma once
// A document printed page by page: a report form, a sheet of results, a
// chart.  The report viewer lays it out for its paper and paints only the
// pages it shows; printing and saving as PDF paint every page.  Page
// coordinates are dots of 1/1200 inch from the top-left corner of the
// printable area, so that a layout is the same on the screen, on paper and
// in a PDF file.

#include <QSizeF>
#include <QStringList>

class QPainter;

namespace quarvel {

// Dots of the page coordinates per inch.
inline constexpr double kPrintDpi = 1200.0;

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;
  // Lays the document out on pages whose printable area is `area` (dots)
  // and returns the number of pages, at least 1.
  virtual int layOut(QSizeF area) = 0;
  // Paints page `index` (from 0) of the last layout.
  virtual void paintPage(QPainter& painter, int index) = 0;
  // The document's text as lines, as tests and the driver read it: a
  // label/field pair as "label = field", a table row as "cell | cell | ...".
  virtual QStringList lines() const = 0;
};

}  // namespace quarvel
