/*
 * Applies a language in one static call, used both at the start for the stored choice and by the
 * picker's button. The picker treats a dropdown index and a language number as the same value.
 */
#include "foundation/language/ChangeLanguageComponent.h"

#include "engine/ui/Controls.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/language/FontManager.h"
#include "services/publisher/Localisation.h"

namespace game {

STEELHOLD_REGISTER(ChangeLanguageComponent)

void ChangeLanguageComponent::ChangeLanguage(QuorLanguage language) {
  QuorApp::SetNewLanguage(language);
  services::Localisation::ChangeLanguage(static_cast<int>(language));
  CustomDebug::Log("Current language is " + NameOf(language));
  // Has to follow the change in Localisation, because the font manager reads the current language
  // from there.
  FontManager::Instance().UpdateFontByLanguage();
}

void ChangeLanguageComponent::Validate(Validator& validator) const {
  validator.Require(languagesDropdown && changeLanguageButton,
                    "it needs languagesDropdown and changeLanguageButton");
}

void ChangeLanguageComponent::WhenCreated() {
  std::vector<std::string> names;
  // The options keep the enum's order, without gaps or sorting, so that index 10 is English, whose
  // number is 10.
  for (const QuorLanguage language : ValuesOf<QuorLanguage>()) names.push_back(NameOf(language));
  languagesDropdown->SetOptions(std::move(names));
  languagesDropdown->SetValue(services::Localisation::CurrentLanguage());
  changeLanguageButton->OnClick.Subscribe(this, [this] {
    ChangeLanguage(static_cast<QuorLanguage>(languagesDropdown->Value()));
    // Rebuilds the scene's objects under the new language.
    Scenes::Load(Scenes::Active());
  });
}

}  // namespace game
