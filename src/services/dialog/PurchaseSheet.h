#pragma once

#include "services/dialog/ServiceDialog.h"

namespace engine {
class Image;
}

namespace services {

class Product;

/// What stands in for a store's payment sheet. It says plainly that nothing is charged, and waits for the
/// player to confirm or cancel.
class PurchaseSheet : public ServiceDialog {
 public:
  static void Show(const Product& product, std::function<void(bool)> answer);

 protected:
  void Validate(engine::Validator& validator) const override;

 private:
  engine::Ref<engine::Label> productLabel;
  engine::Ref<engine::Label> priceLabel;
  engine::Ref<engine::Image> productImage;

  STEELHOLD_FIELDS(PurchaseSheet, ServiceDialog, productLabel, priceLabel, productImage)
};

}  // namespace services
