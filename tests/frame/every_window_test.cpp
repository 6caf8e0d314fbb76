#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Two sweeps over every registered window, so that a window joins them by
// being registered: the report of every window that has one, after a
// Calculate on valid inputs; and every input box of every calculation
// window fed texts that are not numbers, overflows, zero and a negative
// value, in both unit systems.

namespace {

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

const std::vector<ValidInputs> kValidInputs = {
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

// Faults the sweep finds in windows whose mending is in hand elsewhere: the
// window, the unit system ("" for both), the box, the text typed into it and
// what the sweep saw.  A case whose fault is a crash or a hang is not run.
struct KnownFault {
  const char* window;
  const char* units;
  const char* box;
  const char* input;
  const char* seen;
};

const std::vector<KnownFault> kKnownFaults = {
    // None at present: every registered window passes the sweep.
};

const char* const kUnitSystems[] = {"English", "Metric"};
const char* const kBadInputs[] = {"", "abc", "1e999", "0", "-1"};

QString plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

// Where a control stands among a window's steps: the tab pages that hold
// it, outermost first, then its place from the top and the left.
std::vector<int> stepPlace(const QWidget* w, const QWidget* window) {
  std::vector<int> pages;
  for (const QWidget* p = w; p && p != window; p = p->parentWidget())
    if (auto* tabs = p->parentWidget() ? qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr;
        tabs && qobject_cast<const QStackedWidget*>(p->parentWidget()))
      pages.insert(pages.begin(), tabs->indexOf(const_cast<QWidget*>(p)));
  const QPoint at = w->mapTo(window, QPoint(0, 0));
  pages.push_back(at.y());
  pages.push_back(at.x());
  return pages;
}

// The window's buttons that calculate, in the order of its steps: a
// described window's own, and every button captioned "Calculate" or
// "Convert".
QList<QPushButton*> calculateButtons(QWidget* window) {
  const auto* cw = dynamic_cast<const CalcWindow*>(window);
  QList<QPushButton*> out;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (plain(b->text()) == QLatin1String("Calculate") || plain(b->text()) == QLatin1String("Convert") ||
        (cw && b->objectName() == cw->def().calculateButton))
      out << b;
  if (window->layout()) window->layout()->activate();
  std::stable_sort(out.begin(), out.end(), [window](const QPushButton* a, const QPushButton* b) {
    return stepPlace(a, window) < stepPlace(b, window);
  });
  return out;
}

QPushButton* reportButton(QWidget* window) {
  if (auto* cw = dynamic_cast<CalcWindow*>(window))
    return cw->def().report.enabled ? window->findChild<QPushButton*>(cw->def().reportButton) : nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (plain(b->text()) == QLatin1String("Report")) return b;
  return nullptr;
}

bool insideList(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p)) return true;
  return false;
}

// Shown as the user sees it: neither the box nor a frame around it hidden
// (a tab page behind another counts as shown).
bool shownIn(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
    const bool tabPage = qobject_cast<const QStackedWidget*>(p->parentWidget()) &&
                         qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget());
    if (p->isHidden() && !tabPage) return false;
  }
  return true;
}

bool isResultBox(const QWidget* window, const QLineEdit* e) {
  const auto* cw = dynamic_cast<const CalcWindow*>(window);
  if (!cw) return false;
  for (const BoxDef& b : cw->def().boxes)
    if (b.result && e->objectName() == QStringLiteral("%1(%2)").arg(cw->def().boxArray).arg(b.index)) return true;
  return false;
}

// The boxes a user types numbers into: neither the project block nor a
// result, nor read-only, hidden or greyed.
QList<QLineEdit*> inputBoxes(QWidget* window) {
  QList<QLineEdit*> out;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    if (insideList(e) || e->isReadOnly() || !e->isEnabled() || !shownIn(e, window)) continue;
    if (e->objectName().startsWith(QLatin1String("Text5("))) continue;
    if (isResultBox(window, e)) continue;
    out << e;
  }
  return out;
}

// Presses each Calculate in turn, as far as the steps let it.
void pressCalculate(QWidget* window) {
  for (QPushButton* b : calculateButtons(window))
    if (b->isEnabled()) b->click();
}

// The first Calculate on the valid inputs: a window of several steps has
// each step's results only after the steps before it, so it takes a first
// round before the one that counts.
void pressCalculateFirstTime(QWidget* window, test::RecordingServices& services) {
  if (calculateButtons(window).size() > 1) pressCalculate(window);
  services.log.clear();
  pressCalculate(window);
}

