/*
 * Turns what happens in the game into Record calls on one shared provider, which is created on
 * first use. A record is a call name and a row of values without names, so their order is the only
 * thing that tells them apart: changing a name or an order here changes what readers of the
 * records find.
 */
#include "services/publisher/Analytics.h"

#include "engine/core/Global.h"
#include "engine/scene/Application.h"
#include "services/publisher/EventLog.h"
#include "services/purchases/Purchases.h"

namespace services {
namespace {

// Null until the first call needs it, and again after SetProvider is given null.
engine::Global<std::unique_ptr<AnalyticsProvider>> provider;

}  // namespace

AnalyticsProvider& Analytics::Provider() {
  // Waits for the first use because the log's folder comes from the running Application.
  if (!*provider) *provider = std::make_unique<EventLog>(engine::Application::Current().Options().dataFolder);
  return **provider;
}

// Null is allowed, and makes the next call start a new EventLog. The old provider is destroyed, so
// a reference from Provider must not be kept across this.
void Analytics::SetProvider(std::unique_ptr<AnalyticsProvider> newProvider) {
  *provider = std::move(newProvider);
}

void Analytics::AppLoaded() { Provider().Record("appLoaded", {}); }

// Here and below, texts are passed as views and the list of values lasts only for the call, so a
// provider that keeps them must copy them.
void Analytics::TutorialStep(std::string_view tutorial, std::string_view step) {
  Provider().Record("tutorialStep", {tutorial, step});
}

void Analytics::Click(std::string_view screen, std::string_view button) {
  Provider().Record("click", {screen, button});
}

// All five values are recorded even when some are 0 or empty, which keeps their positions fixed.
void Analytics::Event(std::string_view name, int number1, int number2, std::string_view text1,
                      std::string_view text2) {
  Provider().Record("event", {name, number1, number2, text1, text2});
}

// The three level calls share one order: tag, level, score, extra.
void Analytics::LevelStarted(std::string_view tag, int level, int score, std::string_view extra) {
  Provider().Record("levelStarted", {tag, level, score, extra});
}

void Analytics::LevelCompleted(std::string_view tag, int level, int score, std::string_view extra) {
  Provider().Record("levelCompleted", {tag, level, score, extra});
}

void Analytics::LevelFailed(std::string_view tag, int level, int score, std::string_view extra) {
  Provider().Record("levelFailed", {tag, level, score, extra});
}

void Analytics::ExtraLevelStarted() { Provider().Record("extraLevelStarted", {}); }

void Analytics::ExtraLevelCompleted(int score) { Provider().Record("extraLevelCompleted", {score}); }

void Analytics::ExtraLevelFailed(int score) { Provider().Record("extraLevelFailed", {score}); }

void Analytics::ChunkStarted(std::string_view name, int sequenceNumber) {
  Provider().Record("chunkStarted", {name, sequenceNumber});
}

// Data that is absent is still passed on, as one empty value.
void Analytics::ChunkCompleted(const CustomData& data) { Provider().Record("chunkCompleted", {data}); }

void Analytics::ChunkFailed(const CustomData& data) { Provider().Record("chunkFailed", {data}); }

// The total is the caller's figure, and nothing here checks it against the amount. The direction
// is told by the call name, not by a sign.
void Analytics::SoftIncome(int amount, int total, std::string_view place) {
  Provider().Record("softIncome", {amount, total, place});
}

void Analytics::SoftOutcome(int amount, int total, std::string_view place) {
  Provider().Record("softOutcome", {amount, total, place});
}

void Analytics::HardIncome(int amount, int total, std::string_view place) {
  Provider().Record("hardIncome", {amount, total, place});
}

void Analytics::HardOutcome(int amount, int total, std::string_view place) {
  Provider().Record("hardOutcome", {amount, total, place});
}

void Analytics::Item(std::string_view item) { Provider().Record("item", {item}); }

// Shares the name "item" with the short form above; only the number of values, 4 against 1, tells
// the two apart.
void Analytics::Item(std::string_view item, int ownedItems, int source, const CustomData& data) {
  Provider().Record("item", {item, ownedItems, source, data});
}

void Analytics::ItemLoss(std::string_view item, int ownedItems, int source, const CustomData& data) {
  Provider().Record("itemLoss", {item, ownedItems, source, data});
}

// Of the purchase, only the product and its price are recorded.
void Analytics::Purchased(const Purchase& purchase) {
  Provider().Record("purchase", {purchase.productId, purchase.price});
}

void Analytics::RewardedOffer(std::string_view place, std::string_view extra) {
  Provider().Record("rewardedOffer", {place, extra});
}

}  // namespace services
