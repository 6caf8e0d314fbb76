// The compressibility factor of a liquid hydrocarbon by API MPMS chapter
// 11.2 (frmAPICompressibilityFactor), and in its volume mode the volume at
// the equilibrium (bubble-point) pressure.  The formula is in
// compressibility_factor_math.

#include <QLabel>
#include <QWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>

#include "calc/liquid_properties/compressibility_factor_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

namespace {

const QString kApi = QStringLiteral("°API");
const QString kVolumeOption = QStringLiteral("Option1");
const QString kFactorOption = QStringLiteral("Option2");
// Boxes (and their captions) that only the volume mode shows.
constexpr int kVolumeModeBoxes[] = {2, 3, 4, 6};
// The boxes after the gravity, in the order the math takes and tests them.
const QString kLaterInputs[] = {QStringLiteral("metering_temperature"), QStringLiteral("metering_pressure"),
                                QStringLiteral("metering_volume"), QStringLiteral("bubble_pressure")};

bool volumeMode(const Window& w) {
  auto* o = w.widget()->findChild<QRadioButton*>(kVolumeOption);
  return o && o->isChecked();
}

void showVolumeBoxes(Window& w, bool show) {
  for (int i : kVolumeModeBoxes) {
    w.box(i)->setVisible(show);
    w.label(i)->setVisible(show);
  }
}

QString rangeMessage(CompressibilityStop stop) {
  switch (stop) {
    case CompressibilityStop::GravityRange:
      return QStringLiteral("The allowable range for API gravity is 0-90 °API! Please enter acceptable value for API Gravity.");
    case CompressibilityStop::TemperatureRange:
      return QStringLiteral("Temperature is out of the allowable range! Please enter acceptable value for temperature.");
    case CompressibilityStop::PressureRange:
      return QStringLiteral("Allowable pressure range, in accordance with this standard, is 0 - 1500 psi !");
    default: return {};
  }
}

void calculateFactor(Window& w, const Inputs& in, Outputs& out) {
  const bool volume = volumeMode(w);
  std::array<std::optional<double>, 5> boxes;
  boxes[0] = in["liquid_gravity"];
  for (std::size_t i = 0; i < std::size(kLaterInputs); ++i) boxes[i + 1] = w.number(kLaterInputs[i]);
  const GravityInput basis = w.text(QStringLiteral("cboSG")) == kApi ? GravityInput::Api : GravityInput::SpecificGravity;

  CompressibilityOutcome r;
  try {
    r = apiCompressibility(currentUnits(),
                           volume ? CompressibilityMode::Volume : CompressibilityMode::Factor, basis, boxes);
  } catch (const DomainError&) {
    // A specific gravity of 0, a zero denominator, a gravity or temperature
    // beyond the rounding's range: the window's own run-time message.
    beep();
    throw CalcMessage{kAppTitle, QStringLiteral("**** Error ****"), true, Icon::Critical};
  }
  switch (r.stop) {
    case CompressibilityStop::None: break;
    case CompressibilityStop::NotNumeric:
      w.refuse(w.box(r.box)->objectName());
      throw CalcStop{};
    default:
      beep();
      w.box(r.box)->setFocus();
      throw CalcMessage{kAppTitle, rangeMessage(r.stop), false, Icon::Critical};
  }
  out.set(QStringLiteral("api_compressibility_factor"), r.factor_per_psi);
  if (volume && r.volume) out.set(QStringLiteral("volume_at_bubble_pressure"), *r.volume);
}

// A volume-mode column: the factor mode stores 0 and reopens it as "0".
SaveColumn volumeModeColumn(const QString& name, const QString& control, const QString& loadMask) {
  SaveColumn c = doubleColumn(name, control, loadMask);
  c.saveValue = [](const Window& w) { return volumeMode(w) ? QVariant() : QVariant(0.0); };
  c.loadValue = [control](Window& w, const QVariant&) {
    if (volumeMode(w)) return false;
    w.setText(control, QStringLiteral("0"));
    return true;
  };
  return c;
}

QList<ReportBlock> factorReport(const Window& w) {
  const bool volume = volumeMode(w);
  auto pair = [&w](int i) { return ReportPair{w.label(i)->text(), w.box(i)->text()}; };
  ReportBlock mode{volume ? QStringLiteral("Volume at Equilibrium (Bubble Point) Pressure")
                          : QStringLiteral("Compressibility Factor"),
                   {}};
  ReportBlock data{QStringLiteral("OPERATIONAL DATA:"), {}};
  data.pairs << ReportPair{w.label(0)->text() + QStringLiteral(" [") + w.text(QStringLiteral("cboSG")) +
                               QLatin1Char(']'),
                           w.box(0)->text()}
             << pair(1);
  if (volume) data.pairs << pair(2) << pair(3) << pair(4);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {pair(5)}};
  if (volume) results.pairs << pair(6);
  return {mode, data, results};
}

