#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Shows one of two images, and swaps them at each click of the button on its object.
class ChangeImageButtonComponent : public Component {
 public:
  /// A choice made before it is created wins over `isFirstImage`.
  void ChangeImage(bool useFirstImage);
  /// Swaps them.
  void ChangeImage();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  bool isFirstImage = true;
  Ref<Image> firstImage;
  Ref<Image> secondImage;

  bool isImageSelected = false;

  STEELHOLD_FIELDS(ChangeImageButtonComponent, Component, isFirstImage, firstImage, secondImage)
};

}  // namespace game
