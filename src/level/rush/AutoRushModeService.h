#pragma once

#include "foundation/core/Singleton.h"
#include "level/data/LevelConfig.h"

namespace game {

/// Decides each frame whether the game window may offer rush mode: when enough enemies are on the field,
/// and then until few are left. The configuration can switch it off.
class AutoRushModeService : public Singleton<AutoRushModeService> {
 public:
  /// Every frame, changed or not.
  static inline GlobalEvent<bool> OnCanShowRushModeButton;

  float RushModeDuration() const { return autoRushModeInfo.rushModeDuration; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  bool CanShowButton() const;

  AutoRushModeInfo autoRushModeInfo;
  bool isRushButtonShowed = false;

  STEELHOLD_FIELDS(AutoRushModeService, Singleton)
};

}  // namespace game
