/*
 * Checks that the quality level scales the particle count of effects, and that it changes nothing
 * while no settings database exists. A small database type is registered here so that the test can
 * write one as content.
 */
#include "engine/particles/ParticleSystem.h"
#include "foundation/quality/QualitySettingsManager.h"
#include "support/EngineTest.h"

namespace game {

class ListedQualities : public BaseQualitySettingsDatabase {
 public:
  const BaseQualitySettingsInfo& GetQualitySetting(int level) const override { return levels.at(level); }

  std::vector<BaseQualitySettingsInfo> levels;

  STEELHOLD_FIELDS(ListedQualities, BaseQualitySettingsDatabase, levels)
};
STEELHOLD_REGISTER(ListedQualities)

namespace {

using QualityTest = EngineTest;

TEST_F(QualityTest, ALevelThinsOutParticlesButOnlyWithADatabase) {
  const std::string effect =
      "{effect: smoke, components: {ParticleSystem: {maxParticles: 100}, EffectHandler: {}, "
      "EffectHandlerQualityOptimiser: {}}}";
  const ParticleSystem& untouched = Spawn<ParticleSystem>(effect);
  QualitySettingsManager::TrySetQualityLevel(0);
  // Without a database the request for level 0 is ignored.
  EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevel(), 2);
  EXPECT_EQ(untouched.MaxParticles(), 100);

  WriteContent(
      "settings/BaseQualitySettingsDatabase.yaml",
      "{type: ListedQualities, levels: [{particleAmountMultiply: 0.25}, {}, {particleAmountMultiply: 0.5}]}");
  // The new database takes effect after a restart.
  Restart();
  const ParticleSystem& thinned = Spawn<ParticleSystem>(effect);
  EXPECT_EQ(thinned.MaxParticles(), 50);
  // A level below the range becomes 0. The result is a quarter of the original 100, not of the 50
  // in use.
  QualitySettingsManager::TrySetQualityLevel(-3);
  EXPECT_EQ(thinned.MaxParticles(), 25);
}

}  // namespace
}  // namespace game
