#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Gives a public method without arguments a name that content can call. Declare it in the class's .cpp:
///
///     const Operation THROW("Throw", &Thrower::Throw);
class Operation {
 public:
  template <class T>
  Operation(std::string_view name, void (T::*method)())
      : name(name),
        fits([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }),
        call([method](Component& component) { (dynamic_cast<T&>(component).*method)(); }) {
    Register();
  }

  /// Null when the component has no operation of that name.
  static const Operation* Find(std::string_view name, const Component& component);
  static bool Exists(std::string_view name);
  /// Calls it on every component of the object that has it, guarded. False when none has.
  static bool Send(SceneObject& object, std::string_view name);

 private:
  void Register() const;

  std::string_view name;
  bool (*fits)(const Component&);
  std::function<void(Component&)> call;
};

/// A handler bound in content: an operation on an object, written `Path.Operation`, or just
/// `Operation` on the holder's own object. `Activate` and `Deactivate` work on any object.
struct Action {
  /// Does nothing when the target is gone.
  void Invoke() const;

  static DataNode ExpandData(const DataNode& data);
  void Validate(Validator& validator) const;

  Ref<SceneObject> target;
  std::string operation;

  STEELHOLD_RECORD(Action, target, operation)
};

void InvokeAll(const std::vector<Action>& actions);

}  // namespace engine
