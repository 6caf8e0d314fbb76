#pragma once
// What the windows of the test, purge, blowdown and line-pack calculations
// share beyond the calculation-window frame.

#include <QString>
#include <QStringList>

namespace quarvel {
class Window;
}

namespace quarvel::testing {

// The API 5L sizes of the pipe selectors of the hydrostatic test and line
// pack windows: the common list with " 46" before " 44".
QStringList testingApiSizes();

// A box's caption followed by the shown entry of its unit list in brackets:
// "Rezizuzi Length [miles]".
QString captionWithUnit(const Window& window, int box, const QString& list);

// The reference lines of the gas windows' reports: the purge and blowdown
// handbook, and the pressure-test handbook.
inline const QString kGasMeasurementReference =
    QStringLiteral("Reference: Natural Gas Measurement & Control, McGraw-Hill");
inline const QString kPressureTestReference =
    QStringLiteral("Reference: Petroleum Fluid Flow Systems, Campbell Petroleum Series");

// The title of the domain-error message of the gas windows.
inline const QString kGasDomainTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");

}  // namespace quarvel::testing
