#include "frame/report_builder.hpp"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "frame/page_printer.hpp"
#include "frame/verdict.hpp"

namespace quarvel {

namespace {

// The window's caption, from the preview's caption "Rezizuzi Quarvel - ...".
QString windowCaptionOf(const QString& previewCaption) {
  const QString prefix = kAppTitle + QStringLiteral(" - ");
  return previewCaption.startsWith(prefix) ? previewCaption.mid(prefix.size()) : previewCaption;
}

constexpr double kRule = dotsOf(0.75);
constexpr double kPad = dotsOf(4);
constexpr double kCellPad = dotsOf(3);

// The page frame of a report: its project block and its footer.
PageFrame pageFrameOf(const ReportContent& c) {
  return PageFrame{titleBlock(c.projectName, c.location, c.date), c.preparedByLabel, c.revisionLabel};
}

// A piece of the form's body that is never split across pages: a title, a
// heading, a pair, a table row, a line of a paragraph.
struct Row {
  double height = 0;
  double spaceBefore = 0;     // dropped at the top of a page
  bool keepWithNext = false;  // a heading stands on the page of what follows it
  std::function<void(QPainter&)> paint;  // from the row's top-left corner
};

double wrappedHeight(const QFont& font, double width, const QString& text) {
  return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

// The font of a field or cell: a failing verdict in the bold of `font`.
QFont fontFor(const QFont& font, const QString& text) {
  QFont f = font;
  if (isFailingVerdict(text)) f.setBold(true);
  return f;
}

// A field or cell in `font`; a failing verdict in bold red.
void drawVerdictAware(QPainter& p, const QFont& font, const QRectF& rect, int flags, const QString& text) {
  p.setFont(fontFor(font, text));
  if (!isFailingVerdict(text)) {
    p.drawText(rect, flags, text);
    return;
  }
  p.save();
  p.setPen(failingVerdictColour());
  p.drawText(rect, flags, text);
  p.restore();
}

// The lines of a paragraph broken to a width: at word boundaries, a word
// wider than the line where the line ends.
QStringList brokenLines(const QFont& font, double width, const QString& text) {
  QStringList out;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(wrapModeFor(paragraph));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      out << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (paragraph.isEmpty()) out << QString();
  }
  return out;
}

class FormDocument : public PrintDocument {
 public:
  explicit FormDocument(ReportContent c)
      : c_(std::move(c)), frame_(pageFrameOf(c_)) {}

  int layOut(QSizeF area) override {
    if (area == area_ && !placed_.empty()) return static_cast<int>(placed_.size()) + pictureBit();
    area_ = area;
    const QRectF body = frame_.body(area);
    buildRows(body.width(), body.height());
    // What each row needs on its page: itself with the rows it keeps with, up
    // to the first that does not.
    std::vector<double> needs(rows_.size());
    for (std::size_t i = rows_.size(); i-- > 0;) {
      needs[i] = rows_[i].spaceBefore + rows_[i].height;
      if (rows_[i].keepWithNext && i + 1 < rows_.size()) needs[i] += needs[i + 1];
    }
    placed_.assign(1, {});
    double y = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const Row& r = rows_[i];
      const bool fits = y + std::min(needs[i], body.height()) <= body.height();
      if (!fits && !placed_.back().empty()) {
        placed_.emplace_back();
        y = 0;
      }
      if (!placed_.back().empty()) y += r.spaceBefore;
      placed_.back().push_back({i, y});
      y += r.height;
    }
    // The notes and the reference line stand at the foot of the last page,
    // as the form has them, where they all fall on it (notes that flow over
    // pages begin on an earlier one).
    auto& last = placed_.back();
    const auto foot = std::find_if(last.begin(), last.end(), [this](const auto& row) { return row.first == footFrom_; });
    if (foot != last.end() && y < body.height())
      for (auto it = foot; it != last.end(); ++it) it->second += body.height() - y;
    return static_cast<int>(placed_.size()) + pictureBit();
  }

  void paintPage(QPainter& p, int index) override {
    const int count = static_cast<int>(placed_.size()) + pictureBit();
    if (index < 0 || index >= count) return;
    frame_.paint(p, area_, index, count);
    const QRectF body = frame_.body(area_);
    p.save();
    p.setPen(Qt::black);
    if (index < static_cast<int>(placed_.size())) {
      for (const auto& [row, y] : placed_[static_cast<std::size_t>(index)]) {
        p.save();
        p.translate(body.left(), body.top() + y);
        rows_[row].paint(p);
        p.restore();
      }
    } else {
      paintPicture(p, body);
    }
    p.restore();
  }

  QStringList lines() const override { return reportLines(c_); }

 private:
  int pictureBit() const { return c_.picture.isNull() ? 0 : 1; }

  void add(double height, double spaceBefore, bool keep, std::function<void(QPainter&)> paint) {
    rows_.push_back(Row{height, spaceBefore, keep, std::move(paint)});
  }

