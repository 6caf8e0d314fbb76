#include "frame/property_chart.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLayout>
#include <QGraphicsScene>
#include <QHash>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "common/text_width.hpp"
#include "frame/chart_axis_math.hpp"
#include "frame/page_printer.hpp"

namespace quarvel {

namespace {

const char* const kDownward = "quarvelDownward";
const char* const kNoLegend = "quarvelNoLegend";
// The values an axis was fitted to, and the most steps between its labels
// that a low view leaves room for.
const char* const kSpan = "quarvelSpan";
const char* const kMostSteps = "quarvelMostSteps";
// The whole title of an axis and the lines a low view shows it on.
const char* const kWholeAxisTitle = "quarvelWholeAxisTitle";
const char* const kShownAxisTitle = "quarvelShownAxisTitle";

// The chart's own frame inside its margins, and the gaps between its parts.
constexpr int kFrame = 2 * 12;
constexpr int kGap = 8;
// The legend's margins around a marker's square and name, and between them.
constexpr int kMarkerMargins = 10;
// What a chart draws around the texts and the plot from top to bottom, as
// its layout spaces them: a text's own margins, the frame inside the margins
// besides the layout's insets (see endRoomAt), the gaps around a horizontal
// axis's labels, the legend's frame in its row, and its frame and each
// name's pitch in a column.
constexpr int kTextBox = 6;
constexpr int kFrameHigh = 2;
constexpr int kAxisGaps = 7;
constexpr int kLegendRow = 24;
constexpr int kLegendColumn = 29;
constexpr int kLegendPitch = 12;
// The most of its width a chart gives a legend beside its plot.
constexpr double kMostLegendShare = 0.4;
// The most steps of an axis's scale as designed.
constexpr int kDesignSteps = 7;

int textHeight(const QFont& font) { return QFontMetrics(font).height(); }

// The title broken at its blanks into the fewest lines no wider than `room`.
QStringList titleLines(const QFont& font, const QString& title, int room) {
  QStringList lines;
  for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && textWidth(font, lines.last() + QLatin1Char(' ') + word) <= room)
      lines.last() += QLatin1Char(' ') + word;
    else
      lines << word;
  }
  return lines;
}

// A measure of a text in a font worked out once and remembered: the views
// ask for the same titles' measures at each of their layouts.
template <typename Measure>
int remembered(QHash<QString, int>& known, const QFont& font, const QString& text, Measure measure) {
  const QString key = font.key() + QLatin1Char('\n') + text;
  if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
  const int value = measure();
  known.insert(key, value);
  return value;
}

// The least width that holds the title on two lines.
int twoLineWidth(const QFont& font, const QString& title) {
  static QHash<QString, int> known;
  return remembered(known, font, title, [&] {
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int least = textWidth(font, title);
    for (qsizetype k = 1; k < words.size(); ++k)
      least = std::min(least, std::max(textWidth(font, words.mid(0, k).join(QLatin1Char(' '))),
                                       textWidth(font, words.mid(k).join(QLatin1Char(' ')))));
    return least;
  });
}

// How the legend stands: in a row under the title, as designed, or in a
// column right of the plot, where a narrow view has no room for the row.
enum class Legend { Row, Beside };

// The room a view leaves under the title's last line where no legend row
// stands between the title and the plot (the legend beside the plot, or
// none): the topmost label of an upright scale stands half its height above
// the plot, and a clear gap parts it from the title.
int titleGap(const QChart* c, Legend legendAt) {
  if (wholeTitle(c).isEmpty()) return 0;
  if (legendAt == Legend::Row && c->legend()->isVisible() && !c->series().isEmpty()) return 0;
  int label = 0;
  for (const QAbstractAxis* a : c->axes(Qt::Vertical))
    if (a->isVisible() && a->labelsVisible()) label = std::max(label, textHeight(a->labelsFont()) + kTextBox);
  return label == 0 ? 0 : (label + 1) / 2 + kGap / 4;
}

// The margins left and right of a chart as designed, kept on the chart while
// a narrow view draws it with narrower ones; the least a view narrows them to.
const char* const kDesignSideMargin = "quarvelDesignSideMargin";
constexpr int kLeastSideMargin = kGap;
// The least a low view narrows the margins above and below to.
constexpr int kLeastEndMargin = kGap / 2;

int designSideMargin(const QChart* c) {
  const QVariant design = c->property(kDesignSideMargin);
  return design.isValid() ? design.toInt() : c->margins().left();
}

// Likewise the margins above and below, which a low view narrows.
const char* const kDesignEndMargin = "quarvelDesignEndMargin";

int designEndMargin(const QChart* c) {
  const QVariant design = c->property(kDesignEndMargin);
  return design.isValid() ? design.toInt() : c->margins().top();
}

// Inside its margins a chart's layout insets its background above and
// below; a low view narrows the insets once the margins are at their least.
const char* const kDesignInset = "quarvelDesignInset";
constexpr int kLeastInset = 1;

int insetOf(const QChart* c) {
  qreal left = 0, top = 0, right = 0, bottom = 0;
  if (const QGraphicsLayout* l = c->layout()) l->getContentsMargins(&left, &top, &right, &bottom);
  return qRound(top);
}

