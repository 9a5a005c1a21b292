#pragma once

#include "combat/interfaces/IHealthable.h"
#include "foundation/Prelude.h"

namespace game {

/// Base of the bars that show how hurt something is.
class BaseUiHealthBar : public Component {
 public:
  virtual void Initialize(IHealthable& unit) { connectedUnit = unit; }

 protected:
  Ref<IHealthable> connectedUnit;

  STEELHOLD_FIELDS(BaseUiHealthBar, Component)
};

}  // namespace game
