/*
 * Spawns an effect from a recipe, out of the pool or as a new instance, and plays it at once or
 * after a delay. The public methods differ in the parent and in whether the recipe or the caller
 * decides on looping. They return the handler before a delayed effect has played, or null when the
 * recipe has no effect.
 */
#include "combat/effects/EffectGenerateInfo.h"

namespace game {

DataNode EffectGenerateInfo::ExpandData(const DataNode& data) {
  // A bare value is taken as the effect itself, with both pool flags on.
  if (!data.IsScalar()) return data;
  const DataNode yes = data.MakeText("true");
  return data.MakeMap({{"effect", data}, {"isFromPool", yes}, {"isStoreInPool", yes}});
}

EffectHandler* EffectGenerateInfo::CreateEffect(std::optional<Vec3> position) const {
  return Spawn(position, parent.Get());
}

EffectHandler* EffectGenerateInfo::CreateAndPlayEffect(std::optional<Vec3> position) const {
  return PlayAfterDelay(CreateEffect(position), isLoop, loopAll);
}

EffectHandler* EffectGenerateInfo::CreateAndPlayEffectUnder(SceneObject& otherParent) const {
  // The given parent replaces the recipe's own.
  return PlayAfterDelay(Spawn(std::nullopt, &otherParent), isLoop, loopAll);
}

EffectHandler* EffectGenerateInfo::CreateAndPlayLoopingEffect(bool isAllLoop,
                                                              std::optional<Vec3> position) const {
  return PlayAfterDelay(CreateEffect(position), true, isAllLoop);
}

EffectHandler* EffectGenerateInfo::CreateAndPlayEffectNonLooping(std::optional<Vec3> position) const {
  return PlayAfterDelay(CreateEffect(position), false, false);
}

EffectHandler* EffectGenerateInfo::Spawn(std::optional<Vec3> position, SceneObject* under) const {
  if (!effect) return nullptr;
  const SceneObject& source = effect->Object();
  // Without a position, the template's own is read as local to the parent: (0, 2, 0) under an
  // unrotated, unscaled parent at (10, 0, 0) becomes (10, 2, 0).
  if (!position) position = under ? under->ToWorldPoint(source.Position()) : source.Position();
  if (isFromPool) return &Pool::Take(*effect, {position, source.Rotation(), under});
  return &Instantiate(*effect, {.position = position, .parent = under});
}

EffectHandler* EffectGenerateInfo::PlayAfterDelay(EffectHandler* handler, bool isLooping,
                                                  bool isAllLoop) const {
  if (!handler) return nullptr;
  handler->Clear();
  // The recipe and the effect may each be gone when the delay ends, so both are held by checked
  // references. If just the recipe is gone, the waiting effect is destroyed instead of played.
  const auto play = [recipe = Ref(this), spawn = SpawnRef(handler), isLooping, isAllLoop] {
    if (!spawn) return;
    if (!recipe) {
      spawn->Destroy();
    } else if (isLooping) {
      spawn->PlayLoopingEffect(isAllLoop);
    } else {
      spawn->PlayEffect(true, recipe->isStoreInPool);
    }
  };
  if (delay > 0) {
    After(delay, handler, play);
  } else {
    // A delay of zero or less plays before the handler is returned.
    play();
  }
  return handler;
}

}  // namespace game