int designInset(const QChart* c) {
  const QVariant design = c->property(kDesignInset);
  return design.isValid() ? design.toInt() : insetOf(c);
}

// The least room a low view leaves above and below the chart's texts and
// plot: its least margin and its least inset.
constexpr int kLeastEndRoom = kLeastEndMargin + kLeastInset;

// The most lines a low view breaks an upright axis title into.
constexpr int kMostAxisTitleLines = 3;

// The height a tick label takes on an upright axis, its text's margins
// included: labels closer than this hide one another.
int labelPitch(const QAbstractAxis* a) { return textHeight(a->labelsFont()) + kGap; }

// The least room that holds the axis title on kMostAxisTitleLines lines.
int leastTitleRoom(const QAbstractAxis* a) {
  static QHash<QString, int> known;
  const QString title = wholeAxisTitle(a);
  const QFont font = a->titleFont();
  return remembered(known, font, title, [&] {
    int room = textWidth(font, title) / kMostAxisTitleLines;
    while (titleLines(font, title, room).size() > kMostAxisTitleLines) room += kGap / 2;
    return room;
  });
}

// The lowest plot that shows two steps of each upright axis's scale and its
// title on kMostAxisTitleLines lines.
int leastPlotHeight(const QChart* c) {
  int least = 0;
  for (const QAbstractAxis* a : c->axes(Qt::Vertical)) {
    if (!a->isVisible()) continue;
    if (a->labelsVisible()) least = std::max(least, 2 * labelPitch(a) + 1);
    if (a->isTitleVisible() && !wholeAxisTitle(a).isEmpty()) {
      const int room = leastTitleRoom(a);
      const auto lines = titleLines(a->titleFont(), wholeAxisTitle(a), room).size();
      // The axis shows its title only where the plot is as high as its
      // longest line and higher than its lines stand side by side.
      least = std::max({least, room + 2, static_cast<int>(lines) * (textHeight(a->titleFont()) + kTextBox) + 3 * kGap});
    }
  }
  return least;
}

// A plot height no view reaches: an upright axis's title on one line.
constexpr int kUnbounded = 1 << 16;

// The lines an upright axis's title takes beside a plot `plot` high, as the
// view breaks it (wrapAxisTitle).
int uprightTitleLines(const QAbstractAxis* a, int plot) {
  const QString whole = wholeAxisTitle(a);
  if (whole.isEmpty() || textWidth(a->titleFont(), whole) <= plot - 2) return 1;
  return static_cast<int>(titleLines(a->titleFont(), whole, std::max(plot - 2, leastTitleRoom(a))).size());
}

// The room a chart needs around its plot area for its titles, tick labels
// and legend, and the least plot area that shows the axis titles whole
// (a chart elides a title longer than its axis); `wrapped`: with its main
// title and its horizontal axes' titles on two lines; `plot`: the height of
// the plot, beside which an upright axis's title takes its lines.
struct Room {
  int top = 0, bottom = 0, left = 0, right = 0;  // around the plot
  int plotWidth = 0, plotHeight = 0;              // the least plot
  int wide = 0;                                   // the title's and the legend row's width
};

Room roomOf(const QChart* c, bool wrapped, Legend legendAt, int plot = kUnbounded) {
  Room r;
  auto& [top, bottom, left, right, plotWidth, plotHeight, wide] = r;
  if (const QString title = wholeTitle(c); !title.isEmpty()) {
    top += textHeight(c->titleFont()) + kGap;
    wide = std::max(wide, (wrapped ? twoLineWidth(c->titleFont(), title) : textWidth(c->titleFont(), title)) + kGap);
  }
  const QLegend* legend = c->legend();
  if (legend->isVisible()) {
    // A marker shows only once the chart is laid out: the series tell
    // which of them the legend holds.  Each takes its name's width, its
    // square (about as wide as the name is high) and the few pixels around
    // them, as the legend lays its row out.  A column is as wide as its
    // widest marker, the hidden ones' (the guide lines') included: the
    // legend lays it out so.
    int row = 0, column = 0, markers = 0;
    for (const QAbstractSeries* s : c->series()) {
      if (!s->isVisible() || s->name().isEmpty()) continue;
      const int marker = textWidth(legend->font(), s->name()) + textHeight(legend->font()) + kMarkerMargins;
      column = std::max(column, marker);
      if (s->property(kNoLegend).toBool()) continue;
      row += marker;
      ++markers;
    }
    // The legend takes its row (or column) as soon as the chart has a series.
    if (!c->series().isEmpty()) {
      const int h = textHeight(legend->font()) + 2 * kGap;
      if (legendAt == Legend::Beside) {
        right += column + kGap;
        // A chart too narrow for the column's share cuts the names.
        wide = std::max(wide, static_cast<int>(std::ceil(column / kMostLegendShare)));
        plotHeight = std::max(plotHeight, markers * h);
      } else {
        top += h;
        wide = std::max(wide, row);
      }
    }
  }
  for (const QAbstractAxis* a : c->axes()) {
    if (!a->isVisible()) continue;
    const bool horizontal = a->orientation() == Qt::Horizontal;
    int labels = 0;
    if (a->labelsVisible()) {
      labels = textHeight(a->labelsFont());
      if (!horizontal)
        if (const auto* cat = qobject_cast<const QCategoryAxis*>(a))
          for (const QString& l : const_cast<QCategoryAxis*>(cat)->categoriesLabels()) labels = std::max(labels, textWidth(a->labelsFont(), l));
      labels += kGap;
    }
    int title = 0;
    if (const QString whole = wholeAxisTitle(a); a->isTitleVisible() && !whole.isEmpty()) {
      title = textHeight(a->titleFont()) + kGap;
      if (!horizontal) title += (uprightTitleLines(a, plot) - 1) * QFontMetrics(a->titleFont()).lineSpacing();
      // A narrow view breaks a horizontal axis's title onto two lines.
      const int along = horizontal && wrapped ? twoLineWidth(a->titleFont(), whole) : textWidth(a->titleFont(), whole);
      (horizontal ? plotWidth : plotHeight) = std::max(horizontal ? plotWidth : plotHeight, along + 2 * kGap);
    }
    if (horizontal) (a->alignment() & Qt::AlignTop ? top : bottom) += labels + title;
    else (a->alignment() & Qt::AlignRight ? right : left) += labels + title;
  }
  return r;
}

