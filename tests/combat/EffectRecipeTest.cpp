/*
 * Checks when effects made from a recipe start, end and return to the pool. Recipes are parsed
 * from short texts, and the references to their effects turn empty once an effect has gone.
 */
#include "combat/effects/EffectGenerateInfo.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class EffectRecipeTest : public EngineTest {
 protected:
  static EffectGenerateInfo Recipe(const std::string& yaml) {
    return Content::Read<EffectGenerateInfo>(DataNode::Parse(yaml, "recipe"));
  }
};

TEST_F(EffectRecipeTest, ADelayedEffectPlaysLaterUnlessItsRecipeHasGone) {
  const std::string yaml = "{effect: $effects/Smoke, delay: 0.5, isLoop: true, loopAll: true}";
  const EffectGenerateInfo kept = Recipe(yaml);
  const Ref<EffectHandler> effect = kept.CreateAndPlayEffect(Vec3(1, 2, 3));
  // This recipe is a temporary and dies with the statement, before its delay of 0.5 seconds is
  // over.
  const Ref<EffectHandler> orphan = Recipe(yaml).CreateAndPlayEffect();

  RunSeconds(0.4f);
  EXPECT_FALSE(effect->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_THAT(effect->Object().Position(), IsNear({1, 2, 3}));
  EXPECT_FALSE(orphan);
}

TEST_F(EffectRecipeTest, OnlyAPooledEffectEndsWhileTheGameIsPaused) {
  // The bare template name gives a pooled effect, the form with keys a plain one.
  const SpawnRef<EffectHandler> pooled = Recipe("$effects/Impact").CreateAndPlayEffect();
  const Ref<EffectHandler> plain = Recipe("{effect: $effects/Impact}").CreateAndPlayEffect();
  const float life = plain->DestroyDelay() + 0.1f;

  Time::SetScale(0);
  RunSeconds(life);
  EXPECT_FALSE(pooled);
  EXPECT_TRUE(plain);
  Time::SetScale(1);
  RunSeconds(life);
  EXPECT_FALSE(plain);
}

TEST_F(EffectRecipeTest, AnOldReturnTimerLeavesTheEffectsNextUserAlone) {
  const EffectGenerateInfo recipe = Recipe("$effects/Smoke");
  EffectHandler* first = recipe.CreateAndPlayEffect();
  // The effect returns to the pool with its return timer still pending. The next effect reuses the
  // object and must outlive that timer.
  first->Destroy();
  const SpawnRef<EffectHandler> second = recipe.CreateAndPlayLoopingEffect(true);
  ASSERT_EQ(second.Get(), first);

  RunSeconds(first->DestroyDelay() + 1);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace game
