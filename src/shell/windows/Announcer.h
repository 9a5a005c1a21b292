#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;

/// Flashes one picture, chosen at random, and hides it again. Content calls it as `Announcer.Show`.
class Announcer : public Component {
 public:
  struct AnnouncerInfo {
    /// It hides after the sum of its animations' show times.
    void ShowAnnouncer() const;
    void Validate(Validator& validator) const;

    std::vector<Ref<BaseAnimation>> showHideAnimations;
    Ref<Image> image;
    std::vector<Ref<Sprite>> announcerSprites;

    STEELHOLD_RECORD(AnnouncerInfo, showHideAnimations, image, announcerSprites)
  };

  void Show();

 private:
  std::vector<AnnouncerInfo> announcers;

  STEELHOLD_FIELDS(Announcer, Component, announcers)
};

}  // namespace game
