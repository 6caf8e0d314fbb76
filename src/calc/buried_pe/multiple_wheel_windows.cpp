// The two multiple-wheel live-load windows of buried PE pipe on the
// buried-PE load frame: the pipe under an axle midway between two equal
// wheel loads (frmLiveLoad_MultipleWheelOverPipe) and a wheel load beside
// the pipe at a horizontal distance (frmLiveLoad_MultipleWheelNotOverPipe),
// each wheel a concentrated point load at the surface.  The formulas are in
// multiple_wheel_math.

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include "calc/buried_pe/multiple_wheel_math.hpp"
#include "calc/buried_pe/pe_load_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

// The window's figure, at its layout's size: the wheels at the surface with
// their loads P, the pipe below, and the distances X, H and R (with H' to
// the pipe centre beside a pipe in cross-section).  Every line and label
// stands inside the picture, clear of its edges.
void arrowTo(QPainter& p, QPointF tip, QPointF from) {
  // back starts at the tip and runs along the shaft, shortened to 7 with its first point kept, so
  // the head follows the shaft in whatever direction it lies. normalVector starts at the same tip,
  // hence its vector of length 3 can be added on either side of back's end. A load arrow with its
  // tip at (62, 40) coming from (62, 8) gets its other two corners at (65, 33) and (59, 33).
  QLineF back(tip, from);
  back.setLength(7);
  QLineF side = back.normalVector();
  side.setLength(3);
  const QPointF offset = side.p2() - side.p1();
  // The head is filled without an outline; save and restore give the caller back its pen and
  // brush, so a dashed line or an empty brush set before the call still holds after it.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF{tip, back.p2() + offset, back.p2() - offset});
  p.restore();
}

// Draws the line with the caller's pen, then calls arrowTo with the ends exchanged, so that each
// head points outwards and its tip lies exactly on the point measured.
void dimensionLine(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  arrowTo(p, a, b);
  arrowTo(p, b, a);
}

