/*
 * Offers the starter pack, shows what is in it, and hands out the contents on request. One panel
 * class serves two hosts, the shop's list and a window of its own. `Initialize` fills the rows and
 * connects the buttons, `Buy` starts the purchase, and `OnClosed` tells the host whether the offer
 * ended in a purchase, so that the host can remove it. The panel grants nothing itself; that is
 * the separate job of `StarterPack::Grant`. Both read the same configuration record, so the rows
 * match what is handed out.
 */
#include "menu/shop/StarterPack.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/data/MenuConfig.h"
#include "menu/shop/ContainsPanel.h"
#include "services/purchases/Purchases.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/flow/ProgressManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr std::string_view PRODUCT_NAME = "starter_pack";
constexpr std::string_view CARDS_NAME_KEY = "containspanelitemcards_cards";
// Three rows for currencies and a last one for unit cards. `CurrenciesOf` takes its size from
// this, so a new currency needs a change here, in its list and in the panel's `rewardItems`.
constexpr std::size_t ROWS_COUNT = 4;

// `FillRows` and `Grant` share this list. Its order is the order of the rows: gold, money,
// tickets.
std::array<CurrencyValue, ROWS_COUNT - 1> CurrenciesOf(const StarterPackRewardInfo& pack) {
  return {{{CurrencyType::Gold, pack.goldCount},
           {CurrencyType::Money, pack.moneyCount},
           {CurrencyType::RewardTicket, pack.rewardTicketsCount}}};
}

std::string CountText(int count) { return CreateItemContentString({count, count}); }

}  // namespace

STEELHOLD_REGISTER(RewardItem)
STEELHOLD_REGISTER(StarterPackUiPanel)
STEELHOLD_REGISTER(StarterPackWindow)

const services::Product& StarterPack::Product() {
  return *Content::LoadAsset<services::Product>(PRODUCT_NAME);
}

bool StarterPack::IsOffered() {
  // A bought pack is never offered again, whatever the level. Otherwise the level itself counts:
  // with `levelForOpen` at 5, the offer starts at level 5, not 6.
  return !services::Purchases::IsBought(Product()) &&
         ProgressManager::CurrentLevelNumber() >= AbTestController::StarterPackRewardInfo().levelForOpen;
}

void StarterPack::Grant() {
  const StarterPackRewardInfo pack = AbTestController::StarterPackRewardInfo();
  for (const auto& [currency, amount] : CurrenciesOf(pack)) {
    CurrencyManager::AddCurrency(currency, amount, AddingType::PrefsAndUi, AnalyticPlacesKeys::STARTER_PACK);
  }
  // When the configured character has no card data, the currencies above are still granted and
  // only the cards are left out. `FillRows` hides the card row by the same test.
  if (CommonObjectsData::GetUnitCardData(pack.characterType)) {
    UnitCardsStorage::AddUpgradeCards(pack.characterType, pack.upgradeCardsCount,
                                      AnalyticPlacesKeys::STARTER_PACK);
  }
}

void RewardItem::Validate(Validator& validator) const {
  validator.Require(icon && nameText && countText, "it needs an icon and both labels");
}

void RewardItem::Initialize(Ref<Sprite> sprite, std::string name, std::string count) {
  icon->SetSprite(sprite);
  nameText->SetText(std::move(name));
  countText->SetText(std::move(count));
}

void StarterPackUiPanel::Validate(Validator& validator) const {
  // `FillRows` steps through the rows without checking for the end, so it relies on this count.
  validator.Require(rewardItems.size() == ROWS_COUNT, "it needs four rewardItems");
  validator.Require(buyButton && priceText, "it needs a buyButton and a priceText");
}

void StarterPackUiPanel::Initialize() {
  FillRows();
  priceText->SetText(services::Purchases::PriceText(StarterPack::Product()));
  buyButton->OnClick.Subscribe(this, &StarterPackUiPanel::Buy);
  // The close button is optional, and `Validate` does not ask for it. A panel without one raises
  // `OnClosed` only after a purchase.
  if (closeButton) closeButton->OnClick.Subscribe(this, [this] { OnClosed.Raise(false); });
}

void StarterPackUiPanel::FillRows() {
  const StarterPackRewardInfo pack = AbTestController::StarterPackRewardInfo();
  // The loop moves this on by one row per currency, so afterwards it points at the fourth row, the
  // one for the cards.
  auto row = rewardItems.begin();
  for (const auto& [currency, amount] : CurrenciesOf(pack)) {
    const CommonCollectableResourceData& look = CommonObjectsData::GetCurrencyData(currency);
    (*row++)->Initialize(look.mainIcon, look.ResourceName(), CountText(amount));
  }

  const CommonUnitCardData* unit = CommonObjectsData::GetUnitCardData(pack.characterType);
  (*row)->Object().SetActive(unit != nullptr);
  // The card row has just been switched off, and there is no sprite to fill it with.
  if (!unit) return;
  (*row)->Initialize(unit->infoUpgradeCardSprite, ZorbelController::GetLocalizedString(CARDS_NAME_KEY),
                     CountText(pack.upgradeCardsCount));
}

void StarterPackUiPanel::TryShow() { BaseAnimationExtensions::Show(showHideAnimation); }

void StarterPackUiPanel::Buy() {
  const auto closeIfBought = [this](const services::Product&, bool isBought) {
    // A purchase that does not go through raises nothing, so the offer stays open for another try.
    if (isBought) OnClosed.Raise(true);
  };
  services::Purchases::Buy(StarterPack::Product(), {this, closeIfBought});
}

void StarterPackWindow::Validate(Validator& validator) const {
  validator.Require(starterPackUiPanel, "it needs a starterPackUiPanel");
}

void StarterPackWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  starterPackUiPanel->Initialize();
  starterPackUiPanel->OnClosed.Subscribe(this, &StarterPackWindow::CloseOffer);
  // The bar is shown in the name of this window, and `CloseOffer` has to pass the same owner to
  // take it down.
  CurrencyItemsController::Instance().ShowValueBar(CurrencyType::RewardTicket, this,
                                                   CurrencyBarOrderType::Last);
}

// Runs both for a purchase and for the close button. The flag is passed on, so listeners of the
// window can tell the two apart.
void StarterPackWindow::CloseOffer(bool isBought) {
  Hide();
  CurrencyItemsController::Instance().HideValueBar(CurrencyType::RewardTicket, this, /*isNeedDestroy=*/true);
  OnClosed.Raise(isBought);
}

}  // namespace game
