/*
 * Turns the names written in an animator controller into indices once, at load, so that states and
 * parameters are then reached by position. ExpandData first brings the short form of a condition
 * to plain fields. WhenLoaded then builds one parameter list out of `parameters` and `triggers`,
 * and looks up the target and the conditions of the transitions. A name that is not found leaves
 * -1, and Validate, which runs after WhenLoaded, turns that into a complaint.
 */
#include "engine/animation/AnimatorController.h"

#include <array>
#include <sstream>

namespace engine {

STEELHOLD_REGISTER(AnimatorController)

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 4> TEST_SIGNS{
    {{"==", "Equal"}, {"!=", "Different"}, {"<", "Below"}, {">", "Above"}}};

void ValidateTransitions(const std::vector<AnimatorTransition>& transitions, Validator& validator) {
  for (const AnimatorTransition& transition : transitions) {
    validator.Require(transition.stateIndex >= 0, "the layer has no state " + transition.to);
    for (const AnimatorCondition& condition : transition.when) {
      validator.Require(condition.parameterIndex >= 0, "there is no parameter " + condition.parameter);
    }
  }
}

}  // namespace

DataNode AnimatorCondition::ExpandData(const DataNode& data) {
  if (!data.IsScalar()) return data;
  const auto condition = [&](const std::string& name, const char* testName, const std::string& number) {
    return data.MakeMap({{"parameter", data.MakeText(name)},
                         {"test", data.MakeText(testName)},
                         {"value", data.MakeText(number)}});
  };
  std::string first, second, third, extra;
  // Words are split at white space, so the sign needs spaces: `Speed > 2` is three words, but
  // `Speed>2` is one and tests a parameter of that very name. `extra` only shows that a fourth
  // word is there.
  std::istringstream(data.Text()) >> first >> second >> third >> extra;
  if (second.empty()) return condition(first, "Different", "0");
  // `not Grounded` becomes Grounded Equal 0, the reverse of the Different 0 of a bare name.
  if (first == "not" && third.empty()) return condition(second, "Equal", "0");
  for (const auto& [sign, testName] : TEST_SIGNS) {
    if (second == sign && extra.empty()) return condition(first, testName, third);
  }
  data.Fail("a condition is written like Name, not Name or Name > 2");
}

bool AnimatorCondition::HoldsFor(float actual) const {
  switch (test) {
    case Test::Equal:
      return actual == value;
    case Test::Different:
      return actual != value;
    case Test::Below:
      return actual < value;
    case Test::Above:
      return actual > value;
  }
  return false;
}

// The first match wins, so a parameter hides a trigger of the same name, which comes later in the
// list.
int AnimatorController::FindParameter(AnimatorKey key) const {
  for (std::size_t i = 0; i < allParameters.size(); i++) {
    if (allParameters[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::WhenLoaded() {
  for (const auto& [name, initial] : parameters) allParameters.push_back({AnimatorKey(name), initial, false});
  for (const std::string& name : triggers) allParameters.push_back({AnimatorKey(name), 0, true});
  for (AnimatorLayer& layer : layers) {
    for (auto& [name, state] : layer.states) {
      state.key = AnimatorKey(name);
      // An empty name normally finds nothing and leaves -1, which Validate accepts only in that
      // case.
      state.speedParameterIndex = FindParameter(AnimatorKey(state.speedParameter));
    }
    // A second pass, because a transition may lead to a state further down, and FindState compares
    // keys that the first pass sets.
    for (auto& entry : layer.states) Resolve(entry.second.next, layer);
    Resolve(layer.fromAny, layer);
  }
}

void AnimatorController::Resolve(std::vector<AnimatorTransition>& transitions,
                                 const AnimatorLayer& layer) const {
  for (AnimatorTransition& transition : transitions) {
    transition.stateIndex = layer.FindState(AnimatorKey(transition.to));
    for (AnimatorCondition& condition : transition.when) {
      condition.parameterIndex = FindParameter(AnimatorKey(condition.parameter));
    }
  }
}

void AnimatorController::Validate(Validator& validator) const {
  validator.Require(!layers.empty(), "a controller needs a layer");
  for (const AnimatorLayer& layer : layers) {
    validator.Require(!layer.states.empty(), "a layer needs a state");
    ValidateTransitions(layer.fromAny, validator);
    for (const auto& [name, state] : layer.states) {
      ValidateTransitions(state.next, validator);
      validator.Require(state.speedParameter.empty() || state.speedParameterIndex >= 0,
                        "there is no parameter " + state.speedParameter);
    }
  }
}

// The result is a position in the map's order, as State() takes it, so it holds only while no
// state is added or removed.
int AnimatorLayer::FindState(AnimatorKey key) const {
  for (int i = 0; i < static_cast<int>(states.size()); i++) {
    if (State(i).key == key) return i;
  }
  return -1;
}

}  // namespace engine
