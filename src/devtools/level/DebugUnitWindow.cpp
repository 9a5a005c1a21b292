/*
 * Runs a window with its own camera, in which a tap on the ground spawns or kills a unit according
 * to the chosen mode. The first drop-down picks a character type, which decides the templates in
 * the second, and a spawn reads both. Show and Hide form a pair around the spawners: the first
 * stops them, and the second restarts them and sends the placed enemies to the main base.
 */
#include "devtools/level/DebugUnitWindow.h"

#include "combat/camera/CameraController.h"
#include "combat/input/Joystick.h"
#include "combat/squad/PlayerController.h"
#include "devtools/windows/BaseDebugWindow.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "level/enemies/Enemy.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/SpawnUnitInRandomPlaceController.h"
#include "level/waves/WaveController.h"

namespace game {
namespace {

// Either spawner may be absent from the scene and is then skipped.
void SwitchSpawners(bool isOn) {
  if (auto* waves = FindFirst<WaveController>()) waves->SetIsNeedSpawn(isOn);
  if (auto* spawner = FindFirst<SpawnUnitInRandomPlaceController>()) spawner->SetIsNeedSpawn(isOn);
}

}  // namespace

STEELHOLD_REGISTER(DebugUnitWindow)

void DebugUnitWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, &BaseWindow::Close);
  WireCamera();
  characterTypes->SetOptions(NamesOf(enemies.Keys()));
  characterTypes->OnValueChanged.Subscribe(this, &DebugUnitWindow::ListTemplates);
  // The subscription reports later changes only, so the first list is filled by hand. It needs the
  // type options already in place, because OfferedTemplates reads the chosen index.
  ListTemplates();
  screenOptions->SetOptions(NamesOf(ValuesOf<ScreenOptions>()));
  screenOptions->OnValueChanged.Subscribe(this, [this](int mode) {
    // The drop-down's index is cast straight to the enumeration, so the options must keep the
    // order of its values. The joystick is active in Move mode only.
    joystick->Object().SetActive(static_cast<ScreenOptions>(mode) == ScreenOptions::Move);
  });
}

void DebugUnitWindow::WireCamera() {
  const Vec3 position = PlayerController::Instance().Position() + UP * cameraOffset;
  virtualCamera = Instantiate(*virtualCameraPrefab, {position, LookRotation(cameraStartRotation)});
  alienateCameraButton->OnClick.Subscribe(this, [this] { MoveCamera(UP); });
  increaseCameraButton->OnClick.Subscribe(this, [this] { MoveCamera(-UP); });
  joystick->OnJoystick.Subscribe(this, [this](Vec2 direction) {
    // The stick's y becomes z, so it slides the camera level while the buttons change its height.
    // With a coefficient of 0.1, a direction of (1, 0) moves it 0.1 along x for each report.
    MoveCamera(Vec3(direction.x, 0, direction.y) * joystickMoveCoefficient);
  });
}

void DebugUnitWindow::MoveCamera(Vec3 step) {
  virtualCamera->Object().SetPosition(virtualCamera->Object().Position() + step);
}

void DebugUnitWindow::WhenDestroyed() {
  BaseWindow::WhenDestroyed();
  // The camera was created without a parent, so it doesn't go away with this window and has to be
  // destroyed here.
  if (virtualCamera) virtualCamera->Object().Destroy();
}

void DebugUnitWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  SwitchSpawners(false);
}

void DebugUnitWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  SwitchSpawners(true);
  // Enemies that died while the window was open leave empty references, which are passed over. The
  // rest get the main base as their single waypoint.
  for (const auto& enemy : spawnedEnemies) {
    if (enemy)
      enemy->SetMovementByPoints({LevelManager::Instance().CurrentLevel().MainBase().Object()},
                                 NO_CUSTOM_OFFSET);
  }
}

std::vector<Ref<Enemy>> DebugUnitWindow::OfferedTemplates() const {
  // The index chosen in the type list picks the map entry at the same position, which works
  // because the options were made from the map's keys in order. With no entries there is nothing
  // to index, hence the empty list.
  return enemies.empty() ? std::vector<Ref<Enemy>>() : enemies.Entries().at(characterTypes->Value()).second;
}

void DebugUnitWindow::ListTemplates() {
  std::vector<std::string> names;
  for (const auto& enemy : OfferedTemplates()) names.push_back(enemy->Object().Name());
  characterPrefabs->SetOptions(std::move(names));
}

void DebugUnitWindow::WhenPointerDown(const PointerEvent& pointer) {
  // Presses on the controls reach the window too.
  if (pointer.hit.Get() != &Object()) return;
  const CameraRay ray = CameraController::Instance().MainCamera().ScreenPointToRay(pointer.position);
  const auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::NO_LIMIT, layerMask);
  // A tap that meets nothing on layerMask, such as the sky, does nothing in any mode.
  if (!hit) return;
  const auto mode = static_cast<ScreenOptions>(screenOptions->Value());
  if (mode == ScreenOptions::Spawn) Spawn(hit->point);
  if (mode == ScreenOptions::Despawn) Despawn(hit->point);
}

void DebugUnitWindow::Spawn(Vec3 point) {
  const auto offered = OfferedTemplates();
  // Covers a type without templates: index 0 is not below a size of 0, so nothing is spawned.
  if (characterPrefabs->Value() >= std::ssize(offered)) return;
  SceneObject& root = LevelManager::Instance().CurrentLevel().EnemiesRoot();
  spawnedEnemies.emplace_back(
      Instantiate(*offered[characterPrefabs->Value()], {point, LookRotation(-FORWARD), &root}));
}

void DebugUnitWindow::Despawn(Vec3 point) const {
  BaseUnit* nearest = nullptr;
  // The query writes into this fixed buffer, so at most 20 colliders are compared for one tap.
  std::array<Collider*, EXPLODE_HIT_COLLIDERS_COUNT> buffer;
  for (const Collider* collider : Physics::OverlapSphere(point, despawnRadius, despawnLayerMask, buffer)) {
    auto* unit = collider->GetComponent<BaseUnit>();
    if (!unit || !unit->IsAlive()) continue;
    // With living units at 0.8 and then 0.3 from the point, the second replaces the first. At
    // equal distances the earlier one stays.
    if (!nearest || Distance(unit->Position(), point) < Distance(nearest->Position(), point)) nearest = unit;
  }
  // It dies as in a fight, so that its wave, its squad and whatever else follows its life hear of it.
  if (nearest) nearest->KillInstant();
}

}  // namespace game
