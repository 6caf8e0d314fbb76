/*
 * Turns a sheet of cells into a printable document without building its pages as text. A grid's
 * texts are first copied into a PrintedSheet, which the document then owns. layOut measures the
 * columns for a page area, fixes their edges, the fonts and the heights, and counts the rows onto
 * pages; paintPage reads those stored results and fetches just the cells of the page it draws.
 * layOut therefore has to run first, and until it has, paintPage draws nothing.
 */
#include "frame/sheet_printer.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quarvel {

namespace {

// Column widths are measured at this size. A sheet too wide for the page is printed below it,
// while a narrow one keeps it and has its columns spread instead.
constexpr double kCellPoints = 8;
constexpr double kPad = dotsOf(3);
constexpr double kRule = dotsOf(0.5);
constexpr double kGap = dotsOf(6);
// Columns are widened to fill the page, by at most this factor.
constexpr double kMostWidening = 1.6;

class SheetDocument : public PrintDocument {
 public:
  explicit SheetDocument(PrintedSheet sheet) : s_(std::move(sheet)) {}

  int layOut(QSizeF area) override {
    // A finished layout has at least one page, so 0 pages means none was made yet. The same area
    // again returns at once, without measuring the cells.
    if (area == area_ && pages_ > 0) return pages_;
    area_ = area;
    body_ = s_.frame.body(area);
    const int columns = static_cast<int>(s_.columnHeadings.size());

    // The width of each column in the cell size: its widest text and its
    // heading, with a pad at each side.  Where the sheet is too wide for the
    // page, the headings are wrapped at their blanks, and where it is still
    // too wide, the whole sheet is printed smaller.
    const QFont natural = printFont(kCellPoints);
    const QFont naturalBold = printFont(kCellPoints, true);
    const QFontMetricsF cells(natural), heads(naturalBold);
    std::vector<double> texts, whole, words;
    // The numbers' column is sized by the highest row number and has no heading, hence the zeros:
    // texts, whole and words must stay parallel, one entry per printed column.
    if (s_.rowNumbers) {
      texts.push_back(cells.horizontalAdvance(QString::number(std::max(1, s_.rows))));
      whole.push_back(0);
      words.push_back(0);
    }
    for (int c = 0; c < columns; ++c) {
      double w = 0;
      for (const QString& t : widestOf(c)) w = std::max(w, cells.horizontalAdvance(t));
      texts.push_back(w);
      whole.push_back(heads.horizontalAdvance(s_.columnHeadings[c]));
      // The narrowest a heading can wrap to is its longest word, as "Wall thickness" needs the
      // width of "thickness".
      double word = 0;
      for (const QString& part : s_.columnHeadings[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, heads.horizontalAdvance(part));
      words.push_back(word);
    }
    auto widthsWith = [&](const std::vector<double>& headings) {
      std::vector<double> out;
      for (std::size_t i = 0; i < texts.size(); ++i) out.push_back(std::max(texts[i], headings[i]) + 2 * kPad);
      return out;
    };
    auto sum = [](const std::vector<double>& v) {
      double t = 0;
      for (double x : v) t += x;
      return t;
    };
    std::vector<double> widths = widthsWith(whole);
    if (sum(widths) > body_.width()) widths = widthsWith(words);
    const double total = sum(widths);
    // Below 1 the columns shrink to fill the body exactly: 1250 wide in a body of 1000 gives 0.8,
    // and a text size of 8 * 0.8 * 0.97, about 6.2 points. Above 1 just the columns grow: 500 in
    // 1000 gives 2, cut to 1.6, so the table ends at 800. A sheet without columns has no total to
    // divide by.
    double factor = total > 0 ? body_.width() / total : 1;
    // Sizes in whole dots measure a little wider than their share.
    const double points = factor < 1 ? kCellPoints * factor * 0.97 : kCellPoints;
    factor = std::min(factor, kMostWidening);
    cellFont_ = printFont(points);
    headFont_ = printFont(points, true);
    edges_.assign(1, 0.0);
    for (double w : widths) edges_.push_back(edges_.back() + w * factor);

    const QFontMetricsF fm(cellFont_);
    ascent_ = fm.ascent();
    rowHeight_ = std::ceil(fm.height() * 1.3);
    headHeight_ = rowHeight_;
    // With row numbers printed, every sheet column moves one place right: column c lies between
    // edges_[c + numbered] and edges_[c + numbered + 1]. paintPage counts the same way.
    const int numbered = s_.rowNumbers ? 1 : 0;
    // The heading row is as high as the tallest heading wrapped into its final column width, plus
    // the slack a cell row has around its text.
    for (int c = 0; c < columns; ++c)
      headHeight_ = std::max(
          headHeight_, QFontMetricsF(headFont_)
                               .boundingRect(QRectF(0, 0, edges_[c + numbered + 1] - edges_[c + numbered] - 2 * kPad, 1e9),
                                             Qt::TextWordWrap | Qt::AlignHCenter, s_.columnHeadings[c])
                               .height() +
                           (rowHeight_ - fm.height()));
    // Advances are kept for the printable ASCII characters, 32 to 126; -1 marks the others, for
    // which advance() measures the whole text.
    for (std::size_t ch = 0; ch < advances_.size(); ++ch)
      advances_[ch] = ch >= 32 && ch < 127 ? fm.horizontalAdvance(QChar(static_cast<char16_t>(ch))) : -1;

    headingHeight_ = QFontMetricsF(printFont(10, true)).height();
    firstRowTop_ = kGap / 2 + headingHeight_ + kGap / 2 + headHeight_;
    // At least one row goes on a page, however low the body, so the division below is never by
    // zero.
    rowsPerPage_ = std::max(1, static_cast<int>((body_.height() - firstRowTop_) / rowHeight_));
    // Rounded up: 95 rows at 40 a page give (95 + 39) / 40 = 3 pages. An empty sheet still gets
    // one page, with its headings.
    pages_ = std::max(1, (s_.rows + rowsPerPage_ - 1) / rowsPerPage_);
    return pages_;
  }

  void paintPage(QPainter& p, int index) override {
    if (pages_ == 0 || index < 0 || index >= pages_) return;
    s_.frame.paint(p, area_, index, pages_);
    p.save();
    // The frame is painted in page coordinates; from here on everything is measured from the
    // body's corner, as layOut computed it.
    p.translate(body_.topLeft());
    p.setPen(Qt::black);
    p.setFont(printFont(10, true));
    p.drawText(QRectF(0, kGap / 2, body_.width(), headingHeight_), Qt::AlignLeft | Qt::AlignVCenter, s_.heading);

    // With 95 rows at 40 a page, the third page (index 2) takes rows 80 to 94, and its table ends
    // below the last of them rather than at the foot of the body.
    const int first = index * rowsPerPage_;
    const int last = std::min(s_.rows, first + rowsPerPage_);  // one past
    const double top = firstRowTop_ - headHeight_;
    const double bottom = firstRowTop_ + (last - first) * rowHeight_;
    const double right = edges_.back();
    const int numbered = s_.rowNumbers ? 1 : 0;

    // Shading of the headings, then the texts, then the rules over them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(0, top, right, headHeight_));
    if (numbered) p.drawRect(QRectF(0, firstRowTop_, edges_[1], bottom - firstRowTop_));
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.setFont(headFont_);
    for (int c = 0; c < static_cast<int>(s_.columnHeadings.size()); ++c)
      p.drawText(QRectF(edges_[c + numbered] + kPad, top, edges_[c + numbered + 1] - edges_[c + numbered] - 2 * kPad,
                        headHeight_),
                 Qt::AlignCenter | Qt::TextWordWrap, s_.columnHeadings[c]);
    p.setFont(cellFont_);
    const QFontMetricsF fm(cellFont_);
    // Text drawn at a point stands on its baseline, so the offset is half the row's slack plus the
    // font's ascent, which centres the text in the row.
    const double lift = (rowHeight_ - fm.height()) / 2 + ascent_;
    for (int r = first; r < last; ++r) {
      const double baseline = firstRowTop_ + (r - first) * rowHeight_ + lift;
      if (numbered) {
        // Numbers run on through the sheet and do not restart on each page.
        const QString n = QString::number(r + 1);
        p.drawText(QPointF(edges_[1] - kPad - advance(n, fm), baseline), n);
      }
      for (int c = 0; c < static_cast<int>(s_.columnHeadings.size()); ++c) {
        const QString t = s_.cell(r, c);
        // Cells are aligned right by their own width and are not clipped, so a text wider than its
        // column would run over the edge at its left.
        if (!t.isEmpty()) p.drawText(QPointF(edges_[c + numbered + 1] - kPad - advance(t, fm), baseline), t);
      }
    }
    p.setPen(QPen(Qt::black, kRule));
    p.drawLine(QPointF(0, top), QPointF(right, top));
    // One rule more than there are rows: the first parts the headings from the rows and the last
    // closes the table.
    for (int r = 0; r <= last - first; ++r)
      p.drawLine(QPointF(0, firstRowTop_ + r * rowHeight_), QPointF(right, firstRowTop_ + r * rowHeight_));
    for (double x : edges_) p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.restore();
  }

  // Works from the sheet alone, so no layout is needed. It asks for every cell and leaves out the
  // row numbers.
  QStringList lines() const override {
    QStringList out{s_.heading, s_.columnHeadings.join(QStringLiteral(" | "))};
    QStringList cells;
    for (int r = 0; r < s_.rows; ++r) {
      cells.clear();
      for (int c = 0; c < static_cast<int>(s_.columnHeadings.size()); ++c) cells << s_.cell(r, c);
      out << cells.join(QStringLiteral(" | "));
    }
    if (!s_.frame.pageNumber.isEmpty()) out << s_.frame.pageNumber.arg(1);
    return out;
  }

 private:
  // Without widest, layOut fetches and measures every cell, 80,000 of them for 10,000 rows of 8
  // columns. A widest that misses the longest text leaves the column too narrow for it.
  QStringList widestOf(int column) const {
    if (s_.widest) return s_.widest(column);
    QStringList all;
    for (int r = 0; r < s_.rows; ++r) all << s_.cell(r, column);
    return all;
  }

  // The width of a cell's text: summed from the characters' advances where
  // they are all plain ASCII (numbers), measured otherwise.
  double advance(const QString& text, const QFontMetricsF& fm) const {
    // One character outside the stored range sends the whole text to the font metrics, and the
    // partial sum is dropped.
    double w = 0;
    for (QChar ch : text) {
      const char16_t u = ch.unicode();
      if (u >= advances_.size() || advances_[u] < 0) return fm.horizontalAdvance(text);
      w += advances_[u];
    }
    return w;
  }

  PrintedSheet s_;
  QSizeF area_;
  QRectF body_;  // the page's contents, inside its frame
  int pages_ = 0;
  QFont cellFont_, headFont_;
  std::vector<double> edges_;  // the columns' left edges and the right edge of the last
  std::array<double, 128> advances_{};
  double ascent_ = 0, rowHeight_ = 0, headHeight_ = 0, headingHeight_ = 0;
  double firstRowTop_ = 0;  // from the top of the body
  int rowsPerPage_ = 1;
};

}  // namespace

std::shared_ptr<PrintDocument> sheetDocument(PrintedSheet sheet) {
  return std::make_shared<SheetDocument>(std::move(sheet));
}

PrintedSheet sheetOfGrid(const QTableWidget* grid) {
  PrintedSheet s;
  // The texts are copied: the preview outlives a window that is closed.
  auto texts = std::make_shared<std::vector<QStringList>>();
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QTableWidgetItem* h = grid->horizontalHeaderItem(c);
    // A column without a header item gets an empty heading, so that headings and columns keep the
    // same count.
    s.columnHeadings << (h ? h->text() : QString());
  }
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < grid->columnCount(); ++c) row << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    texts->push_back(row);
  }
  s.rows = grid->rowCount();
  // The function shares ownership of the copied texts, so copies of the sheet use one table. A
  // column out of range gives an empty text; the row is not checked and must be below rows.
  s.cell = [texts](int row, int column) { return (*texts)[static_cast<std::size_t>(row)].value(column); };
  return s;
}

void printSheet(PrintedSheet sheet, const QString& previewCaption, const QString& fileName) {
  showDocument(sheetDocument(std::move(sheet)), previewCaption, fileName);
}

}  // namespace quarvel
