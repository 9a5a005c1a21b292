#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

/// An optional part of a unit, on its object or below. The unit finds its parts when its template is
/// loaded, initialises them when it is created and tells them when it respawns.
class UnitComponent : public Component {
 public:
  virtual void Initialize(BaseUnit& unit);
  virtual void Respawn() {}

 protected:
  Ref<BaseUnit> attachedUnit;

  STEELHOLD_FIELDS(UnitComponent, Component)
};

}  // namespace game
