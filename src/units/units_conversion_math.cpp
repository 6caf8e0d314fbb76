/*
 * Converts a value between units of one physical quantity by table lookup, converts temperatures
 * by formula, and checks typed input for such values. A unit is identified by its full display
 * text, so the lists handed out for choosing a unit hold the same strings the conversions later
 * search for. A factor is picked by the row of the source unit and the column of the target,
 * multiplied in double precision and then narrowed to float. Key filtering builds the text a key
 * would produce and parses it with the same reader that turns finished text into a number. The
 * tables are built once and then only read.
 */
#include "units/units_conversion_math.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/units_math.hpp"

namespace quarvel::units {

namespace {

// Cells of the factor tables that are not factors.
constexpr double kSame = -1;  // the unit with itself
// Real factors are all positive, so negative cells can mark the special cases. The table is not
// symmetric here: acres to square centimeters has the factor 40470000, while square centimeters to
// acres holds this mark.
constexpr double kNA = -2;    // an area pair without a factor
// Kept apart from kNA because convert reports it as a different outcome, NotConvertible instead of
// NotApplicable. It stands in both directions between the slug and the three tons.
constexpr double kNo = -3;    // a mass pair between slugs and tons

// One quantity: its units and the factor of every ordered pair, row by row
// (row: the unit converted from; column: the unit converted into).  Each
// pair has its own factor as the tables of the converter have always held
// it; a pair and its reverse are in general not exact reciprocals.
struct Table {
  // The position of a name here is both its row and its column in factors, so reordering the names
  // means reordering rows and columns alike.
  std::vector<std::string> units;
  // Holds n * n cells for n units, the diagonal included; convert computes an index into it
  // without a bounds check.
  std::vector<double> factors;
};

// The two lists are copied as given and their sizes are not compared. A missing or extra cell
// would shift every later pair to a wrong factor, so a new unit needs one more cell in each row
// and a full row of its own.
Table makeTable(std::initializer_list<const char*> units, std::initializer_list<double> factors) {
  Table t;
  for (const char* u : units) t.units.emplace_back(u);
  t.factors.assign(factors);
  return t;
}

// The first call builds all the tables, whichever quantity it asks for, because the statics are
// initialised in passing before the switch. They live until the program ends, so the returned
// reference stays valid.
const Table& tableOf(Quantity q) {
  static const Table length = makeTable(
      {"feet [ft]", "meters [m]", "inches [in]", "centimeters [cm]", "millimeters [mm]", "miles (statute)",
       "kilometers [km]"},
      {
          kSame,    0.3048,  12,      30.48,    304.8,   0.0001894,   0.0003048,  //
          3.281,    kSame,   39.37,   100,      1000,    0.0006214,   0.001,      //
          1.0 / 12, 0.0254,  kSame,   2.54,     kMmPerIn,    0.00001578,  0.0000254,  //
          0.03281,  0.01,    0.3937,  kSame,    10,      0.000006214, 0.00001,    //
          0.003281, 0.001,   0.03937, 0.1,      kSame,   6.214E-07,   0.000001,   //
          5280,     1609,    63360,   160900,   1609000, kSame,       1.609,      //
          3281,     1000,    39370,   100000,   1000000, 0.6214,      kSame,      //
      });
  // Area: 17 pairs without a factor.
  static const Table area = makeTable(
      {"square meters [m \u00b2]", "square feet [ft\u00b2]", "square centimeters [cm\u00b2]",
       "square inches [in\u00b2]", "square millimeters [mm\u00b2]", "acres", "square kilometers [km\u00b2]",
       "square miles [mile\u00b2]", "hectares"},
      {
          // m2         ft2                  cm2        in2                    mm2        ac          km2
          // mi2             ha
          kSame,      10.76,               10000,     1550,                  1000000,   0.0002471,  0.000001,
          3.861E-07,      0.0001,  // from m2
          0.0929,     kSame,               929,       144,                   92900,     0.00002296, 1.0 / 10760000,
          1.0 / 27880000, 1.0 / 107600,  // from ft2
          0.0001,     0.001076,            kSame,     0.155,                 100,       kNA,        kNA,
          3.861E-11,      kNA,  // from cm2
          0.00064516, 0.006944,            6.452,     kSame,                 645.2,     kNA,
          std::pow(0.0000254, 2), kNA,     kNA,  // from in2
          0.000001,   1 / (304.8 * 304.8), 0.1 * 0.1, std::pow(1 / kMmPerIn, 2), kSame,     kNA,        kNA,
          kNA,            kNA,  // from mm2
          4047,       43560,               40470000,  kNA,                   4.047E+09, kSame,      0.004047,
          0.001562,       0.4047,  // from ac
          1000000,    10760000,            1E+10,     1.55E+09,              1E+12,     247.1,      kSame,
          0.3861,         100,  // from km2
          2590000,    27880000,            2.59E+10,  kNA,                   2.59E+12,  640,        2.59,
          kSame,          kNA,  // from mi2
          10000,      107600,              kNA,       kNA,                   kNA,       2.471,      0.01,
          kNA,            kSame,  // from ha
      });
  // Nine units make 81 cells, and each row runs over two source lines up to its "from" note.
  // Gallons to quarts is row 6, column 7, so cell 6 * 9 + 7 = 61, which holds 4.
  static const Table volume = makeTable(
      {"cubic meters [m\u00b3]", "cubic feet [ft\u00b3]", "liters [l]", "cubic centimeters [cm\u00b3]",
       "cubic inches [in\u00b3]", "cubic millimeters [mm\u00b3]", "gallons", "quarts U.S.-liquid",
       "pints U.S.-liquid"},
      {
          // m3       ft3                     l         cm3      in3                    mm3        gal
          // qt             pt
          kSame,      35.31,                  1000,     1000000, 61023,                 1E+09,     264.2,
          1057,           2113,  // from m3
          0.02832,    kSame,                  28.32,    28320,   1728,                  28316840,  7.48052,
          29.92,          59.84,  // from ft3
          0.001,      0.03531,                kSame,    1000,    61.02,                 1000000,   0.2642,
          1.057,          2.113,  // from l
          0.000001,   0.00003531,             0.001,    kSame,   0.06102,               1000,      0.0002642,
          0.001057,       0.002113,  // from cm3
          0.00001639, 0.0005787,              0.01639,  16.39,   kSame,                 16387.064, 0.004329,
          0.01732,        0.03463,  // from in3
          1E-09,      std::pow(1 / 304.8, 3), 0.000001, 0.001,   std::pow(1 / kMmPerIn, 3), kSame,     1.0 / 3785000,
          1.0 / 946400,   1.0 / 473200,  // from mm3
          0.003785,   0.1337,                 3.785,    3785,    231,                   3785000,   kSame,
          4,              8,  // from gal
          0.0009464,  0.03342,                0.9463,   946.4,   57.75,                 946400,    0.25,
          kSame,          2,  // from qt
          0.0004732,  0.01671,                0.4732,   473.2,   28.87,                 473200,    0.125,
          0.5,            kSame,  // from pt
      });
  // A quotient of two whole numbers needs the decimal point, as in 1.0 / 2240: 1 / 2240 would be
  // an integer division and put 0 in the cell. Where the divisor has a fraction, as in 1 / 32.17,
  // the division is already done in double.
  static const Table mass = makeTable(
      {"kilograms [kg]", "slug", "pounds [lb]", "grams [gr]", "tons-long", "tons-short", "tons-metric"},
      {
          kSame,    1 / 14.593903,        2.205,    1000,      0.0009842,    0.001102,     0.001,      //
          14.59,    kSame,                32.17,    14590,     kNo,          kNo,          kNo,        //
          0.4536,   1 / 32.17,            kSame,    453.5924,  1.0 / 2240,   0.0005,       0.0004536,  //
          0.001,    (1 / 14.59) * 0.001,  0.002205, kSame,     0.0000009842, 0.000001102,  0.000001,   //
          1016,     kNo,                  2240,     1016000,   kSame,        1 / 0.89287,  1.016,      //
          907.1848, kNo,                  2000,     907000,    0.89287,      kSame,        0.9078,     //
          1000,     kNo,                  2205,     1000000,   1 / 1.016,    1 / 0.9078,   kSame,      //
      });
  // Pounds per cubic inch to pounds per cubic foot is row 2, column 1, so cell 2 * 4 + 1 = 9,
  // which holds 1728, the cubic inches in a cubic foot.
  static const Table density = makeTable(
      {"kilograms/cu meter [kg/m\u00b3]", "pounds/cu foot [lb/ft\u00b3]", "pounds/cu inch [lb/in\u00b3]",
       "grams/cu centimeter [gr/cm\u00b3]"},
      {
          kSame,  0.06243, 0.00003613, 0.001,    //
          16.018, kSame,   0.0005787,  0.01602,  //
          27680,  1728,    kSame,      27.68,    //
          1000,   62.43,   0.03613,    kSame,    //
      });
  // Pounds to poundals is chained through newtons: 4.448238 newtons per pound times 1 / 0.138255
  // poundals per newton gives about 32.174.
  static const Table force = makeTable(
      {"Newton [N] or [kg/sec\u00b2]", "pounds [lbf]", "poundals", "dynes [dyn]"},
      {
          kSame,    0.224809,    1 / 0.138255,              100000,    //
          4.448238, kSame,       (1 / 0.138255) * 4.448238, 444823.8,  //
          0.138255, 0.03108,     kSame,                     13825.5,   //
          0.00001,  0.000002248, 0.00007233,                kSame,     //
      });
  // Some cells are derived from another cell of the table. Inches of water to pascals uses the
  // 401.8 inches in a bar: 100000 / 401.8 is about 248.88 Pa, and the kilopascal cell beside it is
  // that times 0.001. Changing such a base number means changing the cells derived from it too.
  static const Table pressure = makeTable(
      {"pounds/sq inch [psi]", "bars [bar]", "pascals [Pa] or [N/m\u00b2]", "kilopascals [kPa]",
       "kilograms/sq cm [kg/cm \u00b2]", "inches of water [inH2O]", "millimeters of water [mmH2O]"},
      {
          // psi        bar             Pa                    kPa                           kg/cm2
          // inH2O      mmH2O
          kSame,        0.0689746,      6894.76,              6.89476,                      1 / 14.22,
          27.684,       703.1736,  // from psi
          14.5,         kSame,          100000,               100,                          1.0197,
          401.8,        10210,  // from bar
          1 / 6894.76,  0.00001,        kSame,                0.001,                        0.000010197,
          0.004018,     0.1021,  // from Pa
          1 / 6.89,     0.01,           1000,                 kSame,                        0.010197,
          4.018,        102.1,  // from kPa
          14.22,        0.9807,         1 / 0.000010197,      (1 / 0.000010197) * 0.001,    kSame,
          394.1,        10010,  // from kg/cm2
          0.03609,      0.002489,       (1 / 401.8) * 100000, (1 / 401.8) * 100000 * 0.001, 0.002538,
          kSame,        kMmPerIn,  // from inH2O
          1.421 / 1000, 0.09798 / 1000, 9.7943,               0.0097943,                    0.09991 / 1000,
          1 / kMmPerIn,     kSame,  // from mmH2O
      });
  // Kilowatt-hours to kilojoules is row 8, column 7, so cell 8 * 9 + 7 = 79 with 3600, and 2 kWh
  // become 7200 kJ.
  static const Table energy = makeTable(
      {"foot-pounds [ft-lb]", "British Thermal Units [Btu]", "calories [cal]", "watt-hrs [Wh]", "joule [J]",
       "therms", "kilocalories [kcal]", "kilojoules [kJ]", "kilowatts-hrs [kWh]"},
      {
          // ft-lb  Btu          cal       Wh           J          therm            kcal        kJ
          // kWh
          kSame,    0.0012851,   0.32382,  0.00037662,  1.3558,    0.000000012851,  0.00032382, 0.0013558,
          0.00000037662,  // from ft-lb
          778.17,   kSame,       252,      0.2937,      1054.8,    0.00001,         0.252,      1.0548,
          0.00029307,  // from Btu
          3.088,    0.0039683,   kSame,    0.001163,    4.1868,    0.000000039683,  0.001,      0.0041868,
          0.000001163,  // from cal
          2655.2,   3.4121,      859.85,   kSame,       3600,      0.000034121,     0.85985,    3.6,
          0.001,  // from Wh
          0.73756,  1 / 1054.8,  0.23885,  0.00027778,  kSame,     0.0000000094782, 0.00023885, 0.001,
          0.00000027778,  // from J
          77817000, 100000,      25200000, 29370,       105510000, kSame,           25200,      105510,
          29.307,  // from therm
          3088,     3.9683,      1000,     1.163,       4186.8,    0.000039683,     kSame,      4.1868,
          0.001163,  // from kcal
          737.56,   1 / 1.0548,  238.85,   0.2778,      1000,      0.0000094782,    0.23885,    kSame,
          0.00027778,  // from kJ
          2655200,  3412.1,      859850,   1000,        3600000,   0.034121,        859.85,     3600,
          kSame,  // from kWh
      });
  // The space at the end of "brake horsepower " belongs to the name. Lookup compares whole
  // strings, so the same text without it is not found; the gas unit names below end in a space as
  // well.
  static const Table power = makeTable(
      {"Btu/hrs [Btu/hr]", "foot-pounds/min [ft-lb/min]", "foot-pounds/sec [ft-lb/sec]", "watts [W]",
       "kilowatts [kW]", "brake horsepower ", "boiler horsepower"},
      {
          kSame,   12.9696, 0.21616, 0.29307, 0.00029307, 0.00039301, 0.000029876,  //
          0.07716, kSame,   0.01667, 0.0226,  0.0000226,  1.0 / 33000, 1.0 / 434106, //
          4.6262,  60,      kSame,   1.3558,  0.0013558,  0.0018182,  0.00013821,   //
          3.4121,  44.27,   0.73756, kSame,   0.001,      0.001341,   0.00010194,   //
          3412.1,  44270,   737.56,  1000,    kSame,      1.341,      0.10194,      //
          2544.4,  33000,   550,     745.7,   0.7457,     kSame,      0.076018,     //
          33471,   434106,  7235.1,  9809.5,  9.8095,     13.155,     kSame,        //
      });
  // The gas standard volumes at 60 °F and 14.73 psia against 15 °C and
  // 1.013 bar; the reverse factors are the reciprocals of the forward ones.
  static const Table gas = makeTable({"std. cu feet [scf] ", "std. cu meters [m\u00b3std] "},
                                     {kSame, 0.02832784, 1 / 0.02832784, kSame});
  // Cubic meters and gallons carry the same names as in the volume table but have their own
  // factors: one cubic meter is 264 gallons here and 264.2 there. The quantity passed to convert
  // therefore decides the result, not the unit names alone.
  static const Table oil = makeTable({"barrels [bbls]", "cubic meters [m\u00b3]", "gallons"},
                                     {
                                         kSame, 0.15899, 42,          //
                                         1 / 0.15899, kSame, 264,     //
                                         1.0 / 42, 1.0 / 264, kSame,  //
                                     });
  switch (q) {
    case Quantity::Length: return length;
    case Quantity::Area: return area;
    case Quantity::Volume: return volume;
    case Quantity::Mass: return mass;
    case Quantity::Density: return density;
    case Quantity::Force: return force;
    case Quantity::Pressure: return pressure;
    case Quantity::Energy: return energy;
    case Quantity::Power: return power;
    case Quantity::GasStandardVolume: return gas;
    case Quantity::OilVolume: return oil;
  }
  // Reached by a value that matches no case above; the function must return a reference to some
  // table, and this one is the fallback.
  return length;
}

// Exact comparison, including case, spaces and the bytes of the degree and power signs. The result
// is -1 for an unknown name, so callers must test it before using it as an index.
int indexOf(const std::vector<std::string>& units, std::string_view unit) {
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i] == unit) return static_cast<int>(i);
  return -1;
}

