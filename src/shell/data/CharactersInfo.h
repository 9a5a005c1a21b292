#pragma once

#include "shell/data/GameTypes.h"

namespace game {

class FollowerPlayer;

/// The squad's templates in one weather.
struct UnitTypes {
  WeatherType weatherType = WeatherType::None;
  std::vector<Ref<FollowerPlayer>> characters;

  STEELHOLD_RECORD(UnitTypes, weatherType, characters)
};

/// The settings asset from which a squad is put together.
class CharactersInfo : public Asset {
 public:
  /// The kind of every equipped card, in stored order.
  static std::vector<CharacterType> GetCharacterTypes();
  static void ClearCharactersInfoInCrowd();

  /// Null when that weather has no entry.
  const std::vector<Ref<FollowerPlayer>>* GetCharactersByWeather(WeatherType weather) const;

 private:
  std::vector<UnitTypes> characters;

  STEELHOLD_FIELDS(CharactersInfo, Asset, characters)
};

}  // namespace game
