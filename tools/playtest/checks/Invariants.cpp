/*
 * Takes a snapshot of the stored goods and balances on each call and compares it with the one kept
 * from the call before. A difference sets off the checks of balances, payments, squad and storage,
 * and the new snapshot then becomes the base for the next call. Apart from that, one frame in 15
 * looks at the counters and at whether anything can be pressed, and one in 60 compares the live
 * state with the store even if the snapshot stood still. The first rule that does not hold throws,
 * which skips the checks after it.
 */
#include "playtest/checks/Invariants.h"

#include <set>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "foundation/storage/QuorJson.h"
#include "level/data/LevelSavedInfo.h"
#include "playtest/driver/Failure.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/PrefsKeys.h"
#include "shell/save/SaveManager.h"

namespace playtest {
namespace {

using namespace game;

/// Longer than a victory's celebration or a package's opening.
constexpr float LONGEST_LOCK_SECONDS = 15;
/// The checks that are too slow for every frame run on one in so many.
constexpr int SLOW_CHECK_FRAMES = 15;

/// Whatever Money or Gold buys is kept under one of these.
constexpr std::string_view GOODS[] = {PrefsKeys::CARDS_SAVED_INFOS,
                                      PrefsKeys::UPGRADE_CARDS_SAVED_INFO,
                                      PrefsKeys::TOWERS_SAVED_INFO,
                                      PrefsKeys::TOWERS_SKILLS_SAVED_INFO,
                                      PrefsKeys::UNLOCKED_BY_PRICE_PLACE_INDICES,
                                      PrefsKeys::SAVED_LEVEL_INFO};

// A missing key gives nullopt, not a default, so a key that appears or vanishes counts as a change
// in `CheckPayments`.
std::optional<StoredValue> ValueIn(const StoredValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

// A currency that is not stored, or is stored as something other than an int, counts as 0.
int BalanceIn(const StoredValues& values, CurrencyType type) {
  const StoredValue value = ValueIn(values, SaveManager::GetCurrencyKey(type)).value_or(0);
  return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

// Keys that the store lacks are left out of the result.
StoredValues StoredPossessions() {
  StoredValues values;
  const auto copy = [&](std::string_view key) {
    if (auto value = Store::Find(key)) values.emplace(key, std::move(*value));
  };
  for (const std::string_view key : GOODS) copy(key);
  for (const CurrencyType type : ValuesOf<CurrencyType>()) copy(SaveManager::GetCurrencyKey(type));
  return values;
}

void RequireNotNegative(int amount, std::string_view what) {
  if (amount < 0) throw Failure("the player has {} of {}", amount, what);
}

void CheckBalances(const StoredValues& stored) {
  for (const CurrencyType type : ValuesOf<CurrencyType>()) {
    RequireNotNegative(BalanceIn(stored, type), NameOf(type));
  }
  // Unlike the currencies, cards and skills are counted in the live storages, not in `stored`.
  for (const auto& [kind, count] : UnitCardsStorage::UpgradeCardsCountByType()) {
    RequireNotNegative(count, NameOf(kind) + " cards");
  }
  for (const auto& [kind, tower] : TowerCardsStorage::TowerUnitInfos()) {
    RequireNotNegative(tower->cardsCount, NameOf(kind) + " cards");
  }
  for (const auto& skill : TowerSkillsStorage::SavedAbilities()) RequireNotNegative(skill->count, skill->key);
}

void CheckCounters() {
  for (const CurrencyType type : {CurrencyType::Money, CurrencyType::Gold, CurrencyType::Steel}) {
    RequireNotNegative(CurrencyManager::GetCurrency(type, AddingType::Ui), NameOf(type) + " on the counter");
  }
}

// Places are gathered from equipped cards alone: two equipped cards at place 2 throw, while an
// unequipped one with that index passes. No gathered place therefore means that no card is
// equipped.
void CheckSquad() {
  std::set<std::string> keys;
  std::set<int> places;
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    if (!keys.insert(card->key).second) throw Failure("two cards have the key {}", card->key);
    if (card->isEquipped && !places.insert(card->fieldPlaceIndex).second) {
      throw Failure("two cards stand at place {}", card->fieldPlaceIndex);
    }
  }
  if (places.empty()) throw Failure("the squad is empty");
}

// Comparing JSON needs no equality operator on T and lets the message show both sides. The order
// of a list's elements counts too.
template <class T>
void RequireStored(const T& live, const T& stored) {
  const std::string liveJson = QuorJson::ToJson(live), storedJson = QuorJson::ToJson(stored);
  if (liveJson != storedJson) throw Failure("the player has {}, but the store has {}", liveJson, storedJson);
}

// Copies the objects, so that a live list has the same type as the stored one. None of the
// pointers may be null.
template <class T>
std::vector<T> ValuesBehind(const std::vector<std::shared_ptr<T>>& pointers) {
  std::vector<T> values;
  for (const auto& pointer : pointers) values.push_back(*pointer);
  return values;
}

/// What is not in the store at the end of a frame is lost to a kill.
void CheckAllIsStored() {
  RequireStored(ValuesBehind(UnitCardsStorage::UnitsCards()), SaveManager::CardsSavedInfos());
  RequireStored(UnitCardsStorage::UpgradeCardsCountByType(),
                SaveManager::UpgradeCardsSavedInfo().upgradeCardsCountByType);
  RequireStored(ValuesBehind(TowerSkillsStorage::SavedAbilities()), SaveManager::TowerSkills());
  const auto storedTowers = SaveManager::TowersInfo();
  for (const auto& [kind, tower] : TowerCardsStorage::TowerUnitInfos()) {
    RequireStored(*tower, storedTowers.ValueOr(kind));
  }
}

// While input is off, the elements are not even looked through. A pressable element counts only if
// some point of it can be reached.
bool CanPressAnything() {
  return EventSystem::IsInputOn() &&
         std::ranges::any_of(InterfaceProbe::VisibleElements(), [](const SeenElement& element) {
           return element.isPressable && InterfaceProbe::ReachablePoint(element);
         });
}

}  // namespace

void Invariants::operator()(Driver&) {
  // On the first call `lastFrame` is empty, so whatever is stored counts as a change, and a
  // positive balance as a gain.
  if (StoredValues now = StoredPossessions(); now != lastFrame) {
    CheckBalances(now);
    CheckPayments(now);
    CheckSquad();
    CheckAllIsStored();
    // Comes last, since `CheckPayments` needs the old snapshot.
    lastFrame = std::move(now);
  }
  if (Time::FrameCount() % SLOW_CHECK_FRAMES != 0) return;
  CheckCounters();
  CheckInput();
  // Catches a live change that was never written, which leaves the snapshot as it was and so does
  // not set off the check above.
  if (Time::FrameCount() % (SLOW_CHECK_FRAMES * 4) == 0) CheckAllIsStored();
}

void Invariants::CheckPayments(const StoredValues& now) const {
  const auto change = [&](CurrencyType type) { return BalanceIn(now, type) - BalanceIn(lastFrame, type); };
  const auto hasChanged = [&](std::string_view key) { return ValueIn(now, key) != ValueIn(lastFrame, key); };
  const int money = change(CurrencyType::Money), gold = change(CurrencyType::Gold);
  // A gain in any of the three makes the frame an exchange: 100 Money less and one RewardTicket
  // more passes, though no good has changed.
  const bool isExchange = money > 0 || gold > 0 || change(CurrencyType::RewardTicket) > 0;
  if (isExchange || (money == 0 && gold == 0) || std::ranges::any_of(GOODS, hasChanged)) return;
  // Leaving a level rolls the balances back to those of its last wave.
  if (Store::HasKey(PrefsKeys::LAST_WAVE_SAVE_INFO) && !SaveManager::LastWaveSavedInfo().IsCanBeUsed())
    return;
  // Neither change is above zero here, so the minus signs turn them into amounts spent: from 500
  // Money to 400 reads as 100.
  throw Failure("{} Money and {} Gold were spent in a frame that stored nothing for them", -money, -gold);
}

void Invariants::CheckInput() {
  // Runs on one frame in 15, so each look stands for 15 nominal frames. A single look that finds
  // something to press starts the count again.
  helplessFor = CanPressAnything() ? 0 : helplessFor + SLOW_CHECK_FRAMES * Time::NOMINAL_FRAME;
  if (helplessFor > LONGEST_LOCK_SECONDS) {
    throw Failure("for {} s {}", LONGEST_LOCK_SECONDS,
                  EventSystem::IsInputOn() ? "there has been nothing to press" : "input has been locked");
  }
}

}  // namespace playtest
