#pragma once

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/interfaces/IAffectedByBullet.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

/// One floe of a frozen lake. It reports each unit that steps into its trigger, and each shot or blast.
class FrozenLakePart : public Component, public IAffectedByBullet {
 public:
  static constexpr int BULLET_WEIGHT = 2;
  /// Real seconds after the last departure in which stepping back on does not count as a new step.
  static constexpr float DELAY_TO_EXIT = 1;

  using TextureList = std::vector<Ref<Texture>>;

  /// With the unit, which is null for a shot, and its weight, unless the unit has one of its own.
  Event<FrozenLakePart&, BaseUnit*, int> OnEnter;

  void BulletCollided(BaseUnit* owner, float damage, bool isCritical) override;
  void Explode(float /*explosionForce*/, Vec3 /*explosivePosition*/, float /*explosiveRadius*/) override {}

  /// A floe with stages of its own keeps them.
  void SetTextures(const TextureList& stages) { textures = isRewriteCrackTextures ? crackTextures : stages; }
  const TextureList& Textures() const { return textures; }
  MeshRenderer& Renderer() const { return *renderer; }
  Vec3 GetParticleSpawnPosition() const;

 protected:
  void Validate(Validator& validator) const override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

 private:
  void ForgetDeparted();

  Ref<MeshRenderer> renderer;
  Ref<SceneObject> rewriteParticleSpawnPoint;
  bool isRewriteCrackTextures = false;
  TextureList crackTextures;

  TextureList textures;
  /// How many of each unit's colliders are on it.
  OrderedMap<Ref<BaseUnit>, int> unitsInside;
  Tween checkObjectsToRemoveTween;

  STEELHOLD_FIELDS(FrozenLakePart, Component, renderer, rewriteParticleSpawnPoint, isRewriteCrackTextures,
                   crackTextures)
};

struct FrozenLakeInfo {
  /// Off while the floe holds: the water under it.
  std::vector<Ref<Collider>> activateTriggers;
  /// The weight that it has borne, which is also its stage.
  int currentBrokenIndex = 0;

  STEELHOLD_RECORD(FrozenLakeInfo, activateTriggers, currentBrokenIndex)
};

/// Cracks each of its floes by one stage for each unit of weight. One that runs out of stages breaks, for
/// the rest of the level, and opens the water under it.
class FrozenLake : public Component {
 public:
  static constexpr std::string_view TEXTURE_NAME = "_MainTex";

 protected:
  void WhenCreated() override;

 private:
  void Part_OnEnter(FrozenLakePart& part, BaseUnit* unit, int weight);
  bool IsBroken(FrozenLakePart& part) const;
  void ShowStage(FrozenLakePart& part) const;

  EffectGenerateInfo crackEffectGenerateInfo;
  /// Least cracked first.
  FrozenLakePart::TextureList defaultCrackTextures;
  OrderedMap<Ref<FrozenLakePart>, FrozenLakeInfo> frozenLakeInfos;

  STEELHOLD_FIELDS(FrozenLake, Component, crackEffectGenerateInfo, defaultCrackTextures, frozenLakeInfos)
};

}  // namespace game
