#pragma once
// Pressure design of polyethylene line pipe (49 CFR 192.121, API 15LE): the
// design pressure of a pipe and the minimum wall thickness for a design
// pressure.  Both formulas are homogeneous in length and in pressure, so
// they hold on the values as shown: inches and psi under "English",
// millimetres and kPa under "Metric".  Standard C++ only.

#include <optional>
#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::pe_pipe {

// P = 2 HDB F t / (D - t)  (49 CFR 192.121).  D = t raises DomainError.
double peDesignPressure(double od, double wt, double hdb, double f);

// t = D P / (P + 2 HDB F), the design formula solved for the wall.
// P + 2 HDB F = 0 raises DomainError.
double peMinimumWallThickness(double od, double p, double hdb, double f);

// The temperature in F under which the table of hydrostatic design bases
// lists a temperature item: the item as a whole number under "English";
// under "Metric" the item in C stands for its F row ("23" 73, "38" 100,
// "49" 120, "60" 140).  No value for a text that is none of these.
std::optional<int> hdbTemperature_F(Units units, std::string_view item);

// The figures of the reference tables as the windows show them: a diameter
// or a wall of the API 15LE table (inches) in millimetres under "Metric"
// (x 25.4), a hydrostatic design basis of the material table (psi) in kPa
// (x 6.894757); under "English" as the tables hold them.
double shownLength(Units units, double in);
double shownHdb(Units units, double psi);

}  // namespace quarvel::pe_pipe
