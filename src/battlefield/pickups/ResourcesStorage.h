#pragma once

#include <vector>

#include "foundation/Prelude.h"
#include "foundation/core/Singleton.h"
#include "shell/data/GameTypes.h"

namespace game {

class Resource;

/// The pickups that lie on the battlefield, and what the running level multiplies them by. It is made on
/// first use and ends with the scene.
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

 private:
  std::vector<Ref<Resource>> resources;

  STEELHOLD_FIELDS(ResourcesStorage, Singleton)
};

}  // namespace game
