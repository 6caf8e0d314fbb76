#pragma once
// Printing a sheet (a grid of result texts) page by page: every page stands
// in the page frame of its window (title block, footer row, page number) and
// carries the sheet's heading, the column headings and as many rows as fit,
// with grid lines and the rows' numbers at the left where the sheet prints
// them.  Nothing is laid out as text: the rows are counted onto pages and a
// page's cells are drawn when the page is painted, so that a sheet of 10,000
// rows previews at once.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/print_document.hpp"
#include "frame/page_printer.hpp"

class QTableWidget;

namespace quarvel {

struct PrintedSheet {
  QString heading;              // over the rows of every page
  QStringList columnHeadings;   // one per column
  int rows = 0;
  std::function<QString(int row, int column)> cell;  // counted from 0
  // The texts of a column that are widest, to size it; by default every
  // cell of the column is measured.
  std::function<QStringList(int column)> widest = {};
  bool rowNumbers = false;      // the rows' numbers, from 1, before the first column
  PageFrame frame = {};
};

// The sheet as a document.  Its lines: the heading, the column headings and
// each row, cells joined by " | ", then the page number of the first page
// where the sheet numbers its pages in a text of its own.
std::shared_ptr<PrintDocument> sheetDocument(PrintedSheet sheet);

// A grid as its window shows it: its column headings and every cell's text.
PrintedSheet sheetOfGrid(const QTableWidget* grid);

// Shows the sheet in the report viewer.
void printSheet(PrintedSheet sheet, const QString& previewCaption, const QString& fileName);

}  // namespace quarvel
