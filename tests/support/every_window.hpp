#pragma once
// The valid inputs of every registered window and the steps that use them,
// shared by the every-window tests and the every-window benchmark: typing
// the inputs into an open window, pressing its Calculate buttons in the
// order of its steps, and finding its Report button.

#include <QList>
#include <QString>
#include <string>
#include <vector>

#include "support/test_support.hpp"

class QLineEdit;
class QPushButton;
class QWidget;

namespace quarvel::test {

// A box typed into, a list item chosen ("#N" picks index N), an option or
// check box clicked, or a cell of a sheet typed into ("F1Book1(1,2)").
struct Entry {
  const char* control;
  const char* value;
};

// Valid inputs of the windows whose defaults do not make a calculation, by
// window and unit system (a window without Metric inputs takes its English
// ones); only what differs from the window's defaults.  A window without an
// entry has 1 typed into each of its empty input boxes.
struct ValidInputs {
  const char* window;
  const char* units;  // "English" or "Metric"
  std::vector<Entry> entries;
  // What a valid Calculate of the window shows besides its results (a window
  // that states its finding in a message), as the services log it.
  const char* note = "";
};

inline const std::vector<ValidInputs> kValidInputs = {
    {"frmAnchorForceAnalysis", "English", {{"APICombo1", " 12 3/4"}, {"APICombo2", "0.250"}, {"APICombo4", "X52"}, {"Text1(0)", "1000"}, {"Text1(3)", "60"}, {"Text1(4)", "120"}}},
    {"frmAnchorForceAnalysis", "Metric", {{"APICombo1", " 18"}, {"APICombo2", "#3"}, {"Text1(0)", "6.9"}, {"Text1(1)", "323.9"}, {"Text1(2)", "6.4"}, {"Text1(3)", "15"}, {"Text1(4)", "50"}}},
    {"frmB31GC", "English", {{"Text1(0)", "0.05"}, {"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}}, "message Rezizuzi Quarvel | Value of B = 4.0"},
    {"frmB31GP", "English", {{"APICombo1", "#17"}, {"APICombo2", "0.375"}, {"APICombo4", "X52"}, {"Text1(0)", "0.1"}, {"Text1(1)", "5"}, {"Text1(8)", "1000"}}},
    {"frmMovePipe", "English", {{"APICombo1", " 12 3/4"}, {"APICombo2", "0.375"}, {"APICombo4", "X52"}, {"Text1(0)", "12"}, {"Text1(4)", "72"}}},
    {"frmRestrainedLiquidRezizuzi", "English", {{"APICombo4", "X52"}, {"Text1(0)", "1,000"}, {"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}, {"Text1(4)", "52,000"}, {"Text1(6)", "60"}, {"Text1(7)", "140"}, {"Text1(8)", "100,000"}, {"Text1(9)", "10,000"}}},
    {"frmRestrainedLiquidRezizuzi", "Metric", {{"APICombo4", "X52"}, {"Text1(0)", "6.895"}, {"Text1(1)", "323.85"}, {"Text1(2)", "9.525"}, {"Text1(6)", "15"}, {"Text1(7)", "60"}, {"Text1(8)", "11,298,485"}, {"Text1(9)", "44,482.216"}}},
    {"frmUnrestrainedLiquidRezizuzi", "Metric", {{"Text1(0)", "1000"}, {"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}, {"Text1(4)", "52000"}, {"Text1(6)", "100000"}, {"Text1(7)", "10000"}}},
    {"frmUnrestrainedLiquidRezizuzi", "English", {{"APICombo1", " 12 3/4"}, {"APICombo2", "0.375"}, {"APICombo4", "X52"}, {"Text1(0)", "1000"}, {"Text1(6)", "100000"}, {"Text1(7)", "10000"}}},
    {"frmAccidentalRelease", "English", {{"APICombo1", " 10 3/4"}, {"APICombo2", "0.365"}, {"APICombo1", " 12 3/4"}, {"OptionASTM", ""}, {"Combo1ASTM", "10"}, {"OptionAPI", ""}, {"cboProducts", "Diesel Fuel No. 2-D"}, {"cboSG", "°API"}, {"cboProducts", "Diesel Fuel No. 2-D"}, {"cboSG", "#0"}, {"Text1(1)", "0.85"}, {"Text1(2)", "500"}, {"Text1(5)", "1"}, {"Text1(4)", "12"}, {"Text1(6)", "5"}, {"Text1(7)", "100"}, {"Text1(8)", "150"}, {"Text1(9)", "120"}, {"Text1(10)", "10"}, {"Text1(11)", "30"}}},
    {"frmAccidentalRelease", "Metric", {{"APICombo1", " 16"}, {"APICombo2", "0.375"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1,250"}, {"Text1(5)", "0.5"}, {"cboLength", "feet"}, {"Text1(6)", "12"}, {"Text1(7)", "1250"}, {"Text1(8)", "1300"}, {"Text1(10)", "15"}, {"Text1(11)", "45"}}},
    {"frmAdiabaticBulkModulus", "English", {{"Text1(1)", "1.0"}}},
    {"frmAdiabaticBulkModulus", "Metric", {{"Text1(0)", "6.894757"}, {"Text1(1)", "0.85"}}},
    {"frmAffinityLawsDiameter", "English", {{"Text1(0)", "500"}, {"Text1(1)", "100"}, {"Text1(2)", "20"}, {"Text1(3)", "10.126"}, {"Text1(4)", "9"}}},
    {"frmAffinityLawsDiameter", "Metric", {{"Text1(0)", "3.5"}, {"Text1(1)", "45"}, {"Text1(2)", "30"}, {"Text1(3)", "250"}, {"Text1(4)", "200"}}},
    {"frmAffinityLawsDiameterSpeed", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "100"}, {"Text1(2)", "10"}, {"Text1(3)", "10"}, {"Text1(4)", "8"}, {"Text1(5)", "1800"}, {"Text1(6)", "3600"}}},
    {"frmAffinityLawsDiameterSpeed", "Metric", {{"Text1(0)", "2"}, {"Text1(1)", "100"}, {"Text1(2)", "45"}, {"Text1(3)", "300"}, {"Text1(4)", "280"}, {"Text1(5)", "1450"}, {"Text1(6)", "1750"}}},
    {"frmAffinityLawsSpeed", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "200"}, {"Text1(2)", "50"}, {"Text1(3)", "1750"}, {"Text1(4)", "3500"}}},
    {"frmAffinityLawsSpeed", "Metric", {{"Text1(0)", "1000"}, {"Text1(1)", "200"}, {"Text1(2)", "50"}, {"Text1(3)", "1750"}, {"Text1(4)", "3500"}}},
    {"frmAPICompressibilityFactor", "English", {{"Text1(0)", "30"}, {"Text1(1)", "60"}, {"Text1(2)", "500"}, {"Text1(3)", "1000"}}},
    {"frmAPICompressibilityFactor", "Metric", {{"cboSG", "Ref. to H2O 60/60°F"}, {"Text1(0)", "0.876"}, {"Text1(1)", "15"}, {"Text1(2)", "3.447"}, {"Text1(3)", "100"}, {"Text1(4)", "0"}}},
    {"frmATL_PE_GasPipe", "English", {{"Text1(0)", "6.625"}, {"Text1(1)", "11"}, {"Text1(2)", "0.4"}, {"Text1(3)", "1.0"}, {"Text1(4)", "3,000"}}},
    {"frmATL_PE_GasPipe", "Metric", {{"Text1(0)", "168.275"}, {"Text1(1)", "11"}, {"Text1(2)", "0.4"}, {"Text1(3)", "1.0"}, {"Text1(4)", "20.684271"}}},
    {"frmAudeB", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmAudeB", "Metric", {{"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "7"}, {"Text1(3)", "0.7"}, {"Text1(4)", "300"}, {"Text1(5)", "80"}, {"Text1(6)", "5"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmAudeD", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "3000"}, {"Text1(3)", "1000"}, {"Text1(4)", "100"}, {"Text1(5)", "50"}, {"Text1(6)", "5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmAudeD", "Metric", {{"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "500"}, {"Text1(3)", "7"}, {"Text1(4)", "0.7"}, {"Text1(5)", "80"}, {"Text1(6)", "5"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmAudeP1", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "3000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmAudeP1", "Metric", {{"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "500"}, {"Text1(3)", "0.7"}, {"Text1(4)", "300"}, {"Text1(5)", "80"}, {"Text1(6)", "5"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmAudeP2", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "3000"}, {"Text1(3)", "1000"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmAudeP2", "Metric", {{"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "500"}, {"Text1(3)", "7"}, {"Text1(4)", "300"}, {"Text1(5)", "80"}, {"Text1(6)", "5"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmBendingStress2", "English", {{"Text1(1)", "12.75"}, {"Text1(2)", "12.09"}, {"Text1(3)", "5"}, {"Text1(4)", "40"}}},
    {"frmBendingStressAndDeflection", "English", {{"Text1(0)", "12.75"}, {"Text1(1)", "0.375"}, {"Text1(2)", "40"}}},
    {"frmBendingStressAndDeflection", "Metric", {{"Text1(0)", "323.85"}, {"Text1(1)", "9.525"}, {"Text1(2)", "12"}}},
    {"frmBlowdownTime", "English", {{"Text1(0)", "1000"}, {"Text1(2)", "12"}, {"Text1(3)", "6"}, {"Text1(4)", "10"}, {"Text1(5)", "1"}}},
    {"frmBlowdownTime", "Metric", {{"Text1(0)", "6.894757"}, {"Text1(2)", "304.8"}, {"Text1(3)", "152.4"}, {"Text1(4)", "16.09344"}, {"Text1(5)", "1"}}},
    {"frmCPAttenuation", "English", {{"Text1(0)", "12.75"}, {"Text1(1)", "0.375"}, {"Text1(2)", "5000"}, {"Text1(4)", "10000"}, {"Text1(5)", "0.3"}, {"Text1(6)", "1000"}}},
    {"frmCWD", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "50000"}, {"Text1(4)", "100"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "50"}, {"Text1(7)", "5"}}},
    {"frmCWD", "Metric", {{"Text1(1)", "0.855"}, {"Text1(2)", "9.8"}, {"cboFlow", "m³/h"}, {"Text1(3)", "330"}, {"Text1(4)", "1.1"}, {"Text1(5)", "0.045"}, {"Text1(6)", "145"}, {"Text1(7)", "20"}, {"Text1(8)", "320"}, {"Text1(9)", "280"}}},
    {"frmCWP1", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "50"}, {"Text1(3)", "50000"}, {"Text1(4)", "10.02"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "10"}, {"Text1(7)", "1"}, {"Text2", "12.75"}}},
    {"frmCWP1", "Metric", {{"APICombo1", " 6 5/8"}, {"APICombo2", "7.1"}, {"Text1(1)", "0.85"}, {"Text1(2)", "0.35"}, {"cboFlow", "m³/h"}, {"Text1(3)", "200"}, {"Text1(4)", "254.5"}, {"Text1(5)", "0.0457"}, {"Text1(6)", "15"}, {"Text1(7)", "1"}}},
    {"frmCWP2", "English", {{"Text1(0)", ""}, {"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "50000"}, {"Text1(4)", "12"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "10"}, {"Text1(7)", "5"}, {"Text2", "12.75"}}},
    {"frmCWP2", "Metric", {{"Text1(1)", "0.85"}, {"Text1(2)", "7"}, {"Text1(3)", "8000"}, {"Text1(4)", "300"}, {"Text1(5)", "0.05"}, {"Text1(6)", "16"}, {"Text1(7)", "5"}, {"Text1(9)", "30"}}},
    {"frmCWQ", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "861.19"}, {"Text1(4)", "12"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "10"}, {"Text1(7)", "5"}, {"Text1(9)", "100"}, {"Text2", "12.75"}}},
    {"frmCWQ", "Metric", {{"Text1(1)", "0.85"}, {"Text1(2)", "7"}, {"Text1(3)", "5.984071"}, {"Text1(4)", "300"}, {"Text1(5)", "0.05"}, {"Text1(6)", "16"}, {"Text1(7)", "5"}, {"Text1(9)", "30"}}},
    {"frmDesignPressureLiquid", "English", {{"Text1(0)", "12.75"}, {"Text1(1)", "0.375"}, {"Text1(2)", "52,000"}}},
    {"frmDesignPressureLiquid", "Metric", {{"APICombo1", " 5 9/16"}, {"APICombo1", " 16"}, {"APICombo1", " 18"}, {"APICombo1", " 24"}, {"APICombo1", " 12 3/4"}, {"APICombo2", "9.5"}, {"APICombo4", "X52"}, {"Text1(0)", "323.9"}, {"cboWJF", "Seamless"}}},
    {"frmDesignPressurePE", "English", {{"PECombo1", "4"}, {"PECombo2", "0.409"}, {"cboDFactor", "DOT, Title 49 CFR 192"}}},
    {"frmDesignPressurePE", "Metric", {{"cboPEMaterial", "PE 3408"}, {"cboPETemperature", "49"}, {"cboPETemperature", "38"}, {"PECombo1", "4"}, {"PECombo2", "10.39"}, {"cboDFactor", "DOT, Title 49 CFR 192"}}},
    {"frmDWD", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "50000"}, {"Text1(4)", "100"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "50"}, {"Text1(7)", "5"}}},
    {"frmDWD", "Metric", {{"cboViscosity", "m2/sec"}, {"cboProducts", "Diesel Fuel No. 2-D"}, {"cboProducts", "Fuel Oil No. 6 (Bunker C)"}, {"cboProducts", "Gasoline"}, {"cboViscosity", "cSt"}, {"Text1(1)", "0.85"}, {"Text1(2)", "7"}, {"cboFlow", "m³/h"}, {"Text1(3)", "300"}, {"Text1(4)", "0.7"}, {"Text1(5)", "0.045"}, {"Text1(6)", "80"}, {"Text1(7)", "5"}}},
    {"frmDWP1", "English", {{"Text1(0)", "x"}, {"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "100"}, {"Text1(3)", "50000"}, {"Text1(4)", "11.75"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "50"}, {"Text1(7)", "5"}, {"Text1(8)", "?"}, {"Text1(8)", "0"}, {"Text1(9)", "one"}, {"Text1(9)", "0"}, {"Text2", "12.75"}}},
    {"frmDWP1", "Metric", {{"APICombo1", " 16"}, {"APICombo1", " 18"}, {"APICombo1", " 42"}, {"APICombo1", " 12 3/4"}, {"APICombo2", "9.5"}, {"OptionASTM", ""}, {"Combo1ASTM", "18"}, {"Combo2ASTM", "9.5"}, {"Text1(1)", "0.85"}, {"Text1(2)", "0.7"}, {"cboFlow", "m³/h"}, {"Text1(3)", "300"}, {"Text1(4)", "260"}, {"Text1(5)", "0.045"}, {"Text1(6)", "80"}, {"Text1(7)", "5"}}},
    {"frmDWP2", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "664.5"}, {"Text1(3)", "50000"}, {"Text1(4)", "11.75"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "50"}, {"Text1(7)", "5"}, {"Text2", "12.75"}}},
    {"frmDWP2", "Metric", {{"Text1(1)", "0.85"}, {"Text1(2)", "7"}, {"cboFlow", "m³/h"}, {"Text1(3)", "300"}, {"Text1(4)", "260"}, {"Text1(5)", "0.045"}, {"Text1(6)", "80"}, {"Text1(7)", "5"}}},
    {"frmDWPressureDrop", "English", {{"Text1(1)", "0.85"}, {"cboFlow", "cfs"}, {"Text1(3)", "1"}, {"Text1(4)", "10"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "1"}, {"Text1(7)", "10"}, {"Text2", "12.75"}}},
    {"frmDWPressureDrop", "Metric", {{"Text1(1)", "0.85"}, {"cboFlow", "m³/h"}, {"Text1(3)", "100"}, {"Text1(4)", "254"}, {"Text1(5)", "0.05"}, {"Text1(6)", "10"}, {"Text1(7)", "100"}}},
    {"frmDWQ", "English", {{"Text1(1)", "1"}, {"Text1(2)", "100"}, {"Text1(3)", "50"}, {"Text1(4)", "6.065"}, {"Text1(5)", "0.0018"}, {"Text1(6)", "1"}, {"Text1(7)", "1"}, {"Text2", "12.75"}}},
    {"frmDWQ", "Metric", {{"APICombo1", " 18"}, {"APICombo1", " 16"}, {"Text1(1)", "0.85"}, {"Text1(2)", "5"}, {"Text1(3)", "3"}, {"Text1(4)", "300"}, {"Text1(5)", "0.05"}, {"Text1(6)", "20"}, {"Text1(7)", "5"}, {"Text1(8)", "10"}, {"Text1(9)", "40"}}},
    {"frmFlumeDesign", "English", {{"Text1(0)", "10"}, {"Text1(1)", "0.5"}, {"Text1(2)", "0.5"}, {"Text1(3)", "2"}, {"Text8", "1000"}, {"Text9", "1100"}, {"Text12(2)", "0.005"}, {"F1Book1(1,2)", "0.35"}, {"F1Book1(1,3)", "10"}, {"F1Book1(2,2)", "0.9"}, {"F1Book1(2,3)", "2"}, {"Text11(1)", "2500"}, {"Text11(2)", "40"}, {"Text11(3)", "20"}, {"Text11(4)", "4"}, {"Text11(5)", "6"}, {"Text13(0)", "5"}, {"Text13(2)", "4"}, {"Text13(3)", "0.5"}, {"Text13(4)", "0.5"}, {"Text13(5)", "0.5"}, {"Combo6", "Concrete"}, {"Text14", "1.5"}}},
    {"frmHDDOperatingStresses", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "16"}, {"Text1(2)", "0.5"}, {"Text1(3)", "52000"}, {"Text1(4)", "60"}, {"Text1(5)", "120"}, {"Text1(6)", "50"}, {"Text1(7)", "10"}, {"Text1(8)", "1600"}}},
    {"frmHDDOperatingStresses", "Metric", {{"APICombo1", " 16"}, {"APICombo2", "12.7"}, {"APICombo4", "X42"}, {"Text1(0)", "6.9"}, {"Text1(3)", "358"}, {"Text1(4)", "15"}, {"Text1(5)", "50"}, {"Text1(6)", "15"}, {"Text1(7)", "3"}, {"Text1(8)", "500"}}},
    {"frmHeltzelB", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "0.0001"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmHeltzelD", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "20000"}, {"Text1(3)", "1000"}, {"Text1(4)", "100"}, {"Text1(5)", "50"}, {"Text1(6)", "0.0001"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmHeltzelP1", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "20000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "0.0001"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmHeltzelP1", "Metric", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "20000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "0.0001"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmHeltzelP2", "English", {{"Text1(0)", "60"}, {"Text1(1)", "-1"}, {"Text1(2)", "1000"}, {"Text1(3)", "1000"}, {"Text1(4)", "12"}, {"Text1(5)", "10"}, {"Text1(6)", "0.0001"}, {"Text1(7)", "100"}, {"Text1(8)", "250"}, {"Text1(1)", "0.85"}, {"Text1(4)", "0"}, {"Text1(4)", "12"}}},
    {"frmHoopLongitudinal", "English", {{"APICombo1", " 20"}, {"APICombo2", "0.500"}, {"Text1(3)", "1,000"}}},
    {"frmHoopLongitudinal", "Metric", {{"Text1(1)", "508"}, {"Text1(2)", "12.7"}, {"Text1(3)", "10"}}},
    {"frmHWB", "English", {{"Text1(1)", "0.85"}, {"Text1(2)", "1,234.50"}, {"Text1(3)", "50"}, {"Text1(4)", "10"}, {"Text1(5)", "10"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}, {"Text1(0)", "sixty"}, {"Text1(0)", "60"}}},
    {"frmHWB", "Metric", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "5"}, {"Text1(3)", "0.5"}, {"Text1(4)", "250"}, {"Text1(5)", "20"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmHWD", "English", {{"Combo2", "New steel pipe             120"}, {"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "800"}, {"Text1(4)", "100"}, {"Text1(5)", "50"}, {"Text1(7)", "100"}, {"Text1(8)", "300"}}},
    {"frmHWD", "Metric", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "150"}, {"Text1(3)", "5.5"}, {"Text1(4)", "0.7"}, {"Text1(5)", "80"}, {"Text1(7)", "30"}, {"Text1(8)", "90"}}},
    {"frmHWP1", "English", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "50"}, {"Text1(4)", "10"}, {"Text1(5)", "10"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmHWP1", "Metric", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "150"}, {"Text1(3)", "0.5"}, {"Text1(4)", "250"}, {"Text1(5)", "20"}, {"Text1(7)", "30"}, {"Text1(8)", "60"}}},
    {"frmHWP2", "English", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "1000"}, {"Text1(4)", "10"}, {"Text1(5)", "10"}, {"Text1(7)", "0"}, {"Text1(8)", "100"}}},
    {"frmHWP2", "Metric", {{"Combo2", "Concrete pipe              120"}, {"Text1(0)", "15"}, {"Text1(1)", "0.85"}, {"Text1(2)", "160"}, {"Text1(3)", "7"}, {"Text1(4)", "254"}, {"Text1(5)", "16"}, {"Text1(7)", "0"}, {"Text1(8)", "30"}}},
    {"frmLiquidConversion", "English", {{"Text1(0)", "0.85"}, {"Text1(2)", "0.85"}, {"Text1(4)", "10"}}},
    {"frmLiquid_Highway", "English", {{"Text1(2)", "0.375"}, {"Text1(4)", "52,000"}, {"Text8", "120"}, {"cboSoil", "Loose sands and gravels"}, {"Text3(1)", "14.75"}}},
    {"frmLiquid_Highway", "Metric", {{"Text1(0)", "34.49"}, {"Text1(0)", "34.48"}, {"Text8", "-29"}, {"Text8", "232"}, {"Text1(1)", "50.7"}, {"Text1(1)", "1066.9"}, {"Text1(1)", "323.85"}, {"Text1(0)", "6.89"}, {"Text1(4)", "551.6"}, {"Text1(4)", "165.4"}, {"Text1(4)", "289.6"}, {"Text3(0)", "0.91"}, {"Text3(0)", "1.83"}, {"Text3(1)", "323"}, {"Text3(1)", "375.9"}, {"Text3(2)", "232.3"}, {"Text3(2)", "15.56"}, {"Text2(2)", "none"}, {"Text2(2)", "0.5"}}},
    {"frmLiveLoad_AircraftLoading", "English", {{"Text1(0)", "120"}, {"Text1(1)", "2"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12.75"}, {"Text1(9)", "11"}, {"Text1(10)", "28250"}, {"Text1(11)", "5"}, {"Text1(12)", "1000"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_AircraftLoading", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "323.85"}, {"Text1(9)", "11"}, {"Text1(10)", "194.8"}, {"Text1(11)", "5"}, {"Text1(12)", "6895"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_MultipleWheelNotOverPipe", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "16000"}, {"Text1(15)", "3"}, {"Text1(16)", "1.0"}}},
    {"frmLiveLoad_MultipleWheelNotOverPipe", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "71.2"}, {"Text1(15)", "0.9"}, {"Text1(16)", "1.0"}}},
    {"frmLiveLoad_MultipleWheelOverPipe", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "16000"}, {"Text1(15)", "3"}, {"Text1(16)", "1.0"}}},
    {"frmLiveLoad_MultipleWheelOverPipe", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "71.2"}, {"Text1(15)", "0.9"}, {"Text1(16)", "1.0"}}},
    {"frmLiveLoad_E80_Railroad", "English", {{"Text1(0)", "120"}, {"Text1(1)", "2"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12.75"}, {"Text1(9)", "11"}, {"Text1(10)", "28250"}, {"Text1(11)", "5"}, {"Text1(12)", "1000"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_E80_Railroad", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "323.85"}, {"Text1(9)", "11"}, {"Text1(10)", "194.8"}, {"Text1(11)", "5"}, {"Text1(12)", "6895"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_H20_NoPavement", "English", {{"Text1(0)", "120"}, {"Text1(1)", "2"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12.75"}, {"Text1(9)", "11"}, {"Text1(10)", "28250"}, {"Text1(11)", "5"}, {"Text1(12)", "1000"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_H20_NoPavement", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "323.85"}, {"Text1(9)", "11"}, {"Text1(10)", "194.8"}, {"Text1(11)", "5"}, {"Text1(12)", "6895"}, {"Text1(13)", "1.0"}}},
    {"frmDistributedStaticLoad_NotOverPipe", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "1000"}, {"Text1(15)", "5"}, {"Text1(16)", "4"}, {"Text1(17)", "2"}}},
    {"frmDistributedStaticLoad_NotOverPipe", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "10"}, {"Text1(15)", "1.5"}, {"Text1(16)", "1.2"}, {"Text1(17)", "0.6"}}},
    {"frmDistributedStaticLoad_OverPipe", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "1000"}, {"Text1(15)", "5"}, {"Text1(16)", "4"}, {"Text1(17)", "2"}}},
    {"frmDistributedStaticLoad_OverPipe", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "10"}, {"Text1(15)", "1.5"}, {"Text1(16)", "1.2"}, {"Text1(17)", "0.6"}}},
    {"frmLiveLoad_SingleWheel", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "16000"}, {"Text1(15)", "3"}, {"Text1(16)", "1.35"}}},
    {"frmLiveLoad_SingleWheel", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "71.2"}, {"Text1(15)", "0.9"}, {"Text1(16)", "1.35"}}},
    {"frmLiveLoad_TimoshenkoEquation", "English", {{"Text1(0)", "120"}, {"Text1(1)", "4"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12"}, {"Text1(9)", "11"}, {"Text1(10)", "110000"}, {"Text1(11)", "5"}, {"Text1(12)", "800"}, {"Text1(14)", "16000"}, {"Text1(15)", "144"}, {"Text1(16)", "2.0"}}},
    {"frmLiveLoad_TimoshenkoEquation", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "304.8"}, {"Text1(9)", "11"}, {"Text1(10)", "758.4"}, {"Text1(11)", "5"}, {"Text1(12)", "5516"}, {"Text1(14)", "71.2"}, {"Text1(15)", "929"}, {"Text1(16)", "2.0"}}},
    {"frmLiveLoad_H20_ThickPavement", "English", {{"Text1(0)", "120"}, {"Text1(1)", "2"}, {"Text1(2)", "3"}, {"Text1(4)", "1000"}, {"Text1(5)", "1000"}, {"Text1(6)", "1.0"}, {"Text1(8)", "12.75"}, {"Text1(9)", "11"}, {"Text1(10)", "28250"}, {"Text1(11)", "5"}, {"Text1(12)", "1000"}, {"Text1(13)", "1.0"}}},
    {"frmLiveLoad_H20_ThickPavement", "Metric", {{"Text1(0)", "18.85"}, {"Text1(1)", "1.2"}, {"Text1(2)", "0.9"}, {"Text1(4)", "6895"}, {"Text1(5)", "6895"}, {"Text1(6)", "1.0"}, {"Text1(8)", "323.85"}, {"Text1(9)", "11"}, {"Text1(10)", "194.8"}, {"Text1(11)", "5"}, {"Text1(12)", "6895"}, {"Text1(13)", "1.0"}}},
    {"frmMultipleVerticalAnode", "English", {{"Text1(0)", "5000"}, {"Text1(1)", "7"}, {"Text1(2)", "0.5"}, {"Text1(3)", "1"}, {"Text1(4)", "10"}}},
    {"frmMultipleVerticalAnode", "Metric", {{"Text1(0)", "5000"}, {"Text1(1)", "2.1336"}, {"Text1(2)", "0.1524"}, {"Text1(3)", "4"}, {"Text1(4)", "3.048"}}},
    {"frmOhmsLaw", "English", {{"Text1(0)", "-0.85"}, {"Text1(1)", "-0.5"}, {"Text1(2)", "0.5"}, {"Text1(3)", "1.5"}, {"Text1(4)", "1000"}}},
    {"frmPackInRezizuzi", "English", {{"Text1(2)", "1000"}, {"Text1(3)", "800"}, {"Text1(4)", "12"}, {"Text1(5)", "10"}}},
    {"frmPackInRezizuzi", "Metric", {{"APICombo1", " 1/8"}, {"APICombo2", "0.068"}, {"APICombo1", " 2 3/8"}, {"APICombo2", "0.154"}, {"OptionASTM", ""}, {"Combo1ASTM", "12"}, {"Combo2ASTM", "0.375"}, {"Text1(2)", "1000"}, {"Text1(3)", "800"}, {"Text1(5)", "10"}}},
    {"frmPE_Collapse", "English", {{"Text1(0)", "16"}, {"Text1(1)", "30"}, {"Text1(2)", "75"}, {"Text1(3)", "120"}, {"Text1(4)", "30"}, {"Text1(5)", "10.75"}, {"Text1(6)", "11"}, {"Text1(7)", "3"}, {"Text1(8)", "28,250"}, {"Text1(10)", "100"}, {"Text1(11)", "288"}, {"Text1(12)", "10"}}},
    {"frmPE_Collapse", "Metric", {{"Text1(0)", "400"}, {"Text1(1)", "10"}, {"Text1(2)", "12"}, {"Text1(3)", "19"}, {"Text1(4)", "30"}, {"Text1(5)", "273"}, {"Text1(6)", "11"}, {"Text1(7)", "3"}, {"Text1(8)", "195"}, {"Text1(10)", "30"}, {"Text1(11)", "14"}}},
    {"frmPE_PullForce", "English", {{"cboModulusOfElasticity", "50 Years"}, {"cboModulusOfElasticity", "Short-Term"}, {"cboSafePullStress2", "60 min"}, {"Option2", ""}, {"Option1", ""}, {"cboPoisson", "Short-Term"}, {"Text1(4)", "0.4"}, {"cboPoisson", "Long-Term"}, {"Text1(0)", "6.625"}, {"Text1(1)", "0.602"}, {"Text1(2)", "11"}, {"Text1(3)", "0.955"}, {"Text1(5)", "28,200"}, {"Text1(6)", "57,500"}, {"Text1(7)", "1,150"}, {"Text1(8)", "25"}, {"Text1(9)", "12"}, {"Text1(10)", "10"}, {"Text1(11)", "100"}, {"Text1(12)", "600"}, {"Text1(14)", "1.5"}, {"Text1(15)", "0.5"}, {"Text1(16)", "0.3"}, {"Text2(0)", "3"}, {"Text1(12)", "long"}, {"Text1(12)", "600"}, {"Text2(1)", "6.625"}, {"Text2(1)", "10"}}},
    {"frmPE_PullForce", "Metric", {{"cboSafePullStress2", "24 h"}, {"Text1(0)", "168.275"}, {"Text1(1)", "15.29"}, {"Text1(2)", "11"}, {"Text1(3)", "0.955"}, {"Text1(5)", "194.4"}, {"Text1(6)", "396.4"}, {"Text1(7)", "7,928.9"}, {"Text2(0)", "3"}, {"Text1(8)", "7.62"}, {"Text1(9)", "12"}, {"Text1(10)", "10"}, {"Text1(11)", "30.48"}, {"Text1(12)", "182.88"}, {"Text2(1)", "168.275"}, {"Text1(14)", "1.5"}, {"Text1(15)", "0.5"}, {"Text1(16)", "0.3"}, {"Text2(1)", "254"}}},
    {"frmPercentSMYS", "English", {{"APICombo1", " 20"}, {"APICombo2", "0.500"}, {"APICombo4", "X52"}, {"Text1(5)", "72"}}},
    {"frmPercentSMYS", "Metric", {{"APICombo4", "X52"}, {"Text1(1)", "508"}, {"Text1(2)", "12.7"}, {"Text1(5)", "72"}}},
    {"frmPistonRodLoad", "English", {{"Text1(0)", "4"}, {"Text1(1)", "1000"}}},
    {"frmPistonRodLoad", "Metric", {{"Text1(0)", "101.6"}, {"Text1(1)", "6.894757"}}},
    {"frmPumpHorsepower", "English", {{"cboProducts", "Crude Oil 40 API"}, {"Text1(0)", "0.85"}, {"Text1(1)", "1000"}, {"Text1(2)", "500"}, {"Text1(3)", "0.75"}}},
    {"frmPumpHorsepower", "Metric", {{"Text1(0)", "0.85"}, {"Text1(1)", "300"}, {"Text1(2)", "2"}, {"Text1(3)", "0.75"}}},
    {"frmPumpSpecificSpeed", "English", {{"Text1(0)", "3560"}, {"Text1(1)", "1000"}, {"Text1(2)", "200"}}},
    {"frmPumpSpecificSpeed", "Metric", {{"Text1(0)", "2900"}, {"Text1(1)", "3"}, {"Text1(2)", "50"}}},
    {"frmPumpStationDiameter", "English", {{"Text1(0)", "10000"}, {"Text1(1)", "3"}}},
    {"frmPumpStationDiameter", "Metric", {{"Text1(0)", "158.9873"}, {"Text1(1)", "0.9144"}}},
    {"frmPumpStationVelocity", "English", {{"Text1(0)", "10000"}, {"Text1(1)", "6.065"}}},
    {"frmPumpStationVelocity", "Metric", {{"Text1(0)", "158.9873"}, {"Text1(1)", "50.8"}}},
    {"frmPumpTemperatureRise", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "0.5"}, {"Text1(2)", "0.8"}}},
    {"frmPumpTemperatureRise", "Metric", {{"Text1(0)", "1000"}, {"Text1(1)", "0.5"}, {"Text1(2)", "0.8"}}},
    {"frmPurgingCalculations", "English", {{"Text1(2)", "12"}, {"Text1(3)", "1"}}},
    {"frmPurgingCalculations", "Metric", {{"Text1(2)", "304.8"}, {"Combo2", "km"}, {"Text1(3)", "1"}}},
    {"frmReactiveForce", "English", {{"Text1(1)", "0.85"}, {"Text1(4)", "4.026"}, {"Text1(3)", "1000"}, {"Text2", "12.75"}}},
    {"frmReactiveForce", "Metric", {{"Text1(1)", "0.85"}, {"Text1(4)", "102.3"}, {"Text1(3)", "946.35"}}},
    {"frmReliefValveLiquidFlow", "English", {{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}}},
    {"frmReliefValveLiquidFlow", "Metric", {{"Text1(0)", "645.16"}, {"Text1(1)", "689.4757"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}}},
    {"frmReliefValveLiquidFlow2", "English", {{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}, {"cboKd", "0.65"}}},
    {"frmReliefValveLiquidFlow2", "Metric", {{"Text1(0)", "645.16"}, {"Text1(1)", "689.4757"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}, {"cboKd", "0.65"}}},
    {"frmReliefValveLiquidOrifice", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "100"}, {"Text1(2)", "0.8"}, {"Text1(3)", "1000"}}},
    {"frmReliefValveLiquidOrifice", "Metric", {{"Text1(0)", "3,785.4118"}, {"Text1(1)", "689.4757"}, {"Text1(2)", "0.8"}, {"Text1(3)", "1000"}}},
    {"frmReliefValveLiquidOrifice2", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "100"}, {"Text1(2)", "0.8"}, {"Text1(3)", "1000"}}},
    {"frmReliefValveLiquidOrifice2", "Metric", {{"Text1(0)", "3,785.4118"}, {"Text1(1)", "689.4757"}, {"Text1(2)", "0.8"}, {"Text1(3)", "1000"}}},
    {"frmRezizuziHydrotesting", "English", {{"Text1(0)", "12.75"}, {"Text1(1)", "0.375"}, {"Text1(2)", "12"}, {"Text1(3)", "1000"}, {"Text1(4)", "60"}, {"Text1(5)", "1"}}},
    {"frmRezizuziHydrotesting", "Metric", {{"Text1(0)", "323.85"}, {"Text1(1)", "9.525"}, {"Text1(2)", "304.8"}, {"Text1(3)", "6.894757"}, {"Text1(4)", "15"}, {"Text1(5)", "1.609344"}}},
    {"frmRPAccelerationHead", "English", {{"Text1(2)", "100"}, {"Text1(3)", "3"}, {"Text1(4)", "300"}}},
    {"frmRPAccelerationHead", "Metric", {{"Text1(2)", "30.48"}, {"Text1(3)", "0.9144"}, {"Text1(4)", "300"}}},
    {"frmRPDisplacement", "English", {{"Text1(0)", "2"}, {"Text1(1)", "3"}, {"Text1(2)", "300"}, {"Text1(3)", "3"}, {"Text1(4)", "0.95"}, {"Text1(5)", "rod"}}},
    {"frmRPDisplacement", "Metric", {{"Text1(0)", "50.8"}, {"Text1(1)", "76.2"}, {"Text1(2)", "300"}, {"Text1(3)", "3"}, {"Text1(4)", "0.95"}}},
    {"frmRudenberg", "English", {{"Text1(0)", "10"}, {"Text1(1)", "1000"}, {"Text1(2)", "10"}, {"Text1(3)", "100"}}},
    {"frmRudenberg", "Metric", {{"Text1(0)", "10"}, {"Text1(1)", "1000"}, {"Text1(2)", "3.048"}, {"Text1(3)", "15.24"}}},
    {"frmShellMITB", "English", {{"Text1(0)", "10"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "0.5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmShellMITD", "English", {{"Text1(0)", "10"}, {"Text1(1)", "0.85"}, {"Text1(2)", "45000"}, {"Text1(3)", "1000"}, {"Text1(4)", "100"}, {"Text1(5)", "50"}, {"Text1(6)", "0.5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmShellMITD", "Metric", {{"Text1(0)", "10"}, {"Text1(1)", "0.85"}, {"Text1(2)", "45000"}, {"Text1(3)", "1000"}, {"Text1(4)", "100"}, {"Text1(5)", "50"}, {"Text1(6)", "0.5"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmShellMITP1", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "60000"}, {"Text1(3)", "100"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "10"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmShellMITP2", "English", {{"Text1(0)", "60"}, {"Text1(1)", "0.85"}, {"Text1(2)", "60000"}, {"Text1(3)", "1000"}, {"Text1(4)", "12"}, {"Text1(5)", "50"}, {"Text1(6)", "10"}, {"Text1(7)", "100"}, {"Text1(8)", "200"}}},
    {"frmSingleHorizontalAnode", "English", {{"Text1(0)", "5000"}, {"Text1(1)", "5"}, {"Text1(2)", "0.25"}, {"Text1(3)", "6"}}},
    {"frmSingleHorizontalAnode", "Metric", {{"Text1(0)", "5000"}, {"Text1(1)", "1.524"}, {"Text1(2)", "0.0762"}, {"Text1(3)", "1.8288"}}},
    {"frmSingleVerticalAnode", "English", {{"Text1(0)", "5000"}, {"Text1(1)", "5"}, {"Text1(2)", "0.25"}}},
    {"frmSingleVerticalAnode", "Metric", {{"Text1(0)", "5000"}, {"Text1(1)", "1.524"}, {"Text1(2)", "0.0762"}}},
    {"frmSuctionSpecificSpeed", "English", {{"Text1(0)", "1780"}, {"Text1(1)", "2000"}, {"Text1(2)", "20"}}},
    {"frmSuctionSpecificSpeed", "Metric", {{"Text1(0)", "2900"}, {"Text1(1)", "3"}, {"Text1(2)", "6"}}},
    {"frmSurgeAnalysis", "English", {{"Text1(1)", "abc"}, {"Text1(1)", "0.85"}, {"Text1(2)", "1e999"}, {"Text1(2)", "NaN"}, {"Text1(2)", "500"}, {"Text1(3)", "2,000"}, {"Text1(4)", "12"}, {"Text1(6)", "10"}, {"Text1(7)", "9.7"}, {"Text1(9)", "5"}, {"Text3", "0.375"}, {"Text2", "12.75"}}},
    {"frmSurgeAnalysis", "Metric", {{"APICombo1", " 18"}, {"APICombo1", " 16"}, {"APICombo1", " 12 3/4"}, {"APICombo2", "9.5"}, {"OptionASTM", ""}, {"Combo1ASTM", "12"}, {"Combo2ASTM", "#0"}, {"cboViscosity", "m2/sec"}, {"cboProducts", "Water (Fresh)"}, {"cboViscosity", "cSt"}, {"Text1(1)", "0.85"}, {"Text1(2)", "3.5"}, {"Text1(3)", "300"}, {"Text1(4)", "300"}, {"Text3", "9.5"}, {"Text1(6)", "15"}, {"Text1(7)", "9.7"}, {"Text1(8)", "10"}, {"Text1(9)", "10"}}},
    {"frmTestPDrop", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "24"}, {"Text1(2)", "12"}}},
    {"frmTestPDrop", "Metric", {{"Text1(0)", "6.894757"}, {"Text1(1)", "24"}, {"Text1(2)", "304.8"}}},
    {"frmTestTime", "English", {{"Text1(0)", "1000"}, {"Text1(1)", "ten"}, {"Text1(1)", "52800"}, {"Text1(2)", "12"}}},
    {"frmTestTime", "Metric", {{"Text1(0)", "1000"}, {"Text1(1)", "52800"}, {"Text1(2)", "12"}}},
    {"frmThrustAtBlowOff", "English", {{"Text1(0)", "100"}, {"Text1(1)", "100"}, {"Text1(2)", "2"}, {"Text1(3)", "0.6"}}},
    {"frmThrustAtBlowOff", "Metric", {{"Text1(0)", "100"}, {"Text1(1)", "100"}, {"Text1(2)", "2"}, {"Text1(3)", "0.6"}}},
    {"frmViscosityTemperature", "English", {{"Text1(0)", "104"}, {"Text1(1)", "100"}, {"Text1(2)", "212"}, {"Text1(3)", "10"}}},
    {"frmViscosityTemperature", "Metric", {{"Text1(0)", "40"}, {"Text1(1)", "100"}, {"Text1(2)", "100"}, {"Text1(3)", "10"}}},
    {"frmVolumeCorrectionFactors", "English", {{"Text1(5)", "0.85"}, {"Text1(6)", "100"}}},
    {"frmVolumeCorrectionFactors", "Metric", {{"Text1(5)", "0.85"}, {"Text1(6)", "37.78"}}},
    {"frmWallThicknessLiquid", "English", {{"APICombo1", " 12 3/4"}, {"APICombo2", "0.375"}, {"APICombo4", "X52"}, {"cboWJF", "Seamless"}, {"Text1(1)", "1440"}, {"Text1(5)", "0.0625"}}},
    {"frmWallThicknessLiquid", "Metric", {{"Text1(0)", "323.9"}, {"Text1(1)", "9.93"}, {"APICombo4", "B"}, {"cboWJF", "Seamless"}, {"Text1(5)", "0.06"}}},
    {"frmWallThicknessPE", "English", {{"PECombo1", "4"}, {"Text1(2)", "551.6"}, {"cboDFactor", "DOT, Title 49 CFR 192"}}},
    {"frmWallThicknessPE", "Metric", {{"cboPEMaterial", "PE 3408"}, {"cboPETemperature", "49"}, {"PECombo1", "4"}, {"Text1(2)", "551.6"}, {"Text1(3)", "8618"}, {"cboDFactor", "Potable Water"}, {"Text1(4)", "0.32"}}},
    {"frmWaveSpeed", "English", {{"Text1(0)", "12.75"}, {"Text1(1)", "0.25"}, {"Text1(2)", "0.85"}, {"Text1(3)", "60"}, {"Text1(4)", "1000"}}},
    {"frmWaveSpeed", "Metric", {{"Text1(0)", "323.85"}, {"Text1(1)", "6.35"}, {"Text1(2)", "0.85"}, {"Text1(3)", "15"}, {"Text1(4)", "6.894757"}}},
};

// The registered windows that the sweeps open: every window but the splashes.
QStringList windowNames();

// A caption without its mnemonic ampersands.
QString plain(const QString& caption);
// The window's buttons that calculate, in the order of its steps: a
// described window's own, and every button captioned "Calculate" or
// "Convert".
QList<QPushButton*> calculateButtons(QWidget* window);
// The window's Report button, or nullptr.
QPushButton* reportButton(QWidget* window);
// Whether a widget is part of a list (a combo box's own line edit).
bool insideList(const QWidget* w);
// Shown as the user sees it: neither the control nor a frame around it
// hidden (a tab page behind another counts as shown).
bool shownIn(const QWidget* w, const QWidget* window);
// The boxes a user types numbers into: neither the project block nor a
// result, nor read-only, hidden or greyed.
QList<QLineEdit*> inputBoxes(QWidget* window);
// Presses each Calculate in turn, as far as the steps let it.
void pressCalculate(QWidget* window);
// The first Calculate on the valid inputs: a window of several steps has
// each step's results only after the steps before it, so it takes a first
// round before the one that counts.  The services' log holds what the one
// that counts showed.
void pressCalculateFirstTime(QWidget* window, RecordingServices& services);
// The valid inputs of a window under a unit system, or nullptr.
const ValidInputs* validInputsOf(const QString& window, const QString& units);
// The note a valid Calculate of the window shows, or "".
std::string validNote(const QString& window, const QString& units);
// Types the valid inputs of the table into an open window (1 into each
// empty input box of a window without an entry).
void enterValidInputs(QWidget* window, const QString& units);

}  // namespace quarvel::test
