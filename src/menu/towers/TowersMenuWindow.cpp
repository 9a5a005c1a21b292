/*
 * Draws the towers tab from the storages and reports presses as events, while the saved data is
 * changed elsewhere. Show creates the cards; ChangeSelectedCard has to follow before an upgrade or
 * a star press, since both use the selected card. UpdateWindowForCard redraws the details of a
 * tower from a freshly read record, and Upgrade repeats that after the storage has changed. The
 * prices and the upgrade button also depend on the parameters panel, which hides them while its
 * detailed view is open.
 */
#include "menu/towers/TowersMenuWindow.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/upgrades/DefenceUnitUpgrades.h"
#include "battlefield/upgrades/TowersInfoManager.h"
#include "combat/skills/BaseSkillSettings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "menu/towers/TowerButtons.h"
#include "menu/towers/TowerParametersPanel.h"
#include "menu/towers/TowerUiCard.h"
#include "menu/widgets/UiPriceText.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

// Needs a record for the tower, as the result is used at once.
int LevelOf(TowerUnitType tower) { return TowerCardsStorage::GetTowerCardInfo(tower, false)->levelNumber; }

/// The template of the tower's place, which knows its numbers. Null when the configuration has none.
const UpgradedTowerController* ConfiguredPlaceOf(TowerUnitType tower) {
  if (!TowersInfoManager::FindTowerUpgrades(tower)) return nullptr;
  return CommonObjectsData::GetUpgradedUnitData(tower)
      .upgradedTowerController->GetComponent<UpgradedTowerController>();
}

