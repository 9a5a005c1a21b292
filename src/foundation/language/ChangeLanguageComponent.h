#pragma once

#include "foundation/language/QuorApp.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace game {

/// A developer's language picker: its button applies the chosen language and reloads the scene.
class ChangeLanguageComponent : public Component {
 public:
  /// Stores the language, and applies it to texts and fonts.
  static void ChangeLanguage(QuorLanguage language);
  static void InitializeSavedLanguage() { ChangeLanguage(QuorApp::ApplicationLanguage()); }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<Dropdown> languagesDropdown;
  Ref<Button> changeLanguageButton;

  STEELHOLD_FIELDS(ChangeLanguageComponent, Component, languagesDropdown, changeLanguageButton)
};

}  // namespace game
