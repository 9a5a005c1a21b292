/*
 * Carries out the steps of the menu tutorial. A step typically locks input for a delay, opens the
 * overlay around one control, and waits for the event which shows that the player has used it.
 * Completion and exit are separate signals, and the exit runs through StateExited, which undoes
 * the shared locks before the step drops its own subscriptions. The two card steps share the
 * search for their card, and then follow their own chains of clicks.
 */
#include "meta/menututorial/MetaTutorialStates.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/input/TouchManager.h"
#include "menu/cards/CardInfoPopup.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/UnitCard.h"
#include "menu/game/GameMenuController.h"
#include "menu/main/MainMenuManager.h"
#include "menu/packages/OpenPackageWindow.h"
#include "menu/shop/ShopMenuController.h"
#include "menu/shop/ShopMenuWindow.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "menu/squad/SquadMenuController.h"
#include "menu/squad/SquadMenuWindow.h"
#include "menu/widgets/BuyPackageButton.h"
#include "meta/menututorial/MetaTutorialUiController.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/services/ZorbelController.h"

namespace game::MetaTutorial {
namespace {

// The result holds only for the current view of the camera, so it has to be taken after the camera
// has stopped moving.
Vec2 GetViewportPosition(Vec3 worldPoint) {
  return Vec2(CameraController::Instance().MainCamera().WorldToViewportPoint(worldPoint));
}

}  // namespace

void BaseState::StateCompleted(bool isWithExit) {
  // Completion is raised before the exit, so that its listener can choose the next step before
  // OnStateExited starts it.
  OnStateCompleted.Raise(*this);
  if (isWithExit) StateExited();
}

void BaseState::StateExited() {
  // A step can complete during its delay, and its continuation must not run after that.
  wait.Kill();
  UnlockInput();
  Overlay().EnableInputs();
  ExitState();
  if (!analyticsStep.empty()) ZorbelController::TrackTutorialStep(AnalyticKeys::META_TUTORIAL, analyticsStep);
  // This has to be last: a listener may enter the next step at once, and any cleanup after it
  // would undo the lock which that step has just taken.
  OnStateExited.Raise(*this);
}

void BaseState::LockInput() const {
  // Clears the previous highlight, so that it does not stay up during the lock. The overlay is
  // also the key of the lock, so UnlockInput has to name the same object.
  Overlay().EnableInputs();
  TouchManager::DisableInput(Overlay());
}

void BaseState::UnlockInput() const { TouchManager::EnableInput(Overlay()); }

void BaseState::WaitLocked(float seconds, Callback<> next) {
  LockInput();
  wait = After(seconds, this, [this, next] {
           // Unlocking comes first because the continuation may lock again, as EquipCardState does
           // while it scrolls to its card. Unlocking afterwards would cancel that.
           UnlockInput();
           next();
         }).OnRealTime();
}

void BaseState::DisableAllAroundButton(const CustomButton& button, bool isWithBlackout) const {
  Overlay().DisableInputAround(button.Rectangle(), isWithBlackout);
}

// The highlight stays after the click until the continuation replaces it with another one, a lock
// or the end of the step.
void BaseState::AskForClick(CustomButton& button, Callback<> next) {
  DisableAllAroundButton(button);
  button.OnClick.Subscribe(this, [this, next](CustomButton& clicked) {
    clicked.OnClick.Unsubscribe(this);
    next();
  });
}

// ---- Going to a tab

void GoToMenuPartState::EnterState() {
  // This can happen when the squad step comes round again after the upgrade and the player is
  // still in that tab.
  if (Menu().CurrentMenuPartType() == info.menuPartType) return StateCompleted();
  // Subscribed before the delay, so a change of tab during it counts too, and the exit then kills
  // the wait.
  Menu().OnMenuPartChanged.Subscribe(this, [this](MenuPartType entered) {
    if (entered == info.menuPartType) StateCompleted();
  });
  WaitLocked(info.delayForShow, {this, &GoToMenuPartState::PointAtTab});
}

void GoToMenuPartState::PointAtTab() {
  const SceneObject* tab = Menu().GetMenuPartButtonTransform(info.menuPartType);
  if (!tab) return StateCompleted();
  Overlay().DisableInputAround(RectOf(*tab), /*shouldEnableBlackout=*/true);
}

void GoToMenuPartState::ExitState() { Menu().OnMenuPartChanged.Unsubscribe(this); }

// ---- Opening a package

BuyPackageState::BuyPackageState(Stage stage, const BuyPackageStateInfo& info)
    : BaseState(stage, info, AnalyticKeys::BUY_PACKAGE_TUTORIAL),
      info(info),
      shopMenuController(Menu().GetMenuPartController<ShopMenuController>()) {}

void BuyPackageState::EnterState() {
  shopMenuController->OnPackageOpened.Subscribe(this, &BuyPackageState::AwaitOpeningWindow);
  WaitLocked(info.delayForShowBlackout, {this, &BuyPackageState::PointAtPackage});
}

void BuyPackageState::PointAtPackage() {
  const CustomButton* button = shopMenuController->GetPackageBuyButtonTransform(info.packageType);
  // A missing or locked button could never lead to the event that this step waits for, so the step
  // is passed over.
  if (!button || button->IsLocked()) return StateCompleted();
  // A drag that starts on the button would carry it off the screen.
  shopMenuController->ShopMenuWindow()->SetScrollBlocked(true);
  DisableAllAroundButton(*button);
}

void BuyPackageState::AwaitOpeningWindow(PackageType opened) {
  if (opened != info.packageType) return;
  shopMenuController->OnPackageOpened.Unsubscribe(this);
  // Progress moves on as soon as the package is open, so if this step is a checkpoint, quitting
  // before the window closes does not repeat it. The next step still waits for the closing.
  StateCompleted(/*isWithExit=*/false);
  // StateExited would clear the overlay only after the window has closed, so the player needs it
  // cleared now.
  Overlay().EnableInputs();
  OpenPackageWindow::OnClosed.Subscribe(this, [this] { StateExited(); });
}

void BuyPackageState::ExitState() {
  shopMenuController->OnPackageOpened.Unsubscribe(this);
  OpenPackageWindow::OnClosed.Unsubscribe(this);
  // The step may also end before the scroll was blocked, or when the window is gone, so the
  // release makes no assumption about either.
  if (ShopMenuWindow* shop = shopMenuController->ShopMenuWindow()) shop->SetScrollBlocked(false);
}

// ---- The two card steps

DealWithCardState::DealWithCardState(Stage stage, const DealWithCardStateInfo& info,
                                     std::string_view analyticsStep)
    : BaseState(stage, info, analyticsStep),
      squadMenuController(Menu().GetMenuPartController<SquadMenuController>()),
      info(info) {}

void DealWithCardState::EnterState() { WaitLocked(info.delayForShow, {this, &DealWithCardState::FindCard}); }

void DealWithCardState::FindCard() {
  unitCard = squadMenuController->GetUnitCardByIndex(info.cardIndex);
  if (!unitCard) return StateCompleted();
  // Blocked only once there is a card, so the early completion has nothing to undo. From here on
  // each path of a derived step must reach ReleaseCard, since ExitState does not call it.
  Cards().SetShouldBlockScroll(true);
  DealWithCard();
}

CardsPanel& DealWithCardState::Cards() const { return squadMenuController->SquadMenuWindow()->CardsPanel(); }

void DealWithCardState::ReleaseCard() const {
  unitCard->SetCanClickOnCard(true);
  Cards().SetShouldBlockScroll(false);
}

UpgradeCardState::UpgradeCardState(Stage stage, const UpgradeCardStateInfo& info)
    : DealWithCardState(stage, info, AnalyticKeys::UPGRADE_CARD_TUTORIAL),
      delayToDisableOnUpgradePopup(info.delayToDisableOnUpgradePopup) {}

void UpgradeCardState::DealWithCard() {
  AskForClick(unitCard->MainButton(), {this, &UpgradeCardState::PointAtCardButton});
}

void UpgradeCardState::PointAtCardButton() {
  // Another tap on the card itself could close it, and with it the button that is about to be
  // highlighted.
  unitCard->SetCanClickOnCard(false);
  AskForClick(unitCard->UpgradeButton(), {this, &UpgradeCardState::AwaitPopup});
}

void UpgradeCardState::AwaitPopup() {
  ReleaseCard();
  WaitLocked(delayToDisableOnUpgradePopup, {this, &UpgradeCardState::PointAtPopupButton});
}

void UpgradeCardState::PointAtPopupButton() {
  const Ref<CardInfoPopup> popup = Cards().CardInfoPopup();
  if (!popup) return StateCompleted();
  // Closing the popup is what ends the step, whether or not an upgrade was made.
  CardInfoPopup::OnClosed.Subscribe(this, [this] { StateCompleted(); });
  // Without a possible upgrade nothing is highlighted. Input is open after the wait, so the player
  // can close the popup.
  if (!popup->IsUpgradeActive()) return;
  DisableAllAroundButton(popup->UpgradeButton(), /*isWithBlackout=*/false);
  CardInfoPopup::OnUpgradeButtonClicked.Subscribe(this, [popup] { popup->Close(); });
}

void UpgradeCardState::ExitState() {
  // Both events belong to the class and not to one popup, so a subscription left behind would
  // react to later popups.
  CardInfoPopup::OnClosed.Unsubscribe(this);
  CardInfoPopup::OnUpgradeButtonClicked.Unsubscribe(this);
}

EquipCardState::EquipCardState(Stage stage, const EquipCardStateInfo& info)
    : DealWithCardState(stage, info, AnalyticKeys::EQUIP_CARD_TUTORIAL),
      delayToEnableEquip(info.delayToEnableEquip) {}

void EquipCardState::DealWithCard() {
  if (unitCard->IsEquipped()) {
    // FindCard has already blocked the scroll, so this shortcut has to release it too.
    ReleaseCard();
    return StateCompleted();
  }
  // This lock has no timer: it lasts until the scroll calls PointAtCard, which takes it off.
  LockInput();
  Cards().ScrollToCard(*unitCard, {this, &EquipCardState::PointAtCard});
}

void EquipCardState::PointAtCard() {
  UnlockInput();
  AskForClick(unitCard->MainButton(), {this, &EquipCardState::AwaitCardButtons});
}

void EquipCardState::AwaitCardButtons() {
  unitCard->SetCanClickOnCard(false);
  const auto pointAtEquip = [this] {
    AskForClick(unitCard->EquipButton(), {this, &EquipCardState::AwaitField});
  };
  WaitLocked(delayToEnableEquip, {this, pointAtEquip});
}

void EquipCardState::AwaitField() {
  ReleaseCard();
  const Ref<CardVisualUnitPlace> place = squadMenuController->GetNearFreeSpace();
  if (!place) return StateCompleted();
  // The place is measured through the camera, so input stays locked until the camera callback, and
  // PointAtPlace unlocks it.
  LockInput();
  CameraController::AddCameraChangedCallback({this, [this, place] { PointAtPlace(*place); }});
  squadMenuController->OnCardPlaced.Subscribe(this, [this] { StateCompleted(); });
}

void EquipCardState::PointAtPlace(const CardVisualUnitPlace& place) {
  UnlockInput();
  const CardVisualUnitPlace::Corners corners = place.GetCornerPositions();
  const Vec2 leftDown = GetViewportPosition(corners.leftDown);
  // Width comes from the two lower corners and height from the two left ones. With leftDown at
  // (0.4, 0.3), rightDown.x at 0.6 and leftUp.y at 0.45, the size is (0.2, 0.15) of the viewport.
  // The glm::abs below covers a view in which the corners come out mirrored.
  const Vec2 size(GetViewportPosition(corners.rightDown).x - leftDown.x,
                  GetViewportPosition(corners.leftUp).y - leftDown.y);
  Overlay().DisableInputAroundByViewportPoint(GetViewportPosition(place.Object().Position()), glm::abs(size),
                                              /*shouldEnableBlackout=*/true, /*isScreenSizeInViewport=*/true);
}

void EquipCardState::ExitState() { squadMenuController->OnCardPlaced.Unsubscribe(this); }

// ---- Starting the next level

PlayGameState::PlayGameState(Stage stage, const PlayGameStateInfo& info)
    : BaseState(stage, info, AnalyticKeys::PLAY_GAME_TUTORIAL), delayForStart(info.delayForStart) {}

void PlayGameState::EnterState() { WaitLocked(delayForStart, {this, &PlayGameState::PointAtPlay}); }

void PlayGameState::PointAtPlay() {
  auto& gameTab = *Ref(Menu().GetMenuPartController<GameMenuController>());
  // The controller requires this step to be the finishing one, so passing over it also stores the
  // tutorial as finished.
  if (!gameTab.GameMenuWindow()) return StateCompleted();
  DisableAllAroundButton(gameTab.PlayButton());
  gameTab.OnPlayClicked.Subscribe(this, [this, &gameTab] {
    gameTab.OnPlayClicked.Unsubscribe(this);
    StateCompleted();
  });
}

}  // namespace game::MetaTutorial