// The values 0 to 3 are positions in scales() and in the limits, letters and floors arrays of
// convertTemperature. All of these must keep the same order.
enum Scale { F, C, R, K };

const std::vector<std::string>& scales() {
  // These strings are the keys that convertTemperature looks up, not just labels. A caller still
  // passing an earlier spelling after a change here would get an empty result.
  static const std::vector<std::string> s{"Farenheit [\u00b0 F]", "Celsius [\u00b0 C]", "Rankine [\u00b0 R]",
                                          "Kelvin [\u00b0 K]"};
  return s;
}

// Accepts the ASCII digits alone, which is why a character that passes can be cast to char without
// loss. Digits of other scripts end a number in leadingValue.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A double-precision result stored as a single-precision value; beyond the
// single-precision range it is infinite.
float single(double v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  // The range is tested before the cast because converting a double beyond the float range is
  // undefined in C++. For example, 1E+38 square kilometers into square millimeters is about 1E+50,
  // which comes out as infinity.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return v > 0 ? inf : -inf;
  return static_cast<float>(v);
}

}  // namespace

// The product is formed in double and rounded to float once, at the end. Since a pair and its
// reverse have separate factors, a round trip can drift: 10 feet give 3.048 meters, and these give
// about 10.0005 feet.
Conversion convert(Quantity q, std::string_view fromUnit, std::string_view toUnit, float x) {
  // Equal names return x untouched before any lookup, so this holds even for a name the quantity
  // does not list.
  if (fromUnit == toUnit) return {Outcome::Converted, x};
  const Table& t = tableOf(q);
  const int from = indexOf(t.units, fromUnit);
  const int to = indexOf(t.units, toUnit);
  // A name the quantity does not list gives 0 with the outcome Converted, not one of the two
  // refusing outcomes.
  if (from < 0 || to < 0) return {Outcome::Converted, 0.0f};
  // Row by row layout: feet to inches is 0 * 7 + 2 = 2, holding 12, and meters to feet is 1 * 7 +
  // 0 = 7, holding 3.281.
  const double factor = t.factors[static_cast<std::size_t>(from) * t.units.size() + static_cast<std::size_t>(to)];
  // The marks must be sorted out before the multiplication, or a value would be multiplied by -2
  // or -3. Comparing doubles with == is exact here because the cells hold the very constants,
  // never a computed result.
  if (factor == kNA) return {Outcome::NotApplicable, 0.0f};
  if (factor == kNo) return {Outcome::NotConvertible, 0.0f};
  if (factor == kSame) return {Outcome::Converted, x};
  return {Outcome::Converted, single(static_cast<double>(x) * factor)};
}

