/*
 * Fires a pooled bullet straight down on an enemy around the squad when its button is pressed. The
 * first living squad member serves both as the centre of the search and as the shooter. The
 * button's visibility follows the global events of the developer window.
 */
#include "devtools/level/NukeWindow.h"

#include "combat/squad/PlayerController.h"
#include "combat/weapons/Bullet.h"
#include "devtools/windows/BaseDebugWindow.h"
#include "engine/physics/Physics.h"
#include "level/enemies/Enemy.h"

namespace game {

STEELHOLD_REGISTER(NukeWindow)

void NukeWindow::WhenCreated() {
  nukeObject->SetActive(false);
  fireButton->OnClick.Subscribe(this, &NukeWindow::Fire);
  BaseDebugWindow::OnShown.Subscribe(this, [this] { nukeObject->SetActive(false); });
  BaseDebugWindow::OnHidden.Subscribe(this, [this] { nukeObject->SetActive(true); });
}

void NukeWindow::Fire() {
  // Comes before the search, so the button moves even when there is nobody to hit.
  MoveLocalTo(*buttonTransform, Axis::Y, offset, pressDuration).SetEase(animationCurve);
  const auto& squad = PlayerController::Instance().AliveFriendlyCharacters();
  BaseUnit* shooter = squad.empty() ? nullptr : squad.front().Get();
  // An empty squad and a search without a result both end in a null target, so one test below
  // covers them.
  const Enemy* target = shooter ? NearestEnemy(shooter->Position()) : nullptr;
  if (!target) return;

  Bullet& bomb = Pool::Take(*bombPrefab, {target->Position() + UP * bulletSpawnHeight, NO_ROTATION});
  constexpr float UNLIMITED = std::numeric_limits<float>::max();
  bomb.Initialize(shooter, false, true);
  bomb.Fire(-UP, UNLIMITED, shooter, UNLIMITED);
}

Enemy* NukeWindow::NearestEnemy(Vec3 from) const {
  std::array<Collider*, 50> nearestFirst;
  // Stops at the first living Enemy in the order the query returns. Dead ones and colliders
  // without an Enemy are skipped.
  for (const Collider* collider : Physics::OverlapSphere(from, radius, explosionLayerMask, nearestFirst)) {
    if (auto* enemy = collider->GetComponent<Enemy>(); enemy && enemy->IsAlive()) return enemy;
  }
  return nullptr;
}

}  // namespace game
