#pragma once
// The sketch of a welded branch connection that the reinforcement window
// shows on each page of its wizard and prints with its report: a section
// through header and branch marking the areas AR, A1, A2 and A3, the
// dimensions d, L, M, Th, th, Tb and tb, 2 1/2 Th, and the outline of the
// reinforcement zone.  Drawn by the program.

#include <QImage>

namespace quarvel::branch_reinforcement {

QImage reinforcementSketch();

}  // namespace quarvel::branch_reinforcement
