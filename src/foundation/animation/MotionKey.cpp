// The compact key `motion:`, which stands for the components of a preset in content/motions.yaml.

#include "foundation/Prelude.h"

namespace game {
namespace {

DataNode Preset(const DataNode& where, const std::string& name) {
  const DataNode& preset = Content::Data("motions.yaml")[name];
  if (!preset) where.Fail("motions.yaml has no motion '" + name + "'");
  return preset;
}

DataNode WithShowDelay(DataNode components, const DataNode& delay) {
  const DataNode delayed = delay.MakeMap({{"showUiAnimationInfo", delay.MakeMap({{"delay", delay}})}});
  for (const auto& [name, fields] : std::vector(components.Entries())) {
    if (fields.Has("showUiAnimationInfo")) components = components.With(name, fields.MergedWith(delayed));
  }
  return components;
}

/// A name, a map of names to the delays of their shows, or a list of either.
DataNode ComponentsOf(const DataNode& motion) {
  if (motion.IsScalar()) return Preset(motion, motion.Text());
  DataNode components = motion.MakeMap();
  if (motion.IsList()) {
    for (const DataNode& item : motion.Items()) components = components.MergedWith(ComponentsOf(item));
    return components;
  }
  for (const auto& [name, delay] : motion.Entries()) {
    components = components.MergedWith(WithShowDelay(Preset(motion, name), delay));
  }
  return components;
}

DataNode ExpandMotion(const DataNode& object) {
  const DataNode& motion = object["motion"];
  return motion.MakeMap({{"components", ComponentsOf(motion)}});
}

// After the rectangle and the graphics, which the animations read when they are created.
constexpr int AFTER_WIDGETS = 100;
const ObjectKey MOTION("motion", &ExpandMotion, {}, AFTER_WIDGETS);

}  // namespace
}  // namespace game