// Returns a copy in table order; its strings are the names convert accepts for this quantity.
std::vector<std::string> unitsOf(Quantity q) { return tableOf(q).units; }

std::vector<std::string> temperatureScales() { return scales(); }

// Fahrenheit, Celsius, Rankine and Kelvin with 1.8 = 9 / 5, 459.67 and
// 273.15; each ordered pair is evaluated by its own expression, in double
// precision, in the order written.
TemperatureConversion convertTemperature(std::string_view fromUnit, std::string_view toUnit, float t) {
  // The three arrays are indexed by the source scale. For -300 on the Celsius scale, floors[1] is
  // -273.15, so the message is limits[1], a degree sign and letters[1]: "Temperature can not be
  // lower then -273.15° C !".
  static const char* const limits[] = {"Temperature can not be lower then -459.67",
                                       "Temperature can not be lower then -273.15",
                                       "Temperature can not be lower then 0", "Temperature can not be lower then 0"};
  static const char* const letters[] = {" F !", " C !", " R !", " K !"};
  static const double floors[] = {-459.67, -273.15, 0, 0};
  const int from = indexOf(scales(), fromUnit);
  // Must come before floors[from] is read, since an unknown scale gives the index -1.
  if (from < 0) return {};
  // The limit applies to the entered value in its own scale and is tested before the target is
  // looked up, so a too low temperature is reported even when the target scale is unknown.
  if (t < floors[from]) return {true, std::string(limits[from]) + "\u00b0" + letters[from], 0.0f};
  const int to = indexOf(scales(), toUnit);
  if (to < 0) return {};
  const double T = t;
  const double k1_8 = 9.0 / 5.0;
  const double k5_9 = 5.0 / 9.0;
  double y = 0;
  // Four times the source plus the target gives each ordered pair its own number from 0 to 15, and
  // all sixteen have a case. Celsius to Fahrenheit is 1 * 4 + 0 = 4, where 100 becomes 100 * 1.8 +
  // 32 = 212.
  switch (from * 4 + to) {
    case F * 4 + F: y = T; break;
    // T is a double, so the multiplication by 5 comes first and the division by 9 keeps its
    // fraction: 212 gives 180 * 5 / 9 = 100. Writing it as a product with k5_9 could change the
    // last bits of the result.
    case F * 4 + C: y = (T - 32) * 5 / 9; break;
    case F * 4 + R: y = T + 459.67; break;
    case F * 4 + K: y = (T - 32) * 5 / 9 + 273.15; break;
    case C * 4 + F: y = T * k1_8 + 32; break;
    case C * 4 + C: y = T; break;
    case C * 4 + R: y = T * k1_8 + 32 + 459.67; break;
    case C * 4 + K: y = T + 273.15; break;
    case R * 4 + F: y = T - 459.67; break;
    // Goes through Fahrenheit: 671.67 less 459.67 is 212, less 32 is 180, times 5 / 9 is 100.
    case R * 4 + C: y = (T - 459.67 - 32) * k5_9; break;
    case R * 4 + R: y = T; break;
    case R * 4 + K: y = (T - 459.67 - 32) * k5_9 + 273.15; break;
    case K * 4 + F: y = (T - 273.15) * k1_8 + 32; break;
    case K * 4 + C: y = T - 273.15; break;
    case K * 4 + R: y = (T - 273.15) * k1_8 + 32 + 459.67; break;
    case K * 4 + K: y = T; break;
  }
  // Large inputs can leave the float range here too: 3E+38 Celsius is about 5.4E+38 Fahrenheit,
  // which single turns into infinity.
  return {false, {}, single(y)};
}

