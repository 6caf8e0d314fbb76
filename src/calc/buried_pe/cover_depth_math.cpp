/*
 * Picks the live load for the depth of cover, brings it to lb/ft² or applies the impact factor
 * where the case calls for it, and passes it with the earth pressure to the shared pipe response.
 * When the cover is too shallow for the curve, the earth pressure and the warning are returned
 * alone.
 */
#include "calc/buried_pe/cover_depth_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

CoverDepthResults coverDepthLoads(CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in) {
  const SoilPipeInputs& e = in.soil;
  const double pe_psf = earthPressure(method, e);

  LiveLoad live{};
  switch (load) {
    case CoverLoad::Aircraft:
      live = AircraftLiveLoad(e.cover);
      live.pressure *= 144.0;  // lb/in² to lb/ft²
      break;
    case CoverLoad::CooperE80: live = CooperE80LiveLoad(e.cover); break;
    case CoverLoad::H20NoPavement:
      live = H20LiveLoadNoPavement(e.cover);
      live.pressure *= in.impact_factor;
      break;
    case CoverLoad::H20ThickPavement: live = H20LiveLoadThickPavement(e.cover); break;
  }
  const double pl_psf = finite(live.pressure);
  CoverDepthResults r{};
  r.warning = live.warning;
  // Reads the warning set just above, so that must come first; the fields not filled here stay
  // zero.
  if (!r.complete()) {
    r.common.earth_pressure = pe_psf;
    return r;
  }
  r.common = commonResults(pe_psf, pl_psf, pipeResponse(e, pe_psf, pl_psf, PerSquareInch::DivideBy144));
  return r;
}

}  // namespace quarvel::buried_pe
