#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseAnimation;

STEELHOLD_ENUM(NotificationType, None, Ads, Present);

/// A badge that tells of an advert or a present waiting behind the button it sits on.
class MenuNotificationItem : public Component {
 public:
  game::NotificationType NotificationType() const { return notificationType; }

  void Show();
  void Hide(bool shouldDestroy);

 protected:
  void Validate(Validator& validator) const override;

 private:
  game::NotificationType notificationType = game::NotificationType::None;
  Ref<BaseAnimation> showAnimation;

  STEELHOLD_FIELDS(MenuNotificationItem, Component, notificationType, showAnimation)
};

}  // namespace game