QImage figure(Placement placement) {
  const bool over = placement == Placement::OverPipe;
  QImage img(over ? 304 : 296, over ? 296 : 327, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const double ground = 84;
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(QPointF(8, ground), QPointF(img.width() - 8, ground));
  const QPen thin(Qt::black, 1);
  // A dual wheel on the surface with its load P from above.
  auto wheel = [&p, &thin, ground](double x) {
    // Two tyres of width 14 stand either side of x with a gap of 4 and their feet on the ground
    // line: for x = 62 they cover 46 to 60 and 64 to 78. The load line stops 4 above the tyre
    // tops. The lambda leaves the brush empty, so a caller has to choose a fill again before
    // drawing the pipe.
    p.setPen(thin);
    p.setBrush(Qt::darkGray);
    p.drawRoundedRect(QRectF(x - 16, ground - 40, 14, 40), 4, 4);
    p.drawRoundedRect(QRectF(x + 2, ground - 40, 14, 40), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x, 8), QPointF(x, ground - 44));
    arrowTo(p, QPointF(x, ground - 44), QPointF(x, 8));
    p.drawText(QPointF(x + 6, 22), QStringLiteral("P"));
  };
  p.setPen(thin);
  if (over) {
    const double left = 62, right = img.width() - 62, mid = img.width() / 2.0, crown = ground + 150;
    // Drawn before the wheels so that their filled tyres cover its ends.
    p.drawLine(QPointF(left, ground - 22), QPointF(right, ground - 22));  // the axle
    wheel(left);
    wheel(right);
    p.setPen(thin);
    p.setBrush(QColor(200, 220, 255));
    p.drawRect(QRectF(20, crown, img.width() - 40, 30));  // the pipe, along the axle
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(20, crown, img.width() - 40, 30), Qt::AlignCenter, QStringLiteral("Pipe"));
    dimensionLine(p, QPointF(left, ground + 14), QPointF(mid, ground + 14));
    p.drawText(QPointF((left + mid) / 2 - 4, ground + 30), QStringLiteral("X"));
    dimensionLine(p, QPointF(mid, ground), QPointF(mid, crown));
    p.drawText(QPointF(mid + 6, (ground + crown) / 2 + 14), QStringLiteral("H"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(left, ground), QPointF(mid, crown));
    p.setPen(thin);
    arrowTo(p, QPointF(mid, crown), QPointF(left, ground));
    p.drawText(QPointF((left + mid) / 2 - 20, (ground + crown) / 2 + 14), QStringLiteral("R"));
  } else {
    const double load = 56, axis = 168, radius = 28, crown = ground + 170, centre = crown + radius;
    wheel(load);
    p.setPen(thin);
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(axis, centre), radius, radius);  // the pipe in cross-section
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(axis, ground - 8), QPointF(axis, centre + radius + 10));  // its vertical centre line
    p.setPen(QPen(Qt::black, 0.8, Qt::DotLine));
    // H and H' both start at the ground, so each gets a column of its own right of the pipe, at
    // 224 and 264; the dotted lines carry crown and centre over to them.
    const double h = axis + 56, hc = axis + 96;
    p.drawLine(QPointF(axis, crown), QPointF(h + 5, crown));
    p.drawLine(QPointF(axis, centre), QPointF(hc + 5, centre));
    p.setPen(thin);
    dimensionLine(p, QPointF(load, ground + 14), QPointF(axis, ground + 14));
    p.drawText(QPointF((load + axis) / 2 - 4, ground + 30), QStringLiteral("X"));
    dimensionLine(p, QPointF(h, ground), QPointF(h, crown));
    p.drawText(QPointF(h + 6, (ground + crown) / 2 + 4), QStringLiteral("H"));
    dimensionLine(p, QPointF(hc, ground), QPointF(hc, centre));
    p.drawText(QPointF(hc + 6, (ground + centre) / 2 + 30), QStringLiteral("H'"));
    // R from the point of load towards the pipe centre, ending at the wall.
    const QPointF from(load, ground), middle(axis, centre);
    // Shortening the line keeps its first point, so the far end falls on the pipe wall, as in the
    // formula that subtracts the radius from the distance to the axis. From (56, 84) to (168, 282)
    // the length is about 227.5, and about 199.5 remain after taking off 28.
    QLineF toCentre(from, middle);
    toCentre.setLength(toCentre.length() - radius);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(toCentre);
    p.setPen(thin);
    arrowTo(p, toCentre.p2(), from);
    const QPointF half = (from + toCentre.p2()) / 2;
    p.drawText(QPointF(half.x() - 20, half.y() + 4), QStringLiteral("R"));
  }
  return img;
}

void calculate(Placement placement, Window& win, const Inputs& in, Outputs& out) {
  // The three keys here must equal those the load boxes are saved under in multipleWheel; soilOf
  // covers the shared boxes. A DomainError from the formulas leaves before the first output is
  // set, so no partial set of results is written here.
  const MultipleWheelResults r = multipleWheelLoads(placement, methodOf(win),
                                                    {.soil = soilOf(in),
                                                     .wheel_load = in["wheel_load"],
                                                     .x_distance = in["x_distance"],
                                                     .impact_factor = in["impact_factor"]});
  showCommonResults(out, r.common);
  // The key ties R to box 18, which multipleWheel marks with keyed because R is not among the
  // common results.
  out.set(QStringLiteral("r_distance"), r.distance);
}

// A box of the given quantity.
BoxDef holding(BoxDef b, Quantity q) {
  b.quantity = q;
  return b;
}

const char* const kReferences =
    "Reference:\n"
    "1. Soil Engineering, Third Edition, Spangler, M. G. and Handy, R. L., Intext Educational \n"
    "2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Edition, Plastic Pipe Institute, Inc.\n"
    "3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering Division, "
    "ASCE, Vol. 103, No GT 1, Howard, A. K.\n"
    "4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
    "Hartley, J. D. and Duncan, J. M., University of California, Berkeley";

