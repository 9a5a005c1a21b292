#pragma once

#include <optional>

#include "combat/effects/EffectHandler.h"

namespace game {

/// A recipe for an effect, kept by whoever shows it. One without a template makes nothing and gives null.
/// A delayed play ends with the recipe, so call it where it is kept and not on a passing copy. Content may
/// write just a template, `$effects/Smoke`, for an effect that plays once, from and to the pool.
struct EffectGenerateInfo : Tracked {
  /// Without a position it appears at the template's own, read in the space of `parent`.
  EffectHandler* CreateEffect(std::optional<Vec3> position = {}) const;
  /// Looping or not, by `isLoop`.
  EffectHandler* CreateAndPlayEffect(std::optional<Vec3> position = {}) const;
  /// The same under another parent, for a recipe that several units share.
  EffectHandler* CreateAndPlayEffectUnder(SceneObject& otherParent) const;
  EffectHandler* CreateAndPlayLoopingEffect(bool isAllLoop, std::optional<Vec3> position = {}) const;
  EffectHandler* CreateAndPlayEffectNonLooping(std::optional<Vec3> position = {}) const;

  static DataNode ExpandData(const DataNode& data);

  /// Game seconds before it plays.
  float delay = 0;
  bool isLoop = false;
  /// The loop flag that a looping effect gives to each of its particle systems.
  bool loopAll = false;
  bool isStoreInPool = false;
  bool isFromPool = false;
  Ref<EffectHandler> effect;
  Ref<SceneObject> parent;

 private:
  EffectHandler* Spawn(std::optional<Vec3> position, SceneObject* under) const;
  EffectHandler* PlayAfterDelay(EffectHandler* handler, bool isLooping, bool isAllLoop) const;

  STEELHOLD_RECORD(EffectGenerateInfo, delay, isLoop, loopAll, isStoreInPool, isFromPool, effect, parent)
};

}  // namespace game
