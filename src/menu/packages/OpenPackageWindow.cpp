/*
 * Runs the reward ceremony as a state machine in which a tap means whatever
 * `openPackageWindowState` says. `Show` creates the items hidden, and the info's `onShowed` event
 * arms the first tap. The burst leads to reveals one at a time, and `ShowAllRewards` then lays the
 * same items out together. Delayed steps of that result sit in `pendingItems` and
 * `pendingButtons`, which must be killed before anything is put in its final state early. A boost
 * is handed to `OnBoostGained` before the roulette spins, so the animation after it decides
 * nothing.
 */
#include "menu/packages/OpenPackageWindow.h"

#include "combat/input/TapController.h"
#include "engine/particles/UiParticles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "foundation/haptics/HapticsManager.h"
#include "foundation/input/TouchManager.h"
#include "menu/packages/BoostRoulette.h"
#include "menu/packages/PackageRewardUiItem.h"
#include "menu/packages/PackageStage.h"
#include "menu/widgets/BuyPackageButton.h"
#include "shell/config/AbTestController.h"
#include "shell/config/ConfigRecords.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

using State = OpenPackageWindowState;

constexpr float PUFF_LIFETIME = 2;  // seconds

bool IsUnit(const Ref<PackageRewardUiItem>& item) {
  return item->Reward().kind == PackageRewardType::Character;
}

/// Worth a pause, so that a player who taps through does not miss it.
bool IsPrize(const PackageReward& reward) {
  return reward.kind == PackageRewardType::Character || reward.kind == PackageRewardType::TowerSkill;
}

}  // namespace

STEELHOLD_REGISTER(OpenPackageWindow)

void RewardNamePanel::Show(std::string name, const RewardNameSettings& settings) const {
  // The previous name goes at once, even when the new reward shows none.
  showHideAnimation->Stop();
  showHideAnimation->Hide(/*isImmediately=*/true);
  if (!settings.needShowRewardName) return;
  backgroundRect->SetSize(settings.rectDelta);
  text->SetText(std::move(name));
  text->SetFontSize(settings.maxTextSize);
  showHideAnimation->Show();
}

void OpenPackageWindow::Validate(Validator& validator) const {
  validator.Require(claimButton && universalCloseButton && skipButton && boostButton && boostRoulette,
                    "it needs its four buttons and a boostRoulette");
  // `ResultLayout` falls back on the last layout for a count that no other layout fits, so it
  // cannot be tied to a number of places.
  validator.Require(!showRewardsLayouts.empty() && showRewardsLayouts.back().places.empty() &&
                        showRewardsLayouts.back().parent,
                    "the last layout must be a grid");
}

void OpenPackageWindow::WhenCreated() {
  claimButton->OnClick.Subscribe(this, &OpenPackageWindow::CloseByPlayer);
  universalCloseButton->OnClick.Subscribe(this, &OpenPackageWindow::CloseByPlayer);
  skipButton->OnClick.Subscribe(this, &OpenPackageWindow::ShowAllRewards);
  boostButton->OnClick.Subscribe(this, &OpenPackageWindow::AskForBoost);
  TapController::OnDown.Subscribe(this, &OpenPackageWindow::OnTap);
}

void OpenPackageWindow::Show(WindowInfoPtr screenInfo) {
  // The info is read, and `onShowed` subscribed to, before the pointer is moved into the base
  // call. Until that event the state is `None` and taps do nothing.
  if (auto* info = dynamic_cast<OpenPackageWindowInfo*>(screenInfo.get())) {
    openPackageView = info->openPackageView;
    packageImage->SetSprite(info->packagePicture);
    openCardGlow->Show();
    CreateItems(*info);
    info->onShowed.Subscribe(this, [this] {
      openPackageWindowState = State::TapToStart;
      tapToOpenTutorial->Show();
    });
  }
  universalCloseButton->Object().SetActive(false);
  BaseWindow::Show(std::move(screenInfo));
}

void OpenPackageWindow::CreateItems(const OpenPackageWindowInfo& info) {
  for (const PackageReward& reward : info.rewards) {
    PackageRewardUiItem& item =
        Instantiate(*rewardUiItemsPrefabs.At(reward.kind), *rewardItemShowStartTransform);
    item.Object().SetActive(false);
    item.Initialize(reward);
    packageRewardUiItems.emplace_back(item);
    // Both lists refer to the same item, so a boost later animates the one that lies in the
    // layout.
    if (std::ranges::count(info.availableRewardTypesForBoost, reward.kind) > 0) {
      packageRewardItemsForBoost.emplace_back(item);
    }
  }
  const PackageBoostSettings boost = AbTestController::PackageBoostSettings();
  isBoostAvailable = boost.isBoostAvailable && !packageRewardItemsForBoost.empty();
  boostMultiplayer = boost.boostMultiplayer;
}

