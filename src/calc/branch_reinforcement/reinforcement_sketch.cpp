#include "calc/branch_reinforcement/reinforcement_sketch.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace quarvel::branch_reinforcement {

namespace {

// The drawing, 480 by 318 pixels (the proportions of the printed figure),
// out of scale so that the walls can be read: a 12 in. header with a 6 in.
// branch.  Every label stands in an empty place, beside the line or area it
// names, with a short leader where the area is too thin to hold it.
constexpr int kWidth = 480;
constexpr int kHeight = 318;

// The header wall: its outside and inside surfaces, the design wall th
// measured from the inside.
constexpr double kHeaderTop = 213, kHeaderBottom = 243, kHeaderDesign = 227;
constexpr double kHeaderLeft = 20, kHeaderRight = 460;
// The branch: its centre line, the opening d between its inside surfaces,
// its nominal wall Tb and its design wall tb.
constexpr double kCentre = 250, kHalfOpening = 60, kTb = 18, kTbDesign = 9;
constexpr double kBranchTop = 30;
// The added reinforcement M on the header, and the zone: d either side of
// the centre line, L above the header.
constexpr double kPadTop = 199, kZoneHalfWidth = 120, kZoneTop = 138;

constexpr double inLeft() { return kCentre - kHalfOpening; }
constexpr double inRight() { return kCentre + kHalfOpening; }
constexpr double outLeft() { return inLeft() - kTb; }
constexpr double outRight() { return inRight() + kTb; }
constexpr double zoneLeft() { return kCentre - kZoneHalfWidth; }
constexpr double zoneRight() { return kCentre + kZoneHalfWidth; }

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  QLineF back(tip, from);
  back.setLength(6);
  QLineF side = back.normalVector();
  side.setLength(2.5);
  const QPointF base = back.p2();
  const QPointF offset = side.p2() - side.p1();
  p.save();
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF{tip, base + offset, base - offset});
  p.restore();
}

// A dimension line with an arrowhead at each end.
void dimension(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  arrowHead(p, a, b);
  arrowHead(p, b, a);
}

// A dimension too narrow for its arrows inside: the arrows point at its
// ends from outside.
void narrowDimension(QPainter& p, QPointF a, QPointF b) {
  QLineF before(a, b), after(b, a);
  before.setLength(-10);
  after.setLength(-10);
  p.drawLine(before.p2(), after.p2());
  arrowHead(p, a, before.p2());
  arrowHead(p, b, after.p2());
}

// A leader from a label to the thing it names, ending in a dot.
void leader(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  p.save();
  p.setBrush(Qt::black);
  p.drawEllipse(to, 1.6, 1.6);
  p.restore();
}

void text(QPainter& p, double x, double baseline, const QString& t) { p.drawText(QPointF(x, baseline), t); }

// Text whose right end stands at x.
void textLeftOf(QPainter& p, double x, double baseline, const QString& t) {
  p.drawText(QPointF(x - p.fontMetrics().horizontalAdvance(t), baseline), t);
}

}  // namespace

QSize reinforcementSketchSize() { return {kWidth, kHeight}; }

// The sketch is the same wherever it stands (each page of the wizard and
// the report): it is drawn once, and again only in another application font.
QImage reinforcementSketch() {
  static QImage sketch;
  static QFont drawnIn;
  if (!sketch.isNull() && drawnIn == QGuiApplication::font()) return sketch;
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintReinforcementSketch(p);
  }
  sketch = img;
  drawnIn = QGuiApplication::font();
  return sketch;
}

