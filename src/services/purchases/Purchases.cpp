/*
 * Sells products through a replaceable provider and remembers in the store which ones were bought.
 * Buy marks a purchase as pending and passes the provider an answer function; that queues Complete
 * for a later frame, where the purchase is saved and then announced. Only one purchase runs at a
 * time, and the pending flag holds from Buy until Complete.
 */
#include "services/purchases/Purchases.h"

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/storage/Store.h"
#include "engine/ui/Sprite.h"
#include "services/LaterFrame.h"
#include "services/dialog/PurchaseSheet.h"
#include "services/publisher/Analytics.h"
#include "services/publisher/Localisation.h"

namespace services {
namespace {

using engine::Content;
using engine::Owner;
using BuyerCallback = engine::Callback<const Product&, bool>;

constexpr std::string_view CATALOGUE = "products.yaml";

// The provider in use until SetProvider puts in another.
class TestPurchases final : public PurchaseProvider {
 public:
  bool IsConnected() const override { return true; }
  std::string PriceText(const Product& product) const override { return product.price; }
  void Buy(const Product& product, std::function<void(bool)> answer) override {
    PurchaseSheet::Show(product, std::move(answer));
  }
};

struct PurchaseState {
  std::unique_ptr<PurchaseProvider> provider = std::make_unique<TestPurchases>();
  bool isPending = false;
};

engine::Global<PurchaseState> state;

// The saved key depends on the product's name: gems_small is kept as purchased_gems_small.
// Renaming a product therefore loses the record of its purchase.
std::string BoughtKey(const Product& product) { return "purchased_" + product.Name(); }

/// All in one frame, so the store commits the purchase together with what it granted.
void Complete(const Product& product, bool isPaid, const BuyerCallback& onCompleted) {
  // Cleared before the listeners run, so one of them may start the next purchase.
  state->isPending = false;
  // Built for a failed attempt too, because OnCompleted carries it either way.
  const Purchase purchase{product.Name(), Purchases::PriceText(product)};
  if (isPaid) {
    engine::Store::SetInt(BoughtKey(product), 1);
    engine::Store::Flush();
    Analytics::Purchased(purchase);
  }
  // A listener that throws must not cost the player what was paid for.
  engine::Guarded({}, [&] { Purchases::OnCompleted.Raise(product, purchase, isPaid); });
  onCompleted(product, isPaid);
}

const engine::ContentCheck CHECK_PRODUCTS("products", [](engine::Validator&) {
  for (const auto& [name, entry] : Content::Data(CATALOGUE).Entries()) {
    // The names come from the catalogue itself, so LoadFromContent finds an entry for each.
    const Product& product = *Content::LoadAsset<Product>(name);
    if (!Localisation::Has(product.titleKey)) entry.Fail("there is no text for \"" + product.titleKey + "\"");
    if (!Content::LoadAsset<engine::Sprite>(product.icon))
      entry.Fail("there is no sprite \"" + product.icon + "\"");
  }
});

}  // namespace

STEELHOLD_REGISTER(Product)

std::unique_ptr<Product> Product::LoadFromContent(std::string_view name) {
  // An unknown name gives null, while an entry that lacks one of the three fields is a content
  // error. A new field has to be added to the allowed list as well.
  const engine::DataNode& entry = Content::Data(CATALOGUE)[name];
  if (!entry) return nullptr;
  entry.AllowOnly({"titleKey", "price", "icon"});
  auto product = std::make_unique<Product>();
  product->titleKey = entry.Required("titleKey").Text();
  product->price = entry.Required("price").Text();
  product->icon = entry.Required("icon").Text();
  return product;
}

// Must not be given null, since the other methods use the provider without a check.
void Purchases::SetProvider(std::unique_ptr<PurchaseProvider> provider) {
  state->provider = std::move(provider);
}

bool Purchases::IsConnected() { return state->provider->IsConnected(); }
std::string Purchases::PriceText(const Product& product) { return state->provider->PriceText(product); }
bool Purchases::IsBought(const Product& product) { return engine::Store::GetInt(BoughtKey(product)) == 1; }

void Purchases::Buy(const Product& product, BuyerCallback onCompleted) {
  // A product is an asset, so it outlives every callback.
  if (state->isPending) {
    OnLaterFrame({Owner::Application(), [&product, onCompleted] { onCompleted(product, false); }});
    return;
  }
  // Deferring the answer lets a provider reply from inside its own Buy and still have the purchase
  // complete on a later frame.
  const auto answer = [&product, onCompleted](bool isPaid) {
    OnLaterFrame(
        {Owner::Application(), [&product, onCompleted, isPaid] { Complete(product, isPaid, onCompleted); }});
  };
  // Set before OnStarted, so a listener that calls Buy again is turned down as pending.
  state->isPending = true;
  const bool hasStarted = engine::Guarded(onCompleted.OwnerId(), [&] {
    OnStarted.Raise(product);
    state->provider->Buy(product, answer);
  });
  // If a listener or the provider throws, the purchase is completed as failed; otherwise the
  // pending flag would stay set and block later ones.
  if (!hasStarted) answer(false);
}

}  // namespace services
