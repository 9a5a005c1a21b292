/*
 * Offers a bomb against a crowd of enemies, with one component that watches the zone and another
 * that runs the button. They know each other only through static events: the watcher asks for the
 * button to be shown or hidden, and the button's side answers once the bomb has been earned. Each
 * frame the watcher first drops dead enemies from its list, then decides on the button, so the
 * decision never reads a stale entry.
 */
#include "battlefield/offers/HelpBombController.h"

#include "combat/weapons/Bullet.h"
#include "engine/physics/Collider.h"
#include "foundation/buttons/CustomButton.h"
#include "foundation/scene/Relays.h"
#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "shell/services/ZorbelApp.h"

namespace game {

STEELHOLD_REGISTER(HelpBombController)
STEELHOLD_REGISTER(HelpBombUiController)

// ---- HelpBombController

void HelpBombController::Validate(Validator& validator) const {
  validator.Require(collisionChecker && bombBullet, "the help bomb needs a zone and a bomb");
  // A hiding count of 0 would keep the button up over an empty zone. One above the showing count
  // would make it flicker: with 5 to show and 8 to hide, 6 enemies would switch it on and off in
  // alternate frames.
  validator.Require(enemiesCountForHideButton > 0 && enemiesCountForHideButton <= enemiesCountForShowButton,
                    "the count that hides the button must lie between 1 and the one that shows it");
}

void HelpBombController::WhenStarted() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  // Leaves before subscribing, so in such a level the component doesn't react to the zone or to a
  // paid bomb.
  if (level && !level->IsTowerDefenceLevel()) return Object().SetActive(false);
  collisionChecker->OnEnter.Subscribe(this, &HelpBombController::Zone_OnEnter);
  collisionChecker->OnExit.Subscribe(this, &HelpBombController::Zone_OnExit);
  HelpBombUiController::OnButtonClicked.Subscribe(this, &HelpBombController::DropBomb);
}

void HelpBombController::Zone_OnEnter(Collider& other) {
  // A collider that is switched off and on enters again without having left.
  const Ref<Enemy> enemy = other.GetComponent<Enemy>();
  if (enemy && std::ranges::count(units, enemy) == 0) units.push_back(enemy);
}

void HelpBombController::Zone_OnExit(Collider& other) { std::erase(units, Ref(other.GetComponent<Enemy>())); }

void HelpBombController::EachFrame() {
  FollowCrowd();
  SetShown(currentDelayBetweenShowButton >= delayBetweenButton && IsHelpNeeded());
  // The time runs on while the button is shown, and only a bomb resets it. A button that went
  // because the crowd thinned out can therefore return as soon as the crowd does.
  currentDelayBetweenShowButton += Time::Delta();
}

void HelpBombController::FollowCrowd() {
  std::erase_if(units,
                [](const auto& unit) { return !unit || !unit->IsAlive() || !unit->Object().IsActive(); });
  // Keeps the last centre when nobody is left, so a bomb paid for during a long advert still has a
  // target. The button needs at least one enemy to appear, so a centre has been worked out by
  // then.
  if (units.empty()) return;
  Vec3 sum = ZERO;
  for (const auto& unit : units) sum += unit->Position();
  crowdCentre = sum / static_cast<float>(units.size());
}

bool HelpBombController::IsHelpNeeded() const {
  if (const SaveBaseLevel* level = LevelManager::RunningLevel(); level && level->IsLevelEnded()) return false;
  // Two thresholds keep the button steady. With 8 to show and 5 to hide, it comes at 8, stays at
  // 7, 6 and 5, and goes at 4. A single boss is enough at any count.
  return std::ssize(units) >= (isShown ? enemiesCountForHideButton : enemiesCountForShowButton) ||
         std::ranges::any_of(units, [](const auto& unit) { return unit->IsBoss(); });
}

void HelpBombController::SetShown(bool shouldShow) {
  // The exchange returns the previous state, so the events are raised only on a change, although
  // this runs every frame.
  if (std::exchange(isShown, shouldShow) == shouldShow) return;
  (isShown ? OnNeedShowButton : OnNeedHideButton).Raise();
}

void HelpBombController::DropBomb() {
  // Hiding and restarting the delay together keeps the next frame from bringing the button
  // straight back while the crowd still stands there.
  SetShown(false);
  currentDelayBetweenShowButton = 0;
  Bullet& bomb = Pool::Take(*bombBullet,
                            {crowdCentre + UP * yOffsetForBomb, bombBullet->Object().Rotation(), &Object()});
  bomb.Initialize(nullptr, false, false);
  bomb.SetIsWithOwner(false);
  bomb.Fire(-UP, bulletDamage, nullptr, 0);
  LevelManager::Count(&LevelSavedInfo::rescueBombUsageCount);
}

// ---- HelpBombUiController

void HelpBombUiController::Validate(Validator& validator) const {
  // The button's object is switched off at creation; if it were this component's own, the
  // component would switch itself off with it.
  validator.Require(button && &button->Object() != &Object(), "the button needs an object of its own");
}

void HelpBombUiController::WhenCreated() {
  button->Object().SetActive(false);
  button->OnClick.Subscribe(this, &HelpBombUiController::AskForReward);
  HelpBombController::OnNeedShowButton.Subscribe(this, &HelpBombUiController::ShowButton);
  HelpBombController::OnNeedHideButton.Subscribe(this, [this] { button->Hide(); });
}

bool HelpBombUiController::IsNeedSendRewardOffer() const { return button->IsShow() && !button->IsLocked(); }

std::string HelpBombUiController::RewardOfferName() const {
  return std::string(ZorbelApp::AD_REWARDED_HELP_BOMB);
}

void HelpBombUiController::ShowButton() {
  // The object was switched off at creation, so it is made active before the button is told to
  // show.
  button->Object().SetActive(true);
  RewardTicketUser::Instance().TryTrackRewardOffer(*this);
  button->Show();
}

void HelpBombUiController::AskForReward() {
  // Despite its name, the event is raised from the reward's callback and not by the click itself,
  // so a click alone drops no bomb.
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, [] { OnButtonClicked.Raise(); }});
}

}  // namespace game
