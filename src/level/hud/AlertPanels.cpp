#include "level/hud/AlertPanels.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "level/hud/AlertAnnouncers.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(BaseAlertPanel)
STEELHOLD_REGISTER(BrokenUnitsAlertPanel)
STEELHOLD_REGISTER(TowerDefenceWaveAlertPanel)

void BaseAlertPanel::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(uiAlertAnnouncerPrefab, "it needs the pointers' template");
}

void BaseAlertPanel::WhenStarted() {
  saveBaseLevel = LevelManager::RunningLevel();
  if (saveBaseLevel) Initialize();
}

void BaseAlertPanel::AfterFrame() {
  if (saveBaseLevel) DrawPointers();
}

void BaseAlertPanel::AddPointer(Vec3 position, const MiniWave* miniWave) {
  spawnedAnnouncersInfo.push_back({Instantiate(*uiAlertAnnouncerPrefab, Object()), position, miniWave});
}

Rect BaseAlertPanel::SafeBox(Vec2 pointerSize) const {
  // The safe area in the panel's units, from its centre. Where a notch cuts into the screen, the pointer
  // stays wholly below it; where the screen's own edge is, the edge is the bound as before.
  const Rect panel = Rectangle().ScreenRect();
  const Rect safe = Screen::SafeArea();
  const Vec2 unitsPerPixel = Rectangle().Size() / glm::max(panel.Size(), Vec2(1));
  const Vec2 half = Rectangle().Size() / 2.f;
  const Vec2 inset = pointerSize / 2.f;
  Rect box{-half, half};
  if (safe.min.x > panel.min.x) box.min.x = (safe.min.x - panel.Centre().x) * unitsPerPixel.x + inset.x;
  if (safe.min.y > panel.min.y) box.min.y = (safe.min.y - panel.Centre().y) * unitsPerPixel.y + inset.y;
  if (safe.max.x < panel.max.x) box.max.x = (safe.max.x - panel.Centre().x) * unitsPerPixel.x - inset.x;
  if (safe.max.y < panel.max.y) box.max.y = (safe.max.y - panel.Centre().y) * unitsPerPixel.y - inset.y;
  return box;
}

void BaseAlertPanel::ChangeAlertPosition(const SpawnedWaveAnnouncerInfo& info) const {
  const CameraController& view = CameraController::Instance();
  const Vec3 viewport = view.MainCamera().WorldToViewportPoint(info.middlePosition);
  const Vec2 screenSize = Rectangle().Size();
  const Vec2 fromCentre = (Vec2(viewport) - 0.5f) * screenSize * (viewport.z < 0 ? -1.f : 1.f);
  UiAlertAnnouncer& pointer = *info.uiAlertAnnouncer;
  pointer.PointAlong(fromCentre);
  const Rect safe = SafeBox(pointer.Rectangle().Size());
  // The level's bars stand along the top of the screen, in the band that the pointers' box leaves free.
  // A taller screen shows more of the field there, and a pointer over a place under them would be hidden
  // by them: it points from the box's top as for a place above the screen.
  const float barsBand = screenSize.y / 2.f * screenBoundsMultiplayer - pointer.Rectangle().Size().y / 2.f;
  const bool isUnderTheBars = fromCentre.y > barsBand;
  // A place under a notch is in the camera's view but not in the player's.
  if (view.IsInCameraBounds(info.middlePosition) && safe.Contains(fromCentre) && !isUnderTheBars) {
    pointer.Rectangle().SetAnchoredPosition(fromCentre);
    return;
  }

  const float specialBound = viewport.y > 1 || isUnderTheBars ? ySpecialBoundTop : ySpecialBoundBottom;
  const Vec2 half =
      screenSize / 2.f *
      Vec2(screenBoundsMultiplayer, isNeedSpecialYBound ? specialBound : screenBoundsMultiplayer);
  // The pointers' box, cut to the safe area; with no notch that is the box itself.
  const Rect box{glm::max(-half, safe.min), glm::min(half, safe.max)};
  const auto share = [](float along, float low, float high) {
    if (along > 0) return high > 0 ? along / high : std::numeric_limits<float>::infinity();
    if (along < 0) return low < 0 ? along / low : std::numeric_limits<float>::infinity();
    return 0.f;
  };
  const float reach =
      std::max(share(fromCentre.x, box.min.x, box.max.x), share(fromCentre.y, box.min.y, box.max.y));
  const Vec2 onEdge = reach > 0 && std::isfinite(reach) ? fromCentre / reach : Vec2(0, box.min.y);
  // A notch so deep that the box no longer holds the centre: keep to the box all the same.
  pointer.Rectangle().SetAnchoredPosition(glm::min(glm::max(onEdge, box.min), box.max));
}