void OpenPackageWindow::OnTap() {
  switch (openPackageWindowState) {
    case State::TapToStart:
      return BurstPackage();
    case State::WaitingForPackageOpening:
      openPackageView->ForceCompleteOpenAnimation();
      return movePackDownTween.Complete();
    case State::Opening:
      return TryShowRewardItem();
    case State::ShowResult:
      return FinishResult();
    case State::None:
      return;
  }
}

// ---- One reward at a time

void OpenPackageWindow::BurstPackage() {
  // Set before the animations start, so that the next tap hurries the opening and does not burst
  // the package again.
  openPackageWindowState = State::WaitingForPackageOpening;
  openPackageView->PlayOpenAnimation();
  if (packGlowParticle) packGlowParticle->Play();
  SoundManager::Instance().Play("rewards/chest");
  HapticsManager::Haptic(HapticKind::MediumImpact);
  tapToOpenTutorial->Hide();
  // The end of this tween is the one way into `Opening`.
  movePackDownTween =
      moveDownPackAnimationInfo.Move(packageImage->Object(), packOpenTargetTransform->Position())
          .OnComplete(this, &OpenPackageWindow::StartRevealing);
}

void OpenPackageWindow::StartRevealing() {
  openPackageWindowState = State::Opening;
  tapToContinueTutorial->Show();
  skipButton->Show();
  TryShowRewardItem();
}

void OpenPackageWindow::TryShowRewardItem() {
  // A tap during a reveal only finishes it, and the next tap moves on. With two rewards, the index
  // is 0 for the first reveal and 1 for the second. At 2 it equals the size, and the next tap
  // shows them all. An empty list goes there directly.
  if (isShowingItem) return FinishReveal();
  if (currentRewardIndex == packageRewardUiItems.size()) return ShowAllRewards();
  if (currentRewardIndex > 0) packageRewardUiItems[currentRewardIndex - 1]->Object().SetActive(false);
  Reveal(*packageRewardUiItems[currentRewardIndex]);
}

void OpenPackageWindow::Reveal(PackageRewardUiItem& item) {
  isShowingItem = true;
  item.Object().SetActive(true);
  rewardNamePanel.Show(item.GetRewardName(), item.NameSettings());
  SoundManager::Instance().Play(IsPrize(item.Reward()) ? "rewards/upgrade" : "rewards/card");
  if (IsPrize(item.Reward())) {
    // The pause has a fixed length in real time and does not depend on how long the item's own
    // animation runs.
    TouchManager::DisableInput(this);
    After(DELAY_FOR_DISABLE_TOUCH_ON_CHARACTER_OPENING, this, [this] {
      TouchManager::EnableInput(this);
    }).OnRealTime();
  }

  // The index moves on only when the animation ends. Until then it names the item on show, which
  // `FinishReveal` relies on.
  item.ShowLongAnimation(showItemTargetScale, {this, [this] {
                                                 isShowingItem = false;
                                                 currentRewardIndex++;
                                               }});
  moveRewardItemUpTween =
      moveUpRewardItemAnimationInfo.Move(item.Object(), rewardItemShowEndTransform->Position())
          .OnComplete(this, [this] { PlayPuff(*rewardItemShowEndTransform); });
}

void OpenPackageWindow::FinishReveal() {
  moveRewardItemUpTween.Complete();
  // Once the reveal has ended, the index already names the next item or equals the size, so using
  // it below would complete the wrong item or run past the end.
  if (!isShowingItem) return;
  rewardNamePanel.showHideAnimation->Complete();
  packageRewardUiItems[currentRewardIndex]->CompleteShowTween();
}

void OpenPackageWindow::PlayPuff(const SceneObject& place) {
  if (!showRewardParticlePrefab) return;
  UiParticles& puff = Instantiate(*showRewardParticlePrefab, Object());
  puff.Object().SetPosition(place.Position());
  puff.Object().Destroy(PUFF_LIFETIME);
}

// ---- All of them together

