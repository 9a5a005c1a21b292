/*
 * Shows the damage test's figures and passes button clicks on as events. The test controller
 * pushes values in through the setters and learns of resets and test runs from OnResetClicked and
 * OnAutoTestClicked, while the two toggles are handled here. One DamageInfoView is made at the
 * start, and further ones pile up as results.
 */
#include "devtools/damagetest/DamageTestUIController.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

void ShowFigure(Label& label, std::string_view pattern, float figure) {
  label.SetText(FillPattern(pattern, {figure}));
}

}  // namespace

STEELHOLD_REGISTER(DamageInfoView)
STEELHOLD_REGISTER(DamageTestUIController)

void DamageInfoView::UpdateInfo(const DamageInfo& info) {
  ShowFigure(*initialHealthText, "InitialHealth: {0}", info.initialHealth);
  ShowFigure(*currentHealthText, "CurrentHealth: {0}", info.currentHealth);
  ShowFigure(*receivedDamageText, "ReceivedDamage: {0}", info.damage);
}

void DamageTestUIController::WhenCreated() {
  // Sits under a different parent from the results, so ClearResultViews does not aim at it.
  infoView = Instantiate(*damageInfoViewPrefab, *enemyDamageInfoContent);
  resetButton->OnClick.Subscribe(this, [this] { OnResetClicked.Raise(); });
  autoTestButton->OnClick.Subscribe(this, [this] {
    // Text that is no number becomes -1 and is ignored like a negative count, while 0 is let
    // through.
    if (const int count = ParseInt(iterationsInput->Text()).value_or(-1); count >= 0)
      OnAutoTestClicked.Raise(count);
  });
  resultButton->OnClick.Subscribe(this, &DamageTestUIController::ToggleResults);
  uiButton->OnClick.Subscribe(this, &DamageTestUIController::ToggleWindows);
}

void DamageTestUIController::SetTotalDamage(float damage) {
  ShowFigure(*totalDamageText, "TotalDamage: {0}", damage);
}

void DamageTestUIController::SetAverageDamagePerSeconds(float damage) {
  ShowFigure(*averageDamagePerSecondsText, "AverageDamagePerSeconds: {0}", damage);
}

void DamageTestUIController::SetMaxDamagePerSeconds(float damage) {
  ShowFigure(*maxDamagePerSeconds, "MaxDamagePerSeconds: {0}", damage);
}

void DamageTestUIController::SetLoopAverageDamage(float damage) {
  ShowFigure(*loopAverageDamageText, "LoopAverageDamage: {0}", damage);
}

void DamageTestUIController::SetLoopMaxDamage(float damage) {
  ShowFigure(*loopMaxDamageText, "LoopMaxDamage: {0}", damage);
}

void DamageTestUIController::SetLoopStatusText(std::string text) { loopStatusText->SetText(std::move(text)); }

void DamageTestUIController::AddResultDamageInfo(const DamageInfo& info) {
  // Each result gets a view of its own, filled once, so earlier results stay listed for
  // comparison.
  Instantiate(*damageInfoViewPrefab, *resultDamageContent).UpdateInfo(info);
}

void DamageTestUIController::ClearResultViews() {
  // Without this, a new run would list its results among those of the last.
  for (SceneObject* view : resultDamageContent->Children()) view->Destroy();
}

void DamageTestUIController::ToggleResults() {
  // The same animations serve both ways, played as a show or as a hide.
  isResultExpanded = !isResultExpanded;
  if (isResultExpanded) {
    BaseAnimationExtensions::Show(resultPanelHideAnimations);
  } else {
    BaseAnimationExtensions::Hide(resultPanelHideAnimations);
  }
}

void DamageTestUIController::ToggleWindows() {
  isUIEnabled = !isUIEnabled;
  SceneObject& windows = WindowManager::Instance().Object();
  // The first toggle adds a group if there is none, and later ones reuse it. Only the alpha
  // changes; the windows are not deactivated.
  auto* uiGroup = windows.GetComponent<CanvasGroup>();
  (uiGroup ? *uiGroup : windows.AddComponent<CanvasGroup>()).SetAlpha(isUIEnabled ? 1 : 0);
}

}  // namespace game
