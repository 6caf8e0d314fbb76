#pragma once
// The sketch of a welded branch connection that the reinforcement window
// shows on each page of its wizard and prints with its report: a section
// through header and branch marking the areas AR, A1, A2 and A3, the
// dimensions d, L, M, Th, th, Tb and tb, and the outline of the
// reinforcement zone with what its height L is.  Drawn by the program.

#include <QImage>
#include <QSize>

class QPainter;

namespace quarvel::branch_reinforcement {

QImage reinforcementSketch();
// The sketch drawn by a painter on a white area of reinforcementSketchSize()
// pixels.
void paintReinforcementSketch(QPainter& painter);
QSize reinforcementSketchSize();

}  // namespace quarvel::branch_reinforcement
