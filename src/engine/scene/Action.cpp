/*
 * Turns an operation name held in content into a method call on a component. Each Operation enters
 * itself in a table keyed by name as it is constructed, and Find picks the entry whose class test
 * accepts a given component, so several classes can share one name. Action::Invoke passes its name
 * to the target's components through Send, while Validate uses the same Find to check beforehand
 * that something there would answer.
 */
#include "engine/scene/Action.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Filled before `main`, and constant from then on.
std::multimap<std::string_view, const Operation*>& Operations() {
  // Local to the function so that it exists as soon as the first Operation registers, whatever
  // order the .cpp files are initialised in.
  static std::multimap<std::string_view, const Operation*> operations;
  return operations;
}

bool IsSwitch(std::string_view operation) { return operation == "Activate" || operation == "Deactivate"; }

}  // namespace

void Operation::Register() const { Operations().emplace(name, this); }

const Operation* Operation::Find(std::string_view name, const Component& component) {
  for (auto [entry, end] = Operations().equal_range(name); entry != end; ++entry) {
    // The class test is a dynamic_cast, so an operation of a base class fits derived ones too.
    // When several entries fit, the first registered wins.
    if (entry->second->fits(component)) return entry->second;
  }
  return nullptr;
}

bool Operation::Exists(std::string_view name) { return Operations().contains(name); }

bool Operation::Send(SceneObject& object, std::string_view name) {
  bool wasHeard = false;
  // By index: an operation may add a component.
  for (std::size_t i = 0, count = object.Components().size(); i < count; i++) {
    // The count was read before the loop, so a component that an operation adds is not called in
    // this pass.
    Component& component = *object.Components()[i];
    if (const Operation* operation = Find(name, component)) {
      Guarded(component.Identity(), [&] { operation->call(component); });
      wasHeard = true;
    }
  }
  return wasHeard;
}

void Action::Invoke() const {
  if (!target) return;
  // Components come first: one that registers "Activate" itself replaces the built-in switch for
  // its object.
  if (!Operation::Send(*target, operation) && IsSwitch(operation)) target->SetActive(operation == "Activate");
}

DataNode Action::ExpandData(const DataNode& data) {
  if (!data.IsScalar()) return data;
  const std::string& text = data.Text();
  const std::size_t dot = text.rfind('.');
  const std::string path = dot == std::string::npos || dot == 0 ? "." : text.substr(0, dot);
  // "Hall/Door.Open" gives the target "Hall/Door" and the operation "Open". Plain "Open" has no
  // dot, and npos + 1 wraps to 0, so the whole text is the operation and the target is ".".
  return data.MakeMap({{"target", data.MakeText(path)}, {"operation", data.MakeText(text.substr(dot + 1))}});
}

void Action::Validate(Validator& validator) const {
  validator.Require(target, "an action needs a target");
  if (!target || IsSwitch(operation)) return;
  const auto& components = target->Components();
  validator.Require(
      std::any_of(components.begin(), components.end(),
                  [this](const auto& component) { return Operation::Find(operation, *component); }),
      fmt::format("nothing on {} has the operation '{}'", target->Path(), operation));
}

void InvokeAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) action.Invoke();
}

}  // namespace engine
