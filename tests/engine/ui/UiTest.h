/*
 * Gives interface tests a canvas built from text, lookups by name, and a finger that taps and
 * drags. Show must come first, since Named, Part and CentreOf search below the canvas it stored
 * last. Spans then compares the result in screen pixels.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {

/// A screen of 1080x1920, so that a pixel is a canvas unit, and a finger.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    options.screenWidth = 1080;
    options.screenHeight = 1920;
  }

  /// A screen canvas with these children, laid out.
  void Show(const std::string& children) {
    // An earlier canvas is replaced here but stays in the scene, so loops over cases switch it off
    // or destroy it themselves.
    canvas = Spawn("{canvas: screen, children: {" + children + "}}");
    RunFrames();
  }

  SceneObject& Named(std::string_view name) const { return *Ref(canvas->FindDescendant(name)); }
  template <class T = RectTransform>
  T& Part(std::string_view name) const {
    return *Ref(Named(name).GetComponent<T>());
  }
  Vec2 CentreOf(std::string_view name) const { return Part(name).ScreenRect().Centre(); }

  void Tap(Vec2 point) {
    Input::PressPointer(0, point);
    Input::ReleasePointer(0, point);
    RunFrames(2);
  }

  void Drag(Vec2 from, Vec2 by, int frames = 10) {
    Input::PressPointer(0, from);
    RunFrames();
    for (int i = 1; i <= frames; i++) {
      // Each step is measured from the start, so rounding does not add up and the last one lands
      // on the release point.
      Input::MovePointer(0, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
      RunFrames();
    }
    Input::ReleasePointer(0, from + by);
    RunFrames();
  }

  Ref<SceneObject> canvas;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
  const Rect rect = arg.ScreenRect();
  *result_listener << rect.min.x << " " << rect.min.y << " " << rect.max.x << " " << rect.max.y;
  return Distance(rect.min, Vec2(left, bottom)) < 0.1f && Distance(rect.max, Vec2(right, top)) < 0.1f;
}

}  // namespace engine
