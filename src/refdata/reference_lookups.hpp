#pragma once
// The keyed look-ups of the reference database Quarvel.db that the
// calculation windows make.  Each opens the file read-only for the one
// step and closes it; keys are bound parameters; rows come in stored
// order, and where a single value is asked for, the last row read wins.
// A look-up that finds nothing returns an empty list or no value.  One that
// cannot read the file (missing, not a database, damaged, a table gone)
// tells the user so, naming the file and the reason, and returns the same;
// lastLookupFailed() then lets the caller leave its boxes as they were.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quarvel {
struct Failure;
}

namespace quarvel::refdata {

// Whether the last look-up could not read the file.
bool lastLookupFailed();
// The message of such a failure: "Quarvel.db: the reference database cannot
// be read (<reason>)."
QString lookupFailureText(const QString& reason);

// Checks at start-up that the file is a sound database holding the tables
// the look-ups read; false with the failure (no message) otherwise.
bool referenceDatabaseReadable(Failure* failure);

struct WallRow {
  double wall_in;
  double od_in;
};

// Wall thicknesses and outside diameters of an API 5L size (" 6 5/8", with
// its leading blank), from the tables API, then API6a, then API6b.
QList<WallRow> apiWallThicknesses(const QString& nominalSize);
// Every inside diameter of an API 5L size and wall thickness, in the same
// table order; apiInsideDiameter is the last of them.
QList<double> apiInsideDiameters(const QString& nominalSize, double wall_in);
std::optional<double> apiInsideDiameter(const QString& nominalSize, double wall_in);
// Wall thicknesses and outside diameters of an ASME B36.10 size ("6").
QList<WallRow> astmWallThicknesses(const QString& nps);
// Every row of the API 5L tables (API, API6a, API6b) or of the ASME B36.10
// table, in the order the look-ups by size read them; an API row's inside
// diameter where it lists one.
struct PipeRow {
  QString size;
  double wall_in;
  double od_in;
  std::optional<double> id_in;
};
QList<PipeRow> apiPipeRows();
QList<PipeRow> astmPipeRows();
// WT_in and OD_in of a polyethylene line pipe size to API 15LE ("1 1/4").
QList<WallRow> peWallThicknesses(const QString& nominalSize);
std::optional<double> peDimensionRatio(const QString& nominalSize, double wt_in);
// HDB in psi of a PE material ("PE 3408") at 73, 100, 120 or 140 F.
std::optional<double> peHydrostaticDesignBasis(const QString& material, int temperature_F);

// Liquid_Name of every liquid, duplicates included.
QStringList liquidNames();
struct LiquidSgViscosity {
  double sg;
  double cst1;
};
// SG_Avg and cSt1_Avg of a liquid; no value when its row holds a Null there.
std::optional<LiquidSgViscosity> liquidGravityViscosity(const QString& name);
// SG_Avg and cSt1_Avg of every liquid that holds both, in stored order.
QList<LiquidSgViscosity> liquidGravitiesAndViscosities();
std::optional<double> liquidGravity(const QString& name);
// T1F, cSt1_Avg, T2F and cSt2_Avg of a liquid, for the ASTM D 341 relation.
struct LiquidViscosityPairs {
  double t1_F, cst1, t2_F, cst2;
};
std::optional<LiquidViscosityPairs> liquidViscosityPairs(const QString& name);

}  // namespace quarvel::refdata
