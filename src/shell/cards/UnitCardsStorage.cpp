/*
 * Holds the unit cards as a list of shared records and the upgrade cards as counts by kind, both
 * loaded from SaveManager on first access and then worked on in memory. Cards are found by a
 * linear search for their key. Adding by kind reports, creates, appends, raises the event and then
 * saves if asked, so listeners run before the save; removal keeps the same order. A change made
 * without saving waits for a later save, and is lost if the caches are dropped first.
 */
#include "shell/cards/UnitCardsStorage.h"

#include "engine/storage/Store.h"
#include "foundation/core/Extensions.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/save/PrefsKeys.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

constexpr char KEY_SEPARATOR = '|';

Global<std::optional<std::vector<CardPtr>>> unitsCards;
Global<std::optional<OrderedMap<CharacterType, int>>> upgradeCardsCountByType;

/// Cards from before there were rarities have none. True when any had to be given one.
bool FillInRarities(std::vector<CardSavedInfo>& cards) {
  bool isChanged = false;
  for (CardSavedInfo& card : cards) {
    if (card.cardRarity != RarityType::None) continue;
    card.cardRarity = RarityType::Common;
    isChanged = true;
  }
  return isChanged;
}

/// The game always keeps one card equipped, and no level can be played without.
void EnsureSquad(std::vector<CardSavedInfo>& cards) {
  if (std::ranges::any_of(cards, &CardSavedInfo::isEquipped)) return;
  Store::ReportIgnored(PrefsKeys::CARDS_SAVED_INFOS, "no card is equipped");
  if (cards.empty()) cards.push_back(CardSavedInfo::FirstSoldier());
  // FirstSoldier is equipped already, so these two lines matter for a collection that has cards
  // but none equipped: its first card goes to place 0.
  cards.front().isEquipped = true;
  cards.front().fieldPlaceIndex = 0;
}

std::vector<CardPtr> LoadCards() {
  std::vector<CardSavedInfo> stored = SaveManager::CardsSavedInfos();
  // Only filled-in rarities are written back here. What EnsureSquad repairs stays in memory until
  // the cards are next saved.
  if (FillInRarities(stored)) SaveManager::SetCardsSavedInfos(stored);
  EnsureSquad(stored);
  std::vector<CardPtr> cards;
  for (CardSavedInfo& card : stored) cards.push_back(std::make_shared<CardSavedInfo>(std::move(card)));
  return cards;
}

std::vector<CardPtr>& Cards() {
  // LoadCards works on a list of its own and must not call Cards(), which would find the cache
  // still empty and start loading again without end.
  if (!*unitsCards) *unitsCards = LoadCards();
  return **unitsCards;
}

OrderedMap<CharacterType, int>& UpgradeCounts() {
  if (!*upgradeCardsCountByType)
    *upgradeCardsCountByType = SaveManager::UpgradeCardsSavedInfo().upgradeCardsCountByType;
  return **upgradeCardsCountByType;
}

/// Null when no card has the key.
CardPtr* SlotOf(std::string_view key) {
  // The result points into the list itself, which lets a caller replace the card in place. Adding
  // or removing a card can leave it dangling, so use it at once.
  const auto found = std::ranges::find(Cards(), key, &CardSavedInfo::key);
  return found == Cards().end() ? nullptr : &*found;
}

// Joins the kind's name, the time to the second and a count. Say three cards of a kind were made
// within one second with counts 0, 1 and 2, and the first is removed: two are left, so 2 is tried,
// found taken, and 3 is used. KindNamedBy relies on the name coming first.
std::string NewKey(CharacterType kind) {
  const CivilTime now = WallClock::Now().ToCivil();
  // Removing one card and adding another within a second brings the same count round again.
  for (std::size_t count = Cards().size();; count++) {
    std::string key =
        fmt::format("{1}{0}{2:02}/{3:02}/{4:04} {5:02}:{6:02}:{7:02}{0}{8}", KEY_SEPARATOR, NameOf(kind),
                    now.month, now.day, now.year, now.hour, now.minute, now.second, count);
    if (!SlotOf(key)) return key;
  }
}

CharacterType KindNamedBy(std::string_view key) {
  // A key without a separator is taken whole, since a length of npos runs to the end. Case is
  // ignored, and an unknown name ends as None.
  const std::string name = ToLower(std::string(key.substr(0, key.find(KEY_SEPARATOR))));
  for (const CharacterType kind : ValuesOf<CharacterType>()) {
    if (ToLower(NameOf(kind)) == name) return kind;
  }
  return CharacterType::None;
}

void LogUnitCard(CharacterType kind, bool isIncome, std::string_view place) {
  if (!place.empty()) AnalyticsManager::TrackUnitCards(kind, 1, isIncome, place);
}

}  // namespace

const std::vector<CardPtr>& UnitCardsStorage::UnitsCards() { return Cards(); }

std::vector<CardSavedInfo> UnitCardsStorage::UnitsCardsNonCached() {
  std::vector<CardSavedInfo> copies;
  for (const CardPtr& card : Cards()) copies.push_back(*card);
  return copies;
}