QSize titlesNeed(const QChart* c, bool wrapped = false, Legend legendAt = Legend::Row, int plot = kUnbounded) {
  const QMargins m = c->margins();
  const Room r = roomOf(c, wrapped, legendAt, plot);
  const int w = m.left() + m.right() + kFrame + std::max(r.wide, r.left + r.right + r.plotWidth);
  const int h = m.top() + m.bottom() + kFrame + r.top + r.bottom + r.plotHeight;
  return {w, h};
}

// The width of the plot of a view `w` wide with the legend at `legendAt`,
// margins of `side` left and right and a plot `plot` high.
int plotWidthIn(const QChart* c, int w, Legend legendAt, int side, int plot) {
  const Room r = roomOf(c, true, legendAt, plot);
  return w - 2 * side - kFrame - r.left - r.right;
}

// The lines a horizontal axis's title takes over a plot `plotWidth` wide:
// one where it fits, else two.
int horizontalTitleLines(const QAbstractAxis* a, int plotWidth) {
  const QString whole = wholeAxisTitle(a);
  return textWidth(a->titleFont(), whole) + 2 * kGap <= plotWidth ? 1 : 2;
}

// The width a chart needs with its legend at `legendAt`, margins of `side`
// left and right and a plot `plot` high, its title on two lines.
int widthNeeded(const QChart* c, Legend legendAt, int side, int plot = kUnbounded) {
  return titlesNeed(c, true, legendAt, plot).width() - c->margins().left() - c->margins().right() + 2 * side;
}


// The margins left and right of a view `w` wide with the legend at
// `legendAt` and a plot `plot` high: as designed where the width holds
// them, narrower as far as kLeastSideMargin.
int sideMarginIn(const QChart* c, int w, Legend legendAt, int plot) {
  return std::clamp((w - widthNeeded(c, legendAt, 0, plot)) / 2, kLeastSideMargin, designSideMargin(c));
}

// The height a chart needs in a view `w` wide with its legend at
// `legendAt`, its title on `titleLines` lines, room of `end` above and
// below (margin and inset) and a plot `plot` high, beside which an upright
// axis title takes the lines it takes beside a plot `beside` high (by
// default `plot`).
int heightNeeded(const QChart* c, Legend legendAt, int titleLines, int end, int plot, int w, int beside = -1) {
  if (beside < 0) beside = plot;
  int texts = wholeTitle(c).isEmpty() ? 0 : titleLines * (textHeight(c->titleFont()) + kTextBox) + titleGap(c, legendAt);
  int column = 0;
  if (c->legend()->isVisible() && !c->series().isEmpty()) {
    const int text = textHeight(c->legend()->font());
    int markers = 0;
    for (const QAbstractSeries* s : c->series())
      if (s->isVisible() && !s->name().isEmpty() && !s->property(kNoLegend).toBool()) ++markers;
    if (legendAt == Legend::Row) texts += text + kTextBox + kLegendRow;
    else column = markers * (text + kLegendPitch) + kLegendColumn;
  }
  int axes = 0;
  for (const QAbstractAxis* a : c->axes(Qt::Horizontal)) {
    if (!a->isVisible()) continue;
    axes += kAxisGaps;
    if (a->labelsVisible()) axes += textHeight(a->labelsFont()) + kTextBox;
    if (a->isTitleVisible() && !wholeAxisTitle(a).isEmpty())
      axes += horizontalTitleLines(a, plotWidthIn(c, w, legendAt, sideMarginIn(c, w, legendAt, beside), beside)) *
                  textHeight(a->titleFont()) + kTextBox;
  }
  return 2 * end + kFrameHigh + texts + std::max(plot + axes, column);
}

