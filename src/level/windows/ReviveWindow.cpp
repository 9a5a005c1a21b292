/*
 * Offers one way to go on, by advert or for Gold, and one way to give up. WhenStarted sets up the
 * offer from the configuration and shows the close button after a delay. Each of the three buttons
 * leads to Choose, which raises OnRevive or OnReviveRejected and then hides the window. Earning
 * the reward or taking the Gold comes before Choose, so a listener to OnRevive can count on it.
 */
#include "level/windows/ReviveWindow.h"

#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/config/AbTestController.h"
#include "shell/config/ConfigRecords.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(ReviveWindow)

void ReviveWindow::Validate(Validator& validator) const {
  validator.Require(reviveAdButton && reviveForGoldButton && closeButton, "it needs its three buttons");
  validator.Require(reviveForGoldText && wavesCompletedText && touchBlocker,
                    "it needs both texts and the touchBlocker");
}

void ReviveWindow::WhenStarted() {
  OfferRevive();
  closeButton->OnClick.Subscribe(this, &ReviveWindow::CloseButton_OnClick);
  touchBlocker->SetActive(false);
  RewardTicketUser::Instance().TryTrackRewardOffer(*this);
  After(delayToShowNoThanks, this, [this] { closeButton->Show(); }).OnRealTime();
  ShowWavesHeld();
}

void ReviveWindow::OfferRevive() {
  const ReviveForGoldSettings settings = AbTestController::ReviveForGoldSettings();
  reviveAdButton->Object().SetActive(!settings.isReviveForGold);
  reviveAdButton->OnClick.Subscribe(this, &ReviveWindow::ReviveAdButton_OnClick);

  revivePrice = settings.revivePrice;
  reviveForGoldButton->Object().SetActive(settings.isReviveForGold);
  reviveForGoldText->SetText(FillPattern(REVIVE_FOR_KEY, {revivePrice}));
  // Without enough Gold the button is locked and gets no handler, so ReviveForGoldButton_OnClick
  // runs only if the price was covered when the window started.
  if (CurrencyManager::HasCurrencyValue({CurrencyType::Gold, revivePrice})) {
    reviveForGoldButton->OnClick.Subscribe(this, &ReviveWindow::ReviveForGoldButton_OnClick);
  } else {
    reviveForGoldButton->Lock();
  }
}

void ReviveWindow::ShowWavesHeld() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  if (!level) return;
  const WaveController& waves = level->WaveController();
  // The wave before the next one, but at least 1: a next index of 5 shows 4, and 0, 1 or 2 shows
  // 1.
  const int currentWaveIndex = std::max(waves.NextWaveIndex() - 1, 1);
  wavesCompletedText->SetText(
      ZorbelController::GetLocalizedString(WAVES_COMPLETED_KEY, {currentWaveIndex, waves.WavesCount()}));
}

void ReviveWindow::ReviveAdButton_OnClick() {
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, [this] { Choose(OnRevive); }});
}

void ReviveWindow::ReviveForGoldButton_OnClick() {
  CurrencyManager::RemoveCurrency(CurrencyType::Gold, revivePrice, AddingType::PrefsAndUi);
  Choose(OnRevive);
}

void ReviveWindow::Choose(const Event<>& choice) {
  // Goes up before the event is raised, so that another tap cannot make a second choice while the
  // window hides.
  touchBlocker->SetActive(true);
  choice.Raise();
  // A listener may have hidden it already, and be waiting for the end of that.
  if (!IsClosing()) Hide();
}

}  // namespace game
