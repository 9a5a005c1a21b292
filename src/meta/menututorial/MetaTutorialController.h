#pragma once

#include "meta/menututorial/MetaTutorialStates.h"

namespace game {

/// Leads a new player through the menu once: open a package, upgrade a card, put a recruit in the squad, and
/// play. It stores its progress at checkpoints, and resumes from the last one. When the stored step is none
/// of its own, the tutorial is over and it destroys its object.
class MetaTutorialController : public Component {
 public:
  static constexpr int FINISHED = -1;

  /// Once, after the menu's parts are initialised and before one is entered.
  void Initialize(MainMenuManager& mainMenuManager);

  int StatesCount() const { return static_cast<int>(states.size()); }

 protected:
  void Validate(Validator& validator) const override;

 private:
  void CreateStates(MetaTutorial::Stage stage);
  void Advance(const MetaTutorial::BaseState& completed);
  void EnterCurrentState();

  Ref<MetaTutorialUiController> metaTutorialUiController;
  MetaTutorial::GoToMenuPartStateInfo goToShopPartStateInfo;
  MetaTutorial::BuyPackageStateInfo buyPackageStateInfo;
  /// Comes before both card steps, since either may be the first after a restart.
  MetaTutorial::GoToMenuPartStateInfo goToSquadPartStateInfo;
  MetaTutorial::UpgradeCardStateInfo upgradeCardStateInfo;
  MetaTutorial::EquipCardStateInfo equipCardStateInfo;
  MetaTutorial::GoToMenuPartStateInfo goToGamePartStateInfo;
  MetaTutorial::PlayGameStateInfo playGameStateInfo;

  std::vector<std::unique_ptr<MetaTutorial::BaseState>> states;
  int currentStateIndex = 0;

  STEELHOLD_FIELDS(MetaTutorialController, Component, metaTutorialUiController, goToShopPartStateInfo,
                   buyPackageStateInfo, goToSquadPartStateInfo, upgradeCardStateInfo, equipCardStateInfo,
                   goToGamePartStateInfo, playGameStateInfo)
};

}  // namespace game
