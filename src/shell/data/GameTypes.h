#pragma once

// The enumerations that the whole game shares. Saved progress and the remote configuration hold their
// numbers, and stored keys are built from their names, so neither may ever change.

#include "foundation/Prelude.h"

namespace game {

// clang-format off
/// The kinds of soldiers, vehicles and enemies.
STEELHOLD_ENUM(CharacterType,
    None, Soldier, Sniper, Shotgun, RocketBomber, Tank, Kamikaze, Car, Robot, GrenadeThrower, Plane,
    AbilitySoldier, DroneUnit, AbilitySniper, Motorcycle,
    BossTank1, BossTank2, BossTank3, BossTank4, BossTank5, BossTank6,
    GrenadeBomber = 22, Miner, Sapper, SpiderRobot, Medic, FlameThrower, MiniGun, RobotSolder,
    BoomerangThrower, TrojanHorse);

STEELHOLD_ENUM(TowerUnitType,
    None, MachineGun, WatcherTower, PillBox, GrenadeLauncher, HowitzerCannon, FlameThrower, DroneGun,
    TeslaGun, SoldierBarrack);
// clang-format on

/// Which of these a unit can reach, and in what order, is in its `CommonUnitCardData`.
STEELHOLD_ENUM(RarityType, None, Common, Rare, SuperRare, Epic, Mythic, Legendary, Chromatic);

STEELHOLD_ENUM(CharacterParameterType, None, Damage, Health, CriticalChance, FireRate, CriticalDamage);

/// The look of a level and of the squad that fights in it.
STEELHOLD_ENUM(WeatherType, None, Default, Winter, Desert, Any = 50);

/// The kinds of card rewards.
STEELHOLD_ENUM(ResourceType, None, UnitCard, UpgradesCard, TowerCard, AbilityCard);

STEELHOLD_ENUM(UpgradeType, None, CharacterLevel, Spawn);

/// `Money` is soft and `Gold` hard currency, `Steel` builds towers within one level, and a price in `Ads`
/// is one rewarded advert.
STEELHOLD_ENUM(CurrencyType, None, Money, Steel = 3, Gold = 5, RankPoint, RewardTicket, Ads = 10);

/// Whether a value is a named one other than `None`. Saved and remote data can hold any number.
template <NamedEnum E>
bool IsRealKind(E value) {
  return value != E::None && std::ranges::any_of(DescribeEnum(value).entries, [value](const auto& entry) {
           return entry.value == static_cast<int>(value);
         });
}

}  // namespace game
