// Writing and checking the store. While no game runs these go straight to its file.

#include "engine/core/Text.h"
#include "engine/storage/ProgressFile.h"
#include "engine/storage/Store.h"
#include "foundation/storage/QuorJson.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Vocabulary.h"
#include "shell/cards/CardSavedInfo.h"
#include "shell/save/PrefsKeys.h"

namespace playtest {
namespace {

using engine::ProgressFile;
using engine::Store;
using engine::StoredValue;

// The kind decides which type the variant holds, and so what gets stored: `int 5` gives a number,
// `string 5` the text "5". Text takes the rest of the line, so it may hold spaces.
StoredValue ReadValue(Words& words) {
  const std::string kind = words.OneOf({"int", "float", "string"});
  if (kind == "string") return words.RestOfLine();
  if (kind == "float") return words.Number();
  const std::string word = words.Next();
  if (const auto number = engine::ParseInt(word)) return *number;
  throw Failure("\"{}\" is not an integer", word);
}

// Asks the live store while the game runs, and otherwise loads the file afresh on each call. A key
// that is absent from the file gives no value, which callers must tell apart from an empty text.
std::optional<StoredValue> Stored(Driver& driver, const std::string& key) {
  if (driver.IsRunning()) return Store::Find(key);
  const engine::StoredValues values = ProgressFile(driver.Options().dataFolder).Load();
  return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
}

// Once int and float are ruled out, only text is left. A further type in the variant would need a
// branch here, or std::get would throw.
std::string TextOf(const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(&value)) return engine::NumberText(*number);
  return std::get<std::string>(value);
}

// `contains` works on text, `<` and `>` need numbers on both sides, and `==` takes whichever fits.
bool Compare(const std::string& stored, std::string_view relation, const std::string& wanted) {
  if (relation == "contains") {
    // Quotes group a scenario's words, so those of stored JSON cannot be told from them.
    return engine::ReplaceAll(stored, "\"", "").find(engine::ReplaceAll(wanted, "\"", "")) !=
           std::string::npos;
  }
  // What was never stored reads as 0, as it does to the game.
  const auto left = stored.empty() ? 0 : engine::ParseDouble(stored);
  const auto right = engine::ParseDouble(wanted);
  // Two numbers are compared by value, so a stored 5 equals a wanted 5.0. If either side is no
  // number, the texts must match exactly.
  if (relation == "==") return left && right ? *left == *right : stored == wanted;
  if (!left || !right) throw Failure("\"{}\" and \"{}\" are not both numbers", stored, wanted);
  // Only `<` and `>` get this far, since the `store` condition admits no other relations.
  return relation == "<" ? *left < *right : *left > *right;
}

// Chooses between store and file by the same test as Stored, so a check made in the same state
// reads where the write went.
void Write(Driver& driver, const std::string& key, const StoredValue& value) {
  if (driver.IsRunning()) {
    Store::Set(key, value);
  } else {
    ProgressFile(driver.Options().dataFolder).Commit({{key, value}});
  }
}

const Command SET("set", "KEY int|float|string VALUE", [](Driver& driver, Words& words) {
  // The key is read in a statement of its own, because the order in which function arguments are
  // evaluated is not fixed and the value could otherwise be read first.
  const std::string key = words.Next();
  Write(driver, key, ReadValue(words));
});

game::CardSavedInfo ReadEquippedCard(Words& words, int place) {
  const std::string name = words.Next();
  const auto kind = engine::ParseEnum<game::CharacterType>(name);
  if (!kind) throw Failure("'{}' is no kind of unit", name);
  game::CardSavedInfo card;
  card.characterType = *kind;
  card.cardLevel = engine::ToInt(words.Number());
  // The place is part of the key, so two cards of the same kind still get different keys, ending
  // in 0 and 1 for the first two places.
  card.key = name + std::to_string(place);
  card.isEquipped = true;
  card.fieldPlaceIndex = place;
  return card;
}

const Command SQUAD("squad", "KIND LEVEL [KIND LEVEL]...", [](Driver& driver, Words& words) {
  if (driver.IsRunning()) throw Failure("the squad is read when the game starts");
  // The first card is read outside the loop, so a squad without any card fails. Each later card
  // takes the current count as its place: the second gets 1, the third 2.
  std::vector<game::CardSavedInfo> cards{ReadEquippedCard(words, 0)};
  while (!words.IsAtEnd()) cards.push_back(ReadEquippedCard(words, static_cast<int>(cards.size())));
  Write(driver, std::string(game::PrefsKeys::CARDS_SAVED_INFOS), game::QuorJson::ToJson(cards));
});

const Command LOAD("load", "SAVE", [](Driver& driver, Words& words) { driver.Load(words.Next()); });

const Condition STORE("store", "KEY ==|<|>|contains VALUE", [](Driver& driver, Words& words) {
  const std::string key = words.Next();
  const std::string relation = words.OneOf({"==", "<", ">", "contains"});
  const auto value = Stored(driver, key);
  // A missing key becomes empty text, which Compare reads as 0, so `== 0` holds for it. The
  // finding still says that it is not stored.
  const std::string text = value ? TextOf(*value) : "";
  return Finding{Compare(text, relation, words.Phrase()), key + (value ? " is " + text : " is not stored")};
});

// Looks at presence alone, so a stored 0 counts, a difference that `store KEY == 0` cannot show.
const Condition STORED("stored", "KEY", [](Driver& driver, Words& words) {
  const std::string key = words.Next();
  const bool isStored = Stored(driver, key).has_value();
  return Finding{isStored, key + (isStored ? " is stored" : " is not stored")};
});

}  // namespace
}  // namespace playtest