void OpenPackageWindow::ShowAllRewards() {
  // The skip button can come in the middle of a reveal, so the current item is settled before all
  // of them are laid out anew.
  FinishReveal();
  openPackageWindowState = State::ShowResult;
  skipButton->Hide();
  tapToContinueTutorial->Hide();
  rewardNamePanel.showHideAnimation->Hide();
  hidePackAnimationInfo.Move(packageImage->Object(), hidePackageTransform->Position())
      .OnComplete(this, [this] { packageImage->Object().SetActive(false); });
  openCardGlow->Hide();
  openAllCardsGlow->Show();
  showYouGotAnimation->Object().SetPosition(ResultLayout().youGotPosition->Position());
  showYouGotAnimation->Show();
  SoundManager::Instance().Play("ui/purchase");

  LayOutRewards();
  ScheduleButtons();
}

const ShowRewardsLayout& OpenPackageWindow::ResultLayout() const {
  for (const ShowRewardsLayout& layout : showRewardsLayouts) {
    // An exact count wins. With layouts for 1, 2 and 3 places and then the grid, two rewards take
    // the second layout and five take the grid.
    if (layout.places.size() == packageRewardUiItems.size()) return layout;
  }
  return showRewardsLayouts.back();
}

void OpenPackageWindow::LayOutRewards() {
  const ShowRewardsLayout& layout = ResultLayout();
  Items unitsFirst = packageRewardUiItems;
  // Stable, so both groups keep their own order: money, unit A, skill, unit B become unit A, unit
  // B, money, skill. It sorts a copy, and the order of the reveals stays as it was.
  std::stable_partition(unitsFirst.begin(), unitsFirst.end(), IsUnit);

  pendingItems = Sequence(this).OnRealTime();
  for (std::size_t i = 0; i < unitsFirst.size(); i++) {
    PackageRewardUiItem& item = *unitsFirst[i];
    item.Object().SetParent(layout.places.empty() ? &layout.parent->Object() : layout.places[i].Get());
    RectOf(item).SetAnchoredPosition({0, 0});
    item.Object().SetActive(true);
    // At scale 0 the item is active but not visible until its turn in the sequence.
    item.ShowAtOnce(0);
    item.PrepareForUGotState();
    // Times count from the start of the sequence: at the default 0.12 the first three items come
    // at 0, 0.12 and 0.24 seconds.
    pendingItems.InsertCallback(
        layout.delayBetweenShowItem * static_cast<float>(i),
        {item, [&item, scale = layout.rewardItemEndScale] { item.ShowFastAnimation(scale); }});
  }
  // Comes last, so that the grid is measured with its items inside.
  if (layout.places.empty()) FitGrid(*layout.parent);
}

void OpenPackageWindow::FitGrid(GridLayout& grid) {
  // Keeps the grid roughly square: ten rewards need 4 columns, as the root is about 3.16. A grid
  // set up with more columns keeps them.
  grid.columns = std::max(grid.columns, CeilToInt(std::sqrt(packageRewardUiItems.size())));
  const Vec2 needed(grid.PreferredLength(0), grid.PreferredLength(1));
  // The floor of 1 avoids a division by zero. A parent of 600 by 400 and a need of 800 by 400 give
  // shares of 0.75 and 1, so the grid is scaled to 0.75. The cap of 1 below keeps a small grid
  // from being enlarged.
  const Vec2 share = grid.Rectangle().ParentRect()->Size() / glm::max(needed, Vec2(1));
  grid.Rectangle().SetSize(needed);
  grid.Object().SetLocalScale(Vec3(std::min({share.x, share.y, 1.f})));
}

void OpenPackageWindow::ScheduleButtons() {
  const ShowRewardsLayout& layout = ResultLayout();
  pendingButtons = Sequence(this).OnRealTime();
  if (isBoostAvailable) {
    pendingButtons.InsertCallback(layout.delayToShowBoostButton, {this, &OpenPackageWindow::ShowBoostButton});
  }
  // The claim button is not scheduled in the first case. It comes when a tap runs `FinishResult`,
  // or after the boost has been celebrated.
  if (isBoostAvailable && !SaveManager::WasBoostClaimed()) {
    // The free boost stands alone at first, and a stray tap does not throw it away.
    universalCloseButton->Lock();
  } else {
    pendingButtons.InsertCallback(layout.delayToShowClaimButton, {this, [this] { claimButton->Show(); }});
  }
}

