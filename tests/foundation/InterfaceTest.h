#pragma once

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"
#include "support/EngineTest.h"

namespace game {

/// A running application with a screen canvas and an event system.
class InterfaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = Spawn("{canvas: screen, components: {EventSystem: {}}}");
  }

  /// Puts an element on the canvas, and gives the first `T` in it.
  template <class T>
  T& Add(const std::string& yaml) {
    return *Ref<T>(Instantiate(Template(yaml), *canvas).GetComponentInChildren<T>(Search::All));
  }

  void Press(const Component& element) {
    Input::PressPointer(0, RectOf(element).ScreenRect().Centre());
    RunFrames();
  }
  void Release() {
    Input::ReleasePointer(0, Input::PointerPosition());
    RunFrames();
  }
  void Tap(const Component& element) {
    Press(element);
    Release();
  }

  /// A callback that counts its calls.
  static Callback<> Counting(int& calls) {
    return {Owner::Application(), [&calls] { calls++; }};
  }

  Ref<SceneObject> canvas;
};

}  // namespace game
