// The static surcharge windows of buried PE pipe on the buried-PE load
// frame: a surcharge pressure p spread over a rectangle of ground directly
// above the pipe (frmDistributedStaticLoad_OverPipe) or beside it
// (frmDistributedStaticLoad_NotOverPipe).  The formulas are in
// static_surcharge_math.

#include "calc/pe_static_loads/static_surcharge_math.hpp"
#include "calc/pe_wheel_loads/buried_pe_results.hpp"

namespace quarvel::pe_static_loads {

namespace {

// Builds the key that ties a value to its text box, so box(14) gives "Text1(14)". calculate writes
// results under these keys and surchargeWindow binds the load columns to them, so both must keep
// the same numbering.
QString box(int i) { return QStringLiteral("Text1(%1)").arg(i); }

// The labels go through fromUtf8 because some hold non-ASCII characters, such as the superscript
// in lb/ft².
BoxDef input(int i, const char* english, const char* metric) {
  return inputBox(i, QString::fromUtf8(english), QString::fromUtf8(metric));
}
BoxDef result(int i, const char* english, const char* metric) {
  return resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), QString());
}

// Runs for both placements. The braced list is positional: soil data first, then pressure, N, M
// and M1 from boxes 14 to 17, so swapping two entries would still compile but feed the wrong
// lengths to the formula.
void calculate(Placement placement, const Inputs& in, Outputs& out, const CalcWindow& win) {
  // Units and method are fetched on each run rather than captured when the window is built, so a
  // later change takes effect at the next calculation.
  const SurchargeResults r = staticSurcharge(pe_wheel_loads::unitsNow(), placement, pe_wheel_loads::methodOf(win),
                                             {pe_wheel_loads::soilOf(in), in[14], in[15], in[16], in[17]});
  // Over the pipe the Metric stress shows without decimals.
  pe_wheel_loads::showCommonResults(out, 18, 5, r.common, placement == Placement::OverPipe ? "#,###" : "#,###.0");
  // Boxes 19 to 21 take the length-to-height ratios in label order: N/H, then M/H or (M+M1)/H,
  // then M1/H.
  out.setText(box(19), formatted(r.a, "#,##0.00"));
  out.setText(box(20), formatted(r.b, "#,##0.00"));
  out.setText(box(21), formatted(r.c, "#,##0.00"));
  // Influence factors get three decimals against two for the ratios: 0.1234 shows as 0.123.
  out.setText(box(22), formatted(r.i1, "#,##0.000"));
  out.setText(box(23), formatted(r.i2, "#,##0.000"));
}

// Builds either window from one description. Box numbers are the same for both placements and only
// the labels of 20 and 22 change, which lets calculate write without branching on them. The lambda
// captures placement by value because it outlives this call; a reference would dangle.
BuriedPELoad surchargeWindow(Placement placement) {
  const bool over = placement == Placement::OverPipe;
  BuriedPELoad k{
      over ? "frmDistributedStaticLoad_OverPipe" : "frmDistributedStaticLoad_NotOverPipe",
      over ? "Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load"
           : "Distributed Static Surcharge Load: Pipe Not Directly Beneath a Surcharge Load",
      over ? "Distributed Static Surcharge Load over Buried PE Pipe"
           : "Distributed Static Surcharge Load Not over Buried PE Pipe",
      "Soil Height above Pipe Crown [ft]",
      "Soil Height above Pipe Crown [m]",
      "Distributed Static Surcharge Load Data: ",
      {input(14, "Distributed Surcharge Pressure [lb/ft²]", "Distributed Surcharge Pressure [kPa]"),
       input(15, "N - Length [ft]", "N - Length [m]"), input(16, "M - Length [ft]", "M - Length [m]"),
       input(17, "M1 - Length [ft]", "M1 - Length [m]")},
      {result(18, "Vertical Pressure due to Earth Load [lb/ft²]", "Vertical Pressure due to Earth Load [kPa]"),
       result(19, "N/H", "N/H"), over ? result(20, "M/H", "M/H") : result(20, "(M+M1)/H", "(M+M1)/H"),
       result(21, "M1/H", "M1/H"),
       over ? result(22, "Influence Factor for Ic = F(N/H, M/H)", "Influence Factor for Ic = F(N/H, M/H)")
            : result(22, "Influence Factor for Ic = F(N/H, (M+M1)/H)", "Influence Factor for Ic = F(N/H, (M+M1)/H)"),
       result(23, "Influence Factor for Ic = F(N/H, M1/H)", "Influence Factor for Ic = F(N/H, M1/H)"),
       result(24, "Vertical Pressure by Surcharge Load [lb/ft²]", "Vertical Pressure by Surcharge Load [kPa]"),
       result(25, "Bd/Do", "Bd/Do"), result(26, "E'n/E'", "E'n/E'"),
       result(27, "Fs - Soil Support Factor", "Fs - Soil Support Factor"),
       result(28, "Deflection as % of Pipe Diameter [%]", "Deflection as % of Pipe Diameter [%]"),
       result(29, "Compressive Stress [psi]", "Compressive Stress [kPa]")},
      false,
      {doubleColumn(QStringLiteral("static_load"), box(14), QStringLiteral("#,##0.0")),
       doubleColumn(QStringLiteral("n_length"), box(15), QStringLiteral("#,##0.0")),
       doubleColumn(QStringLiteral("m_length"), box(16), QStringLiteral("#,##0.0")),
       doubleColumn(QStringLiteral("m1_length"), box(17), QStringLiteral("#,##0.0"))},
      [placement](CalcWindow& win, const Inputs& in, Outputs& out) { calculate(placement, in, out, win); },
      0};
  k.soilFrame = over ? " Pipe Soil Envelope Data: " : "Pipe Soil Envelope Data: ";
  k.loadFrameName = "Frame11";
  k.loadHeading = "Distributed Surcharge Load Data:";
  // Only the beside-the-pipe window replaces the modulus labels; the other keeps what BuriedPELoad
  // already holds.
  if (!over) {
    k.soilModulusEnglish = "E' - Modulus of Soil Reactions [psi]";
    k.soilModulusMetric = "E' - Modulus of Soil Reactions [kPa]";
    k.nativeModulusEnglish = "E'n- Native Soil Modulus of Soil Reactions [psi]";
    k.nativeModulusMetric = "E'n- Native Soil Modulus of Soil Reactions[kPa]";
  }
  return k;
}

// Objects in one file are initialised from top to bottom, so these descriptions must stay above
// the registrations, whose functions read them.
const BuriedPELoad kOverPipe = surchargeWindow(Placement::OverPipe);
const BuriedPELoad kNotOverPipe = surchargeWindow(Placement::NotOverPipe);

// The definition is built on the first call and then reused, so the returned reference stays valid
// until program exit.
const WindowDef& overPipeDef() {
  static const WindowDef def = buriedPELoadDef(kOverPipe);
  return def;
}
const WindowDef& notOverPipeDef() {
  static const WindowDef def = buriedPELoadDef(kNotOverPipe);
  return def;
}

// Passes the function's address, not its result. The name repeats the one given in
// surchargeWindow, so change both together.
const CalcWindowRegistration regOverPipe("frmDistributedStaticLoad_OverPipe", &overPipeDef);
const CalcWindowRegistration regNotOverPipe("frmDistributedStaticLoad_NotOverPipe", &notOverPipeDef);

}  // namespace

}  // namespace quarvel::pe_static_loads
