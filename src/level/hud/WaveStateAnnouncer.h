#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;

/// The banner that pops up when a wave starts, and goes again. A start during that replaces it, and only
/// the last reports its end.
class WaveStateAnnouncer : public Component {
 public:
  static inline GlobalEvent<> OnAnnouncerStartShow;
  static inline GlobalEvent<> OnAnnouncerHided;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void Announce(bool isBoss, int waveIndex);

  /// The delay of its hide is how long the banner stays.
  Ref<BaseAnimation> showHideNewAnnouncersAnimation;
  Ref<Image> newAnnouncersImage;
  /// By wave number, from 1. The last entry serves those that are not listed.
  OrderedMap<int, Ref<Sprite>> waveNewSpriteByNumber;
  Ref<Sprite> bossWaveNewSprite;
  /// Written across the picture.
  Ref<Label> waveText;

  STEELHOLD_FIELDS(WaveStateAnnouncer, Component, showHideNewAnnouncersAnimation, newAnnouncersImage,
                   waveNewSpriteByNumber, bossWaveNewSprite, waveText)
};

/// Shows the seconds to the next wave whenever the wave controller reports them, until a wave starts.
class WaveTimer : public Component {
 public:
  static constexpr std::string_view TIMER_TEXT_KEY = "gamewindow_wavewillstart";

  void Hide(bool isImmediately);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void ShowTime(float lostTime);

  Ref<Label> timerText;
  Ref<BaseAnimation> showHideAnimation;

  bool isStartedToShow = false;

  STEELHOLD_FIELDS(WaveTimer, Component, timerText, showHideAnimation)
};

}  // namespace game
