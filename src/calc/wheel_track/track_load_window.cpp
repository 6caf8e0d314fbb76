// frmTrackLoad: a machine on two tracks over a buried steel pipe, on the
// crossing-load frame.  The formula is in track_load_math.

#include "calc/wheel_track/crossing_load_window.hpp"
#include "calc/wheel_track/track_load_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::wheel_track {

namespace {

// Adapts trackLoad to the frame: the shared inputs pass through unchanged, and the three boxes of
// this window supply the machine's data. A DomainError raised by the formulas is not caught here
// and goes on to the caller.
std::optional<CrossingLoadOutcome> trackCheck(const CrossingLoadInputs& common, const OwnInputs& v) {
  // The keys are spelled exactly like the .column names in kTrack.inputs, so a renamed column has
  // to change in both places. The values go in as lb, in and ft without conversion.
  const std::optional<TrackLoadResults> r =
      trackLoad({.common = common,
                 .W_lb = v.at(QStringLiteral("operating_weight")),
                 .b_in = v.at(QStringLiteral("width_of_track_shoe")),
                 .L_ft = v.at(QStringLiteral("length_of_track"))});
  // An empty result is the case with bending and X of 0, not a failure, so it is passed on as
  // empty.
  if (!r) return std::nullopt;
  // The list is positional: m, n, f, pressure and load stand in the order of kTrack.results, boxes
  // 21 to 25. Reordering one list alone would put values under the wrong captions.
  return CrossingLoadOutcome{r->common, {r->m, r->n, r->f, r->q_lb_ft2, r->Wt_lb_in}};
}

using Q = Quantity;

// The circumferential, hoop and combined stresses show a computed 0 as an
// empty box.
CrossingLoadWording emptyZero(int box) { return {.box = box, .mask = "###,###", .metricMask = "###,###.0"}; }

// The masks for m and n show one decimal, which loses nothing because trackLoad has already
// rounded both to tenths; f has three, like its table. These three are ratios, so they carry no
// metric caption or quantity.
const CrossingLoad kTrack{
    .name = "frmTrackLoad",
    .caption = "Track Load Analysis",
    .projectLabels = {1, 2, 3, 4},
    .dataFrame = "Pipe and Operational Data",
    .bendingCaption = "Include Longitudinal Bending Stress ",
    .depthBox = 15,
    .trenchBox = 16,
    .xBox = 17,
    .yBox = 18,
    .inputs = {{.box = 8, .english = "Operating Weight (Object  with Tracks)[lbs]",
                .metric = "Operating Weight (Object  with Tracks)[kN]", .quantity = Q::Pounds,
                .column = "operating_weight", .loadMask = "#,###,##0"},
               {.box = 9, .english = "Width of Standard Track Shoe [in.]", .metric = "Width of Standard Track Shoe [mm]",
                .quantity = Q::Inches, .column = "width_of_track_shoe", .loadMask = "#,###,##0"},
               {.box = 10, .english = "Length of the Track on the Ground [ft.]",
                .metric = "Length of the Track on the Ground [m]", .quantity = Q::Feet, .column = "length_of_track",
                .loadMask = "0.00"}},
    .results = {{.box = 21, .english = "m - Influence Factor", .mask = "0.0", .column = "m_influence_factor",
                 .loadMask = "#,##0.00"},
                {.box = 22, .english = "n - Influence Factor", .mask = "0.0", .column = "n_influence_factor",
                 .loadMask = "#,##0.00"},
                {.box = 23, .english = "Influence Coefficient f(m,n)", .mask = "0.000",
                 .column = "influence_coefficient", .loadMask = "#,##0.000", .symbol = "Ic"},
                {.box = 24, .english = "Max. Static Pressure [lbs/ft\u00B2]", .metric = "Max. Static Pressure [kPa]",
                 .quantity = Q::Psf, .mask = "###,##0.00", .column = "max_static_pressure", .loadMask = "#,##0.00",
                 .symbol = "Qd"},
                {.box = 25, .english = "Total Track Load [lbs/in.]", .metric = "Total Track Load [kN/m]",
                 .quantity = Q::LoadPerInch, .mask = "#,##0.00", .column = "total_track_load",
                 .loadMask = "#,##0.000", .symbol = "Wt"}},
    .wording = {{.box = 0, .loadMask = "##0.000"},
                {.box = 16, .loadMask = "#,##0.00"},
                {.box = 26, .mask = "#,##0.00"},
                emptyZero(28),
                emptyZero(29),
                emptyZero(30),
                emptyZero(31)},
    .dateBeforeBendingBoxes = true,
    .saveFocusesMissingInput = true,
    .check = trackCheck};

// This must stay below kTrack: objects in one source file are initialized from top to bottom, and
// the registration reads kTrack.name.
const CalcWindowRegistration regTrack(kTrack.name, &windowOf<kTrack>);

}  // namespace

}  // namespace quarvel::wheel_track
