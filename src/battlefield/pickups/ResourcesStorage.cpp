/*
 * Keeps the list of pickups in play, which a Resource joins in Initialize and leaves in
 * WhenDisabled, and answers lookups over it. EachFrame loops over a copy, because CollectResource
 * can lead to RemoveResource and so change the list in the middle of the loop.
 */
#include "battlefield/pickups/ResourcesStorage.h"

#include <algorithm>

#include "battlefield/pickups/Resource.h"
#include "combat/squad/FollowerPlayer.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(ResourcesStorage)

float ResourcesStorage::LevelMoneyMultiplier() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  return level ? level->MoneyMultiplier() : 1;
}

float ResourcesStorage::LevelGoldMultiplier() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  return level ? level->GoldMultiplier() : 1;
}

float ResourcesStorage::LevelMultiplier(CurrencyType type) {
  if (type == CurrencyType::Money) return LevelMoneyMultiplier();
  // Currencies other than Money and Gold are not scaled.
  return type == CurrencyType::Gold ? LevelGoldMultiplier() : 1;
}

void ResourcesStorage::AddResource(Resource& resource) {
  // A pickup initialised twice without being disabled in between is still listed once.
  if (std::ranges::count(resources, Ref<Resource>(resource)) == 0) resources.emplace_back(resource);
}

void ResourcesStorage::RemoveResource(Resource& resource) { std::erase(resources, Ref<Resource>(resource)); }

void ResourcesStorage::EachFrame() {
  FollowerPlayer* player = Resource::ForceMovePlayer();
  if (!player) return;
  collecting = resources;
  for (const Ref<Resource>& resource : collecting) {
    if (resource && resource->ResourceType() == CurrencyType::Money) {
      resource->CollectResource(player, player->Object());
    }
  }
  // Drops the references but keeps the vector's capacity for the next frame.
  collecting.clear();
}

Resource* ResourcesStorage::GetFirst() const { return resources.empty() ? nullptr : resources.front().Get(); }

Resource* ResourcesStorage::FindClosestResource(const SceneObject& from) const {
  const auto closest = std::ranges::min_element(resources, {}, [&](const Ref<Resource>& resource) {
    // Squared lengths sort the same way as lengths, without a square root.
    return SqrLength(resource->Object().Position() - from.Position());
  });
  return closest == resources.end() ? nullptr : closest->Get();
}

}  // namespace game
