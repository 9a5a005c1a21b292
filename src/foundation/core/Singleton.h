#pragma once

#include "foundation/core/SingletonDefaultObjects.h"

namespace game {

/// Base of a manager that is reached through its class. The first copy to be enabled is the instance until
/// its object is destroyed; a later copy runs on unnoticed. A manager that overrides `WhenEnabled` calls
/// this one too.
///
///     class WindowManager : public Singleton<WindowManager> {
///       ...
///       STEELHOLD_FIELDS(WindowManager, Singleton, windows)
template <class T>
class Singleton : public Component {
 public:
  /// Never absent: with none in the loaded scenes, one is made from the registry's template, or bare.
  static T& Instance() {
    if (!*instance) [[unlikely]]
      TryCreateInstance();
    return **instance;
  }

  /// Never creates one. Ask before touching a manager while things are being destroyed.
  static bool IsInstanceExist() { return static_cast<bool>(*instance); }
  /// Null where there is none, such as the squad in the menu. It never creates one either.
  static T* Current() { return instance->Get(); }

 protected:
  void WhenEnabled() override {
    if (!*instance) *instance = static_cast<T*>(this);
  }

 private:
  static void TryCreateInstance() {
    T* found = FindFirst<T>();
    if (!found) found = CreateFromRegistry();
    if (!found)
      found = &SceneObject::Create(FullTypeName(typeid(T)) + "(create automatics)").AddComponent<T>();
    *instance = found;
  }

  static T* CreateFromRegistry() {
    bool isKept = false;
    const T* source = SingletonDefaultObjects::GetObject<T>(isKept);
    if (!source) return nullptr;
    T& copy = Instantiate(*source);
    copy.Object().SetName(source->Object().Name() + "(Create from default list)");
    if (isKept) copy.Object().KeepAcrossScenes();
    return &copy;
  }

  static inline Global<Ref<T>> instance;
};

}  // namespace game
