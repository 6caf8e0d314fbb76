// Makes the help documents, the HDD drawing and the report logo of
// data/files/ from the text of data/help/ and the drawings below.  Not part
// of the build: run it by hand after changing them, and commit the files it
// writes.
//
//   g++ -std=c++20 -fPIC make_help_files.cpp -o /tmp/make_help_files \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_help_files data/help data/files

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <QtMath>
#include <cstdio>

namespace {

bool writePdf(const QString& html, const QString& pdf) {
  QFile in(html);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QTextDocument doc;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  doc.setDefaultFont(font);
  doc.setHtml(QString::fromUtf8(in.readAll()));
  QPdfWriter writer(pdf);
  writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
  writer.setCreator(QStringLiteral("Rezizuzi Quarvel"));
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  doc.print(&writer);
  return QFile::exists(pdf);
}

void arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double l = 7;
  QPolygonF head;
  head << to << QPointF(to.x() - l * std::cos(a - 0.4), to.y() - l * std::sin(a - 0.4))
       << QPointF(to.x() - l * std::cos(a + 0.4), to.y() - l * std::sin(a + 0.4));
  p.setBrush(Qt::black);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

// The side view of a crossing drilled horizontally: rig side at the left,
// pipe side at the right, the bore path from A down to B, an arc to C, level
// to D, an arc to E and up to F.
bool writeSchematic(const QString& png) {
  QImage img(684, 274, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont label(QStringLiteral("DejaVu Sans"));
  label.setPixelSize(10);
  label.setBold(true);
  QFont small = label;
  small.setBold(false);
  p.setFont(label);

  const double ground = 92;
  const QPointF F(70, ground), A(614, ground);
  const double slopeDeg = 25;  // angle of the tangents
  const double slope = qDegreesToRadians(slopeDeg);
  const double R = 150;        // arc radius, px
  const double depth = 184;    // level section
  // Tangent points: the arcs join the tangents to the level section.
  const double arcDrop = R * (1 - std::cos(slope));
  const double arcRun = R * std::sin(slope);
  const double tangentDrop = depth - ground - arcDrop;
  const double tangentRun = tangentDrop / std::tan(slope);
  const QPointF B(A.x() - tangentRun, ground + tangentDrop);
  const QPointF C(B.x() - arcRun, depth);
  const QPointF E(F.x() + tangentRun, ground + tangentDrop);
  const QPointF D(E.x() + arcRun, depth);

  // Ground line.
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(20, ground), QPointF(664, ground));
  p.setPen(QPen(Qt::black, 1));
  for (double x = 24; x < 664; x += 12) p.drawLine(QPointF(x, ground), QPointF(x - 6, ground + 6));

  // Bore path, thick.
  QPainterPath path;
  path.moveTo(A);
  path.lineTo(B);
  path.arcTo(QRectF(C.x() - R, C.y() - 2 * R, 2 * R, 2 * R), -90 + slopeDeg, -slopeDeg);
  path.lineTo(D);
  path.arcTo(QRectF(D.x() - R, D.y() - 2 * R, 2 * R, 2 * R), -90, -slopeDeg);
  path.lineTo(F);
  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);

  // Points.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  for (const QPointF& pt : {A, B, C, D, E, F}) p.drawEllipse(pt, 3, 3);
  p.setBrush(Qt::NoBrush);

  // Labels with arrows to their points.
  struct Tag {
    QPointF text;
    QPointF at;
    const char* name;
  };
  // Each label sits at an offset from its point; the arrow runs from the
  // label's nearest edge to the point.
  const Tag tags[] = {{A + QPointF(-6, 48), A, "POINT A"}, {B + QPointF(34, 28), B, "POINT B"},
                      {C + QPointF(10, 40), C, "POINT C"}, {D + QPointF(-58, 40), D, "POINT D"},
                      {E + QPointF(-80, 28), E, "POINT E"}, {F + QPointF(-42, 48), F, "POINT F"}};
  for (const Tag& t : tags) {
    p.drawText(t.text, QString::fromLatin1(t.name));
    const QPointF from(t.text.x() + 22, t.text.y() - 12);
    const QPointF dir = t.at - from;
    const double len = std::hypot(dir.x(), dir.y());
    arrow(p, from, t.at - dir * (5.0 / len));
  }
  p.drawText(QPointF(588, 68), QStringLiteral("PIPE SIDE"));
  p.drawText(QPointF(44, 68), QStringLiteral("RIG SIDE"));

