#pragma once

#include "engine/input/PointerEvent.h"
#include "foundation/Prelude.h"

namespace game {

/// A surface of the interface that reports taps to whoever listens.
class TapController : public Component {
 public:
  static inline GlobalEvent<> OnDown;
  static inline GlobalEvent<> OnUp;
  static inline GlobalEvent<const PointerEvent&> OnClick;

 protected:
  void WhenPointerDown(const PointerEvent& pointer) override;
  void WhenPointerUp(const PointerEvent& pointer) override;
  void WhenClicked(const PointerEvent& pointer) override;

  STEELHOLD_FIELDS(TapController, Component)
};

}  // namespace game
