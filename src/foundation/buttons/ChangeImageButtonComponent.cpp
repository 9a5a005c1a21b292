/*
 * Keeps one of two image objects active and the other inactive, and lets each click flip them
 * according to the first one's own active flag.
 */
#include "foundation/buttons/ChangeImageButtonComponent.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

STEELHOLD_REGISTER(ChangeImageButtonComponent)

void ChangeImageButtonComponent::ChangeImage(bool useFirstImage) {
  firstImage->Object().SetActive(useFirstImage);
  secondImage->Object().SetActive(!useFirstImage);
  // Records that a choice was made, so WhenCreated does not overwrite an earlier one with
  // isFirstImage.
  isImageSelected = true;
}

void ChangeImageButtonComponent::ChangeImage() { ChangeImage(!firstImage->Object().IsActiveSelf()); }

void ChangeImageButtonComponent::Validate(Validator& validator) const {
  validator.Require(GetComponent<Button>(), "it needs a Button on its object");
  validator.Require(firstImage && secondImage, "it needs firstImage and secondImage");
}

void ChangeImageButtonComponent::WhenCreated() {
  GetComponent<Button>()->OnClick.Subscribe(this, [this] { ChangeImage(); });
  if (!isImageSelected) ChangeImage(isFirstImage);
}

}  // namespace game
