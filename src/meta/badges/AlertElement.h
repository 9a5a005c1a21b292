#pragma once

#include "engine/ui/RectTransform.h"
#include "meta/badges/NotificationInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class MenuNotificationItem;

/// One badge. It is a child of what it marks and dies with that, pops up whenever it is switched on, and lets
/// touches through.
class AlertElement : public Widget {
 public:
  /// Once for each `SetBounds`.
  Event<> OnAlertBecomeVisible;

  void SetLook(const NotificationInfo& info);
  /// Puts it `offset` times its parent's size from the middle of that. In a resize it follows `anchor`.
  void Place(Vec2 anchor, Vec2 offset);
  /// Watches for the first frame in which it is shown within that rectangle, such as a list's viewport.
  void SetBounds(const RectTransform& bounds) { boundsTransform = bounds; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  Ref<Image> backgroundImage;
  Ref<Image> iconImage;
  Ref<Label> alertText;
  Ref<MenuNotificationItem> popUp;

  Ref<const RectTransform> boundsTransform;

  STEELHOLD_FIELDS(AlertElement, Widget, backgroundImage, iconImage, alertText, popUp)
};

}  // namespace game
