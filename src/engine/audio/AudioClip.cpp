/*
 * Loads a clip by reading its recipe and noting the length; no samples are made here, and a name
 * without a file gives null instead of an error.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

STEELHOLD_REGISTER(AudioClip)

std::unique_ptr<AudioClip> AudioClip::LoadFromContent(std::string_view name) {
  const auto file = Content::FindFile(std::string(CONTENT_FOLDER) + "/" + std::string(name) + ".yaml");
  if (!file) return nullptr;
  auto clip = std::make_unique<AudioClip>();
  clip->recipe = std::make_shared<SoundRecipe>(Content::Read<SoundRecipe>(DataNode::ReadFile(*file)));
  clip->length = clip->recipe->Length();
  return clip;
}

}  // namespace engine