// Every box and grid cell that shows "inf" or "nan", in any case.
QStringList nonFiniteTexts(QWidget* window) {
  QStringList out;
  auto check = [&out](const QString& where, const QString& text) {
    const QString t = text.toLower();
    if (t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan"))) out << where + QStringLiteral(" = ") + text;
  };
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!insideList(e)) check(e->objectName(), e->text());
  for (QTableWidget* t : window->findChildren<QTableWidget*>())
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (QTableWidgetItem* item = t->item(r, c))
          check(QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(r + 1).arg(c + 1), item->text());
  return out;
}

const ValidInputs* validInputsOf(const QString& window, const QString& units) {
  const QByteArray own = units.toLatin1();
  for (const char* u : {own.constData(), "English"})
    for (const ValidInputs& v : kValidInputs)
      if (window == QLatin1String(v.window) && qstrcmp(u, v.units) == 0) return &v;
  return nullptr;
}

// The note a valid Calculate of the window shows, or "".
std::string validNote(const QString& window, const QString& units) {
  const ValidInputs* v = validInputsOf(window, units);
  return v ? v->note : "";
}

// Types the valid inputs of the table into an open window.
void enterValidInputs(QWidget* window, const QString& units) {
  const ValidInputs* v = validInputsOf(window->objectName(), units);
  if (!v) {
    for (QLineEdit* e : inputBoxes(window))
      if (e->text().isEmpty()) e->setText(QStringLiteral("1"));
    return;
  }
  for (const Entry& e : v->entries) {
    const QString control = QString::fromUtf8(e.control);
    const QString value = QString::fromUtf8(e.value);
    if (auto* c = window->findChild<QComboBox*>(control)) {
      const int i = value.startsWith(QLatin1Char('#')) ? value.mid(1).toInt() : c->findText(value);
      ASSERT_GE(i, 0) << window->objectName().toStdString() << " " << e.control << " has no " << e.value;
      c->setCurrentIndex(i);
      Q_EMIT c->activated(i);
    } else if (auto* b = window->findChild<QAbstractButton*>(control)) {
      b->click();
    } else if (auto* l = window->findChild<QLineEdit*>(control)) {
      l->setText(value);
    } else if (const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\w+)\\((\\d+),(\\d+)\\)$")).match(control);
               m.hasMatch() && window->findChild<QTableWidget*>(m.captured(1))) {
      // A cell of a sheet, counted from 1.
      auto* t = window->findChild<QTableWidget*>(m.captured(1));
      const int row = m.captured(2).toInt() - 1;
      const int column = m.captured(3).toInt() - 1;
      if (!t->item(row, column)) t->setItem(row, column, new QTableWidgetItem);
      t->item(row, column)->setText(value);
    } else {
      ADD_FAILURE() << window->objectName().toStdString() << " has no control " << e.control;
    }
  }
}

const KnownFault* knownFault(const QString& window, const QString& units, const QString& box, const QString& input) {
  for (const KnownFault& k : kKnownFaults)
    if (window == QLatin1String(k.window) && (!*k.units || units == QLatin1String(k.units)) &&
        box == QLatin1String(k.box) && input == QLatin1String(k.input))
      return &k;
  return nullptr;
}

