/*
 * Opens the sheet from its template and fills in the product's title, price and picture.
 * Confirming, cancelling and the single answer are left to the base class.
 */
#include "services/dialog/PurchaseSheet.h"

#include "engine/assets/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/publisher/Localisation.h"
#include "services/purchases/Purchases.h"

namespace services {

STEELHOLD_REGISTER(PurchaseSheet)

void PurchaseSheet::Show(const Product& product, std::function<void(bool)> answer) {
  // The cast throws std::bad_cast when the template holds some other kind of dialog.
  auto& sheet = dynamic_cast<PurchaseSheet&>(Open("services/PurchaseSheet", std::move(answer)));
  sheet.productLabel->SetText(Localisation::Text(product.titleKey));
  // Unlike the title, the price is shown as it stands, without a localisation look-up.
  sheet.priceLabel->SetText(product.price);
  sheet.productImage->SetSprite(engine::Content::LoadAsset<engine::Sprite>(product.icon));
}

void PurchaseSheet::Validate(engine::Validator& validator) const {
  ServiceDialog::Validate(validator);
  validator.Require(productLabel && priceLabel && productImage, "a link is missing");
}

}  // namespace services
