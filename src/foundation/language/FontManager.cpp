/*
 * Reorders the global fallback fonts to suit the current language, and takes the last added font
 * out again when the manager is destroyed.
 */
#include "foundation/language/FontManager.h"

#include "engine/text/Fonts.h"
#include "services/publisher/Localisation.h"

namespace game {
namespace {

std::vector<std::string> FallbacksWithout(const std::string& font) {
  std::vector<std::string> fallbacks = Fonts::FirstFallbacks();
  std::erase(fallbacks, font);
  return fallbacks;
}

}  // namespace

STEELHOLD_REGISTER(FontManager)

void FontManager::Initialize() {
  // Asks the registry first, since Instance() alone would make a bare manager with no font list.
  if (bool isKept = false; SingletonDefaultObjects::GetObject<FontManager>(isKept)) Instance();
}

void FontManager::UpdateFontByLanguage() {
  const auto language = static_cast<QuorLanguage>(services::Localisation::CurrentLanguage());
  const auto info = std::ranges::find(overridenFontsInfo, language, &OverridenFontInfo::systemLanguage);
  // A language without an entry, or with a font that is missing, leaves the fallbacks as they are.
  if (info == overridenFontsInfo.end() || !Fonts::IsInstalled(info->fontPath)) return;
  addedFont = info->fontPath;
  // Taking the font out before putting it first avoids a duplicate: with A, B and the font B, the
  // result is B, A.
  std::vector<std::string> fallbacks = FallbacksWithout(addedFont);
  fallbacks.insert(fallbacks.begin(), addedFont);
  Fonts::SetFirstFallbacks(std::move(fallbacks));
}

void FontManager::WhenDestroyed() {
  if (!addedFont.empty()) Fonts::SetFirstFallbacks(FallbacksWithout(addedFont));
}

}  // namespace game
