/*
 * Plays the menus between two battles by reading which elements are visible and tapping them.
 * ReachMenu loops over tutorial touches and ways out of windows until the menu or a battle is
 * there; EnterNextLevel and Shop start with it and, for a thrifty player, go on to Spend. Spend
 * visits the shop, squad and tower screens in rounds, and each step opens its own tab first, so
 * none relies on where the last one ended. A tap only says that it was made, so most steps compare
 * the currency before and after to learn whether it bought anything. The steps share `isSaving`,
 * and the waiting loops share `deadline`.
 */
#include "playtest/bot/Shopper.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "menu/merge/MergeUnitCard.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "menu/widgets/BuyPackageButton.h"
#include "meta/menututorial/MetaTutorialUiController.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/windows/WindowManager.h"

namespace playtest {
namespace {

using engine::InterfaceProbe;
using engine::SeenElement;
using game::WindowType;

constexpr std::string_view LEVEL_SCENE = "SampleScene";

// Seconds.
constexpr float REACTION_TIME = 0.3f;
// Serves both as the wait after a tab is tapped and as the longest further wait for input to come
// back.
constexpr float TAB_SETTLE = 1;
/// A card that is placed walks to its place before the field takes the next.
constexpr float PLACING_TIME = 3.5f;
constexpr float LONGEST_OPENING = 30;
/// Rounds of spending, each of which may pay for the next.
constexpr int MOST_ROUNDS = 12;
/// Taps on one button that keep paying, such as an upgrade done level by level.
constexpr int MOST_REPEATS = 8;

bool IsShowing(WindowType type) {
  // The manager is asked for only once it is known to exist, so the answer before that is no.
  return game::WindowManager::IsInstanceExist() && game::WindowManager::Instance().IsWindowActive(type);
}

bool EndsWith(std::string_view text, std::string_view end) {
  // An empty `end` fits every text, which is what Pressable's default relies on. The size is
  // compared first because the subtraction would wrap round for a shorter text.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The visible pressable elements whose path holds `part` and ends with `end`.
std::vector<SeenElement> Pressable(std::string_view part, std::string_view end = "") {
  std::vector<SeenElement> found;
  for (SeenElement& element : InterfaceProbe::VisibleElements()) {
    const std::string path = element.object->Path();
    if (element.isPressable && Contains(path, part) && EndsWith(path, end))
      found.push_back(std::move(element));
  }
  return found;
}

/// A bar such as "5/4" on a card: the upgrade cards it has and those that the next level needs.
std::optional<std::pair<int, int>> BarOf(const std::string& text) {
  // The first match counts: "5/4" gives 5 and 4, which is enough for an upgrade, while "3/4" is
  // not. Text without a bar gives nothing, and callers pass over such a card.
  static const std::regex BAR(R"((\d+)/(\d+))");
  std::smatch match;
  if (!std::regex_search(text, match, BAR)) return std::nullopt;
  return std::pair(std::stoi(match[1]), std::stoi(match[2]));
}

// "Level 12" gives 12. Text without a level gives 0, so such a card ranks below those with one.
int LevelOf(const std::string& text) {
  static const std::regex LEVEL(R"((?:level|Level|LEVEL) (\d+))");
  std::smatch match;
  return std::regex_search(text, match, LEVEL) ? std::stoi(match[1]) : 0;
}

/// The object path of an element, which a tap takes as its target.
std::string PathOf(const SeenElement& element) { return element.object->Path(); }

int Gold() { return game::CurrencyManager::GetCurrency(game::CurrencyType::Gold); }

}  // namespace

std::optional<engine::Vec2> TutorialHighlight() {
  const auto* overlay = engine::FindFirst<game::MetaTutorialUiController>();
  // While input is off a touch would be lost, so there is no highlight to act on yet.
  return overlay && engine::EventSystem::IsInputOn() ? overlay->HighlightedPoint() : std::nullopt;
}

int Shopper::Money() const { return game::CurrencyManager::GetCurrency(game::CurrencyType::Money); }

bool Shopper::Pause(float seconds) {
  // Tested before the wait, so the last wait may run past the deadline. The clock is real time,
  // and the public methods must set `deadline` before they loop on this.
  if (engine::Time::RealNow() >= deadline) return false;
  driver.Wait(seconds);
  return true;
}

bool Shopper::IsInBattle() {
  const game::SaveBaseLevel* level = game::LevelManager::RunningLevel();
  // A level that has ended no longer counts, even while it is still the running one. That lets
  // ReachMenu go on to the windows that follow it.
  return level && !level->IsLevelEnded();
}

bool Shopper::IsLoadingLevel() {
  return engine::Scenes::Active() == LEVEL_SCENE && !game::LevelManager::RunningLevel();
}

bool Shopper::IsInMenu() const {
  // The main menu can be active beneath another window, so one of its tabs must also be within
  // reach of a touch. A tutorial highlight rules the menu out, since the tutorial wants its own
  // touch first.
  return IsShowing(WindowType::MainMenu) && !TutorialHighlight() &&
         (CanTouch("GameButton") || CanTouch("SquadButton"));
}

// True means either the menu or a battle, so callers ask IsInBattle afterwards.
bool Shopper::ReachMenu(float seconds) {
  deadline = engine::Time::RealNow() + seconds;
  while (Pause(REACTION_TIME)) {
    if (IsInBattle()) return true;
    // There is nothing to tap while the level loads, so only time passes.
    if (IsLoadingLevel()) continue;
    if (const auto point = TutorialHighlight()) {
      TapAt(driver, *point);
    } else if (IsInMenu()) {
      return true;
    } else {
      Dismiss();
    }
  }
  return false;
}

bool Shopper::EnterNextLevel(float seconds) {
  if (!ReachMenu(seconds)) return false;
  if (IsInBattle()) return true;
  if (style == Style::Thrifty) Spend();
  // The time starts afresh here. Reaching the menu and entering the level may each take `seconds`,
  // and the spending between them comes on top.
  deadline = engine::Time::RealNow() + seconds;
  while (Pause(REACTION_TIME)) {
    if (IsInBattle()) return true;
    if (const auto point = TutorialHighlight()) {
      // Needs no wait of its own, as the loop pauses before it looks again. The same goes for the
      // Play button, which is tapped with a settle of 0.
      TapAt(driver, *point);
    } else if (!TryTap("Play", 0) && !Dismiss()) {
      OpenTab("GameButton", WindowType::GameMenu);
    }
  }
  return false;
}

bool Shopper::Shop(float seconds) {
  if (!ReachMenu(seconds) || IsInBattle()) return false;
  if (style == Style::Thrifty) Spend();
  return true;
}

bool Shopper::Dismiss() {
  // Each is the way past a window that offers an advert, a purchase or a reward, without taking the offer.
  static constexpr std::string_view WAYS_OUT[] = {
      "NoThanks", "Safe/Skip",    "Claim",       "RewardScreen(Clone)/Continue",
      "Continue", "Offer/Close",  "Frame/Close", "Close",
      "Backdrop", "CloseAnywhere"};
  // The order is the priority, and one call makes at most one tap. Windows that lie on one another
  // are cleared by calling again, with a fresh look at the screen each time.
  for (const std::string_view target : WAYS_OUT) {
    if (TryTap(target, REACTION_TIME)) return true;
  }
  return false;
}

// True means that the tap was made, not that it had an effect. When the target is out of reach it
// returns at once, without waiting.
bool Shopper::TryTap(std::string_view target, float settle) {
  if (!CanTouch(target)) return false;
  Tap(driver, target);
  if (settle > 0) driver.Wait(settle);
  return true;
}

bool Shopper::OpenTab(std::string_view button, WindowType window) {
  // A tab that already shows is not tapped again. The result still depends on input being on, so a
  // caller that gets true can tap straight away.
  if (!IsShowing(window) && TryTap(button, TAB_SETTLE))
    driver.WaitUntil(TAB_SETTLE, engine::EventSystem::IsInputOn);
  return IsShowing(window) && engine::EventSystem::IsInputOn();
}

void Shopper::Spend() {
  // A round in which nothing was bought ends the spending early. Within a round `|=` runs every
  // step, whatever the ones before it achieved.
  for (int round = 0; round < MOST_ROUNDS; round++) {
    isSaving = false;
    // Free crates come first, since the cards they give can serve the merges and upgrades of the
    // same round.
    bool hasBought = BuyCrates(/*isFreeOnly=*/true);
    hasBought |= MergeCards();
    hasBought |= UpgradeCards();
    hasBought |= EquipCards();
    hasBought |= BuyPlaces();
    hasBought |= UpgradeTowers();
    hasBought |= GiveSkills();
    // Money that an upgrade waits for is not spent on a chance of cards.
    if (!isSaving) hasBought |= BuyCrates(/*isFreeOnly=*/false);
    if (!hasBought) break;
  }
  // Leaves the menu on the tab from which the next level is started.
  OpenTab("GameButton", WindowType::GameMenu);
}

bool Shopper::BuyCrates(bool isFreeOnly) {
  if (!OpenTab("ShopButton", WindowType::ShopMenu)) return false;
  bool hasBought = false;
  for (int repeat = 0; repeat < MOST_REPEATS; repeat++) {
    std::optional<std::string> choice;
    for (const SeenElement& element : Pressable("/Buttons/", "/Buy")) {
      // An advert's button, or a price in real money, is passed over.
      if (!element.object->GetComponent<game::CurrencyBuyButton>() || Contains(element.text, "$")) continue;
      if (isFreeOnly && !Contains(element.text, "FREE")) continue;
      // Only the first crate that fits is considered. If a touch cannot reach it, `choice` stays
      // empty and the buying ends.
      if (CanTouch(PathOf(element))) choice = PathOf(element);
      break;
    }
    if (!choice || !TryTap(*choice)) break;
    hasBought = true;
    // The crate opens with a tap, its cards are skipped through, and its rewards claimed. A boost is refused.
    const float end = engine::Time::RealNow() + LONGEST_OPENING;
    // The opening has its own limit of 30 real seconds, so a window that never closes cannot hold
    // up the spending for good.
    while (IsShowing(WindowType::OpenPackage) && engine::Time::RealNow() < end) {
      if (!TryTap("Safe/Skip", REACTION_TIME) && !TryTap("Claim", REACTION_TIME)) {
        TryTap("Backdrop", REACTION_TIME) || Pause(REACTION_TIME);
      }
    }
    driver.WaitUntil(TAB_SETTLE, engine::EventSystem::IsInputOn);
  }
  return hasBought;
}

bool Shopper::UpgradeCards() {
  if (!OpenTab("SquadButton", WindowType::SquadMenu)) return false;
  bool hasBought = false;
  // Only the cards in the squad are worth it: those in reserve do not fight.
  for (const SeenElement& card : Pressable("/Content/Squad/", "/Card")) {
    const auto bar = BarOf(card.text);
    if (!bar || bar->first < bar->second) continue;
    // The buttons that belong to a card are found by the name of its parent, which starts their
    // path.
    const std::string key = card.object->Parent()->Name();
    if (!TryTap(PathOf(card)) || !TryTap(key + "/Info")) continue;
    for (int repeat = 0; repeat < MOST_REPEATS; repeat++) {
      const int money = Money();
      // Money that did not change means the upgrade was not paid for. If that happens on the first
      // tap, though the bar was full, the card is taken to be waiting for Money and `isSaving`
      // holds back the paid crates. After a paid upgrade a refusal is no reason to save.
      if (!TryTap("Cost/Upgrade") || Money() == money) {
        isSaving = isSaving || repeat == 0;
        break;
      }
      hasBought = true;
    }
    TryTap("Frame/Close");
  }
  return hasBought;
}

bool Shopper::MergeCards() {
  if (!OpenTab("SquadButton", WindowType::SquadMenu) || !TryTap("Merge", TAB_SETTLE)) return false;
  // The cards that the window offers, by the kind and rarity that a merge needs three of.
  std::map<std::pair<int, int>, std::vector<std::pair<int, std::string>>> kinds;
  for (const SeenElement& element : Pressable("/Cards/")) {
    const auto* card = element.object->GetComponent<game::MergeUnitCard>();
    if (!card) continue;
    // Level comes before path in each pair, so that sorting goes by level and the path only
    // settles ties.
    kinds[{static_cast<int>(card->CharacterType()), static_cast<int>(card->Rarity())}].emplace_back(
        card->CardLevel(), PathOf(element));
  }
  bool hasMerged = false;
  for (auto& [kind, cards] : kinds) {
    if (cards.size() < 3) continue;
    // The best first, since it gives the result its level.
    std::ranges::sort(cards, std::greater{});
    const int money = Money();
    // With levels 2, 5, 3 and 1 this picks 5, 3 and 2. A tap that fails is not noticed here, but
    // shows when Confirm takes no Money.
    for (int index = 0; index < 3; index++) TryTap(cards[index].second, REACTION_TIME);
    if (TryTap("Confirm", TAB_SETTLE) && Money() < money) hasMerged = true;
    // One merge a visit, since the paths were read before it and the cards have changed. Another
    // kind gets its turn in the next round of Spend.
    break;
  }
  // Runs whether or not a merge was made, because the merge window must be left before another tab
  // is used.
  for (int repeat = 0;
       repeat < MOST_REPEATS && (IsShowing(WindowType::MergeWindow) || IsShowing(WindowType::SuccessMerge));
       repeat++) {
    if (!TryTap("Continue") && !TryTap("Close")) Pause(REACTION_TIME);
  }
  return hasMerged;
}

bool Shopper::EquipCards() {
  if (!OpenTab("SquadButton", WindowType::SquadMenu)) return false;
  bool hasPlaced = false;
  // The free place and the best card are looked up anew each time, as every placing changes both.
  for (int repeat = 0; repeat < MOST_REPEATS; repeat++) {
    const game::CardVisualUnitPlace* free = nullptr;
    for (const auto& place : engine::FindAll<game::CardVisualUnitPlace>()) {
      if (!place->IsLocked() && place->IsEmpty()) {
        free = place.Get();
        break;
      }
    }
    // The strongest card of the reserve.
    std::optional<std::pair<int, std::string>> best;
    for (const SeenElement& card : Pressable("/Content/Reserve/", "/Card")) {
      const int level = LevelOf(card.text);
      // On equal levels the card seen first stays.
      if (!best || level > best->first) best = std::pair(level, card.object->Parent()->Name());
    }
    if (!free || !best) break;
    const std::string& key = best->second;
    if (!TryTap("Reserve/" + key + "/Card") || !TryTap(key + "/Equip", TAB_SETTLE)) break;
    if (!TryTap(free->Object().Name() + "/Touch", PLACING_TIME)) {
      // The card has been picked up by now, so the choice is called off before leaving.
      TryTap("Cancel");
      break;
    }
    hasPlaced = true;
  }
  return hasPlaced;
}

bool Shopper::BuyPlaces() {
  if (!OpenTab("SquadButton", WindowType::SquadMenu)) return false;
  bool hasBought = false;
  for (const SeenElement& sign : Pressable("/Field/Place ", "/Signs/Buy")) {
    // A place may cost either currency, so a fall in one of them counts as bought.
    const int money = Money(), gold = Gold();
    if (!TryTap(PathOf(sign))) continue;
    if (Money() < money || Gold() < gold) {
      hasBought = true;
    } else {
      // A price that cannot be paid may lead to the shop.
      OpenTab("SquadButton", WindowType::SquadMenu);
    }
  }
  return hasBought;
}

bool Shopper::UpgradeTowers() {
  if (!OpenTab("TowersButton", WindowType::TowersMenu)) return false;
  bool hasBought = false;
  for (const SeenElement& card : Pressable("/Towers/Content/", "Card")) {
    const auto bar = BarOf(card.text);
    // Follows the same rule as UpgradeCards: a full bar is tried, and a first tap that costs
    // nothing sets `isSaving`.
    if (!bar || bar->first < bar->second || !TryTap(PathOf(card))) continue;
    for (int repeat = 0; repeat < MOST_REPEATS; repeat++) {
      const int money = Money();
      if (!TryTap("Price/Upgrade") || Money() == money) {
        isSaving = isSaving || repeat == 0;
        break;
      }
      hasBought = true;
    }
  }
  return hasBought;
}

bool Shopper::GiveSkills() {
  if (!OpenTab("TowersButton", WindowType::TowersMenu)) return false;
  bool hasGiven = false;
  for (const SeenElement& card : Pressable("/Towers/Content/", "Card")) {
    if (!TryTap(PathOf(card))) continue;
    for (const std::string_view slot : {"FirstSkill", "SecondSkill"}) {
      const auto seen = InterfaceProbe::Find(slot);
      const engine::SceneObject* empty = seen ? seen->object->Find("Open/Empty") : nullptr;
      // Only a slot whose "Open/Empty" object is active can take a skill. Others are passed over,
      // so no skill already given is replaced.
      if (!empty || !empty->IsActive() || !TryTap(slot, TAB_SETTLE)) continue;
      if (IsShowing(WindowType::ChooseAbility)) {
        for (const SeenElement& skill : Pressable("/Skills/Content/")) {
          if (TryTap(PathOf(skill))) break;
        }
        // The slot's marker is the proof: once a skill is in, it is no longer active. Nothing is
        // read from the currency here.
        hasGiven = hasGiven || !empty->IsActive();
        TryTap("Close", TAB_SETTLE);
      }
    }
  }
  return hasGiven;
}

}  // namespace playtest
