#pragma once

#include "combat/units/BaseUnit.h"

namespace game {

/// The main base. The level is lost when it falls.
class InGameBase : public BaseUnit {
  STEELHOLD_FIELDS(InGameBase, BaseUnit)
};

}  // namespace game
