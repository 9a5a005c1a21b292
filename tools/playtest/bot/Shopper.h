#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "shell/windows/BaseWindow.h"

namespace playtest {

class Driver;

/// Where the menu tutorial asks for a touch, while it waits for one.
std::optional<engine::Vec2> TutorialHighlight();

/// A player between levels. It reads the screens and acts by touches alone, and answers every offer of an
/// advert or a purchase with no.
class Shopper {
 public:
  enum class Style {
    /// Upgrades, merges and equips cards, upgrades towers and gives them skills, buys squad places and
    /// opens crates, with what the levels paid.
    Thrifty,
    /// Spends nothing beyond what the tutorial insists on.
    Miser,
  };

  Shopper(Driver& driver, Style style) : driver(driver), style(style) {}

  /// From the end of a level through the windows that follow, to the menu or, where the tutorial leads
  /// there, into the next battle. False when the seconds ran out first.
  bool ReachMenu(float seconds);
  /// From there into the next battle, after spending as its style does.
  bool EnterNextLevel(float seconds);
  /// Reaches the menu and spends as its style does, and stays there.
  bool Shop(float seconds);
  static bool IsInBattle();
  /// In the level's scene before its level is there.
  static bool IsLoadingLevel();

 private:
  /// Lets a player's reaction time pass. False when it is time to stop.
  bool Pause(float seconds);
  /// Taps one way out of what stands between the player and the menu. False when there was none.
  bool Dismiss();
  bool IsInMenu() const;

  /// Rounds of spending, while something comes of them.
  void Spend();
  /// Taps the tab's button unless its window shows. Whether it shows, ready for touches.
  bool OpenTab(std::string_view button, game::WindowType window);
  /// Each is one round of its screen, and says whether anything was bought.
  bool BuyCrates(bool isFreeOnly);
  bool UpgradeCards();
  bool MergeCards();
  bool EquipCards();
  bool BuyPlaces();
  bool UpgradeTowers();
  bool GiveSkills();
  /// Taps it if a touch reaches it, and lets the screen answer.
  bool TryTap(std::string_view target, float settle = 0.6f);
  int Money() const;

  Driver& driver;
  Style style;
  float deadline = 0;
  /// An upgrade waits for Money, which crates are then not bought with.
  bool isSaving = false;
};

}  // namespace playtest