// Builds the description that buriedPELoadDef expands. The load boxes start at 14, which leaves 13
// as the spare. Of the eight results the first must be the earth pressure and the last six must
// keep the order of kCommonTail, because markCommonResults assigns keys by position; R in box 18
// stands between them and brings its own key and mask. The lambdas hold placement by value, so
// they stay valid after the return.
BuriedPELoad multipleWheel(Placement placement, const char* name, const char* caption) {
  return {
      .name = name,
      .caption = caption,
      .reportTitle = caption,
      .heightEnglish = "Soil Height above Pipe Crown [ft]",
      .heightMetric = "Soil Height above Pipe Crown [m]",
      .loadFrame = "Live Load Data: ",
      .loadBoxes = {holding(input(14, "Wheel Load [lb]", "Wheel Load [kN]"), Quantity::Pounds)
                        .saved(QStringLiteral("wheel_load"), QStringLiteral("#,##0.0")),
                    holding(input(15, " X - Distance to the Point of Load [ft]",
                                  " X - Distance to the Point of Load [m]"),
                            Quantity::Feet)
                        .saved(QStringLiteral("x_distance"), QStringLiteral("#,##0.0")),
                    input(16, "Impact Factor").saved(QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"))},
      .resultBoxes =
          {result(17, "Vertical Pressure due to Earth Load [lb/ft²]", "Vertical Pressure due to Earth Load [kPa]"),
           holding(result(18, "R - Distance: Point of Load - Pipe Crown [ft]",
                          "R - Distance: Point of Load - Pipe Crown [m]", "#,##0.00"),
                   Quantity::Feet)
               .keyed(QStringLiteral("r_distance")),
           result(19, "Vertical Pressure due to Live Load [lb/ft²]", "Vertical Pressure due to Live Load [kPa]"),
           result(20, "Bd/Do"), result(21, "E'n/E'"), result(22, "Fs - Soil Support Factor"),
           result(23, "Deflection as % of Pipe Diameter [%]"),
           result(24, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
      .calculate = [placement](Window& win, const Inputs& in, Outputs& out) { calculate(placement, win, in, out); },
      .picture = [placement] { return figure(placement); },
      .references = QString::fromUtf8(kReferences),
      // The hidden spare box 13 takes no focus.
      .tabOrder = projectNameLocationNotes() + boxNames(0, 2) + controlNames({"cboSoil"}) + boxNames(3, 16) +
                  controlNames({"cboModulusOfElasticity", "Option2", "Option1", "cboModulusOfElasticity2", "cboDepth",
                                "Text5(2)", "cboPipeMaterial", "cboPipeSDR", "Option3", "Option4", "Option5"}) +
                  boxNames(17, 24) + controlNames({"Command1", "Command2", "Command3"})};
}

// These objects live as long as the program, and they must: windowOf takes them as template
// arguments by reference, and buriedPELoadDef stores lambdas that refer to the description instead
// of copying it.
const BuriedPELoad kOverPipe = multipleWheel(Placement::OverPipe, "frmLiveLoad_MultipleWheelOverPipe",
                                             "Live Load: Multiple Wheel Over Pipe - Concentrated Point Load");
const BuriedPELoad kNotOverPipe =
    multipleWheel(Placement::NotOverPipe, "frmLiveLoad_MultipleWheelNotOverPipe",
                  "Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load");

// Constructed during static initialisation, in the order of definition within the file, so the
// descriptions above are complete when their names are read here.
const CalcWindowRegistration regOverPipe(kOverPipe.name, &windowOf<kOverPipe>);
const CalcWindowRegistration regNotOverPipe(kNotOverPipe.name, &windowOf<kNotOverPipe>);

}  // namespace

}  // namespace quarvel::buried_pe
