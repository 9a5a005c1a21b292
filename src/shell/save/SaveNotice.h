#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// Tells the player in one sentence, for a few seconds, that progress cannot be saved, and again once it is
/// being saved. Nothing else would: the store only logs it. It lies over every scene and lets touches
/// through.
class SaveNotice : public Singleton<SaveNotice> {
 public:
  static constexpr float SHOWN_SECONDS = 6;  // real seconds
  static constexpr std::string_view CANNOT_SAVE_KEY = "savenotice_cannot_save";
  static constexpr std::string_view SAVING_AGAIN_KEY = "savenotice_saving_again";

  /// From the start of the run to its end.
  static void Listen();

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Tell(bool isSaving);

  Ref<BaseAnimation> notice;
  Ref<Label> text;

  Tween hiding;

  STEELHOLD_FIELDS(SaveNotice, Singleton, notice, text)
};

}  // namespace game
