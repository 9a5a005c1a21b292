#pragma once

#include "menu/data/MenuPartType.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// One tab of the menu. It frames its corner of the menu scene with a virtual camera, and a subclass shows
/// its window between `Enter` and `Exit`, which only `MainMenuManager` calls. Overrides call these first.
class MenuPartController : public Component {
 public:
  /// Once, before any part is entered.
  virtual void Initialize() = 0;
  virtual void Enter();
  virtual void Exit();

  game::MenuPartType MenuPartType() const { return menuPartType; }
  bool IsNeedShowRankView() const { return isNeedShowRankView; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  /// Switches that camera's object on in place of the part's last one. Null leaves the part without any.
  void ChangeCamera(Ref<VirtualCamera> camera);

  bool isNeedShowRankView = true;
  game::MenuPartType menuPartType = game::MenuPartType::None;
  Ref<VirtualCamera> mainVirtualCamera;

  bool isEntered = false;

 private:
  Ref<VirtualCamera> currentSelectedCamera;

  STEELHOLD_FIELDS(MenuPartController, Component, isNeedShowRankView, menuPartType, mainVirtualCamera)
};

}  // namespace game