// The layout that holds a widget, among the layouts of its parent.
QLayout* layoutOf(QWidget* w) {
  QWidget* parent = w->parentWidget();
  if (!parent || !parent->layout()) return nullptr;
  QList<QLayout*> open{parent->layout()};
  while (!open.isEmpty()) {
    QLayout* l = open.takeFirst();
    if (l->indexOf(w) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
      if (QLayout* inner = l->itemAt(i)->layout()) open << inner;
  }
  return nullptr;
}

class ChartView : public QChartView {
 public:
  ChartView(QChart* chart, QWidget* parent, QSize design) : QChartView(chart, parent), design_(design) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setProperty(kDesignSideMargin, chart->margins().left());
    chart->setProperty(kDesignEndMargin, chart->margins().top());
    chart->setProperty(kDesignInset, insetOf(chart));
    // A chart lays its axes and labels out at each change while it has a
    // size. Until the view first gets its own it has none, so that what the
    // window builds and loads into a chart on a page behind is laid out once,
    // when the page first shows, instead of at each change.
    chart->setMinimumSize(0, 0);
    chart->resize(0, 0);
  }
  // The view opens as designed and as its titles need; narrower, its title
  // goes onto two lines, and narrower still its legend stands in a column
  // beside the plot, so that a window tiled beside others shows the chart
  // whole without scrolling: the plot shrinks, never a title, tick or name.
  // Lower than its design, the view narrows the margins above and below the
  // chart, stands the legend beside the plot where its width holds it
  // there, breaks an upright axis title onto lines and labels its scale at
  // a coarser step: the plot shrinks, never a title, tick or name.
  QSize minimumSizeHint() const override {
    const QChart* c = chart();
    const int besideNeeds = widthNeeded(c, Legend::Beside, kLeastSideMargin);
    const int least = std::min(widthNeeded(c, Legend::Row, kLeastSideMargin), besideNeeds);
    const int w = std::max(width(), least);
    const int lines = titleLinesAt(w);
    int low = heightNeeded(c, Legend::Row, lines, kLeastEndRoom, leastPlotHeight(c), w);
    if (besideNeeds <= w)
      low = std::min(low, heightNeeded(c, Legend::Beside, lines, kLeastEndRoom, leastPlotHeight(c), w));
    return QSize(least, std::min(low, sizeHint().height()));
  }
  QSize sizeHint() const override { return design_.expandedTo(titlesNeed(chart())); }
  // The layouts around the view take its titles' needs anew (before the
  // window is first shown a hidden view's change reaches no layout itself).
  void fitTitles() {
    if (wrapped_) wrapTitle();
    updateGeometry();
    for (QLayout* l = layoutOf(this); l; l = qobject_cast<QLayout*>(l->parent())) l->invalidate();
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Polish) fitTitles();
    return QChartView::event(e);
  }
  // A chart view sets its least size to its chart's at every resize; that
  // size would hold over the view's own hint and let a layout squeeze the
  // titles.
  void resizeEvent(QResizeEvent* e) override {
    if (!sized_) {
      sized_ = true;
      chart()->setMinimumSize(-1, -1);  // the chart's layout says its least size again
    }
    QChartView::resizeEvent(e);
    if (!minimumSize().isNull()) setMinimumSize(0, 0);
    arrange();
    wrapTitle();
    // The least height follows the width (the title's lines, the legend's
    // place).
    if (const QSize least = minimumSizeHint(); least != leastSize_) {
      leastSize_ = least;
      updateGeometry();
    }
  }

 public:
  // The whole title behind the lines the view shows; a title set since the
  // view last wrapped it is whole as it stands.
  QString wholeTitle() const {
    const QString title = chart()->title();
    return wrapped_ && title == shownTitle_ ? wholeTitle_ : title;
  }

 private:
  // The lines of the chart's title in a view `w` wide.
  int titleLinesAt(int w) const {
    const QChart* c = chart();
    const QString whole = wholeTitle();
    if (whole.isEmpty()) return 1;
    const int side = std::clamp((w - widthNeeded(c, Legend::Row, 0)) / 2, kLeastSideMargin, designSideMargin(c));
    const int room = w - 2 * side - kFrame - kGap;
    return textWidth(c->titleFont(), whole) > room ? static_cast<int>(titleLines(c->titleFont(), whole, room).size()) : 1;
  }

  // Shows the chart's whole title on as many lines as the view's width
  // needs, with the room under its last line that the legend's place asks
  // for (titleGap).
  void wrapTitle() {
    QChart* c = chart();
    const QString whole = wholeTitle();
    const int room = width() - c->margins().left() - c->margins().right() - kFrame - kGap;
    const bool wraps = textWidth(c->titleFont(), whole) > room;
    const int gap = titleGap(c, c->legend()->alignment() == Qt::AlignTop ? Legend::Row : Legend::Beside);
    QString shown = whole;
    if (wraps || gap > 0) {
      QStringList lines = wraps ? titleLines(c->titleFont(), whole, room) : QStringList{whole};
      for (QString& line : lines) line = line.toHtmlEscaped();
      shown = lines.join(QStringLiteral("<br>"));
      // The room stands under the lines in the padding of a cell that holds
      // them (a text's last paragraph keeps no margin below it).
      if (gap > 0)
        shown = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>"
                               "<td style=\"padding-bottom:%1px\">%2</td></tr></table>")
                    .arg(gap)
                    .arg(shown);
    }
    wholeTitle_ = whole;
    shownTitle_ = shown;
    wrapped_ = true;
    if (c->title() != shown) c->setTitle(shown);
  }

  // A view narrower than the chart's design first narrows the margins left
  // and right of the chart, as far as kLeastSideMargin; where the legend's
  // row does not fit even so, the legend stands beside the plot.
  //
  // A view lower than the design first narrows the margins above and below,
  // as far as kLeastEndMargin, and then the insets of the chart's layout
  // inside them, as far as kLeastInset; where the plot is still lower than
  // the legend's row leaves it, the legend stands beside the plot if the
  // width holds it there.  An upright axis's title then takes as many lines as the
  // plot's height needs, and its scale is labelled at a coarser step where
  // its labels would hide one another; so is a horizontal axis's scale
  // under a narrow plot.
  void arrange() {
    QChart* c = chart();
    const int w = width();
    const int h = height();
    // What each arrangement needs besides its side margins.
    const int rowNeeds = widthNeeded(c, Legend::Row, 0);
    const int besideNeeds = widthNeeded(c, Legend::Beside, 0);
    bool row = rowNeeds + 2 * kLeastSideMargin <= w || rowNeeds <= besideNeeds;
    const int lines = titleLinesAt(w);
    const int end = endRoomAt(h);
    // The plot's height with the legend at `at`, its upright axis titles on
    // one line (by which the legend's place is chosen); -1 where a legend
    // beside the plot has not the height it needs.
    auto plotIn = [&](Legend at) {
      if (heightNeeded(c, at, lines, end, 0, w, kUnbounded) > h && at == Legend::Beside) return -1;
      return h - heightNeeded(c, at, lines, end, kUnbounded, w) + kUnbounded;
    };
    if (row && besideNeeds + 2 * kLeastSideMargin <= w && plotIn(Legend::Row) < textWidthOfYTitles(c) + 2 * kGap &&
        plotIn(Legend::Beside) > plotIn(Legend::Row))
      row = false;
    const Legend legendAt = row ? Legend::Row : Legend::Beside;
    const int plot = plotHeightIn(legendAt, lines, end, w, h);
    const int side = sideMarginIn(c, w, legendAt, plot);
    if (const Qt::Alignment a = row ? Qt::AlignTop : Qt::AlignRight; c->legend()->alignment() != a)
      c->legend()->setAlignment(a);
    // The margins narrow first, then the insets.
    const int margin = std::max(kLeastEndMargin, end - designInset(c));
    if (QMargins m = c->margins(); m.left() != side || m.right() != side || m.top() != margin || m.bottom() != margin) {
      m = QMargins(side, margin, side, margin);
      c->setMargins(m);
    }
    if (const int inset = end - margin; insetOf(c) != inset) {
      qreal left = 0, top = 0, right = 0, bottom = 0;
      c->layout()->getContentsMargins(&left, &top, &right, &bottom);
      c->layout()->setContentsMargins(left, inset, right, inset);
    }
    const int plotWidth = plotWidthIn(c, w, legendAt, side, plot);
    for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
      wrapAxisTitle(a, plotWidth - 2 * kGap, 2);
      setMostSteps(a, std::clamp(plotWidth / labelRoom(a), 2, kDesignSteps));
    }
    for (QAbstractAxis* a : c->axes(Qt::Vertical)) {
      wrapAxisTitle(a, plot - 2);
      setMostSteps(a, std::clamp((plot - 1) / labelPitch(a), 2, kDesignSteps));
    }
  }

  // The room a tick label takes along a horizontal axis, the space between
  // two included: labels closer than this run into one another.
  static int labelRoom(QAbstractAxis* a) {
    int widest = 0;
    if (auto* cat = qobject_cast<QCategoryAxis*>(a))
      for (const QString& label : cat->categoriesLabels()) widest = std::max(widest, textWidth(a->labelsFont(), label));
    return std::max(widest + 2 * kGap, 1);
  }

  // Labels the axis's scale at a step coarse enough for at most `most` steps.
  static void setMostSteps(QAbstractAxis* a, int most) {
    if (a->property(kMostSteps).toInt() == most) return;
    a->setProperty(kMostSteps, most);
    if (const QVariant span = a->property(kSpan); span.isValid()) fitAxis(a, span.toPointF().x(), span.toPointF().y());
  }

  // The room above and below the chart's texts and plot in a view `h` high,
  // its margin and its layout's inset: narrower by half what the view is
  // lower than its design, as far as kLeastEndRoom.
  int endRoomAt(int h) const {
    const QChart* c = chart();
    const int design = designEndMargin(c) + designInset(c);
    return std::clamp(design - (design_.height() - h + 1) / 2, kLeastEndRoom, design);
  }

  // The height of the plot in a view `w` x `h` with the legend at `at`, the
  // title on `lines` lines and room of `end` above and below.  The lower
  // the plot, the more lines an upright axis title takes beside it, the
  // narrower the plot and the more lines a horizontal axis title takes under
  // it: the height is found again until it stands.
  int plotHeightIn(Legend at, int lines, int end, int w, int h) const {
    const QChart* c = chart();
    int plot = kUnbounded;
    for (int round = 0; round < 4; ++round) {
      const int next = h - heightNeeded(c, at, lines, end, plot, w) + plot;
      if (next == plot) break;
      plot = next;
    }
    return plot;
  }

  static int textWidthOfYTitles(const QChart* c) {
    int widest = 0;
    for (const QAbstractAxis* a : c->axes(Qt::Vertical))
      if (a->isTitleVisible()) widest = std::max(widest, textWidth(a->titleFont(), wholeAxisTitle(a)));
    return widest;
  }

  // Shows the axis's whole title on as many lines as `room` needs, at most
  // `most` (a horizontal axis's) or kMostAxisTitleLines.
  static void wrapAxisTitle(QAbstractAxis* a, int room, int most = kMostAxisTitleLines) {
    const QString whole = wholeAxisTitle(a);
    QString shown = whole;
    if (!whole.isEmpty() && textWidth(a->titleFont(), whole) > room) {
      const int least = most == 2 ? twoLineWidth(a->titleFont(), whole) : leastTitleRoom(a);
      QStringList lines = titleLines(a->titleFont(), whole, std::max(room, least));
      for (QString& line : lines) line = line.toHtmlEscaped();
      shown = lines.join(QStringLiteral("<br>"));
    }
    a->setProperty(kWholeAxisTitle, whole);
    a->setProperty(kShownAxisTitle, shown);
    if (a->titleText() != shown) a->setTitleText(shown);
  }

  QSize design_;
  QSize leastSize_;
  bool sized_ = false;  // the view has had a size of its own
  bool wrapped_ = false;
  QString wholeTitle_;
  QString shownTitle_;
};

