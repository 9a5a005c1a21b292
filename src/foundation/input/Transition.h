#pragma once

#include "foundation/animation/BaseAnimation.h"

namespace game {

/// A full-screen cover behind which the screen's content is swapped. It can hold the input lock from the
/// start of its show to the end of its hide. Without animations it never reports that it is shown.
class Transition : public Component {
 public:
  void Show(Callback<> callback = {});
  void Hide(Callback<> callback = {});
  /// Shows, calls back, and hides again.
  void Play(Callback<> shownCallback = {});

 protected:
  void WhenDestroyed() override;

 private:
  std::vector<Ref<BaseAnimation>> animations;
  bool isNeedDisableTouches = false;

  STEELHOLD_FIELDS(Transition, Component, animations, isNeedDisableTouches)
};

}  // namespace game