  // Angles of descent and ascent, between the tangents and the ground.
  p.setFont(small);
  const int sweep = static_cast<int>(slopeDeg * 16);
  p.drawArc(QRectF(A.x() - 40, A.y() - 40, 80, 80), 180 * 16, sweep);
  p.drawText(QPointF(A.x() - 150, A.y() + 16), QStringLiteral("ANGLE OF DESCENT"));
  p.drawArc(QRectF(F.x() - 40, F.y() - 40, 80, 80), -sweep, sweep);
  p.drawText(QPointF(F.x() + 50, F.y() + 16), QStringLiteral("ANGLE OF ASCENT"));

  // Radii and arc angles.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  const QPointF centreBC(C.x(), C.y() - R), centreDE(D.x(), D.y() - R);
  p.drawLine(QPointF(C.x(), C.y() - 70), C);
  p.drawLine(QPointF(B.x() + (centreBC.x() - B.x()) * 0.27, B.y() + (centreBC.y() - B.y()) * 0.27), B);
  p.drawLine(QPointF(D.x(), D.y() - 70), D);
  p.drawLine(QPointF(E.x() + (centreDE.x() - E.x()) * 0.27, E.y() + (centreDE.y() - E.y()) * 0.27), E);
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QPointF(C.x() + 6, C.y() - 40), QStringLiteral("R"));
  p.drawText(QPointF(D.x() - 14, D.y() - 40), QStringLiteral("R"));
  p.drawText(QPointF((B.x() + C.x()) / 2 - 2, C.y() - 56), QString(QChar(0x03B1)));
  p.drawText(QPointF((D.x() + E.x()) / 2 - 2, D.y() - 56), QString(QChar(0x03B1)));

  // Horizontal drilled length, F to A, over the path.
  const double dim = 40;
  p.drawLine(QPointF(F.x(), ground - 4), QPointF(F.x(), dim - 6));
  p.drawLine(QPointF(A.x(), ground - 4), QPointF(A.x(), dim - 6));
  arrow(p, QPointF((F.x() + A.x()) / 2, dim), QPointF(F.x(), dim));
  arrow(p, QPointF((F.x() + A.x()) / 2, dim), QPointF(A.x(), dim));
  p.setFont(label);
  p.fillRect(QRectF(242, dim - 10, 200, 16), Qt::white);
  p.drawText(QRectF(242, dim - 10, 200, 16), Qt::AlignCenter, QStringLiteral("HORIZONTAL DRILLED LENGTH"));

  // Reference line.
  p.setFont(small);
  p.drawText(QRectF(0, 254, 684, 16), Qt::AlignCenter, QStringLiteral("Reference: PRCI Technical Report PR-227-9424"));
  p.end();
  return img.save(png);
}

// The report logo, also shown on the splash: the program's name in navy
// beside a navy bar, on white.  Its design is 160 x 56 pixels at 96 dpi; it
// is drawn four times as fine and says so in its resolution, so that a
// report or a splash on a screen scaled up to 4 shows it sharp at its size.
bool writeLogo(const QString& bmp) {
  constexpr int kFine = 4;
  QImage img(160 * kFine, 56 * kFine, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setDotsPerMeterX(3780 * kFine);  // 96 dpi at the design size
  img.setDotsPerMeterY(3780 * kFine);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(kFine, kFine);
  const QColor navy(16, 52, 96);
  p.fillRect(QRectF(0, 0, 12, 56), navy);
  p.setPen(navy);
  QFont name(QStringLiteral("DejaVu Sans"));
  name.setPixelSize(20);
  name.setBold(true);
  p.setFont(name);
  p.drawText(QPointF(19, 24), QStringLiteral("Rezizuzi"));
  name.setPixelSize(16);
  name.setBold(false);
  p.setFont(name);
  p.drawText(QPointF(19, 46), QStringLiteral("Quarvel"));
  p.end();
  return img.save(bmp);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_help_files <data/help> <data/files>\n");
    return 2;
  }
  const QString from = QString::fromLocal8Bit(argv[1]);
  const QString to = QString::fromLocal8Bit(argv[2]);
  bool ok = writePdf(from + QStringLiteral("/QRVL_Liquid_Help.html"), to + QStringLiteral("/QRVL_Liquid_Help.pdf"));
  ok = writePdf(from + QStringLiteral("/FAQ.html"), to + QStringLiteral("/FAQ.pdf")) && ok;
  ok = writeSchematic(to + QStringLiteral("/hdd_schematics.png")) && ok;
  ok = writeLogo(to + QStringLiteral("/logo.bmp")) && ok;
  return ok ? 0 : 1;
}
