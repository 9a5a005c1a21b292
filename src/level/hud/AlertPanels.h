#pragma once

// The panels of the level's window that keep pointers on screen to places in the world.

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace game {

class SaveBaseLevel;
class UiAlertAnnouncer;
struct MiniWave;

/// Base of the panels that lead the eye to places in the world. A pointer sits over its place, or at the
/// edge of the screen when that is out of view. The panel covers the screen, and serves the level that runs
/// when it starts.
class BaseAlertPanel : public Widget {
 protected:
  struct SpawnedWaveAnnouncerInfo {
    Ref<UiAlertAnnouncer> uiAlertAnnouncer;
    Vec3 middlePosition;
    /// For a wave's pointer; only compared.
    const MiniWave* connectedMiniWave = nullptr;
  };

  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void AfterFrame() override;

  virtual void Initialize() = 0;
  virtual void DrawPointers() = 0;
  void AddPointer(Vec3 position, const MiniWave* miniWave = nullptr);
  void ChangeAlertPosition(const SpawnedWaveAnnouncerInfo& info) const;
  /// Where a pointer of this size may stand, in the panel's units from its centre: the screen less any
  /// band that a notch or rounded corner hides.
  Rect SafeBox(Vec2 pointerSize) const;

  Ref<UiAlertAnnouncer> uiAlertAnnouncerPrefab;

  Ref<SaveBaseLevel> saveBaseLevel;
  std::vector<SpawnedWaveAnnouncerInfo> spawnedAnnouncersInfo;

 private:
  /// The shares of half the screen within which the pointers stay.
  float screenBoundsMultiplayer = 0.9f;
  bool isNeedSpecialYBound = false;
  float ySpecialBoundTop = 0.9f;
  float ySpecialBoundBottom = 0.9f;

  STEELHOLD_FIELDS(BaseAlertPanel, Widget, uiAlertAnnouncerPrefab, screenBoundsMultiplayer,
                   isNeedSpecialYBound, ySpecialBoundTop, ySpecialBoundBottom)
};

/// Outside tower-defence levels, points at the towers that lie in ruins while enemies are near the base.
class BrokenUnitsAlertPanel : public BaseAlertPanel {
 protected:
  void Initialize() override;
  void DrawPointers() override;

 private:
  bool IsEnemiesInBaseRange() const;

  STEELHOLD_FIELDS(BrokenUnitsAlertPanel, BaseAlertPanel)
};

/// In tower-defence levels after the tutorial, points at where each part of the next wave will come from,
/// until all of that part has come.
class TowerDefenceWaveAlertPanel : public BaseAlertPanel {
 protected:
  void Validate(Validator& validator) const override;
  void Initialize() override;
  void DrawPointers() override;

 private:
  bool IsNeedShowAnnouncers() const;
  void InitializeAnnouncersList();
  void BuildPointers();
  void ChangeAnnouncersSprite(bool isEnabled);
  void RemovePointer(const MiniWave& miniWave);

  float delayToShowAnnouncers = 3;  // real seconds

  Tween tween;

  STEELHOLD_FIELDS(TowerDefenceWaveAlertPanel, BaseAlertPanel, delayToShowAnnouncers)
};

}  // namespace game
