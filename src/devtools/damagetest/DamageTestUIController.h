/*
 * Carries the traffic of a damage test between its screen and whoever runs the test. Clicks leave
 * through two events, one of them with an iteration count, and figures come back through setters.
 * Plain numbers and texts have their own labels, while health travels as one DamageInfo to a
 * DamageInfoView.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "foundation/Prelude.h"

namespace game {

class BaseAnimation;

/// The health of all the targets together.
struct DamageInfo {
  // All zero until the sender fills them in. Nothing here ties damage to the difference of the two
  // healths, so the sender keeps them consistent.
  float currentHealth = 0;
  float initialHealth = 0;
  float damage = 0;
};

class DamageInfoView : public Component {
 public:
  void UpdateInfo(const DamageInfo& info);

 private:
  Ref<Label> initialHealthText, currentHealthText, receivedDamageText;

  STEELHOLD_FIELDS(DamageInfoView, Component, initialHealthText, currentHealthText, receivedDamageText)
};

/// The figures and buttons of the damage test.
class DamageTestUIController : public Component {
 public:
  Event<> OnResetClicked;
  /// With the number of iterations asked for.
  Event<int> OnAutoTestClicked;

  void SetTotalDamage(float damage);
  void SetAverageDamagePerSeconds(float damage);
  void SetMaxDamagePerSeconds(float damage);
  void SetLoopAverageDamage(float damage);
  void SetLoopMaxDamage(float damage);
  void SetLoopStatusText(std::string text);
  // Goes straight to infoView without a check, so that view must exist before the first call.
  void SetDamageInfo(const DamageInfo& info) { infoView->UpdateInfo(info); }
  void AddResultDamageInfo(const DamageInfo& info);
  void ClearResultViews();

 protected:
  void WhenCreated() override;

 private:
  void ToggleResults();
  void ToggleWindows();

  Ref<Button> resetButton, autoTestButton, resultButton, uiButton;
  Ref<TextInput> iterationsInput;
  Ref<Label> totalDamageText, averageDamagePerSecondsText, maxDamagePerSeconds;
  Ref<Label> loopStatusText, loopAverageDamageText, loopMaxDamageText;
  Ref<SceneObject> enemyDamageInfoContent, resultDamageContent;
  Ref<DamageInfoView> damageInfoViewPrefab;
  std::vector<Ref<BaseAnimation>> resultPanelHideAnimations;

  // Unlike the references above, these three stay out of the STEELHOLD_FIELDS list: they are state
  // of the running object and start from the values given here.
  Ref<DamageInfoView> infoView;
  bool isResultExpanded = false;
  bool isUIEnabled = true;

  STEELHOLD_FIELDS(DamageTestUIController, Component, resetButton, autoTestButton, resultButton, uiButton,
                   iterationsInput, totalDamageText, averageDamagePerSecondsText, maxDamagePerSeconds,
                   loopStatusText, loopAverageDamageText, loopMaxDamageText, enemyDamageInfoContent,
                   resultDamageContent, damageInfoViewPrefab, resultPanelHideAnimations)
};

}  // namespace game
