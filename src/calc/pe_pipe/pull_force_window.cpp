// Pull force and installation stresses of a polyethylene pipe pulled back
// into a horizontally drilled bore (frmPE_PullForce), after ASTM F 1962 - 05
// and the PPI Handbook: the bore-path geometry, the pull forces at the four
// points of the path, the axial stresses with their verdicts, the breakaway
// link setting and the collapse check during pull-back.  Inputs on the first
// page, results on the second, which Calculate opens; beside the inputs the
// typical moduli and safe pull stresses of ASTM F 1962 Table X1.1 as a
// reference.  US customary units inside; the formulas are in pe_hdd_math.

#include <QGridLayout>
#include <QWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QTransform>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "calc/pe_pipe/pe_hdd_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::pe_pipe {

namespace {

// --- The profile sketch of the crossing ---------------------------------

constexpr int kSketchWidth = 923;
// The dimension line is placed from this height, 18 pixels above the bottom edge at 195. Its names
// fill the 16 pixels from 197 to 213, so they end exactly at the edge.
constexpr int kSketchHeight = 213;

// The bore path from the drill rig (HDD entry, pipe exit) down to the depth
// under the river and up to the pipe entry, with its points and lengths.
void drawProfile(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // A new QImage holds undefined pixels, so the whole area must be painted before anything else is
  // drawn on it.
  p.fillRect(0, 0, kSketchWidth, kSketchHeight, Qt::white);
  // Pixel rows, which grow downwards, so the depth has the larger number. The sketch is schematic:
  // it takes nothing from the input boxes and looks the same for every crossing.
  const double ground = 60, depth = 165;
  // Columns of the path points from left to right, and the end of the pipe string. The path, the
  // letters and the dimension lines all use them, so moving a point here moves everything that
  // belongs to it.
  const double xD = 120, xC = 300, xB = 620, xA = 790, xEnd = 905;
  // Ground surface with the river between the banks.
  QPainterPath surface;
  surface.moveTo(0, ground);
  surface.lineTo(360, ground);
  // Both control points lie 45 pixels below the ground, but the curve reaches only three quarters
  // of that, 33.75 pixels, at its middle, x = 460. The line for H further down stands at that same
  // column.
  surface.cubicTo(390, ground + 45, 530, ground + 45, 560, ground);
  surface.lineTo(kSketchWidth, ground);
  p.setPen(QPen(QColor(110, 80, 40), 2));
  p.drawPath(surface);
  p.setPen(QPen(QColor(40, 90, 200), 1));
  // The water line lies 8 pixels below the banks. The river bed reaches that level at about x =
  // 367 and x = 553, so the ends at 372 and 548 stay just inside it.
  p.drawLine(QPointF(372, ground + 8), QPointF(548, ground + 8));
  p.drawText(QRectF(380, ground - 20, 160, 16), Qt::AlignCenter, QStringLiteral("River"));
  // Drill rig at the left end.
  p.setPen(QPen(Qt::black, 1));
  // The grey fill is meant for the drill rig alone and is switched off again right after it.
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(20, ground - 22, 70, 22));
  p.drawLine(QPointF(90, ground - 22), QPointF(xD, ground));
  // Without this reset the bore path below would be filled too, because Qt closes an open path
  // implicitly when it fills it.
  p.setBrush(Qt::NoBrush);
  // Drilling and pulling run in opposite directions, so the rig side is where the drill enters and
  // the pipe leaves, and the other side the reverse.
  p.drawText(QRectF(5, 4, 260, 16), Qt::AlignLeft, QStringLiteral("HDD Entry Point (Pipe Exit)"));
  p.drawText(QRectF(kSketchWidth - 265, 4, 260, 16), Qt::AlignRight, QStringLiteral("HDD Exit Point (Pipe Entry)"));
  p.drawText(QRectF(kSketchWidth - 265, 20, 260, 16), Qt::AlignRight,
             QStringLiteral("Direction of Pipe Pullback \u2192"));
  // The bore path D - C - B - A and the pipe dragged on the surface.
  QPainterPath path;
  path.moveTo(xD, ground);
  // The control point lies at the same height as C, so the curve arrives there level and runs into
  // the straight bottom without a kink. The curve from B up to A mirrors this with its control
  // point level with B.
  path.quadTo(xD + 110, depth, xC, depth);
  path.lineTo(xB, depth);
  path.quadTo(xA - 110, depth, xA, ground);
  p.setPen(QPen(QColor(0, 120, 0), 3));
  p.drawPath(path);
  // Still drawn with the green pen of the bore path, and 3 pixels above the ground so that it does
  // not cover the surface line.
  p.drawLine(QPointF(xA, ground - 3), QPointF(xEnd, ground - 3));
  // Points, angles, depth and lengths.
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QPointF(xD - 4, ground - 6), QStringLiteral("D"));
  p.drawText(QPointF(xC - 4, depth + 16), QStringLiteral("C"));
  p.drawText(QPointF(xB - 4, depth + 16), QStringLiteral("B"));
  p.drawText(QPointF(xA - 4, ground - 6), QStringLiteral("A"));
  // Beta belongs to D, where the pipe leaves, and alpha to A, where it enters. This matches
  // exit_angle and entry_angle in PullForceInputs; swapping them would swap L2 and L4 against the
  // drawing.
  p.drawText(QPointF(xD + 28, ground + 18), QStringLiteral("\u03B2"));
  p.drawText(QPointF(xA - 36, ground + 18), QStringLiteral("\u03B1"));
  // The depth line begins at 90, just above the lowest point of the river bed at 93.75, and ends
  // on the bore path.
  p.drawLine(QPointF(460, ground + 30), QPointF(460, depth));
  p.drawText(QPointF(466, (ground + 30 + depth) / 2 + 5), QStringLiteral("H"));
  const double dims = kSketchHeight - 18;
  // Draws one dimension: a horizontal line, a tick of 8 pixels at each end and the name centred
  // below. The painter is captured by reference, so the spans use the pen set last, the thin black
  // one.
  auto span = [&p, dims](double x0, double x1, const QString& name) {
    p.drawLine(QPointF(x0, dims), QPointF(x1, dims));
    p.drawLine(QPointF(x0, dims - 4), QPointF(x0, dims + 4));
    p.drawLine(QPointF(x1, dims - 4), QPointF(x1, dims + 4));
    p.drawText(QRectF(x0, dims + 2, x1 - x0, 16), Qt::AlignCenter, name);
  };
  // The spans join end to end, so neighbours share a tick. From left to right they run from L4 to
  // L1, against the order in which the pull forces are added up from A to D.
  span(xD, xC, QStringLiteral("L4"));
  span(xC, xB, QStringLiteral("L3"));
  span(xB, xA, QStringLiteral("L2"));
  span(xA, xEnd, QStringLiteral("L1"));
}

