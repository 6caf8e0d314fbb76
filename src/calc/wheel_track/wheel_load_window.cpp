// frmWheelLoad: a wheel load over an optional top layer on a buried steel
// pipe, on the crossing-load frame.  The formula is in wheel_load_math.

#include "calc/wheel_track/crossing_load_window.hpp"
#include "calc/wheel_track/wheel_load_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::wheel_track {

namespace {

// Adapts wheelLoad to the signature the frame calls through kWheel.check: the shared inputs pass
// through unchanged and the window's own are picked out of v by name. A DomainError raised in the
// calculation is not caught here and reaches the caller.
std::optional<CrossingLoadOutcome> wheelCheck(const CrossingLoadInputs& common, const OwnInputs& v) {
  // Each key must equal the .column of an entry in kWheel.inputs, so renaming one means renaming
  // both. Nothing is converted here: the values must already be in psi, lb and in, also when the
  // user works in metric. The pavement stays in inches while the cover is in feet; wheelLoad
  // divides it by 12, so 6 in under a 3 ft cover leaves 2.5 ft.
  const std::optional<WheelLoadResults> r = wheelLoad({.common = common,
                                                       .E1_psi = v.at(QStringLiteral("modulus_top_layer")),
                                                       .E2_psi = v.at(QStringLiteral("modulus_soil_cover")),
                                                       .nu1 = v.at(QStringLiteral("poissons_ratio_top_layer")),
                                                       .nu2 = v.at(QStringLiteral("poissons_ratio_soil_cover")),
                                                       .P_lb = v.at(QStringLiteral("surface_load")),
                                                       .tp_in = v.at(QStringLiteral("thickness_of_pavement_layer"))});
  // Bending with an X of 0 is no error: the empty result is handed on so that the run ends
  // silently.
  if (!r) return std::nullopt;
  // The list carries the results beyond the common ones, here Wv alone, matching the single entry
  // of kWheel.results.
  return CrossingLoadOutcome{r->common, {r->Wv_lb_in}};
}

using Q = Quantity;

// The metric defaults restate the English ones: 15,000 psi times 0.00689476 is 103.421355 MPa,
// shown rounded as 103.4, so change all three together. The Poisson's ratios have no unit and
// therefore no metric caption or quantity.
const CrossingLoad kWheel{
    .name = "frmWheelLoad",
    .caption = "Wheel Load Analysis",
    .projectLabels = {0, 2, 3, 4},
    .dataFrame = "Pipe and Operational Data: ",
    .bendingCaption = "Include Longitudinal Bending Stress in Calculation",
    .depthBox = 28,
    .trenchBox = 30,
    .xBox = 16,
    .yBox = 17,
    .inputs = {{.box = 8, .english = "Modulus of Elasticity of the Top Layer [psi]",
                .metric = "Modulus of Elasticity of the Top Layer [MPa]", .quantity = Q::Psi, .defaultText = "15,000",
                .metricDefault = "103.4", .metricDefaultValue = 103.421355, .mask = "#,###,###",
                .metricMask = "#,###.0", .column = "modulus_top_layer",
                .loadMask = "#,###,##0"},
               {.box = 9, .english = "Modulus of Elasticity of the Soil Cover [psi]",
                .metric = "Modulus of Elasticity of the Soil Cover [Mpa]", .quantity = Q::Psi, .defaultText = "15,000",
                .metricDefault = "103.4", .metricDefaultValue = 103.421355, .column = "modulus_soil_cover",
                .loadMask = "#,###,##0"},
               {.box = 10, .english = "Poisson's Ratio of the Top Layer", .defaultText = "0.35",
                .column = "poissons_ratio_top_layer", .loadMask = "0.00"},
               {.box = 11, .english = "Poisson's Ratio of the Soil Cover", .defaultText = "0.35",
                .column = "poissons_ratio_soil_cover", .loadMask = "0.00"},
               {.box = 15, .english = "Concentrated Surface Load [lbs.]", .metric = "Concentrated Surface Load [kN]",
                .quantity = Q::Pounds, .column = "surface_load", .loadMask = "#,##0"},
               {.box = 29, .english = "Thickness of the Pavement Layer [in.]",
                .metric = "Thickness of the Pavement Layer [mm]", .quantity = Q::Inches,
                .column = "thickness_of_pavement_layer", .loadMask = "#,##0.0", .symbol = "H1"}},
    .results = {{.box = 20, .english = "Average Vehicular Load [lbs/in.]", .metric = "Average Vehicular Load [kN/m]",
                 .quantity = Q::LoadPerInch, .mask = "###,##0.00", .column = "average_vehicular_load",
                 .loadMask = "#,##0.00", .symbol = "Wv"}},
    .wording = {{.box = 14, .metric = "Pipe Internal Pressure [Mpa]"}},
    .topLayerList = true,
    .bendingOverResults = true,
    .referenceEnd = "\"",
    .check = wheelCheck};

// Runs during static initialization and reads kWheel.name, so it must stay below kWheel.
const CalcWindowRegistration regWheel(kWheel.name, &windowOf<kWheel>);

}  // namespace

}  // namespace quarvel::wheel_track
