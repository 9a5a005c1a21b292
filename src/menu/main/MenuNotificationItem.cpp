/*
 * Plays a badge's show and hide animations and can destroy its object after hiding.
 */
#include "menu/main/MenuNotificationItem.h"

#include "foundation/animation/BaseAnimation.h"

namespace game {

STEELHOLD_REGISTER(MenuNotificationItem)

void MenuNotificationItem::Validate(Validator& validator) const {
  validator.Require(showAnimation, "it needs its showAnimation");
}

void MenuNotificationItem::Show() { showAnimation->Show(); }

void MenuNotificationItem::Hide(bool shouldDestroy) {
  // Destruction is left to the animation's callback, since destroying the object here would cut
  // the hiding short.
  showAnimation->Hide(false, {this, [this, shouldDestroy] {
                                if (shouldDestroy) Object().Destroy();
                              }});
}

}  // namespace game
