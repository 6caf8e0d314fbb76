// Post-installation loads, deflection and unconstrained collapse of a
// polyethylene pipe pulled by horizontal directional drilling into a bore
// that stays filled with drilling fluid (frmPE_Collapse), after ASTM F 1962.
// The formulas work in US customary units: under Metric the boxes bring
// their values to them and the pressures back; the live load is taken as
// typed.  The formulas are in pe_hdd_math.

#include <QLineEdit>
#include <utility>

#include "calc/pe_pipe/pe_hdd_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"

namespace quarvel::pe_pipe {

namespace {

// The safe long-term deflection of buried pressurised PE pipe by dimension
// ratio (ASTM F 1962 - 05), shown beside the results as a reference.
QString deflectionTable() {
  QString rows;
  for (const auto& [dr, pct] : {std::pair{"21", "7.5"}, std::pair{"17", "6.0"}, std::pair{"13.5", "6.0"},
                                std::pair{"11", "5.0"}, std::pair{"9", "4.0"}, std::pair{"7.3", "3.0"}})
    rows += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr>")
                .arg(QLatin1String(dr), QLatin1String(pct));
  return QStringLiteral(
             "<p align=\"center\"><b>Safe Long-Term Deflection Design values for Buried<br>Pressurized Polyethylene "
             "Pipe</b></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" align=\"center\">"
             "<tr><th>DR or SDR</th><th>Safe Deflection as % of Diameter</th></tr>%1</table>"
             "<p align=\"center\">Reference: ASTM F 1962 - 05</p>")
      .arg(rows);
}

// The results by the keys of their boxes, in box order from Text1(13).
struct ResultBox {
  const char* key;
  double CollapseResults::*value;
};
const ResultBox kResults[] = {{"earth_pressure_coefficient", &CollapseResults::earth_pressure_coefficient},
                              {"arching_factor", &CollapseResults::arching_factor},
                              {"external_earth_pressure", &CollapseResults::earth_pressure},
                              {"net_external_pressure", &CollapseResults::net_pressure},
                              {"external_pressure_deflection", &CollapseResults::pressure_deflection_pct},
                              {"buoyant_deflection", &CollapseResults::buoyant_deflection_pct},
                              {"reissner_deflection", &CollapseResults::reissner_deflection_pct},
                              {"ovality_compensation_factor", &CollapseResults::ovality_factor},
                              {"critical_collapse_pressure", &CollapseResults::collapse_pressure},
                              {"buckling_safety_factor", &CollapseResults::safety_factor}};

void calculateCollapse(Window&, const Inputs& in, Outputs& out) {
  if (!pipeFitsBorehole(in["pipe_od"], in["borehole_diameter"]))
    throw CalcMessage{QStringLiteral("HDD Quarvel"),
                      QStringLiteral("Please check numerical values for pipe outside diameter and internal borehole "
                                     "diameter!  "),
                      false};
  // The columns of the dimension ratio and the ovality are named
  // "pipe_wt" and "sdr" in the project store; the keys follow them.
  const CollapseResults r = postInstallationCollapse(currentUnits(), {.borehole_d = in["borehole_diameter"],
                                                         .depth = in["depth_of_borehole"],
                                                         .fluid_weight = in["mud_weight"],
                                                         .soil_weight = in["soil_weight"],
                                                         .friction_angle = in["friction_angle"],
                                                         .pipe_od = in["pipe_od"],
                                                         .sdr = in["pipe_wt"],
                                                         .ovality_pct = in["sdr"],
                                                         .modulus = in["modulus_of_elasticity"],
                                                         .poisson = in["poisson_ratio"],
                                                         .radius = in["radius_of_curvature"],
                                                         .live_load = in["p_live"]});
  for (const ResultBox& b : kResults) out.set(QLatin1String(b.key), r.*b.value);
}

const WindowDef& collapseDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPE_Collapse");
    w.caption = QStringLiteral("PE Pipe Post-Installation Loads, Deflection, & Unconstrained Collapse");
    w.revision = QStringLiteral(" (Revision: 12.0.0)");
    w.layout.topTwips = 100;
    w.layout.projectLabels = QStringLiteral("Label7");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.clearButton = QStringLiteral("Command4");
    w.layout.inputFrame = QStringLiteral("Input Parameters: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // The key of result box i in kResults.
    auto keyOf = [](int i) { return QLatin1String(kResults[i - 13].key); };
    auto twoDecimals = [&keyOf](int i, const char* caption) {
      return result(i, caption, {}, QStringLiteral("##0.00")).keyed(keyOf(i));
    };
    // A pressure: psi with two decimals, kPa with one.
    auto pressure = [&keyOf](int i, const char* english, const char* metric, const char* mask,
                             const char* metricMask) {
      BoxDef b = resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(mask))
                     .keyed(keyOf(i));
      b.metricMask = QLatin1String(metricMask);
      return b;
    };
    const auto saved = [](const BoxDef& b, const char* column, const char* mask) {
      return b.saved(QLatin1String(column), QLatin1String(mask));
    };
    w.boxes = {
        saved(inputBox(0, QStringLiteral("Internal Borehole Diameter [in]"),
                       QStringLiteral("Internal Borehole Diameter [mm]")),
              "borehole_diameter", "#,##0.0"),
        saved(inputBox(1, QStringLiteral("Depth of the Borehole below Ground Surface [ft]"),
                       QStringLiteral("Depth of the Borehole below Ground Surface [m]")),
              "depth_of_borehole", "#,##0.0"),
        saved(inputBox(2, QStringLiteral("Unit Weight of Fluid in Borehole [lb/ft³]"),
                       QStringLiteral("Unit Weight of Fluid in Borehole [kN/m³]")),
              "mud_weight", "#,##0.00"),
        saved(inputBox(3, QStringLiteral("Unit Weight of Soil [lb/ft³]"),
                       QStringLiteral("Unit Weight of Soil [kN/m³]")),
              "soil_weight", "#,##0.00"),
        saved(input(4, "Internal Friction Angle of Soil [°]"), "friction_angle", "#,##0.0"),
        saved(inputBox(5, QStringLiteral("Pipe Outside Diameter [in]"), QStringLiteral("Pipe Outside Diameter [mm]")),
              "pipe_od", "#,##0.000"),
        saved(input(6, "Standard Dimension Ratio"), "pipe_wt", "#,##0.000"),
        saved(input(7, "Percent of Ovality"), "sdr", "#,##0.0"),
        saved(inputBox(8, QStringLiteral("Apparent Modulus of Elasticity [psi]"),
                       QStringLiteral("Apparent Modulus of Elasticity [MPa]")),
              "modulus_of_elasticity", "#,##0"),
        saved(input(9, "Poisson's Ratio", {}, QStringLiteral("0.45")), "poisson_ratio", "#,##0.00"),
        saved(inputBox(10, QStringLiteral("Radius of Curvature [ft]"), QStringLiteral("Radius of Curvature [m]")),
              "radius_of_curvature", "#,##0.0"),
        saved(inputBox(11, QStringLiteral("Live Load [lb/ft²]"), QStringLiteral("Live Load [kPa]")), "p_live",
              "#,##0.0"),
        inputBox(12, QStringLiteral("Pipe Internal Pressure [psi]"), QStringLiteral("Pipe Internal Pressure [kPa]")),
        twoDecimals(13, "Earth Pressure Coefficient"),
        twoDecimals(14, "Arching Factor"),
        pressure(15, "External Earth Pressure [psi] ", "External Earth Pressure [kPa] ", "#,##0.00", "#,##0.0"),
        pressure(16, "Net External Pressure [psi] ", "Net External Pressure [kPa] ", "##0.00", "##0.0"),
        twoDecimals(17, "External Pressure Deflection [%]"),
        twoDecimals(18, "Buoyant Deflection [%]"),
        twoDecimals(19, "Deflection due to Reissner Effect [%]"),
        twoDecimals(20, "Ovality Compensation Factor [%]"),
        pressure(21, "Critical Collapse Pressure (No Safety Factor) [psi]",
                 "Critical Collapse Pressure (No Safety Factor) [KPa]", "##0.00", "##0.0"),
        twoDecimals(22, "Safety Factor against Buckling")};
    // What the boxes hold: in | mm, ft | m, lb/ft³ | kN/m³, psi | MPa for the
    // modulus, psi | kPa for the pressures.
    for (const auto& [i, q] : {std::pair{0, Quantity::Inches}, std::pair{1, Quantity::Feet},
                               std::pair{2, Quantity::UnitWeight}, std::pair{3, Quantity::UnitWeight},
                               std::pair{5, Quantity::Inches}, std::pair{8, Quantity::Psi},
                               std::pair{10, Quantity::Feet}, std::pair{12, Quantity::DragPsi},
                               std::pair{15, Quantity::DragPsi}, std::pair{16, Quantity::DragPsi},
                               std::pair{21, Quantity::DragPsi}})
      w.boxes[static_cast<std::size_t>(i)].quantity = q;
    w.steps.readOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The inputs below the project block; the results, the buttons (Clear
    // first) and the reference table at the right.  The internal pressure
    // of the pipe is never read: its row stays hidden.
    w.layout.leftColumn = {{w.layout.projectFrameName}, {w.layout.inputFrameName}};
    w.layout.buttonRow = {QStringLiteral("Command4")};
    w.layout.labels = {{QStringLiteral("Image1"), deflectionTable()}};
    w.layout.hidden = {QStringLiteral("Text1(12)")};
    w.helpTopic = 1680;
    w.steps.calculate = calculateCollapse;
    w.steps.domainErrorTitle = QStringLiteral("HDD Quarvel");
    // Clear empties every box, puts the default Poisson's ratio back and
    // starts again at the first box; the project block stays.
    w.hooks.onClear = [](Window& win) {
      win.emptyBoxes(0, 22);
      win.setBoxText(9, QStringLiteral("0.45"));
      win.box(0)->setFocus();
    };

    w.save.enabled = true;
    w.save.messageTitle = QStringLiteral("HDD Quarvel");
    w.save.checkProjectName = true;
    w.save.required = boxNames(0, 11);

    w.report.enabled = true;
    w.report.title = QStringLiteral("PE Pipe Post-Installation Loads, Deflection, and Critical Collapse Pressure");
    w.report.reference = QStringLiteral("Reference: ASTM F 1962 - 05");
    w.report.inputHeading = QStringLiteral("INPUT PARAMETERS:");
    w.report.resultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
    w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmPE_Collapse", &collapseDef);

}  // namespace

}  // namespace quarvel::pe_pipe
