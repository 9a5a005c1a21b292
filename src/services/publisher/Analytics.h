#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace services {

struct Purchase;

/// Named texts that go with an event, in the order they were added; empty for none.
using CustomData = std::optional<engine::OrderedMap<std::string, std::string>>;
using AnalyticsValue = std::variant<int, std::string_view, CustomData>;

/// Where analytics go. The local one is `EventLog`.
class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void Record(std::string_view call, std::initializer_list<AnalyticsValue> arguments) = 0;
  /// Erases all that was recorded.
  virtual void Forget() = 0;
};

/// What the game tells the publisher about how it is played. No call fails.
class Analytics {
 public:
  static AnalyticsProvider& Provider();
  static void SetProvider(std::unique_ptr<AnalyticsProvider> provider);

  static void AppLoaded();
  static void TutorialStep(std::string_view tutorial, std::string_view step);
  static void Click(std::string_view screen, std::string_view button);
  static void Event(std::string_view name, int number1, int number2, std::string_view text1,
                    std::string_view text2);

  static void LevelStarted(std::string_view tag, int level, int score, std::string_view extra);
  static void LevelCompleted(std::string_view tag, int level, int score, std::string_view extra);
  static void LevelFailed(std::string_view tag, int level, int score, std::string_view extra);
  static void ExtraLevelStarted();
  static void ExtraLevelCompleted(int score);
  static void ExtraLevelFailed(int score);
  static void ChunkStarted(std::string_view name, int sequenceNumber);
  static void ChunkCompleted(const CustomData& data);
  static void ChunkFailed(const CustomData& data);

  static void SoftIncome(int amount, int total, std::string_view place);
  static void SoftOutcome(int amount, int total, std::string_view place);
  static void HardIncome(int amount, int total, std::string_view place);
  static void HardOutcome(int amount, int total, std::string_view place);
  static void Item(std::string_view item);
  static void Item(std::string_view item, int ownedItems, int source, const CustomData& data);
  static void ItemLoss(std::string_view item, int ownedItems, int source, const CustomData& data);
  static void Purchased(const Purchase& purchase);
  static void RewardedOffer(std::string_view place, std::string_view extra);
};

}  // namespace services
