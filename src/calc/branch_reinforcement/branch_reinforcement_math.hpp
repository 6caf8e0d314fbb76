#pragma once
// Reinforcement of a welded branch connection by area replacement, after
// ASME B31.4, paragraph 404.3.1: the area the opening takes out of the
// header wall (AR = d th) must be made up by the excess wall of the header
// (A1), the excess wall of the branch within the reinforcement zone (A2) and
// the added reinforcement (A3).  The design walls follow the Barlow formula
// of ASME B31.4.  Also the checks the input wizard makes of its pages.
// US customary units (psi, in., in.^2).  Standard C++ only.

#include <array>
#include <optional>
#include <string>

#include "common/units_math.hpp"

namespace quarvel::branch_reinforcement {

// The values the window works with, in psi and inches; kept while the
// window is open and shared by the page checks and Calculate.
struct Connection {
  double p_psig = 0;   // internal design pressure P
  double dh_in = 0;    // header outside diameter Dh
  double sh_psi = 0;   // header SMYS Sh
  double th_in = 0;    // header nominal wall Th
  double eh = 0;       // header weld joint factor Eh
  double m_in = 0;     // thickness of the added reinforcement M
  double d_in = 0;     // length of the finished opening d
  double db_in = 0;    // branch outside diameter Db
  double sb_psi = 0;   // branch SMYS Sb
  double tb_in = 0;    // branch nominal wall Tb
  double eb = 0;       // branch weld joint factor Eb
};

// The summary boxes of page 4 as typed: pressures and strengths in psi
// (English) or MPa (Metric, / 0.006894757 on entry), lengths in in. or mm
// (/ 25.4).
struct SummaryBoxes {
  double pressure;       // P
  double header_od;      // Dh
  double header_smys;    // Sh
  double header_wall;    // Th
  double header_joint;   // Eh
  double reinforcement;  // M
  double opening;        // d
  double branch_od;      // Db
  double branch_smys;    // Sb
  double branch_wall;    // Tb
  double branch_joint;   // Eb
};

// The summary in working units.
Connection connectionOf(Units u, const SummaryBoxes& s);

// --- The wizard's page checks -----------------------------------------------

// The boxes Text1(0) to Text1(12) of pages 1 to 3 as read: the number, or
// nothing when the text is not numeric.
using PageBoxes = std::array<std::optional<double>, 13>;

struct PageFailure {
  int row;              // the row of the check, 1 to 24
  std::string message;
  int backPage;         // the page shown again, 1 to 3
  int focusBox;         // the box that takes the focus; -1: none
  bool beep;
};

// The checks made on arrival at a page (2: those of page 1, 3: those of
// page 2, 4: those of page 3; 1: none), in their order.  Each value is read
// into `working` (converted under Metric) before it is tested, so the values
// read before a failing check keep their new contents.  The branch
// cross-checks compare with the header diameter and the opening length last
// stored in `working`.
std::optional<PageFailure> checkOnArrival(int page, Units u, const PageBoxes& boxes, Connection& working);

// --- Area replacement ---------------------------------------------------------

enum class Outcome {
  HeaderTooThin,  // Th < th: nothing else is worked out
  BranchTooThin,  // Tb < tb: the areas are not worked out
  Sufficient,     // AR <= Aa
  Insufficient,   // AR > Aa
};

struct AreaReplacement {
  Outcome outcome;
  double th_in = 0;    // design wall of the header, Dh P / (2 F Sh Eh)
  double tb_in = 0;    // design wall of the branch, Db P / (2 F Sb Eb)
  double l_in = 0;     // height of the reinforcement zone, min(2.5 Th, 2.5 Tb + M)
  double a1_in2 = 0;   // (Th - th) d
  double a2_in2 = 0;   // 2 (Tb - tb) L
  double ar_in2 = 0;   // th d
  double aa_in2 = 0;   // A1 + A2 + A3
};

// f: the design factor F; a3_in2: the area of all added reinforcement.
// A design wall or an area that is not a finite number raises DomainError.
AreaReplacement areaReplacement(const Connection& c, double f, double a3_in2);
// The same with A3 as typed: in.^2, or mm^2 under Metric (/ 645.16).
AreaReplacement areaReplacement(Units u, const Connection& c, double f, double a3);

// The nominal and design walls and the areas as the unit system shows them:
// in. and in.^2, or mm (x 25.4) and mm^2 (x 645.16) under Metric.
struct ShownReplacement {
  double header_wall;  // Th
  double branch_wall;  // Tb
  double th, tb, a1, a2, ar, aa;
};
ShownReplacement shownReplacement(Units u, const Connection& c, const AreaReplacement& r);

}  // namespace quarvel::branch_reinforcement
