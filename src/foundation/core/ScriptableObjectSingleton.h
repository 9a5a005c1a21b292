#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The settings assets that the registry lists; none when there is no registry.
const std::vector<Ref<Asset>>& RegisteredSettings();

/// Base of a settings asset that exists once: the first `T` that `SingletonDefaultObjects` lists, or else
/// content/settings/<class name>.yaml. The content library owns it.
template <class T>
class ScriptableObjectSingleton : public Asset {
 public:
  /// Throws when there is no such asset.
  static T& Instance() {
    if (T* found = FindInstance()) return *found;
    throw ContentError("there is no settings asset " + SimpleTypeName(typeid(T)));
  }

  /// Null when there is no such asset.
  static T* FindInstance() {
    if (!*instance) *instance = Load();
    return instance->Get();
  }

 private:
  static T* Load() {
    if constexpr (!requires { T::IS_REGISTRY; }) {
      for (const Ref<Asset>& asset : RegisteredSettings()) {
        if (T* listed = asset.As<T>()) return listed;
      }
    }
    return Content::LoadAsset<T>(SimpleTypeName(typeid(T)));
  }

  static inline Global<Ref<T>> instance;
};

}  // namespace game
