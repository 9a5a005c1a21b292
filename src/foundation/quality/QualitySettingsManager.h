#pragma once

#include "foundation/core/ScriptableObjectSingleton.h"

namespace game {

struct BaseQualitySettingsInfo {
  std::string qualityName;
  /// 0..1.
  float particleAmountMultiply = 1;

  STEELHOLD_RECORD(BaseQualitySettingsInfo, qualityName, particleAmountMultiply)
};

/// The game's settings for each of the engine's quality levels. The game ships none: list an asset of a
/// derived class in the registry to bring the quality settings to life.
class BaseQualitySettingsDatabase : public ScriptableObjectSingleton<BaseQualitySettingsDatabase> {
 public:
  virtual const BaseQualitySettingsInfo& GetQualitySetting(int qualityLevelIndex) const = 0;

  STEELHOLD_FIELDS(BaseQualitySettingsDatabase, Asset)
};

/// Switches the engine's quality level and announces it. Without a database it does nothing, and has no
/// settings.
class QualitySettingsManager {
 public:
  static inline GlobalEvent<int> OnQualityLevelChange;

  static int GetCurrentQualityLevel();
  static const BaseQualitySettingsInfo* GetQualitySettings(int levelIndex);
  static const BaseQualitySettingsInfo* GetCurrentQualitySettings();
  /// Clamped to the engine's levels.
  static void TrySetQualityLevel(int newLevel);
};

/// Base of a component that adjusts itself when it is created and whenever the quality level changes.
class QualityOptimiser : public Component {
 protected:
  void WhenCreated() override;
  virtual void AdjustSettings() = 0;

  STEELHOLD_FIELDS(QualityOptimiser, Component)
};

}  // namespace game
