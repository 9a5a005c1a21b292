#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/language/QuorApp.h"

namespace game {

struct OverridenFontInfo {
  QuorLanguage systemLanguage = QuorLanguage::English;
  /// The file name of an installed font.
  std::string fontPath;

  STEELHOLD_RECORD(OverridenFontInfo, systemLanguage, fontPath)
};

/// Puts the current language's font first among the fallbacks of the theme's font. Fonts of earlier languages
/// stay behind it, and one that is not installed is skipped.
class FontManager : public Singleton<FontManager> {
 public:
  /// Makes the manager if the registry lists one.
  static void Initialize();

  void UpdateFontByLanguage();

 protected:
  void WhenCreated() override { UpdateFontByLanguage(); }
  void WhenDestroyed() override;

 private:
  std::vector<OverridenFontInfo> overridenFontsInfo;

  std::string addedFont;

  STEELHOLD_FIELDS(FontManager, Singleton, overridenFontsInfo)
};

}  // namespace game
