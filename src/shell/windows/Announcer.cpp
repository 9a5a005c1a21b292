/*
 * Picks one announcement at random, starts its show animations, gives its image a random sprite,
 * and sets one timer that starts the hide.
 */
#include "shell/windows/Announcer.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

const Operation SHOW("Show", &Announcer::Show);

}  // namespace

STEELHOLD_REGISTER(Announcer)

void Announcer::Show() {
  if (!announcers.empty()) Extensions::RandomValue(announcers).ShowAnnouncer();
}

void Announcer::AnnouncerInfo::ShowAnnouncer() const {
  // Show times are added up: animations of 0.2 and 0.3 seconds give a wait of 0.5.
  float wait = 0;
  for (const auto& animation : showHideAnimations) wait += animation->ShowTime();
  BaseAnimationExtensions::Show(showHideAnimations);
  image->SetSprite(Extensions::RandomValue(announcerSprites));
  // The timer holds its own copy of the list, so it does not depend on this record.
  After(wait, image, [animations = showHideAnimations] { BaseAnimationExtensions::Hide(animations); });
}

void Announcer::AnnouncerInfo::Validate(Validator& validator) const {
  validator.Require(image && !announcerSprites.empty(),
                    "an announcement needs an image and a picture for it");
}

}  // namespace game
