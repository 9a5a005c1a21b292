#pragma once

#include <memory>

#include "engine/scene/Reflected.h"

namespace engine {

struct SoundRecipe;

/// A sound, made from its recipe content/sounds/<name>.yaml. The content library owns it. A recipe with
/// nonsense in it fails to load, with its file and line.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "sounds";
  static std::unique_ptr<AudioClip> LoadFromContent(std::string_view name);

  /// Seconds, at a pitch of 1.
  float Length() const { return length; }
  const std::shared_ptr<const SoundRecipe>& Recipe() const { return recipe; }

 private:
  std::shared_ptr<const SoundRecipe> recipe;
  float length = 0;

  STEELHOLD_FIELDS(AudioClip, Asset)
};

}  // namespace engine
