#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// The colours of content/palette.yaml. Each has a slot, counted from 1, and each theme a number: 0 stands
/// for the defaults.
class Palette {
 public:
  static std::optional<int> FindSlot(std::string_view colorName);
  /// The empty name finds the defaults.
  static std::optional<int> FindTheme(std::string_view themeName);
  static Color ColorOf(int slot, int theme);

  /// That of the `Environment` enabled last, or the defaults.
  static int CurrentTheme();
  /// In the current theme. Throws for an unknown name.
  static Color Current(std::string_view colorName);
  static Color CurrentFog();
};

/// While it is enabled, its theme colours the ground, the fog, and every model that names no theme of its
/// own.
class Environment : public Component {
 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Validate(Validator& validator) const override;

 private:
  std::string theme;

  STEELHOLD_FIELDS(Environment, Component, theme)
};

}  // namespace engine
