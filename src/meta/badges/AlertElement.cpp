/*
 * Dresses a badge from its settings, places it relative to its parent, starts the pop-up each time
 * the badge is enabled, and reports once when it comes within the given bounds.
 */
#include "meta/badges/AlertElement.h"

#include "engine/ui/Ui.h"
#include "menu/main/MenuNotificationItem.h"

namespace game {

STEELHOLD_REGISTER(AlertElement)

void AlertElement::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(backgroundImage && iconImage && alertText && popUp,
                    "it needs a background, an icon, a text and a popUp");
}

void AlertElement::SetLook(const NotificationInfo& info) {
  backgroundImage->SetSprite(info.alertBackgroundSprite);
  backgroundImage->SetNativeSize();
  iconImage->SetSprite(info.alertIconSprite);
  iconImage->SetEnabled(static_cast<bool>(info.alertIconSprite));
  alertText->SetText(info.alertText);
  alertText->SetEnabled(!info.alertText.empty());
}

void AlertElement::Place(Vec2 anchor, Vec2 offset) {
  Rectangle().SetAnchors(anchor, anchor);
  // An anchored position counts from the anchor, so the anchor's share is taken off: an offset of
  // 0.5 gives half the parent's size with an anchor of 0.5, and zero with an anchor of 1.
  Rectangle().SetAnchoredPosition(Rectangle().ParentRect()->Size() * (0.5f + offset - anchor));
}

void AlertElement::WhenEnabled() {
  // The next frame, by which what is below has been created and has hidden itself.
  After(0, popUp.Get(), &MenuNotificationItem::Show).OnRealTime();
}

void AlertElement::EachFrame() {
  if (!boundsTransform || !boundsTransform->ContainsScreenPoint(Rectangle().LocalToScreen({}))) return;
  // Cleared before the raise, so that a handler can set new bounds.
  boundsTransform = nullptr;
  OnAlertBecomeVisible.Raise();
}

}  // namespace game
