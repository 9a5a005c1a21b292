#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Reflected.h"

namespace services {

/// Something that the store sells: an entry of content/products.yaml. Its `Name()` is in snake case.
class Product : public engine::Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "products";
  static std::unique_ptr<Product> LoadFromContent(std::string_view name);

  /// The localisation key of what the player reads.
  std::string titleKey;
  std::string price;
  /// The name of a sprite.
  std::string icon;

  STEELHOLD_FIELDS(Product, engine::Asset, titleKey, price, icon)
};

/// The store's record of one attempt to buy.
struct Purchase {
  std::string productId;
  std::string price;
};

/// Who takes the player's money. The local one shows a `PurchaseSheet` and charges nothing.
class PurchaseProvider {
 public:
  virtual ~PurchaseProvider() = default;

  virtual bool IsConnected() const = 0;
  virtual std::string PriceText(const Product& product) const = 0;
  /// Calls `answer` once, with whether the product was paid for.
  virtual void Buy(const Product& product, std::function<void(bool)> answer) = 0;
};

/// The in-game store. It keeps what has been bought; granting it is up to the game.
class Purchases {
 public:
  /// The game shows its waiting window on this.
  static inline engine::GlobalEvent<const Product&> OnStarted;
  /// With whether it succeeded: after `IsBought` has changed, and before the buyer's own callback.
  static inline engine::GlobalEvent<const Product&, const Purchase&, bool> OnCompleted;

  static void SetProvider(std::unique_ptr<PurchaseProvider> provider);

  static bool IsConnected();
  static std::string PriceText(const Product& product);
  /// Whether it has ever been bought.
  static bool IsBought(const Product& product);

  /// Completes exactly once, on a later frame; a success is reported to analytics. While another purchase
  /// is pending it fails, and raises neither event. A callback that grants something should be owned by
  /// `Owner::Application()`, since its button may be gone by then.
  static void Buy(const Product& product, engine::Callback<const Product&, bool> onCompleted);
};

}  // namespace services
