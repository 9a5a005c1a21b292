#pragma once

namespace engine {

/// Runs `end(state)` when the application object goes, latest registration first.
void AtApplicationEnd(void (*end)(void*), void* state);
/// Called by the application as it goes.
void EndGlobals();

/// Class-wide state that is made on first use and ends with the application object, so that one process
/// can quit the game and start it again. Declare it `static inline` or in a file's own namespace.
template <class T>
class Global {
 public:
  constexpr Global() = default;
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  T& operator*() {
    if (!value) [[unlikely]]
      Make();
    return *value;
  }
  T* operator->() { return &**this; }
  bool Exists() const { return value != nullptr; }

 private:
  // A bare pointer keeps this type trivially destructible, so nothing depends on the order of exit.
  void Make() {
    value = new T();
    AtApplicationEnd(&End, this);
  }
  static void End(void* state) {
    auto& self = *static_cast<Global*>(state);
    delete self.value;
    self.value = nullptr;
  }

  T* value = nullptr;
};

}  // namespace engine