  // A paragraph, one row a line; `keep` keeps each line with the next row.
  void addParagraph(const QFont& font, double width, const QString& text, double spaceBefore, bool keep) {
    const double h = QFontMetricsF(font).height();
    bool first = true;
    const QStringList lines = brokenLines(font, width, text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString line = lines[i];
      add(h, first ? spaceBefore : 0, keep || i + 1 < lines.size(), [font, width, h, line](QPainter& p) {
        p.setFont(font);
        p.drawText(QRectF(0, 0, width, h), Qt::AlignLeft | Qt::AlignVCenter, line);
      });
      first = false;
    }
  }

  void buildRows(double width, double pageHeight) {
    rows_.clear();
    const QFont title = printFont(14, true);
    const QFont plain = printFont(10);
    const QFont bold = printFont(10, true);
    QFont heading = bold;
    heading.setUnderline(true);
    const double lineHeight = QFontMetricsF(plain).height();

    const QString t = c_.title;
    const double titleHeight = wrappedHeight(title, width, t);
    add(titleHeight, 0, true, [title, width, titleHeight, t](QPainter& p) {
      p.setFont(title);
      p.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t);
    });

    const double fieldX = width * 0.62;
    const double fieldWidth = width - fieldX;
    for (const ReportBlock& b : c_.blocks) {
      if (!b.heading.isEmpty()) {
        const QString h = b.heading;
        const double hh = wrappedHeight(heading, width, h);
        add(hh + dotsOf(3), dotsOf(10), true, [heading, width, hh, h](QPainter& p) {
          p.setFont(heading);
          p.drawText(QRectF(0, 0, width, hh), Qt::AlignLeft | Qt::TextWordWrap, h);
        });
      }
      for (const ReportPair& pair : b.pairs) addPair(pair, width, fieldX, fieldWidth, plain, bold, lineHeight);
      addTable(b.table, width, plain);
    }
    // The notes and the reference line stand together where they fit on a
    // page.  Longer notes flow on over the pages like any long text: only
    // their first line, with "Notes:", stays with the line under it.
    footFrom_ = rows_.size();
    addParagraph(plain, width, QStringLiteral("Notes: ") + c_.notes, dotsOf(14), true);
    const std::size_t referenceFrom = rows_.size();
    QFont italic = plain;
    italic.setItalic(true);
    addParagraph(italic, width, c_.reference, dotsOf(8), false);
    double block = -rows_[footFrom_].spaceBefore;  // dropped at the top of a page
    for (std::size_t i = footFrom_; i < rows_.size(); ++i) block += rows_[i].spaceBefore + rows_[i].height;
    if (block > pageHeight)
      for (std::size_t i = footFrom_ + 1; i < referenceFrom; ++i) rows_[i].keepWithNext = false;
  }