bool UnitCardsStorage::HasAnyUnitCard(CharacterType kind) { return UnitsCountByType(kind) > 0; }

int UnitCardsStorage::UnitsCountByType(CharacterType kind) {
  return static_cast<int>(std::ranges::count(Cards(), kind, &CardSavedInfo::characterType));
}

CardPtr UnitCardsStorage::GetCardSavedInfo(std::string_view key, bool create, std::string_view place) {
  if (const CardPtr* slot = SlotOf(key)) return *slot;
  const CharacterType kind = create ? KindNamedBy(key) : CharacterType::None;
  if (kind == CharacterType::None) return nullptr;
  // The new card does not take over `key`, so a second call with the same missing key adds a
  // second card. Go on with the key of the card returned.
  CardPtr card = CreateCardSavedInfo(kind, 1);
  AddUnitCard(card, true, place);
  return card;
}

CardPtr UnitCardsStorage::AddUnitCard(CharacterType kind, int level, std::string_view place, bool save,
                                      std::string_view secondPlace) {
  // Sent before the card joins the list, so a total read at this moment does not include it.
  // AddToUnitCards reports again if `secondPlace` is named, which makes two reports for one card.
  LogUnitCard(kind, true, place);
  CardPtr card = CreateCardSavedInfo(kind, level);
  AddToUnitCards(card, secondPlace);
  OnUnitCardAdded.Raise(card);
  if (save) SaveUnitsCards();
  return card;
}

void UnitCardsStorage::AddUnitCard(CardPtr card, bool save, std::string_view place) {
  if (SlotOf(card->key)) return;
  AddToUnitCards(std::move(card), place);
  if (save) SaveUnitsCards();
}

void UnitCardsStorage::SetNewCardSavedInfo(std::string_view key, CardPtr card, bool save) {
  // Whoever holds the old card keeps the old record and does not see the new one. An unknown key
  // replaces nothing, though the save still takes place.
  if (CardPtr* slot = SlotOf(key)) *slot = std::move(card);
  if (save) SaveUnitsCards();
}

bool UnitCardsStorage::RemoveCardSavedInfo(std::string_view key, bool save, std::string_view place) {
  // This pointer keeps the record alive once the list has let go of it, so the event can still
  // hand it out.
  const CardPtr card = GetCardSavedInfo(key);
  if (!card) return false;
  RemoveFromUnitCards(card, place);
  OnUnitCardRemoved.Raise(card);
  if (save) SaveUnitsCards();
  return true;
}

CardPtr UnitCardsStorage::CreateCardSavedInfo(CharacterType kind, int level) {
  auto card = std::make_shared<CardSavedInfo>();
  card->characterType = kind;
  card->cardLevel = level;
  card->key = NewKey(kind);
  return card;
}

void UnitCardsStorage::AddToUnitCards(CardPtr card, std::string_view place) {
  LogUnitCard(card->characterType, true, place);
  Cards().push_back(std::move(card));
}

void UnitCardsStorage::RemoveFromUnitCards(CardPtr card, std::string_view place) {
  LogUnitCard(card->characterType, false, place);
  Extensions::RemoveFirst(Cards(), card);
}

const OrderedMap<CharacterType, int>& UnitCardsStorage::UpgradeCardsCountByType() { return UpgradeCounts(); }

OrderedMap<CharacterType, int> UnitCardsStorage::UpgradeCardsCountByTypeNonCached() {
  return UpgradeCounts();
}

int UnitCardsStorage::GetUpgradesCardByType(CharacterType kind) { return UpgradeCounts().ValueOr(kind); }

void UnitCardsStorage::AddUpgradeCards(CharacterType kind, int amount, std::string_view place, bool save) {
  LogUpgradeCards(kind, amount, place);
  const int total = SaturatingAdd(GetUpgradesCardByType(kind), amount);
  UpgradeCounts()[kind] = total;
  OnUpgradeCardsValueChanged.Raise(kind, total);
  if (save) SaveUpgradesCards();
}

void UnitCardsStorage::LogUpgradeCards(CharacterType kind, int amount, std::string_view place) {
  if (!place.empty()) AnalyticsManager::TrackUpgradeCards(kind, amount, amount > 0, place);
}

void UnitCardsStorage::SaveUnitsCards() { SaveManager::SetCardsSavedInfos(UnitsCardsNonCached()); }

void UnitCardsStorage::SaveUpgradesCards() { SaveManager::SetUpgradeCardsSavedInfo({UpgradeCounts()}); }

void UnitCardsStorage::SaveAll() {
  SaveUnitsCards();
  SaveUpgradesCards();
}

void UnitCardsStorage::Clear() {
  // Changes that were not saved are lost here. SaveAll then loads again through the accessors, so
  // repairs made while loading, such as equipping a first card, do get written.
  DropCaches();
  SaveAll();
}

void UnitCardsStorage::DropCaches() {
  unitsCards->reset();
  upgradeCardsCountByType->reset();
}

}  // namespace game