void OpenPackageWindow::FinishResult() {
  // From here on `OnTap` ignores taps, and only the buttons respond.
  openPackageWindowState = State::None;
  // What the sequences had still to do is done at once below. Left alive, they would play an
  // item's entrance again after it had reached its full size.
  pendingItems.Kill();
  pendingButtons.Kill();
  for (const auto& item : packageRewardUiItems) item->ShowAtOnce(ResultLayout().rewardItemEndScale);
  universalCloseButton->Object().SetActive(true);
  // `StartBoost` raises this flag before it calls here, which keeps the claim button away while
  // the roulette runs.
  if (!isShowingBoostAnimations) claimButton->Show();
  if (isBoostAvailable) ShowBoostButton();
}

void OpenPackageWindow::CloseByPlayer() {
  Hide();
  // Raised only on this path, so a `Hide` called from elsewhere does not announce a closing by the
  // player.
  OnClosed.Raise();
}

void OpenPackageWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  openPackageWindowState = State::None;
  // Otherwise a delayed callback could bring an item or a button back while the window is leaving.
  pendingItems.Kill();
  pendingButtons.Kill();
  for (const auto& item : packageRewardUiItems) item->HideFastAnimation(0);
  showYouGotAnimation->Hide();
  openAllCardsGlow->Hide();
  claimButton->Hide();
  boostButton->Hide();
  universalCloseButton->Lock();
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

// ---- The boost

bool OpenPackageWindow::IsNeedSendRewardOffer() const {
  return boostButton->IsShow() && !boostButton->IsFree();
}

void OpenPackageWindow::ShowBoostButton() {
  // Both the schedule and `FinishResult` lead here, and the offer must be added and tracked only
  // once.
  if (boostButton->IsShow()) return;
  if (!SaveManager::WasBoostClaimed()) boostButton->MakeFree();
  boostButton->Show();
  // Has to follow `Show`, because `IsNeedSendRewardOffer` is false until the button is up.
  RewardTicketUser::Instance().TryAdd(*this);
  ZorbelController::TrackRewardedOffer(RewardOfferName());
}

void OpenPackageWindow::AskForBoost() {
  // A free boost starts right away. Otherwise `StartBoost` waits for `Earn` to call back.
  if (boostButton->IsFree()) return StartBoost();
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, &OpenPackageWindow::StartBoost});
}

void OpenPackageWindow::StartBoost() {
  // Makes the boost single-use, as a second call finds false and leaves. Clearing it before
  // `FinishResult` also stops that method from offering the boost again.
  if (!std::exchange(isBoostAvailable, false)) return;
  isShowingBoostAnimations = true;
  // The boost can be chosen while rewards are still arriving, so they are brought to full size
  // before the highlight hops over them.
  FinishResult();
  boostButton->Hide();
  claimButton->Hide();
  universalCloseButton->Lock();
  // Paid in the frame that took the ticket or the advert: the roulette only shows what was drawn.
  PackageRewardUiItem& landing = *Extensions::RandomValue(packageRewardItemsForBoost);
  GainBoost(landing);
  boostRoulette->Spin(packageRewardItemsForBoost, landing,
                      {this, [this](PackageRewardUiItem& item) {
                         After(delayToBoostItem, this, [this, &item] { CelebrateBoost(item); }).OnRealTime();
                       }});
}

void OpenPackageWindow::GainBoost(PackageRewardUiItem& item) {
  OnBoostGained.Raise(item, boostMultiplayer);
  // Set after a paid boost as well. From then on `ShowBoostButton` no longer makes the button
  // free.
  SaveManager::SetWasBoostClaimed(true);
}

void OpenPackageWindow::CelebrateBoost(PackageRewardUiItem& item) {
  isShowingBoostAnimations = false;
  // Changes only the amount on show, since the extra was handed over in `GainBoost`.
  item.MultiplyTextAmount(boostMultiplayer);
  item.PlayBoostAnimation();
  item.PlayBoostNotification(boostMultiplayer);
  PlayPuff(item.Object());
  SoundManager::Instance().Play("rewards/upgrade");
  // Undoes what `StartBoost` did to these two buttons. Until then the player has no button to
  // close the window with, so the roulette and the celebration are seen to the end.
  After(delayToShowClaimButtonAfterBoost, this, [this] {
    claimButton->Show();
    universalCloseButton->Unlock();
  }).OnRealTime();
}

}  // namespace game