// Reads the number at the start of the text and ignores what follows it. After blanks and tabs it
// takes one sign, digits and one point, so " -12.5abc" gives -12.5, "1.2.3" gives 1.2 and "1E5"
// gives 1, as exponents are not read.
double leadingValue(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number.push_back(static_cast<char>(text[i++]));
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      number.push_back(static_cast<char>(text[i]));
      digit = true;
    } else if (text[i] == u'.' && !point) {
      number.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  // Covers empty text and a lone sign or point, and guarantees that the parser below gets at least
  // one digit.
  if (!digit) return 0;
  // The number follows no locale: its point is the decimal point.
  const char* begin = number.data();
  // std::from_chars accepts a leading minus but not a leading plus, so the plus is skipped.
  if (*begin == '+') ++begin;
  double value = 0;
  const std::from_chars_result r = std::from_chars(begin, number.data() + number.size(), value);
  // On this error std::from_chars leaves value unchanged, so the result has to be chosen by hand.
  if (r.ec == std::errc::result_out_of_range) {
    // Without an exponent only a whole part of hundreds of digits is too
    // large; anything else too small is 0.
    const std::size_t whole = number.find('.');
    // A nonzero digit before the point means too large, otherwise too small. Without a point, find
    // returns npos, which lies after every digit. A 1 followed by 400 zeros gives infinity, while
    // "0." with 400 zeros and then a 1 gives 0.
    const bool large = number.find_first_of("123456789") < whole;
    return large ? (number[0] == '-' ? -1 : 1) * std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// Decides whether a typed character may enter the field, judging a digit by the text that would
// result and not by the character alone. The text itself is not changed.
bool admitsKey(std::u16string_view text, std::size_t selStart, std::size_t selLength, char16_t c, Entry entry) {
  const bool temperature = entry == Entry::Temperature;
  if (isDigit(c) || (temperature && c == u'-')) {
    // The selection is clamped to the text, and its length is compared with what remains after s,
    // so a huge selLength cannot overflow a sum. With "123", start 1 and length 1, typing 9 gives
    // "193".
    const std::size_t s = selStart < text.size() ? selStart : text.size();
    const std::size_t l = selLength < text.size() - s ? selLength : text.size() - s;
    std::u16string resulting(text.substr(0, s));
    resulting.push_back(c);
    resulting.append(text.substr(s + l));
    const double v = leadingValue(resulting);
    // An eleventh digit after 9999999999 is refused because the value passes the upper limit. A
    // lone minus in a temperature field is admitted, since leadingValue reads it as 0 and typing
    // can go on.
    return v >= (temperature ? -999999.0 : 0.0) && v <= 9999999999.0;
  }
  if (c == u'.') return text.find(u'.') == std::u16string_view::npos;
  // Every other key is refused, including a minus where the entry is not a temperature.
  return c == 8;  // Backspace
}

}  // namespace quarvel::units
