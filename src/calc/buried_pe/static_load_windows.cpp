// The static surcharge windows of buried PE pipe on the buried-PE load
// frame: a surcharge pressure p spread over a rectangle of ground directly
// above the pipe (frmDistributedStaticLoad_OverPipe) or beside it
// (frmDistributedStaticLoad_NotOverPipe).  The formulas are in
// static_surcharge_math.

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "calc/buried_pe/pe_load_window.hpp"
#include "calc/buried_pe/static_surcharge_math.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buried_pe {

namespace {

// The pipe below the point of the surface above its crown: an arrow down
// over the depth H to a pipe drawn as a cylinder seen from its end.
void pipeBelow(QPainter& p, QPointF top, double depth) {
  // Qt's y axis runs downwards, so adding the depth lowers the crown. Over the pipe the point is
  // (170, 65) and the depth 110, which puts the crown at y 175 and the foot of the 44-pixel circle
  // at 219, inside the 227-pixel image; a larger depth needs a taller image.
  const QPointF crown(top.x(), top.y() + depth);
  p.drawLine(top, crown);
  p.drawPolygon(QPolygonF({crown, crown + QPointF(-4, -9), crown + QPointF(4, -9)}));
  p.drawEllipse(QRectF(crown.x() - 22, crown.y(), 44, 44));
  p.drawLine(QPointF(top.x() + 30, top.y()), QPointF(top.x() + 30, crown.y()));
  p.drawText(QPointF(top.x() + 34, top.y() + depth / 2), QStringLiteral("H"));
}

// The load case, black on white: the loaded rectangle over the pipe, split
// into a, b, c and d at the point above the crown, or beside it, joined to
// that point by the dashed strip M1.
QImage sketch(Placement placement) {
  const bool over = placement == Placement::OverPipe;
  // A QImage made from a size starts with undefined pixels, so the fill must come before any
  // drawing. The case beside the pipe gets the taller image, as its circle reaches down to y 239.
  QImage image(over ? 303 : 314, over ? 227 : 251, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  const QPointF skew(40, -30);  // the oblique view's depth direction
  if (over) {
    const QPointF a(30, 80), b(250, 80);
    p.drawPolygon(QPolygonF({a, b, b + skew, a + skew}));
    const QPointF split(150, 80);  // M to its left, M1 to its right
    p.drawLine(split, split + skew);
    p.drawLine(a + skew / 2, b + skew / 2);
    // Halfway along the dividing line, at (170, 65), which is also on the line drawn across the
    // middle: the four parts a, b, c and d meet here, and the arrow to the pipe starts here.
    const QPointF point = split + skew / 2;
    p.drawText(QPointF(80, 76), QStringLiteral("M"));
    p.drawText(QPointF(195, 76), QStringLiteral("M1"));
    p.drawText(QPointF(12, 72), QStringLiteral("N"));
    p.drawText(QPointF(30, 57), QStringLiteral("N"));
    p.drawText(QPointF(95, 68), QStringLiteral("a"));
    p.drawText(QPointF(205, 68), QStringLiteral("b"));
    p.drawText(QPointF(115, 58), QStringLiteral("d"));
    p.drawText(QPointF(225, 58), QStringLiteral("c"));
    pipeBelow(p, point, 110);
  } else {
    const QPointF point(60, 95);
    const double m1 = 70, m = 130;
    // The loaded rectangle begins 70 pixels right of the point and ends at x 260. It reaches 55
    // pixels above and below the point, so the dashed line at the point's level halves it into two
    // strips of width N.
    const QPointF near(point.x() + m1, point.y());
    p.drawRect(QRectF(near.x(), point.y() - 55, m, 110));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(QRectF(point.x(), point.y() - 55, m1, 110));
    p.drawLine(point, QPointF(near.x() + m, point.y()));
    // pipeBelow draws with whatever pen the painter holds, so the solid pen has to be back before
    // that call, or the pipe and its H line would come out dashed.
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QPointF(point.x() + m1 / 2 - 8, point.y() - 60), QStringLiteral("M1"));
    p.drawText(QPointF(near.x() + m / 2 - 4, point.y() - 60), QStringLiteral("M"));
    p.drawText(QPointF(near.x() + m + 6, point.y() - 25), QStringLiteral("N"));
    p.drawText(QPointF(near.x() + m + 6, point.y() + 30), QStringLiteral("N"));
    p.drawText(QPointF(point.x() + m1 / 2 - 4, point.y() - 25), QStringLiteral("d"));
    p.drawText(QPointF(point.x() + m1 / 2 - 4, point.y() + 30), QStringLiteral("c"));
    pipeBelow(p, point, 100);
  }
  return image;
}

// The keys read from in are those given to the load boxes by saved(), and the ratio and factor
// keys set in out are those given to the result boxes by keyed(); a key renamed in surchargeWindow
// must be renamed here too. The results are complete before the first is written, so an exception
// from staticSurcharge leaves out untouched.
void calculate(Placement placement, const Inputs& in, Outputs& out, const Window& win) {
  const SurchargeResults r = staticSurcharge(placement, methodOf(win),
                                             {.soil = soilOf(in),
                                              .pressure = in["static_load"],
                                              .n = in["n_length"],
                                              .m = in["m_length"],
                                              .m1 = in["m1_length"]});
  showCommonResults(out, r.common);
  out.set(QStringLiteral("n_h"), r.a);
  // One key serves both windows: over the pipe it holds M/H, beside it (M+M1)/H, and the caption
  // of box 20 changes to match. With M 10, M1 5 and H 4 that is 2.5 or 3.75.
  out.set(QStringLiteral("m_h"), r.b);
  out.set(QStringLiteral("m1_h"), r.c);
  out.set(QStringLiteral("influence_factor_m"), r.i1);
  out.set(QStringLiteral("influence_factor_m1"), r.i2);
}

// A box of the given quantity.
BoxDef holding(BoxDef b, Quantity q) {
  // b is this function's own copy, so a box fresh from input() can be passed in and saved()
  // chained onto the box returned.
  b.quantity = q;
  return b;
}

// Both windows come from this one description, so their box numbers and keys are the same, while
// texts, the Metric stress mask, the formula case and the picture differ. Inputs take boxes 14 to
// 17 and results 18 to 29; the ranges in the tab order repeat these numbers and must follow when a
// box is added or removed. The lambdas capture placement by value because they are called after
// this function has returned.
BuriedPELoad surchargeWindow(Placement placement) {
  const bool over = placement == Placement::OverPipe;
  BuriedPELoad k{
      .name = over ? "frmDistributedStaticLoad_OverPipe" : "frmDistributedStaticLoad_NotOverPipe",
      .caption = over ? "Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load"
                      : "Distributed Static Surcharge Load: Pipe Not Directly Beneath a Surcharge Load",
      .reportTitle = over ? "Distributed Static Surcharge Load over Buried PE Pipe"
                          : "Distributed Static Surcharge Load Not over Buried PE Pipe",
      .heightEnglish = "Soil Height above Pipe Crown [ft]",
      .heightMetric = "Soil Height above Pipe Crown [m]",
      .loadFrame = "Distributed Static Surcharge Load Data: ",
      .loadBoxes = {holding(input(14, "Distributed Surcharge Pressure [lb/ft²]",
                                  "Distributed Surcharge Pressure [kPa]"),
                            Quantity::Psf)
                        .saved(QStringLiteral("static_load"), QStringLiteral("#,##0.0")),
                    holding(input(15, "N - Length [ft]", "N - Length [m]"), Quantity::Feet)
                        .saved(QStringLiteral("n_length"), QStringLiteral("#,##0.0")),
                    holding(input(16, "M - Length [ft]", "M - Length [m]"), Quantity::Feet)
                        .saved(QStringLiteral("m_length"), QStringLiteral("#,##0.0")),
                    holding(input(17, "M1 - Length [ft]", "M1 - Length [m]"), Quantity::Feet)
                        .saved(QStringLiteral("m1_length"), QStringLiteral("#,##0.0"))},
      .resultBoxes = {result(18, "Vertical Pressure due to Earth Load [lb/ft²]",
                             "Vertical Pressure due to Earth Load [kPa]"),
                      result(19, "N/H", {}, "#,##0.00").keyed(QStringLiteral("n_h")),
                      result(20, over ? "M/H" : "(M+M1)/H", {}, "#,##0.00").keyed(QStringLiteral("m_h")),
                      result(21, "M1/H", {}, "#,##0.00").keyed(QStringLiteral("m1_h")),
                      result(22,
                             over ? "Influence Factor for Ic = F(N/H, M/H)"
                                  : "Influence Factor for Ic = F(N/H, (M+M1)/H)",
                             {}, "#,##0.000")
                          .keyed(QStringLiteral("influence_factor_m")),
                      result(23, "Influence Factor for Ic = F(N/H, M1/H)", {}, "#,##0.000")
                          .keyed(QStringLiteral("influence_factor_m1")),
                      result(24, "Vertical Pressure by Surcharge Load [lb/ft²]",
                             "Vertical Pressure by Surcharge Load [kPa]"),
                      result(25, "Bd/Do"), result(26, "E'n/E'"), result(27, "Fs - Soil Support Factor"),
                      result(28, "Deflection as % of Pipe Diameter [%]"),
                      result(29, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
      // Over the pipe the Metric stress shows without decimals.
      .metricStressMask = over ? "#,###" : "#,###.0",
      .calculate = [placement](Window& win, const Inputs& in, Outputs& out) { calculate(placement, in, out, win); },
      .picture = [placement] { return sketch(placement); },
      .impactPanel = false,
      .soilFrame = over ? " Pipe Soil Envelope Data: " : "Pipe Soil Envelope Data: ",
      .loadHeading = "Distributed Surcharge Load Data:"};
  // Only the window beside the pipe replaces these four labels; the one over the pipe keeps those
  // that BuriedPELoad starts with.
  if (!over) {
    k.soilModulusEnglish = "E' - Modulus of Soil Reactions [psi]";
    k.soilModulusMetric = "E' - Modulus of Soil Reactions [kPa]";
    k.nativeModulusEnglish = "E'n- Native Soil Modulus of Soil Reactions [psi]";
    k.nativeModulusMetric = "E'n- Native Soil Modulus of Soil Reactions[kPa]";
  }
  // Calculate follows the last input; the hidden spare box 13 takes no focus.
  k.tabOrder = projectNameLocationNotes() + boxNames(0, 2) + controlNames({"cboSoil"}) + boxNames(3, 17) +
               controlNames({"Command1", "cboModulusOfElasticity", "Option2", "Option1", "cboModulusOfElasticity2",
                             "Text5(2)", "cboPipeMaterial", "cboPipeSDR", "Option3", "Option4", "Option5"}) +
               boxNames(18, 29) + controlNames({"Command2", "Command3"});
  return k;
}

// Objects at namespace scope in one file are initialised from top to bottom, so both descriptions
// must stand above the registrations, which read their names. They need static storage as well,
// since windowOf takes them as template arguments.
const BuriedPELoad kOverPipe = surchargeWindow(Placement::OverPipe);
const BuriedPELoad kNotOverPipe = surchargeWindow(Placement::NotOverPipe);

const CalcWindowRegistration regOverPipe(kOverPipe.name, &windowOf<kOverPipe>);
const CalcWindowRegistration regNotOverPipe(kNotOverPipe.name, &windowOf<kNotOverPipe>);

}  // namespace

}  // namespace quarvel::buried_pe
