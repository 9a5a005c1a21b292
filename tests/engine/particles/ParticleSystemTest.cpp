/*
 * Spawns particle systems and trails from short scene texts, runs the engine for a while and
 * compares the number, place and colour of the particles with what rate, burst and life predict.
 * Counts of streams allow for one or two particles, since births and deaths fall on frame
 * boundaries. Other tests look at what systems share: the particles of one effect in the world,
 * the pool, the game's random numbers and the draw list.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/particles/Trail.h"
#include "engine/particles/WorldParticles.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ParticleSystemTest = EngineTest;

// Settles at about 30 particles, as 30 are born each second and each lives for one. Tests paste it
// into larger texts, so it has no braces around it.
constexpr const char* STREAM =
    "effect: {duration: 1, loop: true, emitters: [{rate: 30, life: 1, shape: Rim}]}";

TEST_F(ParticleSystemTest, ASingleCyclePlaysUntilItsLastParticleHasGone) {
  auto& system = Spawn<ParticleSystem>("effect: {emitters: [{burst: 5, life: 1}, {burst: 2, delay: 0.1}]}");
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 5);
  // The second burst comes after 0.1 s, which brings 5 particles to 7.
  RunSeconds(0.3f);
  EXPECT_EQ(system.ParticleCount(), 7);
  EXPECT_TRUE(system.IsPlaying());
  // More than 1.1 s have now passed, so the first burst, with its life of 1 s, is gone as well.
  RunSeconds(0.8f);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  // Playing a system that already plays must not fire the burst again, which would give 10.
  system.Play();
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, StoppingAndClearingReachTheSystemsBeneath) {
  // The text goes in twice, so parent and child run the same stream and the child can show what
  // reached it.
  auto& parent = Spawn<ParticleSystem>(fmt::format("{0}\nchildren: {{Child: {{{0}}}}}", STREAM));
  auto& child = *parent.Object().Child(0).GetComponent<ParticleSystem>();
  RunSeconds(2.5f);
  EXPECT_NEAR(child.ParticleCount(), 30, 1);
  // Stopping only ends the births. Half a second later half of the 30 are still alive, though the
  // child no longer counts as playing.
  parent.Stop();
  RunSeconds(0.5f);
  EXPECT_FALSE(child.IsPlaying());
  EXPECT_NEAR(child.ParticleCount(), 15, 1);
  parent.Clear();
  EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TakesItsRateShapeColourAndLimitFromTheGame) {
  auto& system = Spawn<ParticleSystem>(STREAM);
  system.SetRateOverTime(system.RateOverTime() * 2);
  system.SetShapeRadius(4);
  system.SetShapeArc(90);
  system.SetStartColor(BLACK);
  RunSeconds(1);
  EXPECT_NEAR(system.ParticleCount(), 60, 2);
  int seen = 0;
  system.ForEachParticle(0, [&](const Particle& particle) {
    EXPECT_NEAR(Length(particle.origin), 4, 1e-3f);
    // An arc of 90 degrees reaches 45 to either side of its middle, which lies between forward and
    // left. The extra 0.1 is for rounding.
    EXPECT_LE(Angle(particle.origin, FORWARD - RIGHT), 45.1f);
    EXPECT_EQ(particle.colour, BLACK);
    seen++;
  });
  // Without this count the checks above would also pass if no particle had been visited.
  EXPECT_EQ(seen, system.ParticleCount());

  system.SetMaxParticles(10);
  // Longer than a particle's life of 1 s, so those born under the old limit have died out.
  RunSeconds(1.5f);
  EXPECT_LE(system.ParticleCount(), 10);
  system.SetLooping(false);
  // The last cycle takes up to 1 s and its last particle lives 1 s more, so all is over after 2 s.
  RunSeconds(2.1f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, SystemsOfOneEffectShareTheirParticlesInTheWorldAndEachTakesOnlyItsOwnAway) {
  auto& first = Spawn<ParticleSystem>("effect: pickup_sparkle");
  auto& second = Spawn<ParticleSystem>("effect: pickup_sparkle");
  for (ParticleSystem* system : {&first, &second}) system->SetRateOverTime(60);
  RunSeconds(1);
  const WorldParticles& shared = WorldParticles::For(*first.Effect(), 0);
  EXPECT_GT(first.ParticleCount(), 10);
  EXPECT_EQ(shared.Count(), first.ParticleCount() + second.ParticleCount());

  first.Object().SetActive(false);
  EXPECT_EQ(first.ParticleCount(), 0);
  EXPECT_EQ(shared.Count(), second.ParticleCount());
  // Counted by visiting them, to show that taking the first system's particles away left the
  // second able to find its own.
  int left = 0;
  second.ForEachParticle(0, [&](const Particle&) { left++; });
  EXPECT_EQ(left, second.ParticleCount());

  // Played again after long idle, it starts afresh and owes nothing for the time that it waited.
  second.Stop();
  RunSeconds(2);
  EXPECT_EQ(second.ParticleCount(), 0);
  EXPECT_FALSE(second.IsPlaying());
  second.Play();
  RunFrames();
  // At 60 a second, the 2 s of waiting would owe 120 particles, but a single frame may bring one
  // at most.
  EXPECT_LE(second.ParticleCount(), 1);
  RunSeconds(1);
  EXPECT_GT(second.ParticleCount(), 10);
}

// A puff is lit from the upper left, and this one has a core: each corner keeps its own shade, and the core
// its colour.
TEST_F(ParticleSystemTest, EachLayerOfAParticleIsDrawnInItsOwnColourWithEveryCornerShadedAsItLies) {
  const View view = Spawn<Camera>("{at: [0, 0, -10], components: {Camera: {}}}").MakeView();
  Spawn<ParticleSystem>(
      "{at: [1, 0, 0], effect: {emitters: [{burst: 3, life: 10, look: Puff, size: 2, colours: ['#800000'], "
      "cores: ['#000080']}]}}");
  RunFrames();
  DrawList list;
  list.Build(view);

  // A middle corner and 11 around the rim, joined by 11 triangles of 3 indices each.
  constexpr std::size_t CORNERS = 12, LAYER_INDICES = 33;
  ASSERT_EQ(list.LooseVertices().size(), 3 * 2 * CORNERS);
  ASSERT_EQ(list.LooseIndices().size(), 3 * 2 * LAYER_INDICES);
  for (std::size_t layer = 0; layer < 6; layer++) {
    const std::span<const WorldVertex> corners =
        std::span(list.LooseVertices()).subspan(layer * CORNERS, CORNERS);
    // Layers come in pairs, each particle's puff first and then its core.
    const bool isCore = layer % 2 == 1;
    // The outline's middle corner lies off the centre, so the rim tells where the particle is.
    Vec3 centre{};
    for (const WorldVertex& corner : corners.subspan(1))
      centre += corner.position / static_cast<float>(CORNERS - 1);
    EXPECT_NEAR(Length(centre - Vec3(1, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(Length(corners[1].position - centre), isCore ? 0.66f : 1, 1e-4f);

    // The layer's own colour is in blue for the core and in red for the rest.
    const std::size_t own = isCore ? 2 : 0, other = 2 - own;
    const WorldVertex* brightest = &corners[1];
    for (const WorldVertex& corner : corners) {
      EXPECT_EQ(corner.color[other], 0);
      EXPECT_GT(corner.color[own], 100);
      EXPECT_EQ(corner.color[3], 255);
      // The middle corner is left out, as it is brighter than the rim and would give no direction.
      if (&corner != &corners[0] && corner.color[own] > brightest->color[own]) brightest = &corner;
    }
    const Vec3 towardsLight = Normalized(brightest->position - centre);
    // Corners spread evenly over the rim stand about 33 degrees apart, so the brightest can miss
    // the light by 16, whose cosine is 0.96.
    EXPECT_GT(Dot(towardsLight, Normalized(Vec3(-0.5f, 0.85f, 0))), 0.95f) << "layer " << layer;
    EXPECT_GT(corners[0].color[own], brightest->color[own]);
  }
  // Every triangle joins corners of one layer.
  for (std::size_t i = 0; i < list.LooseIndices().size(); i += 3) {
    const std::uint32_t layer = list.LooseIndices()[i] / CORNERS;
    for (std::size_t k = 1; k < 3; k++) EXPECT_EQ(list.LooseIndices()[i + k] / CORNERS, layer);
  }
}

TEST_F(ParticleSystemTest, APooledEffectLeavesNothingBetweenItsSpawns) {
  const SceneObject& source = Template("{effect: smoke_trail, components: {Trail: {}}}");
  SceneObject& first = Pool::Take(source);
  RunFrames();
  first.SetPosition({2, 0, 0});
  RunFrames();
  EXPECT_EQ(first.GetComponent<ParticleSystem>()->ParticleCount(), 6);

  Pool::Return(first);
  // Taken again 48 units from where it was returned. A remembered position would fill that gap
  // with smoke and draw the trail across it.
  SceneObject& second = Pool::Take(source, {.position = Vec3(50, 0, 0)});
  RunFrames(2);
  // The checks below mean something only if the pool gave back the same object.
  ASSERT_EQ(&second, &first);
  EXPECT_EQ(second.GetComponent<ParticleSystem>()->ParticleCount(), 0);
  for (const auto& point : second.GetComponent<Trail>()->Points()) EXPECT_EQ(point.position.x, 50);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
  // A copy in the same state, so a single draw by the explosion would put the two out of step.
  RandomSource untouched = Random();
  Spawn("effect: explosion_large");
  RunSeconds(1);
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, OnlyTheInterfacesEffectsPlayOnWhileTheGameIsPaused) {
  auto& inWorld = Spawn<ParticleSystem>(STREAM);
  auto& onCanvas = Spawn<ParticleSystem>(fmt::format(
      "{{canvas: screen, children: {{Shine: {{{}, rect: fill, components: {{UiParticles: {{}}}}}}}}}}",
      STREAM));
  Time::SetScale(0);
  RunSeconds(0.5f);
  EXPECT_EQ(inWorld.ParticleCount(), 0);
  // Half a second of real time at 30 a second gives 15, while the system in the world saw no time
  // pass.
  EXPECT_NEAR(onCanvas.ParticleCount(), 15, 1);
}

TEST_F(ParticleSystemTest, ATrailBreaksWhereItDidNotEmitAndThenFadesAway) {
  auto& trail = Spawn<Trail>("components: {Trail: {time: 1}}");
  // The trail stands at x = 1 to 6 in these frames and is silent at 4, so stretches begin at 1 and
  // at 5.
  for (const bool isEmitting : {true, true, true, false, true, true}) {
    trail.SetEmitting(isEmitting);
    trail.Object().SetPosition(trail.Object().Position() + RIGHT);
    RunFrames();
  }
  std::vector<float> starts;
  for (const auto& point : trail.Points()) {
    if (point.isStart) starts.push_back(point.position.x);
  }
  EXPECT_EQ(starts, (std::vector<float>{1, 5}));

  trail.SetEmitting(false);
  RunSeconds(1.1f);
  EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
}  // namespace engine