void BrokenUnitsAlertPanel::Initialize() {
  if (saveBaseLevel->IsTowerDefenceLevel()) return;
  for (const auto& place : saveBaseLevel->UpgradedDefenceUnits()) AddPointer(place->Object().Position());
}

void BrokenUnitsAlertPanel::DrawPointers() {
  if (spawnedAnnouncersInfo.empty()) return;
  const bool isThreatened = IsEnemiesInBaseRange();
  for (std::size_t i = 0; i < spawnedAnnouncersInfo.size(); i++) {
    const SpawnedWaveAnnouncerInfo& info = spawnedAnnouncersInfo[i];
    const UpgradedTowerController& place = *saveBaseLevel->UpgradedDefenceUnits()[i];
    if (isThreatened && place.WasKilledOnce() && !place.SpawnedUnit()) {
      info.uiAlertAnnouncer->TryShow();
      ChangeAlertPosition(info);
    } else {
      info.uiAlertAnnouncer->TryHide();
    }
  }
}

bool BrokenUnitsAlertPanel::IsEnemiesInBaseRange() const {
  const Vec3 base = saveBaseLevel->MainBase().Position();
  return std::ranges::any_of(saveBaseLevel->WaveController().SpawnedInWaveEnemies(), [&](const auto& enemy) {
    return enemy && Distance(enemy->Position(), base) < saveBaseLevel->DistanceFromBaseToShowAlerts();
  });
}

void TowerDefenceWaveAlertPanel::Validate(Validator& validator) const {
  BaseAlertPanel::Validate(validator);
  validator.Require(uiAlertAnnouncerPrefab.As<WaveAlertAnnouncer>(),
                    "its pointers must be WaveAlertAnnouncers");
}

bool TowerDefenceWaveAlertPanel::IsNeedShowAnnouncers() const {
  return SaveManager::IsLevelTutorialCompleted() && saveBaseLevel->IsTowerDefenceLevel();
}

void TowerDefenceWaveAlertPanel::Initialize() {
  if (!IsNeedShowAnnouncers()) return;
  WaveController::OnWaveCompleted.Subscribe(this, &TowerDefenceWaveAlertPanel::InitializeAnnouncersList);
  WaveController::OnWaveStartSpawn.Subscribe(this, [this] {
    // A wave that is started before its pointers are there gets them now, not those of the wave after it.
    tween.Complete();
    ChangeAnnouncersSprite(true);
  });
  MiniWave::OnAllSpawned.Subscribe(this, &TowerDefenceWaveAlertPanel::RemovePointer);
  InitializeAnnouncersList();
}

void TowerDefenceWaveAlertPanel::InitializeAnnouncersList() {
  tween.Kill();
  tween = After(delayToShowAnnouncers, this, &TowerDefenceWaveAlertPanel::BuildPointers).OnRealTime();
}

void TowerDefenceWaveAlertPanel::BuildPointers() {
  for (const auto& info : std::exchange(spawnedAnnouncersInfo, {})) {
    if (info.uiAlertAnnouncer) info.uiAlertAnnouncer->Object().Destroy();
  }
  if (!saveBaseLevel || !saveBaseLevel->WaveController().HasNextWave()) return;
  for (const MiniWave* miniWave : saveBaseLevel->WaveController().NextWave().GetWavesForAnnouncers()) {
    AddPointer(miniWave->GetWorldPositionForAnnouncer(), miniWave);
  }
  ChangeAnnouncersSprite(false);
}

void TowerDefenceWaveAlertPanel::DrawPointers() {
  for (const SpawnedWaveAnnouncerInfo& info : spawnedAnnouncersInfo) {
    if (!info.uiAlertAnnouncer) continue;
    info.uiAlertAnnouncer->TryShow();
    ChangeAlertPosition(info);
  }
}

void TowerDefenceWaveAlertPanel::ChangeAnnouncersSprite(bool isEnabled) {
  for (const SpawnedWaveAnnouncerInfo& info : spawnedAnnouncersInfo) {
    if (auto* pointer = info.uiAlertAnnouncer.As<WaveAlertAnnouncer>()) pointer->ChangeImageSprite(isEnabled);
  }
}

void TowerDefenceWaveAlertPanel::RemovePointer(const MiniWave& miniWave) {
  for (const SpawnedWaveAnnouncerInfo& info : spawnedAnnouncersInfo) {
    const Ref<UiAlertAnnouncer> pointer = info.uiAlertAnnouncer;
    if (pointer && info.connectedMiniWave == &miniWave)
      pointer->ForceHide(false, {pointer, [pointer] { pointer->Object().Destroy(); }});
  }
}

}  // namespace game
