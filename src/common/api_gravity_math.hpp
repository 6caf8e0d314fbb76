#pragma once
// API gravity and specific gravity (60/60 °F) of a liquid, the definition of
// API gravity: °API = 141.5 / SG − 131.5 and SG = 141.5 / (°API + 131.5).
// SG 0 or °API −131.5 raises DomainError.  Standard C++ only.

namespace quarvel {

double apiFromSpecificGravity(double sg);
double specificGravityFromApi(double api);

}  // namespace quarvel
