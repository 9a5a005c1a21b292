#pragma once

#include "combat/components/UnitComponent.h"

namespace game {

class AnimatorOverrider;
class FollowerPlayer;
struct AnimationInfo;

/// Lets a squad member fly. It sits on the member's root object, which it lifts, and the member does not
/// aim while it rises or comes down.
class JetpackComponent : public UnitComponent {
 public:
  void Initialize(BaseUnit& unit) override;
  void Respawn() override;

  void ApplyJetpack(const SceneObject& jetpackPrefab, float yOffset, const AnimationInfo& animationInfo,
                    bool isImmediate);
  void RemoveJetpack(const AnimationInfo& animationInfo, bool isImmediate);
  /// Replaces a climb or descent that is under way, whose callback never runs.
  void ChangeYPosition(float endYPosition, const AnimationInfo& info, bool isImmediate, Callback<> callback);
  bool IsOnJetpack() const { return static_cast<bool>(jetpackObject); }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  void SetHeight(float height);
  void UseJetpackAnimations(bool isFlying);

  /// The bone that carries the jetpack; the one named "MiddleSpine" unless set.
  Ref<SceneObject> parentTransform;
  Vec3 localOffset = ZERO;
  Vec3 localRotation{0, -90, 0};
  Ref<AnimatorOverrider> animatorOverrider;

  Ref<FollowerPlayer> player;
  float currentPlayerYPosition = 0;
  Ref<SceneObject> jetpackObject;
  Tween heightTween;

  STEELHOLD_FIELDS(JetpackComponent, UnitComponent, parentTransform, localOffset, localRotation,
                   animatorOverrider)
};

}  // namespace game