// Draws the picture afresh at each call. It serves both the window's Picture1 and, turned, the
// report, so a change to the drawing reaches both.
QImage profileSketch() {
  QImage image(kSketchWidth, kSketchHeight, QImage::Format_RGB32);
  QPainter p(&image);
  drawProfile(p);
  return image;
}

// The sketch for the report's second page: turned a quarter turn
// anticlockwise, the drill rig at the bottom.
QImage reportSketch(const Window&) { return profileSketch().transformed(QTransform().rotate(-90)); }

// --- Boxes, captions and reference values -------------------------------

// The results, Text1(17) to Text1(41): keys, captions and masks.
std::vector<BoxDef> resultBoxes() {
  // Puts one result box together. The index fixes its place in the results page and the report,
  // while the key ties it to the value calculatePullForce sets and to its entry in the quantities
  // table; all of these must agree.
  const auto result = [](int i, const char* key, const char* english, const char* metric, const char* mask,
                         const char* metricMask) {
    BoxDef b = resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(mask))
                   .keyed(QLatin1String(key));
    // The Metric mask is given apart because the tensile stresses, the pressures in the borehole
    // and the collapse pressure show two decimals in psi but one in kPa.
    b.metricMask = QLatin1String(metricMask);
    return b;
  };
  // The indices run without a gap from 17 to 41 and continue the inputs 0 to 16. The layout and
  // the report pick results by these numbers, so a new result in the middle means renumbering
  // there as well.
  return {
      result(17, "entry_radius_of_curvature", "Average Radius of Curvature for Path at Pipe Entry [ft]", "Average Radius of Curvature for Path at Pipe Entry [m]", "#,##0.0", "#,##0.0"),
      result(18, "exit_radius_of_curvature", "Average Radius of Curvature for Path at Pipe Exit [ft]", "Average Radius of Curvature for Path at Pipe Exit [m]", "#,##0.0", "#,##0.0"),
      result(19, "l2_distance_to_depth", "L2 - Horizontal Distance to Achive Desired Depth [ft]", "L2 - Horizontal Distance to Achive Desired Depth [m]", "#,##0.00", "#,##0.00"),
      result(20, "l4_distance_to_surface", "L4 - Horizontal Distance to Achive Rise to the Surface [ft]", "L4 - Horizontal Distance to Achive Rise to the Surface [m]", "#,##0.00", "#,##0.00"),
      result(21, "l3_distance_at_depth", "L3 - Additional Distance Traversed at Desired Depth [ft]", "L3 - Additional Distance Traversed at Desired Depth [m]", "#,##0.00", "#,##0.00"),
      result(22, "bending_strain", "Bending Strain [in/in]", "Bending Strain [mm/mm]", "#,##0.000000", "#,##0.000000"),
      result(23, "bending_stress", "Bending Stress [psi]", "Bending Stress [kPa]", "#,##0.00", "#,##0.00"),
      result(24, "empty_pipe_weight", "Weight of Empty Pipe [lbf/ft]", "Weight of Empty Pipe [kN/m]", "#,##0.00", "#,##0.00"),
      result(25, "net_buoyant_force", "Net Upward Buoyant Force on Empty Pipe [lbf/ft]", "Net Upward Buoyant Force on Empty Pipe [kN/m]", "#,##0.00", "#,##0.00"),
      result(26, "pull_force_a", "Pull Force on Pipe at Point A [lbf]", "Pull Force on Pipe at Point A [kN]", "#,##0.00", "#,##0.00"),
      result(27, "pull_force_b", "Pull Force on Pipe at Point B [lbf]", "Pull Force on Pipe at Point B [kN]", "#,##0.00", "#,##0.00"),
      result(28, "pull_force_c", "Pull Force on Pipe at Point C [lbf]", "Pull Force on Pipe at Point C [kN]", "#,##0.00", "#,##0.00"),
      result(29, "pull_force_d", "Pull Force on Pipe at Point D [lbf]", "Pull Force on Pipe at Point D [kN]", "#,##0.00", "#,##0.00"),
      result(30, "allowable_tensile_stress", "Allowable/Safe Tensile Stress [psi]", "Allowable/Safe Tensile Stress [kPa]", "#,##0.00", "#,##0.0"),
      result(31, "axial_stress_a", "Axial Tensile Stress at Point A [psi]", "Axial Tensile Stress at Point A [kPa]", "#,##0.00", "#,##0.0"),
      result(32, "axial_stress_b", "Axial Tensile Stress at Point B [psi]", "Axial Tensile Stress at Point B [kPa]", "#,##0.00", "#,##0.0"),
      result(33, "axial_stress_c", "Axial Tensile Stress at Point C [psi]", "Axial Tensile Stress at Point C [kPa]", "#,##0.00", "#,##0.0"),
      result(34, "axial_stress_d", "Axial Tensile Stress at Point D [psi]", "Axial Tensile Stress at Point D [kPa]", "#,##0.00", "#,##0.0"),
      result(35, "breakaway_link_setting", "Breakaway Links Settings [lbf]", "Breakaway Links Settings [kN]", "#,##0.0", "#,##0.0"),
      result(36, "static_head_pressure", "Static Head Pressure [psi]", "Static Head Pressure [kPa]", "#,##0.00", "#,##0.0"),
      result(37, "max_pullback_pressure", "Maximum Pressure During Pullback [psi]", "Maximum Pressure During Pullback [kPa]", "#,##0.00", "#,##0.0"),
      result(38, "ovality_compensation_factor", "Ovality Compensation Factor", "Ovality Compensation Factor", "#,##0.00", "#,##0.00"),
      result(39, "tensile_reduction_factor", "Tensile Reduction Factor", "Tensile Reduction Factor", "#,##0.00", "#,##0.00"),
      result(40, "critical_collapse_pressure", "Critical Collapse Pressure [psi]", "Critical Collapse Pressure [kPa]", "#,##0.00", "#,##0.0"),
      result(41, "collapse_safety_factor", "Safety Factor Against Collapse", "Safety Factor Against Collapse", "#,##0.00", "#,##0.00"),
  };
}