Ref<Sprite> SkillIconOf(TowerUnitType tower, int slotIndex) {
  // A key that leads to no skill ends in a null icon, which SetIcon shows as an empty slot.
  const BaseSkillSettings* skill =
      TowersSkills::GetAbilityByKey(TowerSkillsStorage::GetEquippedAbilityForTower(tower, slotIndex));
  return skill ? skill->CommonAbilityData().icon : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(TowersMenuWindow)

const UpgradedMultiplier* TowersMenuWindow::GetNextCardUpgradeInfo(TowerUnitType type,
                                                                   TowerCardSavedInfo& record) {
  // Filled even when null is returned, so that a caller can still show the level and the cards of
  // a tower at its last level.
  record = *TowerCardsStorage::GetTowerCardInfo(type, false);
  const TowerUpgrades* upgrades = TowersInfoManager::FindTowerUpgrades(type);
  // The level serves as the index of the next step: at level 3, entry 3 holds the price of level
  // 4. With five entries, level 5 is past the end and the result is null. The pointer refers into
  // the tower's upgrade table, so the caller does not own it.
  const auto next = static_cast<std::size_t>(record.levelNumber);
  return upgrades && next < upgrades->upgradeMultipliers.size() ? &upgrades->upgradeMultipliers[next]
                                                                : nullptr;
}

bool TowersMenuWindow::CanPay(const UpgradedMultiplier& step, const TowerCardSavedInfo& record) {
  // An exact match of cards is enough: 20 held for a step of 20 passes, 19 does not.
  return record.cardsCount >= step.cardsCount && CurrencyManager::HasCurrencyValue(step.price);
}

void TowersMenuWindow::Validate(Validator& validator) const {
  validator.Require(towerUiCardPrefab && scrollRect && towerCardsParentTransform,
                    "it needs its list of cards");
  validator.Require(towerNameText && selectedUnitLevelText && cpUpgradedParameter && towerParametersPanel,
                    "it needs the tower's name, level, combat power and parameters");
  validator.Require(cardsPriceText && currencyPriceText && cardImage && upgradeButton && maxLevelNotice,
                    "it needs both prices, the upgrade button and the notice of the last level");
  validator.Require(firstAbilityButton && secondAbilityButton, "it needs both skill slots");
  // ChangeSelectedCard puts each newly selected tower on the front button, so that one has to
  // stand for a single star.
  validator.Require(!starsButtons.empty() && starsButtons.front()->StarsCount() == 1,
                    "its first star button must be that of one star");
}

void TowersMenuWindow::WhenCreated() {
  towerParametersPanel->OnMoreStateChanged.Subscribe(this, [this](bool isOpen) {
    // A tower at its last level has no price to bring back when the detailed view closes.
    if (!isCurrentCardWithMaxLevel) SetPriceShown(!isOpen);
  });
  firstAbilityButton->OnClick.Subscribe(this, [this] { OnAbilityButtonClicked.Raise(0); });
  secondAbilityButton->OnClick.Subscribe(this, [this] { OnAbilityButtonClicked.Raise(1); });
  // The card is looked up at the moment of the press, so the event names the tower that is
  // selected then.
  upgradeButton->OnClick.Subscribe(this,
                                   [this] { OnUpgradeClicked.Raise(selectedTowerUiCard->TowerUnitType()); });
  for (const Ref<StarsButton>& button : starsButtons)
    button->OnClick.Subscribe(this, [this, button] { OnStarsPressed(*button); });
}

void TowersMenuWindow::Show(WindowInfoPtr info) {
  const auto towers = std::dynamic_pointer_cast<TowersMenuWindowInfo>(info);
  BaseWindow::Show(std::move(info));
  cpUpgradedParameter->InitializeTexts("", "CP <color=yellow>{0}");
  if (towers) {
    for (const TowerUnitType type : towers->units) AddCard(type);
  }
  After(DELAY_FOR_NORMALIZE_SCROLL, this, [this] { scrollRect->SetHorizontalPosition(0); });
}

void TowersMenuWindow::AddCard(TowerUnitType type) {
  const CommonUpgradedUnitData& look = CommonObjectsData::GetUpgradedUnitData(type);
  TowerUiCard& card = Instantiate(*towerUiCardPrefab, *towerCardsParentTransform);
  card.Object().SetName(NameOf(type) + "Card");
  card.Initialize(type, look.unitSprite, look.upgradeCard);
  UpdateCardInfo(card);
  int location = 0;
  // Initialize gave the card its unlocked look, so the lock comes after it. The check also
  // supplies the location number that the locked text shows.
  if (!TowersInfoManager::IsTowerUnitOpened(type, location)) card.Lock(location);
  card.OnClick.Subscribe(this, [this, type] { OnCardClicked.Raise(type); });
  towerUiCards.emplace_back(card);
}

void TowersMenuWindow::UpdateCardInfo(TowerUiCard& card) {
  TowerCardSavedInfo record;
  const UpgradedMultiplier* step = GetNextCardUpgradeInfo(card.TowerUnitType(), record);
  // Without a next step the card gets -1 for the needed cards, together with the flag for the last
  // level.
  card.UpdateCardInfo(record.levelNumber, record.cardsCount, step ? step->cardsCount : -1, !step);
}

void TowersMenuWindow::ChangeSelectedCard(TowerUnitType type) {
  if (selectedTowerUiCard) selectedTowerUiCard->UnSelect();
  const auto card = std::ranges::find(towerUiCards, type, &TowerUiCard::TowerUnitType);
  selectedTowerUiCard = card != towerUiCards.end() ? *card : nullptr;
  selectedTowerUiCard->Select();
  // The selected card must be set by now, because changing the star button redraws the parameters
  // of that card's tower.
  ChangeStarsButton(*starsButtons.front());
  UpdateWindowForCard(*selectedTowerUiCard, false);
}

void TowersMenuWindow::Upgrade() {
  // Unlike a new selection, this leaves the star button as it is.
  UpdateWindowForCard(*selectedTowerUiCard, true);
  UpdateCardInfo(*selectedTowerUiCard);
}

void TowersMenuWindow::UpdateWindowForCard(const TowerUiCard& card, bool isNeedAnimate) {
  const TowerUnitType type = card.TowerUnitType();
  const CommonUpgradedUnitData& look = CommonObjectsData::GetUpgradedUnitData(type);
  TowerCardSavedInfo record;
  const UpgradedMultiplier* step = GetNextCardUpgradeInfo(type, record);

  UpdateCombatPower(type, isNeedAnimate);
  towerNameText->SetText(look.UnitName());
  cardImage->SetSprite(look.upgradeCardWithOutline);
  UpdateAbilityButtonView(type);

  // Kept for the handler of the parameters panel, which runs later and has no record of its own.
  isCurrentCardWithMaxLevel = !step;
  maxLevelNotice->SetActive(!step);
  if (step) {
    selectedUnitLevelText->SetLevel(record.levelNumber);
    ShowPrice(*step, record);
  } else {
    selectedUnitLevelText->SetMaxLevel();
    SetPriceShown(false);
  }
  UpdateStarsParameters(isNeedAnimate);
}

void TowersMenuWindow::ShowPrice(const UpgradedMultiplier& step, const TowerCardSavedInfo& record) {
  cardsPriceText->SetCount(record.cardsCount, step.cardsCount);
  currencyPriceText->SetCount(step.price.currencyValue);
  // Settled before SetPriceShown, which reads the lock to decide whether the button may be
  // unlocked.
  upgradeButton->LockUnless(CanPay(step, record));
  SetPriceShown(true);
}

void TowersMenuWindow::SetPriceShown(bool isShown) {
  for (UiPriceText* price : {cardsPriceText.Get(), currencyPriceText.Get()}) {
    if (!isShown) {
      // Hiding is repeated freely, but a price that is already visible, as after an upgrade, is
      // not shown again.
      price->Hide();
    } else if (!price->IsShown()) {
      price->Show();
    }
  }
  if (!isShown) {
    upgradeButton->Hide();
    return;
  }
  // Not unlocked by the show itself, which ends later, when the price may have changed.
  upgradeButton->Show({}, false);
  // A button that ShowPrice locked because the price cannot be paid is left locked.
  if (!upgradeButton->IsLocked()) upgradeButton->Unlock();
}

void TowersMenuWindow::UpdateCombatPower(TowerUnitType type, bool isNeedAnimate) {
  const UpgradedTowerController* place = ConfiguredPlaceOf(type);
  // A tower without a configured place has a power of 0 at each level, and so no gain either.
  const auto powerAt = [place](int level) {
    return place ? static_cast<float>(place->DefenceUnitUpgrades().GetCombatPower(*place, level)) : 0;
  };
  const int level = LevelOf(type);
  // A power of 300 now and 340 at the next level gives 300 and a gain of 40.
  cpUpgradedParameter->InitializeParameters(powerAt(level), powerAt(level + 1) - powerAt(level),
                                            isNeedAnimate, TowersInfoManager::IsMaxUpgrades(type));
}

void TowersMenuWindow::UpdateAbilityButtonView(TowerUnitType type) {
  firstAbilityButton->SetIcon(SkillIconOf(type, 0));

  const TowerUpgrades* upgrades = TowersInfoManager::FindTowerUpgrades(type);
  // Without upgrades for the tower the needed level is 0, so the second slot is not held back.
  const int neededLevel = upgrades ? upgrades->levelNumberForSecondAbility : 0;
  // With a needed level of 5 the slot is locked at 4 and opens at 5. While it is locked its icon
  // is not touched.
  if (LevelOf(type) < neededLevel) {
    secondAbilityButton->SetLocked(neededLevel);
    secondAbilityButton->Lock();
  } else {
    secondAbilityButton->SetIcon(SkillIconOf(type, 1));
    secondAbilityButton->Unlock();
  }
  // A changed skill can change the combat power, and this method also runs by itself when the
  // skill window closes.
  UpdateCombatPower(type, false);
}

void TowersMenuWindow::OnStarsPressed(StarsButton& button) {
  if (&button == currentSelectedStarsButton.Get()) return;
  ChangeStarsButton(button);
  // Raised for presses only: ChangeSelectedCard goes straight to ChangeStarsButton, and listeners
  // hear nothing of it.
  OnStarButtonChanged.Raise(button.StarsCount());
}

void TowersMenuWindow::ChangeStarsButton(StarsButton& button) {
  if (currentSelectedStarsButton) currentSelectedStarsButton->UnSelect();
  currentSelectedStarsButton = button;
  // The first mask takes the button's first shape and each further mask the second. An empty list
  // is skipped.
  for (std::size_t i = 0; i < masksForSeparateLine.size(); i++)
    masksForSeparateLine[i]->SetShape(i == 0 ? button.Mask1RectTransform() : button.Mask2RectTransform());
  // Reads currentSelectedStarsButton, so the new button has to be stored before this call.
  UpdateStarsParameters(false);
  button.Select();
}

void TowersMenuWindow::UpdateStarsParameters(bool isNeedAnimate) {
  const TowerUnitType type = selectedTowerUiCard->TowerUnitType();
  // Level and stars are separate inputs: the panel shows the tower at its stored level with the
  // stars of the pressed button, even if the player only looks at them.
  towerParametersPanel->Setup(ConfiguredPlaceOf(type), currentSelectedStarsButton->StarsCount(),
                              LevelOf(type), isNeedAnimate);
}

}  // namespace game
