#include "calc/branch_reinforcement/reinforcement_sketch.hpp"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace quarvel::branch_reinforcement {

namespace {

// Drawing units: 10 per "inch" of a connection of a 12 in. header with a
// 6 in. branch, drawn out of scale so that the walls can be read.
constexpr int kWidth = 460;
constexpr int kHeight = 270;

void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textAt) {
  p.drawLine(a, b);
  const QLineF line(a, b);
  for (const QPointF& end : {a, b}) {
    QLineF n = line.normalVector();
    n.setLength(4);
    p.drawLine(end - (n.p2() - n.p1()), end + (n.p2() - n.p1()));
  }
  p.drawText(textAt, text);
}

}  // namespace

QImage reinforcementSketch() {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);

  // Geometry: the header wall runs across, the branch stands on it.
  const double headerTop = 170, headerTh = 22, thDesign = 12;   // Th and th
  const double branchIn = 190, branchOut = 270, branchTb = 14, tbDesign = 8;  // inside edges, Tb and tb
  const double padTop = headerTop - 14;                          // added reinforcement M
  const double zoneTop = headerTop - 2.5 * headerTh;             // L above the header
  const double padLeft = 110, padRight = 350;

  // Hatched areas: A1 in the header's excess wall, A2 in the branch's, A3 the pad.
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(QColor(200, 200, 200), Qt::BDiagPattern));
  p.drawRect(QRectF(padLeft, headerTop, branchIn - padLeft, headerTh - thDesign));
  p.drawRect(QRectF(branchOut, headerTop, padRight - branchOut, headerTh - thDesign));
  p.setBrush(QBrush(QColor(160, 160, 160), Qt::FDiagPattern));
  p.drawRect(QRectF(branchIn - branchTb, zoneTop, branchTb - tbDesign, headerTop - zoneTop));
  p.drawRect(QRectF(branchOut + tbDesign, zoneTop, branchTb - tbDesign, headerTop - zoneTop));
  p.setBrush(QBrush(QColor(120, 120, 120), Qt::DiagCrossPattern));
  p.drawRect(QRectF(padLeft, padTop, branchIn - branchTb - padLeft, headerTop - padTop));
  p.drawRect(QRectF(branchOut + branchTb, padTop, padRight - branchOut - branchTb, headerTop - padTop));

  // Outlines.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(20, headerTop), QPointF(branchIn - branchTb, headerTop));
  p.drawLine(QPointF(branchOut + branchTb, headerTop), QPointF(kWidth - 20, headerTop));
  p.drawLine(QPointF(20, headerTop + headerTh), QPointF(branchIn, headerTop + headerTh));
  p.drawLine(QPointF(branchOut, headerTop + headerTh), QPointF(kWidth - 20, headerTop + headerTh));
  for (double x : {branchIn - branchTb, branchIn, branchOut, branchOut + branchTb}) p.drawLine(QPointF(x, 20), QPointF(x, x == branchIn || x == branchOut ? headerTop + headerTh : padTop));
  p.drawRect(QRectF(padLeft, padTop, branchIn - branchTb - padLeft, headerTop - padTop));
  p.drawRect(QRectF(branchOut + branchTb, padTop, padRight - branchOut - branchTb, headerTop - padTop));

  // The reinforcement zone.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawRect(QRectF(padLeft, zoneTop, padRight - padLeft, headerTop + headerTh - thDesign - zoneTop));
  p.drawText(QPointF(padLeft + 4, zoneTop - 16), QStringLiteral("REINFORCEMENT"));
  p.drawText(QPointF(padLeft + 4, zoneTop - 4), QStringLiteral("ZONE"));
  // Design walls th and tb.
  p.drawLine(QPointF(20, headerTop + headerTh - thDesign), QPointF(kWidth - 20, headerTop + headerTh - thDesign));
  p.drawLine(QPointF(branchIn - tbDesign, 20), QPointF(branchIn - tbDesign, headerTop));
  p.drawLine(QPointF(branchOut + tbDesign, 20), QPointF(branchOut + tbDesign, headerTop));

  // Labels and dimensions.
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QPointF(padLeft + 20, headerTop + 7), QStringLiteral("A1"));
  p.drawText(QPointF(branchOut + 30, headerTop + 7), QStringLiteral("A1"));
  p.drawText(QPointF(branchIn - branchTb - 22, zoneTop + 20), QStringLiteral("A2"));
  p.drawText(QPointF(branchOut + branchTb + 4, zoneTop + 20), QStringLiteral("A2"));
  p.drawText(QPointF(padLeft + 20, padTop + 11), QStringLiteral("A3"));
  p.drawText(QPointF(branchOut + branchTb + 30, padTop + 11), QStringLiteral("A3"));
  p.drawText(QPointF((branchIn + branchOut) / 2 - 8, headerTop + headerTh - 2), QStringLiteral("AR"));
  const QString half = QStringLiteral("2\u00BD Th");
  dimension(p, QPointF(branchIn, headerTop + headerTh + 18), QPointF(branchOut, headerTop + headerTh + 18),
            QStringLiteral("d"), QPointF((branchIn + branchOut) / 2 - 3, headerTop + headerTh + 32));
  dimension(p, QPointF(padLeft - 14, zoneTop), QPointF(padLeft - 14, headerTop), QStringLiteral("L"),
            QPointF(padLeft - 30, (zoneTop + headerTop) / 2 + 4));
  dimension(p, QPointF(padRight + 14, zoneTop), QPointF(padRight + 14, headerTop), half,
            QPointF(padRight + 20, (zoneTop + headerTop) / 2 + 4));
  dimension(p, QPointF(padRight - 20, padTop), QPointF(padRight - 20, headerTop), QStringLiteral("M"),
            QPointF(padRight - 14, padTop + 10));
  dimension(p, QPointF(40, headerTop), QPointF(40, headerTop + headerTh), QStringLiteral("Th"),
            QPointF(46, headerTop + headerTh + 12));
  p.drawText(QPointF(66, headerTop + headerTh + 12), QStringLiteral("th"));
  dimension(p, QPointF(branchIn - branchTb, 40), QPointF(branchIn, 40), QStringLiteral("Tb"),
            QPointF(branchIn - branchTb - 18, 36));
  p.drawText(QPointF(branchIn - tbDesign + 2, 60), QStringLiteral("tb"));
  p.end();
  return img;
}

}  // namespace quarvel::branch_reinforcement
