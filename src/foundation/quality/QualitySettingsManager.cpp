/*
 * Links the engine's quality level to the game's own settings and listeners. Lookups go to the
 * database singleton, and a change made through `TrySetQualityLevel` raises an event that makes
 * each created `QualityOptimiser` adjust itself.
 */
#include "foundation/quality/QualitySettingsManager.h"

#include "engine/render/Quality.h"

namespace game {

STEELHOLD_REGISTER(BaseQualitySettingsDatabase)

int QualitySettingsManager::GetCurrentQualityLevel() { return Quality::Level(); }

const BaseQualitySettingsInfo* QualitySettingsManager::GetQualitySettings(int levelIndex) {
  const BaseQualitySettingsDatabase* database = BaseQualitySettingsDatabase::FindInstance();
  return database ? &database->GetQualitySetting(levelIndex) : nullptr;
}

const BaseQualitySettingsInfo* QualitySettingsManager::GetCurrentQualitySettings() {
  return GetQualitySettings(GetCurrentQualityLevel());
}

void QualitySettingsManager::TrySetQualityLevel(int newLevel) {
  if (!BaseQualitySettingsDatabase::FindInstance()) return;
  const int oldLevel = Quality::Level();
  Quality::SetLevel(newLevel);
  // The level is read back because the request may have been clamped: asking for more than the
  // highest level while already there raises nothing.
  if (Quality::Level() != oldLevel) OnQualityLevelChange.Raise(Quality::Level());
}

STEELHOLD_REGISTER(QualityOptimiser)

void QualityOptimiser::WhenCreated() {
  QualitySettingsManager::OnQualityLevelChange.Subscribe(this, &QualityOptimiser::AdjustSettings);
  // The event reports only later changes, so the present level is applied here.
  AdjustSettings();
}

}  // namespace game
