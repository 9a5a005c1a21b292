#pragma once

#include <vector>

#include "foundation/Prelude.h"
#include "foundation/core/Singleton.h"
#include "shell/data/GameTypes.h"

namespace game {

class Resource;

/// The pickups that lie on the battlefield, and what the running level multiplies them by. It is made on
/// first use and ends with the scene. While `Resource::ForceMovePlayer` is set, it hands that member all the
/// Money there is, once a frame, so that no pickup need look for itself.
class ResourcesStorage : public Singleton<ResourcesStorage> {
 public:
  /// Both are 1 outside a level.
  static float LevelMoneyMultiplier();
  static float LevelGoldMultiplier();
  static float LevelMultiplier(CurrencyType type);

  void AddResource(Resource& resource);
  void RemoveResource(Resource& resource);

  /// Oldest first.
  const std::vector<Ref<Resource>>& Resources() const { return resources; }
  /// Both are null when nothing lies about.
  Resource* GetFirst() const;
  Resource* FindClosestResource(const SceneObject& from) const;

 protected:
  void EachFrame() override;

 private:
  std::vector<Ref<Resource>> resources;
  /// Kept between frames: collecting a pickup takes it off `resources`.
  std::vector<Ref<Resource>> collecting;

  STEELHOLD_FIELDS(ResourcesStorage, Singleton)
};

}  // namespace game
