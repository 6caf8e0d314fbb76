#pragma once
// The reference tables of the buried-PE load windows, one set for every
// window: soils and their Ku', PE materials and allowable stresses, DR and
// safe deflections, moduli by duration, impact factors by cover depth.  The
// lists show published values; only the soil list writes an input.

#include <QStringList>
#include <array>

namespace quarvel::buried_pe {

extern const std::array<double, 5> kKu;  // Ku' by soil; "Other" has none
extern const QStringList kSoils, kMaterials, kStressEnglish, kStressMetric, kDrs, kSafeDeflection, kDurations,
    kHdpeEnglish, kHdpeMetric, kMdpeEnglish, kMdpeMetric, kDepthsEnglish, kDepthsMetric, kImpactFactors;

}  // namespace quarvel::buried_pe