void fitTitlesOf(QChartView* view) {
  if (auto* v = dynamic_cast<ChartView*>(view)) v->fitTitles();
  else view->updateGeometry();
}

QLineSeries* curveOf(QChartView* view) {
  const QList<QAbstractSeries*> s = view->chart()->series();
  return s.isEmpty() ? nullptr : static_cast<QLineSeries*>(s.first());
}

QAbstractAxis* axisOf(QChartView* view, Qt::Orientation o) {
  const QList<QAbstractAxis*> a = view->chart()->axes(o);
  return a.isEmpty() ? nullptr : a.first();
}

// --- Printing -------------------------------------------------------------------

void copyAxisLook(const QAbstractAxis* from, QAbstractAxis* to) {
  to->setTitleText(wholeAxisTitle(from));
  to->setTitleFont(from->titleFont());
  to->setTitleVisible(from->isTitleVisible());
  to->setLabelsFont(from->labelsFont());
  to->setLabelsVisible(from->labelsVisible());
  to->setGridLineVisible(from->isGridLineVisible());
  to->setReverse(from->isReverse());
  to->setTruncateLabels(from->truncateLabels());
}

// A copy of what a chart draws: titles, axes with their scales, series with
// their pens and points, the legend.
QChart* copyOf(const QChart* from) {
  auto* to = new QChart;
  to->setTitle(wholeTitle(from));
  to->setTitleFont(from->titleFont());
  QMargins margins = from->margins();
  margins.setLeft(designSideMargin(from));
  margins.setRight(designSideMargin(from));
  margins.setTop(designEndMargin(from));
  margins.setBottom(designEndMargin(from));
  to->setMargins(margins);
  to->legend()->setVisible(from->legend()->isVisible());
  to->legend()->setAlignment(Qt::AlignTop);  // in its row, as designed: the page is wide
  to->legend()->setFont(from->legend()->font());
  QHash<const QAbstractAxis*, QAbstractAxis*> axes;
  for (const QAbstractAxis* a : from->axes()) {
    QAbstractAxis* copy = nullptr;
    if (const auto* cat = qobject_cast<const QCategoryAxis*>(a)) {
      auto* c = new QCategoryAxis;
      c->setLabelsPosition(cat->labelsPosition());
      // The scale as designed, whatever step a low view labels it at.
      if (const QVariant span = cat->property(kSpan); span.isValid()) {
        c->setProperty(kDownward, cat->property(kDownward));
        fitAxis(c, span.toPointF().x(), span.toPointF().y());
      } else {
        c->setRange(cat->min(), cat->max());
        c->setStartValue(cat->startValue());
        for (const QString& label : const_cast<QCategoryAxis*>(cat)->categoriesLabels()) c->append(label, cat->endValue(label));
      }
      copy = c;
    } else if (const auto* value = qobject_cast<const QValueAxis*>(a)) {
      auto* v = new QValueAxis;
      v->setRange(value->min(), value->max());
      v->setTickCount(value->tickCount());
      v->setLabelFormat(value->labelFormat());
      copy = v;
    } else {
      continue;
    }
    copyAxisLook(a, copy);
    to->addAxis(copy, a->alignment());
    axes.insert(a, copy);
  }
  for (const QAbstractSeries* s : from->series()) {
    const auto* xy = qobject_cast<const QXYSeries*>(s);
    if (!xy) continue;
    QXYSeries* line = nullptr;
    if (const auto* marks = qobject_cast<const QScatterSeries*>(xy)) {
      auto* scatter = new QScatterSeries;
      scatter->setMarkerShape(marks->markerShape());
      scatter->setMarkerSize(marks->markerSize());
      scatter->setBrush(marks->brush());
      line = scatter;
    } else {
      line = new QLineSeries;
    }
    line->setName(xy->name());
    line->setPen(xy->pen());
    line->replace(xy->points());
    line->setVisible(xy->isVisible());
    to->addSeries(line);
    for (QAbstractAxis* a : const_cast<QXYSeries*>(xy)->attachedAxes())
      if (QAbstractAxis* copy = axes.value(a)) line->attachAxis(copy);
    if (s->property(kNoLegend).toBool()) hideFromLegend(to, line);
  }
  return to;
}

