#pragma once

#include "battlefield/offers/FieldOffer.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// A station that lends the squad jetpacks for an advert or a ticket, once the leader has stood in its
/// trigger for a moment. It then hides behind a countdown. After a refusal the leader has to leave and come
/// back.
class JetpackBooster : public FieldOffer {
 public:
  std::string RewardOfferName() const override;

  /// Empties the fill, as when the leader leaves.
  void CharacterExit();
  /// Starts the countdown over.
  void ResetTimer();

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  bool IsOnOffer() const override { return canTake; }

 private:
  void Fill();
  void SetOpenTime(float seconds);
  void TakeAnswer(bool isPaid);
  void Close(bool isImmediate);
  void CountDown();
  void SetCooldownTime(float seconds);
  void Reopen();

  /// If not, it begins with a countdown.
  bool isActiveOnStart = true;
  // Seconds of game time.
  float jetpackDuration = 0;
  float cooldownDuration = 0;
  float openTime = 0;
  Ref<Image> openProgressImage;
  /// Of the model, of its interface and of the countdown.
  Ref<BaseAnimation> hideAnimation;
  Ref<BaseAnimation> hideUiAnimation;
  Ref<BaseAnimation> timerAnimation;
  Ref<Label> timerText;

  float currentOpenTime = 0;
  float currentCooldownTime = 0;
  /// The fill is running.
  bool canUpdate = false;
  bool canTake = true;

  STEELHOLD_FIELDS(JetpackBooster, FieldOffer, isActiveOnStart, jetpackDuration, cooldownDuration, openTime,
                   openProgressImage, hideAnimation, hideUiAnimation, timerAnimation, timerText)
};

}  // namespace game
