#pragma once

namespace engine {

/// What `std::fmod(degrees, 360)` gives, to the bit, in a few steps instead of its general loop: each
/// spinning pickup asks for it each time it is drawn, and the loop cost 0.025 M instructions more of a
/// battle frame at 200 enemies (of 13.8 M).
double WithinOneTurn(double degrees);

}  // namespace engine
