#pragma once

#include "foundation/core/ScriptableObjectSingleton.h"

namespace game {

/// The registry, content/settings/SingletonDefaultObjects.yaml: the template that a manager is made from
/// when no scene holds one, and the settings assets that are not named after their class.
class SingletonDefaultObjects : public ScriptableObjectSingleton<SingletonDefaultObjects> {
 public:
  static constexpr bool IS_REGISTRY = true;

  struct DefaultObjectInfo {
    void Validate(Validator& validator) const;

    /// A template with the manager on its root.
    Ref<SceneObject> monoScript;
    /// Whether the copy survives scene loads.
    bool isNeedAddOnDontDestroy = false;

    STEELHOLD_RECORD(DefaultObjectInfo, monoScript, isNeedAddOnDontDestroy)
  };

  /// The `T` of the first template that has one; null when none has, or there is no registry.
  template <class T>
  static T* GetObject(bool& isNeedAddOnDontDestroy) {
    isNeedAddOnDontDestroy = false;
    const SingletonDefaultObjects* registry = FindInstance();
    if (!registry) return nullptr;
    for (const DefaultObjectInfo& entry : registry->objects) {
      if (T* found = entry.monoScript->GetComponent<T>()) {
        isNeedAddOnDontDestroy = entry.isNeedAddOnDontDestroy;
        return found;
      }
    }
    return nullptr;
  }

 private:
  friend const std::vector<Ref<Asset>>& RegisteredSettings();

  std::vector<DefaultObjectInfo> objects;
  std::vector<Ref<Asset>> scriptableObjects;

  STEELHOLD_FIELDS(SingletonDefaultObjects, Asset, objects, scriptableObjects)
};

}  // namespace game
