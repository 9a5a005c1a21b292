#pragma once

#include <cstdlib>

/// The tests in this folder have a short form, and a long one that scripts/soak asks for.
inline bool IsSoak() { return std::getenv("STEELHOLD_SOAK") != nullptr; }
