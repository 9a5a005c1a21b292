#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The picture of a unit in the colours of a rarity, wherever a unit card is shown. A kind that has no
/// display data leaves the picture as it is. Its template is cards/Face.
class CardFace : public Component {
 public:
  void Show(CharacterType kind, RarityType rarity);

 private:
  Ref<Image> unitImage;
  Ref<Image> backgroundImage;
  Ref<Image> frameImage;

  STEELHOLD_FIELDS(CardFace, Component, unitImage, backgroundImage, frameImage)
};

/// The name of a rarity on a plate of its colour. Its template is cards/RarityTag.
class RarityTag : public Component {
 public:
  void Show(RarityType rarity);

 private:
  Ref<Image> plate;
  Ref<Label> text;

  STEELHOLD_FIELDS(RarityTag, Component, plate, text)
};

}  // namespace game