// A chart on a page of its own in the page frame, drawn as lines and texts
// at the paper's resolution, with what it plots named under it.
class ChartDocument : public PrintDocument {
 public:
  ChartDocument(PageFrame frame, const QChart* chart, QStringList lines, QString plotted)
      : frame_(std::move(frame)), lines_(std::move(lines)), plotted_(std::move(plotted)) {
    chart_ = copyOf(chart);
    scene_.addItem(chart_);
    if (!plotted_.isEmpty()) lines_ << plotted_;
  }

  int layOut(QSizeF area) override {
    area_ = area;
    return 1;
  }
  void paintPage(QPainter& p, int index) override {
    if (index != 0) return;
    frame_.paint(p, area_, 0, 1);
    const QRectF body = frame_.body(area_);
    const QFont captionFont = printFont(10);
    const double caption = plotted_.isEmpty() ? 0.0 : QFontMetricsF(captionFont).height() + dotsOf(6);
    const double top = body.top() + dotsOf(8);
    // The chart is laid out in the body's proportions (at most four by
    // three) as wide as the body is at the screen's 96 pixels per inch, so
    // that its texts print at the size they show.
    const QSizeF room(body.width(), std::min(body.bottom() - top - caption, body.width() * 3.0 / 4.0));
    const double width = room.width() / kPrintDpi * 96.0;
    const QSizeF size(width, width * room.height() / room.width());
    chart_->resize(size);
    if (QGraphicsLayout* l = chart_->layout()) l->activate();
    scene_.setSceneRect(QRectF(QPointF(0, 0), size));
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene_.render(&p, QRectF(QPointF(body.left(), top), room), QRectF(QPointF(0, 0), size), Qt::KeepAspectRatio);
    if (!plotted_.isEmpty()) {
      p.setPen(Qt::black);
      p.setFont(captionFont);
      drawFitted(p, QRectF(body.left(), top + room.height() + dotsOf(6), body.width(), caption - dotsOf(6)),
                 Qt::AlignHCenter | Qt::AlignVCenter, plotted_);
    }
    p.restore();
  }
  QStringList lines() const override { return lines_; }

