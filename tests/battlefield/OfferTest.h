#pragma once

#include <fstream>

#include "level/LevelTest.h"
#include "services/publisher/Adverts.h"
#include "services/publisher/EventLog.h"
#include "shell/currency/CurrencyManager.h"

namespace game {

/// A running level whose adverts close at once, paid or not as the test says.
class OfferTest : public LevelTest {
 protected:
  /// `children` is a YAML map of what the level has besides its lane.
  void StartLevelWith(const std::string& children) {
    StartLevel("children: " + children);
    services::Adverts::SetProvider(std::make_unique<InstantAdverts>(isAdvertWatched));
  }
  void StandAt(Vec3 position, float seconds) {
    MoveLeader(position);
    RunSeconds(seconds);
  }
  /// How often the publisher has had that call with that first argument.
  int CallsOf(const std::string& call, const std::string& argument) const {
    const std::string wanted = R"("call":")" + call + R"(","args":[")" + argument;
    std::ifstream log(options.dataFolder / services::EventLog::FILE_NAME);
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.find(wanted) != std::string::npos ? 1 : 0;
    return count;
  }
  static void SetTickets(int count) {
    CurrencyManager::SetCurrency(CurrencyType::RewardTicket, count, AddingType::Prefs);
  }
  /// An enemy on its feet that stays where it is, facing the base.
  Enemy& PlaceEnemy(Vec3 position, const std::string& kind = "enemies/Soldier") {
    const SceneObject& source = Template("turn: [0, 180, 0]\nextends: " + kind);
    auto& enemy = *Instantiate(source, {.position = position}).GetComponent<Enemy>();
    RunFrames(2);
    enemy.SetSpeedCoefficient(0);
    return enemy;
  }

  bool isAdvertWatched = true;

 private:
  struct InstantAdverts final : services::AdvertProvider {
    explicit InstantAdverts(const bool& isWatched) : isWatched(isWatched) {}
    bool IsRewardedAvailable(std::string_view) const override { return true; }
    void ShowRewarded(std::string_view, std::function<void(bool)> answer) override { answer(isWatched); }

    const bool& isWatched;
  };
};

}  // namespace game