// The Text2 boxes: ovality, borehole diameter, hydrokinetic pressure, with
// their saved columns and the loader's masks.
struct Text2Box {
  const char* english;
  const char* metric;
  // Calculate reads the value under this name and the quantities table looks for the same
  // spelling, so all three places must change together.
  const char* column;
  const char* mask;
};
// The row number is the index of both the box Text2(i) and its caption Label3(i). The hydrokinetic
// pressure must stay last, because its defaults are written to whichever box was added last.
constexpr Text2Box kText2[] = {
    {"Percent of Pipe Ovality [%]", "Percent of Pipe Ovality [%]", "percent_of_pipe_ovality", "#,##0.0"},
    {"Backreamed Borehole Diameter [in]", "Backreamed Borehole Diameter [mm]", "backreamed_borehole_diameter",
     "#,##0.00"},
    {"Hydrokinetic Pressure [psi]", "Hydrokinetic Pressure [kPa]", "hydrokinetic_pressure", "#,##0.0"}};

// The four reference lists of ASTM F 1962 Table X1.1: the list, its frame,
// its duration and value captions, and the value caption of each item.
struct ReferenceList {
  const char* list;
  // Frame names appear again as plain strings in buildPullForce and showReferences, which place,
  // show and hide them; a renamed frame must be changed there too.
  const char* frame;
  const char* frameCaption;
  const char* duration;
  const char* value;
  // Chooses the durations offered by the list: true gives the four load durations of a modulus,
  // false the four pull durations of a stress.
  bool modulus;
  // The figures stand in the order of the durations given to the list later, four to four. They
  // are finished text for a label and do not enter the calculation.
  std::array<const char*, 4> english;
  std::array<const char*, 4> metric;
  // Text of the value label before anything is picked. It repeats the first figure with its own
  // spacing, so a changed first figure must be changed here as well.
  const char* englishAtLoad;
  const char* metricAtLoad;
};
// HDPE and MDPE alternate, modulus lists first and pull stress lists after. One pass over this
// table later makes the frames, labels and lists, so a list is added or dropped by its row here,
// apart from the frame names handled elsewhere.
constexpr ReferenceList kReferences[] = {
    {"cboModulusOfElasticity", "FrameHDPE1", "HDPE Typical Apparent Modulus of Elasticity: ", "lblDuration", "lblValue",
     true, {"110,000  [psi]", "57,500    [psi]", "51,000    [psi]", "28,200    [psi]"},
     {"758.4 [MPa]", "396.4 [MPa]", "355.1 [MPa]", "194.4 [MPa]"}, "110,000 [psi]", "758.4 [MPa]"},
    {"cboModulusOfElasticity2", "Frame7", "MDPE Typical Apparent Modulus of Elasticity: ", "lblDuration2", "lblValue2",
     true, {"87,000    [psi]", "43,500    [psi]", "36,200    [psi]", "21,700    [psi]"},
     {"599.8 [MPa]", "299.9 [MPa]", "249.6 [MPa]", "149.6 [MPa]"}, "87,000  [psi]", "599.8 [MPa]"},
    {"cboSafePullStress", "FrameHDPE2", "HDPE Typical Safe Pull Stress: ", "lblDuration3", "lblValue3", false,
     {"1,300    [psi]", "1,200    [psi]", "1,150    [psi]", "1,100    [psi]"},
     {"8,963.2 [kPa]", "8,273.7 [kPa]", "7,928.9 [kPa]", "7,584.2 [kPa]"}, "1,300   [psi]", "8,963.2 [kPa]"},
    {"cboSafePullStress2", "Frame9", "MDPE Typical Safe Pull Stress: ", "lblDuration4", "lblValue4", false,
     {"1,000    [psi]", "900       [psi]", "850       [psi]", "800       [psi]"},
     {"6,894.7 [kPa]", "6,205.2 [kPa]", "5,860.5 [kPa]", "5,515.8 [kPa]"}, "1,000   [psi]", "6,894.7 [kPa]"},
};