 private:
  PageFrame frame_;
  QGraphicsScene scene_;
  QChart* chart_ = nullptr;  // owned by the scene
  QStringList lines_;
  QString plotted_;
  QSizeF area_;
};

}  // namespace

QChartView* makeChartView(QChart* chart, QWidget* parent, const QString& name, QSize design) {
  auto* view = new ChartView(chart, parent, design);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

QCategoryAxis* addValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
  auto* axis = new QCategoryAxis(chart);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  // A scale's labels are short figures set apart from one another; the
  // axis lays each out once, without trying shorter forms of it.
  axis->setTruncateLabels(false);
  chart->addAxis(axis, alignment);
  fitAxis(axis, 0.0, 1.0);
  return axis;
}

void hideFromLegend(QChart* chart, QAbstractSeries* series) {
  series->setProperty(kNoLegend, true);
  for (QLegendMarker* m : chart->legend()->markers(series)) m->setVisible(false);
}

void setDownward(QAbstractAxis* axis) {
  if (axis) axis->setProperty(kDownward, true);
}

void fitAxis(QAbstractAxis* axis, double lo, double hi) {
  auto* value = qobject_cast<QValueAxis*>(axis);
  if (!value) return;
  const AxisScale s = axisScale(lo, hi, kDesignSteps);
  auto* cat = qobject_cast<QCategoryAxis*>(axis);
  if (!cat) {
    value->setRange(s.min, s.max);
    return;
  }
  axis->setProperty(kSpan, QPointF(lo, hi));
  // A low view labels the same range at a coarser step: the ticks of that
  // step within the range.
  const int most = axis->property(kMostSteps).isValid() ? axis->property(kMostSteps).toInt() : kDesignSteps;
  AxisScale shown = s;
  if (most < static_cast<int>(s.ticks.size()) - 1) {
    shown = axisScale(lo, hi, most);
    std::erase_if(shown.ticks, [&s](double t) { return t < s.min - 1e-9 * s.step || t > s.max + 1e-9 * s.step; });
  }
  const bool downward = axis->property(kDownward).toBool();
  QStringList labels;
  // The labels keep the decimals of the designed step (as wide as designed).
  const int decimals = std::max(s.decimals, shown.decimals);
  for (double t : shown.ticks) labels << QString::fromStdString(tickLabel(downward ? -t : t, decimals));
  // An axis that shows this scale already is left as it is.
  if (cat->min() == s.min && cat->max() == s.max && cat->startValue() == s.min && cat->categoriesLabels() == labels) {
    bool same = true;
    for (qsizetype i = 0; i < labels.size() && same; ++i)
      same = cat->endValue(labels[i]) == shown.ticks[static_cast<std::size_t>(i)];
    if (same) return;
  }
  // The labels change before the range: a change of range lays the whole
  // chart out again at once where the axis's labels need another size,
  // while a change of labels waits for the chart's next layout.
  for (const QString& label : cat->categoriesLabels()) cat->remove(label);
  cat->setStartValue(s.min);
  for (qsizetype i = 0; i < labels.size(); ++i) cat->append(labels[i], shown.ticks[static_cast<std::size_t>(i)]);
  cat->setRange(s.min, s.max);
}