// Ends the test program, naming the case, when one press of Calculate has
// not come back within the time: a hang fails the suite instead of stalling it.
class Watchdog {
 public:
  Watchdog() : thread_([this] { run(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void arm(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    what_ = what;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    armed_ = true;
  }
  void disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (armed_ && std::chrono::steady_clock::now() > deadline_) {
        std::fprintf(stderr, "hang: %s\n", what_.c_str());
        std::fflush(stderr);
        std::abort();
      }
      wake_.wait_for(lock, std::chrono::milliseconds(200));
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool armed_ = false;
  std::string what_;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

// Services that keep the last report's lines as well.
struct ReportServices : test::RecordingServices {
  ReportView last;
  QStringList lines;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    last.title = report.title;
    lines = report.lines;
  }
};

struct EveryWindowTest : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  ReportServices services;

  void SetUp() override {
    QString error;
    ASSERT_TRUE(main.load(&error)) << error.toStdString();
    Services::install(&services);
  }
  void TearDown() override {
    closeAll();
    Services::install(&test::services());
    UnitSystem = QStringLiteral("English");
  }
  void closeAll() {
    for (QWidget* w : openWindows()) closeWindow(w->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Opens a window afresh under a unit system.
  QWidget* open(const QString& name, const QString& units) {
    closeAll();
    UnitSystem = units;
    services.log.clear();
    return showWindow(name);
  }
  static QStringList windowNames() {
    QStringList names = registeredWindows();
    names.removeIf([](const QString& n) { return n.startsWith(QLatin1String("frmSplash")); });
    return names;
  }
};

std::string joined(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

TEST_F(EveryWindowTest, EveryReportShowsItsTitleReferenceAndAValueForEveryPair) {
  int reports = 0;
  for (const QString& name : windowNames()) {
    QWidget* w = open(name, QStringLiteral("English"));
    if (!w || !reportButton(w)) continue;
    ++reports;
    SCOPED_TRACE(name.toStdString());
    enterValidInputs(w, QStringLiteral("English"));
    pressCalculateFirstTime(w, services);
    if (joined(services.log) != validNote(name, QStringLiteral("English"))) {
      ADD_FAILURE() << "the valid inputs do not calculate: " << joined(services.log);
      continue;
    }
    services.lines.clear();
    reportButton(w)->click();
    if (services.lines.isEmpty()) {
      ADD_FAILURE() << "no report: " << joined(services.log);
      continue;
    }
    const QStringList& lines = services.lines;
    EXPECT_FALSE(services.last.title.isEmpty()) << "the preview has no caption";
    const qsizetype notes = lines.indexOf(QRegularExpression(QStringLiteral("^Notes: .*")));
    if (notes < 4 || notes + 1 >= lines.size()) {
      ADD_FAILURE() << "not a report form: " << joined(lines);
      continue;
    }
    // A described report names its title and reference; a window that
    // fills its report itself is held to the form's shape.
    if (auto* cw = dynamic_cast<CalcWindow*>(w); cw && !cw->def().report.title.isEmpty()) {
      EXPECT_EQ(lines[3].toStdString(), cw->def().report.title.toStdString());
      EXPECT_EQ(lines[notes + 1].toStdString(), cw->def().report.reference.toStdString());
    }
    EXPECT_FALSE(lines[3].isEmpty()) << "no title";
    EXPECT_FALSE(lines[notes + 1].isEmpty()) << "no reference line";
    int pairs = 0;
    QStringList empty;
    for (qsizetype i = 4; i < notes; ++i) {
      const qsizetype at = lines[i].indexOf(QStringLiteral(" = "));
      if (at < 0) continue;
      ++pairs;
      if (lines[i].mid(at + 3).trimmed().isEmpty()) empty << lines[i].left(at);
    }
    EXPECT_GT(pairs, 0);
    EXPECT_EQ(joined(empty), "") << "pairs without a value";
  }
  EXPECT_GT(reports, 0);
}

TEST_F(EveryWindowTest, NoInputMakesACalculationCrashHangOrShowANonFiniteNumber) {
  Watchdog watchdog;
  int windows = 0;
  for (const QString& name : windowNames()) {
    for (const char* unitsText : kUnitSystems) {
      const QString units = QString::fromLatin1(unitsText);
      QWidget* w = open(name, units);
      if (!w || calculateButtons(w).isEmpty()) continue;
      ++windows;
      SCOPED_TRACE((name + QLatin1Char(' ') + units).toStdString());
      enterValidInputs(w, units);
      watchdog.arm((name + QLatin1Char(' ') + units + QStringLiteral(" valid inputs")).toStdString());
      pressCalculateFirstTime(w, services);
      watchdog.disarm();
      EXPECT_EQ(joined(services.log), validNote(name, units)) << "the valid inputs do not calculate";
      EXPECT_EQ(joined(nonFiniteTexts(w)), "");

      // The state every case starts from: the valid inputs and their results.
      QList<QPair<QLineEdit*, QString>> boxes;
      for (QLineEdit* e : w->findChildren<QLineEdit*>()) boxes << qMakePair(e, e->text());
      QList<QPair<QComboBox*, int>> lists;
      for (QComboBox* c : w->findChildren<QComboBox*>()) lists << qMakePair(c, c->currentIndex());
      const QList<QLineEdit*> inputs = inputBoxes(w);
      for (QLineEdit* box : inputs) {
        for (const char* badText : kBadInputs) {
          const QString bad = QString::fromLatin1(badText);
          const KnownFault* known = knownFault(name, units, box->objectName(), bad);
          const QString seenText = known ? QString::fromUtf8(known->seen) : QString();
          if (known && (seenText == QLatin1String("crash") || seenText == QLatin1String("hang"))) continue;
          for (const auto& [c, index] : lists) c->setCurrentIndex(index);
          for (const auto& [e, text] : boxes) e->setText(text);
          box->setText(bad);
          const std::string what = (name + QLatin1Char(' ') + units + QLatin1Char(' ') + box->objectName() +
                                    QStringLiteral(" = \"") + bad + QLatin1Char('"'))
                                       .toStdString();
          bool modal = false;
          QTimer modalGuard;
          modalGuard.setInterval(1000);
          QObject::connect(&modalGuard, &QTimer::timeout, [&modal] {
            if (QWidget* m = QApplication::activeModalWidget()) {
              modal = true;
              m->close();
            }
          });
          modalGuard.start();
          watchdog.arm(what);
          try {
            pressCalculate(w);
          } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": Calculate threw " << e.what();
          }
          watchdog.disarm();
          modalGuard.stop();
          EXPECT_FALSE(modal) << what << ": a dialog outside the message service";
          const std::string seen = joined(nonFiniteTexts(w));
          if (known) {
            if (seen.empty()) std::printf("known fault no longer seen: %s (%s)\n", what.c_str(), known->seen);
            continue;
          }
          EXPECT_EQ(seen, "") << what;
        }
      }
    }
  }
  EXPECT_GT(windows, 0);
}

}  // namespace

namespace {

// What a window shows as its results: every box that is not an input of
// the user, every label and every cell of a grid, by name.
QHash<QString, QString> shownResults(QWidget* window) {
  QHash<QString, QString> out;
  const QList<QLineEdit*> inputs = inputBoxes(window);
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!insideList(e) && !inputs.contains(e) && !e->objectName().startsWith(QLatin1String("Text5(")))
      out.insert(e->objectName(), e->text());
  for (QLabel* l : window->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) out.insert(l->objectName(), l->text());
  for (QTableWidget* t : window->findChildren<QTableWidget*>())
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (const QTableWidgetItem* item = t->item(r, c))
          out.insert(QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(r + 1).arg(c + 1), item->text());
  return out;
}

// The inputs as they stand, to be set back before each change.
struct InputState {
  QList<QPair<QComboBox*, int>> lists;
  QList<QPair<QAbstractButton*, bool>> options;
  QList<QPair<QLineEdit*, QString>> boxes;
  explicit InputState(QWidget* w) {
    for (QComboBox* c : w->findChildren<QComboBox*>()) lists << qMakePair(c, c->currentIndex());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isCheckable()) options << qMakePair(b, b->isChecked());
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (!insideList(e)) boxes << qMakePair(e, e->text());
  }
  void restore() const {
    for (const auto& [c, index] : lists) c->setCurrentIndex(index);
    for (const auto& [b, on] : options)
      if (on) b->setChecked(true);
    for (const auto& [e, text] : boxes) e->setText(text);
  }
};

// One change a user can make: another number in a box, another item of a
// list, another option.
struct Change {
  QString what;
  std::function<void()> make;
};

QList<Change> changesOf(QWidget* w) {
  QList<Change> out;
  for (QLineEdit* e : inputBoxes(w)) {
    const std::optional<double> v = parseNumber(e->text().toStdString());
    if (!v) continue;
    const QString changed = QString::number(*v == 0 ? 1.0 : *v * 1.1, 'g', 10);
    out << Change{e->objectName() + QStringLiteral(" = ") + changed, [e, changed] { e->setText(changed); }};
  }
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    if (c->count() < 2 || !c->isEnabled() || !shownIn(c, w)) continue;
    const int next = (c->currentIndex() + 1) % c->count();
    out << Change{c->objectName() + QStringLiteral(" = #") + QString::number(next), [c, next] {
                    c->setCurrentIndex(next);
                    Q_EMIT c->activated(next);
                  }};
  }
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (qobject_cast<QRadioButton*>(b) && !b->isChecked() && b->isEnabled() && shownIn(b, w))
      out << Change{b->objectName() + QStringLiteral(" clicked"), [b] { b->click(); }};
  return out;
}

}  // namespace

