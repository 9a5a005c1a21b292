#pragma once

#include "foundation/storage/CustomPlayerPrefs.h"

namespace game {

// clang-format off
/// The numbers are stored, and are those of content/languages.yaml.
STEELHOLD_ENUM(QuorLanguage,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hugarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown, Hindi);
// clang-format on

/// The stored interface language, English at first. `ChangeLanguageComponent` applies it.
class QuorApp {
 public:
  static QuorLanguage ApplicationLanguage() {
    return static_cast<QuorLanguage>(
        CustomPlayerPrefs::GetInt(APP_LANGUAGE, static_cast<int>(QuorLanguage::English)));
  }
  static void SetNewLanguage(QuorLanguage language) {
    CustomPlayerPrefs::SetInt(APP_LANGUAGE, static_cast<int>(language));
  }

 private:
  static constexpr std::string_view APP_LANGUAGE = "quor_app_language";
};

}  // namespace game
