#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/data/MenuPartType.h"

namespace engine {
class Label;
}

namespace game {

/// The short notice that rises from a locked tab, and removes itself when its animations have played.
class ComingSoonLabel : public Component {
 public:
  void Play();
  void SetText(std::string text);
  void Kill() { Object().Destroy(); }

 protected:
  void Validate(Validator& validator) const override;

 private:
  std::vector<Ref<BaseAnimation>> animations;
  Ref<Label> textLabel;
  /// Real seconds from its start until it begins to fade.
  float stayTime = 1.4f;

  STEELHOLD_FIELDS(ComingSoonLabel, Component, animations, textLabel, stayTime)
};

/// One tab of the tab bar. A locked tab can still be pressed, and answers with a notice; the lock of
/// `CustomButton`, which takes no press at all, is kept for the tab that is selected.
class MainMenuButton : public CustomButton {
 public:
  /// The level of a lock that no level opens.
  static constexpr int NEVER = -1;

  void Setup(game::MenuPartType type, std::string buttonName, Ref<Sprite> lockedIcon, Ref<Sprite> icon);
  game::MenuPartType MenuPartType() const { return menuPartType; }
  Image& IconImage() const { return *iconImage; }
  void SetSprite(Ref<Sprite> sprite);

  /// The tab's own lock, not that of `CustomButton`.
  bool IsLocked() const { return isPartLocked; }
  int LockedByLevel() const { return lockedByLevel; }
  void LockByLevel(int level);
  void UnlockMenuPart();

  void Select();
  void Deselect();
  /// Only while it is locked.
  void PlayComingSoonAnimations();

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  static constexpr std::string_view UNLOCKED_TEXT_KEY = "menubutton_unlockedonlocation";
  /// A lock beyond this level is as good as one for ever.
  static constexpr int LAST_ANNOUNCED_LEVEL = 999;

  Ref<Label> buttonNameText;
  Ref<Image> iconImage;
  std::vector<Ref<BaseAnimation>> selectButtonAnimations;
  Ref<ComingSoonLabel> comingSoonLabelPrefab;

  game::MenuPartType menuPartType = game::MenuPartType::None;
  Ref<Sprite> mainMenuSprite;
  Ref<Sprite> lockSprite;
  int lockedByLevel = NEVER;
  bool isPartLocked = false;
  Ref<ComingSoonLabel> shownLabel;

  STEELHOLD_FIELDS(MainMenuButton, CustomButton, buttonNameText, iconImage, selectButtonAnimations,
                   comingSoonLabelPrefab)
};

/// Fills the gap under the tab bar on a screen with a notch or rounded corners, by growing as tall as they
/// are.
class MainMenuSeparatorPanel : public Widget {
 protected:
  void WhenStarted() override;

  STEELHOLD_FIELDS(MainMenuSeparatorPanel, Widget)
};

}  // namespace game