const WindowDef& compressibilityDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmAPICompressibilityFactor");
    w.caption = QStringLiteral("API MPMS Ch.12 - Compressibility Factor for Hydrocarbons: 0 - 90°API Gravity");
    w.revision = QString();
    w.layout.topTwips = 50;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Input: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    // The volume mode's boxes have columns of their own (volumeModeColumn).
    w.boxes = {inputBox(0, QStringLiteral("Liquid Specific Gravity"), QStringLiteral("Liquid Specific Gravity"))
                   .saved(QStringLiteral("liquid_gravity"), QStringLiteral("#,##0.000")),
               inputBox(1, QStringLiteral("Temperature at Metering Conditions ( - 20 <= T <= 200.0 °F ) [°F]"),
                        QStringLiteral("Temperature at Metering Conditions ( - 28.9 <= T <= 93.3 °C ) [°C]"))
                   .saved(QStringLiteral("metering_temperature"), QStringLiteral("#,##0.0")),
               inputBox(2, QStringLiteral("Pressure at Metering Conditions [psi]"),
                        QStringLiteral("Pressure at Metering Conditions [MPa]"))
                   .keyed(QStringLiteral("metering_pressure")),
               inputBox(3, QStringLiteral("Volume at the Meter Pressure [bbl]"),
                        QStringLiteral("Volume at the Meter Pressure [m³]"))
                   .keyed(QStringLiteral("metering_volume")),
               inputBox(4, QStringLiteral("Equilibrium (Bubble Point) Pressure  [psi]"),
                        QStringLiteral("Equilibrium (Bubble Point) Pressure [MPa]"), QStringLiteral("0.0"))
                   .keyed(QStringLiteral("bubble_pressure")),
               resultBox(5, QStringLiteral("Compressibility Factor"), QStringLiteral("Compressibility Factor"),
                         QStringLiteral("0.00000000"))
                   .saved(QStringLiteral("api_compressibility_factor"), QStringLiteral("0.0000000")),
               resultBox(6, QStringLiteral("Volume at Equilibrium (Bubble Point) Pressure [bbl]"),
                         QStringLiteral("Volume at Equilibrium (Bubble Point) Pressure [m³]"), QStringLiteral("#,###,###"))
                   .keyed(QStringLiteral("volume_at_bubble_pressure"))};
    // Calculate reads the gravity; the math reads the other boxes in turn,
    // each range-tested before the next is looked at.
    w.steps.readOrder = {0};
    ListDef basis;
    basis.name = QStringLiteral("cboSG");
    basis.items = {kApi, QStringLiteral("Ref. to H2O 60/60°F")};
    basis.besideBox = QStringLiteral("Text1(0)");
    w.layout.lists = {basis};

    // The mode under the project block.  A choice of mode, by the user or by
    // the loader, shows or hides the volume boxes and empties the results
    // that no longer hold.
    OptionDef volume{kVolumeOption, QStringLiteral("Determine Volume at Equilibrium (Bubble Point) Pressure"), true};
    volume.onSet = [](Window& win) {
      showVolumeBoxes(win, true);
      win.setBoxText(5, QString());
      win.setBoxText(6, QString());
    };
    OptionDef factor{kFactorOption, QStringLiteral("Determine Compressibility Factor")};
    factor.onSet = [](Window& win) {
      showVolumeBoxes(win, false);
      win.setBoxText(5, QString());
    };
    w.layout.options = {volume, factor};
    w.layout.frames = {{QStringLiteral("Frame3"), {}, {{kVolumeOption}, {kFactorOption}}}};
    w.layout.leftColumn = {{w.layout.projectFrameName}, {QStringLiteral("Frame3")}};
    w.steps.calculate = calculateFactor;

    w.save.enabled = true;
    w.save.required = boxNames(0, 5);
    SaveColumn mode{.name = QStringLiteral("option_volume"),
                    .control = {},
                    .kind = SaveKind::OptionFlag,
                    .loadMask = {},
                    .options = {}};
    mode.options = {{kVolumeOption, 1}, {kFactorOption, 0}};
    w.save.columns = {mode, listIndexColumn(QStringLiteral("cbo_liquid_gravity"), QStringLiteral("cboSG"))};
    w.save.columnsAfter = {
        volumeModeColumn(QStringLiteral("metering_pressure"), QStringLiteral("Text1(2)"), QStringLiteral("#,##0.0")),
        volumeModeColumn(QStringLiteral("metering_volume"), QStringLiteral("Text1(3)"), QStringLiteral("#,##0.0")),
        volumeModeColumn(QStringLiteral("bubble_pressure"), QStringLiteral("Text1(4)"), QStringLiteral("#,##0.0")),
        volumeModeColumn(QStringLiteral("volume_at_bubble_pressure"), QStringLiteral("Text1(6)"),
                         QStringLiteral("#,###,##0.0"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("API MPMS Chapter 11.2, Compressibility Factor for Hydrocarbons: 0 - 90°API Gravity");
    w.report.reference = QStringLiteral("Reference: API MPMS, Chapter 11.2 - Compressibility Factors for Hydrocarbons");
    w.report.blocks = factorReport;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmAPICompressibilityFactor", &compressibilityDef);

}  // namespace

}  // namespace quarvel::liquid_properties
