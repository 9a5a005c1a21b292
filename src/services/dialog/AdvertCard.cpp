/*
 * Runs a countdown on real time while the game's time scale is held at 0. Every frame renews the
 * hold, advances the clock and redraws; the frame that reaches the full length accepts, and the
 * card's destruction gives the game its speed back.
 */
#include "services/dialog/AdvertCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/publisher/Localisation.h"

namespace services {
namespace {

using engine::Time;

// Carries on from card to card, so the tips take turns: with 3 tips, the cards show tips 0, 1, 2
// and then 0 again.
engine::Global<std::size_t> cardsShown;

}  // namespace

STEELHOLD_REGISTER(AdvertCard)

void AdvertCard::WhenCreated() {
  ServiceDialog::WhenCreated();
  const auto& [key, sprite] = tips.Entries()[(*cardsShown)++ % tips.size()];
  tipLabel->SetText(Localisation::Text(key));
  tipImage->SetSprite(sprite);
  HoldGameStill();
  ShowCountdown();
}

void AdvertCard::AfterFrame() {
  HoldGameStill();
  // The clamp lands exactly on `seconds`, which the equality test below relies on.
  elapsed = std::min(elapsed + Time::RealDelta(), seconds);
  ShowCountdown();
  if (elapsed == seconds) Accept();
}

void AdvertCard::WhenDestroyed() {
  ServiceDialog::WhenDestroyed();
  // A scale above 0 was set by someone else after the last hold, and is left as it is.
  if (Time::Scale() == 0) Time::SetScale(scaleToRestore);
}

void AdvertCard::HoldGameStill() {
  // The game may be easing its speed on real time: what it asked for last is what it gets back.
  if (Time::Scale() > 0) scaleToRestore = Time::Scale();
  Time::SetScale(0);
}

void AdvertCard::ShowCountdown() {
  // Rounded up, so with 0.2 seconds left it still says 1, and 0 comes only at the end.
  countdownLabel->SetText(Localisation::Text(countdownKey, {static_cast<int>(std::ceil(seconds - elapsed))}));
  countdownBar->SetFillAmount(elapsed / seconds);
}

void AdvertCard::Validate(engine::Validator& validator) const {
  ServiceDialog::Validate(validator);
  validator.Require(seconds > 0 && !tips.empty(), "an advert card needs a length and tips");
  validator.Require(tipLabel && tipImage && countdownLabel && countdownBar, "a link is missing");
  RequireText(validator, countdownKey);
  for (const auto& [key, sprite] : tips) RequireText(validator, key);
}

}  // namespace services
