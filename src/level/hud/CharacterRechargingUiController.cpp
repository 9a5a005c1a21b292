/*
 * Puts up a picture for each squad member that is killed and fills it over that member's respawn
 * time. The controller listens to the squad, spawns an element and keeps it in `existedElements`;
 * the element runs the fill, then has the controller forget it, hides and destroys itself. When
 * the whole squad has died, the elements still listed are hidden together.
 */
#include "level/hud/CharacterRechargingUiController.h"

#include "combat/squad/PlayerController.h"
#include "combat/units/BasePlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(CharacterRechargingElement)
STEELHOLD_REGISTER(CharacterRechargingUiController)

void CharacterRechargingElement::Validate(Validator& validator) const {
  validator.Require(fillingImage && iconImage && showHideAnimation, "it needs both images and its animation");
}

void CharacterRechargingElement::Show(CharacterType characterType, float timing,
                                      Callback<CharacterRechargingElement&> callback) {
  showHideAnimation->Show();
  // The callback comes first, so the element has left the controller's list before it hides and
  // `HideAll` can't hide it again.
  const auto finish = [this, callback] {
    callback(*this);
    Hide();
  };
  const CommonUnitCardData* card = CommonObjectsData::GetUnitCardData(characterType);
  if (!card) {
    finish();
    return;
  }
  iconImage->SetSprite(card->unitSprite);
  fillingImage->SetFillAmount(0);
  // Linear, so that the filled share is the share of time gone: 3 seconds into 12 it is a quarter.
  fillTween = FillTo(*fillingImage, 1, timing).SetEase(Ease::Linear).OnComplete(this, finish);
}

void CharacterRechargingElement::Hide() {
  // Stops a fill that `HideAll` cuts short; its end would otherwise call back and hide the element
  // once more.
  fillTween.Kill();
  showHideAnimation->Hide(false, {this, [this] { Object().Destroy(); }});
}

void CharacterRechargingUiController::Validate(Validator& validator) const {
  validator.Require(characterRechargingElement && elementsParent,
                    "it needs the pictures' template and parent");
}

void CharacterRechargingUiController::WhenCreated() {
  PlayerController* squad = PlayerController::Current();
  if (!squad) return;
  squad->OnPlayerKilled.Subscribe(this, &CharacterRechargingUiController::AddElement);
  squad->OnAllDied.Subscribe(this, &CharacterRechargingUiController::HideAll);
}

void CharacterRechargingUiController::AddElement(BasePlayer& player) {
  CharacterRechargingElement& element = Instantiate(*characterRechargingElement, *elementsParent);
  element.Object().SetAsFirstSibling();
  // Listed before `Show`, which calls back at once when the character has no card. In the other
  // order the erase would find nothing, and the list would keep an element that is being
  // destroyed.
  existedElements.emplace_back(element);
  element.Show(player.CharacterType(), player.RespawnTime(),
               {this, [this](CharacterRechargingElement& full) { std::erase(existedElements, Ref(full)); }});
}

void CharacterRechargingUiController::HideAll() {
  for (const auto& element : std::exchange(existedElements, {})) element->Hide();
}

}  // namespace game
