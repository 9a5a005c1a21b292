/*
 * Holds what the tutorial's steps have in common: their text, their arrows, and the path from
 * start to completion. A step ticks only between `StartState` and `StateCompleted`, which also
 * removes its arrows before telling the listeners.
 */
#include "meta/tutorial/BaseState.h"

#include "foundation/text/StringExtensions.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "services/publisher/Localisation.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr std::string_view TUTORIAL_NAME = "first_level";

}  // namespace

void StateInfo::Validate(Validator& validator) const {
  validator.Require(services::Localisation::Has(tutorialKey), "tutorialKey names no text");
  validator.Require(arrowPrefab || !useArrow, "useArrow needs an arrowPrefab");
}

std::string BaseState::TutorialText() const {
  return ZorbelController::GetLocalizedString(stateInfo.tutorialKey);
}

void BaseState::StartState() { isStarted = true; }

void BaseState::UpdateState() {
  if (isStarted) Tick();
}

// The tween's goal is read from the arrow before its scale is set to zero. The other way round, it
// would grow from nothing to nothing.
Ref<SceneObject> BaseState::SpawnArrow(const SceneObject& target) {
  if (!stateInfo.useArrow) return nullptr;
  SceneObject& arrow =
      Instantiate(*stateInfo.arrowPrefab, {.position = target.Position() + stateInfo.offset,
                                           .rotation = FromEuler(stateInfo.eulerAngles),
                                           .parent = &LevelManager::Instance().CurrentLevel().EnemiesRoot()});
  ScaleTo(arrow, arrow.LocalScale(), stateInfo.showHideArrowAnimationInfo.duration);
  arrow.SetLocalScale(ZERO);
  return arrows.emplace_back(arrow);
}

// `typeid` sees the derived class here, so each step reports its own name. The arrows leave the
// list at once but are destroyed only after shrinking. The event comes last, when the step is
// already stopped and its list empty, because a listener may go on to the next step.
void BaseState::StateCompleted() {
  isStarted = false;
  ZorbelController::TrackTutorialStep(TUTORIAL_NAME,
                                      StringExtensions::ToSnakeCase(SimpleTypeName(typeid(*this))));
  for (const Ref<SceneObject>& arrow : std::exchange(arrows, {})) {
    ScaleTo(*arrow, 0, stateInfo.showHideArrowAnimationInfo.duration).OnComplete(arrow, [arrow] {
      arrow->Destroy();
    });
  }
  OnStateCompleted.Raise();
}

}  // namespace game