// A row of a frame: the caption, an empty middle (where the Poisson list
// stands in its row), the box.
QStringList boxRow(const QString& label, const QString& box) { return {label, QString(), box}; }
// The row takes its caption and box from the same index, so Text1(i) stands beside Label1(i). The
// three Text2 boxes follow the same rule with Label3.
QStringList text1Row(int i) { return boxRow(indexed("Label1", i), indexed("Text1", i)); }
QStringList text2Row(int i) { return boxRow(indexed("Label3", i), indexed("Text2", i)); }

// The drawing above the tab control; each HDPE reference frame lies in
// front of its MDPE frame, in the same place.
void buildPullForce(Window& win) {
  // The sketch has already been placed by the general layout. It is taken out of there and put at
  // the top of the left column, above the tabs, so that it stays visible on both pages.
  QWidget* sketch = win.control(QStringLiteral("Picture1"));
  // Removing a widget from a layout that does not hold it does nothing, so all layouts are tried
  // instead of finding the right one.
  for (QLayout* l : win.widget()->findChildren<QLayout*>()) l->removeWidget(sketch);
  win.leftColumn()->insertWidget(0, sketch, 0, Qt::AlignHCenter);
  // The front frame of each pair has its place from the frame definitions, while the back one is
  // moved here into the same place.
  for (const auto& [front, back] : {std::pair{"FrameHDPE1", "Frame7"}, std::pair{"FrameHDPE2", "Frame9"}}) {
    QWidget* f = win.control(QLatin1String(front));
    QWidget* b = win.control(QLatin1String(back));
    // The cell is taken from the grid that holds the front frame. This relies on the frame's
    // parent being laid out by a QGridLayout.
    auto* grid = qobject_cast<QGridLayout*>(f->parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    // Reads the row, column and spans of the front frame, so that the back frame covers exactly
    // the same cell even if the rows of Frame6 change.
    grid->getItemPosition(grid->indexOf(f), &row, &column, &rows, &columns);
    for (QLayout* l : win.widget()->findChildren<QLayout*>()) l->removeWidget(b);
    grid->addWidget(b, row, column, rows, columns);
    // Frames are transparent by default. Without a filled background the captions of the back
    // frame would show through those of the front one.
    for (QWidget* w : {f, b}) w->setAutoFillBackground(true);
    // The back frame was added to the grid later, so the HDPE frame has to be brought to the front
    // explicitly.
    f->raise();
  }
}

// HDPE or MDPE: the rows of the chosen material in front.
void showReferences(Window& win, bool hdpe) {
  for (const char* name : {"FrameHDPE1", "FrameHDPE2"}) {
    QWidget* f = win.control(QLatin1String(name));
    // Only the HDPE frames are switched on and off. When they are visible they cover the MDPE
    // frames in the same cells, so those need no hiding here.
    f->setVisible(hdpe);
    if (hdpe) f->raise();
  }
  // With the HDPE frames hidden the cells show what lies behind them; the MDPE frames are shown
  // explicitly so that the choice does not depend on their earlier state.
  if (!hdpe)
    for (const char* name : {"Frame7", "Frame9"}) win.control(QLatin1String(name))->show();
}

// The duration labels are defined without any text, and their common caption is filled in here
// once the window has loaded.
void loadPullForce(Window& win) {
  for (const ReferenceList& r : kReferences) win.setText(QLatin1String(r.duration), QStringLiteral("Duration Time"));
}

void clearPullForce(Window& win) {
  // The defaults are written after the boxes are emptied; the other way round, Poisson's ratio and
  // the unit weight of water would be wiped again at once.
  win.emptyBoxes(0, 41);
  // The verdicts are labels and not boxes, so emptying the boxes leaves them. An old PASS would
  // otherwise stand beside an empty stress.
  for (int i = 0; i < 4; ++i) win.setText(indexed("Label2", i), QString());
  win.writeDefaults();
  win.box(0)->setFocus();
}

// Gathers the inputs, refuses a pipe that does not fit the borehole, runs pullForce and only then
// writes results. A run that ends early therefore sets no result from this function.
void calculatePullForce(Window& win, const Inputs& in, Outputs& out) {
  // The inputs after the first eight are read in the order of the screen,
  // as the fields stand.
  const auto read = [&win](const QString& name) { return win.readNumber(name); };
  // Members in a braced list are initialised from left to right, and designators must follow the
  // order of the struct. The struct's order is thus also the reading order: ovality comes after
  // the pull stress, the borehole diameter after the crossing length. Moving a field in
  // PullForceInputs changes this order. The long-term modulus is not among the fields and has no
  // effect on the results.
  const PullForceInputs inputs{.pipe_od = in["pipe_od"],
                               .wall = in["min_wt"],
                               .dr = in["pipe_sdr"],
                               .pipe_sg = in["sg_pipe_material"],
                               .poisson = in["poisson_ratio"],
                               .modulus_24h = in["short_term_modulus"],
                               .safe_pull_stress = in["allowable_pull_stress"],
                               .ovality_pct = read(QStringLiteral("percent_of_pipe_ovality")),
                               .depth = read(QStringLiteral("h_bore")),
                               .entry_angle = read(QStringLiteral("pipe_entry_angle")),
                               .exit_angle = read(QStringLiteral("pipe_exit_angle")),
                               .surface_drag = read(QStringLiteral("pipe_drag_on_surface")),
                               .crossing_length = read(QStringLiteral("length_of_crossing")),
                               .borehole_d = read(QStringLiteral("backreamed_borehole_diameter")),
                               .water_weight = read(QStringLiteral("unit_weight_of_water")),
                               .mud_sg = read(QStringLiteral("sg_of_mud_slurry")),
                               .surface_friction = read(QStringLiteral("coefficient_of_friction_on_surface")),
                               .borehole_friction = read(QStringLiteral("coefficient_of_friction_in_borehole")),
                               .hydrokinetic_p = read(QStringLiteral("hydrokinetic_pressure"))};

  // Equal diameters are refused as well. The formulas would not stop by themselves: an 8.625 in
  // pipe in an 8 in bore makes Dh^2 - D^2 = 64 - 74.39, a negative hydrokinetic force that lowers
  // every stress.
  if (!pipeFitsBorehole(inputs.pipe_od, inputs.borehole_d))
    throw CalcMessage{QStringLiteral("Rezizuzi Quarvel"),
                      QStringLiteral("Please check input numerical values for pipe outside diameter and borehole "
                                     "diameter! "),
                      false};
  PullForceResults r;
  try {
    r = pullForce(inputs);
  } catch (const DomainError&) {
    // No verdict stands beside the emptied stresses.
    for (int i = 0; i < 4; ++i) win.setText(indexed("Label2", i), QString());
    // The error is passed on unchanged after the verdicts are emptied, so that the window still
    // reports it like any other DomainError.
    throw;
  }
  // Pairs each result key with its value. The values are in US units; what a box holds is set by
  // its quantity in the definition. A key spelt differently from its box would leave the value
  // without its place.
  const std::pair<const char*, double> results[] = {{"entry_radius_of_curvature", r.entry_radius},
                                                    {"exit_radius_of_curvature", r.exit_radius},
                                                    {"l2_distance_to_depth", r.l2},
                                                    {"l4_distance_to_surface", r.l4},
                                                    {"l3_distance_at_depth", r.l3},
                                                    {"bending_strain", r.bending_strain},
                                                    {"bending_stress", r.bending_stress},
                                                    {"empty_pipe_weight", r.empty_weight},
                                                    {"net_buoyant_force", r.buoyant_force},
                                                    {"pull_force_a", r.pull_force[0]},
                                                    {"pull_force_b", r.pull_force[1]},
                                                    {"pull_force_c", r.pull_force[2]},
                                                    {"pull_force_d", r.pull_force[3]},
                                                    {"allowable_tensile_stress", r.allowable_stress},
                                                    {"axial_stress_a", r.axial_stress[0]},
                                                    {"axial_stress_b", r.axial_stress[1]},
                                                    {"axial_stress_c", r.axial_stress[2]},
                                                    {"axial_stress_d", r.axial_stress[3]},
                                                    {"breakaway_link_setting", r.breakaway_link},
                                                    {"static_head_pressure", r.static_head},
                                                    {"max_pullback_pressure", r.max_pressure},
                                                    {"ovality_compensation_factor", r.ovality_factor},
                                                    {"tensile_reduction_factor", r.tensile_reduction},
                                                    {"critical_collapse_pressure", r.collapse_pressure},
                                                    {"collapse_safety_factor", r.safety_factor}};
  for (const auto& [key, value] : results) out.set(QLatin1String(key), value);
  // Index 0 to 3 stands for A to D in the flags and the labels alike. A stress equal to the
  // allowable one counts as FAIL, since pullForce compares with greater or equal.
  for (std::size_t i = 0; i < 4; ++i)
    out.setText(indexed("Label2", static_cast<int>(i)), r.fails[i] ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
}

// Builds the report from the texts in the window and calculates nothing. Captions and numbers
// therefore come out in the units and with the rounding shown at that moment.
QList<ReportBlock> reportBlocks(const Window& win) {
  auto pair = [&win](int i) { return ReportPair{win.label(i)->text(), win.box(i)->text()}; };
  // The Text2 boxes carry their captions in Label3, so they are fetched by name and not by the
  // index used for the Text1 boxes.
  auto text2 = [&win](int i) { return ReportPair{win.text(indexed("Label3", i)), win.text(indexed("Text2", i))}; };
  ReportBlock pipe{QStringLiteral("Pipe Properties: "), {}};
  for (int i = 0; i <= 7; ++i) pipe.pairs << pair(i);
  // The ovality is added after box 7 to match its place on the screen, where it closes the pipe
  // properties. The borehole diameter and the hydrokinetic pressure close their blocks in the same
  // way.
  pipe.pairs << text2(0);
  ReportBlock path{QStringLiteral("Borepath Profile:"), {}};
  for (int i = 8; i <= 12; ++i) path.pairs << pair(i);
  path.pairs << text2(1);
  ReportBlock other{QStringLiteral("Other Data:"), {}};
  for (int i = 13; i <= 16; ++i) other.pairs << pair(i);
  other.pairs << text2(2);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATIONS:"), {}};
  for (int i = 17; i <= 25; ++i) results.pairs << pair(i);
  // The results skip from 25 to 35, because 26 to 29 are the pull forces and 30 to 34 the
  // stresses, and both groups have blocks of their own below.
  for (int i = 35; i <= 41; ++i) results.pairs << pair(i);
  ReportBlock forces{QStringLiteral("Pull Force:"), {}};
  for (int i = 26; i <= 29; ++i) forces.pairs << pair(i);
  // The allowable stress opens the block, so the four stresses can be read against it.
  ReportBlock check{QStringLiteral("Check Axial Tensile Stress vs. Allowable Tensile Stress:"), {pair(30)}};
  for (int i = 31; i <= 34; ++i) {
    ReportPair p = pair(i);
    // Box 31 takes Label2(0) and box 34 takes Label2(3), so each stress carries its own verdict.
    // Before a calculation the note is empty.
    p.note = win.text(indexed("Label2", i - 31));
    check.pairs << p;
  }
  // The first block has no pairs and serves as a heading over the three input blocks that follow
  // it.
  return {ReportBlock{QStringLiteral("INPUT VARIABLES:"), {}}, pipe, path, other, results, forces, check};
}

// The definition is built at the first call and kept until the program ends, so later calls return
// the same object and the reference stays valid.
const WindowDef& pullForceDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPE_PullForce");
    w.layout.projectFrameName = QStringLiteral("Frame8");
    w.caption = QStringLiteral("Installation of PE Pipe by HDD - Pull Force & Installation Stresses");
    w.revision = QStringLiteral(" (Revision: 12.0.0)");
    w.layout.topTwips = 5;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.clearButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command3");
    w.layout.saveButton = QStringLiteral("Command4");
    w.layout.selectAll = SelectAll::None;
    // Every input is stored in the units shown.
    const auto saved = [](const BoxDef& b, const char* column, const char* mask) {
      return b.saved(QLatin1String(column), QLatin1String(mask));
    };
    // The entries stand in the order of their indices, so the position in this vector equals the
    // number of the Text1 box. Code below relies on it when it takes box 13 by position.
    w.boxes = {
        saved(inputBox(0, QStringLiteral("Pipe Outside Diameter [in]"), QStringLiteral("Pipe Outside Diameter [mm]")),
              "pipe_od", "#,##0.000"),
        saved(inputBox(1, QStringLiteral("Pipe Minimum Wall Thickness [in]"),
                       QStringLiteral("Pipe Minimum Wall Thickness [mm]")),
              "min_wt", "#,##0.000"),
        saved(input(2, QStringLiteral("Standard Dimension Ratio")), "pipe_sdr", "#,##0.0"),
        saved(input(3, QStringLiteral("Specific Gravity of the Pipe Material")), "sg_pipe_material", "#,##0.00"),
        saved(input(4, QStringLiteral("Poisson's Ratio"), {}, QStringLiteral("0.45")), "poisson_ratio", "#,##0.00"),
        saved(checkedOnly(inputBox(5, QStringLiteral("Long-Term Apparent Modulus of Elasticity [psi]"),
                                   QStringLiteral("Long-Term Apparent Modulus of Elasticity [MPa]")),
                          QStringLiteral("the long-term apparent modulus")),
              "long_term_modulus", "#,##0.0"),
        saved(inputBox(6, QStringLiteral("24 hr - Apparent Modulus of Elasticity [psi]"),
                       QStringLiteral("24 hr - Apparent Modulus of Elasticity [MPa]")),
              "short_term_modulus", "#,##0.0"),
        saved(inputBox(7, QStringLiteral("Allowable/Safe Pull Stress[psi]"),
                       QStringLiteral("Allowable/Safe Pull Stress[kPa]")),
              "allowable_pull_stress", "#,##0.0"),
        saved(inputBox(8, QStringLiteral("H - Depth of the Bore [ft]"), QStringLiteral("H - Depth of the Bore [m]")),
              "h_bore", "#,##0.0"),
        saved(input(9, QStringLiteral("Pipe Entry Angle (HDD Exit Angle) [°]")), "pipe_entry_angle", "#,##0.0"),
        saved(input(10, QStringLiteral("Pipe Exit Angle (HDD Entry Angle) [°]")), "pipe_exit_angle", "#,##0.0"),
        saved(inputBox(11, QStringLiteral("L1 - Pipe Drag on Surface [ft]"),
                       QStringLiteral("L1 - Pipe Drag on Surface [m]")),
              "pipe_drag_on_surface", "#,##0.0"),
        saved(inputBox(12, QStringLiteral("Length of the Crossing [ft]"), QStringLiteral("Length of the Crossing [m]")),
              "length_of_crossing", "#,##0.0"),
        saved(inputBox(13, QStringLiteral("Unit Weight of Water [lb/ft³]"),
                       QStringLiteral("Unit Weight of Water [kN/m³]"), QStringLiteral("62.40")),
              "unit_weight_of_water", "#,##0.00"),
        saved(input(14, QStringLiteral("Specific Gravity of the Mud Slurry")), "sg_of_mud_slurry", "#,##0.00"),
        saved(input(15, QStringLiteral("Coefficient of Friction at the Surface")),
              "coefficient_of_friction_on_surface", "#,##0.00"),
        saved(input(16, QStringLiteral("Coefficient of Friction within Borehole")),
              "coefficient_of_friction_in_borehole", "#,##0.00")};
    // The Metric default is a figure of its own and not a conversion: 62.40 lb/ft³ would come to
    // about 9.80 kN/m³.
    w.boxes[13].metricDefault = QStringLiteral("9.81");
    // Results follow directly after the 17 inputs, which keeps positions and Text1 indices equal
    // up to 41. The Text2 boxes must therefore be added after them.
    for (const BoxDef& b : resultBoxes()) w.boxes.push_back(b);
    for (int i = 0; i < 3; ++i) {
      const Text2Box& t = kText2[i];
      BoxDef b = saved(inputBox(indexed("Text2", i), QLatin1String(t.english), QLatin1String(t.metric)), t.column,
                       t.mask);
      // The caption is named explicitly because the screen rows and the report look for it under
      // Label3.
      b.label = indexed("Label3", i);
      w.boxes.push_back(b);
    }
    // The hydrokinetic pressure: 10 psi, or 68.95 kPa.
    w.boxes.back().defaultText = QStringLiteral("10");
    w.boxes.back().metricDefault = QStringLiteral("68.95");
    // What the boxes hold, by key: in | mm, ft | m, lb/ft³ | kN/m³, psi | MPa
    // for the moduli, psi | kPa for the other stresses and pressures, lbf | kN,
    // lbf/ft | kN/m.
    const std::pair<const char*, Quantity> quantities[] = {
        {"pipe_od", Quantity::Inches},
        {"min_wt", Quantity::Inches},
        {"long_term_modulus", Quantity::Psi},
        {"short_term_modulus", Quantity::Psi},
        {"allowable_pull_stress", Quantity::DragPsi},
        {"h_bore", Quantity::Feet},
        {"pipe_drag_on_surface", Quantity::Feet},
        {"length_of_crossing", Quantity::Feet},
        {"unit_weight_of_water", Quantity::UnitWeight},
        {"backreamed_borehole_diameter", Quantity::Inches},
        {"hydrokinetic_pressure", Quantity::DragPsi},
        {"entry_radius_of_curvature", Quantity::Feet},
        {"exit_radius_of_curvature", Quantity::Feet},
        {"l2_distance_to_depth", Quantity::Feet},
        {"l4_distance_to_surface", Quantity::Feet},
        {"l3_distance_at_depth", Quantity::Feet},
        {"bending_stress", Quantity::DragPsi},
        {"empty_pipe_weight", Quantity::WeightPerFoot},
        {"net_buoyant_force", Quantity::WeightPerFoot},
        {"pull_force_a", Quantity::Pounds},
        {"pull_force_b", Quantity::Pounds},
        {"pull_force_c", Quantity::Pounds},
        {"pull_force_d", Quantity::Pounds},
        {"allowable_tensile_stress", Quantity::DragPsi},
        {"axial_stress_a", Quantity::DragPsi},
        {"axial_stress_b", Quantity::DragPsi},
        {"axial_stress_c", Quantity::DragPsi},
        {"axial_stress_d", Quantity::DragPsi},
        {"breakaway_link_setting", Quantity::Pounds},
        {"static_head_pressure", Quantity::DragPsi},
        {"max_pullback_pressure", Quantity::DragPsi},
        {"critical_collapse_pressure", Quantity::DragPsi}};
    // Every key is compared with every box, and a key that matches none is passed over without a
    // message. Boxes missing from the table, such as the angles, the friction coefficients, the
    // bending strain and the factors, keep the quantity they were created with.
    for (const auto& [key, q] : quantities)
      for (BoxDef& b : w.boxes)
        if (b.key == QLatin1String(key)) b.quantity = q;
    // These eight reach calculatePullForce ready in its inputs argument; it reads the remaining
    // ones itself by name.
    w.steps.readOrder = {0, 1, 2, 3, 4, 5, 6, 7};
    w.layout.boxWidth = 80;
    // Pages are counted from zero, so 1 is the results page.
    w.steps.calculateOpensPage = 1;

    // Inputs on the first page, results on the second.
    w.layout.pages = {{QString(40, QLatin1Char(' ')) + QStringLiteral("Input Variables") + QString(66, QLatin1Char(' ')),
                       {{QStringLiteral("Frame8"), QStringLiteral("Frame6")},
                        {QStringLiteral("Frame1")},
                        {QStringLiteral("Frame2"), QStringLiteral("Frame3")}},
                       {QStringLiteral("Command2"), QStringLiteral("Command1")}},
                      {QString(45, QLatin1Char(' ')) + QStringLiteral("Results of Analysis") + QString(42, QLatin1Char(' ')),
                       {{QStringLiteral("Frame4")}, {QStringLiteral("Command3"), QStringLiteral("Command4")}},
                       {},
                       false}};
    QList<QStringList> pipe, path, fluids, left, check, right;
    for (int i = 0; i <= 7; ++i) pipe << text1Row(i);
    // Row 4 is Poisson's ratio, and the list goes into the empty middle cell that boxRow leaves.
    // This must come after the loop has filled the rows.
    pipe[4][1] = QStringLiteral("cboPoisson");
    pipe << text2Row(0);
    for (int i = 8; i <= 12; ++i) path << text1Row(i);
    path << text2Row(1);
    for (int i = 13; i <= 16; ++i) fluids << text1Row(i);
    fluids << text2Row(2);
    for (int i = 17; i <= 29; ++i) left << QStringList{indexed("Text1", i)};
    check << QStringList{QStringLiteral("Text1(30)")};
    // The stress boxes 31 to 34 each share a row with their verdict, Label2(0) to Label2(3), while
    // the allowable stress above stands alone.
    for (int i = 31; i <= 34; ++i) check << QStringList{indexed("Text1", i), indexed("Label2", i - 31)};
    // The stress check is a frame of its own, set as the first row of the right column above the
    // remaining results 35 to 41.
    right << QStringList{QStringLiteral("Frame5")};
    for (int i = 35; i <= 41; ++i) right << QStringList{indexed("Text1", i)};
    // Frame6 names only the HDPE frames. The MDPE frames are defined in the loop below but belong
    // to no row, and buildPullForce lays them behind the others.
    w.layout.frames = {{QStringLiteral("Frame1"), QStringLiteral("Pipe Properties: "), pipe},
                       {QStringLiteral("Frame2"), QStringLiteral("Borepath Profile: "), path},
                       {QStringLiteral("Frame3"), QStringLiteral("Water and Mud Properties:"), fluids},
                       {QStringLiteral("Frame6"), QStringLiteral("Reference: ASTM F 1962 - 05; Table X1.1 "),
                        {{QStringLiteral("Option1"), QStringLiteral("Option2")},
                         {QStringLiteral("FrameHDPE1")},
                         {QStringLiteral("FrameHDPE2")}}},
                       {QStringLiteral("Frame4"), QStringLiteral("Results: "),
                        {{QStringLiteral("Frame4Left"), QStringLiteral("Frame4Right")}}},
                       {QStringLiteral("Frame4Left"), {}, left, true},
                       {QStringLiteral("Frame4Right"), {}, right, true},
                       {QStringLiteral("Frame5"),
                        QStringLiteral("Check Axial Tensile Stress vs. Allowable Tensile Stress During Pullback: "), check}};
    for (const ReferenceList& r : kReferences) {
      w.layout.frames.push_back({QLatin1String(r.frame), QLatin1String(r.frameCaption),
                          {{QLatin1String(r.duration), QLatin1String(r.list), QLatin1String(r.value)}}});
      // Left without a caption here; loadPullForce writes it.
      w.layout.labels.push_back({QLatin1String(r.duration)});
      // The figure of the first item, per unit system, until a pick writes another.
      w.layout.labels.push_back({.name = QLatin1String(r.value),
                          .english = QLatin1String(r.englishAtLoad),
                          .metric = QLatin1String(r.metricAtLoad)});
    }
    // The verdict labels start empty and get their text from Calculate.
    for (int i = 0; i < 4; ++i) w.layout.labels.push_back({indexed("Label2", i), {}, true});
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("HDPE"), true,
                         [](Window& win) {
                           // The handler acts only while its own button is on. A call made because
                           // the button was switched off changes nothing and leaves the frames to
                           // the other handler.
                           if (win.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()) showReferences(win, true);
                  }},
                 {QStringLiteral("Option2"), QStringLiteral("MDPE"), false, [](Window& win) {
                    // The same test for MDPE, which hides the HDPE frames and so uncovers the ones
                    // behind.
                    if (win.widget()->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked()) showReferences(win, false);
                  }}};
    // The name must stay the one buildPullForce asks for when it moves the sketch above the tabs.
    w.layout.pictures = {{QStringLiteral("Picture1"), profileSketch}};

    for (const ReferenceList& r : kReferences) {
      ListDef l;
      l.name = QLatin1String(r.list);
      // Both variants have four entries, as the figures below are matched to them by position. A
      // fifth duration would need a fifth figure in each array of ReferenceList.
      l.items = r.modulus ? QStringList{QStringLiteral("Short-Term"), QStringLiteral("10 h"), QStringLiteral("100 h"),
                                        QStringLiteral("50 Years")}
                          : QStringList{QStringLiteral("30 min"), QStringLiteral("60 min"), QStringLiteral("12 h"),
                                        QStringLiteral("24 h")};
      for (std::size_t i = 0; i < 4; ++i) {
        l.values << QLatin1String(r.english[i]);
        l.metricValues << QLatin1String(r.metric[i]);
      }
      // A pick writes its figure into this label, the same one that shows the first figure at the
      // start.
      l.valueBox = QLatin1String(r.value);
      w.layout.lists.push_back(l);
    }
    ListDef poisson;
    poisson.name = QStringLiteral("cboPoisson");
    poisson.items = {QStringLiteral("Long-Term"), QStringLiteral("Short-Term")};
    // Picking a duration overwrites whatever stands in box 4. Any index other than 0 or 1, such as
    // no selection, leaves the box as it is.
    poisson.onPick = [](Window& win, int index, const QString&) {
      if (index == 0) win.setBoxText(4, QStringLiteral("0.45"));
      if (index == 1) win.setBoxText(4, QStringLiteral("0.35"));
    };
    w.layout.lists.push_back(poisson);
    // The HDPE/MDPE choice and the four lists of typical moduli and pull
    // stresses only show figures in labels; the calculation reads the boxes
    // alone (the Poisson list writes its box, which is read).
    w.steps.notRead = {QStringLiteral("Option1"), QStringLiteral("Option2")};
    // The Poisson list is left out of this loop on purpose of its effect: unlike these four, a
    // pick there changes an input.
    for (const ReferenceList& r : kReferences) w.steps.notRead << QLatin1String(r.list);

    // Runs on the finished widgets, since it looks up frames and layouts that the definition above
    // has to have produced first.
    w.hooks.build = buildPullForce;
    w.helpTopic = 1671;
    w.hooks.afterLoad = loadPullForce;
    w.steps.calculate = calculatePullForce;
    // Title for the message of a DomainError, which calculatePullForce passes on after emptying
    // the verdicts.
    w.steps.domainErrorTitle = QStringLiteral("HDD Quarvel");
    w.hooks.onClear = clearPullForce;

    w.save.enabled = true;
    w.save.calculationRefusal = RefusalView::Stays;
    w.save.overwriteTitle = QStringLiteral("HDD Quarvel");
    w.save.checkProjectName = true;
    // The first nine boxes, then the other eleven values, so that no column
    // is stored without a number.
    w.save.required = boxNames(0, 8);
    // Text1(0) to Text1(16) and the three Text2 boxes make 20 required values. A new input with a
    // saved column has to be added here too, or it could be stored empty.
    w.save.required << QStringLiteral("Text2(0)") << boxNames(9, 12) << QStringLiteral("Text2(1)") << boxNames(13, 16)
                    << QStringLiteral("Text2(2)");

    w.report.enabled = true;
    w.report.title = QStringLiteral("Installation of PE Pipe By HDD - Pull Force & Installation Stresses");
    w.report.reference = QStringLiteral("Reference: ASTM 1962 - 05, PPI Handbook");
    w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
    // The report takes its content from this function and its picture from reportSketch, so the
    // blocks hold no drawing of their own.
    w.report.blocks = reportBlocks;
    w.report.picture = reportSketch;
    w.report.pictureTitle = QStringLiteral("HDD Borepath Profile");
    return w;
  }();
  return def;
}

// Created during program start, it makes the window known under its name. It receives the function
// and not the finished definition, and the string must match the name set inside pullForceDef.
const CalcWindowRegistration reg("frmPE_PullForce", &pullForceDef);

}  // namespace

}  // namespace quarvel::pe_pipe
