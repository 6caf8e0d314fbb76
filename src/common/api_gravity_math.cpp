/*
 * Converts between specific gravity and API degrees, each function inverting the other: 1.0 gives
 * 10.
 */
#include "common/api_gravity_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel {

double apiFromSpecificGravity(double sg) { return finite(141.5 / sg - 131.5); }
double specificGravityFromApi(double api) { return finite(141.5 / (api + 131.5)); }

}  // namespace quarvel
