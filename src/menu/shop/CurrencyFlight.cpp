/*
 * Starts a currency flight from the place the caller names and plays the purchase sound with it.
 */
#include "menu/shop/CurrencyFlight.h"

#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(CurrencyFlight)

void CurrencyFlight::Pay(CurrencyType currency, int amount, SceneObject& from, std::string_view place,
                         Callback<> onLanded) {
  // A copy, so that the start and the icon of this flight do not stay in the panel's settings.
  FlyControlPoints points = flyControlPoints;
  points.startPoint = from;
  points.item = CommonObjectsData::GetCurrencyData(currency).flyUiObjectPrefab;
  // An amount of 3 flies as 3 icons, and 500 as moneysCount of them.
  flyValueInUiController->AddCurrencyByFlight(currency, amount, std::min(amount, moneysCount),
                                              /*shouldDisableTouch=*/false, &points, {}, std::move(onLanded),
                                              place);
  SoundManager::Instance().Play("ui/purchase");
}

}  // namespace game
