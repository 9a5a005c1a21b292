/*
 * Holds the palette as one full list of colours per theme and answers lookups by name or by
 * number. A theme starts as a copy of the defaults and has its changes written over it, so a
 * lookup is plain indexing with no fallback. Enabled environments share a list of themes in use,
 * whose last entry decides the current theme.
 */
#include "engine/render/Palette.h"

#include "engine/assets/Content.h"
#include "engine/core/Global.h"

namespace engine {
namespace {

std::optional<int> IndexIn(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

// Fail must not return, as the colour is dereferenced right after it.
Color ReadColor(const DataNode& data) {
  const std::optional<Color> color = Color::FromHex(data.Text());
  if (!color) data.Fail("a palette colour is written \"#rrggbb\"");
  return *color;
}

struct Table {
  Table() {
    const DataNode& file = Content::Data("palette.yaml");
    for (const auto& [name, color] : file.Required("colours").Entries()) {
      colorNames.push_back(name);
      themes[0].push_back(ReadColor(color));
    }
    // Themes come after the colours, because each copies the finished defaults and may only change
    // a name found there.
    for (const auto& [themeName, changes] : file["themes"].Entries()) {
      std::vector<Color> theme = themes[0];
      for (const auto& [name, color] : changes.Entries()) {
        const std::optional<int> index = IndexIn(colorNames, name);
        if (!index) color.Fail(fmt::format("the palette has no colour '{}'", name));
        theme[*index] = ReadColor(color);
      }
      themeNames.push_back(themeName);
      themes.push_back(std::move(theme));
    }
    fogIndex = IndexIn(colorNames, "fog").value_or(0);
  }

  // Both lists start with an entry for the defaults, the empty name and theme 0, and then grow in
  // step, so one index fits both.
  std::vector<std::string> colorNames, themeNames{""};
  std::vector<std::vector<Color>> themes{1};
  int fogIndex = 0;
};

struct ThemeInUse {
  Id environment;
  int theme;
};

Global<Table> table;
Global<std::vector<ThemeInUse>> themesInUse;

}  // namespace

std::optional<int> Palette::FindSlot(std::string_view colorName) {
  const std::optional<int> index = IndexIn(table->colorNames, colorName);
  // The first colour, index 0, gets slot 1; ColorOf takes the 1 off again and checks neither of
  // its numbers.
  return index ? std::optional(*index + 1) : std::nullopt;
}

std::optional<int> Palette::FindTheme(std::string_view themeName) {
  return IndexIn(table->themeNames, themeName);
}

Color Palette::ColorOf(int slot, int theme) { return table->themes[theme][slot - 1]; }

int Palette::CurrentTheme() { return themesInUse->empty() ? 0 : themesInUse->back().theme; }

Color Palette::Current(std::string_view colorName) {
  const std::optional<int> slot = FindSlot(colorName);
  if (!slot) throw ContentError(fmt::format("palette.yaml has no colour '{}'", colorName));
  return ColorOf(*slot, CurrentTheme());
}

Color Palette::CurrentFog() { return table->themes[CurrentTheme()][table->fogIndex]; }

STEELHOLD_REGISTER(Environment)

void Environment::WhenEnabled() {
  // The name is looked up once, here, and an unknown one counts as the defaults.
  themesInUse->push_back({Identity(), Palette::FindTheme(theme).value_or(0)});
}

void Environment::WhenDisabled() {
  // Environments may be disabled in any order: if A and then B were enabled, disabling A leaves B
  // current.
  std::erase_if(*themesInUse, [this](const ThemeInUse& use) { return use.environment == Identity(); });
}

void Environment::Validate(Validator& validator) const {
  validator.Require(Palette::FindTheme(theme), fmt::format("the palette has no theme '{}'", theme));
}

}  // namespace engine