// After a Calculate, every change of an input empties the results that came
// from the old inputs: a result that another Calculate on the new inputs
// shows differently must not stand unchanged in between.
TEST_F(EveryWindowTest, AChangedInputEmptiesTheResultsItMadeStale) {
  for (const QString& name : windowNames()) {
    for (const char* unitsText : kUnitSystems) {
      const QString units = QString::fromLatin1(unitsText);
      QWidget* w = open(name, units);
      if (!w || calculateButtons(w).isEmpty()) continue;
      SCOPED_TRACE((name + QLatin1Char(' ') + units).toStdString());
      enterValidInputs(w, units);
      pressCalculateFirstTime(w, services);
      if (joined(services.log) != validNote(name, units)) continue;  // the other sweep names it
      const InputState valid(w);
      for (const Change& change : changesOf(w)) {
        valid.restore();
        pressCalculate(w);
        const QHash<QString, QString> before = shownResults(w);
        change.make();
        const QHash<QString, QString> between = shownResults(w);
        services.log.clear();
        pressCalculate(w);
        if (joined(services.log) != validNote(name, units)) continue;  // the changed input is refused
        const QHash<QString, QString> after = shownResults(w);
        QStringList stale;
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
          if (!it.value().isEmpty() && after.value(it.key()) != it.value() && between.value(it.key()) == it.value())
            stale << it.key() + QStringLiteral(" = ") + it.value();
        EXPECT_EQ(joined(stale), "") << "after " << change.what.toStdString();
      }
    }
  }
}