  void addPair(const ReportPair& pair, double width, double fieldX, double fieldWidth, const QFont& plain,
               const QFont& bold, double lineHeight) {
    const double gap = dotsOf(2);
    if (pair.kind != ReportRow::Pair) {
      // A row of one text across the label and the field column: a label
      // alone in the labels' print; a heading in bold, a little apart from
      // the rows above and on the page of the row under it; a note in
      // italics, set apart from the pairs.
      QFont font = pair.kind == ReportRow::Heading ? bold : plain;
      font.setItalic(pair.kind == ReportRow::Note);
      const double spaceBefore = pair.kind == ReportRow::Label ? 0 : dotsOf(5);
      const QString l = pair.label;
      const double h = wrappedHeight(font, width, l);
      add(h + gap, spaceBefore, pair.kind == ReportRow::Heading, [font, width, h, l](QPainter& p) {
        p.setFont(font);
        p.drawText(QRectF(0, 0, width, h), Qt::AlignLeft | Qt::TextWordWrap, l);
      });
      return;
    }
    const QString label = pair.label, field = pair.field, note = pair.note;
    const double labelWidth = fieldX - dotsOf(8);
    const double labelHeight = wrappedHeight(plain, labelWidth, label);
    double fieldHeight = field.isEmpty() ? lineHeight : wrappedHeight(fontFor(plain, field), fieldWidth, field);
    // The note beside the field where both fit on its line, else under it.
    const double fieldAdvance = QFontMetricsF(fontFor(plain, field)).horizontalAdvance(field);
    const double noteAdvance = QFontMetricsF(bold).horizontalAdvance(note);
    const bool noteBeside = note.isEmpty() || fieldAdvance + dotsOf(8) + noteAdvance <= fieldWidth;
    const double noteY = noteBeside ? 0 : fieldHeight;
    if (!note.isEmpty() && !noteBeside) fieldHeight += wrappedHeight(bold, fieldWidth, note);
    const double h = std::max({labelHeight, fieldHeight, lineHeight});
    add(h + gap, 0, false, [=](QPainter& p) {
      p.setFont(plain);
      p.drawText(QRectF(0, 0, labelWidth, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
      drawVerdictAware(p, plain, QRectF(fieldX, 0, fieldWidth, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       field);
      if (note.isEmpty()) return;
      const double x = noteBeside ? fieldX + fieldAdvance + dotsOf(8) : fieldX;
      drawVerdictAware(p, bold, QRectF(x, noteY, fieldX + fieldWidth - x, h - noteY),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
    });
  }

  // A ruled table across the body, its columns as wide as their texts
  // (stretched to the body's width, or narrowed with wrapping).
  void addTable(const QList<QStringList>& table, double width, const QFont& font) {
    if (table.isEmpty()) return;
    qsizetype columns = 0;
    for (const QStringList& row : table) columns = std::max(columns, row.size());
    if (columns == 0) return;
    const QFontMetricsF fm(font);
    std::vector<double> natural(static_cast<std::size_t>(columns), 2 * kCellPad);
    for (const QStringList& row : table)
      for (qsizetype c = 0; c < row.size(); ++c)
        natural[static_cast<std::size_t>(c)] =
            std::max(natural[static_cast<std::size_t>(c)],
                     QFontMetricsF(fontFor(font, row[c])).horizontalAdvance(row[c]) + 2 * kCellPad);
    double total = 0;
    for (double w : natural) total += w;
    auto edges = std::make_shared<std::vector<double>>(1, 0.0);
    for (double w : natural) edges->push_back(edges->back() + w * width / total);
    bool first = true;
    for (const QStringList& row : table) {
      double h = fm.height();
      for (qsizetype c = 0; c < row.size(); ++c)
        h = std::max(h, wrappedHeight(fontFor(font, row[c]), (*edges)[static_cast<std::size_t>(c + 1)] - (*edges)[static_cast<std::size_t>(c)] -
                                                2 * kCellPad, row[c]));
      h += 2 * kCellPad;
      add(h, first ? dotsOf(4) : 0, false, [font, edges, row, h, columns](QPainter& p) {
        p.setFont(font);
        p.setPen(QPen(Qt::black, kRule / 1.5));
        for (qsizetype c = 0; c < columns; ++c) {
          const double x0 = (*edges)[static_cast<std::size_t>(c)], x1 = (*edges)[static_cast<std::size_t>(c + 1)];
          p.drawRect(QRectF(x0, 0, x1 - x0, h));
          drawVerdictAware(p, font, QRectF(x0 + kCellPad, kCellPad, x1 - x0 - 2 * kCellPad, h - 2 * kCellPad),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.value(c));
        }
      });
      first = false;
    }
  }

  void paintPicture(QPainter& p, const QRectF& body) const {
    const QFont bold = printFont(10, true);
    const double h = wrappedHeight(bold, body.width(), c_.pictureTitle);
    p.setFont(bold);
    p.drawText(QRectF(body.left(), body.top(), body.width(), h), Qt::AlignHCenter | Qt::TextWordWrap, c_.pictureTitle);
    const QRectF room(body.left(), body.top() + h + kPad, body.width(), body.height() - h - kPad);
    const QSizeF size = QSizeF(c_.picture.size()).scaled(room.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(), size.height()),
                c_.picture);
  }

  ReportContent c_;
  PageFrame frame_;
  QSizeF area_;
  std::vector<Row> rows_;
  std::size_t footFrom_ = 0;  // the first row of the notes
  // Each page's rows with their tops in the body.
  std::vector<std::vector<std::pair<std::size_t, double>>> placed_;
};

}  // namespace

QStringList reportLines(const ReportContent& c) {
  const PageFrame frame = pageFrameOf(c);
  QStringList lines = frame.headLines();
  lines << c.title;
  for (const ReportBlock& b : c.blocks) {
    if (!b.heading.isEmpty()) lines << b.heading;
    for (const ReportPair& p : b.pairs)
      lines << (p.kind != ReportRow::Pair ? p.label
                : p.note.isEmpty()          ? p.label + QStringLiteral(" = ") + p.field
                                            : p.label + QStringLiteral(" = ") + p.field + QLatin1Char(' ') + p.note);
    for (const QStringList& row : b.table) lines << row.join(QStringLiteral(" | "));
  }
  lines << QStringLiteral("Notes: ") + c.notes << c.reference << frame.footLines();
  if (!c.picture.isNull()) lines << c.pictureTitle;
  return lines;
}

std::shared_ptr<PrintDocument> reportDocument(const ReportContent& content) {
  return std::make_shared<FormDocument>(content);
}

void showReport(const ReportContent& content) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::shared_ptr<PrintDocument> document = reportDocument(content);
  const QString fileName = proposedFileName(content.projectName, windowCaptionOf(content.previewCaption));
  QApplication::restoreOverrideCursor();
  showDocument(std::move(document), content.previewCaption, fileName);
}

}  // namespace quarvel
