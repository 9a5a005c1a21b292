#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A test of one parameter, written `Name`, `not Name`, or `Name == 2` (also `!=`, `<` and `>`).
struct AnimatorCondition {
  STEELHOLD_NESTED_ENUM(Test, Equal, Different, Below, Above);

  static DataNode ExpandData(const DataNode& data);
  bool HoldsFor(float actual) const;

  std::string parameter;
  Test test = Test::Different;
  float value = 0;

  int parameterIndex = -1;

  STEELHOLD_RECORD(AnimatorCondition, parameter, test, value)
};

/// A way into a state. It is taken when all its conditions hold, or with none when the clip has ended.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> when;
  /// Also waits for the clip to end.
  bool atEnd = false;
  float fade = 0.12f;  // seconds

  int stateIndex = -1;

  STEELHOLD_RECORD(AnimatorTransition, to, when, atEnd, fade)
};

struct AnimatorState {
  /// Without one the bones rest.
  Ref<AnimationClip> clip;
  float speed = 1;
  /// A parameter that multiplies the speed.
  std::string speedParameter;
  /// The first that can be taken is.
  std::vector<AnimatorTransition> next;

  AnimatorKey key;
  int speedParameterIndex = -1;

  STEELHOLD_RECORD(AnimatorState, clip, speed, speedParameter, next)
};

/// One state machine, which starts in its first state.
struct AnimatorLayer {
  OrderedMap<std::string, AnimatorState> states;
  /// Tried before the current state's own. Only one with a trigger can restart the current state.
  std::vector<AnimatorTransition> fromAny;

  const AnimatorState& State(int index) const { return states.Entries()[index].second; }
  /// -1 when there is none.
  int FindState(AnimatorKey key) const;

  STEELHOLD_RECORD(AnimatorLayer, states, fromAny)
};

/// The rules by which animators choose their clips, from content/animations/. Its layers run side by side
/// and their motions add up, so that a soldier recoils while he runs.
class AnimatorController : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "animations";

  struct Parameter {
    AnimatorKey key;
    float initial = 0;
    bool isTrigger = false;
  };

  const std::vector<Parameter>& Parameters() const { return allParameters; }
  /// -1 when there is none.
  int FindParameter(AnimatorKey key) const;
  const std::vector<AnimatorLayer>& Layers() const { return layers; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  void Resolve(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer) const;

  /// Booleans (0 or 1), integers and floats, with the values they start from.
  OrderedMap<std::string, float> parameters;
  std::vector<std::string> triggers;
  std::vector<AnimatorLayer> layers;

  std::vector<Parameter> allParameters;

  STEELHOLD_FIELDS(AnimatorController, Asset, parameters, triggers, layers)
};

}  // namespace engine
