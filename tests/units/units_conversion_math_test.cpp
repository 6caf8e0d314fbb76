/*
 * Checks the unit converter's arithmetic, its temperature formulas and the filter that decides
 * which keys a number box takes, without opening a window. Most tests walk a table of inputs and
 * expected results; conversions go through convert or convertTemperature and are compared as text
 * from formatGeneral, so factor, precision and display format are checked together. Another test
 * walks the unit lists themselves, to reach the pairs that the tables leave out. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numtext_math.hpp"
#include "units/units_conversion_math.hpp"

using namespace quarvel;
using namespace quarvel::units;

namespace {

// What the result box shows.
std::string shown(const Conversion& c) {
  // The two refusals have fixed texts and ignore the value; only Converted leaves the switch to
  // have its number formatted. The leading spaces of "     N/A" are part of the expected text.
  switch (c.outcome) {
    case Outcome::NotApplicable: return "     N/A";
    case Outcome::NotConvertible: return "Not convertbile !";
    case Outcome::Converted: break;
  }
  // Seven significant digits, with trailing zeros dropped: 10 km in millimeters comes out as
  // "1E+07" because ten million needs an eighth digit, while 107600 stays plain.
  return formatGeneral(c.value, 7);
}

// One row of the factor table: convert x from one unit to the other and expect this text.
struct Case {
  Quantity q;
  const char* from;
  const char* to;
  // Single precision, so a literal is rounded before it is converted: 9999999999.0f is already
  // 1E+10, which is why its row in square millimeters reads exactly "2.59E+22".
  float x;
  const char* text;
};

}  // namespace

// Pins the stored factors through their displayed results. Do not replace one direction by the
// reciprocal of the other: feet to meters is 0.3048 and meters to feet 3.281, whose product is
// 1.0000488, and both texts are expected as they stand.
TEST(UnitsConversion, FactorsOfEveryQuantityAsStored) {
  // Inputs of 0 in the refused pairs show that a refusal depends on the units and not on the
  // value: 0 square inches in square miles is still "     N/A", whereas 0 slugs in kilograms is
  // "0".
  const Case cases[] = {
      // Length: a pair and its reverse are not exact reciprocals.
      {Quantity::Length, "feet [ft]", "meters [m]", 1, "0.3048"},
      {Quantity::Length, "meters [m]", "feet [ft]", 1, "3.281"},
      {Quantity::Length, "kilometers [km]", "feet [ft]", 1, "3281"},
      {Quantity::Length, "miles (statute)", "meters [m]", 0.5f, "804.5"},
      {Quantity::Length, "inches [in]", "feet [ft]", 1, "0.08333334"},
      {Quantity::Length, "inches [in]", "feet [ft]", 12, "1"},
      {Quantity::Length, "inches [in]", "centimeters [cm]", 7, "17.78"},
      {Quantity::Length, "kilometers [km]", "millimeters [mm]", 10, "1E+07"},
      {Quantity::Length, "millimeters [mm]", "miles (statute)", 1, "6.214E-07"},
      {Quantity::Length, "feet [ft]", "feet [ft]", 123456789.0f, "1.234568E+08"},
      // Area, with the pairs that have no factor.
      {Quantity::Area, "acres", "square feet [ft\u00b2]", 1, "43560"},
      {Quantity::Area, "square miles [mile\u00b2]", "acres", 1, "640"},
      {Quantity::Area, "hectares", "square feet [ft\u00b2]", 1, "107600"},
      {Quantity::Area, "square feet [ft\u00b2]", "hectares", 1, "9.293681E-06"},
      {Quantity::Area, "square meters [m \u00b2]", "hectares", 1, "0.0001"},
      {Quantity::Area, "square meters [m \u00b2]", "acres", 3, "0.0007413"},
      {Quantity::Area, "square inches [in\u00b2]", "square centimeters [cm\u00b2]", 2, "12.904"},
      {Quantity::Area, "square centimeters [cm\u00b2]", "acres", 5, "     N/A"},
      {Quantity::Area, "square inches [in\u00b2]", "square miles [mile\u00b2]", 0, "     N/A"},
      {Quantity::Area, "hectares", "square miles [mile\u00b2]", 1, "     N/A"},
      {Quantity::Area, "square kilometers [km\u00b2]", "square millimeters [mm\u00b2]", 1, "1E+12"},
      {Quantity::Area, "square miles [mile\u00b2]", "square millimeters [mm\u00b2]", 9999999999.0f, "2.59E+22"},
      {Quantity::Area, "square millimeters [mm\u00b2]", "square feet [ft\u00b2]", 92903, "0.9999996"},
      // Volume.
      {Quantity::Volume, "cubic feet [ft\u00b3]", "cubic centimeters [cm\u00b3]", 2, "56640"},
      {Quantity::Volume, "cubic feet [ft\u00b3]", "cubic millimeters [mm\u00b3]", 1, "2.831684E+07"},
      {Quantity::Volume, "liters [l]", "pints U.S.-liquid", 1, "2.113"},
      {Quantity::Volume, "cubic inches [in\u00b3]", "pints U.S.-liquid", 10, "0.3463"},
      {Quantity::Volume, "gallons", "quarts U.S.-liquid", 1, "4"},
      {Quantity::Volume, "quarts U.S.-liquid", "liters [l]", 1, "0.9463"},
      {Quantity::Volume, "cubic feet [ft\u00b3]", "cubic feet [ft\u00b3]", 3, "3"},
      // Mass and weight, with the pairs between slugs and tons refused.
      {Quantity::Mass, "kilograms [kg]", "pounds [lb]", 1, "2.205"},
      {Quantity::Mass, "pounds [lb]", "kilograms [kg]", 1, "0.4536"},
      {Quantity::Mass, "kilograms [kg]", "grams [gr]", 1.1f, "1100"},
      {Quantity::Mass, "kilograms [kg]", "slug", 1, "0.06852177"},
      {Quantity::Mass, "grams [gr]", "slug", 1000, "0.0685401"},
      {Quantity::Mass, "tons-short", "tons-metric", 2, "1.8156"},
      {Quantity::Mass, "tons-metric", "tons-long", 1, "0.984252"},
      {Quantity::Mass, "slug", "tons-metric", 7, "Not convertbile !"},
      {Quantity::Mass, "tons-long", "slug", 0, "Not convertbile !"},
      {Quantity::Mass, "slug", "kilograms [kg]", 0, "0"},
      // Density and force.
      {Quantity::Density, "pounds/cu inch [lb/in\u00b3]", "pounds/cu foot [lb/ft\u00b3]", 1, "1728"},
      {Quantity::Density, "grams/cu centimeter [gr/cm\u00b3]", "kilograms/cu meter [kg/m\u00b3]", 1, "1000"},
      {Quantity::Force, "poundals", "dynes [dyn]", 1, "13825.5"},
      {Quantity::Force, "Newton [N] or [kg/sec\u00b2]", "pounds [lbf]", 3, "0.674427"},
      {Quantity::Force, "pounds [lbf]", "poundals", 1, "32.17416"},
      // Pressure, energy and power.
      {Quantity::Pressure, "pounds/sq inch [psi]", "kilopascals [kPa]", 1, "6.89476"},
      {Quantity::Pressure, "kilopascals [kPa]", "pounds/sq inch [psi]", 1, "0.1451379"},
      {Quantity::Pressure, "pounds/sq inch [psi]", "bars [bar]", 100, "6.89746"},
      {Quantity::Pressure, "kilopascals [kPa]", "inches of water [inH2O]", 2, "8.036"},
      {Quantity::Pressure, "inches of water [inH2O]", "pascals [Pa] or [N/m\u00b2]", 1, "248.88"},
      {Quantity::Pressure, "inches of water [inH2O]", "kilopascals [kPa]", 1, "0.24888"},
      {Quantity::Pressure, "millimeters of water [mmH2O]", "kilopascals [kPa]", 1, "0.0097943"},
      {Quantity::Pressure, "kilograms/sq cm [kg/cm \u00b2]", "millimeters of water [mmH2O]", 1, "10010"},
      {Quantity::Pressure, "kilograms/sq cm [kg/cm \u00b2]", "kilopascals [kPa]", 1, "98.06806"},
      {Quantity::Energy, "kilowatts-hrs [kWh]", "watt-hrs [Wh]", 1, "1000"},
      {Quantity::Energy, "watt-hrs [Wh]", "kilowatts-hrs [kWh]", 1, "0.001"},
      {Quantity::Energy, "watt-hrs [Wh]", "kilojoules [kJ]", 2, "7.2"},
      {Quantity::Energy, "kilocalories [kcal]", "watt-hrs [Wh]", 10, "11.63"},
      {Quantity::Energy, "joule [J]", "kilowatts-hrs [kWh]", 1000000, "0.27778"},
      {Quantity::Energy, "joule [J]", "British Thermal Units [Btu]", 1000, "0.948047"},
      {Quantity::Energy, "kilojoules [kJ]", "British Thermal Units [Btu]", 1, "0.948047"},
      // One foot-pound is 3.7662E-04 Wh (shown without exponent from 0.0001 on),
      // a thousand times its kilowatt-hours.
      {Quantity::Energy, "foot-pounds [ft-lb]", "watt-hrs [Wh]", 1, "0.00037662"},
      {Quantity::Energy, "foot-pounds [ft-lb]", "kilowatts-hrs [kWh]", 1000, "0.00037662"},
      {Quantity::Power, "foot-pounds/sec [ft-lb/sec]", "foot-pounds/min [ft-lb/min]", 1, "60"},
      {Quantity::Power, "foot-pounds/min [ft-lb/min]", "brake horsepower ", 33000, "1"},
      {Quantity::Power, "foot-pounds/min [ft-lb/min]", "boiler horsepower", 434106, "1"},
      {Quantity::Power, "brake horsepower ", "kilowatts [kW]", 1, "0.7457"},
      {Quantity::Power, "watts [W]", "watts [W]", 12.5f, "12.5"},
      // Gas standard and oil volumes.
      {Quantity::GasStandardVolume, "std. cu feet [scf] ", "std. cu meters [m\u00b3std] ", 1000, "28.32784"},
      {Quantity::GasStandardVolume, "std. cu meters [m\u00b3std] ", "std. cu feet [scf] ", 1, "35.30096"},
      {Quantity::OilVolume, "barrels [bbls]", "cubic meters [m\u00b3]", 1, "0.15899"},
      {Quantity::OilVolume, "barrels [bbls]", "gallons", 1, "42"},
      {Quantity::OilVolume, "cubic meters [m\u00b3]", "barrels [bbls]", 1, "6.289704"},
      {Quantity::OilVolume, "cubic meters [m\u00b3]", "gallons", 1, "264"},
      {Quantity::OilVolume, "gallons", "barrels [bbls]", 1, "0.02380952"},
      {Quantity::OilVolume, "gallons", "cubic meters [m\u00b3]", 1, "0.003787879"},
      {Quantity::OilVolume, "gallons", "gallons", 12.5f, "12.5"},
      // A unit the quantity does not hold gives 0.
      {Quantity::Pressure, "feet [ft]", "bars [bar]", 5, "0"},
      {Quantity::Energy, "", "therms", 5, "0"},
  };
  // Expectations do not stop the loop, so one run lists each wrong factor; the streamed units and
  // input tell which row failed.
  for (const Case& c : cases)
    EXPECT_EQ(shown(convert(c.q, c.from, c.to, c.x)), c.text) << c.from << " -> " << c.to << " " << c.x;
}

// Takes the names from unitsOf, so a unit added to a table is covered here without a new row. A
// name that the lookup does not find would come back as Converted with the value 0, which the
// check for a positive value catches.
TEST(UnitsConversion, EveryPairOfAQuantityHasAnOutcome) {
  // Every cell of every table is a factor, the same unit, or one of the
  // marked pairs: no unit text of a table is misspelt against its rows.
  for (Quantity q : {Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass, Quantity::Density,
                     Quantity::Force, Quantity::Pressure, Quantity::Energy, Quantity::Power,
                     Quantity::GasStandardVolume, Quantity::OilVolume}) {
    // Both counters run over ordered pairs, so a pair refused in both directions counts twice.
    int na = 0;
    int refused = 0;
    for (const std::string& from : unitsOf(q))
      for (const std::string& to : unitsOf(q)) {
        // With an input of 1 the value is the factor itself.
        const Conversion c = convert(q, from, to, 1);
        // The comparison adds 1 when true and 0 when false.
        na += c.outcome == Outcome::NotApplicable;
        refused += c.outcome == Outcome::NotConvertible;
        if (c.outcome == Outcome::Converted) {
          EXPECT_GT(c.value, 0) << from << " -> " << to;
        }
      }
    // The exact count makes a factor that is lost or newly added in the area table fail here.
    // Since 17 is odd, the marks cannot all come as two directions of the same pair, so do not
    // assume that the table is symmetric.
    EXPECT_EQ(na, q == Quantity::Area ? 17 : 0);
    // Six agrees with slug against the short, metric and long ton, in both directions: 3 x 2.
    EXPECT_EQ(refused, q == Quantity::Mass ? 6 : 0);
  }
}

// A square mile is about 2.59E+12 square millimeters, so 1e30 of them give about 2.59E+42, beyond
// the single precision limit of about 3.4E+38. A double would hold that number, so the test fails
// if the result is no longer narrowed to single precision.
TEST(UnitsConversion, OverflowOfSinglePrecisionIsNotFinite) {
  const Conversion c = convert(Quantity::Area, "square miles [mile\u00b2]", "square millimeters [mm\u00b2]", 1e30f);
  EXPECT_FALSE(std::isfinite(c.value));
}

// Covers the twelve pairs of different scales and one scale to itself. The scale names are lookup
// keys and must stay spelt as they are here.
TEST(TemperatureConversion, FormulasOfEveryPair) {
  const char* F = "Farenheit [\u00b0 F]";
  const char* C = "Celsius [\u00b0 C]";
  const char* R = "Rankine [\u00b0 R]";
  const char* K = "Kelvin [\u00b0 K]";
  struct T {
    const char* from;
    const char* to;
    // The input is single precision but the offsets are applied in a wider type: -273.15f is
    // really about -273.1499939, so adding 273.15 leaves the 6.103516E-06 expected for Kelvin.
    // Arithmetic in single precision alone would give 0.
    float t;
    const char* text;
  } cases[] = {
      {F, C, 0, "-17.77778"},       {C, F, 100, "212"},        {C, F, -40, "-40"},
      {F, C, 32, "0"},              {F, R, 0, "459.67"},       {F, K, 212, "373.15"},
      {C, R, 100, "671.67"},        {C, K, -273.15f, "6.103516E-06"},
      {R, F, 0, "-459.67"},         {R, C, 0, "-273.15"},      {R, K, 671.67f, "373.15"},
      {K, F, 0, "-459.67"},         {K, C, 0, "-273.15"},      {K, R, 373.15f, "671.67"},
      {F, F, 12.5f, "12.5"},        {F, C, -459.66f, "-273.1444"},
  };
  for (const T& c : cases) {
    const TemperatureConversion r = convertTemperature(c.from, c.to, c.t);
    // Inputs near the floor must still pass: -459.66 F lies just above it and gives (-459.66 - 32)
    // x 5 / 9 = -273.1444 C.
    EXPECT_FALSE(r.belowAbsoluteZero) << c.from << " " << c.t;
    EXPECT_EQ(formatGeneral(r.value, 7), c.text) << c.from << " -> " << c.to << " " << c.t;
  }
}

// The floor is that of the scale converted from, and the message quotes it in that scale.
TEST(TemperatureConversion, BelowAbsoluteZeroOfTheScaleIsRefused) {
  struct T {
    const char* from;
    float t;
    const char* message;
  } cases[] = {
      // In single precision -459.67 lies just below -459.67.
      {"Farenheit [\u00b0 F]", -459.67f, "Temperature can not be lower then -459.67\u00b0 F !"},
      {"Celsius [\u00b0 C]", -274, "Temperature can not be lower then -273.15\u00b0 C !"},
      {"Rankine [\u00b0 R]", -0.5f, "Temperature can not be lower then 0\u00b0 R !"},
      {"Kelvin [\u00b0 K]", -0.5f, "Temperature can not be lower then 0\u00b0 K !"},
  };
  for (const T& c : cases) {
    // The target is Celsius throughout, so the Celsius row also shows that converting a scale to
    // itself does not skip the check.
    const TemperatureConversion r = convertTemperature(c.from, "Celsius [\u00b0 C]", c.t);
    EXPECT_TRUE(r.belowAbsoluteZero) << c.from;
    EXPECT_EQ(r.message, c.message);
  }
  // The floor itself is allowed: exactly 0 is accepted, and only values below it are refused.
  EXPECT_FALSE(convertTemperature("Rankine [\u00b0 R]", "Kelvin [\u00b0 K]", 0).belowAbsoluteZero);
  // Rounding goes the other way here than for -459.67: the nearest single lies just above -273.15,
  // so it is accepted. That is why the refused Celsius row uses -274.
  EXPECT_FALSE(convertTemperature("Celsius [\u00b0 C]", "Kelvin [\u00b0 K]", -273.15f).belowAbsoluteZero);
}

// The number is read from the front up to the first character that cannot continue it, with
// leading spaces skipped: "1.2.3" gives 1.2 and "12-3" gives 12. Text that does not begin with a
// number gives 0, so a lone "-" or "." counts as 0 while the user is still typing.
TEST(KeyFilter, LeadingValueOfATypedText) {
  struct V {
    const char16_t* text;
    double value;
  } cases[] = {{u"", 0},     {u"-", 0},      {u"--5", 0},    {u".", 0},     {u"12-3", 12},
               {u"  7.5", 7.5}, {u"-999999.", -999999}, {u"1.2.3", 1.2}, {u"abc", 0}, {u"5-", 5}};
  for (const V& c : cases) EXPECT_DOUBLE_EQ(leadingValue(c.text), c.value);
}

// A key is judged by the text it would produce, whose leading value must stay in range. For an
// ordinary box the top is 9999999999: a further "0" after "9999999999." leaves the value there and
// passes, while "5" would make 9999999999.5 and is refused.
TEST(KeyFilter, WhatABoxAdmits) {
  struct K {
    const char16_t* text;
    // The key replaces this selection; a length of 0 inserts at selStart. With "12.5" wholly
    // selected, "7" leaves just "7".
    std::size_t selStart, selLength;
    // Control characters are given by code: 8, Backspace, passes even where the text is already
    // above the limit, so that it can be shortened, while 13 and 3 are refused like letters.
    char16_t c;
    // The entry kind decides on the minus sign and the floor. In the temperature box a minus is
    // admitted even after "5", since the leading value of "5-" is still 5.
    Entry entry;
    bool admitted;
  } cases[] = {
      {u"", 0, 0, u'1', Entry::Ordinary, true},
      {u"", 0, 0, u'-', Entry::Ordinary, false},
      {u"999999999", 9, 0, u'9', Entry::Ordinary, true},
      {u"9999999999", 10, 0, u'9', Entry::Ordinary, false},
      {u"9999999999", 10, 0, u'.', Entry::Ordinary, true},
      {u"9999999999.", 11, 0, u'0', Entry::Ordinary, true},
      {u"9999999999.", 11, 0, u'5', Entry::Ordinary, false},
      {u"12.5", 0, 4, u'7', Entry::Ordinary, true},
      // The selected text counts: a second point is refused even over it.
      {u"12.5", 0, 4, u'.', Entry::Ordinary, false},
      {u"1.5", 1, 0, u'.', Entry::Ordinary, false},
      {u"9999999999.99", 11, 0, 8, Entry::Ordinary, true},
      {u"12", 2, 0, u'a', Entry::Ordinary, false},
      {u"12", 2, 0, u' ', Entry::Ordinary, false},
      {u"12", 2, 0, u',', Entry::Ordinary, false},
      {u"12", 2, 0, 13, Entry::Ordinary, false},
      {u"12", 2, 0, 3, Entry::Ordinary, false},
      // The temperature box takes a minus sign and has its floor at -999999.
      {u"", 0, 0, u'-', Entry::Temperature, true},
      {u"-99999", 6, 0, u'9', Entry::Temperature, true},
      {u"-999999", 7, 0, u'9', Entry::Temperature, false},
      {u"-999999", 7, 0, u'.', Entry::Temperature, true},
      {u"-999999.", 8, 0, u'5', Entry::Temperature, false},
      {u"5", 1, 0, u'-', Entry::Temperature, true},
      {u"5", 1, 0, u'+', Entry::Temperature, false},
  };
  // A failure names the text by its length and the key by its number, because a narrow stream does
  // not print char16_t text as characters.
  for (const K& c : cases)
    EXPECT_EQ(admitsKey(c.text, c.selStart, c.selLength, c.c, c.entry), c.admitted)
        << std::u16string(c.text).size() << " chars, key " << static_cast<int>(c.c);
}
