/*
 * Holds the reference values as display text, in lists paired by position: an entry added, removed
 * or moved in one list must be matched in its partners. English and Metric texts are typed
 * separately, not converted, so a changed value needs both edited.
 */
#include "calc/buried_pe/reference_tables.hpp"

#include <initializer_list>

namespace quarvel::buried_pe {

namespace {
QStringList texts(std::initializer_list<const char*> items) {
  QStringList l;
  for (const char* s : items) l << QString::fromUtf8(s);
  return l;
}
}  // namespace

// Ku' of the Marston trench load by soil; "Other" has none.
const std::array<double, 5> kKu = {0.11, 0.13, 0.15, 0.165, 0.192};

// The first five entries share their index with kKu, so "Sand and Gravel" at 3 has 0.165; "Other"
// at 5 lies past the end of kKu and must not index it.
const QStringList kSoils =
    texts({"Saturated Clay", "Ordinary Clay", "Saturated Top Soil", "Sand and Gravel", "Clean Granular Soil", "Other"});
const QStringList kMaterials =
    texts({"PE 2406", "PE 2708", "PE 3408", "PE 3608", "PE 3708", "PE 3710", "PE 4708", "PE 4710"});
// One entry per material of kMaterials.
const QStringList kStressEnglish = texts({"800", "800", "1000", "1000", "1000", "1000", "1000", "1150"});
const QStringList kStressMetric = texts({"5516", "5516", "6895", "6895", "6895", "6895", "6895", "7929"});
const QStringList kDrs = texts({"32.5", "26", "21", "19", "17", "15.5", "13.5", "11", "9", "7.3", "7"});
// Pairs with kDrs: DR 11, at index 7, has 5.0.
const QStringList kSafeDeflection =
    texts({"7.5", "7.5", "7.5", "7.5", "6.0", "6.0", "6.0", "5.0", "4.0", "3.0", "3.0"});
const QStringList kDurations = texts({"Short-Term", "10 h", "100 h", "50 Years"});
// One modulus per entry of kDurations, as in the three lists below.
const QStringList kHdpeEnglish = texts({"110,000  [psi]", "57,500    [psi]", "51,000    [psi]", "28,200    [psi]"});
const QStringList kHdpeMetric = texts({"758.4 [MPa]", "396.4 [MPa]", "355.1 [MPa]", "194.4 [MPa]"});
const QStringList kMdpeEnglish = texts({"87,000    [psi]", "43,500    [psi]", "36,200    [psi]", "21,700    [psi]"});
const QStringList kMdpeMetric = texts({"599.8 [MPa]", "299.9 [MPa]", "249.6 [MPa]", "149.6 [MPa]"});
const QStringList kDepthsEnglish = texts({"1", "2", "3", "4", "6", "8"});
const QStringList kDepthsMetric = texts({"30.5", "61", "91.4", "121.9", "182.9", "243.8"});
// Pairs with both depth lists.
const QStringList kImpactFactors = texts({"1.35", "1.30", "1.25", "1.20", "1.10", "1.00"});

}  // namespace quarvel::buried_pe