void paintReinforcementSketch(QPainter& p) {
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);

  // Hatched areas: A1 the header's wall beyond th in the zone, A2 the
  // branch's beyond tb, A3 the added reinforcement, AR the opening's share
  // of the header's design wall.
  const QPen none(Qt::NoPen);
  p.setPen(none);
  p.setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
  p.drawRect(QRectF(zoneLeft(), kHeaderTop, inLeft() - zoneLeft(), kHeaderDesign - kHeaderTop));
  p.drawRect(QRectF(inRight(), kHeaderTop, zoneRight() - inRight(), kHeaderDesign - kHeaderTop));
  p.setBrush(QBrush(QColor(90, 90, 90), Qt::FDiagPattern));
  p.drawRect(QRectF(outLeft(), kZoneTop, kTb - kTbDesign, kHeaderTop - kZoneTop));
  p.drawRect(QRectF(inRight() + kTbDesign, kZoneTop, kTb - kTbDesign, kHeaderTop - kZoneTop));
  p.setBrush(QBrush(QColor(60, 60, 60), Qt::DiagCrossPattern));
  p.drawRect(QRectF(zoneLeft(), kPadTop, outLeft() - zoneLeft(), kHeaderTop - kPadTop));
  p.drawRect(QRectF(outRight(), kPadTop, zoneRight() - outRight(), kHeaderTop - kPadTop));
  p.setBrush(QBrush(QColor(150, 150, 150), Qt::Dense6Pattern));
  p.drawRect(QRectF(inLeft(), kHeaderDesign, inRight() - inLeft(), kHeaderBottom - kHeaderDesign));

  // Outlines: the header broken by the opening, the branch walls, the pads.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.6));
  p.drawLine(QPointF(kHeaderLeft, kHeaderTop), QPointF(zoneLeft(), kHeaderTop));
  p.drawLine(QPointF(zoneRight(), kHeaderTop), QPointF(kHeaderRight, kHeaderTop));
  p.drawLine(QPointF(kHeaderLeft, kHeaderBottom), QPointF(inLeft(), kHeaderBottom));
  p.drawLine(QPointF(inRight(), kHeaderBottom), QPointF(kHeaderRight, kHeaderBottom));
  p.drawLine(QPointF(inLeft(), kBranchTop), QPointF(inLeft(), kHeaderBottom));
  p.drawLine(QPointF(inRight(), kBranchTop), QPointF(inRight(), kHeaderBottom));
  p.drawLine(QPointF(outLeft(), kBranchTop), QPointF(outLeft(), kPadTop));
  p.drawLine(QPointF(outRight(), kBranchTop), QPointF(outRight(), kPadTop));
  p.drawRect(QRectF(zoneLeft(), kPadTop, outLeft() - zoneLeft(), kHeaderTop - kPadTop));
  p.drawRect(QRectF(outRight(), kPadTop, zoneRight() - outRight(), kHeaderTop - kPadTop));
  p.drawLine(QPointF(outLeft(), kHeaderTop), QPointF(inLeft(), kHeaderTop));
  p.drawLine(QPointF(inRight(), kHeaderTop), QPointF(outRight(), kHeaderTop));

  // The design walls th and tb, the zone and the branch's centre line.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(kHeaderLeft, kHeaderDesign), QPointF(inLeft(), kHeaderDesign));
  p.drawLine(QPointF(inRight(), kHeaderDesign), QPointF(kHeaderRight, kHeaderDesign));
  p.drawLine(QPointF(inLeft() - kTbDesign, kBranchTop), QPointF(inLeft() - kTbDesign, kHeaderTop));
  p.drawLine(QPointF(inRight() + kTbDesign, kBranchTop), QPointF(inRight() + kTbDesign, kHeaderTop));
  p.drawRect(QRectF(zoneLeft(), kZoneTop, zoneRight() - zoneLeft(), kHeaderDesign - kZoneTop));
  p.setPen(QPen(Qt::black, 0.8, Qt::DashDotLine));
  p.drawLine(QPointF(kCentre, kBranchTop - 8), QPointF(kCentre, 150));

  // Labels and dimensions, thin.
  p.setPen(QPen(Qt::black, 0.9));
  textLeftOf(p, zoneLeft() - 6, kZoneTop - 6, QStringLiteral("REINFORCEMENT"));
  textLeftOf(p, zoneLeft() - 6, kZoneTop + 7, QStringLiteral("ZONE"));

  // A2 in the empty corners of the zone, A3 beside the left pad, A1 and AR
  // below and above the header, each with its leader.
  const double a2y = (kZoneTop + kPadTop) / 2 + 4;
  text(p, zoneLeft() + 10, a2y, QStringLiteral("A2"));
  leader(p, QPointF(zoneLeft() + 28, a2y - 4), QPointF(outLeft() + 4, a2y - 4));
  textLeftOf(p, zoneRight() - 10, a2y, QStringLiteral("A2"));
  leader(p, QPointF(zoneRight() - 28, a2y - 4), QPointF(outRight() - 4, a2y - 4));
  textLeftOf(p, zoneLeft() - 22, kPadTop - 6, QStringLiteral("A3"));
  leader(p, QPointF(zoneLeft() - 20, kPadTop - 10), QPointF(zoneLeft() + 12, (kPadTop + kHeaderTop) / 2));
  const double a1y = kHeaderBottom + 26;
  text(p, zoneLeft() + 4, a1y, QStringLiteral("A1"));
  leader(p, QPointF(zoneLeft() + 10, a1y - 14), QPointF(zoneLeft() + 16, (kHeaderTop + kHeaderDesign) / 2));
  textLeftOf(p, zoneRight() - 4, a1y, QStringLiteral("A1"));
  leader(p, QPointF(zoneRight() - 10, a1y - 14), QPointF(zoneRight() - 16, (kHeaderTop + kHeaderDesign) / 2));
  text(p, kCentre - 20, kPadTop - 22, QStringLiteral("AR"));
  leader(p, QPointF(kCentre - 10, kPadTop - 18), QPointF(kCentre - 10, (kHeaderDesign + kHeaderBottom) / 2));

  // d across the opening, under the header.
  const double dy = kHeaderBottom + 40;
  p.drawLine(QPointF(inLeft(), kHeaderBottom + 4), QPointF(inLeft(), dy + 5));
  p.drawLine(QPointF(inRight(), kHeaderBottom + 4), QPointF(inRight(), dy + 5));
  dimension(p, QPointF(inLeft(), dy), QPointF(inRight(), dy));
  text(p, kCentre - 3, dy + 15, QStringLiteral("d"));

  // Th and th at the header's left end, their names under it.
  dimension(p, QPointF(40, kHeaderTop), QPointF(40, kHeaderBottom));
  text(p, 33, kHeaderBottom + 15, QStringLiteral("Th"));
  narrowDimension(p, QPointF(78, kHeaderDesign), QPointF(78, kHeaderBottom));
  text(p, 84, kHeaderBottom + 15, QStringLiteral("th"));

  // Tb and tb across the left branch wall, their names beside it.
  const double tbY = 56, tbDesignY = 84;
  dimension(p, QPointF(outLeft(), tbY), QPointF(inLeft(), tbY));
  textLeftOf(p, outLeft() - 6, tbY + 4, QStringLiteral("Tb"));
  narrowDimension(p, QPointF(inLeft() - kTbDesign, tbDesignY), QPointF(inLeft(), tbDesignY));
  textLeftOf(p, outLeft() - 6, tbDesignY + 4, QStringLiteral("tb"));

  // L, the zone's height above the header, and M, the added reinforcement,
  // right of the zone.
  const double lx = zoneRight() + 22;
  p.drawLine(QPointF(zoneRight() + 2, kZoneTop), QPointF(lx + 5, kZoneTop));
  dimension(p, QPointF(lx, kZoneTop), QPointF(lx, kHeaderTop));
  text(p, lx + 6, (kZoneTop + kHeaderTop) / 2 + 4, QStringLiteral("L"));
  const double mx = zoneRight() + 62;
  p.drawLine(QPointF(zoneRight() + 2, kPadTop), QPointF(mx + 5, kPadTop));
  narrowDimension(p, QPointF(mx, kPadTop), QPointF(mx, kHeaderTop));
  text(p, mx + 6, kPadTop - 6, QStringLiteral("M"));

  // What L is.
  text(p, outRight() + 16, 62, QStringLiteral("L = the smaller of"));
  text(p, outRight() + 16, 76, QStringLiteral("2\u00BD Th  and  2\u00BD Tb + M"));
}

}  // namespace quarvel::branch_reinforcement
