#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class ClipSet;
struct AnimatorLayer;
struct AnimatorTransition;
struct ClipEvent;

/// Plays a controller's clips on the objects beneath it, found by name, on top of the pose that they had
/// when it was created. It writes only what its current clips key, and runs whether or not it is drawn.
/// Disabled, it holds its pose and state; deactivating its object puts bones, states and parameters back
/// to their start. A parameter that the controller lacks is ignored, so one unit class suits any model.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  /// Raised for each clip event, after its operation.
  Event<const ClipEvent&> OnClipEvent;

  void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetInteger(AnimatorKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetFloat(AnimatorKey parameter, float value);
  /// It stays set until a transition uses it.
  void SetTrigger(AnimatorKey trigger) { SetBool(trigger, true); }
  bool GetBool(AnimatorKey parameter) const { return GetFloat(parameter) != 0; }
  float GetFloat(AnimatorKey parameter) const;

  /// Starts that state from its beginning, fading over `fadeSeconds`. An unknown one is logged as an error.
  void Play(AnimatorKey state, float fadeSeconds = 0);
  /// Whether any layer is in that state or fading into it.
  bool IsInState(AnimatorKey state) const;

  /// 0 freezes it: no motion, transition or event.
  float Speed() const { return speed; }
  void SetSpeed(float newSpeed) { speed = std::max(0.0f, newSpeed); }

  /// Null brings back the controller's own clips. States and parameters carry on.
  void SetClipSet(Ref<ClipSet> newClipSet);
  const Ref<ClipSet>& GetClipSet() const { return clipSet; }
  /// The same for one clip; this wins over the clip set.
  void ReplaceClip(Ref<AnimationClip> original, Ref<AnimationClip> replacement);

  /// Moves it on by that many seconds and poses the bones. The engine calls this once a frame.
  void Advance(float seconds);
  bool UsesRealTime() const { return realTime; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenCopied(const Component& source) override;

 private:
  struct Bone;
  struct Playback;
  struct Layer;

  void Restart();
  void Prepare();
  void BindClips();
  void BindBones(SceneObject& parent, AnimatorKey key);
  const AnimationClip* ClipFor(Ref<AnimationClip> original) const;
  void TakeTransitions();
  const AnimatorTransition* ChooseTransition(const Layer& layer, const AnimatorLayer& rules) const;
  bool CanTake(const AnimatorTransition& transition, const Layer& layer) const;
  bool UsesTrigger(const AnimatorTransition& transition) const;
  void Run(Playback& playback, const AnimatorLayer& rules, float seconds, bool withEvents);
  void CollectEvents(const AnimationClip& clip, float from, float to);
  void FireEvents();
  void Pose(std::size_t index);

  Ref<AnimatorController> controller;
  Ref<ClipSet> clipSet;
  float speed = 1;
  /// Plays on while the game is paused, as the interface does.
  bool realTime = false;

  OrderedMap<Ref<AnimationClip>, Ref<AnimationClip>> replacedClips;
  std::vector<float> values;
  std::vector<Layer> layers;
  std::vector<Bone> bones;
  std::vector<AnimatorKey> soughtBones;
  std::vector<const ClipEvent*> dueEvents;
  /// Set by whatever can make a transition hold: a parameter's change, a new state, a clip's end.
  bool transitionsDue = true;
  bool isListed = false;

  template <class>
  friend class RunningList;

  STEELHOLD_FIELDS(Animator, Component, controller, clipSet, speed, realTime)
};

}  // namespace engine
