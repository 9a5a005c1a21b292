#pragma once

// The steps of the menu tutorial. Each locks input while the menu settles, then lets the player touch one
// control at a time. A step that finds nothing to point at completes by itself, so none can trap the player.
// Delays are seconds of real time.

#include "menu/data/MenuPartType.h"
#include "menu/data/PackageType.h"

namespace game {
class CardsPanel;
class CardVisualUnitPlace;
class CustomButton;
class MainMenuManager;
class MetaTutorialUiController;
class ShopMenuController;
class SquadMenuController;
class UnitCard;
}  // namespace game

namespace game::MetaTutorial {

struct BaseStateInfo {
  /// After it, an interrupted tutorial resumes with the next step.
  bool isSavedState = false;
  bool isFinishedState = false;
};

struct GoToMenuPartStateInfo : BaseStateInfo {
  float delayForShow = 0;
  MenuPartType menuPartType = MenuPartType::None;

  STEELHOLD_RECORD(GoToMenuPartStateInfo, isSavedState, isFinishedState, delayForShow, menuPartType)
};

struct BuyPackageStateInfo : BaseStateInfo {
  float delayForShowBlackout = 0;
  PackageType packageType = PackageType::None;

  STEELHOLD_RECORD(BuyPackageStateInfo, isSavedState, isFinishedState, delayForShowBlackout, packageType)
};

struct DealWithCardStateInfo : BaseStateInfo {
  float delayForShow = 0;
  /// In the order in which the player got the cards.
  int cardIndex = 0;
};

struct UpgradeCardStateInfo : DealWithCardStateInfo {
  float delayToDisableOnUpgradePopup = 0;

  STEELHOLD_RECORD(UpgradeCardStateInfo, isSavedState, isFinishedState, delayForShow, cardIndex,
                   delayToDisableOnUpgradePopup)
};

struct EquipCardStateInfo : DealWithCardStateInfo {
  float delayToEnableEquip = 0;

  STEELHOLD_RECORD(EquipCardStateInfo, isSavedState, isFinishedState, delayForShow, cardIndex,
                   delayToEnableEquip)
};

struct PlayGameStateInfo : BaseStateInfo {
  float delayForStart = 0;

  STEELHOLD_RECORD(PlayGameStateInfo, isSavedState, isFinishedState, delayForStart)
};

/// What the steps act on.
struct Stage {
  Ref<MainMenuManager> mainMenuManager;
  Ref<MetaTutorialUiController> metaTutorialUiController;
};

class BaseState : public Tracked {
 public:
  /// The player has done what was asked.
  Event<BaseState&> OnStateCompleted;
  /// The next step may begin.
  Event<BaseState&> OnStateExited;

  /// `analyticsStep`, unless empty, is reported as it exits.
  BaseState(Stage stage, BaseStateInfo info, std::string_view analyticsStep)
      : stage(stage), info(info), analyticsStep(analyticsStep) {}

  virtual void EnterState() = 0;
  const BaseStateInfo& Info() const { return info; }

 protected:
  /// Stops listening. The overlay, the lock and a running wait are dealt with already.
  virtual void ExitState() {}
  /// Without the exit, `StateExited` has to follow.
  void StateCompleted(bool isWithExit = true);
  void StateExited();

  MainMenuManager& Menu() const { return *stage.mainMenuManager; }
  MetaTutorialUiController& Overlay() const { return *stage.metaTutorialUiController; }
  void LockInput() const;
  void UnlockInput() const;
  void WaitLocked(float seconds, Callback<> next);
  void DisableAllAroundButton(const CustomButton& button, bool isWithBlackout = true) const;
  /// Highlights the button, and goes on after its first click.
  void AskForClick(CustomButton& button, Callback<> next);

 private:
  Stage stage;
  BaseStateInfo info;
  std::string_view analyticsStep;
  Tween wait;
};

class GoToMenuPartState final : public BaseState {
 public:
  GoToMenuPartState(Stage stage, const GoToMenuPartStateInfo& info)
      : BaseState(stage, info, ""), info(info) {}
  void EnterState() override;

 private:
  void PointAtTab();
  void ExitState() override;

  GoToMenuPartStateInfo info;
};

/// Completes as the package is opened, and exits when the opening window has been closed.
class BuyPackageState final : public BaseState {
 public:
  BuyPackageState(Stage stage, const BuyPackageStateInfo& info);
  void EnterState() override;

 private:
  void PointAtPackage();
  void AwaitOpeningWindow(PackageType opened);
  void ExitState() override;

  BuyPackageStateInfo info;
  Ref<ShopMenuController> shopMenuController;
};

class DealWithCardState : public BaseState {
 public:
  DealWithCardState(Stage stage, const DealWithCardStateInfo& info, std::string_view analyticsStep);
  void EnterState() override;

 protected:
  /// Starts with the card list held still.
  virtual void DealWithCard() = 0;
  CardsPanel& Cards() const;
  /// Lets the list scroll and the card close again.
  void ReleaseCard() const;

  Ref<SquadMenuController> squadMenuController;
  Ref<UnitCard> unitCard;

 private:
  void FindCard();

  DealWithCardStateInfo info;
};

class UpgradeCardState final : public DealWithCardState {
 public:
  UpgradeCardState(Stage stage, const UpgradeCardStateInfo& info);

 private:
  void DealWithCard() override;
  void PointAtCardButton();
  void AwaitPopup();
  void PointAtPopupButton();
  void ExitState() override;

  float delayToDisableOnUpgradePopup;
};

class EquipCardState final : public DealWithCardState {
 public:
  EquipCardState(Stage stage, const EquipCardStateInfo& info);

 private:
  void DealWithCard() override;
  void PointAtCard();
  void AwaitCardButtons();
  void AwaitField();
  void PointAtPlace(const CardVisualUnitPlace& place);
  void ExitState() override;

  float delayToEnableEquip;
};

class PlayGameState final : public BaseState {
 public:
  PlayGameState(Stage stage, const PlayGameStateInfo& info);
  void EnterState() override;

 private:
  void PointAtPlay();

  float delayForStart;
};

}  // namespace game::MetaTutorial
