#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Gives the label on its object the localised text of a key, once, when it is created. Content writes
/// `localise: KEY` beside the label. Without a key, one is derived from the template's name and the label's
/// own text: "Level 1!" in GameMenuWindow gives "gamemenuwindow_level1".
class LocalizationItemRichText : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  Ref<Label> text;

 private:
  std::string key;

  STEELHOLD_FIELDS(LocalizationItemRichText, Component, text, key)
};

/// The same, and makes the label shrink whatever does not fit.
class UiLocalizationItemText : public LocalizationItemRichText {
 protected:
  void WhenCreated() override;

  STEELHOLD_FIELDS(UiLocalizationItemText, LocalizationItemRichText)
};

}  // namespace game
