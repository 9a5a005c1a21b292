/*
 * Checks three ways of playing sounds: the sound manager, the audio player that groups voices by
 * id, and a simple player with two sources. Tests start sounds, let time pass, and then look at
 * the source or at whether the reference to a sound still holds. That reference turns false once
 * the sound has ended, which stands for "finished" throughout.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/audio/SoundManger.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::ElementsAre, ::testing::IsEmpty, ::testing::SizeIs;
using Sound = SoundManager::Sound;

class GameSoundTest : public EngineTest {
 protected:
  static SoundManager& Manager() { return SoundManager::Instance(); }
  static Ref<AudioClip> Clip(std::string_view name) { return Content::LoadAsset<AudioClip>(name); }
  Callback<AudioSourceWrapper&> Finish() {
    return {Owner::Application(), [this] { finishes++; }};
  }

  int finishes = 0;
};

TEST_F(GameSoundTest, TheTableListsEveryClip) {
  for (const std::string& name : Content::List("sounds")) EXPECT_TRUE(Manager().ContainsSound(name)) << name;
  EXPECT_THROW(Manager().Play("unheard"), std::out_of_range);
}

TEST_F(GameSoundTest, AFinishedSoundCallsBackOnceAndGoesWhileALoopStays) {
  const Sound click = Manager().Play("ui/click", Finish());
  const Sound loop = Manager().Play(*Clip("battle/engine"));
  RunSeconds(3);
  EXPECT_FALSE(click);
  EXPECT_EQ(finishes, 1);
  // Stopping a sound that has already ended is allowed and returns false. A running one returns
  // true, but its reference empties only after a frame.
  EXPECT_FALSE(Manager().Stop(click));
  EXPECT_TRUE(Manager().Stop(loop));
  RunFrames();
  EXPECT_FALSE(loop);
}

TEST_F(GameSoundTest, AtALimitTheNewestSoundMakesRoom) {
  auto& manager = Spawn<SoundManager>(
      "components: {SoundManager: {audioSourceWrapperPrefab: $audio/Sound, maxSoundsCount: 3}}");
  // The last argument limits this name to two at a time, within the manager's total of three.
  manager.AddSound("two", Clip("ui/win"), false, 2);
  const Sound first = manager.Play("two");
  manager.Play("two");
  const Sound third = manager.Play("two");
  RunFrames();
  // The third play pushes out the second, not the oldest, so the first keeps playing.
  EXPECT_THAT(manager.ActiveSounds(), ElementsAre(first, third));

  manager.AddSoundAndPlay("any", Clip("ui/win"));
  const Sound last = manager.AddSoundAndPlay("any", Clip("ui/lose"));
  RunFrames();
  // Now the total of three is reached. The fourth sound again displaces the newest, which is the
  // first "any".
  EXPECT_THAT(manager.ActiveSounds(), ElementsAre(first, third, last));
  // A name that is already listed keeps its clip, so the second call plays "ui/win" although it
  // was given another.
  EXPECT_EQ(last->Source().Clip(), Clip("ui/win"));
}

TEST_F(GameSoundTest, ASoundIsHeardOnlyWithItsSwitchOnAndNoReasonLeft) {
  const Sound effect = Manager().Play("battle/engine");
  const Sound music = Manager().Play("music/menu");
  Manager().SetSoundEnabled(false);
  EXPECT_TRUE(effect->Source().IsMuted());
  EXPECT_FALSE(music->Source().IsMuted());

  Manager().SetBlocked(true, "advert");
  Manager().SetSoundEnabled(true);
  // The switch is on again, but the "advert" block still mutes, and a sound started during the
  // block is muted too.
  EXPECT_TRUE(effect->Source().IsMuted() && Manager().Play("ui/win")->Source().IsMuted());
  Manager().Mute(music, "cutscene");
  Manager().SetBlocked(false, "advert");
  EXPECT_FALSE(effect->Source().IsMuted());
  // Lifting the block leaves the sound's own reason, "cutscene", in place.
  EXPECT_TRUE(music->Source().IsMuted());

  Manager().PauseAll("a");
  Manager().Pause(effect, "b");
  Manager().UnpauseAll("a");
  // Reasons for pausing are kept apart: "a" has been lifted from all sounds, but "b" still holds
  // this one.
  EXPECT_FALSE(effect->Source().IsPlaying());
  EXPECT_TRUE(music->Source().IsPlaying());

  Manager().SetMusicEnabled(false);
  Restart();
  EXPECT_TRUE(Manager().Play("music/menu")->Source().IsMuted());
}

TEST_F(GameSoundTest, FadesRunWhileTheGameStandsStill) {
  Time::SetScale(0);
  const Sound music = Manager().PlaySoundWithFade("music/menu", 0.5f, 0.5f, Finish());
  // Game time stands still, so the fade has to run on unscaled time; 0.6 s is just longer than its
  // 0.5 s.
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(music->Source().Volume(), 0.5f);
  // The callback comes first at the end of the fade-in and again when the sound ends, hence 2
  // below.
  EXPECT_EQ(finishes, 1);
  bool hasFadedOut = false;
  Manager().StopSoundWithFade(music, 0.5f, {Owner::Application(), [&] { hasFadedOut = true; }});
  RunSeconds(0.6f);
  EXPECT_TRUE(hasFadedOut && !music);
  EXPECT_EQ(finishes, 2);
}

TEST_F(GameSoundTest, AScenesMusicEndsWithItsObject) {
  SceneObject& cue = Spawn("sound: music/battle");
  RunSeconds(1);
  EXPECT_THAT(Manager().ActiveSounds(), SizeIs(1));
  cue.Destroy();
  RunSeconds(1);
  EXPECT_THAT(Manager().ActiveSounds(), IsEmpty());
}

TEST_F(GameSoundTest, MusicThatIsFadingOutEndsEvenIfItsTweenIsKilled) {
  const Sound music = Manager().Play("music/menu");
  Manager().StopSoundWithFade(music, 5);
  // Without its tween the fade can never reach its end, so the sound must end by itself and not
  // play on.
  Tweens::KillAll();
  RunFrames();
  EXPECT_FALSE(music);
}

TEST_F(GameSoundTest, ThePlayerThrottlesAnIdAndFadesItsSoundsOutTogether) {
  auto& player = Spawn<AudioPlayer>("components: {AudioPlayer: {}}");
  const auto unit = Content::Read<AudioUnit>(DataNode::Parse(R"(
clip: battle/engine
audioInfo: {loop: true, maxVolume: 0.8, delayBetweenSameSounds: 1}
additionalClipsToPlay: [{clip: ui/click}])",
                                                             "test"));
  player.PlayAudio(unit, "car");
  player.PlayAudio(unit, "car");
  // The first call starts the clip and its additional one. The second falls within the delay of 1
  // s and is dropped, or there would be four.
  EXPECT_THAT(player.PlayingObjects().At("car"), SizeIs(2));
  RunSeconds(1.5f);
  player.PlayAudio(unit, "car", false, true);
  ASSERT_THAT(player.PlayingObjects().At("car"), SizeIs(1));

  // Taken before the stop, because StopAudio removes the id at once while the sound goes on fading
  // for a moment.
  const AudioSource& engine = player.PlayingObjects().At("car")[0]->Source();
  EXPECT_FLOAT_EQ(engine.Volume(), 0.8f);
  player.StopAudio("car");
  EXPECT_TRUE(player.PlayingObjects().empty() && engine.IsPlaying());
  RunSeconds(0.3f);
  EXPECT_FALSE(engine.IsPlaying());
}

TEST_F(GameSoundTest, AVoiceThatIsStoppedTwiceIsPooledOnce) {
  auto& player = Spawn<AudioPlayer>("components: {AudioPlayer: {}}");
  const AudioUnit unit{.clip = Clip("ui/win")};
  player.PlayAudio(unit, "a");
  const Ref<AudioSourceController> voice = player.PlayingObjects().At("a")[0];
  voice->Stop();
  voice->Stop();
  for (int i = 0; i < 25; i++) player.PlayAudio(unit, "b");
  // A voice put into the pool twice would be handed out twice among these 25 plays.
  EXPECT_EQ(std::ranges::count(player.PlayingObjects().At("b"), voice), 1);
}

TEST_F(GameSoundTest, TheSimplePlayerStartsTheLastMatchingEntryAfterItsDelay) {
  auto& player = Spawn<SoundManger>(R"(
components:
  AudioSource.a: {}
  AudioSource.b: {}
  SoundManger:
    audioSource1: .#a
    audioSource2: .#b
    audioSourceButton: .#a
    soundList: [{audioClip: ui/lose}, {audioClip: ui/win, isSecondChenal: true, delay: 0.3, volume: 0.6}])");
  const AudioSource& second = *player.GetComponents<AudioSource>()[1];
  // Neither entry names a type, so both match None and the later one wins: "ui/win" on the second
  // source. The checks at 0.2 s and 0.4 s lie on either side of its 0.3 s delay.
  player.Play(GameSoundType::None);
  RunSeconds(0.2f);
  EXPECT_FALSE(second.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(second.Volume(), 0.6f);
}

}  // namespace
}  // namespace game