namespace {

// The axes fitted to the series' points, those of `incoming` in place of
// the points the series hold.
void fitAxesTo(QChart* c, const QHash<QXYSeries*, QList<QPointF>>& incoming) {
  for (QAbstractAxis* axis : c->axes()) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    for (QAbstractSeries* s : c->series()) {
      auto* xy = qobject_cast<QXYSeries*>(s);
      if (!xy || !xy->attachedAxes().contains(axis)) continue;
      const auto in = incoming.constFind(xy);
      for (const QPointF& p : in != incoming.constEnd() ? *in : xy->points()) {
        lo = std::min(lo, horizontal ? p.x() : p.y());
        hi = std::max(hi, horizontal ? p.x() : p.y());
      }
    }
    if (!std::isfinite(lo)) lo = 0.0, hi = 1.0;
    fitAxis(axis, lo, hi);
  }
}

}  // namespace

void fitAxes(QChart* c) { fitAxesTo(c, {}); }

QChartView* makePropertyChart(QWidget* parent, const QString& name, const QString& curve) {
  auto* chart = new QChart;
  chart->legend()->hide();
  auto* series = new QLineSeries(chart);
  series->setName(curve);
  series->setColor(QColor(0, 0, 255));
  chart->addSeries(series);
  series->attachAxis(addValueAxis(chart, Qt::AlignBottom));
  series->attachAxis(addValueAxis(chart, Qt::AlignLeft));
  return makeChartView(chart, parent, name, QSize(560, 320));
}

QString wholeAxisTitle(const QAbstractAxis* axis) {
  const QString title = axis->titleText();
  return title == axis->property(kShownAxisTitle).toString() ? axis->property(kWholeAxisTitle).toString() : title;
}

QString wholeTitle(const QChart* chart) {
  if (const QGraphicsScene* scene = chart->scene())
    for (const QGraphicsView* view : scene->views())
      if (const auto* v = dynamic_cast<const ChartView*>(view); v && v->chart() == chart) return v->wholeTitle();
  return chart->title();
}

void setChartTitles(QChartView* view, const QString& title, const QString& xTitle, const QString& yTitle) {
  view->chart()->setTitle(title);
  axisOf(view, Qt::Horizontal)->setTitleText(xTitle);
  axisOf(view, Qt::Vertical)->setTitleText(yTitle);
  fitTitlesOf(view);
}

void setChartTitle(QChartView* view, const QString& title) {
  view->chart()->setTitle(title);
  fitTitlesOf(view);
}

void setChartPoints(QChartView* view, std::span<const float> x, std::span<const float> y) {
  QList<QPointF> points;
  const std::size_t n = std::min(x.size(), y.size());
  points.reserve(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) points << QPointF(x[i], y[i]);
  curveOf(view)->replace(points);
  if (n == 0) return;
  const auto [xlo, xhi] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
  const auto [ylo, yhi] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
  fitAxis(axisOf(view, Qt::Horizontal), *xlo, *xhi);
  fitAxis(axisOf(view, Qt::Vertical), *ylo, *yhi);
}

void resetChartPoints(QChartView* view) {
  static constexpr std::array<float, 4> x = {-0.01f, 50.0f, 150.0f, 350.0f};
  static constexpr std::array<float, 4> y = {0.0f, 0.0f, 0.0f, 0.0f};
  setChartPoints(view, x, y);
}

void printChart(QChartView* view, const QString& previewCaption, const PageFrame& frame, const QString& plotted) {
  QChart* c = view->chart();
  QStringList lines{wholeTitle(c)};
  for (QAbstractAxis* a : c->axes(Qt::Horizontal)) lines << wholeAxisTitle(a);
  for (QAbstractAxis* a : c->axes(Qt::Vertical)) lines << wholeAxisTitle(a);
  const QString prefix = QStringLiteral("Rezizuzi Quarvel - ");
  const QString caption = previewCaption.startsWith(prefix) ? previewCaption.mid(prefix.size()) : previewCaption;
  const QString fileName = proposedFileName(frame.titleBlock.projectName, caption);
  showDocument(std::make_shared<ChartDocument>(frame, c, std::move(lines), plotted), previewCaption, fileName);
}

void printChart(QChartView* view, const QString& previewCaption, const QString& plotted) {
  printChart(view, previewCaption, pageFrameOf(view), plotted);
}

void drawSeries(QChart* chart, const QList<QPair<QString, QList<QPointF>>>& series) {
  QHash<QXYSeries*, QList<QPointF>> incoming;
  for (const auto& [name, points] : series)
    for (QAbstractSeries* s : chart->series())
      if (auto* xy = qobject_cast<QXYSeries*>(s); xy && s->name() == name) incoming.insert(xy, points);
  // Emptied first, the lines are laid out once, with their new points on
  // the fitted axes, not once more for each axis.
  for (QXYSeries* xy : incoming.keys()) xy->clear();
  fitAxesTo(chart, incoming);
  for (auto it = incoming.constBegin(); it != incoming.constEnd(); ++it) it.key()->replace(it.value());
}

}  // namespace quarvel
