#pragma once

#include "foundation/Prelude.h"
#include "services/publisher/Analytics.h"
#include "support/EngineTest.h"

namespace game {

/// The engine's fixture, with the shell's managers on request and a record of all analytics and warnings.
class ShellTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services::Analytics::SetProvider(std::make_unique<Recorder>(events));
  }

  /// The managers and the canvas, as in the game's scenes, with counters for Gold and Money.
  static void SpawnShell(const std::string& moreBarFields = "") {
    Spawn("extends: shell/Managers");
    Spawn(
        "{extends: shell/Interface, override: {CurrencyBar: {components: {CurrencyItemsController: "
        "{defaultCurrencies: [Gold, Money], " +
        moreBarFields + "}}}}}");
  }

  /// Each call with its arguments, joined by blanks.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

 private:
  class Recorder final : public services::AnalyticsProvider {
   public:
    explicit Recorder(std::vector<std::string>& events) : events(events) {}

    void Record(std::string_view call, std::initializer_list<services::AnalyticsValue> arguments) override {
      std::string& line = events.emplace_back(call);
      for (const auto& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) line += fmt::format(" {}", *number);
        const auto* text = std::get_if<std::string_view>(&argument);
        if (text && !text->empty()) line += fmt::format(" {}", *text);
      }
    }
    void Forget() override { events.clear(); }

   private:
    std::vector<std::string>& events;
  };

  std::vector<std::string> events;
  std::vector<std::string> warnings;
  LogListener warningListener{[this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  }};
};

}  // namespace game
