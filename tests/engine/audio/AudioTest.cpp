/*
 * Checks sound playback, synthesis from recipes and haptic pulses, without listening to anything.
 * Playback tests write a short recipe, spawn a source for it and compare its position as frames
 * run. Synthesis tests read the samples themselves, and haptic pulses are caught through their
 * event.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/SoundRecipe.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class AudioTest : public EngineTest {
 protected:
  // The recipe has to be written before the source is spawned, since the source names it as its
  // clip.
  AudioSource& SourceOfLength(float seconds) {
    WriteContent("sounds/beep.yaml", fmt::format("voices: [{{length: {}}}]", seconds));
    return Spawn<AudioSource>("components: {AudioSource: {clip: beep}}");
  }
  // Errors quote the file name given here, which the test of nonsense recipes looks for.
  static SoundRecipe RecipeOf(const std::string& yaml) {
    return Content::Read<SoundRecipe>(DataNode::Parse(yaml, "recipe.yaml"));
  }
};

TEST_F(AudioTest, ThePositionFollowsRealTimeAndPitchAndReturnsToZero) {
  AudioSource& source = SourceOfLength(1);
  // Game time stands still for the whole test, so any progress comes from real time.
  Time::SetScale(0);
  source.SetPitch(2);
  source.SetMuted(true);
  source.Play();
  // A quarter of a second at pitch 2 plays half a second of sound, muted or not.
  RunSeconds(0.25f);
  EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.01f);

  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.01f);

  source.Resume();
  // From 0.5 another 0.3 s at pitch 2 would reach 1.1, past the end at 1, so the source stops and
  // goes back to zero.
  RunSeconds(0.3f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayPosition(), 0);
}

TEST_F(AudioTest, ALoopWrapsUntilItsObjectIsSwitchedOff) {
  AudioSource& source = SourceOfLength(1);
  source.SetLooping(true);
  source.Play();
  // Playing again at once must leave the position as one call would: 2.25 s of a one-second loop
  // wraps twice and leaves 0.25.
  source.Play();
  RunSeconds(2.25f);
  EXPECT_NEAR(source.PlayPosition(), 0.25f, 0.01f);
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AClipShorterThanAFrameIsStillSeenToStart) {
  AudioSource& source = SourceOfLength(0.01f);
  source.Play();
  RunFrames();
  // The sound lasts 0.01 s and a frame about 0.017, yet one frame must still show it as begun
  // before it returns to zero.
  EXPECT_GT(source.PlayPosition(), 0);
  RunFrames();
  EXPECT_EQ(source.PlayPosition(), 0);
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
  const auto samples = RecipeOf("voices: [{notes: A4 - . C#5, step: 1, length: 1, fade: 0}]").Synthesise();
  ASSERT_EQ(samples.size(), 4u * SoundRecipe::SAMPLE_RATE);
  // One step a second: A4, the same note held by "-", silence for ".", then C#5 at about 554
  // hertz.
  for (int second = 0; const int hertz : {440, 440, 0, 554}) {
    int cycles = 0;
    for (int i = 1; i < SoundRecipe::SAMPLE_RATE; i++) {
      const int at = second * SoundRecipe::SAMPLE_RATE + i;
      // Counts the rises through zero, one for each cycle. A cycle cut by the edge of the second
      // explains the tolerance of one.
      cycles += samples[at - 1] < 0 && samples[at] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles, hertz, 1) << "in second " << second;
    second++;
  }
}

TEST_F(AudioTest, EverySoundIsAudibleAndItsEndsDoNotClick) {
  for (const std::string& name : Content::List("sounds")) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = Content::LoadAsset<AudioClip>(name)->Recipe()->Synthesise();
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01);
    // The two ends are compared with each other, since a jump from the last sample to the first is
    // heard as a click when a sound repeats.
    EXPECT_NEAR(samples.front(), samples.back(), 0.03f);
  }
}

TEST_F(AudioTest, ARecipeWithNonsenseSaysWhereAndWhat) {
  const std::pair<const char*, const char*> CASES[] = {{"voices: [{notes: C4 H2}]", "notes are written like"},
                                                       {"voices: [{pitch: 0}]", "frequencies"},
                                                       {"voices: [{length: 0}]", "length"},
                                                       {"volume: 0.5", "needs a note"}};
  for (const auto& row : CASES) {
    EXPECT_THAT([&] { RecipeOf(row.first); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("recipe.yaml:1"), HasSubstr(row.second))));
  }
}

TEST_F(AudioTest, HapticPulsesStopWhileSwitchedOff) {
  std::vector<float> strengths;
  Haptics::OnPulse.Subscribe(Owner::Application(),
                             [&](HapticPulse pulse) { strengths.push_back(pulse.strength); });
  Haptics::Play(HapticKind::Selection);
  Haptics::Play(HapticKind::None);
  Haptics::Play(HapticKind::HeavyImpact);
  Haptics::SetEnabled(false);
  Haptics::Play(HapticKind::Success);
  // Selection and HeavyImpact give one pulse each; None and the Success played while switched off
  // add nothing. The count must hold before the two entries are read.
  ASSERT_EQ(strengths.size(), 2u);
  EXPECT_LT(strengths[0], strengths[1]);
}

}  // namespace
}  // namespace engine
