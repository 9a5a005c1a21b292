#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseSkillSettings;
class RarityTag;

/// One line of the card pop-up: a skill, the rarity that brings it, and whether the card has come that far.
class AbilityInfoBlock : public Component {
 public:
  void Initialize(RarityType skillRarity, const BaseSkillSettings& settings, bool isLocked);

 private:
  Ref<Label> abilityDescription;
  Ref<Image> abilityIcon;
  Ref<Image> abilityBackground;
  Ref<RarityTag> rarityTag;
  Ref<SceneObject> lockedGroup;
  Ref<SceneObject> unlockedGroup;

  STEELHOLD_FIELDS(AbilityInfoBlock, Component, abilityDescription, abilityIcon, abilityBackground, rarityTag,
                   lockedGroup, unlockedGroup)
};

}  // namespace game
